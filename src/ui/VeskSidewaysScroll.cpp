#include "ui/VeskSidewaysScroll.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

VeskSidewaysScroll::VeskSidewaysScroll(QWidget *content, QWidget *parent) : QScrollArea(parent) {
    // No Tab stop of its own: the keys go to the controls inside, and it scrolls to the one in focus.
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    // The content may grow to the row's width but never shrinks below the width it asks for:
    // what does not fit scrolls, rather than being squeezed (capsule tabs cut every title).
    QSizePolicy policy = content->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Minimum);
    content->setSizePolicy(policy);
    setWidget(content);
    // After setWidget, which fills the content with the window colour: the row shows what it
    // stands on, a card's fill in either theme.
    content->setAutoFillBackground(false);
    viewport()->installEventFilter(this);
    content->installEventFilter(this);
}

QSize VeskSidewaysScroll::sizeHint() const {
    return {widget()->sizeHint().width(), widget()->sizeHint().height()};
}

QSize VeskSidewaysScroll::minimumSizeHint() const {
    // Any width will do (the rest scrolls); the height is the content's.
    return {0, widget()->sizeHint().height()};
}

bool VeskSidewaysScroll::event(QEvent *event) {
    // The content grew or shrank (a larger text size, more chips): follow its height.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::event(event);
}

bool VeskSidewaysScroll::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::LayoutRequest && watched == widget())
        updateGeometry();
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Without scroll bars the wheel is the way sideways: its vertical turn moves the row too.
        const QPoint pixels = wheel->pixelDelta();
        const QPoint angle = wheel->angleDelta();
        const int delta = !pixels.isNull() ? (pixels.x() != 0 ? pixels.x() : pixels.y())
                                           : (angle.x() != 0 ? angle.x() : angle.y()) / 2;
        if (delta != 0) {
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
