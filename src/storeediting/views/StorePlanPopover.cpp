#include "storeediting/views/StorePlanPopover.h"

#include "kit/VeskPalette.h"
#include "ui/VeskStyle.h"

#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int planWidth = 640;
} // namespace

StorePlanPopover::StorePlanPopover(QWidget *panel, QWidget *parent) : QFrame(parent, Qt::Popup), m_panel(panel) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    panel->setFixedWidth(planWidth);
    VeskStyle::follow(this);
}

void StorePlanPopover::showFor(QWidget *anchor) {
    ensurePolished();
    layout()->activate();
    resize(sizeHint());
    if (anchor) {
        QPoint at = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() + 4));
        if (const QScreen *screen = anchor->screen()) {
            const QRect area = screen->availableGeometry();
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        }
        move(at);
    }
    show();
}

void StorePlanPopover::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::surface());
    p.setPen(QPen(VeskPalette::hairlineStrong(), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
