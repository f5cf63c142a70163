// The job queue panel with 1,000 jobs of a long session (and a tenth of them): finished and
// failed builds of both platforms with their logs, and one running. Opening the panel, choosing
// another job and a line of the running build's progress, each until the page is quiet.
#include "ScreenBench.h"

#include "jobs/JobQueueFixture.h"
#include "jobs/views/JobQueueView.h"
#include "support/jobs/QueuePanelSeeds.h"

#include <QApplication>

#include <memory>

namespace {

void queue(int count) {
    QueueFixture f;
    IPAJobQueue &queue = *f.queue;
    QList<QUuid> ids;
    for (int i = 0; i + 3 < count; ++i) {
        const bool ios = i % 2 == 0;
        ids << QueuePanelSeeds::add(
            queue, ios ? AppPlatform::ios : AppPlatform::android,
            QStringLiteral("%1 %2").arg(ios ? "Mosaic" : "Sprout").arg(i), [i](IPAJob &j) {
                const bool failed = i % 7 == 0;
                j.status = failed ? IPAJobStatus::failed : IPAJobStatus::succeeded;
                j.phase = failed ? IPABuildPhase::failed : IPABuildPhase::done;
                j.startedAt = QueuePanelSeeds::minutesAgo(60 * i + 9);
                j.finishedAt = QueuePanelSeeds::minutesAgo(60 * i + 2);
                if (failed) j.errorMessage = QStringLiteral("xcodebuild -exportArchive 실패 (exit 70).");
                j.progressLines = {QStringLiteral("· 의존성 확인"), QStringLiteral("· Archive 완료"),
                                   failed ? QStringLiteral("❌ Export 실패") : QStringLiteral("✅ IPA 생성 완료")};
                j.logText = QStringLiteral("Compiling…\n").repeated(40);
            });
    }
    const QueuePanelSeeds::Seeded seeded = QueuePanelSeeds::addPanelJobs(queue, f.dir.path());
    const QString screen = QStringLiteral("Job queue");
    std::unique_ptr<JobQueueView> view;
    ScreenBench::open<JobQueueView>(screen, count, view, [&] {
        auto shown = std::make_unique<JobQueueView>(queue);
        shown->resize(1280, 800);
        shown->show();
        return shown;
    });
    ScreenBench::measure(screen, QStringLiteral("select"), count,
                         [&](int round) { queue.setSelectedJobID(ids.value(ids.size() / 2 + round)); });
    ScreenBench::measure(screen, QStringLiteral("a progress line"), count, [&](int round) {
        queue.updateJob(seeded.running, [round](IPAJob &j) {
            j.progressLines << QStringLiteral("· Compile Swift sources (%1/180)").arg(43 + round);
        });
    });
    view.reset();
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        for (const int size : {100, 1000})
            queue(size);
    });
}
