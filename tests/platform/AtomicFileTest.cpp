#include "platform/AtomicFile.h"
#include "platform/SystemErrorText.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

// A write that fills the disk part-way gets some bytes out and then no more: it fails with the
// system's reason for the write that failed, never "Unknown error", and the old file stays.
TEST(AtomicFile, AWriteThatFillsTheDiskPartWaySaysWhy) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk)
        return;
    const QString path = QDir(*disk).filePath(QStringLiteral("index.html"));
    ASSERT_TRUE(AtomicFile::write(path, "old"));
    FullDisk::fill(*disk);
    const QString filler = QDir(*disk).filePath(QStringLiteral("filler"));
    ASSERT_TRUE(QFile::resize(filler, QFileInfo(filler).size() - 16 * 1024)) << "a little room again";

    QString error;
    EXPECT_FALSE(AtomicFile::write(path, QByteArray(256 * 1024, 'x'), &error));
    EXPECT_EQ(error, SystemErrorText::describe(ENOSPC));
    EXPECT_EQ(TestSupport::readFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(*disk).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("filler"), QStringLiteral("index.html")}))
        << "a temporary file stayed behind";
}
