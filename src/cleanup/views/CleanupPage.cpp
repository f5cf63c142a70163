#include "cleanup/views/CleanupPage.h"

#include "cleanup/CleanupNeighbours.h"
#include "cleanup/IPACleanupController.h"
#include "cleanup/views/IPACleanupView.h"
#include "ui/DeferredContent.h"

#include <QVBoxLayout>

CleanupPage::CleanupPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new IPACleanupView(context.service<IPACleanupController>(), context.service<CleanupNeighbours>(), this);
    layout->addWidget(m_view);
    connect(this, &ShellPage::activated, this, [this] {
        // The scrolling content stays clear of the tab bar row.
        VeskBottomBarClearance::apply(m_view->scrollArea(), bottomBarInset());
        m_view->rescan();
    });
}

void CleanupPage::buildToolbar(QWidget *content) {
    addDisplayMenus(content);
}
