#include "platform/AppPaths.h"
#include "platform/FileReveal.h"
#include "platform/ProcessRunner.h"
#include "platform/ToolSessions.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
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
constexpr const char *restartVariable = "DOVENRIK_RESTARTED_PROGRAM";
constexpr const char *quitsVariable = "DOVENRIK_QUITTING_PROGRAM";

// What a killed program's tools, and what it opened for the user, may leave running, each
// writing its pid into a file of the program's folder; the next start ends the program's own
// work and nothing else.
struct Leftover {
    const char *pidFile;
    const char *what;
    bool programsWork;
};
const Leftover leftovers[] = {
    {"child.pid", "a child of the tool that ran when the program was killed", true},
    {"earlier.pid", "a child left by a tool that had already ended", true},
    {"server.pid", "a server a tool started, which left the tool's session as daemons do (adb's, Gradle's)", false},
    {"worker.pid", "a worker of that server", false},
    {"gradle.pid", "a Gradle daemon that stayed in the tool's session, as one does with Gradle's native integration off",
     false},
    {"gradleWorker.pid", "a worker of that daemon", false},
    {"fm.pid", "a file manager the reveal's opener started", false},
    {"editor.pid", "an editor the user opened from that file manager", false},
};

pid_t pidIn(const QString &folder, const char *file) {
    return TestSupport::readFile(QDir(folder).filePath(QString::fromLatin1(file))).trimmed().toInt();
}

// One test of this binary run as the program, working in a folder of its own and keeping its
// tool records in a runtime folder of its own.
struct ProgramRun {
    QTemporaryDir dir;
    QString records = dir.filePath(QStringLiteral("runtime/Dovenrik-sessions"));
    QProcess program;

    QProcessEnvironment environment(const char *variable) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(variable), dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        return environment;
    }

    bool start(const char *variable, const char *test) {
        if (!AppPaths::makePrivateFolder(dir.filePath(QStringLiteral("runtime"))))
            return false;
        program.setProcessEnvironment(environment(variable));
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
        return program.waitForStarted(30000);
    }

    // The program started again after it died, as far as its start-up sweep.
    bool startAgain() const {
        QProcess again;
        again.setProcessEnvironment(environment(restartVariable));
        again.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KilledProgram.StartsAgain")});
        return again.waitForFinished(60000) && again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0;
    }
};

} // namespace

// The program the test below kills: it shows a file in the file manager, which the desktop's
// opener starts (no FileManager1 answers here), and the user opens an editor from it; then it
// runs a stand-in build tool that starts a child in the background and ends, then one that
// starts a child of its own in its session (a sleep, as a gradlew starts a java or bundletool
// an adb), a server that leaves the session with a worker of its own, and a Gradle daemon (by
// its main class) that stays in the session with a worker, and waits.
TEST(KilledProgram, RunsAToolWhoseChildOutlivesIt) {
    const QString base = qEnvironmentVariable(sessionsVariable);
    if (base.isEmpty())
        GTEST_SKIP() << "started by ProgramDeath.TheNextStartEndsWhatItsToolsLeftRunning";
    const QString opener = QDir(base).filePath(QStringLiteral("xdg-open"));
    TestSupport::writeFile(opener, QStringLiteral("#!/bin/sh\ncd '%1' && sh -c 'sleep 600 & echo $! > editor.pid; "
                                                  "echo $$ > fm.pid; wait' >/dev/null 2>&1 &\n")
                                       .arg(base)
                                       .toUtf8());
    QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString shown = QDir(base).filePath(QStringLiteral("out/App.apk"));
    TestSupport::writeFile(shown, "apk");
    FreedesktopFileReveal reveal(nullptr, opener);
    reveal.reveal({shown});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return pidIn(base, "fm.pid") > 0 && pidIn(base, "editor.pid") > 0; }, 30000));

    ProcessRunner::Options options;
    options.label = QStringLiteral("forking");
    options.workingDirectory = base;
    ProcessRunner::runBlocking(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("sleep 600 >/dev/null 2>&1 & echo $! > earlier.pid")},
                               options, {}, nullptr);
    ProcessRunner::runBlocking(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("setsid sh -c 'sleep 600 & echo $! > worker.pid; echo $$ > server.pid; wait' >/dev/null 2>&1 & "
                        "sh -c 'sleep 600 & echo $! > gradleWorker.pid; echo $$ > gradle.pid; wait' "
                        "org.gradle.launcher.daemon.bootstrap.GradleDaemon >/dev/null 2>&1 & "
                        "sleep 600 & echo $! > child.pid; echo $$ > tool.pid; wait")},
        options, {}, nullptr);
}

// The program started again after a kill, up to its start-up sweep of what tools left running.
TEST(KilledProgram, StartsAgain) {
    if (qEnvironmentVariable(restartVariable).isEmpty())
        GTEST_SKIP() << "started by ProgramDeath.TheNextStartEndsWhatItsToolsLeftRunning";
    ToolSessions::endLeftovers();
}

// After a kill -9 of the program its tool dies with it, but what its tools started lives on with
// parent 1; the sweep at the next start ends the program's own work of it, leaves what was the
// user's or a server's to outlive the run, leaves the runs of a program that still runs, and
// leaves a stranger alone: a process in a session that lost its leader, whose id a record names
// (as one written by an earlier version, which named the tools by pid).
TEST(ProgramDeath, TheNextStartEndsWhatItsToolsLeftRunning) {
    ProgramRun run;
    ASSERT_TRUE(run.start(sessionsVariable, "KilledProgram.RunsAToolWhoseChildOutlivesIt"));
    const QTemporaryDir &dir = run.dir;
    const QString &records = run.records;
    QProcess &program = run.program;
    const QString programTag = AppPaths::processTag(program.processId());

    pid_t tool = 0;
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] {
            tool = pidIn(dir.path(), "tool.pid");
            const bool all = std::all_of(std::begin(leftovers), std::end(leftovers),
                                         [&](const Leftover &l) { return pidIn(dir.path(), l.pidFile) > 0; });
            return tool > 0 && all && !QDir(records).isEmpty();
        },
        30000));
    const auto cleanUp = qScopeGuard([&] {
        for (const Leftover &l : leftovers)
            if (const pid_t pid = pidIn(dir.path(), l.pidFile); pid > 0 && !processGone(pid))
                ::kill(pid, SIGKILL);
    });
    EXPECT_TRUE(ToolSessions::endLeftovers(records).isEmpty()) << "a running program's tool was ended";
    for (const Leftover &l : leftovers)
        EXPECT_FALSE(processGone(pidIn(dir.path(), l.pidFile))) << l.what;

    // The stranger: its session's leader has ended, so no process holds the session's id.
    ASSERT_EQ(QProcess::execute(QStringLiteral("setsid"),
                                {QStringLiteral("sh"), QStringLiteral("-c"),
                                 QStringLiteral("echo $$ > '%1/stranger.session'; sleep 600 >/dev/null 2>&1 & echo $! > '%1/stranger.pid'")
                                     .arg(dir.path())}),
              0);
    const pid_t stranger = pidIn(dir.path(), "stranger.pid");
    const qint64 strangerSession = pidIn(dir.path(), "stranger.session");
    ASSERT_GT(stranger, 0);
    const auto endStranger = qScopeGuard([&] { ::kill(stranger, SIGKILL); });
    TestSupport::writeFile(QDir(records).filePath(QStringLiteral("%1-%2.1").arg(programTag).arg(strangerSession)), {});

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return processGone(tool); }, 30000)) << "the tool outlived the program";
    for (const Leftover &l : leftovers)
        EXPECT_FALSE(processGone(pidIn(dir.path(), l.pidFile))) << l.what << " should outlive the program until the sweep";
    ASSERT_TRUE(run.startAgain());
    for (const Leftover &l : leftovers) {
        if (l.programsWork) {
            EXPECT_TRUE(TestSupport::waitUntil([&] { return processGone(pidIn(dir.path(), l.pidFile)); }, 30000))
                << l.what << " was left running";
        }
    }
    for (const Leftover &l : leftovers) {
        if (!l.programsWork) {
            EXPECT_FALSE(processGone(pidIn(dir.path(), l.pidFile))) << l.what << " was ended";
        }
    }
    EXPECT_FALSE(processGone(stranger)) << "a process the program never started was ended";
    EXPECT_TRUE(QDir(records).isEmpty(QDir::Files | QDir::Hidden));
}

// A FIFO where a record should be is no record: the start-up sweep neither waits for a writer
// nor leaves it there for the next start to wait on.
TEST(ToolSessions, AFifoAmongTheRecordsHoldsUpNoStart) {
    QTemporaryDir dir;
    const QString records = dir.filePath(QStringLiteral("Dovenrik-sessions"));
    ASSERT_TRUE(AppPaths::makePrivateFolder(records));
    // A run of a process that cannot exist: its id is past any the system gives out.
    const QString fifo = QDir(records).filePath(QStringLiteral("2147483646.1"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto sweeping = std::async(std::launch::async, [&] { return ToolSessions::endLeftovers(records); });
    const bool ended = sweeping.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!ended) {
        // A writer lets the waiting sweep go on, so that the test ends either way.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    ASSERT_TRUE(ended) << "the sweep waited on the FIFO";
    EXPECT_TRUE(sweeping.get().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fifo)) << "the FIFO stayed among the records";
}

// The program the test below lets end: a tool of it leaves a child running on purpose, as a
// gradlew leaves its daemon, and the program then quits as the program does at a clean exit.
TEST(KilledProgram, QuitsWithAToolsChildLeftRunning) {
    const QString base = qEnvironmentVariable(quitsVariable);
    if (base.isEmpty())
        GTEST_SKIP() << "started by ProgramDeath.ACleanQuitLeavesWhatItsToolsStartedToOutliveThem";
    ProcessRunner::Options options;
    options.label = QStringLiteral("daemon");
    options.workingDirectory = base;
    ProcessRunner::runBlocking(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("sleep 600 >/dev/null 2>&1 & echo $! > daemon.pid")},
                               options, {}, nullptr);
    ToolSessions::releaseAtExit();
}

TEST(ProgramDeath, ACleanQuitLeavesWhatItsToolsStartedToOutliveThem) {
    ProgramRun run;
    ASSERT_TRUE(run.start(quitsVariable, "KilledProgram.QuitsWithAToolsChildLeftRunning"));
    ASSERT_TRUE(run.program.waitForFinished(30000));
    ASSERT_EQ(run.program.exitCode(), 0);
    const QString &records = run.records;
    const pid_t daemon = pidIn(run.dir.path(), "daemon.pid");
    ASSERT_GT(daemon, 0);
    const auto cleanUp = qScopeGuard([&] { ::kill(daemon, SIGKILL); });
    EXPECT_TRUE(QDir(records).isEmpty(QDir::Files | QDir::Hidden)) << "the record outlived a clean quit";
    EXPECT_TRUE(ToolSessions::endLeftovers(records).isEmpty());
    EXPECT_FALSE(processGone(daemon));
}
