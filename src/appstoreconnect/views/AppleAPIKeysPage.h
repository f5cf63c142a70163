#pragma once

#include "ui/ShellPage.h"

class AppleAPIKeyManagerView;

// The iOS side's API-keys tab: the App Store Connect key sets, built the first time the tab is
// shown.
class AppleAPIKeysPage : public ShellPage {
    Q_OBJECT
public:
    explicit AppleAPIKeysPage(const PageContext &context);

    AppleAPIKeyManagerView *manager() const { return m_manager; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    AppleAPIKeyManagerView *m_manager = nullptr;
};
