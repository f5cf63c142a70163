#include "platform/AtomicFile.h"
#include "platform/PrivateFile.h"
#include "platform/ProjectFile.h"
#include "platform/SystemErrorText.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"
#include "support/TracedChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/file.h>
#include <unistd.h>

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

namespace {

constexpr const char *killedWriterFolder = "DOVENRIK_KILLED_WRITER_FOLDER";
constexpr const char *killedWriterKind = "DOVENRIK_KILLED_WRITER";

// Every writer that renames a temporary over a file: the program's own files, key files, files
// in a user's project.
bool writeWith(const QByteArray &writer, const QString &folder, const QString &name, const QByteArray &bytes) {
    const QString path = QDir(folder).filePath(name);
    if (writer == "PrivateFile") return PrivateFile::write(path, bytes);
    if (writer == "ProjectFile") return ProjectFile::write(folder, path, bytes) == ProjectFile::Result::written;
    return AtomicFile::write(path, bytes);
}

QStringList temporariesOf(const QString &folder, const QString &name) {
    QStringList found;
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (AtomicFile::isTemporaryName(entry, name)) found << entry;
    return found;
}

} // namespace

// The writer the test below kills: it writes a file over and over until it is killed. Not a
// test of its own: without the variable naming its folder it does nothing.
TEST(KilledWriter, WritesUntilKilled) {
    const QString folder = qEnvironmentVariable(killedWriterFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "started by AtomicFile.CopiesBesideAWriteStayWholeThroughAKillAndTheSweepAfterIt";
    const QByteArray bytes(64 * 1024, 'd');
    for (;;)
        writeWith(qgetenv(killedWriterKind), folder, QStringLiteral("build.gradle"), bytes);
}

// Copies people make by hand beside a file (the six-letter ones too, which look like another
// program's temporaries) are theirs: a write, a kill -9 of a writer before its rename and the
// next write's sweep leave each one whole. The sweep takes only the temporary the killed writer
// left, never one that a live writer still holds nor a temporary of another name.
TEST(AtomicFile, CopiesBesideAWriteStayWholeThroughAKillAndTheSweepAfterIt) {
    const QString name = QStringLiteral("build.gradle");
    for (const QByteArray &writer : {QByteArray("AtomicFile"), QByteArray("PrivateFile"), QByteArray("ProjectFile")}) {
        SCOPED_TRACE(writer.toStdString());
        QTemporaryDir dir;
        QStringList copies;
        for (const char *suffix : {".backup", ".before", ".v1copy", ".latest", ".Ab12Cd", ".old", ".bak", "~"})
            copies << name + QLatin1String(suffix);
        copies << QStringLiteral(".") + name + QStringLiteral(".notes.tmp") << QStringLiteral(".") + name + QStringLiteral(".swp");
        for (const QString &copy : copies)
            TestSupport::writeFile(dir.filePath(copy), "mine: " + copy.toUtf8());
        const auto copiesAreWhole = [&](const char *when) {
            for (const QString &copy : copies)
                EXPECT_EQ(TestSupport::readFile(dir.filePath(copy)), "mine: " + copy.toUtf8()) << copy.toStdString() << " " << when;
        };
        ASSERT_TRUE(writeWith(writer, dir.path(), name, "first"));
        copiesAreWhole("after a write");

        const TracedChild::Outcome killed = TracedChild::run(
            {"KilledWriter.WritesUntilKilled",
             {QByteArray(killedWriterFolder) + '=' + QFile::encodeName(dir.path()), QByteArray(killedWriterKind) + '=' + writer},
             [&](const TracedChild::Call &call) {
                 const QByteArray from = call.renamedFrom();
                 return AtomicFile::isTemporaryName(QFileInfo(QFile::decodeName(from)).fileName(), name);
             },
             TracedChild::Then::kill, {}});
        ASSERT_TRUE(killed.reached);
        ASSERT_EQ(temporariesOf(dir.path(), name).size(), 1) << "the killed write left its temporary";
        copiesAreWhole("after a kill");

        const QString held = dir.filePath(AtomicFile::temporaryName(name));
        const QString other = dir.filePath(AtomicFile::temporaryName(QStringLiteral("settings.gradle")));
        for (const QString &path : {held, other})
            TestSupport::writeFile(path, "x");
        QFile holder(held);
        ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

        ASSERT_TRUE(writeWith(writer, dir.path(), name, "second"));
        EXPECT_EQ(temporariesOf(dir.path(), name), QStringList{QFileInfo(held).fileName()});
        EXPECT_TRUE(QFileInfo::exists(other));
        copiesAreWhole("after the sweep");
        EXPECT_EQ(TestSupport::readFile(dir.filePath(name)), QByteArray("second"));
    }
}

// An unreadable file kept aside once is not kept again while it stays as it was; another one
// goes beside the first, never over it.
TEST(AtomicFile, KeepAsideKeepsEachUnreadableFileOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.json"));
    TestSupport::writeFile(path, "{first");
    EXPECT_EQ(AtomicFile::keepAside(path), path + QStringLiteral(".unreadable"));
    EXPECT_EQ(AtomicFile::keepAside(path), path + QStringLiteral(".unreadable")) << "the same file again";
    ASSERT_TRUE(AtomicFile::write(path, "{second"));
    EXPECT_EQ(AtomicFile::keepAside(path), path + QStringLiteral(".unreadable-2"));
    // A copy with the same bytes (a volume without hard links made it) counts as kept too.
    ASSERT_TRUE(AtomicFile::write(path, "{first"));
    EXPECT_EQ(AtomicFile::keepAside(path), path + QStringLiteral(".unreadable"));
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable")), QByteArray("{first"));
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable-2")), QByteArray("{second"));
}
