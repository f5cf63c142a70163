#pragma once

#include "history/views/BuildHistoryView.h"

#include "app/RootNavigation.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class AppContext;
class Defaults;
class IPAJobQueue;
class PlatformPickerView;
#include <QDialog>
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
    // Opens the re-sign sheet for a queued job over parent; done runs when it closes.
    static void presentResignSheet(IPAJobQueue &queue, Defaults &defaults, const QUuid &jobID, QWidget *parent,
                                   std::function<void()> done);
    explicit RootView(AppContext &context, QWidget *parent = nullptr);
    ~RootView() override;

    RootNavigation &navigation() { return m_navigation; }
    AppContext &context() { return m_context; }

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
    // The history screen's re-sign: the queue finds or rebuilds the record's job, the sheet opens.
    BuildHistoryView::ResignServices resignServices();
    void applyChrome();
    void showFeedbackMail();
    NewsSwitch newsSwitch();

    AppContext &m_context;
    RootNavigation m_navigation;
    PlatformPickerView *m_picker = nullptr;
    QHash<AppPlatform, Workspace *> m_workspaces;
    QHash<PageID, ShellPage *> m_pages;
    ShellPage *m_newsPage = nullptr;
    QPointer<ShellPage> m_chromePage;
    QString m_chromeTitle;
    QPointer<QDialog> m_feedback;
    bool m_refreshing = false;
};
