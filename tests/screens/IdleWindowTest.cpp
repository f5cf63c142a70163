// An idle program does nothing: once the main window has shown every page of its table, and
// every screen of it has come to rest, a second with nothing asked of it delivers no layout
// request, wakes no timer of something unseen and takes no processor time. A widget that resizes
// itself in answer to its own layout request (a refit that invalidates its layout, a fixed size set
// from its resize) keeps a core busy for good, though the screen stands still; an animation made
// and never shown (a page's loading indicator) ticks sixty times a second for good.

#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"

#include "app/RootNavigation.h"
#include "app/views/AppPages.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "support/LayoutWatch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

QString pageName(const PageEntry &row) {
    return AppPlatforms::rawValue(row.platform) + QLatin1Char(' ') + RootTabs::caseName(row.tab);
}

} // namespace

TEST(IdleWindow, AfterEveryPageWasShownASecondOfNothingDoesNothing) {
    ScreenRig::ScreenWorld world;
    world.seedHistory();
    ScreenRig::Shown shown;
    shown.windows.push_back(ScreenRig::mainWindow(world));
    auto &window = static_cast<MainWindow &>(*shown.windows.front());
    RootNavigation &navigation = window.rootView()->navigation();
    LayoutWatch watch;
    for (const PageEntry &row : AppPages::table()) {
        const std::string name = pageName(row).toStdString();
        navigation.switchPlatform(row.platform);
        navigation.selectTab(row.tab);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !navigation.showsLoadingIndicator(row.platform); })) << name;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return ScreenRig::deferredContentLoaded(shown); })) << name;
        EXPECT_TRUE(watch.settle(10000)) << name << ": the layouts never came to rest; asked by "
                                         << watch.receivers().toStdString();
        // Shown alone, each page's own loop shows as its own.
        const LayoutWatch::Idle idle = watch.restingSecond();
        EXPECT_EQ(idle.requests, 0) << name << ": asked by " << idle.receivers.toStdString();
        EXPECT_LT(idle.timerEvents, LayoutWatch::restingTimerEvents) << name << ": " << idle.timerReceivers.toStdString();
        EXPECT_LT(idle.processorTime.count(), LayoutWatch::restingProcessorMs) << name;
    }
    // The pages shown before stay built behind the one shown last: closed, each of them is still.
    const LayoutWatch::Idle idle = watch.restingSecond();
    EXPECT_EQ(idle.requests, 0) << "asked by " << idle.receivers.toStdString();
    EXPECT_LT(idle.timerEvents, LayoutWatch::restingTimerEvents) << idle.timerReceivers.toStdString();
    EXPECT_LT(idle.processorTime.count(), LayoutWatch::restingProcessorMs);
}
