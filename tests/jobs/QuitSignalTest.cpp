// A quit signal (a logout, `kill`, Ctrl+C) ends the program as its Quit command does: what the
// queue and the history hold in memory at that moment reaches the disk.
#include "JobQueueFixture.h"
#include "platform/QuitSignals.h"
#include "platform/SyncWait.h"

#include <QProcess>

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

namespace {

constexpr const char *childDirVariable = "DOVENRIK_TEST_QUIT_SIGNAL_DIR";

// What the child reported once its writes were pending.
struct Pending {
    QByteArray recordID;
    QString logFile;
};

std::optional<Pending> pendingOf(QProcess &child) {
    for (;;) {
        while (!child.canReadLine() && child.state() != QProcess::NotRunning)
            child.waitForReadyRead(100);
        if (!child.canReadLine())
            return std::nullopt;
        const QByteArray line = child.readLine().trimmed();
        if (line.startsWith("pending: ")) {
            const QList<QByteArray> fields = line.mid(9).split(' ');
            if (fields.size() != 2)
                return std::nullopt;
            return Pending{fields[0], QString::fromUtf8(fields[1])};
        }
    }
}

} // namespace

// Runs only as the child of the test below: a finished job whose queue-file save and history
// log both wait on timers that never move, then the program's event loop until a signal ends it.
TEST(QuitSignalChild, HoldsPendingWritesUntilItQuits) {
    const QString dir = qEnvironmentVariable(childDirVariable);
    if (dir.isEmpty())
        GTEST_SKIP() << "runs as a child of QuitSignals";
    QueueFixture f(false);
    f.history = std::make_unique<BuildHistoryStore>(dir + QStringLiteral("/history"));
    f.makeQueue();
    f.queue->persistDebounceMs = 60000;
    f.queue->historyLogDelayMs = 60000;
    SyncWait::run(f.queue->attachHistory());
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Signalled")));
    ASSERT_TRUE(f.waitFinished(id));
    const std::optional<BuildRecord> record = f.queue->historyRecord(id);
    ASSERT_TRUE(record);

    const QuitSignals quitSignals;
    ASSERT_TRUE(quitSignals.isActive());
    std::printf("pending: %s %s\n", qPrintable(BuildRecord::idText(*f.jobOf(id).historyRecordID)),
                qPrintable(record->logFilePath));
    std::fflush(stdout);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(QuitSignals, EndTheProgramAsAQuitDoesSoPendingWritesReachTheDisk) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childDirVariable), dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=QuitSignalChild.HoldsPendingWritesUntilItQuits")});
        ASSERT_TRUE(child.waitForStarted());
        const std::optional<Pending> pending = pendingOf(child);
        ASSERT_TRUE(pending) << child.readAllStandardError().constData();
        const QString queueFile = dir.filePath(QStringLiteral("history/queue.json"));
        ASSERT_FALSE(QFileInfo::exists(queueFile));
        ASSERT_FALSE(QFileInfo::exists(pending->logFile));

        ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), signal), 0);
        ASSERT_TRUE(child.waitForFinished(eventWaitMs));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().constData();
        EXPECT_TRUE(TestSupport::readFile(queueFile).contains(pending->recordID));
        EXPECT_TRUE(QString::fromUtf8(TestSupport::readFile(pending->logFile)).contains(QStringLiteral("✅ IPA 생성: ")));
    }
}
