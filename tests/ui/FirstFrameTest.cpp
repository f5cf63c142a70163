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

} // namespace
