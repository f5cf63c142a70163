#pragma once

#include "ui/ShellPage.h"

class AppContext;
class NewsView;
class RootNavigation;

// The news page of the main window: the news view, with the channel kept by the navigation and
// the toolbar's language and appearance menus.
class NewsPage : public ShellPage {
    Q_OBJECT
public:
    // page carries the window's switch and menus; its title is the page's own.
    NewsPage(const PageContext &page, AppContext &context, RootNavigation &navigation);

    static QString title();

    NewsView *view() const { return m_view; }

protected:
    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;

private:
    NewsView *m_view;
};
