#include "inspection/views/InspectPage.h"

#include "platform/Defaults.h"

#include <QVBoxLayout>

InspectPage::InspectPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const RecentBuildSource &source = context.service<RecentBuildSource>();
    m_view = new ArtifactCheckView(
        context.service<ArtifactCheckController>(),
        [list = source.recentBuilds, platform = context.platform] { return list(platform); }, context.platform,
        context.service<Defaults>(), this);
    layout->addWidget(m_view);
    scrollUnderBottomBar(m_view->scrollArea());
}

void InspectPage::buildToolbar(QWidget *content) { addDisplayMenus(content); }
