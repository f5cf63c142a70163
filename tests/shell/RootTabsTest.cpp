#include "app/RootTabs.h"
#include "ui/FloatingTabBar.h"

#include <QAccessible>

#include <gtest/gtest.h>

using T = RootTab;

TEST(RootTabs, BuildGroupCollapsesPerPlatform) {
    EXPECT_EQ(RootTabs::buildGroup(RootTabs::visibleTabs(AppPlatform::ios), AppPlatform::ios),
              (QList<T>{T::build, T::library, T::artifactCheck, T::ota, T::cleanup, T::history}));
    EXPECT_EQ(RootTabs::collapsedTabs(RootTabs::visibleTabs(AppPlatform::ios), AppPlatform::ios),
              (QList<T>{T::build, T::profiles, T::store, T::apiKeys}));
    EXPECT_EQ(RootTabs::buildGroup(RootTabs::visibleTabs(AppPlatform::android), AppPlatform::android),
              (QList<T>{T::build, T::library, T::ota, T::history}));
    EXPECT_EQ(RootTabs::collapsedTabs(RootTabs::visibleTabs(AppPlatform::android), AppPlatform::android),
              (QList<T>{T::build, T::store, T::apiKeys, T::artifactCheck}));
    // One member, or none that is build, means no grouping.
    EXPECT_TRUE(RootTabs::buildGroup({T::build, T::store}, AppPlatform::ios).isEmpty());
    EXPECT_TRUE(RootTabs::buildGroup({T::library, T::ota, T::store}, AppPlatform::ios).isEmpty());
    EXPECT_EQ(RootTabs::collapsedTabs({T::library, T::ota}, AppPlatform::ios), (QList<T>{T::library, T::ota}));
}

TEST(RootTabs, GroupItemShowsRunningJobsElseHistoryUnread) {
    QList<RootTabItem> running = RootTabs::items(AppPlatform::ios, 3, 2);
    EXPECT_EQ(running[0].title, QStringLiteral("빌드"));
    EXPECT_EQ(running[0].icon, QStringLiteral("arrow.triangle.2.circlepath"));
    EXPECT_EQ(running[0].badge, QStringLiteral("3"));
    EXPECT_TRUE(running[0].pulsing);
    QList<RootTabItem> idle = RootTabs::items(AppPlatform::ios, 0, 2);
    EXPECT_EQ(idle[0].title, QStringLiteral("빌드"));
    EXPECT_EQ(idle[0].icon, QStringLiteral("hammer"));
    EXPECT_EQ(idle[0].badge, QStringLiteral("2"));
    EXPECT_FALSE(idle[0].pulsing);
    EXPECT_FALSE(RootTabs::items(AppPlatform::android, 0, 0)[0].badge);
}

// The badge the eye sees beside a tab's title is in the tab's name, in words: the group's "빌드"
// was named "빌드" alone while it showed the history's unread count.
TEST(RootTabs, ATabsBadgeIsInItsName) {
    const struct {
        int running, unread;
        QString name;
    } cases[] = {
        {0, 2, QStringLiteral("빌드, 읽지 않은 기록 2개")},
        {3, 2, QStringLiteral("빌드, 빌드 3개 진행 중")},
        {0, 0, QStringLiteral("빌드")},
    };
    for (const auto &c : cases) {
        QList<FloatingTabItem> items;
        for (const RootTabItem &item : RootTabs::items(AppPlatform::ios, c.running, c.unread))
            items << FloatingTabItem{int(item.tab), item.title, item.icon, item.badge, item.pulsing, item.badgeName};
        FloatingTabBar bar(items, 0);
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(&bar);
        ASSERT_TRUE(row && row->childCount() > 0);
        EXPECT_EQ(row->child(0)->text(QAccessible::Name), c.name) << c.running << " running, " << c.unread << " unread";
    }
}

TEST(RootTabs, ItemTitlesAndUncappedBadges) {
    const RootTabItem history = RootTabs::tabItem(T::history, AppPlatform::ios, 0, 120);
    EXPECT_EQ(history.title, QStringLiteral("히스토리 120"));
    EXPECT_EQ(history.badge, QStringLiteral("120"));
    EXPECT_EQ(RootTabs::tabItem(T::history, AppPlatform::ios, 0, 0).title, QStringLiteral("히스토리"));
    EXPECT_EQ(RootTabs::tabItem(T::build, AppPlatform::android, 1, 0).title, QStringLiteral("앱 빌드 · 빌드중"));
    EXPECT_EQ(RootTabs::tabItem(T::build, AppPlatform::android, 0, 0).icon, QStringLiteral("shippingbox"));
    EXPECT_EQ(RootTabs::pageTitle(T::apiKeys, ProfileSection::library), QStringLiteral("API 키 관리"));
    EXPECT_EQ(RootTabs::pageTitle(T::profiles, ProfileSection::download), QStringLiteral("프로파일 다운로드"));
}

TEST(RootTabs, TapOnTheGroupItemReturnsToTheRememberedPage) {
    EXPECT_EQ(RootTabs::tapSelection(T::build, T::history, T::ota, AppPlatform::ios), T::history);
    EXPECT_EQ(RootTabs::tapSelection(T::build, T::store, T::ota, AppPlatform::ios), T::ota);
    // The remembered page is not in the Android group: the tap selects the tapped tab.
    EXPECT_EQ(RootTabs::tapSelection(T::build, T::store, T::artifactCheck, AppPlatform::android), T::build);
    EXPECT_EQ(RootTabs::tapSelection(T::store, T::history, T::ota, AppPlatform::ios), T::store);
    EXPECT_EQ(RootTabs::selectedItemTab(T::cleanup, AppPlatform::ios), T::build);
    EXPECT_EQ(RootTabs::selectedItemTab(T::artifactCheck, AppPlatform::android), T::artifactCheck);
}

TEST(RootTabs, NotificationPlatformMatchesExactlyThenFallsBackToTheRecord) {
    const QUuid known = QUuid::createUuid();
    auto lookup = [&](const QUuid &id) -> std::optional<AppPlatform> {
        if (id == known)
            return AppPlatform::android;
        return std::nullopt;
    };
    using Info = std::optional<QVariantMap>;
    EXPECT_FALSE(RootTabs::notificationPlatform(std::nullopt, lookup));
    EXPECT_EQ(RootTabs::notificationPlatform(Info{{{QStringLiteral("platform"), QStringLiteral("ios")}}}, lookup),
              AppPlatform::ios);
    EXPECT_EQ(RootTabs::notificationPlatform(
                  Info{{{QStringLiteral("platform"), QStringLiteral("ANDROID")},
                        {QStringLiteral("recordID"), known.toString(QUuid::WithoutBraces)}}},
                  lookup),
              AppPlatform::android);
    EXPECT_FALSE(RootTabs::notificationPlatform(
        Info{{{QStringLiteral("recordID"), QUuid::createUuid().toString()}}}, lookup));
    EXPECT_FALSE(RootTabs::notificationPlatform(Info{{{QStringLiteral("recordID"), QStringLiteral("nope")}}}, lookup));
}
