#include "JobQueueFixture.h"

#include "jobs/views/JobQueueList.h"
#include "jobs/views/JobQueueParts.h"
#include "jobs/views/JobQueueView.h"
#include "support/jobs/QueuePanelSeeds.h"
#include "ui/VeskPrimitives.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The widget of that name in the detail as it stands now (the replaced detail goes at the next
// turn of the event loop).
template <typename T>
T *named(QWidget &root, const QString &name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return root.findChild<T *>(name);
}

} // namespace

TEST(JobQueueView, ListUpdatesRowsInPlaceAndFollowsTheSelection) {
    QueueFixture f;
    IPAJobQueue &queue = *f.queue;
    const auto seeded = QueuePanelSeeds::addPanelJobs(queue, f.dir.path());
    JobQueueView view(queue);
    JobQueueListModel *model = view.list()->jobModel();
    ASSERT_EQ(model->rowCount(), 3);
    // Newest first, and with nothing selected the newest is highlighted and detailed.
    EXPECT_EQ(model->jobAt(0)->id, seeded.running);
    EXPECT_EQ(model->highlightedID(), seeded.running);
    EXPECT_EQ(view.detailedJobID(), seeded.running);

    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    queue.updateJob(seeded.failed, [](IPAJob &j) { j.isResigning = true; });
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), model->rowOf(seeded.failed));

    // A click selects the row's job; the highlight moves with it.
    changed.clear();
    const QModelIndex failedRow = model->index(model->rowOf(seeded.failed));
    emit view.list()->clicked(failedRow);
    EXPECT_EQ(queue.selectedJobID(), seeded.failed);
    EXPECT_TRUE(failedRow.data(JobQueueListModel::selectedRole).toBool());
    // The old and the new highlighted rows, and no other.
    int announced = 0;
    for (const QList<QVariant> &change : changed)
        announced += change.at(1).toModelIndex().row() - change.at(0).toModelIndex().row() + 1;
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(view.detailedJobID(), seeded.failed);

    // A selection that names no job highlights nothing and details nothing.
    queue.setSelectedJobID(QUuid::createUuid());
    EXPECT_FALSE(view.detailedJobID());
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_FALSE(model->index(row).data(JobQueueListModel::selectedRole).toBool());
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
}

// Clearing the finished jobs takes out only their rows, and a new job comes in as one row at the
// top: the list is never reset, so the view keeps its scroll position and the rows between.
TEST(JobQueueView, ClearedAndNewJobsMoveOnlyTheirRows) {
    QueueFixture f;
    IPAJobQueue &queue = *f.queue;
    const QUuid running = QueuePanelSeeds::addPanelJobs(queue, f.dir.path()).running;
    JobQueueView view(queue);
    JobQueueListModel *model = view.list()->jobModel();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    ASSERT_EQ(model->rowCount(), 3);
    queue.clearFinished();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->jobAt(0)->id, running);
    EXPECT_EQ(removed.count(), 1) << "the two finished jobs are one run below the running one";
    EXPECT_EQ(inserted.count(), 0);

    QueuePanelSeeds::add(queue, AppPlatform::android, QStringLiteral("Ledger"), [](IPAJob &) {});
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->rowOf(running), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 0);
    EXPECT_EQ(inserted.first().at(2).toInt(), 0);
    EXPECT_EQ(reset.count(), 0);
}

TEST(JobQueueView, DetailShowsTheBoxesTheJobCallsFor) {
    QueueFixture f;
    IPAJobQueue &queue = *f.queue;
    const auto seeded = QueuePanelSeeds::addPanelJobs(queue, f.dir.path());
    JobQueueView view(queue);
    view.setResignOpener([](const QUuid &, QWidget *) {});

    // Running: cancel offered, no result boxes.
    EXPECT_TRUE(named<QWidget>(view, "cancelJob"));
    EXPECT_FALSE(named<QWidget>(view, "jobSuccessBox"));

    queue.setSelectedJobID(seeded.failed);
    EXPECT_FALSE(named<QWidget>(view, "cancelJob"));
    EXPECT_TRUE(named<QWidget>(view, "failureBox"));
    ASSERT_TRUE(named<QWidget>(view, "resignSection"));
    EXPECT_TRUE(named<QWidget>(view, "resignButton")->isEnabled());
    // A failed job without a summary shows no failure box but still copies its log.
    queue.updateJob(seeded.failed, [](IPAJob &j) { j.errorMessage = {}; });
    EXPECT_FALSE(named<QWidget>(view, "failureBox"));
    EXPECT_TRUE(named<QWidget>(view, "copyLog")->isEnabled());

    queue.setSelectedJobID(seeded.finished);
    ASSERT_TRUE(named<QWidget>(view, "jobSuccessBox"));
    ASSERT_TRUE(named<QWidget>(view, "inspectionCard"));
    EXPECT_FALSE(named<QWidget>(view, "resignSection")); // an Android job never re-signs
    // Artifact, metadata, mapping, QR and install page.
    EXPECT_EQ(named<VeskLabel>(view, "successTitle")->text(), "빌드 성공 · 파일 5개");
    EXPECT_EQ(named<VeskLabel>(view, "uploadSummary")->text(), "internal 트랙 · versionCode 41052 · 완료");

    // A succeeded job without an artifact shows neither the result box nor the card.
    queue.updateJob(seeded.finished, [](IPAJob &j) { j.artifactPath.clear(); });
    EXPECT_FALSE(named<QWidget>(view, "jobSuccessBox"));
    EXPECT_FALSE(named<QWidget>(view, "inspectionCard"));
}

// A running build's output changes only the log, which the detail does not show: the detail
// stays standing, and is rebuilt once something it shows changes. The output goes out on a
// signal of its own, which the list, the status icon and the queue file do not hear.
TEST(JobQueueView, DetailStandsWhileOnlyTheLogGrows) {
    QueueFixture f;
    IPAJobQueue &queue = *f.queue;
    const auto seeded = QueuePanelSeeds::addPanelJobs(queue, f.dir.path());
    JobQueueView view(queue);
    ASSERT_EQ(view.detailedJobID(), seeded.running);
    QSignalSpy broad(&queue, &IPAJobQueue::jobsChanged);
    QSignalSpy logged(&queue, &IPAJobQueue::logAppended);
    queue.appendLog(seeded.running, QStringLiteral("first line"), false, false);
    const QPointer<QWidget> detail = named<QWidget>(view, "jobDetail");
    ASSERT_TRUE(detail);
    queue.appendLog(seeded.running, QStringLiteral("plain output\nmore plain output"), false, false);
    EXPECT_EQ(named<QWidget>(view, "jobDetail"), detail.data());
    queue.appendLog(seeded.running, QStringLiteral("Resolve Package Graph"), false, false);
    ASSERT_TRUE(named<QWidget>(view, "jobDetail"));
    EXPECT_FALSE(detail); // replaced and gone
    EXPECT_EQ(queue.job(seeded.running)->progressLines.last().text(), QStringLiteral("패키지 해석 중…"));
    EXPECT_EQ(broad.count(), 0);
    ASSERT_EQ(logged.count(), 3);
    EXPECT_EQ(logged.last().first().value<QUuid>(), seeded.running);
}

TEST(JobQueueView, SuccessBoxAsksWhetherTheArtifactInstalls) {
    QueueFixture f;
    IPAJobQueue &queue = *f.queue;
    const auto seeded = QueuePanelSeeds::addPanelJobs(queue, f.dir.path());
    JobQueueView view(queue);
    auto undecided = [&](const QString &path) {
        queue.updateJob(seeded.finished, [&](IPAJob &j) {
            j.artifactPath = path;
            j.installAvailability = InstallAvailability::checking();
        });
    };
    undecided(f.dir.filePath("out/Sprout_4.11.0_41052.aab"));
    queue.setSelectedJobID(seeded.finished);
    EXPECT_TRUE(f.waitInstallChecked(seeded.finished));
    // A new artifact path asks again.
    undecided(f.dir.filePath("out/Other.aab"));
    EXPECT_TRUE(f.waitInstallChecked(seeded.finished));
}

TEST(JobQueueView, QRThumbnailShowsOnlyThePictureOfItsPath) {
    QTemporaryDir dir;
    const QString qr = dir.filePath("a.qr.png");
    TestSupport::writeFile(qr, QRCodeRenderer::pngData("https://example.com/a", 100, "M"));
    const QString notImage = dir.filePath("b.qr.png");
    TestSupport::writeFile(notImage, "not a png");

    JobQueueQRThumbnail empty(QString(), 72);
    empty.show();
    EXPECT_FALSE(empty.showsImage());

    JobQueueQRThumbnail thumb(qr, 72);
    QSignalSpy loaded(&thumb, &JobQueueQRThumbnail::loaded);
    thumb.show();
    ASSERT_TRUE(loaded.wait(eventWaitMs));
    EXPECT_TRUE(thumb.showsImage());
    // A new path shows the placeholder until its own read is done.
    thumb.setPath(notImage);
    EXPECT_FALSE(thumb.showsImage());
    ASSERT_TRUE(loaded.wait(eventWaitMs));
    EXPECT_FALSE(thumb.showsImage());
    thumb.setPath(qr);
    ASSERT_TRUE(loaded.wait(eventWaitMs));
    EXPECT_TRUE(thumb.showsImage());
}

// The colour follows the program's mark before the line, so a line reads the same in every
// language: words, translated or a tool's, decide nothing.
TEST(JobQueueView, ProgressLineColours) {
    const struct {
        QString line;
        VeskColor color;
    } cases[] = {
        {"❌ Export 실패", VeskColor::bad},
        {"❌ Export failed", VeskColor::bad},
        {"✅ IPA 생성", VeskColor::ok},
        {"✅ IPA creado correctamente", VeskColor::ok},
        {"· 다운로드 완료", VeskColor::accent},
        {"· Descarga correcta", VeskColor::accent},
        {"· Upload failed: error 403", VeskColor::accent},
        {"⚠️ 경고 3개", VeskColor::warn},
        {"⚠ 3 warnings", VeskColor::warn},
        {"⏹ 취소 요청…", VeskColor::warn},
        {"※ native-debug-symbols.zip 없음: app/build/outputs/native-debug-symbols/release/native-debug-symbols.zip",
         VeskColor::inkTertiary},
        {"· Linking", VeskColor::accent},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JobQueueView::lineColor(c.line), c.color) << c.line.toStdString();
}
