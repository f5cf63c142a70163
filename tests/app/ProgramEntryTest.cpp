#include "app/ProgramEntry.h"
#include "app/views/MainWindow.h"
#include "platform/AppPaths.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <future>
#include <memory>

#include <gtest/gtest.h>

TEST(ProgramEntry, AnyTestRunnerVariableSelectsTheTestHost) {
    const struct {
        const char *key;
        const char *value;
        bool testHost;
    } cases[] = {
        {"XCTestSessionIdentifier", "", true},
        {"XCTestBundlePath", "/x", true},
        {"XCTestConfigurationFilePath", "/y", true},
        {"XCTestSomethingElse", "1", false},
        {"HOME", "/root", false},
    };
    for (const auto &c : cases) {
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        EXPECT_EQ(ProgramEntry::isTestHostProcess(env), c.testHost) << c.key;
    }
}

// The window opens at its default size where the screen it opens on holds it, else at what the
// screen holds around its frame (a 2560 × 1720 screen at a scale of 2 is 1280 × 860 points, the
// title bar included), never below its minimum; a size given to it before it shows stays.
TEST(MainWindow, OpensAsMainAtItsDefaultSizeOrWhatItsScreenHolds) {
    const struct {
        const char *name;
        QRect available;
        QMargins frame;
        QSize minimum;
        QSize first;
    } cases[] = {
        {"a large screen", QRect(0, 25, 2560, 1415), QMargins(0, 30, 0, 0), QSize(1200, 783), QSize(1280, 860)},
        {"a scale of 2", QRect(0, 0, 1280, 860), QMargins(0, 27, 0, 0), QSize(1200, 783), QSize(1280, 833)},
        {"a panel beside it", QRect(64, 0, 1216, 800), QMargins(2, 27, 2, 2), QSize(1100, 700), QSize(1212, 771)},
        {"smaller than the minimum", QRect(0, 0, 1024, 700), QMargins(0, 27, 0, 0), QSize(1200, 783), QSize(1200, 783)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWindow::firstSize(c.available, c.frame, c.minimum), c.first) << c.name;

    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("main"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dovenrik"));
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return available.contains(window.frameGeometry()); }))
        << "the frame reaches past the screen";
    // As large as the screen holds around the frame.
    const QSize frame = window.frameGeometry().size() - window.size();
    EXPECT_EQ(window.size(), QSize(1280, 860).boundedTo(available.size() - frame));

    MainWindow sized;
    sized.resize(1000, 500);
    sized.show();
    EXPECT_EQ(sized.size(), QSize(1000, 500));
}

TEST(MainWindow, AKoreanFontIsInstalled) {
    // Without one, Qt draws boxes for every Korean text and no pixel test would notice.
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
}

// ---- One instance at a time ----------------------------------------------------------------------

namespace {

constexpr const char *instanceDirVariable = "DOVENRIK_TEST_INSTANCE_DIR";
constexpr const char *instanceHoldVariable = "DOVENRIK_TEST_INSTANCE_HOLD";
constexpr const char *instanceQuitVariable = "DOVENRIK_TEST_INSTANCE_QUIT_MS";

QString lockIn(const QString &dir) { return dir + QStringLiteral("/instance.lock"); }
QString socketIn(const QString &dir) { return dir + QStringLiteral("/instance.socket"); }

// Starts this test program again as another launch of the program, claiming the same names.
std::unique_ptr<QProcess> launch(const QString &dir, bool hold) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(instanceDirVariable), dir);
    if (hold)
        env.insert(QString::fromLatin1(instanceHoldVariable), QStringLiteral("1"));
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SingleInstanceChild.ClaimsAndReports")});
    return child;
}

// The claim the child printed on its "claim: " line.
QByteArray claimOf(QProcess &child) {
    for (;;) {
        while (!child.canReadLine() && child.state() != QProcess::NotRunning)
            child.waitForReadyRead(100);
        if (!child.canReadLine())
            return {};
        const QByteArray line = child.readLine().trimmed();
        if (line.startsWith("claim: "))
            return line.mid(7);
    }
}

// Launches the program again against running's names: the launch must end at once, saying another
// instance runs, and running must have been asked to come to the front.
void expectSecondLaunchActivates(ProgramEntry::SingleInstance &running, const QString &dir) {
    QSignalSpy activations(&running, &ProgramEntry::SingleInstance::activationRequested);
    auto second = launch(dir, false);
    ASSERT_TRUE(second->waitForStarted());
    EXPECT_EQ(claimOf(*second), "alreadyRunning");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return activations.count() == 1; }, 10000));
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
}

} // namespace

// Runs only as a launch started by the tests below: claims, prints the claim and, when asked to
// hold, keeps the claim until it is killed.
TEST(SingleInstanceChild, ClaimsAndReports) {
    const QString dir = qEnvironmentVariable(instanceDirVariable);
    if (dir.isEmpty())
        GTEST_SKIP() << "runs as a child of SingleInstance";
    ProgramEntry::SingleInstance instance(lockIn(dir), socketIn(dir));
    const bool first = instance.claim() == ProgramEntry::SingleInstance::Claim::first;
    std::printf("claim: %s\n", first ? "first" : "alreadyRunning");
    std::fflush(stdout);
    if (first && qEnvironmentVariableIsSet(instanceHoldVariable))
        for (;;)
            QThread::sleep(1);
}

// Runs only as the old instance of the test below: claims, and once told to quit (a line on its
// input) takes as long as it is asked to before it lets go, as a teardown that writes the queue
// and the history does.
TEST(SingleInstanceChild, QuitsSlowlyWhenTold) {
    const QString dir = qEnvironmentVariable(instanceDirVariable);
    if (dir.isEmpty())
        GTEST_SKIP() << "runs as a child of SingleInstance";
    auto instance = std::make_unique<ProgramEntry::SingleInstance>(lockIn(dir), socketIn(dir));
    const bool first = instance->claim() == ProgramEntry::SingleInstance::Claim::first;
    std::printf("claim: %s\n", first ? "first" : "alreadyRunning");
    std::fflush(stdout);
    if (!first)
        return;
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return;
    QThread::msleep(qEnvironmentVariableIntValue(instanceQuitVariable));
    instance.reset();
}

// The instance a language change starts comes up while the old one is still quitting: it waits
// for the old one to let go of the lock, however long that teardown takes, and runs.
TEST(SingleInstance, ARestartWaitsForTheOldInstanceToLetGo) {
    for (const int quitMs : {100, 400, 1000}) {
        QTemporaryDir dir;
        QProcess old;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(instanceDirVariable), dir.path());
        env.insert(QString::fromLatin1(instanceQuitVariable), QString::number(quitMs));
        old.setProcessEnvironment(env);
        old.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SingleInstanceChild.QuitsSlowlyWhenTold")});
        ASSERT_TRUE(old.waitForStarted());
        ASSERT_EQ(claimOf(old), "first") << quitMs;
        old.write("quit\n");
        ASSERT_TRUE(old.waitForBytesWritten(10000));

        const auto start = ProgramEntry::SingleInstance::startOf(
            {QStringLiteral("dovenrik"), QString::fromLatin1(ProgramEntry::SingleInstance::restartArgument)});
        ProgramEntry::SingleInstance restarted(lockIn(dir.path()), socketIn(dir.path()));
        EXPECT_EQ(restarted.claim(restarted.takeLock(start)), ProgramEntry::SingleInstance::Claim::first)
            << "the old instance took " << quitMs << " ms to quit";
        EXPECT_TRUE(old.waitForFinished(30000));
    }
}

TEST(SingleInstance, ASecondLaunchBringsTheRunningWindowForwardAndStartsNothing) {
    QTemporaryDir dir;
    ProgramEntry::SingleInstance running(lockIn(dir.path()), socketIn(dir.path()));
    ASSERT_EQ(running.claim(), ProgramEntry::SingleInstance::Claim::first);
    expectSecondLaunchActivates(running, dir.path());
}

TEST(SingleInstance, ALockTakenOnAnotherThreadGuardsAsAWholeClaimDoes) {
    // The program takes the lock while its application object is being made.
    QTemporaryDir dir;
    ProgramEntry::SingleInstance running(lockIn(dir.path()), socketIn(dir.path()));
    const auto lock = std::async(std::launch::async, [&running] { return running.takeLock(); }).get();
    ASSERT_EQ(lock, ProgramEntry::SingleInstance::Lock::held);
    ASSERT_EQ(running.claim(lock), ProgramEntry::SingleInstance::Claim::first);
    expectSecondLaunchActivates(running, dir.path());
}

TEST(SingleInstance, AKilledInstanceLeavesNothingInTheWayOfTheNextLaunch) {
    QTemporaryDir dir;
    auto crashed = launch(dir.path(), true);
    ASSERT_TRUE(crashed->waitForStarted());
    ASSERT_EQ(claimOf(*crashed), "first");
    {
        // While it runs, this launch is the second one.
        ProgramEntry::SingleInstance meanwhile(lockIn(dir.path()), socketIn(dir.path()));
        EXPECT_EQ(meanwhile.claim(), ProgramEntry::SingleInstance::Claim::alreadyRunning);
    }
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(lockIn(dir.path())));
    ASSERT_TRUE(QFileInfo::exists(socketIn(dir.path())));

    ProgramEntry::SingleInstance next(lockIn(dir.path()), socketIn(dir.path()));
    ASSERT_EQ(next.claim(), ProgramEntry::SingleInstance::Claim::first);
    expectSecondLaunchActivates(next, dir.path());
}

TEST(SingleInstance, TheStartUpSweepRunsOnlyUnderTheLock) {
    QTemporaryDir dir;
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QString keyFolder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("altool-key"), temporary);
    ASSERT_FALSE(keyFolder.isEmpty());
    TestSupport::writeFile(keyFolder + QStringLiteral("/AuthKey_ABC123.p8"), "-----BEGIN PRIVATE KEY-----");

    // The data folder cannot hold a lock file (here a file stands where the folder should be):
    // the program runs, but another instance may be running and using the folder.
    TestSupport::writeFile(dir.filePath(QStringLiteral("data")), "not a folder");
    ProgramEntry::SingleInstance unguarded(lockIn(dir.filePath(QStringLiteral("data"))), socketIn(dir.path()));
    ASSERT_EQ(unguarded.claim(), ProgramEntry::SingleInstance::Claim::first);
    EXPECT_TRUE(unguarded.sweepLeftoverTemporaryFolders(temporary).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(keyFolder + QStringLiteral("/AuthKey_ABC123.p8")));

    ProgramEntry::SingleInstance locked(lockIn(dir.path()), socketIn(dir.path()) + QStringLiteral("-2"));
    ASSERT_EQ(locked.claim(), ProgramEntry::SingleInstance::Claim::first);
    EXPECT_EQ(locked.sweepLeftoverTemporaryFolders(temporary), QStringList{keyFolder});
    EXPECT_FALSE(QFileInfo::exists(keyFolder));
}

// The data folder cannot hold a lock file (a full disk, or here a file where the folder should
// be) while an instance runs: a launch that cannot make the lock asks the socket, finds the running
// instance there, brings it forward and starts nothing of its own.
TEST(SingleInstance, ALaunchThatCannotMakeTheLockStillFindsTheRunningInstance) {
    QTemporaryDir dir;
    ProgramEntry::SingleInstance running(lockIn(dir.path()), socketIn(dir.path()));
    ASSERT_EQ(running.claim(), ProgramEntry::SingleInstance::Claim::first);
    QSignalSpy activations(&running, &ProgramEntry::SingleInstance::activationRequested);
    TestSupport::writeFile(dir.filePath(QStringLiteral("data")), "not a folder");
    ProgramEntry::SingleInstance second(lockIn(dir.filePath(QStringLiteral("data"))), socketIn(dir.path()));
    const ProgramEntry::SingleInstance::Lock lock = second.takeLock();
    EXPECT_EQ(lock, ProgramEntry::SingleInstance::Lock::unavailable);
    EXPECT_EQ(second.claim(lock), ProgramEntry::SingleInstance::Claim::alreadyRunning);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return activations.count() == 1; }, 10000));
}
