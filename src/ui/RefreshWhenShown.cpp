#include "ui/RefreshWhenShown.h"

#include <QEvent>
#include <QWidget>

RefreshWhenShown::RefreshWhenShown(QWidget *widget, std::function<void()> refresh)
    : QObject(widget), m_widget(widget), m_refresh(std::move(refresh)) {
    widget->installEventFilter(this);
}

void RefreshWhenShown::request() {
    if (!m_widget->isVisible() && m_widget->window()->isVisible()) {
        m_owed = true;
        return;
    }
    m_owed = false;
    m_refresh();
}

bool RefreshWhenShown::eventFilter(QObject *watched, QEvent *event) {
    // The show event comes before the first paint, so what is owed is drawn in the same frame.
    if (watched == m_widget && event->type() == QEvent::Show && m_owed) {
        m_owed = false;
        m_refresh();
    }
    return false;
}
