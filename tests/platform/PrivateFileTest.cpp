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

namespace {

const char *statusName(PrivateFile::ReadStatus status) {
    switch (status) {
    case PrivateFile::ReadStatus::ok: return "ok";
    case PrivateFile::ReadStatus::missing: return "missing";
    case PrivateFile::ReadStatus::unreadable: return "unreadable";
    case PrivateFile::ReadStatus::tooLarge: return "tooLarge";
    }
    return "?";
}

} // namespace

TEST(PrivateFile, ReadsOnlyRegularFilesAndNeverWaits) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TestSupport::writeFile(dir.filePath(QStringLiteral("key.p8")), "key");
    TestSupport::writeFile(dir.filePath(QStringLiteral("big.json")), QByteArray(PrivateFile::maxSecretFileSize + 1, 'x'));
    QDir().mkpath(dir.filePath(QStringLiteral("folder")));
    QFile::link(fifo, dir.filePath(QStringLiteral("to-fifo.p8")));
    QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling.p8")));
    QFile::link(dir.filePath(QStringLiteral("key.p8")), dir.filePath(QStringLiteral("to-key.p8")));
    const struct {
        const char *name;
        PrivateFile::ReadStatus status;
    } cases[] = {
        {"key.p8", PrivateFile::ReadStatus::ok},           {"to-key.p8", PrivateFile::ReadStatus::ok},
        {"missing.p8", PrivateFile::ReadStatus::missing},  {"dangling.p8", PrivateFile::ReadStatus::unreadable},
        {"fifo", PrivateFile::ReadStatus::unreadable},     {"to-fifo.p8", PrivateFile::ReadStatus::unreadable},
        {"folder", PrivateFile::ReadStatus::unreadable},   {"big.json", PrivateFile::ReadStatus::tooLarge},
    };
    for (const auto &c : cases) {
        PrivateFile::ReadResult result;
        EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { result = PrivateFile::read(dir.filePath(QString::fromLatin1(c.name))); }))
            << c.name << " waited on the FIFO";
        EXPECT_STREQ(statusName(result.status), statusName(c.status)) << c.name;
    }
    EXPECT_EQ(PrivateFile::read(dir.filePath(QStringLiteral("to-key.p8"))).bytes, QByteArray("key"));
    EXPECT_EQ(PrivateFile::read(QStringLiteral("/dev/zero")).status, PrivateFile::ReadStatus::unreadable);
}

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

    QString error;
    ASSERT_TRUE(PrivateFile::write(key, "new key", &error)) << error.toStdString();
    ::close(held);
    EXPECT_EQ(TestSupport::readFile(key), QByteArray("new key"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_FALSE(QFile::exists(staleOlderForm));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(otherKey));
    EXPECT_TRUE(QFile::exists(notACopy));
}
