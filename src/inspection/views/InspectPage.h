#pragma once

#include "inspection/views/ArtifactCheckView.h"
#include "ui/ShellPage.h"

// The inspect tab of a workspace: the inspect screen of the workspace's platform.
class InspectPage : public ShellPage {
    Q_OBJECT
public:
    // Where the recent-builds menu comes from: the program's build history, which lies above
    // this area. Asked for the page's platform each time the menu opens.
    struct RecentBuildSource {
        std::function<QList<ArtifactCheckView::RecentBuild>(AppPlatform platform)> recentBuilds;
    };

    explicit InspectPage(const PageContext &context);

    ArtifactCheckView *view() const { return m_view; }

protected:
    // The platform switcher, then the language and the appearance menus, as on the other tabs.
    void buildToolbar(QWidget *content) override;

private:
    ArtifactCheckView *m_view;
};
