#include "app/WindowHeightGuard.h"
#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcWindow, "com.morlenta.Dovenrik.Window")

WindowHeightGuard::WindowHeightGuard(QObject *parent)
    : QObject(parent), m_armedUntil(std::numeric_limits<qint64>::min()),
      m_now([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_log([](const QString &line) { qCInfo(lcWindow).noquote() << line; }) {}

WindowHeightGuard &WindowHeightGuard::shared() {
    static WindowHeightGuard *guard = new WindowHeightGuard(QCoreApplication::instance());
    return *guard;
}

void WindowHeightGuard::arm(const QString &screenName) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_screenName = screenName;
    m_armedUntil = m_now() + armedDurationMs;
    m_restoreTimes.clear();
}

void WindowHeightGuard::attach(GuardedWindow *window) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_window && m_window == window)
        return;
    m_window = window;
    if (window) {
        m_settledFrame = window->frame();
        ++m_attachCount;
    }
}

void WindowHeightGuard::acceptFrame() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_window)
        m_settledFrame = m_window->frame();
}

void WindowHeightGuard::windowDidMove() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_window || m_isApplyingFrame)
        return;
    const QRectF current = m_window->frame();
    if (current.width() == m_settledFrame.width() && current.height() == m_settledFrame.height())
        m_settledFrame = current;
}

void WindowHeightGuard::fullScreenDidChange() {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_isInFullScreenTransition = false;
    acceptFrame();
}

void WindowHeightGuard::windowDidResize() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_window || m_isApplyingFrame)
        return;
    const QRectF current = m_window->frame();
    if (m_window->inLiveResize() || m_isInFullScreenTransition || m_window->isFullScreen() || m_window->isZoomed()) {
        m_settledFrame = current;
        return;
    }
    const QRectF settled = m_settledFrame;
    if (std::abs(current.width() - settled.width()) >= 0.5 || current.height() <= settled.height() + 0.5) {
        m_settledFrame = current;
        return;
    }
    const auto before = static_cast<qint64>(settled.height());
    const auto after = static_cast<qint64>(current.height());
    const qint64 t = m_now();
    m_restoreTimes.removeIf([t](qint64 r) { return !(t - r < restoreWindowMs); });
    const bool mayRestore = t < m_armedUntil && m_restoreTimes.size() <= 2;

    const double target = std::max(settled.height(), m_window->minimumFrameHeight());
    const bool hasTarget = target < current.height() - 0.5;

    if (mayRestore && hasTarget) {
        m_log(QStringLiteral("창 높이가 저절로 늘어 되돌림 %1 → %2 → %3 (화면 %4)")
                  .arg(before).arg(after).arg(static_cast<qint64>(target)).arg(m_screenName));
        m_restoreTimes.append(t);
        const QRectF restored(current.x(), settled.y(), current.width(), target);
        m_isApplyingFrame = true;
        m_window->setFrame(restored);
        m_isApplyingFrame = false;
        if (m_window)
            m_settledFrame = m_window->frame();
        return;
    }
    m_log(QStringLiteral("창 높이가 저절로 늘었다 %1 → %2 (화면 %3) — 되돌리지 않음").arg(before).arg(after).arg(m_screenName));
    m_settledFrame = current;
}
