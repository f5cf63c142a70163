#include "app/views/HistoryPage.h"

#include "app/AppContext.h"
#include "app/RootTabs.h"
#include "history/views/BuildHistoryView.h"

#include <QVBoxLayout>

HistoryPage::HistoryPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform,
                         std::function<void(AppPlatform)> markRead, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::history, ProfileSection::library), platform, switchPlatform, parent),
      m_context(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new BuildHistoryView(platform, context.history(), std::move(switchPlatform), this);
    layout->addWidget(m_view);
    connect(this, &ShellPage::activated, this, [this, platform, markRead = std::move(markRead)] {
        if (markRead)
            markRead(platform);
        m_view->loadIfNeeded();
    });
}

void HistoryPage::buildToolbar(QWidget *content) {
    addDisplayMenus(content, m_context);
}
