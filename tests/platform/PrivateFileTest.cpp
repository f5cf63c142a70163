#include "base/StoredText.h"
#include "platform/PrivateFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(PrivateFile, AWriteRemovesCopiesAKilledWriteOfTheSameFileLeft) {
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("AuthKey_ABC.p8"));
    const QString stale = dir.filePath(QStringLiteral(".AuthKey_ABC.p8.0123456789abcdef0123456789abcdef.tmp"));
    const QString staleOlderForm = dir.filePath(QStringLiteral(".AuthKey_ABC.p8.01234567-89AB-CDEF-0123-456789ABCDEF.tmp"));
    const QString running = dir.filePath(QStringLiteral(".AuthKey_ABC.p8.fedcba9876543210fedcba9876543210.tmp"));
    const QString otherKey = dir.filePath(QStringLiteral(".AuthKey_XYZ.p8.0123456789abcdef0123456789abcdef.tmp"));
    const QString notACopy = dir.filePath(QStringLiteral(".AuthKey_ABC.p8.notes.tmp"));
    for (const QString &path : {stale, staleOlderForm, running, otherKey, notACopy})
        TestSupport::writeFile(path, "-----BEGIN PRIVATE KEY-----");
    // A write still in progress holds its copy locked.
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    StoredText error;
    ASSERT_TRUE(PrivateFile::write(key, "new key", &error)) << error.text().toStdString();
    ::close(held);
    EXPECT_EQ(TestSupport::readFile(key), QByteArray("new key"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_FALSE(QFile::exists(staleOlderForm));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(otherKey));
    EXPECT_TRUE(QFile::exists(notACopy));
}
