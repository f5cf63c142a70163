#include "kit/KeyedListModel.h"
#include "ui/VeskRowList.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

struct Line {
    QString id;
    int height = 20;
    bool chosen = false;
    QString key() const { return id; }
    friend bool operator==(const Line &, const Line &) = default;
};

// Rows as tall as their data says; counts how often a row is measured.
class CountingDelegate : public VeskRowDelegate {
public:
    using VeskRowDelegate::VeskRowDelegate;
    mutable int measured = 0;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override {
        ++measured;
        const Line *line = KeyedListModel<Line>::rowAt(index);
        return {0, line ? line->height : 0};
    }
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
};

QList<Line> lines(int count) {
    QList<Line> lines;
    for (int i = 0; i < count; ++i)
        lines << Line{QStringLiteral("L%1").arg(i)};
    return lines;
}

} // namespace

TEST(VeskRowList, AChangedRowIsLaidOutAgainOnlyWhenItsHeightChanged) {
    constexpr int count = 500;
    const struct {
        int row;
        int height;
    } cases[] = {{250, 20}, {count - 1, 20}, {0, 20}, {250, 50}, {count - 1, 50}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", height " << c.height);
        KeyedListModel<Line> model;
        model.setRows(lines(count));
        VeskRowList list;
        auto *delegate = new CountingDelegate(&list);
        list.setItemDelegate(delegate);
        list.setModel(&model);
        list.resize(300, 400);
        list.show();
        list.doItemsLayout();
        const int bottom = list.verticalScrollBar()->maximum();

        QList<Line> changed = lines(count);
        changed[c.row].chosen = true;
        changed[c.row].height = c.height;
        delegate->measured = 0;
        model.setRows(changed);
        // Lays out now what the change left to be laid out.
        const QRect after = list.visualRect(model.index(std::min(c.row + 1, count - 1)));

        const int grown = c.height - 20;
        if (grown == 0) {
            EXPECT_LT(delegate->measured, 10);
        } else if (c.row + 1 < count) {
            EXPECT_EQ(after.top(), (c.row + 1) * 20 + grown);
        }
        EXPECT_EQ(list.verticalScrollBar()->maximum(), bottom + grown);
    }
}
