#include "support/TestSupport.h"
#include "ui/FirstFrame.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool exposed(QWidget &window) { return window.windowHandle() && window.windowHandle()->isExposed(); }

// Counts the times it is drawn.
class PaintCount : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(FirstFrame, WorkWaitsForTheWindowsFirstFrameThenRunsOnce) {
    enum class Start { beforeShow, afterExpose };
    for (const Start start : {Start::beforeShow, Start::afterExpose}) {
        SCOPED_TRACE(start == Start::beforeShow ? "before show" : "after expose");
        QWidget window;
        auto *page = new QWidget(&window);
        int runs = 0;
        if (start == Start::afterExpose) {
            window.show();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return exposed(window); }));
        } else {
            // The handle exists but the window is not on screen yet.
            window.winId();
        }
        FirstFrame::after(page, &window, [&] { ++runs; });
        // Never on the calling turn: the frame is drawn first.
        EXPECT_EQ(runs, 0);
        window.show();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return runs == 1; }));
        window.hide();
        window.show();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return exposed(window); }));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1) << "a later expose runs nothing again";
    }
}

TEST(FirstFrame, WorksForOneWindowRunInTheOrderTheyWereGiven) {
    // The main window's content is made before the work that follows it.
    QWidget window;
    window.winId();
    // The platform window holds other objects too; none of them is taken for the watch.
    new QObject(window.windowHandle());
    QStringList ran;
    for (const QString &name : {QStringLiteral("content"), QStringLiteral("icon"), QStringLiteral("tray")})
        FirstFrame::after(&window, &window, [&ran, name] { ran << name; });
    window.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("content"), QStringLiteral("icon"), QStringLiteral("tray")}));
}

TEST(FirstFrame, NothingRunsOnceItsContextIsGone) {
    QWidget window;
    window.winId();
    int runs = 0;
    auto context = std::make_unique<QObject>();
    FirstFrame::after(&window, context.get(), [&] { ++runs; });
    context.reset();
    window.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return exposed(window); }));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

// What follows a window's content (the start's services, the tray) waits until that content is
// drawn: work queued for the next turn would run before it, the repaint being posted lower.
TEST(FirstFrame, WorkAfterTheNextPaintFindsWhatWasPutInTheWindowDrawn) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return exposed(window); }));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    auto *content = new PaintCount(&window);
    content->resize(200, 100);
    content->show();
    int paintsSeenByNextTurn = -1;
    int paintsSeenAfterPaint = -1;
    int runs = 0;
    FirstFrame::after(&window, &window, [&] { paintsSeenByNextTurn = content->paints; });
    FirstFrame::afterNextPaint(content, &window, [&] {
        ++runs;
        paintsSeenAfterPaint = content->paints;
    });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return runs == 1; }));
    EXPECT_EQ(paintsSeenByNextTurn, 0) << "the next turn came before the paint";
    EXPECT_GE(paintsSeenAfterPaint, 1);

    // Asked again from a window with nothing new in it: it still comes round, once.
    bool again = false;
    FirstFrame::afterNextPaint(&window, &window, [&] { again = true; });
    const int before = content->paints;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return again; }));
    EXPECT_GT(content->paints, before);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

} // namespace
