#pragma once

#include "app/views/ShellPage.h"

class AppContext;
class ArtifactCheckView;

// The inspect tab of a workspace.
class InspectPage : public ShellPage {
    Q_OBJECT
public:
    InspectPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent = nullptr);

    ArtifactCheckView *view() const { return m_view; }

private:
    ArtifactCheckView *m_view;
};
