#include "ui/LayoutEmptying.h"

#include <QLayout>
#include <QWidget>

namespace LayoutEmptying {

namespace {

void dispose(QWidget *widget, Disposal disposal) {
    if (disposal == Disposal::now) {
        delete widget;
        return;
    }
    widget->hide();
    if (disposal == Disposal::detached)
        widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

void empty(QLayout *layout, Disposal disposal, int keep) {
    while (layout->count() > keep) {
        QLayoutItem *item = layout->takeAt(keep);
        if (!item)
            break;
        if (QWidget *widget = item->widget())
            dispose(widget, disposal);
        else if (QLayout *inner = item->layout())
            empty(inner, disposal);
        delete item;
    }
}

void remove(QLayout *layout, QWidget *widget, Disposal disposal) {
    if (!widget)
        return;
    layout->removeWidget(widget);
    dispose(widget, disposal);
}

} // namespace LayoutEmptying
