#include "storeediting/views/StorePlanPopover.h"

#include "kit/VeskPalette.h"
#include "ui/VeskStyle.h"

#include <QPainter>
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
        // A popover that hangs past the window's edge looks torn off the window it belongs to,
        // and past a window at the screen's edge it would be cut off.
        const QWidget *window = anchor->window();
        const QRect bounds(window->mapToGlobal(QPoint(0, 0)), window->size());
        if (width() > bounds.width()) {
            const QMargins margins = layout()->contentsMargins();
            m_panel->setFixedWidth(std::max(1, bounds.width() - margins.left() - margins.right()));
            layout()->activate();
            resize(sizeHint());
        }
        QPoint at = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() + 4));
        // A plan taller than the room under its button scrolls its list rather than cover the
        // button; only what cannot shrink further moves up.
        const int room = bounds.top() + bounds.height() - at.y();
        if (height() > room) resize(width(), std::max(room, minimumHeight()));
        at.setX(std::clamp(at.x(), bounds.left(), std::max(bounds.left(), bounds.left() + bounds.width() - width())));
        at.setY(std::clamp(at.y(), bounds.top(), std::max(bounds.top(), bounds.top() + bounds.height() - height())));
        // Placed by its own rectangle: a popup has no frame for move() to place.
        setGeometry(QRect(at, size()));
    }
    show();
}

void StorePlanPopover::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::surface());
    p.setPen(QPen(VeskPalette::hairlineStrong(), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
