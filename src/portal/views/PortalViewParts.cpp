#include "portal/views/PortalViewParts.h"

#include <QLayout>
#include <QWidget>

namespace PortalViewParts {

void clear(QLayout *layout) {
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        if (QLayout *inner = item->layout()) clear(inner);
        delete item;
    }
}

} // namespace PortalViewParts
