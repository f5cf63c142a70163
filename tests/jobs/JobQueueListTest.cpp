// The list itself: selection, clearing, rebuilt jobs and toasts.
#include "JobQueueFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <thread>

TEST(IPAJobQueue, SelectionClearingToastsAndEnsureJob) {
    QueueFixture f;
    const QUuid a = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("A")));
    ASSERT_TRUE(f.waitIdle(a));
    const QUuid b = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("B")));
    ASSERT_TRUE(f.waitIdle(b));
    f.queue->updateJob(a, [](IPAJob &j) { j.isUploading = true; });
    f.queue->setSelectedJobID(b);
    f.queue->clearFinished();
    ASSERT_EQ(f.queue->jobs().size(), 1);
    EXPECT_EQ(f.queue->selectedJobID(), a);
    f.queue->setSelectedJobID(QUuid::createUuid());
    EXPECT_FALSE(f.queue->selectedJob());

    // A history record opened again becomes one job, however often it is asked for.
    f.history->finishPendingWrites();
    std::optional<BuildRecord> recordB;
    for (const BuildRecord &r : f.history->records())
        if (r.id == b)
            recordB = r;
    ASSERT_TRUE(recordB);
    const auto first = f.queue->ensureJob(*recordB);
    const auto second = f.queue->ensureJob(*recordB);
    EXPECT_EQ(first, second);
    EXPECT_EQ(f.queue->jobs().size(), 2);
    BuildRecord noSpec = *recordB;
    noSpec.id = QUuid::createUuid();
    noSpec.spec.reset();
    EXPECT_FALSE(f.queue->ensureJob(noSpec));

    // A second toast outlives the first one's timer.
    f.queue->toastDurationMs = 300;
    f.queue->showToast(a, "one");
    f.timers->advance(150ms);
    f.queue->showToast(a, "two");
    f.timers->advance(200ms);
    EXPECT_EQ(f.jobOf(a).toastMessage, QStringLiteral("two"));
    f.timers->advance(99ms);
    EXPECT_EQ(f.jobOf(a).toastMessage, QStringLiteral("two"));
    f.timers->advance(1ms);
    EXPECT_TRUE(f.jobOf(a).toastMessage.isEmpty());
}

TEST(IPAJobQueue, ClearingKeepsJobsWithWorkInFlightAndRebuiltJobsGoByCreationTime) {
    QueueFixture f;
    const auto rebuild = [&](BuildRecord::Result result, int startedAtSeconds) {
        BuildRecord r;
        r.id = QUuid::createUuid();
        r.startedAt = IsoDate::Micros(std::chrono::seconds(startedAtSeconds));
        r.finishedAt = IsoDate::Micros(std::chrono::seconds(startedAtSeconds + 60));
        r.result = result;
        r.spec = ArchiveJobSpec(f.iosSpec(QStringLiteral("R")));
        const auto id = f.queue->ensureJob(r);
        EXPECT_EQ(id, r.id);
        return r.id;
    };
    // Inserted by creation time whatever order they are opened in.
    const QUuid inspecting = rebuild(BuildRecord::Result::succeeded, 1700000500);
    const QUuid uploading = rebuild(BuildRecord::Result::succeeded, 1700000100);
    const QUuid resigning = rebuild(BuildRecord::Result::failed, 1700000300);
    const QUuid installing = rebuild(BuildRecord::Result::succeeded, 1700000200);
    const QUuid plain = rebuild(BuildRecord::Result::cancelled, 1700000400);
    QList<QUuid> order;
    for (const IPAJob &j : f.queue->jobs())
        order << j.id;
    EXPECT_EQ(order, (QList<QUuid>{uploading, installing, resigning, plain, inspecting}));

    f.queue->updateJob(uploading, [](IPAJob &j) { j.isUploading = true; });
    f.queue->updateJob(installing, [](IPAJob &j) { j.isInstalling = true; });
    f.queue->updateJob(resigning, [](IPAJob &j) { j.isResigning = true; });
    f.queue->updateJob(inspecting, [](IPAJob &j) { j.isInspecting = true; }); // does not hold a job back
    f.queue->setSelectedJobID(inspecting);
    f.queue->clearFinished();
    order.clear();
    for (const IPAJob &j : f.queue->jobs())
        order << j.id;
    EXPECT_EQ(order, (QList<QUuid>{uploading, installing, resigning}));
    EXPECT_EQ(f.queue->selectedJobID(), resigning);

    // Nothing to copy: the clipboard and the toast stay as they were.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.queue->copyInstallLink(uploading);
    f.queue->copyRawOutput(uploading);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(f.jobOf(uploading).toastMessage.isEmpty());
    f.queue->updateJob(uploading, [](IPAJob &j) { j.installLink = QStringLiteral("https://example.com/i"); });
    f.queue->copyInstallLink(uploading);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.com/i"));
    EXPECT_EQ(f.jobOf(uploading).toastMessage, QStringLiteral("설치 링크 복사됨"));

    for (const QUuid &id : {uploading, installing, resigning})
        f.queue->updateJob(id, [](IPAJob &j) { j.isUploading = j.isInstalling = j.isResigning = false; });
    f.queue->clearFinished();
    EXPECT_TRUE(f.queue->jobs().isEmpty());
    EXPECT_EQ(f.queue->selectedJobID(), std::nullopt);
    EXPECT_FALSE(f.queue->historyRecord(uploading));
}

// The queue's state belongs to the GUI thread; a debug build stops a change from anywhere else.
TEST(IPAJobQueueDeathTest, ChangesFromAnotherThreadStopADebugBuild) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            IPAJobQueue queue{JobEngineServices{}};
            std::thread([&] { queue.setQueuePresented(true); }).join();
        },
        "currentThread");
#endif
}
