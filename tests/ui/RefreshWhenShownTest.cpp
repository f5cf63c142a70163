#include "ui/RefreshWhenShown.h"

#include <QStackedWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Two pages in a stack, as a section waits behind another: the one behind owes its refreshes and
// runs them once, when it is shown; a window not shown yet refreshes at once.
TEST(RefreshWhenShown, RunsAtOnceWhereSeenAndOnceOnShowWhereHidden) {
    QStackedWidget window;
    auto *front = new QWidget;
    auto *behind = new QWidget;
    window.addWidget(front);
    window.addWidget(behind);
    int runs = 0;
    auto *refresh = new RefreshWhenShown(behind, [&] { ++runs; });

    refresh->request();
    EXPECT_EQ(runs, 1) << "a window not shown yet still reads as current";

    window.show();
    ASSERT_FALSE(behind->isVisible());
    refresh->request();
    refresh->request();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(refresh->isOwed());

    window.setCurrentWidget(behind);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(refresh->isOwed());
    refresh->request();
    EXPECT_EQ(runs, 3);

    window.setCurrentWidget(front);
    window.setCurrentWidget(behind);
    EXPECT_EQ(runs, 3) << "nothing owed, nothing run on show";
}

} // namespace
