#include "ui/VeskPressable.h"

#include "kit/VeskPalette.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskStyle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>


namespace {

const char *const pressableName = "VeskPressable";

// The ring around the target while it has the keyboard focus, drawn over it.
class PressRing : public QWidget {
public:
    explicit PressRing(QWidget *target) : QWidget(target) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        VeskStyle::markLayer(this);
        setGeometry(target->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(VeskPalette::accent(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4));
    }
};

} // namespace

VeskPressable::VeskPressable(QWidget *target, std::function<void()> press)
    : QObject(target), m_target(target), m_press(std::move(press)) {
    setObjectName(QLatin1String(pressableName));
    VeskAccessible::install();
    target->setFocusPolicy(Qt::TabFocus);
    target->installEventFilter(this);
}

VeskPressable *VeskPressable::apply(QWidget *target, const QString &name, std::function<void()> press,
                                    QAccessible::Role role) {
    if (!target)
        return nullptr;
    auto *pressable = new VeskPressable(target, std::move(press));
    pressable->m_role = role;
    target->setAccessibleName(name);
    return pressable;
}

VeskPressable *VeskPressable::of(const QWidget *target) {
    return target ? target->findChild<VeskPressable *>(QLatin1String(pressableName), Qt::FindDirectChildrenOnly) : nullptr;
}

void VeskPressable::press() {
    if (m_press && m_target->isEnabled())
        m_press();
}

void VeskPressable::showRing(bool shown) {
    if (shown) {
        if (!m_ring)
            m_ring = new PressRing(m_target);
        m_ring->setGeometry(m_target->rect());
        m_ring->raise();
        m_ring->show();
    } else if (m_ring) {
        m_ring->hide();
    }
}

bool VeskPressable::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            press();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // A click gives no focus; only the keys (and a screen reader) do, and they see where it is.
        showRing(true);
        break;
    case QEvent::FocusOut:
        showRing(false);
        break;
    case QEvent::Resize:
        if (m_ring)
            m_ring->setGeometry(m_target->rect());
        break;
    default:
        break;
    }
    return false;
}
