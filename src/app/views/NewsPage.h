#pragma once

#include "app/views/ShellPage.h"

class AppContext;
class NewsView;
class RootNavigation;

// The news page of the main window: the news view, with the channel kept by the navigation and
// the toolbar's language and appearance menus.
class NewsPage : public ShellPage {
    Q_OBJECT
public:
    NewsPage(AppContext &context, RootNavigation &navigation, AppPlatform platform, SwitchPlatform switchPlatform,
             QWidget *parent = nullptr);

    NewsView *view() const { return m_view; }

protected:
    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;

private:
    AppContext &m_context;
    NewsView *m_view;
};
