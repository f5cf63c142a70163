#pragma once

#include "app/views/ShellPage.h"

class AppContext;

// The OTA tab of a workspace: the iOS generator page or the Android page, by the workspace's
// platform.
class OTAPage : public ShellPage {
    Q_OBJECT
public:
    OTAPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent = nullptr);

    QWidget *view() const { return m_view; }

private:
    QWidget *m_view;
};
