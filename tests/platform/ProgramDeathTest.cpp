#include "platform/AppPaths.h"
#include "platform/ProcessRunner.h"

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
