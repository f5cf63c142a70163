#include "history/views/HistoryPage.h"

#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryTable.h"
#include "history/views/BuildHistoryView.h"

#include <QVBoxLayout>

HistoryPage::HistoryPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildHistoryStore &store = context.service<BuildHistoryStore>();
    m_view = new BuildHistoryView(context.platform, store, context.switchPlatform, this);
    // The re-sign of a record goes through the job queue and the iOS re-sign sheet, both above
    // this area.
    m_view->setResignServices(context.service<BuildHistoryView::ResignServices>());
    layout->addWidget(m_view);
    // The table, and the record's pane under it once one is chosen, run under the bottom bar; only
    // the one reaching the page's bottom gets room after its end.
    scrollUnderBottomBar(m_view->table());
    scrollUnderBottomBar(m_view->detailScroll());
    connect(this, &ShellPage::activated, this, [this, &store, platform = context.platform] {
        store.markRead(platform);
        m_view->loadIfNeeded();
    });
}

void HistoryPage::buildToolbar(QWidget *content) { addDisplayMenus(content); }
