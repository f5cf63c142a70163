#include "storeediting/views/StorePlanPopover.h"

#include "support/TestSupport.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace StorePlanPopoverCases {

// Where the popover lands for a window of a size and a button at an x in it.
struct Placement {
    QRect window;
    QRect popover;
    QRect button;
};

Placement openBeside(QSize windowSize, int buttonX) {
    QWidget window;
    window.resize(windowSize);
    window.move(60, 40);
    auto *button = new QPushButton(QStringLiteral("변경"), &window);
    button->setGeometry(buttonX, 10, 60, 28);
    window.show();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return window.isVisible(); }));
    auto *panel = new QWidget;
    panel->setMinimumHeight(120);
    QPointer<StorePlanPopover> popover = new StorePlanPopover(panel, &window);
    popover->showFor(button);
    Placement placed{QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), popover->geometry(),
                     QRect(button->mapToGlobal(QPoint(0, 0)), button->size())};
    popover->close();
    return placed;
}

} // namespace StorePlanPopoverCases

// The plan opens under its button and inside its window: moved left at the right edge, right at
// the left edge, and narrowed in a window narrower than the plan.
TEST(StorePlanPopover, OpensUnderItsButtonInsideItsWindow) {
    using StorePlanPopoverCases::openBeside;
    const struct {
        const char *name;
        QSize window;
        int buttonX;
    } cases[] = {
        {"right edge", QSize(1200, 760), 1130},
        {"left edge", QSize(1200, 760), 4},
        {"middle", QSize(1200, 760), 570},
        {"narrow window", QSize(420, 600), 350},
    };
    for (const auto &c : cases) {
        const auto placed = openBeside(c.window, c.buttonX);
        EXPECT_TRUE(placed.window.contains(placed.popover)) << c.name;
        // Under the button, and still reaching under it wherever it was moved.
        EXPECT_EQ(placed.popover.top(), placed.button.bottom() + 5) << c.name;
        EXPECT_LE(placed.popover.left(), placed.button.center().x()) << c.name;
        EXPECT_GE(placed.popover.right(), placed.button.center().x()) << c.name;
    }
    // With room on both sides it is centred on its button.
    const auto middle = openBeside(QSize(1200, 760), 570);
    EXPECT_LE(std::abs(middle.popover.center().x() - middle.button.center().x()), 1);
    // A window narrower than the plan gets a plan as wide as itself.
    const auto narrow = openBeside(QSize(420, 600), 350);
    EXPECT_EQ(narrow.popover.width(), 420);
}
