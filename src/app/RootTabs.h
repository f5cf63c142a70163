#pragma once

#include "base/AppPlatform.h"
#include "base/RootTab.h"
#include "provisioning/ProfileSection.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

// One page of the main window: a tab of one platform's workspace.
struct PageID {
    AppPlatform platform = AppPlatform::ios;
    RootTab tab = RootTab::build;
    bool operator==(const PageID &) const = default;
};
inline size_t qHash(const PageID &page, size_t seed = 0) {
    return qHashMulti(seed, AppPlatforms::rawValue(page.platform), static_cast<int>(page.tab));
}

// What the floating tab bar draws for one entry.
struct RootTabItem {
    RootTab tab = RootTab::build;
    QString title;
    QString icon;                  // symbol name
    std::optional<QString> badge;  // decimal count, no cap
    QString badgeName;             // what the badge counts, in words, for a screen reader
    bool pulsing = false;
    bool operator==(const RootTabItem &) const = default;
};

// The fixed rules of the tab bar: which tabs a platform has, how the build group collapses, the
// items' titles, symbols and badges, and the page titles.
namespace RootTabs {

QString caseName(RootTab tab);
QList<RootTab> visibleTabs(AppPlatform platform);
RootTab validTab(RootTab tab, AppPlatform platform);
bool isBuildGroupTab(RootTab tab, AppPlatform platform);
// The fixed set {build, library, ota, cleanup, history}, whatever the platform.
bool isInFixedBuildGroupSet(RootTab tab);

QList<RootTab> buildGroup(const QList<RootTab> &visible, AppPlatform platform);
QList<RootTab> collapsedTabs(const QList<RootTab> &visible, AppPlatform platform);

QString buildTabTitle(int running);
QString historyTabTitle(int unread);
RootTabItem tabItem(RootTab tab, AppPlatform platform, int running, int unread);
RootTabItem groupItem(RootTabItem firstMember, int historyUnread, bool historyInGroup);
// The tab bar entries of a platform, the group's entry already turned into the group item.
QList<RootTabItem> items(AppPlatform platform, int running, int unread);

QString pageTitle(RootTab tab, ProfileSection section);
QString groupSymbol(RootTab tab, AppPlatform platform);

// The platform an open-history notification refers to: "platform" matched exactly, else the
// platform of the record whose id "recordID" names.
std::optional<AppPlatform> notificationPlatform(
    const std::optional<QVariantMap> &userInfo,
    const std::function<std::optional<AppPlatform>(const QUuid &)> &recordPlatform);

// What a tap on an item selects, given the current selection and the remembered group page.
RootTab tapSelection(RootTab tapped, RootTab selected, RootTab lastGroupTab, AppPlatform platform);
// The item drawn as selected.
RootTab selectedItemTab(RootTab selected, AppPlatform platform);

} // namespace RootTabs
