#include "cleanup/views/CleanupPage.h"

#include "cleanup/CleanupNeighbours.h"
#include "cleanup/IPACleanupController.h"
#include "cleanup/views/IPACleanupView.h"

#include <QVBoxLayout>

CleanupPage::CleanupPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new IPACleanupView(context.service<IPACleanupController>(), context.service<CleanupNeighbours>(), this);
    layout->addWidget(m_view);
    scrollUnderBottomBar(m_view->scrollArea());
    connect(this, &ShellPage::activated, this, [this] { m_view->rescan(); });
}

void CleanupPage::buildToolbar(QWidget *content) {
    addDisplayMenus(content);
}
