#pragma once

#include "app/WindowHeightGuard.h"

class QWidget;

// Hands a top-level window to the height guard: reads its frame and forwards its resize, move
// and full-screen changes. A resize while a mouse button is held counts as the user's drag.
class WindowHeightGuardProbe : public GuardedWindow {
    Q_OBJECT
public:
    explicit WindowHeightGuardProbe(QWidget *window, WindowHeightGuard &guard);

    QRectF frame() const override;
    void setFrame(const QRectF &frame) override;
    bool inLiveResize() const override;
    bool isFullScreen() const override;
    bool isZoomed() const override;
    double minimumFrameHeight() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    WindowHeightGuard &m_guard;
};
