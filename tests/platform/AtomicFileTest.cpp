#include "platform/AtomicFile.h"
#include "platform/SystemErrorText.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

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

constexpr const char *killedWriterVariable = "DOVENRIK_KILLED_WRITER_FOLDER";

QStringList temporariesOf(const QString &folder, const QString &name) {
    QStringList found;
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (entry.startsWith(name + QLatin1Char('.')) && entry.size() == name.size() + 7) found << entry;
    return found;
}

bool isRename(quint64 nr) {
#ifdef SYS_rename
    if (nr == SYS_rename) return true;
#endif
    return nr == SYS_renameat || nr == SYS_renameat2;
}

// Starts this test program as the writer below, traced, and kills it (SIGKILL) the moment it
// renames a temporary of name into place: the last step of a write, after which only the rename
// is missing. False when it never got there.
bool killWriterAtItsRename(const QString &folder, const QString &name) {
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray filter = "--gtest_filter=KilledWriter.WritesADraftUntilKilled";
    const QByteArray variable = QByteArray(killedWriterVariable) + '=' + QFile::encodeName(folder);
    QList<QByteArray> environment{variable};
    for (char **entry = environ; *entry; ++entry) environment << QByteArray(*entry);
    std::vector<char *> envp;
    for (QByteArray &entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(filter.constData()), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    QFile memory(QStringLiteral("/proc/%1/mem").arg(child));
    const QByteArray wanted = QFile::encodeName(QDir(folder).filePath(name)) + '.';
    QElapsedTimer clock;
    clock.start();
    int pass = 0;
    while (clock.elapsed() < 120000) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void *>(quintptr(pass))) != 0) break;
        pass = 0;
        if (::waitpid(child, &status, __WALL) != child || WIFEXITED(status) || WIFSIGNALED(status)) return false;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void *>(sizeof info), &info) <= 0 ||
            info.op != PTRACE_SYSCALL_INFO_ENTRY || !isRename(info.entry.nr))
            continue;
#ifdef SYS_rename
        const quint64 from = info.entry.nr == SYS_rename ? info.entry.args[0] : info.entry.args[1];
#else
        const quint64 from = info.entry.args[1];
#endif
        if (!memory.isOpen() && !memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) break;
        if (!memory.seek(qint64(from))) continue;
        const QByteArray path = memory.read(4096);
        if (!path.startsWith(wanted) || path.indexOf('\0') != wanted.size() + 6) continue;
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, __WALL);
        return true;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, __WALL);
    return false;
}

} // namespace

// The writer the test below kills: it writes a draft over and over until it is killed. Not a
// test of its own: without the variable naming its folder it does nothing.
TEST(KilledWriter, WritesADraftUntilKilled) {
    const QString folder = qEnvironmentVariable(killedWriterVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "started by AtomicFile.TheTemporaryOfAKilledWriterGoesWithTheNextWriteOfItsName";
    const QByteArray bytes(64 * 1024, 'd');
    for (;;)
        AtomicFile::write(QDir(folder).filePath(QStringLiteral("v1.json")), bytes);
}

// A kill -9 before the rename leaves the written temporary file behind; the next write of the
// same name takes it away, and leaves alone a temporary that a live writer still holds and the
// files of other names.
TEST(AtomicFile, TheTemporaryOfAKilledWriterGoesWithTheNextWriteOfItsName) {
    QTemporaryDir dir;
    const QString name = QStringLiteral("v1.json");
    ASSERT_TRUE(killWriterAtItsRename(dir.path(), name));
    const QStringList left = temporariesOf(dir.path(), name);
    ASSERT_EQ(left.size(), 1) << "the killed write left its temporary";

    const QString held = dir.filePath(name + QStringLiteral(".Hq7Zx2"));
    const QString other = dir.filePath(QStringLiteral("v2.json.Ab12Cd"));
    const QString kept = dir.filePath(name + QStringLiteral(".unreadable"));
    for (const QString &path : {held, other, kept})
        TestSupport::writeFile(path, "x");
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(AtomicFile::write(dir.filePath(name), "{}"));
    EXPECT_EQ(temporariesOf(dir.path(), name), QStringList{QFileInfo(held).fileName()});
    for (const QString &path : {other, kept})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(TestSupport::readFile(dir.filePath(name)), QByteArray("{}"));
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
