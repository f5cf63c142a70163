#pragma once

#include "ui/ShellPage.h"

class BuildHistoryView;

// The history tab of a workspace: the history screen for the workspace's platform, with the
// language and appearance menus after the platform switcher in its toolbar. Becoming the active
// page reads the platform's unread builds and loads the history the first time.
class HistoryPage : public ShellPage {
    Q_OBJECT
public:
    explicit HistoryPage(const PageContext &context);

    BuildHistoryView *view() const { return m_view; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    BuildHistoryView *m_view;
};
