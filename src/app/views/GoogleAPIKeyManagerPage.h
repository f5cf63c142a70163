#pragma once

#include "app/views/ShellPage.h"

class AppContext;
class KeyVaultManagerView;

// The Android side's API-keys tab: the key vault's Google service-account keys, built the first
// time the tab is shown.
class GoogleAPIKeyManagerPage : public ShellPage {
    Q_OBJECT
public:
    GoogleAPIKeyManagerPage(AppContext &context, SwitchPlatform switchPlatform, QWidget *parent = nullptr);

    KeyVaultManagerView *manager() const { return m_manager; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    AppContext &m_context;
    KeyVaultManagerView *m_manager = nullptr;
};
