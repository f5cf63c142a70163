#include "app/views/RootView.h"

#include "app/AppBundleInfo.h"
#include "app/AppContext.h"
#include "app/WindowHeightGuard.h"
#include "app/views/BuildPage.h"
#include "app/views/AppleAPIKeysPage.h"
#include "app/views/GoogleAPIKeyManagerPage.h"
#include "app/views/HistoryPage.h"
#include "app/views/NewsPage.h"
#include "app/views/InspectPage.h"
#include "app/views/OTAPage.h"
#include "app/views/PlatformPickerView.h"
#include "app/views/PlatformSwitcher.h"
#include "app/views/ShellPage.h"
#include "app/views/Workspace.h"
#include "feedback/views/FeedbackMailView.h"
#include "history/views/BuildHistoryView.h"
#include "ios/views/ResignSheet.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/ResignQueueAdapter.h"
#include "news/NewsStore.h"
#include "platform/Defaults.h"
#include "platform/AppNotifications.h"

#include <QDialog>
#include <QGridLayout>
#include <QTimer>

RootView::RootView(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_navigation(context) {
    setMinimumSize(minimumWidth, minimumHeight);
    m_picker = new PlatformPickerView(context, [this](AppPlatform p) { m_navigation.switchPlatform(p); }, this);

    connect(&m_navigation, &RootNavigation::navigationChanged, this, &RootView::refresh);
    connect(&m_navigation, &RootNavigation::pagesChanged, this, &RootView::refresh);
    connect(&m_navigation, &RootNavigation::screenNameChanged, this,
            [](const QString &name) { WindowHeightGuard::shared().arm(name); });
    connect(&context, &AppContext::jobsChanged, this, &RootView::refresh);
    connect(&context, &AppContext::unreadChanged, this, &RootView::refresh);
    connect(&context.news(), &NewsStore::unreadCountChanged, this, &RootView::refresh);

    AppNotifications &center = AppNotifications::instance();
    connect(&center, &AppNotifications::openHistory, this, [this](const QVariantMap &info) {
        m_navigation.openHistory(info.isEmpty() ? std::nullopt : std::optional<QVariantMap>(info));
    });
    connect(&center, &AppNotifications::showFeedbackMail, this, &RootView::showFeedbackMail);
    connect(&center, &AppNotifications::openInInspector, this,
            [this](const QVariantMap &info) { m_navigation.openInInspector(info); });

    // The start-up news refresh runs each time the content comes on screen; it never blocks.
    QTimer::singleShot(0, &context.news(), [news = &context.news()] { news->refreshIfDue(); });
    refresh();
}

RootView::~RootView() = default;

NewsSwitch RootView::newsSwitch() {
    return NewsSwitch{m_navigation.showingNews(), m_context.news().unreadCount(), [this] { m_navigation.openNews(); }};
}

ShellPage *RootView::makePage(const PageID &id) {
    auto switchPlatform = [this](AppPlatform p) { m_navigation.switchPlatform(p); };
    Workspace *space = m_workspaces.value(id.platform);
    ShellPage *page = nullptr;
    if (id.tab == RootTab::build)
        page = new BuildPage(m_context, id.platform, switchPlatform, space->pageArea());
    else if (id.tab == RootTab::artifactCheck)
        page = new InspectPage(m_context, id.platform, switchPlatform, space->pageArea());
    else if (id.tab == RootTab::ota)
        page = new OTAPage(m_context, id.platform, switchPlatform, space->pageArea());
    else if (id.tab == RootTab::apiKeys && id.platform == AppPlatform::android)
        page = new GoogleAPIKeyManagerPage(m_context, switchPlatform, space->pageArea());
    else if (id.tab == RootTab::apiKeys && id.platform == AppPlatform::ios)
        page = new AppleAPIKeysPage(m_context, switchPlatform, space->pageArea());
    else if (id.tab == RootTab::history) {
        auto *history = new HistoryPage(m_context, id.platform, switchPlatform,
                                        [this](AppPlatform p) { m_context.markHistoryRead(p); }, space->pageArea());
        history->view()->setResignServices(resignServices());
        page = history;
    } else
        page = new EmptyPage(RootTabs::pageTitle(id.tab, m_navigation.shownProfileSection()), id.platform, switchPlatform,
                             space->pageArea());
    page->setObjectName(AppPlatforms::rawValue(id.platform) + QLatin1Char('/') + RootTabs::caseName(id.tab));
    page->hide();
    static_cast<QGridLayout *>(space->pageArea()->layout())->addWidget(page, 0, 0);
    connect(page, &ShellPage::chromeChanged, this, &RootView::applyChrome);
    return page;
}

BuildHistoryView::ResignServices RootView::resignServices() {
    IPAJobQueue &queue = m_context.jobQueue();
    Defaults &defaults = m_context.defaults();
    return {[&queue](const BuildRecord &record) { return queue.ensureJob(record); },
            [&queue, &defaults](const QUuid &jobID, QWidget *parent, std::function<void()> done) {
                presentResignSheet(queue, defaults, jobID, parent, std::move(done));
            }};
}

void RootView::presentResignSheet(IPAJobQueue &queue, Defaults &defaults, const QUuid &jobID, QWidget *parent,
                                  std::function<void()> done) {
    // The sheet reaches the queue through an adapter it owns; a re-sign it starts goes on in the
    // queue after the sheet has closed.
    auto *adapter = new ResignQueueAdapter(queue);
    ResignSheet *sheet = ResignSheet::present(parent, jobID, *adapter, defaults, std::move(done));
    adapter->setParent(sheet);
}

void RootView::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    const auto current = m_navigation.currentPlatform();
    // The news page stands in for the platform picker too, so the two never show at once.
    m_picker->setVisible(!current && !m_navigation.showingNews());
    m_picker->setGeometry(rect());
    const NewsSwitch news = newsSwitch();

    for (AppPlatform p : AppPlatforms::allCases()) {
        if (!m_navigation.mountedPlatforms().contains(p))
            continue;
        Workspace *space = m_workspaces.value(p);
        if (!space) {
            space = new Workspace(p, m_navigation, m_context, this);
            m_workspaces.insert(p, space);
            space->setGeometry(rect());
        }
        space->setVisible(m_navigation.isWorkspaceVisible(p));
        space->refresh();
        for (const PageID &id : m_navigation.mountedPages()) {
            if (id.platform != p)
                continue;
            ShellPage *page = m_pages.value(id);
            if (!page) {
                page = makePage(id);
                m_pages.insert(id, page);
            }
            page->setNewsSwitch(news);
            page->setTabEnvironment(m_navigation.isPageActive(id), m_navigation.windowTitle(p), space->bottomBarHeight());
            page->setVisible(m_navigation.isPageShown(id) && !m_navigation.isPending(p));
        }
        space->loadingIndicator()->raise();
    }

    if (m_navigation.newsMounted() && !m_newsPage) {
        m_newsPage = new NewsPage(m_context, m_navigation, current.value_or(AppPlatform::ios),
                                  [this](AppPlatform p) { m_navigation.switchPlatform(p); }, this);
        m_newsPage->setObjectName(QStringLiteral("news"));
        connect(m_newsPage, &ShellPage::chromeChanged, this, &RootView::applyChrome);
        m_newsPage->setGeometry(rect());
    }
    if (m_newsPage) {
        m_newsPage->setNewsSwitch(news);
        m_newsPage->setTabEnvironment(m_navigation.showingNews(), tr("소식"), 0);
        m_newsPage->setVisible(m_navigation.showingNews());
        m_newsPage->raise();
    }
    m_picker->raise();
    m_refreshing = false;
    applyChrome();
}

ShellPage *RootView::activePage() const {
    if (m_newsPage && m_navigation.showingNews())
        return m_newsPage;
    for (auto it = m_pages.constBegin(); it != m_pages.constEnd(); ++it)
        if (m_navigation.isPageActive(it.key()))
            return it.value();
    return nullptr;
}

void RootView::applyChrome() {
    ShellPage *page = activePage();
    const QString title = page ? page->effectiveTitle() : QString();
    if (page == m_chromePage && title == m_chromeTitle)
        return;
    m_chromePage = page;
    m_chromeTitle = title;
    emit chromeChanged(page);
}

void RootView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_picker->setGeometry(rect());
    for (Workspace *space : std::as_const(m_workspaces))
        space->setGeometry(rect());
    if (m_newsPage)
        m_newsPage->setGeometry(rect());
}

void RootView::showFeedbackMail() {
    if (m_feedback)
        return;
    Defaults &defaults = m_context.defaults();
    auto *sheet = new FeedbackMailView(
        defaults, FeedbackMail::MailEnvironment::system(FeedbackMail::Settings::from(defaults), AppBundleInfo::values()),
        FeedbackMail::draftsFolder(), window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    m_feedback = sheet;
    sheet->open();
}
