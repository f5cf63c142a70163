#pragma once

#include "app/RootTabs.h"
#include "news/NewsChannel.h"
#include "provisioning/ProfileSection.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <optional>

class AppContext;

// The navigation state of the main window: the current workspace, the news page, the selected
// and the shown tab, and which pages are built. Pages are built the first time they are shown
// and kept for the life of the window; a tab change passes through a short loading pause.
class RootNavigation : public QObject {
    Q_OBJECT
public:
    struct Timings {
        int tabSwitchMs = 850;
        int settleMs = 150;
    };

    explicit RootNavigation(AppContext &context, QObject *parent = nullptr);

    void setTimings(Timings timings) { m_timings = timings; }

    std::optional<AppPlatform> currentPlatform() const { return m_currentPlatform; }
    bool showingNews() const { return m_showingNews; }
    bool newsMounted() const { return m_newsMounted; }
    NewsChannel newsChannel() const { return m_newsChannel; }
    void setNewsChannel(NewsChannel channel);
    RootTab selectedTab() const { return m_selectedTab; }
    RootTab shownTab() const { return m_shownTab; }
    RootTab lastGroupTab() const { return m_lastGroupTab; }
    // The section chosen in the sub-menu of a tab that has sections, by its position, and the one
    // the tab's page reports as shown.
    int subMenuSelection(RootTab tab) const { return m_subMenuSelection.value(tab); }
    int shownSubMenuItem(RootTab tab) const { return m_shownSubMenuItem.value(tab); }
    void setSubMenuSelection(RootTab tab, int index);
    void setShownSubMenuItem(RootTab tab, int index);
    // The profiles tab's sections, whose positions are the order of ProfileSection.
    ProfileSection selectedProfileSection() const { return ProfileSection(subMenuSelection(RootTab::profiles)); }
    ProfileSection shownProfileSection() const { return ProfileSection(shownSubMenuItem(RootTab::profiles)); }
    void setSelectedProfileSection(ProfileSection section) { setSubMenuSelection(RootTab::profiles, int(section)); }
    void setShownProfileSection(ProfileSection section) { setShownSubMenuItem(RootTab::profiles, int(section)); }
    const QList<PageID> &mountedPages() const { return m_mountedPages; }
    const QSet<AppPlatform> &mountedPlatforms() const { return m_mountedPlatforms; }
    const QSet<PageID> &settlingPages() const { return m_settlingPages; }

    void selectPlatform(AppPlatform platform);
    void switchPlatform(AppPlatform platform);
    void openNews();
    void selectTab(RootTab tab);
    // A tap on the tab bar item of this tab.
    void tapTab(RootTab tab);
    void openAPIKeys();
    void requestAPIKeyAdd();

    // Handlers of the window's notifications.
    void openHistory(const std::optional<QVariantMap> &userInfo);
    void openInInspector(const QVariantMap &userInfo);

    // Per workspace.
    bool isWorkspaceVisible(AppPlatform platform) const;
    RootTab selectedTab(AppPlatform platform) const { return RootTabs::validTab(m_selectedTab, platform); }
    RootTab shownTab(AppPlatform platform) const { return RootTabs::validTab(m_shownTab, platform); }
    bool isPending(AppPlatform platform) const { return shownTab(platform) != selectedTab(platform); }
    bool showsLoadingIndicator(AppPlatform platform) const;
    bool isPageShown(const PageID &page) const;
    bool isPageActive(const PageID &page) const;
    QString windowTitle(AppPlatform platform) const;
    bool storeBarAvailable(AppPlatform platform) const;

    QString screenName() const;

    // The API-key manager's add-key request, which requestAPIKeyAdd() sets and the manager clears.
    static bool &addRequestPending();

signals:
    void navigationChanged();
    void pagesChanged();
    void screenNameChanged(const QString &name);

private:
    void tabChanged(RootTab tab);
    void restartPageTask(RootTab tab);
    void updateMountTasks();
    void runMountTask(AppPlatform platform, PageID key);
    void changed();

    AppContext &m_context;
    Timings m_timings;
    std::optional<AppPlatform> m_currentPlatform;
    bool m_showingNews = false;
    bool m_newsMounted = false;
    NewsChannel m_newsChannel = NewsChannel::ios;
    RootTab m_selectedTab = RootTab::profiles;
    RootTab m_shownTab = RootTab::profiles;
    // Absent means the first section.
    QMap<RootTab, int> m_subMenuSelection;
    QMap<RootTab, int> m_shownSubMenuItem;
    RootTab m_lastGroupTab = RootTab::build;
    QList<PageID> m_mountedPages;
    QSet<AppPlatform> m_mountedPlatforms;
    QSet<PageID> m_settlingPages;
    QPointer<QTimer> m_pendingTabTask;
    QHash<AppPlatform, PageID> m_mountKeys;
    QHash<AppPlatform, QPointer<QObject>> m_mountTasks;
    QString m_lastScreenName;
};
