#pragma once

#include "releaseform/FormFocusTarget.h"

#include <QWidget>

#include <functional>
#include <optional>

// What the pages of both build forms share: one redraw of header, sidebar and step panel per turn
// of the event loop, and a first look at a page without a project that points at where to
// choose one.
class ReleaseFormPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int firstFlashDelayMs = 400;

    using QWidget::QWidget;

    // Runs the redraw a change scheduled, now (tests).
    void refreshNow();
    // Scrolls to the field of target, switching steps first when it lies on another one.
    virtual void reveal(std::optional<FormFocusTarget> target) = 0;

protected:
    void showEvent(QShowEvent *event) override;
    // Never redraws inside the handler of a control the redraw replaces.
    void scheduleRefresh();
    bool isRefreshScheduled() const { return m_refreshScheduled; }
    // Runs action after delayMs unless the page is gone by then.
    virtual void later(int delayMs, std::function<void()> action) = 0;
    virtual bool hasProject() const = 0;
    virtual void refreshHeader() = 0;
    virtual void rebuildSidebar() = 0;
    virtual void rebuildPanel() = 0;

private:
    bool m_refreshScheduled = false;
    bool m_firstShown = false;
};
