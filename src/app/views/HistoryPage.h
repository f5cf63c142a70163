#pragma once

#include "app/views/ShellPage.h"

class AppContext;
class BuildHistoryView;

// The history tab of a workspace: the history screen for the workspace's platform, with the
// language and appearance menus after the platform switcher in its toolbar. Becoming the active
// page reads the platform's unread builds and loads the history the first time.
class HistoryPage : public ShellPage {
    Q_OBJECT
public:
    HistoryPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform,
                std::function<void(AppPlatform)> markRead, QWidget *parent = nullptr);

    BuildHistoryView *view() const { return m_view; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    AppContext &m_context;
    BuildHistoryView *m_view;
};
