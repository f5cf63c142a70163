#include "ui/SideBySide.h"

#include "ui/DeskPanel.h"
#include "ui/VeskLabel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A widget that would show whole at its ideal size and can be squeezed to half its width.
class Box : public QWidget {
public:
    Box(QSize ideal) : m_ideal(ideal) {}
    QSize sizeHint() const override { return m_ideal; }
    QSize minimumSizeHint() const override { return {m_ideal.width() / 2, m_ideal.height()}; }

private:
    QSize m_ideal;
};

void layOut(SideBySide &row, int width) {
    row.resize(width, row.heightForWidth(width));
    row.show();
    QCoreApplication::processEvents();
}

} // namespace

// Two widgets share the width equally only while the wider one shows whole in its half; short of
// that by a pixel they stand one under the other across the whole width. The row can be made as
// narrow as its widest widget's minimum, so it never widens what holds it.
TEST(SideBySide, StandsBesideOnlyWhereEachWidgetFitsItsShare) {
    auto *wide = new Box({300, 40});
    auto *tall = new Box({200, 60});
    SideBySide row({wide, tall}, 16);
    EXPECT_EQ(row.sizeHint().width(), 2 * 300 + 16);
    EXPECT_EQ(row.minimumSizeHint().width(), 150);
    const struct {
        const char *name;
        int width;
        bool beside;
    } cases[] = {
        {"room to spare", 900, true},
        {"just enough", 616, true},
        {"one pixel short", 615, false},
        {"the narrowest", 150, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        layOut(row, c.width);
        EXPECT_EQ(row.isBeside(), c.beside);
        if (c.beside) {
            EXPECT_EQ(row.height(), 60);
            EXPECT_EQ(wide->geometry(), QRect(0, 0, (c.width - 16) / 2, 40));
            EXPECT_EQ(tall->y(), 0);
            EXPECT_EQ(tall->x(), wide->geometry().right() + 1 + 16);
            EXPECT_EQ(tall->geometry().right(), row.rect().right());
            EXPECT_GE(tall->width(), 300);
        } else {
            EXPECT_EQ(row.height(), 40 + 16 + 60);
            EXPECT_EQ(wide->geometry(), QRect(0, 0, c.width, 40));
            EXPECT_EQ(tall->geometry(), QRect(0, 40 + 16, c.width, 60));
        }
    }
}

// A panel of wrapping text is as tall as its lines at the width it gets, as a layout would make
// it (not as tall as its minimum, which is for a narrower width): half the row beside the other
// widget, the whole row under it. A widget hidden on purpose takes no share and no line.
TEST(SideBySide, HeightsFollowTheWidthGivenAndHiddenWidgetsAreLeftOut) {
    auto *text = new VeskLabel(QStringLiteral("Folders that a cancelled or killed build left behind in the project, "
                                              "each with its size and a button that shows it"),
                               12, QFont::Normal, VeskColor::ink);
    text->setWrap(true);
    auto *panel = DeskPanel::wrapping(QStringLiteral("Work folders"), nullptr, text);
    auto *box = new Box({panel->sizeHint().width() + 40, 30});
    SideBySide row({panel, box}, 12);

    const int wide = row.sizeHint().width() + 100;
    layOut(row, wide);
    ASSERT_TRUE(row.isBeside());
    EXPECT_EQ(panel->height(), panel->heightForWidth(panel->width()));
    EXPECT_EQ(row.height(), std::max(panel->height(), 30));

    const int narrow = box->sizeHint().width() + 20;
    layOut(row, narrow);
    ASSERT_FALSE(row.isBeside());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, narrow, panel->heightForWidth(narrow)));
    EXPECT_EQ(row.height(), panel->heightForWidth(narrow) + 12 + 30);
    EXPECT_EQ(box->y(), panel->height() + 12);

    box->hide();
    QCoreApplication::processEvents();
    layOut(row, narrow);
    EXPECT_TRUE(row.isBeside());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, narrow, panel->heightForWidth(narrow)));
    EXPECT_EQ(row.height(), panel->heightForWidth(narrow));
}
