#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreListing.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreSync.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>

class StoreReleaseDrafts;
class StoreReleaseHistory;
class StoreReleaseNavigation;
class StoreReleaseShots;
class StoreReleaseStatus;
struct StoreApplyOutcome;
struct StoreNextAction;
struct StoreReleaseEnvironment;
namespace StoreEditing {
struct SlotLanding;
} // namespace StoreEditing

// The App Store editor's writes: applying a draft's plan, attaching a build, submitting,
// releasing and starting a new version. One runs at a time, under the busy gate; each takes the
// key, app and version when it starts and stops at the first await after which they are no longer
// the ones selected. What already reached App Store Connect is recorded in the draft of the
// version it was sent for, never in the one selected meanwhile.
class StoreReleasePublishing : public QObject {
    Q_OBJECT
public:
    // All of them outlive it.
    StoreReleasePublishing(const StoreReleaseEnvironment &env, StoreReleaseNavigation &navigation,
                           StoreReleaseListing &listing, StoreReleaseStatus &status, StoreReleaseHistory &history,
                           StoreReleaseDrafts &drafts, StoreReleaseShots &shots, QObject *parent = nullptr);

    QCoro::Task<void> apply();
    QCoro::Task<void> attachBuild(StoreBuild build);
    QCoro::Task<void> submit();
    QCoro::Task<void> release();
    QCoro::Task<void> createVersion(QString versionText);
    void recordRejectionNote(const QString &text);
    StoreNextAction nextAction() const;

private:
    using Write = StoreReleaseListing::Write;
    // Sent for the version of snapshot, whatever is selected meanwhile; each step that reached
    // App Store Connect is recorded in that version's draft.
    QCoro::Task<void> applyPlan(StoreSync::Plan plan, StoreSnapshot snapshot, StoreDraft began,
                                AppleConnectCredentials key, const Write &write);
    // Deletes from App Store Connect the languages the apply created (outcome) that the user
    // removed while it ran; answers those it could not delete.
    QCoro::Task<QStringList> deleteRemovedLanguages(QStringList locales, StoreApplyOutcome outcome,
                                                    AppleConnectCredentials key, const Write &write);
    // land is told what of the set reached App Store Connect after each request that did.
    QCoro::Task<void> applyShotChange(StoreSync::ShotChange change, StoreSnapshot snapshot, AppleConnectCredentials key,
                                      const Write &write, std::function<void(const StoreEditing::SlotLanding &)> land);
    // A request that answers nothing (a build attached, a submission, a release), sent as a write
    // under the gate: the write once App Store Connect took it; none when it did not start, its
    // owner went, or it failed (the failure shown).
    QCoro::Task<std::optional<Write>> sendAnsweringNothing(QString busyText, std::function<QCoro::Task<void>()> request);
    // A write's failure, shown while its version is still the one selected.
    void showWriteFailure(const Write &write, std::exception_ptr failure);
    // Names each request of the apply in the version's journal before it goes, and in steps
    // (which, like write, outlives every request it is handed to).
    StoreApplySending journalSending(const QString &versionID, const Write &write, QStringList &steps);

    const StoreReleaseEnvironment &m_env;
    StoreReleaseNavigation &m_navigation;
    StoreReleaseListing &m_listing;
    StoreReleaseStatus &m_status;
    StoreReleaseHistory &m_history;
    StoreReleaseDrafts &m_drafts;
    StoreReleaseShots &m_shots;
};
