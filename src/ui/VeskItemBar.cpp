#include "ui/VeskItemBar.h"

#include "ui/VeskAccessible.h"
#include "ui/VeskStyle.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <utility>


VeskItemBar::VeskItemBar(QWidget *parent) : QWidget(parent) {
    VeskAccessible::install();
    // Tab reaches the bar; a click on an item leaves the focus where the work is.
    setFocusPolicy(Qt::TabFocus);
}

int VeskItemBar::firstChosen() const {
    for (int i = 0; i < itemCount(); ++i)
        if (isItemChosen(i))
            return i;
    return 0;
}

void VeskItemBar::setFocusedItem(int index) {
    if (index < 0 || index >= itemCount())
        return;
    if (index == m_focused)
        return;
    m_focused = index;
    update();
    announceFocus();
}

void VeskItemBar::announceFocus() {
    if (!hasFocus() || m_focused < 0 || m_focused >= itemCount())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(m_focused);
    QAccessible::updateAccessibility(&event);
}

void VeskItemBar::itemsChanged() {
    if (m_focused >= itemCount())
        m_focused = std::max(0, int(itemCount()) - 1);
    update();
    // Kept while no reader listens too: one that comes later is told what changed since.
    QStringList told;
    for (int i = 0; i < itemCount(); ++i)
        told << itemName(i) + QLatin1Char('\n') + itemDescription(i) + QLatin1Char('\n') +
                    QString::number(int(isItemChosen(i))) + QString::number(int(isItemEnabled(i)));
    if (told == m_told)
        return;
    const QStringList before = std::exchange(m_told, told);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    // Each item whose name changed (a tab's badge) says so itself: a reader keeps each item's
    // name, and the bar's own name stays as it was.
    for (int i = 0; i < itemCount(); ++i) {
        if (before.isEmpty() || (i < before.size() && before.at(i).section(QLatin1Char('\n'), 0, 0) == itemName(i)))
            continue;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        named.setChild(i);
        QAccessible::updateAccessibility(&named);
    }
    for (int i = 0; i < itemCount(); ++i) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent state(this, changed);
        state.setChild(i);
        QAccessible::updateAccessibility(&state);
    }
}

void VeskItemBar::paintFocusRing(QPainter &painter, const QColor &ring) const {
    const int focused = focusedItem();
    if (focused < 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(VeskStyle::capsule(itemBounds(focused).adjusted(1.25, 1.25, -1.25, -1.25)));
    painter.restore();
}

void VeskItemBar::keyPressEvent(QKeyEvent *event) {
    const int count = itemCount();
    if (count == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int current = std::clamp(m_focused, 0, count - 1);
    // The next item that can be pressed in the given direction, coming round at the ends.
    const auto step = [this, count](int from, int direction) {
        for (int n = 1; n <= count; ++n) {
            const int i = ((from + direction * n) % count + count) % count;
            if (isItemEnabled(i))
                return i;
        }
        return from;
    };
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setFocusedItem(step(current, -1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setFocusedItem(step(current, 1));
        break;
    case Qt::Key_Home:
        setFocusedItem(step(count - 1, 1));
        break;
    case Qt::Key_End:
        setFocusedItem(step(0, -1));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isItemEnabled(current))
            pressItem(current);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void VeskItemBar::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // Entered afresh, the keys start on the chosen item.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focused = firstChosen();
    update();
    announceFocus();
}

void VeskItemBar::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}
