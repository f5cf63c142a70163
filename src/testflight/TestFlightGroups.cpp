#include "testflight/TestFlightController.h"

#include "base/TextRules.h"

std::optional<TFGroup> TestFlightController::selectedGroup() const {
    if (!m_selectedGroupID) return std::nullopt;
    const TFGroup *group = loadedGroup(*m_selectedGroupID);
    if (!group) return std::nullopt;
    return effectiveGroup(*group);
}

TFGroup TestFlightController::effectiveGroup(const TFGroup &group) const {
    TFGroup g = group;
    const auto settings = m_draft.groupSettings.constFind(group.id);
    if (settings != m_draft.groupSettings.constEnd()) {
        g.name = settings->to.name;
        g.hasAccessToAllBuilds = settings->to.hasAccessToAllBuilds;
        g.publicLinkEnabled = settings->to.publicLinkEnabled;
        g.publicLinkLimitEnabled = settings->to.publicLinkLimitEnabled;
        g.publicLinkLimit = settings->to.publicLinkLimit;
    }
    for (const TFGroupBuildDraft &e : m_draft.groupBuilds) {
        if (e.groupID != group.id) continue;
        if (e.add && !g.buildIDs.contains(e.buildID)) g.buildIDs.prepend(e.buildID);
        else if (!e.add) g.buildIDs.removeAll(e.buildID);
    }
    return g;
}

void TestFlightController::selectGroup(const QString &groupID) {
    m_selectedGroupID = groupID;
    Q_EMIT changed();
    loadTestersIfNeeded(groupID); // not awaited; another selection does not stop it
}

bool TestFlightController::hasPendingGroupChanges(const QString &groupID) const {
    if (m_draft.groupSettings.contains(groupID)) return true;
    const auto inGroup = [&](const auto &map) {
        return std::any_of(map.begin(), map.end(), [&](const auto &e) { return e.groupID == groupID; });
    };
    return inGroup(m_draft.groupBuilds) || inGroup(m_draft.testerAdds) || inGroup(m_draft.testerRemovals);
}

void TestFlightController::storeGroupSettings(const TFGroupSettings &wanted, const TFGroup &loaded) {
    const TFGroupSettingsDraft entry{loaded.id, loaded.isInternalGroup, TFGroupSettings::of(loaded), wanted};
    editDraft([&](TFDraft &draft) { draft.setGroupSettings(entry); });
}

void TestFlightController::editGroupSettings(const TFGroup &group, const std::function<void(TFGroupSettings &)> &change) {
    const TFGroup *loaded = loadedGroup(group.id);
    if (!loaded) return;
    const TFGroup copy = *loaded;
    const auto pending = m_draft.groupSettings.constFind(group.id);
    TFGroupSettings wanted = pending != m_draft.groupSettings.constEnd() ? pending->to : TFGroupSettings::of(copy);
    change(wanted);
    storeGroupSettings(wanted, copy);
}

void TestFlightController::renameGroup(const TFGroup &group, const QString &name) {
    const QString trimmed = TextRules::trimmed(name, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty()) return;
    editGroupSettings(group, [&](TFGroupSettings &s) { s.name = trimmed; });
}

void TestFlightController::setAutoDistribute(bool on, const TFGroup &group) {
    editGroupSettings(group, [&](TFGroupSettings &s) { s.hasAccessToAllBuilds = on; });
}

void TestFlightController::setPublicLinkEnabled(bool on, const TFGroup &group) {
    editGroupSettings(group, [&](TFGroupSettings &s) { s.publicLinkEnabled = on; });
}

void TestFlightController::setPublicLinkLimit(bool enabled, qint64 limit, const TFGroup &group) {
    editGroupSettings(group, [&](TFGroupSettings &s) {
        s.publicLinkLimitEnabled = enabled;
        if (enabled) s.publicLinkLimit = limit; // switched off, the last number is kept
    });
}

QCoro::Task<bool> TestFlightController::createGroup(QString name, bool isInternal) {
    const QString trimmed = TextRules::trimmed(name, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty() || !m_appID) co_return false;
    const QString appID = *m_appID;
    const ResultGuard target = forConfiguration();
    ActionBody body = [this, target, appID, trimmed, isInternal](AppleConnectCredentials key) -> QCoro::Task<void> {
        // The group belongs to the app and key the action started with: the lists of another
        // app are left alone, and the history entry is that app's.
        const std::optional<TFGroup> group = co_await m_api.createGroup(appID, trimmed, isInternal, key);
        if (!target.ownerAlive()) co_return;
        if (target.stillCurrent() && group) {
            m_groups << *group;
            m_selectedGroupID = group->id;
            m_testers.insert(group->id, {});
            Q_EMIT changed();
        } else if (target.stillCurrent()) {
            QList<TFGroup> groups = co_await m_api.fetchGroups(appID, key);
            if (!target.ownerAlive()) co_return;
            if (target.stillCurrent()) {
                m_groups = groups;
                Q_EMIT changed();
            }
        }
        record(appID, QStringLiteral("groupCreated"), tr("TestFlight 그룹 만들기"), trimmed);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    const bool created = co_await runAction(tr("그룹 만드는 중…"), tr("「%1」 그룹을 만들었습니다").arg(trimmed), std::move(body));
    co_return created &&target.stillCurrent();
}

void TestFlightController::dropGroupFromDraft(const QString &appID, const QString &groupID) {
    changeDraftOf(appID, [&](TFDraft &draft) {
        draft.groupSettings.remove(groupID);
        const auto ofGroup = [&](const auto &entry) { return entry.value().groupID == groupID; };
        draft.groupBuilds.removeIf(ofGroup);
        draft.testerAdds.removeIf(ofGroup);
        draft.testerRemovals.removeIf(ofGroup);
    });
}

QCoro::Task<void> TestFlightController::deleteGroup(TFGroup group) {
    ActionBody body = [this, group](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard target = forConfiguration();
        const QString appID = m_appID.value_or(QString());
        co_await m_api.deleteGroup(group.id, key);
        if (!target.ownerAlive()) co_return;
        if (target.stillCurrent()) {
            m_groups.removeIf([&](const TFGroup &g) { return g.id == group.id; });
            m_testers.remove(group.id);
            if (m_selectedGroupID == group.id)
                m_selectedGroupID = m_groups.isEmpty() ? std::nullopt : std::optional(m_groups.first().id);
            Q_EMIT changed();
        }
        // The app it was deleted for keeps no change for it, whether shown or not.
        dropGroupFromDraft(appID, group.id);
        record(appID, QStringLiteral("groupDeleted"), tr("TestFlight 그룹 삭제"), group.name);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await runAction(tr("그룹 지우는 중…"), tr("「%1」 그룹을 지웠습니다").arg(group.name), std::move(body));
}
