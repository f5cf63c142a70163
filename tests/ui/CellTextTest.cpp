// A cell drawn with its text from a kept layout looks as the style draws it: the same panel,
// margins, alignment, eliding and colours, the first time and every time after.
#include "ui/CellText.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Delegate : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

QImage painted(const std::function<void(QPainter &)> &paint) {
    QImage image(240, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

} // namespace

TEST(CellText, DrawsACellsTextAsTheStyleDoes) {
    QWidget owner;
    QStandardItemModel model(1, 1);
    Delegate delegate;
    CellText text;
    const struct {
        const char *name;
        QString text;
        Qt::Alignment alignment;
        Qt::TextElideMode elide;
        bool selected;
        bool wholeCellSelected = true;
    } cases[] = {
        {"fits", QStringLiteral("Sprout · app"), Qt::AlignLeft | Qt::AlignVCenter, Qt::ElideMiddle, false},
        {"elided in the middle",
         QStringLiteral("Harbor Wallet Integrity Assurance · app · a title far too long for its cell"),
         Qt::AlignLeft | Qt::AlignVCenter, Qt::ElideMiddle, false},
        {"elided at the end", QStringLiteral("/tmp/out/a-file-name-that-goes-on-and-on-and-on.aab"),
         Qt::AlignLeft | Qt::AlignVCenter, Qt::ElideRight, false},
        {"to the right", QStringLiteral("92.5 MB"), Qt::AlignRight | Qt::AlignVCenter, Qt::ElideMiddle, false},
        {"chosen", QStringLiteral("4.11.0 (41051)"), Qt::AlignLeft | Qt::AlignVCenter, Qt::ElideMiddle, true},
        {"chosen, only its text highlighted", QStringLiteral("4.11.0 (41051)"), Qt::AlignLeft | Qt::AlignVCenter,
         Qt::ElideMiddle, true, false},
        {"centred", QStringLiteral("13:35"), Qt::AlignCenter, Qt::ElideMiddle, false},
        {"Korean", QStringLiteral("릴리스 · 구글 플레이 · 아주 긴 설명이 붙은 변형"), Qt::AlignLeft | Qt::AlignVCenter,
         Qt::ElideMiddle, false},
    };
    for (const auto &c : cases) {
        model.setData(model.index(0, 0), c.text);
        model.setData(model.index(0, 0), int(c.alignment), Qt::TextAlignmentRole);
        QStyleOptionViewItem option;
        option.initFrom(&owner);
        option.widget = &owner;
        option.rect = QRect(0, 0, 240, 32);
        option.textElideMode = c.elide;
        option.showDecorationSelected = c.wholeCellSelected;
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        if (c.selected)
            option.state |= QStyle::State_Selected;
        const QImage byStyle = painted([&](QPainter &painter) { delegate.paint(&painter, option, model.index(0, 0)); });
        QStyleOptionViewItem cell = option;
        delegate.initStyleOption(&cell, model.index(0, 0));
        const auto byCellText = [&](QPainter &painter) { text.paint(&painter, cell); };
        EXPECT_EQ(painted(byCellText), byStyle) << c.name;
        EXPECT_EQ(painted(byCellText), byStyle) << c.name << ", drawn again";
    }
}
