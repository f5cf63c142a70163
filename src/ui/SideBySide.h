#pragma once

#include "ui/PlacingRow.h"

#include <QList>
#include <QPointer>

// Widgets side by side in equal shares where each shows whole in its share (its ideal width:
// no line of it cut or squeezed), and one under the other, each across the whole width, where
// not (a longer language, a larger text size, a narrow window). Its minimum is the stacked
// one, so widgets that no longer fit beside each other give way instead of widening what holds
// them. A widget hidden on purpose is left out.
class SideBySide : public PlacingRow {
public:
    SideBySide(const QList<QWidget *> &widgets, int spacing, QWidget *parent = nullptr);

    // Whether the widgets stand side by side at width.
    bool besideAt(int width) const;
    bool isBeside() const { return besideAt(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void place() override;

private:
    QList<QWidget *> shown() const;
    // The width at which every widget has its ideal width in its share.
    int besideWidth(const QList<QWidget *> &widgets) const;

    QList<QPointer<QWidget>> m_widgets;
    int m_spacing;
};
