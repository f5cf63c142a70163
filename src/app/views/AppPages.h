#pragma once

#include "app/RootTabs.h"
#include "ui/PageContext.h"
#include "ui/ShellPage.h"

#include <QObject>

#include <functional>

class AppContext;
class Defaults;
class IPAJobQueue;
class RootNavigation;

// The main window's page table and what its pages may reach. Each row names the screen that one
// tab of one platform shows; the screens live in their areas' views folders, so a new screen is
// its page class there and one row here. A tab whose screen is not built yet shows a blank page
// that says what will be there.
class AppPages : public QObject {
    Q_OBJECT
public:
    explicit AppPages(AppContext &context, QObject *parent = nullptr);

    // One row per page a workspace can show.
    static const QList<PageEntry> &table();
    // The row of a page; none for a tab its platform does not have.
    static const PageEntry *entry(const PageID &page);

    const PageServices &services() const { return m_services; }
    // The window's navigation, which the pages of tabs with sections follow.
    void attachNavigation(RootNavigation &navigation);
    // What a page of this window is built with.
    PageContext context(const QString &title, AppPlatform platform, ShellPage::SwitchPlatform switchPlatform,
                        QWidget *parent) const;
    // The page of a row of the table, built under parent.
    ShellPage *create(const PageID &page, const QString &title, ShellPage::SwitchPlatform switchPlatform,
                      QWidget *parent) const;

    // Opens the re-sign sheet for a queued job over parent; done runs when it closes.
    static void presentResignSheet(IPAJobQueue &queue, Defaults &defaults, const QUuid &jobID, QWidget *parent,
                                   std::function<void()> done);

private:
    void registerServices();

    AppContext &m_context;
    PageServices m_services;
};
