#pragma once

#include "ui/ShellPage.h"

// The OTA tab of a workspace: the iOS generator page or the Android page, by the workspace's
// platform.
class OTAPage : public ShellPage {
    Q_OBJECT
public:
    explicit OTAPage(const PageContext &context);

    QWidget *view() const { return m_view; }

protected:
    // The platform switcher, then the language and the appearance menus, as on the other tabs.
    void buildToolbar(QWidget *content) override;

private:
    QWidget *m_view;
};
