#include "app/RootTabs.h"

#include <QCoreApplication>
#include <QUuid>

namespace RootTabs {
namespace {
struct RootTabsTexts {
    Q_DECLARE_TR_FUNCTIONS(RootView)
};
} // namespace

QString caseName(RootTab tab) {
    static const char *const names[] = {"build", "profiles", "artifactCheck", "ota", "store",
                                        "apiKeys", "library", "cleanup", "history"};
    return QString::fromLatin1(names[static_cast<int>(tab)]);
}

QList<RootTab> visibleTabs(AppPlatform platform) {
    using T = RootTab;
    if (platform == AppPlatform::ios)
        return {T::build, T::profiles, T::store, T::library, T::artifactCheck, T::ota, T::cleanup, T::apiKeys, T::history};
    return {T::build, T::store, T::apiKeys, T::artifactCheck, T::library, T::ota, T::history};
}

RootTab validTab(RootTab tab, AppPlatform platform) {
    return visibleTabs(platform).contains(tab) ? tab : RootTab::build;
}

bool isInFixedBuildGroupSet(RootTab tab) {
    return tab == RootTab::build || tab == RootTab::library || tab == RootTab::ota || tab == RootTab::cleanup
           || tab == RootTab::history;
}

bool isBuildGroupTab(RootTab tab, AppPlatform platform) {
    return isInFixedBuildGroupSet(tab) || (platform == AppPlatform::ios && tab == RootTab::artifactCheck);
}

QList<RootTab> buildGroup(const QList<RootTab> &visible, AppPlatform platform) {
    QList<RootTab> group;
    for (RootTab tab : visible)
        if (isBuildGroupTab(tab, platform))
            group << tab;
    if (group.size() > 1 && group.contains(RootTab::build))
        return group;
    return {};
}

QList<RootTab> collapsedTabs(const QList<RootTab> &visible, AppPlatform platform) {
    const QList<RootTab> group = buildGroup(visible, platform);
    if (group.isEmpty())
        return visible;
    QList<RootTab> entries;
    for (RootTab tab : visible)
        if (!group.contains(tab) || tab == group.first())
            entries << tab;
    return entries;
}

QString buildTabTitle(int running) {
    const QString title = RootTabsTexts::tr("앱 빌드");
    if (running < 1)
        return title;
    return RootTabsTexts::tr("%1 · 빌드중").arg(title);
}

QString historyTabTitle(int unread) {
    if (unread < 1) return RootTabsTexts::tr("히스토리");
    return RootTabsTexts::tr("히스토리 %1").arg(unread);
}

RootTabItem tabItem(RootTab tab, AppPlatform platform, int running, int unread) {
    RootTabItem item;
    item.tab = tab;
    switch (tab) {
    case RootTab::build:
        item.title = buildTabTitle(running);
        if (running >= 1) {
            item.icon = QStringLiteral("arrow.triangle.2.circlepath");
            item.badge = QString::number(running);
            item.badgeName = RootTabsTexts::tr("빌드 %n개 진행 중", nullptr, running);
            item.pulsing = true;
        } else {
            item.icon = platform == AppPlatform::ios ? QStringLiteral("arrow.down.app") : QStringLiteral("shippingbox");
        }
        break;
    case RootTab::profiles:
        item.title = RootTabsTexts::tr("프로파일");
        item.icon = QStringLiteral("doc.badge.gearshape");
        break;
    case RootTab::artifactCheck:
        item.title = RootTabsTexts::tr("산출물 검사");
        item.icon = QStringLiteral("checklist");
        break;
    case RootTab::ota:
        item.title = RootTabsTexts::tr("OTA 배포");
        item.icon = QStringLiteral("qrcode");
        break;
    case RootTab::store:
        item.title = RootTabsTexts::tr("스토어 배포");
        item.icon = QStringLiteral("storefront");
        break;
    case RootTab::apiKeys:
        item.title = RootTabsTexts::tr("API 키");
        item.icon = QStringLiteral("key");
        break;
    case RootTab::library:
        item.title = RootTabsTexts::tr("라이브러리");
        item.icon = QStringLiteral("books.vertical");
        break;
    case RootTab::cleanup: {
        static const QString cleanupTitle = RootTabsTexts::tr("IPA 정리");
        item.title = cleanupTitle;
        item.icon = QStringLiteral("trash");
        break;
    }
    case RootTab::history:
        item.title = historyTabTitle(unread);
        item.icon = QStringLiteral("clock.arrow.circlepath");
        if (unread >= 1)
            item.badge = QString::number(unread);
        break;
    }
    return item;
}

RootTabItem groupItem(RootTabItem item, int historyUnread, bool historyInGroup) {
    item.title = RootTabsTexts::tr("빌드");
    if (item.pulsing)
        return item;
    item.icon = QStringLiteral("hammer");
    if (historyUnread >= 1 && historyInGroup) {
        item.badge = QString::number(historyUnread);
        item.badgeName = RootTabsTexts::tr("읽지 않은 기록 %1개").arg(historyUnread);
    } else {
        item.badge.reset();
        item.badgeName.clear();
    }
    return item;
}

QList<RootTabItem> items(AppPlatform platform, int running, int unread) {
    const QList<RootTab> visible = visibleTabs(platform);
    const QList<RootTab> group = buildGroup(visible, platform);
    QList<RootTabItem> result;
    for (RootTab tab : collapsedTabs(visible, platform)) {
        RootTabItem item = tabItem(tab, platform, running, unread);
        if (!group.isEmpty() && tab == group.first())
            item = groupItem(item, unread, group.contains(RootTab::history));
        result << item;
    }
    return result;
}

QString pageTitle(RootTab tab, ProfileSection section) {
    switch (tab) {
    case RootTab::build:
        return RootTabsTexts::tr("앱 빌드");
    case RootTab::profiles: return ProfileSections::title(section);
    case RootTab::artifactCheck:
        return RootTabsTexts::tr("산출물 검사");
    case RootTab::ota:
        return RootTabsTexts::tr("OTA 배포");
    case RootTab::store:
        return RootTabsTexts::tr("스토어 배포");
    case RootTab::apiKeys:
        return RootTabsTexts::tr("API 키 관리");
    case RootTab::library:
        return RootTabsTexts::tr("라이브러리");
    case RootTab::cleanup:
        return RootTabsTexts::tr("IPA 정리");
    case RootTab::history:
        return RootTabsTexts::tr("히스토리");
    }
    return {};
}

QString groupSymbol(RootTab tab, AppPlatform platform) {
    switch (tab) {
    case RootTab::build: return platform == AppPlatform::ios ? QStringLiteral("arrow.down.app") : QStringLiteral("shippingbox");
    case RootTab::artifactCheck: return QStringLiteral("checklist");
    case RootTab::ota: return QStringLiteral("qrcode");
    case RootTab::library: return QStringLiteral("books.vertical");
    case RootTab::cleanup: return QStringLiteral("trash");
    case RootTab::history: return QStringLiteral("clock.arrow.circlepath");
    default: return QStringLiteral("circle");
    }
}

std::optional<AppPlatform> notificationPlatform(
    const std::optional<QVariantMap> &userInfo,
    const std::function<std::optional<AppPlatform>(const QUuid &)> &recordPlatform) {
    if (!userInfo)
        return std::nullopt;
    const QVariant platform = userInfo->value(QStringLiteral("platform"));
    if (platform.typeId() == QMetaType::QString)
        if (const auto parsed = AppPlatforms::fromRawValue(platform.toString()))
            return parsed;
    const QVariant record = userInfo->value(QStringLiteral("recordID"));
    if (record.typeId() == QMetaType::QString) {
        const QUuid id = QUuid::fromString(record.toString());
        if (!id.isNull() && recordPlatform)
            return recordPlatform(id);
    }
    return std::nullopt;
}

RootTab tapSelection(RootTab tapped, RootTab selected, RootTab lastGroupTab, AppPlatform platform) {
    const QList<RootTab> group = buildGroup(visibleTabs(platform), platform);
    if (!group.isEmpty() && tapped == group.first()) {
        if (group.contains(selected))
            return selected;
        return group.contains(lastGroupTab) ? lastGroupTab : tapped;
    }
    return tapped;
}

RootTab selectedItemTab(RootTab selected, AppPlatform platform) {
    const QList<RootTab> group = buildGroup(visibleTabs(platform), platform);
    return !group.isEmpty() && group.contains(selected) ? group.first() : selected;
}

} // namespace RootTabs
