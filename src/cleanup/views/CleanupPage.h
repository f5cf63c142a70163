#pragma once

#include "ui/ShellPage.h"

class IPACleanupView;

// The build-cleanup tab: its view scans each time the tab becomes active.
class CleanupPage : public ShellPage {
    Q_OBJECT
public:
    explicit CleanupPage(const PageContext &context);

    IPACleanupView *view() const { return m_view; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    IPACleanupView *m_view;
};
