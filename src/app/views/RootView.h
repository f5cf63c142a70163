#pragma once

#include "app/RootNavigation.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <QDialog>

class AppContext;
class AppPages;
class PlatformPickerView;
class ShellPage;
class Workspace;
struct NewsSwitch;

// The content of the main window: the platform picker until a platform is chosen, then one
// workspace per chosen platform (its pages over the tab bar row) and the news page. Pages are
// built the first time they are shown and kept alive; a change of the text size or theme
// restyles them in place, so nothing the user typed is lost.
class RootView : public QWidget {
    Q_OBJECT
public:
    explicit RootView(AppContext &context, QWidget *parent = nullptr);
    ~RootView() override;

    RootNavigation &navigation() { return m_navigation; }
    AppContext &context() { return m_context; }
    const AppPages &pages() const { return *m_pageTable; }

    ShellPage *page(const PageID &id) const { return m_pages.value(id); }
    ShellPage *newsPage() const { return m_newsPage; }
    // The page whose title and toolbar the window shows; none while the picker shows.
    ShellPage *activePage() const;
    Workspace *workspace(AppPlatform platform) const { return m_workspaces.value(platform); }
    PlatformPickerView *picker() const { return m_picker; }
    bool isShowingFeedbackMail() const { return m_feedback != nullptr; }

    static constexpr int minimumWidth = 1200;
    static constexpr int minimumHeight = 760;

signals:
    // The active page or its title changed: the window applies its title and toolbar.
    void chromeChanged(ShellPage *activePage);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    ShellPage *makePage(const PageID &id);
    void applyChrome();
    void showFeedbackMail();
    NewsSwitch newsSwitch();

    AppContext &m_context;
    RootNavigation m_navigation;
    AppPages *m_pageTable;
    PlatformPickerView *m_picker = nullptr;
    QHash<AppPlatform, Workspace *> m_workspaces;
    QHash<PageID, ShellPage *> m_pages;
    ShellPage *m_newsPage = nullptr;
    QPointer<ShellPage> m_chromePage;
    QString m_chromeTitle;
    QPointer<QDialog> m_feedback;
    bool m_refreshing = false;
};
