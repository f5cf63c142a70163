#include "ui/CellText.h"

#include "ui/TextCut.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

void CellText::cutForLine(QStyleOptionViewItem *option) {
    if (option->text.isEmpty()) return;
    if (option->features & QStyleOptionViewItem::WrapText) {
        option->text = TextCut::readable(option->text, 0);
        return;
    }
    // The style breaks a cell's lines at its line feeds, as a line separator does.
    QString text = option->text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QString cut = TextCut::elidedLine(text, QFontMetricsF(option->font), TextCut::widestLine, option->textElideMode);
    if (cut != text) option->text = cut;
}

void CellText::paint(QPainter *painter, const QStyleOptionViewItem &option) const {
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (!option.showDecorationSelected || !option.icon.isNull() ||
        (option.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator))) {
        QStyleOptionViewItem cut = option;
        cutForLine(&cut);
        style->drawControl(QStyle::CE_ItemViewItem, &cut, painter, widget);
        return;
    }
    QStyleOptionViewItem panel = option;
    panel.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);
    if (option.text.isEmpty())
        return;
    // The room the style leaves beside a cell's text when it has no icon or check box.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    if (room.width() <= 0)
        return;
    const Key key{option.text, option.font, room.width(), int(option.textElideMode)};
    auto found = m_layouts.constFind(key);
    if (found == m_layouts.constEnd()) {
        if (m_layouts.size() >= keptLayouts)
            m_layouts.clear();
        QString shown = option.text;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        // Laid out for the painter's font and scale when it is first drawn, and kept so.
        // Cut to what the line can show before it is measured: a cell may hold a name from outside.
        QStaticText layout(TextCut::elidedLine(shown, QFontMetricsF(option.font), room.width(), option.textElideMode));
        layout.setTextFormat(Qt::PlainText);
        found = m_layouts.insert(key, layout);
    }
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : !(option.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                : QPalette::Normal;
    // Placed as the style places a line: upright by its rounded height, sideways to the exact
    // width left over.
    const QSizeF size = found->size();
    const QRect upright = QStyle::alignedRect(option.direction, option.displayAlignment & Qt::AlignVertical_Mask,
                                              size.toSize(), room);
    const Qt::Alignment sideways = QStyle::visualAlignment(option.direction, option.displayAlignment);
    const double left = sideways & Qt::AlignRight     ? room.x() + (room.width() - size.width())
                        : sideways & Qt::AlignHCenter ? room.x() + (room.width() - size.width()) / 2
                                                      : room.x();
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    painter->setClipRect(room, Qt::IntersectClip);
    painter->drawStaticText(QPointF(left, upright.top()), *found);
    painter->restore();
}
