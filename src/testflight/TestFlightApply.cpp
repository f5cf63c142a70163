#include "testflight/TestFlightController.h"

#include "testflight/TestFlightAttempt.h"

namespace {

// Ends an apply whose app or key was switched while a request ran: the rest is not sent with a
// key or into a draft that is no longer the chosen one.
class SwitchedDuringApply : public std::exception {};

} // namespace

QCoro::Task<void> TestFlightController::apply() {
    co_await applyChanges();
}

QCoro::Task<bool> TestFlightController::applyChanges() {
    if (m_draft.changeCount() == 0 || !draftProblems().isEmpty() || !m_appID) co_return false;
    const QString appID = *m_appID;
    const int count = m_draft.changeCount();
    const TFDraft snapshot = m_draft;
    const ResultGuard owner(this);
    bool switched = false;
    ActionBody body = [this, snapshot, appID, &switched](AppleConnectCredentials key) -> QCoro::Task<void> {
            try {
                co_await applySteps(snapshot, key, appID);
            } catch (const SwitchedDuringApply &) {
                switched = true;
            }
        };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    const bool applied = co_await runAction(tr("TestFlight 변경 적용 중…"), tr("TestFlight 변경을 적용했습니다"), std::move(body));
    if (!owner.ownerAlive()) co_return false;
    // What the steps took out of the draft is saved now, however they ended.
    if (m_draftSave.isActive()) saveDraft();
    if (switched) co_return false;
    QSet<QString> touched;
    for (const QString &id : testerDraftGroupIDs(snapshot.testerAdds) + testerDraftGroupIDs(snapshot.testerRemovals))
        touched.insert(id);
    co_await refreshAfterApply(appID, touched);
    if (!owner.ownerAlive()) co_return false;
    if (applied) record(appID, QStringLiteral("applied"), tr("TestFlight 변경 적용"), QString(), count);
    co_return applied;
}

QCoro::Task<void> TestFlightController::applySteps(TFDraft snapshot, AppleConnectCredentials key, QString appID) {
    const ResultGuard guard = forConfiguration();
    // After each request: the entry leaves the live draft (unless the user changed it meanwhile)
    // and the draft is saved soon, together with the entries sent until then, so a failure later
    // keeps exactly what was not sent and an apply costs what it sends.
    const auto sent = [&](auto member, const QString &entryKey, const auto &entry) {
        if (!guard.ownerAlive()) throw SwitchedDuringApply();
        m_actions.invalidate();
        if (m_appID == appID) {
            auto &live = m_draft.*member;
            if (live.contains(entryKey) && live.value(entryKey) == entry) {
                live.remove(entryKey);
                Q_EMIT changed();
                saveDraftSoon();
            }
        }
        if (!guard.stillCurrent()) throw SwitchedDuringApply();
    };

    for (auto it = snapshot.groupSettings.cbegin(); it != snapshot.groupSettings.cend(); ++it) {
        co_await m_api.updateGroup(it->groupID, it->patchAttributes(), key);
        sent(&TFDraft::groupSettings, it.key(), it.value());
    }
    for (auto it = snapshot.groupBuilds.cbegin(); it != snapshot.groupBuilds.cend(); ++it) {
        co_await m_api.setGroupBuild(it->groupID, it->buildID, it->add, key);
        sent(&TFDraft::groupBuilds, it.key(), it.value());
    }
    for (auto it = snapshot.testerRemovals.cbegin(); it != snapshot.testerRemovals.cend(); ++it) {
        const QStringList one(it->testerID);
        co_await m_api.removeTesters(it->groupID, one, key);
        sent(&TFDraft::testerRemovals, it.key(), it.value());
    }
    QList<std::pair<QString, TFTesterAddDraft>> adds;
    for (auto it = snapshot.testerAdds.cbegin(); it != snapshot.testerAdds.cend(); ++it)
        adds.append({it.key(), it.value()});
    sortTesterAddEntriesByKey(adds);
    for (const auto &entry : adds) {
        co_await m_api.addTester(entry.second.groupID, entry.second.email, entry.second.firstName, entry.second.lastName, key);
        sent(&TFDraft::testerAdds, entry.first, entry.second);
    }
    for (auto it = snapshot.autoNotify.cbegin(); it != snapshot.autoNotify.cend(); ++it) {
        co_await m_api.setAutoNotify(it->detailID, it->to, key);
        sent(&TFDraft::autoNotify, it.key(), it.value());
    }
    QList<std::pair<QString, TFWhatsNewDraft>> texts;
    for (auto it = snapshot.whatsNew.cbegin(); it != snapshot.whatsNew.cend(); ++it)
        texts.append({it.key(), it.value()});
    sortWhatsNewEntriesByKey(texts);
    for (const auto &entry : texts) {
        const TFWhatsNewDraft &text = entry.second;
        co_await m_api.saveLocalization(text.buildID, text.localizationID, text.locale, text.to, key);
        sent(&TFDraft::whatsNew, entry.first, text);
    }
    if (snapshot.reviewDetail) {
        const TFReviewDetailDraft review = *snapshot.reviewDetail;
        // Only what the user changed is sent: a password left as read (or one the keyring could
        // not give back) never replaces the one App Store Connect holds.
        co_await m_api.updateReviewDetail(review.to.id, review.patchAttributes(), key);
        if (!guard.ownerAlive()) throw SwitchedDuringApply();
        m_actions.invalidate();
        if (m_appID == appID) {
            m_reviewDetail = review.to;
            Q_EMIT changed();
            if (m_draft.reviewDetail == review) clearReviewDetailDraft();
        }
        if (!guard.stillCurrent()) throw SwitchedDuringApply();
    }
}

QCoro::Task<void> TestFlightController::refreshAfterApply(QString appID, QSet<QString> groupIDs) {
    if (!m_credentials || m_appID != appID) co_return;
    const AppleConnectCredentials key = *m_credentials;
    const ResultGuard guard = forConfiguration();
    QStringList ids(groupIDs.begin(), groupIDs.end());
    ids.sort();
    // A list read while an action went out may predate it: the refresh then starts over. A
    // failed read leaves its list as it was.
    for (bool again = true; again;) {
        const ResultGuard unchanged = beforeActions();
        auto buildsRead = attempt(m_api.fetchBuilds(appID, key));
        const Attempt<QList<TFBuild>> builds = co_await std::move(buildsRead);
        if (!guard.stillCurrent()) co_return;
        if ((again = !unchanged.stillCurrent())) continue;
        if (builds.value) {
            m_builds = *builds.value;
            Q_EMIT changed();
        }
        auto groupsRead = attempt(m_api.fetchGroups(appID, key));
        const Attempt<QList<TFGroup>> groups = co_await std::move(groupsRead);
        if (!guard.stillCurrent()) co_return;
        if ((again = !unchanged.stillCurrent())) continue;
        if (groups.value) {
            m_groups = *groups.value;
            Q_EMIT changed();
        }
        for (const QString &groupID : ids) {
            auto testersRead = attempt(m_api.fetchTesters(groupID, key));
            const Attempt<QList<TFTester>> testers = co_await std::move(testersRead);
            if (!guard.stillCurrent()) co_return;
            if ((again = !unchanged.stillCurrent())) break;
            if (testers.value) {
                m_testers.insert(groupID, *testers.value);
                Q_EMIT changed();
            }
        }
    }
}
