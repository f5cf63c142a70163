#include "app/RootNavigation.h"

#include "app/AppContext.h"
#include "appstoreconnect/AppleKeyAddRequest.h"
#include "inspection/ArtifactCheckController.h"
#include "platform/AppNotifications.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "platform/GuiThread.h"

RootNavigation::RootNavigation(AppContext &context, QObject *parent) : QObject(parent), m_context(context) {
    m_lastScreenName = screenName();
    connect(&context, &AppContext::unreadChanged, this, [this] {
        if (m_selectedTab == RootTab::history && m_currentPlatform)
            m_context.markHistoryRead(*m_currentPlatform);
    });
    connect(&context.storeRelease().navigation(), &StoreReleaseNavigation::sectionChanged, this,
            &RootNavigation::changed);
    connect(&context.storeRelease().listing(), &StoreReleaseListing::snapshotChanged, this, &RootNavigation::changed);
    connect(&context.playStoreRelease().navigation(), &PlayStoreReleaseNavigation::sectionChanged, this,
            &RootNavigation::changed);
    connect(&context.playStoreRelease().listing(), &PlayStoreReleaseListing::snapshotChanged, this,
            &RootNavigation::changed);
}

bool &RootNavigation::addRequestPending() { return AppleKeyAddRequest::pending(); }

void RootNavigation::changed() {
    emit navigationChanged();
    const QString name = screenName();
    if (name != m_lastScreenName) {
        m_lastScreenName = name;
        emit screenNameChanged(name);
    }
}

void RootNavigation::setNewsChannel(NewsChannel channel) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_newsChannel == channel)
        return;
    m_newsChannel = channel;
    changed();
}

void RootNavigation::setSubMenuSelection(RootTab tab, int index) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (subMenuSelection(tab) == index)
        return;
    m_subMenuSelection.insert(tab, index);
    changed();
}

void RootNavigation::setShownSubMenuItem(RootTab tab, int index) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (shownSubMenuItem(tab) == index)
        return;
    m_shownSubMenuItem.insert(tab, index);
    changed();
}

void RootNavigation::selectPlatform(AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_currentPlatform = platform;
    m_mountedPlatforms.insert(platform);
    m_showingNews = false;
    updateMountTasks();
    changed();
}

void RootNavigation::switchPlatform(AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    // The tab-change handler sees the new platform, as it runs after both changes.
    const RootTab tab = RootTabs::validTab(m_selectedTab, platform);
    selectPlatform(platform);
    selectTab(tab);
}

void RootNavigation::openNews() {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_newsChannel = m_currentPlatform == AppPlatform::android ? NewsChannel::android : NewsChannel::ios;
    m_newsMounted = true;
    m_showingNews = true;
    changed();
}

void RootNavigation::selectTab(RootTab tab) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    tabChanged(tab);
    changed();
}

void RootNavigation::tapTab(RootTab tab) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const AppPlatform platform = m_currentPlatform.value_or(AppPlatform::ios);
    selectTab(RootTabs::tapSelection(tab, selectedTab(platform), m_lastGroupTab, platform));
}

void RootNavigation::openAPIKeys() { selectTab(RootTab::apiKeys); }

void RootNavigation::requestAPIKeyAdd() {
    DOVENRIK_ASSERT_GUI_THREAD();
    addRequestPending() = true;
    AppNotifications::instance().post(QStringLiteral("AppleAPIKeyAddRequest"));
    selectTab(RootTab::apiKeys);
}

void RootNavigation::tabChanged(RootTab tab) {
    restartPageTask(tab);
    if (tab == RootTab::artifactCheck || RootTabs::isInFixedBuildGroupSet(tab))
        m_lastGroupTab = tab;
    if (tab == RootTab::history && m_currentPlatform)
        m_context.markHistoryRead(*m_currentPlatform);
}

void RootNavigation::restartPageTask(RootTab tab) {
    if (m_pendingTabTask)
        m_pendingTabTask->deleteLater();
    const auto platform = m_currentPlatform;
    const bool alreadyShown =
        platform && RootTabs::validTab(tab, *platform) == RootTabs::validTab(m_shownTab, *platform);
    auto *task = new QTimer(this);
    task->setSingleShot(true);
    m_pendingTabTask = task;
    connect(task, &QTimer::timeout, this, [this, task, tab] {
        task->deleteLater();
        if (m_pendingTabTask != task)
            return;
        m_pendingTabTask.clear();
        if (m_currentPlatform) {
            const AppPlatform p = *m_currentPlatform;
            if (RootTabs::validTab(tab, p) != RootTabs::validTab(m_shownTab, p))
                m_settlingPages.insert({p, RootTabs::validTab(tab, p)});
        }
        m_shownTab = tab;
        updateMountTasks();
        changed();
        emit pagesChanged();
    });
    task->start(alreadyShown ? 0 : m_timings.tabSwitchMs);
}

void RootNavigation::updateMountTasks() {
    for (AppPlatform p : AppPlatforms::allCases()) {
        if (!m_mountedPlatforms.contains(p))
            continue;
        const PageID key{p, shownTab(p)};
        if (m_mountKeys.contains(p) && m_mountKeys.value(p) == key)
            continue;
        m_mountKeys.insert(p, key);
        runMountTask(p, key);
    }
}

void RootNavigation::runMountTask(AppPlatform platform, PageID key) {
    // A new key cancels the task of the old one, as the view framework does for keyed tasks.
    if (QObject *old = m_mountTasks.value(platform))
        old->deleteLater();
    auto *task = new QObject(this);
    m_mountTasks.insert(platform, task);
    const bool wasMounted = m_mountedPages.contains(key);
    m_settlingPages.insert(key);
    emit pagesChanged();
    auto settle = [this, task, key] {
        QTimer::singleShot(m_timings.settleMs, task, [this, task, key] {
            m_settlingPages.remove(key);
            task->deleteLater();
            emit pagesChanged();
            emit navigationChanged();
        });
    };
    if (wasMounted) {
        settle();
        return;
    }
    QTimer::singleShot(0, task, [this, key, settle] {
        if (!m_mountedPages.contains(key)) {
            m_mountedPages.append(key);
            emit pagesChanged();
        }
        settle();
    });
}

void RootNavigation::openHistory(const std::optional<QVariantMap> &userInfo) {
    DOVENRIK_ASSERT_GUI_THREAD();
    std::optional<AppPlatform> platform = RootTabs::notificationPlatform(
        userInfo, [this](const QUuid &id) { return m_context.recordPlatform(id); });
    if (!platform)
        platform = m_currentPlatform.value_or(AppPlatform::ios);
    selectPlatform(*platform);
    selectTab(RootTab::history);
    m_context.markHistoryRead(*platform);
}

void RootNavigation::openInInspector(const QVariantMap &userInfo) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const auto request = ArtifactCheckController::openRequest(userInfo);
    if (!request)
        return;
    m_context.setQueuePresented(false);
    switchPlatform(request->platform);
    selectTab(RootTab::artifactCheck);
    m_context.artifactCheck().inspect(request->path, request->platform);
}

bool RootNavigation::isWorkspaceVisible(AppPlatform platform) const {
    return m_currentPlatform == platform && !m_showingNews;
}

bool RootNavigation::showsLoadingIndicator(AppPlatform platform) const {
    const PageID key{platform, shownTab(platform)};
    return isPending(platform) || !m_mountedPages.contains(key) || m_settlingPages.contains(key);
}

bool RootNavigation::isPageShown(const PageID &page) const {
    return page == PageID{page.platform, shownTab(page.platform)};
}

bool RootNavigation::isPageActive(const PageID &page) const {
    return isWorkspaceVisible(page.platform) && isPageShown(page);
}

QString RootNavigation::windowTitle(AppPlatform platform) const {
    return RootTabs::pageTitle(shownTab(platform), shownProfileSection());
}

bool RootNavigation::storeBarAvailable(AppPlatform platform) const {
    if (platform == AppPlatform::ios)
        return m_context.storeRelease().listing().hasSnapshot();
    return m_context.playStoreRelease().listing().hasSnapshot()
           || m_context.playStoreRelease().navigation().section() == PlayStoreReleaseNavigation::Section::setup;
}

QString RootNavigation::screenName() const {
    if (!m_currentPlatform)
        return QStringLiteral("platform-picker");
    if (m_showingNews)
        return QStringLiteral("news/") + NewsChannels::rawValue(m_newsChannel);
    return AppPlatforms::rawValue(*m_currentPlatform) + QLatin1Char('/') + RootTabs::caseName(m_selectedTab)
           + QLatin1Char('/') + RootTabs::caseName(m_shownTab) + QLatin1Char('/')
           + ProfileSections::rawValue(selectedProfileSection()) + QStringLiteral("/store-")
           + StoreReleaseNavigation::sectionName(m_context.storeRelease().navigation().section())
           + QStringLiteral("/play-")
           + PlayStoreReleaseNavigation::sectionName(m_context.playStoreRelease().navigation().section());
}
