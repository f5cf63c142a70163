#include "JobQueueFixture.h"

#include "jobs/views/JobResultAnnouncer.h"
#include "support/jobs/QueuePanelSeeds.h"
#include "ui/VeskAccessible.h"

#include <QWidget>

#include <gtest/gtest.h>

// A job that ends is said in the window, whichever page shows: how it ended, with the file it
// made or why it failed. A change to a job that had already ended says nothing again.
TEST(JobResultAnnouncer, SaysEachJobsEndInItsWindow) {
    const struct {
        const char *name;
        std::function<void(IPAJob &)> end;
        QString said; // after the job's title
    } cases[] = {
        {"succeeded",
         [](IPAJob &j) {
             j.status = IPAJobStatus::succeeded;
             j.artifactPath = QStringLiteral("/p/out/Leaf_2.3.0_41.ipa");
         },
         QStringLiteral(" 완료 · Leaf_2.3.0_41.ipa")},
        {"failed",
         [](IPAJob &j) {
             j.status = IPAJobStatus::failed;
             j.errorMessage = StoredText(QStringLiteral("서명 인증서가 없습니다"));
         },
         QStringLiteral(" 실패 · 서명 인증서가 없습니다")},
        {"failed without a reason", [](IPAJob &j) { j.status = IPAJobStatus::failed; }, QStringLiteral(" 실패")},
        {"cancelled", [](IPAJob &j) { j.status = IPAJobStatus::cancelled; }, QStringLiteral(" 취소됨")},
    };
    for (const auto &c : cases) {
        QueueFixture f;
        IPAJobQueue &queue = *f.queue;
        const auto seeded = QueuePanelSeeds::addPanelJobs(queue, f.dir.path());
        QWidget window;
        new JobResultAnnouncer(queue, &window);

        queue.updateJob(seeded.failed, [](IPAJob &j) { j.isResigning = true; });
        EXPECT_EQ(VeskAccessible::lastAnnouncement(&window), QString()) << c.name;

        queue.updateJob(seeded.running, c.end);
        const QString title = queue.job(seeded.running)->spec.displayTitle();
        EXPECT_EQ(VeskAccessible::lastAnnouncement(&window), title + c.said) << c.name;
    }
}
