#include "ui/LayoutEmptying.h"

#include <QLayout>
#include <QWidget>

namespace LayoutEmptying {

void empty(QLayout *layout, Disposal disposal, int keep) {
    while (layout->count() > keep) {
        QLayoutItem *item = layout->takeAt(keep);
        if (!item)
            break;
        if (QWidget *widget = item->widget()) {
            if (disposal == Disposal::now) {
                delete widget;
            } else {
                widget->hide();
                if (disposal == Disposal::detached)
                    widget->setParent(nullptr);
                widget->deleteLater();
            }
        } else if (QLayout *inner = item->layout()) {
            empty(inner, disposal);
        }
        delete item;
    }
}

} // namespace LayoutEmptying
