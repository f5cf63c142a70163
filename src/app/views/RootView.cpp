#include "app/views/RootView.h"

#include "app/AppBundleInfo.h"
#include "app/AppContext.h"
#include "app/WindowHeightGuard.h"
#include "app/views/AppPages.h"
#include "app/views/NewsPage.h"
#include "app/views/PlatformPickerView.h"
#include "app/views/Workspace.h"
#include "feedback/views/FeedbackMailView.h"
#include "news/NewsStore.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "ui/PlatformSwitcher.h"
#include "ui/ShellPage.h"

#include <QDialog>
#include <QGridLayout>
#include <QTimer>

RootView::RootView(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_navigation(context), m_pageTable(new AppPages(context, this)) {
    setMinimumSize(minimumWidth, minimumHeight);
    m_pageTable->attachNavigation(m_navigation);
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
    Workspace *space = m_workspaces.value(id.platform);
    ShellPage *page = m_pageTable->create(id, RootTabs::pageTitle(id.tab, m_navigation.shownProfileSection()),
                                          [this](AppPlatform p) { m_navigation.switchPlatform(p); }, space->pageArea());
    page->setObjectName(AppPlatforms::rawValue(id.platform) + QLatin1Char('/') + RootTabs::caseName(id.tab));
    page->hide();
    static_cast<QGridLayout *>(space->pageArea()->layout())->addWidget(page, 0, 0);
    connect(page, &ShellPage::chromeChanged, this, &RootView::applyChrome);
    return page;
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
        m_newsPage = new NewsPage(m_pageTable->context(NewsPage::title(), current.value_or(AppPlatform::ios),
                                                       [this](AppPlatform p) { m_navigation.switchPlatform(p); }, this),
                                  m_context, m_navigation);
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
