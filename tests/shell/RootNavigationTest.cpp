#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "history/BuildHistoryStore.h"
#include "inspection/ArtifactCheckController.h"
#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NavFixture {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    AppContext context{defaults, dir.filePath(QStringLiteral("history"))};
    RootNavigation nav{context};
    NavFixture() { nav.setTimings({80, 20}); }
    // Waits until the shown page is built and settled.
    bool settle(AppPlatform p) {
        return TestSupport::waitUntil([&] { return !nav.showsLoadingIndicator(p); }, 10000);
    }
};

} // namespace

TEST(RootNavigation, IOSOpensOnProfilesAndAndroidOnBuild) {
    NavFixture f;
    EXPECT_EQ(f.nav.screenName(), QStringLiteral("platform-picker"));
    f.nav.switchPlatform(AppPlatform::ios);
    ASSERT_TRUE(f.settle(AppPlatform::ios));
    EXPECT_EQ(f.nav.mountedPages(), (QList<PageID>{{AppPlatform::ios, RootTab::profiles}}));
    EXPECT_EQ(f.nav.windowTitle(AppPlatform::ios), QStringLiteral("프로파일 관리"));

    NavFixture g;
    g.nav.switchPlatform(AppPlatform::android);
    EXPECT_EQ(g.nav.selectedTab(), RootTab::build);
    ASSERT_TRUE(g.settle(AppPlatform::android));
    EXPECT_EQ(g.nav.mountedPages(), (QList<PageID>{{AppPlatform::android, RootTab::build}}));
}

TEST(RootNavigation, TabChangePassesThroughTheLoadingPauseAndOnlyTheLastSelectionIsBuilt) {
    NavFixture f;
    f.nav.switchPlatform(AppPlatform::ios);
    ASSERT_TRUE(f.settle(AppPlatform::ios));
    f.nav.selectTab(RootTab::store);
    EXPECT_TRUE(f.nav.isPending(AppPlatform::ios));
    EXPECT_TRUE(f.nav.showsLoadingIndicator(AppPlatform::ios));
    f.nav.selectTab(RootTab::ota);
    ASSERT_TRUE(f.settle(AppPlatform::ios));
    EXPECT_EQ(f.nav.shownTab(), RootTab::ota);
    EXPECT_EQ(f.nav.mountedPages(),
              (QList<PageID>{{AppPlatform::ios, RootTab::profiles}, {AppPlatform::ios, RootTab::ota}}));
    // Going back keeps the page built before: nothing is built twice, nothing removed.
    f.nav.selectTab(RootTab::profiles);
    ASSERT_TRUE(f.settle(AppPlatform::ios));
    EXPECT_EQ(f.nav.mountedPages().size(), 2);
    EXPECT_TRUE(f.nav.isPageActive({AppPlatform::ios, RootTab::profiles}));
    EXPECT_FALSE(f.nav.isPageActive({AppPlatform::ios, RootTab::ota}));
}

TEST(RootNavigation, SwitchingPlatformKeepsSharedTabsAndReplacesMissingOnes) {
    NavFixture f;
    f.nav.switchPlatform(AppPlatform::ios);
    f.nav.selectTab(RootTab::cleanup);
    ASSERT_TRUE(f.settle(AppPlatform::ios));
    f.nav.switchPlatform(AppPlatform::android);
    EXPECT_EQ(f.nav.selectedTab(), RootTab::build);
    ASSERT_TRUE(f.settle(AppPlatform::android));
    f.nav.selectTab(RootTab::history);
    ASSERT_TRUE(f.settle(AppPlatform::android));
    f.nav.switchPlatform(AppPlatform::ios);
    EXPECT_EQ(f.nav.selectedTab(), RootTab::history);
    EXPECT_TRUE(f.nav.mountedPlatforms().contains(AppPlatform::android));
    EXPECT_FALSE(f.nav.isWorkspaceVisible(AppPlatform::android));
    EXPECT_EQ(f.nav.screenName(), QStringLiteral("ios/history/history/library/store-home/play-home"));
}

TEST(RootNavigation, NewsPageAndScreenNames) {
    NavFixture f;
    QSignalSpy names(&f.nav, &RootNavigation::screenNameChanged);
    f.nav.switchPlatform(AppPlatform::android);
    f.nav.openNews();
    EXPECT_EQ(f.nav.screenName(), QStringLiteral("news/android"));
    EXPECT_FALSE(f.nav.isWorkspaceVisible(AppPlatform::android));
    f.nav.switchPlatform(AppPlatform::ios);
    EXPECT_FALSE(f.nav.showingNews());
    EXPECT_TRUE(f.nav.newsMounted());
    ASSERT_TRUE(f.settle(AppPlatform::ios));
    // A hidden store section still changes the name and re-arms the guard.
    const int before = names.size();
    f.context.storeRelease().navigation().setSection(StoreReleaseNavigation::Section::reviews);
    EXPECT_EQ(names.size(), before + 1);
    EXPECT_TRUE(f.nav.screenName().endsWith(QStringLiteral("/store-reviews/play-home")));
}

TEST(RootNavigation, OpenHistoryAndOpenInInspector) {
    NavFixture f;
    f.nav.openHistory(std::nullopt);
    EXPECT_EQ(f.nav.currentPlatform(), AppPlatform::ios);
    EXPECT_EQ(f.nav.selectedTab(), RootTab::history);

    NavFixture g;
    g.nav.switchPlatform(AppPlatform::ios);
    g.nav.selectTab(RootTab::store);
    g.nav.openHistory(QVariantMap{{QStringLiteral("platform"), QStringLiteral("android")}});
    EXPECT_EQ(g.nav.currentPlatform(), AppPlatform::android);
    ASSERT_TRUE(g.settle(AppPlatform::android));
    EXPECT_EQ(g.nav.shownTab(AppPlatform::android), RootTab::history);

    NavFixture h;
    h.context.setQueuePresented(true);
    h.nav.openInInspector({{QStringLiteral("platform"), QStringLiteral("android")}});  // no path: nothing
    EXPECT_TRUE(h.context.isQueuePresented());
    EXPECT_FALSE(h.nav.currentPlatform());
    h.nav.openInInspector({{QStringLiteral("path"), QStringLiteral("/tmp/a.apk")}, {QStringLiteral("platform"), QStringLiteral("android")}});
    EXPECT_FALSE(h.context.isQueuePresented());
    EXPECT_EQ(h.nav.currentPlatform(), AppPlatform::android);
    EXPECT_EQ(h.nav.selectedTab(), RootTab::artifactCheck);
    EXPECT_EQ(h.context.artifactCheck().generation(AppPlatform::android), 1);
}

TEST(RootNavigation, RemembersTheLastGroupPageAndTapReturnsToIt) {
    NavFixture f;
    f.nav.switchPlatform(AppPlatform::ios);
    f.nav.selectTab(RootTab::ota);
    f.nav.selectTab(RootTab::store);
    EXPECT_EQ(f.nav.lastGroupTab(), RootTab::ota);
    f.nav.tapTab(RootTab::build);
    EXPECT_EQ(f.nav.selectedTab(), RootTab::ota);
}

TEST(RootNavigation, APIKeyAddRequestSetsTheFlagPostsAndSelectsTheTab) {
    NavFixture f;
    RootNavigation::addRequestPending() = false;
    f.nav.switchPlatform(AppPlatform::ios);
    f.nav.requestAPIKeyAdd();
    EXPECT_TRUE(RootNavigation::addRequestPending());
    EXPECT_EQ(f.nav.selectedTab(), RootTab::apiKeys);
    RootNavigation::addRequestPending() = false;
}

TEST(RootNavigation, OpenHistoryFindsTheRecordsPlatformAndReadsItsUnreadBuilds) {
    NavFixture f;
    BuildRecord record;
    record.id = QUuid::createUuid();
    record.platform = AppPlatform::android;
    record.title = QStringLiteral("앱");
    f.context.history().add(record);
    EXPECT_EQ(f.context.unreadCount(AppPlatform::android), 1);
    f.nav.switchPlatform(AppPlatform::ios);
    f.nav.openHistory(QVariantMap{{QStringLiteral("recordID"), record.id.toString(QUuid::WithoutBraces)}});
    EXPECT_EQ(f.nav.currentPlatform(), AppPlatform::android);
    EXPECT_EQ(f.nav.selectedTab(), RootTab::history);
    EXPECT_EQ(f.context.unreadCount(AppPlatform::android), 0);
    // While the history page is selected, new builds of the current platform are read at once.
    BuildRecord next = record;
    next.id = QUuid::createUuid();
    f.context.history().add(next);
    EXPECT_EQ(f.context.unreadCount(AppPlatform::android), 0);
    f.context.history().finishPendingWrites();
}
