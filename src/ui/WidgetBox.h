#pragma once

#include <QList>

class QLayout;
class QWidget;

// Small holders that lay a few widgets out with no margins of their own: the rows, columns and
// wrapping lines forms are built from. Null entries are skipped, so optional parts can be listed
// in place; every widget is moved into the new holder.
namespace WidgetBox {

// The widgets in layout (which must not have a widget yet), in order.
QWidget *inLayout(QWidget *parent, QLayout *layout, int spacing, const QList<QWidget *> &widgets);
// Side by side; with stretch the widgets keep to the leading edge.
QWidget *row(QWidget *parent, int spacing, const QList<QWidget *> &widgets, bool stretch = true);
QWidget *column(QWidget *parent, int spacing, const QList<QWidget *> &widgets);
// Side by side, wrapping to a further line when the text size leaves too little room.
QWidget *flow(QWidget *parent, int spacing, const QList<QWidget *> &widgets);

} // namespace WidgetBox
