#include "testflight/TFGroupDesk.h"

#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"

#include "base/TextRules.h"

TFGroupDesk::TFGroupDesk(TestFlightController &owner, TestFlightAPI api) : m_owner(owner), m_api(std::move(api)) {}

void TFGroupDesk::keepSelection() {
    if (m_selectedGroupID && m_owner.group(*m_selectedGroupID)) return;
    const QList<TFGroup> &groups = m_owner.groups();
    m_selectedGroupID = groups.isEmpty() ? std::nullopt : std::optional(groups.first().id);
}

std::optional<TFGroup> TFGroupDesk::selectedGroup() const {
    if (!m_selectedGroupID) return std::nullopt;
    const TFGroup *group = m_owner.group(*m_selectedGroupID);
    if (!group) return std::nullopt;
    return effectiveGroup(*group);
}

TFGroup TFGroupDesk::effectiveGroup(const TFGroup &group) const {
    const TFDraft &draft = m_owner.draft();
    TFGroup g = group;
    const auto settings = draft.groupSettings.constFind(group.id);
    if (settings != draft.groupSettings.constEnd()) {
        g.name = settings->to.name;
        g.hasAccessToAllBuilds = settings->to.hasAccessToAllBuilds;
        g.publicLinkEnabled = settings->to.publicLinkEnabled;
        g.publicLinkLimitEnabled = settings->to.publicLinkLimitEnabled;
        g.publicLinkLimit = settings->to.publicLinkLimit;
    }
    for (const TFGroupBuildDraft &e : draft.groupBuilds) {
        if (e.groupID != group.id) continue;
        if (e.add && !g.buildIDs.contains(e.buildID))
            g.buildIDs.prepend(e.buildID);
        else if (!e.add)
            g.buildIDs.removeAll(e.buildID);
    }
    return g;
}

QList<TFGroup> TFGroupDesk::effectiveGroups() const {
    QList<TFGroup> groups;
    for (const TFGroup &g : m_owner.groups())
        groups << effectiveGroup(g);
    return groups;
}

void TFGroupDesk::selectGroup(const QString &groupID) {
    m_selectedGroupID = groupID;
    Q_EMIT groupChoiceChanged();
    m_owner.testerDesk().loadTestersIfNeeded(groupID); // not awaited; another selection does not stop it
}

bool TFGroupDesk::hasPendingGroupChanges(const QString &groupID) const {
    const TFDraft &draft = m_owner.draft();
    if (draft.groupSettings.contains(groupID)) return true;
    const auto inGroup = [&](const auto &map) {
        return std::any_of(map.begin(), map.end(), [&](const auto &e) { return e.groupID == groupID; });
    };
    return inGroup(draft.groupBuilds) || inGroup(draft.testerAdds) || inGroup(draft.testerRemovals);
}

void TFGroupDesk::storeGroupSettings(const TFGroupSettings &wanted, const TFGroup &loaded) {
    const TFGroupSettingsDraft entry{loaded.id, loaded.isInternalGroup, TFGroupSettings::of(loaded), wanted};
    m_owner.editDraft([&](TFDraft &draft) { draft.setGroupSettings(entry); });
}

void TFGroupDesk::editGroupSettings(const TFGroup &group, const std::function<void(TFGroupSettings &)> &change) {
    const TFGroup *loaded = m_owner.group(group.id);
    if (!loaded) return;
    const TFGroup copy = *loaded;
    const TFDraft &draft = m_owner.draft();
    const auto pending = draft.groupSettings.constFind(group.id);
    TFGroupSettings wanted = pending != draft.groupSettings.constEnd() ? pending->to : TFGroupSettings::of(copy);
    change(wanted);
    storeGroupSettings(wanted, copy);
}

void TFGroupDesk::renameGroup(const TFGroup &group, const QString &name) {
    const QString trimmed = TextRules::trimmed(name, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty()) return;
    editGroupSettings(group, [&](TFGroupSettings &s) { s.name = trimmed; });
}

void TFGroupDesk::setAutoDistribute(bool on, const TFGroup &group) {
    editGroupSettings(group, [&](TFGroupSettings &s) { s.hasAccessToAllBuilds = on; });
}

void TFGroupDesk::setPublicLinkEnabled(bool on, const TFGroup &group) {
    editGroupSettings(group, [&](TFGroupSettings &s) { s.publicLinkEnabled = on; });
}

void TFGroupDesk::setPublicLinkLimit(bool enabled, qint64 limit, const TFGroup &group) {
    editGroupSettings(group, [&](TFGroupSettings &s) {
        s.publicLinkLimitEnabled = enabled;
        if (enabled) s.publicLinkLimit = limit; // switched off, the last number is kept
    });
}

QCoro::Task<bool> TFGroupDesk::createGroup(QString name, bool isInternal) {
    const QString trimmed = TextRules::trimmed(name, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty() || !m_owner.appID()) co_return false;
    const QString appID = *m_owner.appID();
    const ResultGuard target = m_owner.forConfiguration();
    TestFlightController::ActionBody body = [this, target, appID, trimmed,
                                             isInternal](AppleConnectCredentials key) -> QCoro::Task<void> {
        // The group belongs to the app and key the action started with: the lists of another
        // app are left alone, and the history entry is that app's.
        const std::optional<TFGroup> group = co_await m_api.createGroup(appID, trimmed, isInternal, key);
        if (!target.ownerAlive()) co_return;
        if (target.stillCurrent() && group) {
            // A new group has no testers to read; it is chosen before the list showing it is announced.
            m_owner.testerDesk().adoptTesters(group->id, {});
            m_selectedGroupID = group->id;
            QList<TFGroup> groups = m_owner.groups();
            groups << *group;
            m_owner.setGroups(std::move(groups));
            Q_EMIT groupChoiceChanged();
        } else if (target.stillCurrent()) {
            QList<TFGroup> groups = co_await m_api.fetchGroups(appID, key);
            if (!target.ownerAlive()) co_return;
            if (target.stillCurrent()) m_owner.setGroups(std::move(groups));
        }
        m_owner.record(appID, QStringLiteral("groupCreated"), tr("TestFlight 그룹 만들기"), trimmed);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    const bool created = co_await m_owner.runAction(tr("그룹 만드는 중…"),
                                                    tr("「%1」 그룹을 만들었습니다").arg(trimmed), std::move(body));
    co_return created &&target.stillCurrent();
}

void TFGroupDesk::dropGroupFromDraft(const QString &appID, const QString &groupID) {
    m_owner.changeDraftOf(appID, [&](TFDraft &draft) {
        draft.groupSettings.remove(groupID);
        const auto ofGroup = [&](const auto &entry) { return entry.value().groupID == groupID; };
        draft.groupBuilds.removeIf(ofGroup);
        draft.testerAdds.removeIf(ofGroup);
        draft.testerRemovals.removeIf(ofGroup);
    });
}

QCoro::Task<void> TFGroupDesk::deleteGroup(TFGroup group) {
    TestFlightController::ActionBody body = [this, group](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard target = m_owner.forConfiguration();
        const QString appID = m_owner.appID().value_or(QString());
        co_await m_api.deleteGroup(group.id, key);
        if (!target.ownerAlive()) co_return;
        if (target.stillCurrent()) {
            QList<TFGroup> groups = m_owner.groups();
            groups.removeIf([&](const TFGroup &g) { return g.id == group.id; });
            m_owner.testerDesk().forgetTesters(group.id);
            const bool chosen = m_selectedGroupID == group.id;
            if (chosen) m_selectedGroupID = groups.isEmpty() ? std::nullopt : std::optional(groups.first().id);
            m_owner.setGroups(std::move(groups));
            if (chosen) Q_EMIT groupChoiceChanged();
        }
        // The app it was deleted for keeps no change for it, whether shown or not.
        dropGroupFromDraft(appID, group.id);
        m_owner.record(appID, QStringLiteral("groupDeleted"), tr("TestFlight 그룹 삭제"), group.name);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await m_owner.runAction(tr("그룹 지우는 중…"), tr("「%1」 그룹을 지웠습니다").arg(group.name), std::move(body));
}
