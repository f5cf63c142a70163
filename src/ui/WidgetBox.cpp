#include "ui/WidgetBox.h"

#include "ui/FlowLayout.h"

#include <QBoxLayout>
#include <QWidget>

namespace WidgetBox {

QWidget *inLayout(QWidget *parent, QLayout *layout, int spacing, const QList<QWidget *> &widgets) {
    auto *holder = new QWidget(parent);
    holder->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        if (widget) {
            widget->setParent(holder);
            layout->addWidget(widget);
        }
    return holder;
}

QWidget *row(QWidget *parent, int spacing, const QList<QWidget *> &widgets, bool stretch) {
    auto *layout = new QHBoxLayout;
    QWidget *holder = inLayout(parent, layout, spacing, widgets);
    if (stretch)
        layout->addStretch();
    return holder;
}

QWidget *column(QWidget *parent, int spacing, const QList<QWidget *> &widgets) {
    return inLayout(parent, new QVBoxLayout, spacing, widgets);
}

QWidget *flow(QWidget *parent, int spacing, const QList<QWidget *> &widgets) {
    return inLayout(parent, new FlowLayout(spacing), spacing, widgets);
}

} // namespace WidgetBox
