#include "app/views/WindowHeightGuardProbe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

WindowHeightGuardProbe::WindowHeightGuardProbe(QWidget *window, WindowHeightGuard &guard)
    : GuardedWindow(window), m_window(window), m_guard(guard) {
    window->installEventFilter(this);
    guard.attach(this);
}

QRectF WindowHeightGuardProbe::frame() const { return QRectF(m_window->geometry()); }

void WindowHeightGuardProbe::setFrame(const QRectF &frame) { m_window->setGeometry(frame.toRect()); }

bool WindowHeightGuardProbe::inLiveResize() const { return QGuiApplication::mouseButtons() != Qt::NoButton; }

bool WindowHeightGuardProbe::isFullScreen() const { return m_window->isFullScreen(); }

bool WindowHeightGuardProbe::isZoomed() const { return m_window->isMaximized(); }

double WindowHeightGuardProbe::minimumFrameHeight() const {
    // Frames here are client areas, so the minimum is the client's own.
    return std::max(m_window->minimumHeight(), m_window->minimumSizeHint().height());
}

bool WindowHeightGuardProbe::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize: m_guard.windowDidResize(); break;
        case QEvent::Move: m_guard.windowDidMove(); break;
        case QEvent::WindowStateChange: {
            auto *change = static_cast<QWindowStateChangeEvent *>(event);
            const bool was = change->oldState() & Qt::WindowFullScreen;
            if (was != m_window->isFullScreen()) {
                m_guard.fullScreenWillChange();
                m_guard.fullScreenDidChange();
            } else {
                m_guard.acceptFrame();
            }
            break;
        }
        case QEvent::ScreenChangeInternal: m_guard.acceptFrame(); break;
        default: break;
        }
    }
    return GuardedWindow::eventFilter(watched, event);
}
