#pragma once

#include <QList>
#include <QMargins>
#include <Qt>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;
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

// How a row or a column sets its widgets out, beyond their spacing.
struct Setting {
    // Each widget's place in its cell. In a column a widget whose height follows its width (wrapped
    // text) keeps the full width: an aligned one is given no height for its width.
    Qt::Alignment alignment;
    // A null entry is a flexible gap that takes the room left, instead of nothing.
    bool nullIsGap = false;
    // A widget that expands along the line shares the room left with the gaps.
    bool expandingStretches = false;
    // A flexible gap after the last widget: the widgets keep to the leading edge.
    bool endStretch = false;
};
QWidget *row(QWidget *parent, int spacing, const QList<QWidget *> &widgets, const Setting &setting);
QWidget *column(QWidget *parent, int spacing, const QList<QWidget *> &widgets, const Setting &setting);

// A box layout with no margins of its own (or the ones given), for owner when there is one.
QHBoxLayout *rowLayout(int spacing, QWidget *owner = nullptr, const QMargins &margins = {});
QVBoxLayout *columnLayout(int spacing, QWidget *owner = nullptr, const QMargins &margins = {});

} // namespace WidgetBox
