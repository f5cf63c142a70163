// Inspections after a build and on request.
#include "JobQueueFixture.h"

#include <gtest/gtest.h>

TEST(IPAJobQueue, AHungInspectionTimesOutAndFreesTheArtifact) {
    QueueFixture f(true, std::chrono::milliseconds(300));
    f.inspector->hangForever = true;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Hung")));
    ASSERT_TRUE(f.waitFinished(id));
    f.timers->advance(299ms);
    deliverPosted();
    EXPECT_TRUE(f.jobOf(id).isInspecting);
    EXPECT_FALSE(f.queue->busyArtifactPaths().isEmpty());
    f.timers->advance(1ms);
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_TRUE(f.inspector->stoppedByControl);
    EXPECT_TRUE(f.jobOf(id).inspectionError.text().contains("안에 끝나지 않아")) << f.jobOf(id).inspectionError.text().toStdString();
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
    EXPECT_TRUE(f.queue->busyArtifactPaths().isEmpty());
    f.inspector->hangForever = false;
}

TEST(IPAJobQueue, QuittingStopsAHungInspection) {
    QueueFixture f; // the time-out is minutes away
    f.inspector->hangForever = true;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Stuck")));
    ASSERT_TRUE(f.waitFinished(id));
    ASSERT_TRUE(waitFor([&] { return f.jobOf(id).isInspecting; }));
    f.queue.reset(); // would wait for the inspector forever if its tools were left running
    EXPECT_TRUE(f.inspector->stoppedByControl);
    f.inspector->hangForever = false;
}

TEST(IPAJobQueue, InspectionRequestsFollowTheSpecAndTheFile) {
    QueueFixture f;
    IPAJobSpec spec = f.iosSpec("Manual");
    spec.inspectAfterBuild = false;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitFinished(id));
    EXPECT_FALSE(f.jobOf(id).isInspecting);
    EXPECT_FALSE(f.jobOf(id).logText.contains("검사: "));

    // "다시 검사" still inspects; a second press while it runs does nothing.
    f.inspector->hang = true;
    f.queue->reinspect(id);
    EXPECT_TRUE(f.jobOf(id).isInspecting);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::inspecting);
    f.queue->reinspect(id);
    f.inspector->release();
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_EQ(f.inspector->calls, 1);
    EXPECT_EQ(f.jobOf(id).logText.count("검사: Manual.ipa"), 1);
    ASSERT_TRUE(f.jobOf(id).inspection);

    // A file the inspector cannot read fails without running it and keeps the former result.
    const QString ipa = f.jobOf(id).artifactPath;
    f.queue->updateJob(id, [&](IPAJob &j) { j.artifactPath = f.dir.filePath("out/Manual.zip"); });
    f.queue->reinspect(id);
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_EQ(f.jobOf(id).inspectionError.text(), QStringLiteral("검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)"));
    EXPECT_TRUE(f.jobOf(id).logText.endsWith("⚠️ 검사 실패: 검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)"));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
    EXPECT_TRUE(f.jobOf(id).inspection);
    EXPECT_EQ(f.inspector->calls, 1);

    // A file overwritten since the build is not inspected; the earlier error comes back. The
    // check of the file is quick enough to be over before the call that starts it returns, so
    // the error is followed through every change of the job rather than looked at afterwards.
    f.queue->updateJob(id, [&](IPAJob &j) {
        j.artifactPath = ipa;
        j.inspectionError = QStringLiteral("이전 오류");
    });
    TestSupport::writeFile(ipa, "a later build");
    QStringList errors;
    const auto following = QObject::connect(f.queue.get(), &IPAJobQueue::jobsChanged,
                                            [&] { errors << f.jobOf(id).inspectionError.text(); });
    f.queue->reinspect(id);
    ASSERT_TRUE(f.waitIdle(id));
    QObject::disconnect(following);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().isEmpty()); // the inspection cleared it when it started
    EXPECT_EQ(f.inspector->calls, 1);
    EXPECT_EQ(f.jobOf(id).inspectionError.text(), QStringLiteral("이전 오류"));
    EXPECT_TRUE(f.jobOf(id).artifactReplaced);
    EXPECT_TRUE(f.jobOf(id).logText.endsWith("❌ 검사하지 않았습니다: " + IPAJob::artifactReplacedText()));
    EXPECT_TRUE(f.queue->busyArtifactPaths().isEmpty());
}

TEST(IPAJobQueue, AJobClearedDuringItsInspectionStillFillsItsRecord) {
    QueueFixture f;
    f.inspector->hang = true;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Cleared")));
    ASSERT_TRUE(f.waitFinished(id));
    ASSERT_TRUE(waitFor([&] { return f.jobOf(id).isInspecting; }));
    f.queue->clearFinished();
    EXPECT_TRUE(f.queue->jobs().isEmpty());
    EXPECT_TRUE(f.queue->historyRecord(id));
    f.inspector->release();
    ASSERT_TRUE(waitFor([&] { return !f.queue->historyRecord(id); }));
    f.history->finishPendingWrites();
    ASSERT_EQ(f.history->records().size(), 1);
    const BuildRecord record = f.history->records().first();
    EXPECT_EQ(record.inspectionSummary.text(), QStringLiteral("com.example.app · 1.0 (1)"));
    EXPECT_TRUE(record.extraArtifactPaths.contains(f.dir.filePath("out/Cleared.inspection.json")));
    EXPECT_TRUE(f.queue->busyArtifactPaths().isEmpty());
}
