#include "ui/ReviewCards.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QSet>

#include <gtest/gtest.h>

// The filter chips share their row's width and never shrink below their text: where the row is
// too narrow for all of them, the rest take a further line, which they share in the same way.
TEST(ReviewChipRow, ChipsKeepTheirTextAndFillEachLine) {
    ReviewChipRow row({QStringLiteral("All"), QStringLiteral("Not replied"), QStringLiteral("Replied"),
                       QStringLiteral("5"), QStringLiteral("4")},
                      [](int) {});
    const QList<StoreReviewChip *> chips = row.findChildren<StoreReviewChip *>();
    ASSERT_EQ(chips.size(), 5);
    const int widest = row.minimumSizeHint().width();
    const struct {
        const char *name;
        int width;
        bool oneLine;
    } cases[] = {
        {"room to spare", row.sizeHint().width() + 60, true},
        {"just enough", row.sizeHint().width(), true},
        {"one pixel short", row.sizeHint().width() - 1, false},
        {"the widest chip", widest, false},
    };
    for (const auto &c : cases) {
        row.resize(c.width, row.heightForWidth(c.width));
        row.show();
        QCoreApplication::processEvents();
        QSet<int> lines;
        for (const StoreReviewChip *chip : chips) {
            const QRect place = chip->geometry();
            EXPECT_GE(place.width(), chip->sizeHint().width()) << c.name << ": " << chip->text().toStdString();
            EXPECT_TRUE(row.rect().contains(place)) << c.name << ": " << chip->text().toStdString();
            lines << place.y();
            // The last chip of a line ends at the row's edge.
            const bool endsLine = chip == chips.last() || chips.at(chips.indexOf(chip) + 1)->y() != place.y();
            if (endsLine) {
                EXPECT_EQ(place.right(), row.rect().right()) << c.name << ": " << chip->text().toStdString();
            }
            for (const StoreReviewChip *other : chips) {
                if (other != chip) {
                    EXPECT_FALSE(place.intersects(other->geometry()))
                        << c.name << ": " << chip->text().toStdString() << " / " << other->text().toStdString();
                }
            }
        }
        EXPECT_EQ(lines.size() == 1, c.oneLine) << c.name << ": " << lines.size() << " lines";
    }
}

// A screen reader hears which filter is chosen: each chip reads as a toggle, the chosen one
// pressed, and the choice follows the row.
TEST(ReviewChipRow, TheChosenChipReadsAsPressed) {
    ReviewChipRow row({QStringLiteral("All"), QStringLiteral("Not replied"), QStringLiteral("Replied")}, [](int) {});
    const QList<StoreReviewChip *> chips = row.findChildren<StoreReviewChip *>();
    ASSERT_EQ(chips.size(), 3);
    for (int chosen : {0, 2, -1}) {
        row.setChosen(chosen);
        for (int i = 0; i < chips.size(); ++i) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(chips[i])->state();
            EXPECT_TRUE(state.checkable) << chips[i]->text().toStdString();
            EXPECT_EQ(state.checked, i == chosen) << "chosen " << chosen << ": " << chips[i]->text().toStdString();
        }
    }
}
