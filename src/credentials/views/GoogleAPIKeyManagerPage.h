#pragma once

#include "ui/ShellPage.h"

class KeyVaultManagerView;

// The Android side's API-keys tab: the key vault's Google service-account keys, built the first
// time the tab is shown.
class GoogleAPIKeyManagerPage : public ShellPage {
    Q_OBJECT
public:
    explicit GoogleAPIKeyManagerPage(const PageContext &context);

    KeyVaultManagerView *manager() const { return m_manager; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    KeyVaultManagerView *m_manager = nullptr;
};
