#include "portal/views/PortalViewParts.h"

#include "ui/LayoutEmptying.h"

#include <QLayout>
#include <QWidget>

namespace PortalViewParts {

void clear(QLayout *layout) {
    LayoutEmptying::empty(layout, LayoutEmptying::Disposal::now);
}

} // namespace PortalViewParts
