// The main window's page table: one row for every page the navigation can show, each row's page
// built from the window's own services.

#include "app/AppContext.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "app/RootNavigation.h"
#include "app/RootTabs.h"
#include "app/views/AppPages.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "app/views/Workspace.h"
#include "history/BuildHistoryStore.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "ui/ShellPage.h"
#include "ui/VeskLabel.h"
#include "ui/VeskSelection.h"

#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString pageName(const PageID &page) {
    return AppPlatforms::rawValue(page.platform) + QLatin1Char('/') + RootTabs::caseName(page.tab);
}

struct PageTableWorld {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    std::unique_ptr<AppContext> context;
    PageTableWorld() {
        VeskSettings::instance().use(&defaults);
        context = std::make_unique<AppContext>(defaults, dir.filePath(QStringLiteral("history")));
    }
    ~PageTableWorld() {
        context->history().finishPendingWrites();
        context.reset();
        VeskSettings::instance().use(nullptr);
    }
};

// The tabs whose sections the window's sub-menu bar chooses.
const QList<PageID> tabsWithSections{{AppPlatform::ios, RootTab::profiles},
                                     {AppPlatform::ios, RootTab::store},
                                     {AppPlatform::android, RootTab::store}};

} // namespace

TEST(PageTable, HasExactlyOneRowForEveryPageTheNavigationCanShow) {
    int shown = 0;
    for (AppPlatform platform : AppPlatforms::allCases()) {
        const QList<RootTab> visible = RootTabs::visibleTabs(platform);
        shown += int(visible.size());
        for (RootTab tab : visible) {
            int rows = 0;
            for (const PageEntry &row : AppPages::table())
                rows += row.tab == tab && row.platform == platform;
            EXPECT_EQ(rows, 1) << pageName({platform, tab}).toStdString();
            const PageEntry *row = AppPages::entry({platform, tab});
            ASSERT_NE(row, nullptr) << pageName({platform, tab}).toStdString();
            EXPECT_TRUE(bool(row->create)) << pageName({platform, tab}).toStdString();
        }
    }
    // No row for a tab its platform does not have (Android has no profiles and no cleanup).
    EXPECT_EQ(AppPages::table().size(), shown);
    EXPECT_EQ(AppPages::entry({AppPlatform::android, RootTab::profiles}), nullptr);
    EXPECT_EQ(AppPages::entry({AppPlatform::android, RootTab::cleanup}), nullptr);
}

// Every screen finds what it asks the window for, and only the profiles tab and the two store tabs
// have sections.
TEST(PageTable, EveryRowBuildsItsPageFromTheWindowsServices) {
    PageTableWorld world;
    AppPages pages(*world.context);
    QWidget host;
    for (const PageEntry &row : AppPages::table()) {
        const PageID id{row.platform, row.tab};
        const QString title = RootTabs::pageTitle(row.tab, ProfileSection::library);
        std::unique_ptr<ShellPage> page(pages.create(id, title, [](AppPlatform) {}, &host));
        ASSERT_NE(page, nullptr) << pageName(id).toStdString();
        EXPECT_EQ(page->platform(), row.platform) << pageName(id).toStdString();
        EXPECT_EQ(page->pageTitle(), title) << pageName(id).toStdString();
        EXPECT_EQ(page->parentWidget(), &host) << pageName(id).toStdString();
        EXPECT_EQ(bool(row.subMenu), tabsWithSections.contains(id)) << pageName(id).toStdString();
    }
}

// The profiles tab's sub-menu comes from its row: choosing a section shows it in the window
// title at once, and another tab hides the sub-menu.
TEST(PageTable, TheProfilesSubMenuComesFromItsRow) {
    PageTableWorld world;
    MainWindow window(*world.context);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    RootNavigation &nav = window.rootView()->navigation();
    nav.setTimings({40, 10});
    window.show();
    nav.switchPlatform(AppPlatform::ios);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(AppPlatform::ios); }, 10000));
    Workspace *space = window.rootView()->workspace(AppPlatform::ios);
    VeskSubMenuBar *bar = space->tabMenuBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->items().size(), 2);
    EXPECT_EQ(bar->items().at(0).title, QStringLiteral("프로파일 관리"));
    EXPECT_EQ(bar->items().at(1).systemImage, QStringLiteral("arrow.down.circle"));
    EXPECT_EQ(bar->selection(), 0);

    emit bar->selectionChanged(1);
    EXPECT_EQ(nav.selectedProfileSection(), ProfileSection::download);
    EXPECT_EQ(nav.shownProfileSection(), ProfileSection::download);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("프로파일 다운로드"));
    EXPECT_TRUE(nav.screenName().startsWith(QStringLiteral("ios/profiles/profiles/download/")));

    nav.selectTab(RootTab::store);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(AppPlatform::ios); }, 10000));
    EXPECT_FALSE(bar->isVisible());
    nav.selectTab(RootTab::profiles);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(AppPlatform::ios); }, 10000));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->selection(), 1);
}

// The Google Play tab's sub-menu shows while its setup section is on screen or Google Play has been
// read, marks the controller's section, and a choice in it writes the controller's section.
TEST(PageTable, ThePlaySectionsFollowTheirController) {
    PageTableWorld world;
    PlayStoreReleaseController &play = world.context->playStoreRelease();
    MainWindow window(*world.context);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    RootNavigation &nav = window.rootView()->navigation();
    nav.setTimings({40, 10});
    window.show();
    nav.switchPlatform(AppPlatform::android);
    nav.selectTab(RootTab::store);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(AppPlatform::android); }, 10000));
    VeskSubMenuBar *bar = window.rootView()->workspace(AppPlatform::android)->tabMenuBar();
    EXPECT_FALSE(bar->isVisible()) << "nothing read from Google Play yet";

    play.navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->items().size(), 6);
    EXPECT_EQ(bar->items().at(5).title, QStringLiteral("앱 설정"));
    EXPECT_EQ(bar->items().at(3).systemImage, QStringLiteral("shippingbox.and.arrow.backward"));
    EXPECT_EQ(bar->selection(), 5);
    EXPECT_EQ(nav.subMenuSelection(RootTab::store), 0) << "the App Store tab's choice is its own";

    emit bar->selectionChanged(3);
    EXPECT_EQ(play.navigation().section(), PlayStoreReleaseNavigation::Section::tracks);
    EXPECT_FALSE(bar->isVisible()) << "the tracks need a read";
}

// The pages fill the workspace and the bottom bar floats over their lower edge. Each page is
// told the bar's measured height: a page's scrolling content runs under the bar and ends clear
// of it (a bottom margin of that height inside the scrolled content, kept when the content is
// replaced); a page without scrolling content ends above the bar as a whole. A new sub-menu
// makes the bar taller, and the pages follow.
TEST(PageTable, PagesRunUnderTheBottomBarAndEndClearOfIt) {
    PageTableWorld world;
    MainWindow window(*world.context);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    RootNavigation &nav = window.rootView()->navigation();
    nav.setTimings({40, 10});
    window.show();
    nav.switchPlatform(AppPlatform::ios);
    nav.selectTab(RootTab::ota);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(AppPlatform::ios); }, 10000));
    Workspace *space = window.rootView()->workspace(AppPlatform::ios);
    const int bar = space->bottomBarHeight();
    ASSERT_GT(bar, 0);
    ShellPage *ota = window.rootView()->activePage();
    ASSERT_NE(ota, nullptr);
    EXPECT_EQ(ota->height(), space->height()) << "the page reaches the window's lower edge";
    EXPECT_EQ(ota->bottomBarInset(), bar);
    EXPECT_EQ(ota->contentsMargins().bottom(), 0);
    QList<QScrollArea *> scrolls;
    for (QScrollArea *area : ota->findChildren<QScrollArea *>())
        if (area->isVisible() && area->widget() && area->widget()->contentsMargins().bottom() == bar)
            scrolls << area;
    EXPECT_EQ(scrolls.size(), 1) << "the page's scrolling content ends clear of the bar";

    // The profiles page's columns run under the bar too, built after the page; its sub-menu
    // joins the bar.
    nav.selectTab(RootTab::profiles);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(AppPlatform::ios); }, 10000));
    ShellPage *profiles = window.rootView()->activePage();
    const auto followsTheBar = [&] {
        // The columns come a moment after the page shows.
        auto *sidebar = profiles->findChild<QScrollArea *>(QStringLiteral("librarySidebar"));
        return sidebar && sidebar->isVisible() && profiles->bottomBarInset() == space->bottomBarHeight() &&
               profiles->contentsMargins().bottom() == 0 &&
               sidebar->widget()->contentsMargins().bottom() == space->bottomBarHeight();
    };
    ASSERT_TRUE(TestSupport::waitUntil(followsTheBar, 10000));
    // The sub-menu moves into the tab bar: the bar's new height reaches the pages.
    const int stacked = space->bottomBarHeight();
    world.defaults.setString(VeskSettings::subMenuStyleKey, QStringLiteral("inline"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return space->bottomBarHeight() != stacked; }, 10000));
    ASSERT_TRUE(TestSupport::waitUntil(followsTheBar, 10000));

    // Replaced content keeps the margin.
    auto *replaced = new QWidget;
    scrolls.first()->setWidget(replaced);
    EXPECT_EQ(replaced->contentsMargins().bottom(), ota->bottomBarInset());
}
