#include "releaseform/views/ReleaseFormPage.h"

#include <QTimer>

void ReleaseFormPage::scheduleRefresh() {
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshScheduled)
            refreshNow();
    });
}

void ReleaseFormPage::refreshNow() {
    m_refreshScheduled = false;
    refreshHeader();
    rebuildSidebar();
    rebuildPanel();
}

void ReleaseFormPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_firstShown)
        return;
    m_firstShown = true;
    if (!hasProject())
        later(firstFlashDelayMs, [this] {
            if (!hasProject())
                reveal(FormFocusTarget::project);
        });
}
