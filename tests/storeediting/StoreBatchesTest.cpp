#include "storeediting/views/StoreListingParts.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct PaintCounter : QWidget {
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Runs the window's pending repaint now: what is still dirty is painted at once.
void paintPending(QWidget &window) { QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest); }

} // namespace

TEST(StoreBatches, aRetiredWidgetIsDeletedOnlyOnceTheBatchesAreBuilt) {
    QWidget page;
    page.resize(400, 300);
    page.show();
    StoreBatches batches;
    QPointer<QWidget> old = new QWidget(&page);
    old->setGeometry(0, 0, 400, 100);
    batches.retire(old);
    EXPECT_FALSE(old->isVisible());

    // A page's new pieces are made in the turns after a retire; the old widget waits for them.
    bool oldDuringBatches = true;
    QList<std::function<void()>> pieces;
    for (int i = 0; i < 4; ++i)
        pieces << [&] { oldDuringBatches = oldDuringBatches && !old.isNull(); };
    batches.start(pieces, 1, 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return old.isNull(); }));
    EXPECT_FALSE(batches.isRunning());
    EXPECT_TRUE(oldDuringBatches);
}

TEST(StoreBatches, deletingARetiredWidgetRepaintsNothingShownInItsPlace) {
    QWidget page;
    page.resize(400, 300);
    QPointer<QWidget> old = new QWidget(&page);
    old->setGeometry(0, 0, 400, 100);
    auto *shown = new PaintCounter(&page);
    shown->setGeometry(0, 0, 400, 100);
    page.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown->paints > 0; }));
    StoreBatches batches;
    batches.retire(old);
    paintPending(page);
    const int paintsBefore = shown->paints;

    ASSERT_TRUE(TestSupport::waitUntil([&] { return old.isNull(); }));
    paintPending(page);
    EXPECT_EQ(shown->paints, paintsBefore);
}
