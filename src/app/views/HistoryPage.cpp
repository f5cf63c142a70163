#include "app/views/HistoryPage.h"

#include "app/RootTabs.h"
#include "history/views/BuildHistoryView.h"

#include <QVBoxLayout>

HistoryPage::HistoryPage(BuildHistoryStore &store, AppPlatform platform, SwitchPlatform switchPlatform,
                         std::function<void(AppPlatform)> markRead, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::history, ProfileSection::library), platform, switchPlatform, parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new BuildHistoryView(platform, store, std::move(switchPlatform), this);
    layout->addWidget(m_view);
    connect(this, &ShellPage::activated, this, [this, platform, markRead = std::move(markRead)] {
        if (markRead)
            markRead(platform);
        m_view->loadIfNeeded();
    });
}
