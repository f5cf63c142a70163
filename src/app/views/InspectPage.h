#pragma once

#include "app/views/ShellPage.h"
#include "history/BuildRecord.h"

#include <QList>

class AppContext;
class ArtifactCheckView;

// The inspect tab of a workspace.
class InspectPage : public ShellPage {
    Q_OBJECT
public:
    InspectPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent = nullptr);

    ArtifactCheckView *view() const { return m_view; }

    // Succeeded builds of the platform whose artifact (of the tab's kinds) is still there, one
    // per path, newest first, at most 15.
    static QList<BuildRecord> recentBuilds(const QList<BuildRecord> &records, AppPlatform platform);

private:
    ArtifactCheckView *m_view;
};
