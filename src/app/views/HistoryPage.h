#pragma once

#include "app/views/ShellPage.h"

class BuildHistoryStore;
class BuildHistoryView;

// The history tab of a workspace: the history screen for the workspace's platform. Becoming the
// active page reads the platform's unread builds and loads the history the first time.
class HistoryPage : public ShellPage {
    Q_OBJECT
public:
    HistoryPage(BuildHistoryStore &store, AppPlatform platform, SwitchPlatform switchPlatform,
                std::function<void(AppPlatform)> markRead, QWidget *parent = nullptr);

    BuildHistoryView *view() const { return m_view; }

private:
    BuildHistoryView *m_view;
};
