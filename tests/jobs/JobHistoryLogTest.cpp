// The history log of a job: written once the job settles, failures reported once, copied whole.
#include "JobQueueFixture.h"
#include "platform/SyncWait.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(IPAJobQueue, HistoryLogFailuresAreReportedOnceAndLaterLinesDropped) {
    QueueFixture f;
    TestSupport::writeFile(f.dir.filePath("history/logs"), "a file where the folder belongs");
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("NoLog")));
    ASSERT_TRUE(f.waitIdle(id));
    f.writeHistoryLogs();
    ASSERT_TRUE(waitFor([&] { return f.jobOf(id).logText.contains("⚠️ 이력 로그 저장 실패: "); }));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::failed);
    f.queue->reinspect(id);
    ASSERT_TRUE(f.waitIdle(id));
    f.writeHistoryLogs();
    f.history->finishPendingWrites();
    deliverPosted(); // a failure the writes above reported
    EXPECT_EQ(f.jobOf(id).logText.count("⚠️ 이력 로그 저장 실패: "), 1);
    QFile::remove(f.dir.filePath("history/logs"));

    // A record the history no longer holds gets no file and no message.
    f.queue->historyLogDelayMs = 60000;
    const QUuid gone = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Gone")));
    ASSERT_TRUE(f.waitIdle(gone));
    f.history->remove({gone}, false, false);
    SyncWait::run(f.history->waitForPendingWrites()); // the list drops it once the file has
    f.queue->flushPendingWrites();
    deliverPosted();
    EXPECT_EQ(f.queue->historyLogState(gone), IPAJobQueue::HistoryLogState::failed);
    EXPECT_FALSE(QFileInfo::exists(BuildHistoryStore::defaultLogURL(gone, f.history->directory())));
    EXPECT_FALSE(f.jobOf(gone).logText.contains("이력 로그"));
}

TEST(IPAJobQueue, ACutLogIsCopiedWholeFromMemoryAndAClearedJobWritesItsLogAtOnce) {
    QueueFixture f;
    f.queue->historyLogDelayMs = 60000;
    IPAJobSpec spec = f.iosSpec("Long");
    spec.inspectAfterBuild = false;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitFinished(id));
    f.queue->appendLog(id, QString(410000, QLatin1Char('x')), false, true);
    ASSERT_TRUE(f.queue->isTruncatedLog(id));
    EXPECT_FALSE(f.jobOf(id).logText.startsWith("── IPA 빌드 시작 "));
    QGuiApplication::clipboard()->clear();
    f.queue->copyLog(id);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("── IPA 빌드 시작 ")) << copied.left(80).toStdString();
    EXPECT_TRUE(copied.endsWith(QString(410000, QLatin1Char('x'))));

    // Clearing the job does not wait for the delayed write.
    const QString logFile = BuildHistoryStore::defaultLogURL(id, f.history->directory());
    f.queue->clearFinished();
    f.history->finishPendingWrites();
    EXPECT_EQ(QString::fromUtf8(TestSupport::readFile(logFile)), copied);
}

TEST(IPAJobQueue, CopiesTheWholeLogOfARestoredJobFromItsFile) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Copy")));
    ASSERT_TRUE(f.waitIdle(id));
    f.writeHistoryLogs();
    ASSERT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    f.queue->copyLog(id);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("── IPA 빌드 시작 "));
    EXPECT_TRUE(f.jobOf(id).logCopied);

    f.history->finishPendingWrites();
    const BuildRecord record = f.history->records().first();
    f.queue.reset();
    f.makeQueue();
    f.queue->logCopiedResetMs = 100;
    const auto rebuilt = f.queue->ensureJob(record);
    ASSERT_TRUE(rebuilt);
    QGuiApplication::clipboard()->clear();
    f.queue->copyLog(*rebuilt);
    ASSERT_TRUE(waitFor([&] { return QGuiApplication::clipboard()->text().startsWith("── IPA 빌드 시작 "); }));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("✅ IPA 생성: "));
    EXPECT_TRUE(f.jobOf(*rebuilt).logCopied);
    f.timers->advance(100ms);
    EXPECT_FALSE(f.jobOf(*rebuilt).logCopied);
}

// A tool that prints without end: past what may wait in memory the log goes to its file while
// the build still runs, and past the file's limit the rest is dropped with a line that says so;
// the other builds' logs stay.
TEST(IPAJobQueue, ALongLogGoesToItsFileWhileTheBuildRunsAndStopsAtItsLimit) {
    QueueFixture f;
    f.queue->historyLogSpillBytes = 1000;
    f.queue->historyLogLimitBytes = 4000;
    const QUuid earlier = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Earlier")));
    ASSERT_TRUE(f.waitIdle(earlier));
    f.writeHistoryLogs();
    f.history->finishPendingWrites();
    const QString earlierLog = BuildHistoryStore::defaultLogURL(earlier, f.history->directory());
    const QByteArray earlierText = TestSupport::readFile(earlierLog);
    ASSERT_FALSE(earlierText.isEmpty());

    f.holdBuilds();
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Chatty")));
    ASSERT_TRUE(waitFor([&] { return f.jobOf(id).status == IPAJobStatus::running; }));
    const QString logFile = BuildHistoryStore::defaultLogURL(id, f.history->directory());
    const QString line(99, QLatin1Char('a'));
    for (int n = 0; n < 15; ++n)
        f.queue->appendLog(id, line, false, true);
    f.history->finishPendingWrites();
    const QByteArray started = TestSupport::readFile(logFile);
    EXPECT_GE(started.size(), 1000) << "written while the build runs, before it has a record";
    EXPECT_TRUE(started.endsWith(line.toUtf8()));

    for (int n = 0; n < 100; ++n)
        f.queue->appendLog(id, QStringLiteral("줄 %1").arg(n) + line, false, true);
    f.openBuildGate();
    ASSERT_TRUE(f.waitIdle(id));
    f.writeHistoryLogs();
    f.history->finishPendingWrites();
    const QByteArray kept = TestSupport::readFile(logFile);
    EXPECT_TRUE(kept.startsWith(started));
    EXPECT_LE(kept.size(), 4000 + 200);
    EXPECT_EQ(kept.count("나머지 출력은 이력에 남기지 않았습니다"), 1);
    EXPECT_TRUE(kept.endsWith("(로그가 4.0 kB 를 넘어 나머지 출력은 이력에 남기지 않았습니다)")) << kept.right(120).toStdString();
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    EXPECT_EQ(TestSupport::readFile(earlierLog), earlierText);
}

// A build still running whose log went to its file: the copy is the whole log so far, read from
// that file, not the panel's tail.
TEST(IPAJobQueue, ARunningBuildPastTheSpillCopiesItsWholeLogFromItsFile) {
    QueueFixture f;
    f.queue->historyLogSpillBytes = 1000;
    f.holdBuilds();
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Running")));
    ASSERT_TRUE(waitFor([&] { return f.jobOf(id).status == IPAJobStatus::running; }));
    const QString flood(410000, QLatin1Char('x'));
    f.queue->appendLog(id, flood, false, true);
    f.queue->appendLog(id, QStringLiteral("마지막 줄"), false, true);
    ASSERT_TRUE(f.queue->isTruncatedLog(id));
    ASSERT_FALSE(f.jobOf(id).logText.startsWith("── IPA 빌드 시작 "));

    QGuiApplication::clipboard()->clear();
    f.queue->copyLog(id);
    ASSERT_TRUE(waitFor([&] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("── IPA 빌드 시작 ")) << copied.left(80).toStdString();
    EXPECT_TRUE(copied.contains(flood + QStringLiteral("\n마지막 줄")));
    EXPECT_TRUE(f.jobOf(id).logCopied);
    f.openBuildGate();
    ASSERT_TRUE(f.waitIdle(id));
}
