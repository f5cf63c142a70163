#pragma once

#include "app/views/ShellPage.h"

class AppContext;
class AppleAPIKeyManagerView;

// The iOS side's API-keys tab: the App Store Connect key sets, built the first time the tab is
// shown.
class AppleAPIKeysPage : public ShellPage {
    Q_OBJECT
public:
    AppleAPIKeysPage(AppContext &context, SwitchPlatform switchPlatform, QWidget *parent = nullptr);

    AppleAPIKeyManagerView *manager() const { return m_manager; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    AppContext &m_context;
    AppleAPIKeyManagerView *m_manager = nullptr;
};
