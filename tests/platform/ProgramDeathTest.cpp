#include "platform/AppPaths.h"
#include "platform/ProcessRunner.h"
#include "platform/ToolSessions.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

constexpr const char *programVariable = "DOVENRIK_KILLED_PROGRAM";

// Gone, or ended and waiting to be reaped by whoever inherited it.
bool processGone(pid_t pid) {
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

// The program the test below kills: it makes a temporary folder as the program does and runs a
// tool in it through the process runner until it is killed. Not a test of its own: without the
// variable naming where to work it does nothing.
TEST(KilledProgram, MakesAFolderAndRunsAToolInIt) {
    const QString base = qEnvironmentVariable(programVariable);
    if (base.isEmpty())
        GTEST_SKIP() << "started by ProgramDeath.ItsToolsDieWithItAndTheNextSweepTakesItsFolder";
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("altool-key"), base);
    ASSERT_FALSE(folder.isEmpty());
    ProcessRunner::Options options;
    options.label = QStringLiteral("held");
    options.workingDirectory = folder;
    ProcessRunner::runBlocking(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$ > tool.pid; exec sleep 600")},
                               options, {}, nullptr);
}

// A kill -9 of the program ends the tools it started, and the folder it made stays while it runs
// and goes with the next sweep after it died.
TEST(ProgramDeath, ItsToolsDieWithItAndTheNextSweepTakesItsFolder) {
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(programVariable), dir.path());
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=KilledProgram.MakesAFolderAndRunsAToolInIt")});
    ASSERT_TRUE(program.waitForStarted(30000));

    QString folder;
    pid_t tool = 0;
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] {
            const QStringList made = QDir(dir.path()).entryList({QStringLiteral("Dovenrik-altool-key*")}, QDir::Dirs);
            if (made.size() != 1)
                return false;
            folder = QDir(dir.path()).filePath(made.first());
            QFile pid(folder + QStringLiteral("/tool.pid"));
            tool = pid.open(QIODevice::ReadOnly) ? QString::fromLatin1(pid.readAll()).trimmed().toInt() : 0;
            return tool > 0;
        },
        30000));
    EXPECT_TRUE(AppPaths::sweepLeftoverTemporaryFolders(dir.path()).isEmpty()) << "the folder of a running program was swept";
    EXPECT_TRUE(QFileInfo::exists(folder));

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return processGone(tool); }, 30000)) << "the tool outlived the program";
    EXPECT_EQ(AppPaths::sweepLeftoverTemporaryFolders(dir.path()), QStringList{folder});
    if (!processGone(tool))
        ::kill(tool, SIGKILL);
}

namespace {
constexpr const char *sessionsVariable = "DOVENRIK_KILLED_PROGRAM_SESSIONS";
}

// The program the test below kills: it runs a stand-in build tool that starts a child of its own
// (a sleep, as a gradlew starts a daemon or bundletool an adb) and waits for it.
TEST(KilledProgram, RunsAToolWhoseChildOutlivesIt) {
    const QString base = qEnvironmentVariable(sessionsVariable);
    if (base.isEmpty())
        GTEST_SKIP() << "started by ProgramDeath.TheNextStartEndsWhatItsToolsLeftRunning";
    ProcessRunner::Options options;
    options.label = QStringLiteral("forking");
    options.workingDirectory = base;
    ProcessRunner::runBlocking(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("sleep 600 & echo $! > child.pid; echo $$ > tool.pid; wait")},
                               options, {}, nullptr);
}

// After a kill -9 of the program its tool dies with it, but the tool's own child lives on with
// parent 1; the sweep at the next start ends it, and leaves the runs of a program that still runs.
TEST(ProgramDeath, TheNextStartEndsWhatItsToolsLeftRunning) {
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(AppPaths::makePrivateFolder(runtime));
    const QString records = dir.filePath(QStringLiteral("runtime/Dovenrik-sessions"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(sessionsVariable), dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=KilledProgram.RunsAToolWhoseChildOutlivesIt")});
    ASSERT_TRUE(program.waitForStarted(30000));

    pid_t tool = 0;
    pid_t child = 0;
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] {
            tool = TestSupport::readFile(dir.filePath(QStringLiteral("tool.pid"))).trimmed().toInt();
            child = TestSupport::readFile(dir.filePath(QStringLiteral("child.pid"))).trimmed().toInt();
            return tool > 0 && child > 0 && !QDir(records).isEmpty();
        },
        30000));
    EXPECT_TRUE(ToolSessions::endLeftovers(records).isEmpty()) << "a running program's tool was ended";
    EXPECT_FALSE(processGone(child));

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return processGone(tool); }, 30000)) << "the tool outlived the program";
    EXPECT_FALSE(processGone(child)) << "the child should outlive the tool until the sweep";
    EXPECT_EQ(ToolSessions::endLeftovers(records), QList<qint64>{tool});
    EXPECT_TRUE(TestSupport::waitUntil([&] { return processGone(child); }, 30000)) << "the tool's child was left running";
    EXPECT_TRUE(QDir(records).isEmpty(QDir::Files | QDir::Hidden));
    if (!processGone(child))
        ::kill(child, SIGKILL);
}
