#include "app/views/InspectPage.h"

#include "app/AppContext.h"
#include "app/RootTabs.h"
#include "inspection/views/ArtifactCheckView.h"
#include "ui/DeferredContent.h"

#include <QVBoxLayout>

InspectPage::InspectPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::artifactCheck, ProfileSection::library), platform, std::move(switchPlatform),
                parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new ArtifactCheckView(context.artifactCheck(), &context.history(), platform, this);
    layout->addWidget(m_view);
    // The scrolling content stays clear of the tab bar row.
    connect(this, &ShellPage::activated, this,
            [this] { VeskBottomBarClearance::apply(m_view->scrollArea(), bottomBarInset()); });
}
