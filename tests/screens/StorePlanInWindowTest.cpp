#include "screens/PlayPageScreens.h"
#include "screens/ScreenWorld.h"
#include "screens/StorePageScreens.h"

#include "playlisting/views/PlayStoreReleasePrompts.h"
#include "playlisting/views/PlayStoreReleaseView.h"
#include "releaseeditor/views/StoreReleaseView.h"
#include "ui/VeskPrimitives.h"
#include "storeediting/views/StorePlanPopover.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QPointer>

#include <gtest/gtest.h>

namespace StorePlanInWindow {

// The main window at the smallest size it allows.
QWidget *atSmallestSize(ScreenRig::Shown &shown) {
    EXPECT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
    QWidget *window = shown.windows.front().get();
    window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
    return window;
}

// Whether the page has been laid out anew for the window's size and shows the button.
bool laidOutFor(const QWidget &window, const QWidget &page, const QWidget &button) {
    return button.isVisible() && button.width() > 0 && page.mapTo(&window, QPoint(page.width(), 0)).x() <= window.width();
}

// Sentences for a plan popover that is not inside its window or not under its button.
QStringList placementFaults(const QWidget &window, const QWidget &button, const QWidget &popover) {
    QStringList faults;
    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect buttonArea(button.mapToGlobal(QPoint(0, 0)), button.size());
    const QRect placed = popover.geometry();
    // The button sits so near the right edge that a plan centred on it would pass the edge.
    if (buttonArea.center().x() + popover.width() / 2 <= windowArea.right())
        faults << QStringLiteral("the button is not near the window's right edge");
    if (!windowArea.contains(placed))
        faults << QStringLiteral("the plan %1,%2 %3×%4 passes the window %5,%6 %7×%8")
                      .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                      .arg(windowArea.x()).arg(windowArea.y()).arg(windowArea.width()).arg(windowArea.height());
    if (placed.top() <= buttonArea.bottom() || placed.left() > buttonArea.center().x())
        faults << QStringLiteral("the plan %1,%2 %3×%4 is not under its button %5,%6 %7×%8")
                      .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                      .arg(buttonArea.x()).arg(buttonArea.y()).arg(buttonArea.width()).arg(buttonArea.height());
    return faults;
}

// The open plan lies inside the window under its button; its picture is kept under name.
void expectPlacedInside(QWidget &window, QAbstractButton &button, StorePlanPopover *popover, const QString &name) {
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(popover->isVisible());
    const QStringList faults = placementFaults(window, button, *popover);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    ScreenRig::savePicture(*popover, name);
}

} // namespace StorePlanInWindow

// In the smallest main window the plan popovers of both stores open under their buttons at the
// header's right end, and stay inside the window.
TEST(StorePlanInWindow, TheAppStorePlanStaysInsideTheSmallestWindow) {
    ScreenRig::ScreenWorld world;
    ScreenRig::Shown shown = openStorePageScreen(world.defaults, world.dir.path(), StorePageScreen::Kind::home);
    QWidget *window = StorePlanInWindow::atSmallestSize(shown);
    auto *page = window->findChild<StoreReleaseView *>();
    ASSERT_NE(page, nullptr);
    QAbstractButton *button = page->planButton();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return StorePlanInWindow::laidOutFor(*window, *page, *button); }));
    button->click();
    QPointer<StorePlanPopover> popover = page->planPopover();
    StorePlanInWindow::expectPlacedInside(*window, *button, popover, QStringLiteral("store-plan-popover-smallest-window"));
    if (popover)
        popover->close();
}

TEST(StorePlanInWindow, TheGooglePlayPlanStaysInsideTheSmallestWindow) {
    ScreenRig::ScreenWorld world;
    ScreenRig::Shown shown = openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::home);
    QWidget *window = StorePlanInWindow::atSmallestSize(shown);
    auto *page = window->findChild<PlayStoreReleaseView *>();
    ASSERT_NE(page, nullptr);
    QAbstractButton *button = page->prompts()->applyButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return StorePlanInWindow::laidOutFor(*window, *page, *button); }));
    page->prompts()->openApplyPanel();
    ASSERT_NE(page->prompts()->planPanel(), nullptr);
    StorePlanInWindow::expectPlacedInside(*window, *button,
                                          qobject_cast<StorePlanPopover *>(page->prompts()->planPanel()->window()),
                                          QStringLiteral("play-plan-popover-smallest-window"));
    page->prompts()->closeApplyPanel();
}
