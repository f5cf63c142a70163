#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "platform/DelayTimer.h"
#include "platform/ResultGuard.h"
#include "testflight/TFDraft.h"
#include "testflight/TFRecords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Defaults;
class EditorStatus;
class KeyVaultBackend;
class TFBuildDesk;
class TFChanges;
class TFDraftStore;
class TFFeedbackDesk;
class TFGroupDesk;
class TFTesterDesk;
struct TestFlightAPI;
struct TestFlightEnvironment;

// The TestFlight pages' model for the app and key chosen in the App Store editor: what was read
// of the app that every page shows (its builds and groups), the user's pending edits (a draft
// stored per app, shown as a plan and applied together) and the actions that act at once, one
// at a time. What each page shows and does, and the apply, are in the parts it owns
// (buildDesk() … changes()), each with the state of its own; the parts use what they share
// through the interface below. Lives on the GUI thread. Each part tells its own changes by a
// signal named for them, the controller those of its own state (pageChanged() … loadingChanged())
// and the status part its line: a page hears only the parts it reads.
class TestFlightController : public QObject {
    Q_OBJECT
public:
    explicit TestFlightController(Defaults &defaults, QObject *parent = nullptr);
    TestFlightController(Defaults &defaults, TestFlightEnvironment environment, QObject *parent = nullptr);
    ~TestFlightController() override;

    enum class Page { builds, groups, feedback };
    static QString title(Page page);
    static std::optional<Page> pageFromRaw(const QString &raw);
    static QString rawValue(Page page);
    // The name of the button that reads TestFlight again.
    static QString reloadTitle();
    Page page() const { return m_page; }
    void setPage(Page page);

    // Switches to another app or key; the state of the previous one is dropped (each part drops
    // its own) and the new app's seen list and draft are read. The same app and key id change
    // nothing.
    void configure(const std::optional<QString> &appID, const std::optional<AppleConnectCredentials> &credentials);
    const std::optional<QString> &appID() const { return m_appID; }
    const std::optional<AppleConnectCredentials> &credentials() const { return m_credentials; }
    // The app and key now configured: a result for it applies while neither was switched.
    ResultGuard forConfiguration() const { return ResultGuard::current(this, m_configuration); }

    // Called after an action changed something on App Store Connect, for the editor's history:
    // the app it was done for (which may no longer be the one configured), action id, title,
    // subject and an optional count.
    std::function<void(const QString &, const QString &, const QString &, const StoredText &, std::optional<int>)>
        onRecord;
    void record(const QString &appID, const QString &action, const QString &title, const StoredText &subject,
                std::optional<int> count = {});

    const QList<TFBuild> &builds() const { return m_builds; }
    const QList<TFGroup> &groups() const { return m_groups; }
    // The build of that id as last read; none for none.
    std::optional<TFBuild> build(const std::optional<QString> &buildID) const;
    // The group of that id as last read; null when there is none.
    const TFGroup *group(const QString &groupID) const;
    // What App Store Connect holds now, as an action or an apply learnt it; each announces the change.
    void setBuilds(QList<TFBuild> builds);
    void patchBuild(const QString &buildID, const std::function<void(TFBuild &)> &change);
    void setGroups(QList<TFGroup> groups);
    void patchGroup(const QString &groupID, const std::function<void(TFGroup &)> &change);

    bool isLoading() const { return m_isLoading; }
    bool loaded() const { return m_loaded; }
    // The status line: the busy gate (the App Store editor's when it shares one), the error line
    // and the toast, the store editors' one part, which tells what it shows by statusChanged().
    EditorStatus &status() const { return *m_status; }
    const QString &errorText() const;
    void setErrorText(const QString &text);
    const QString &toastMessage() const;
    void setToastMessage(const QString &text);

    // Loading. None of these throws.
    QCoro::Task<void> load();
    // One load per configuration; a second caller waits for the load under way.
    QCoro::Task<void> loadIfNeeded();
    // Taken as a read of something an action may change starts: stale once an action started,
    // sent a change or ended while the read ran.
    ResultGuard beforeActions() const { return ResultGuard::current(this, m_actions); }

    // Runs one action that acts at once: refused (false, nothing shown) without a key or while
    // another runs; its failure becomes errorText, its success the toast.
    using ActionBody = std::function<QCoro::Task<void>(AppleConnectCredentials)>;
    QCoro::Task<bool> runAction(QString busy, std::optional<QString> done, ActionBody body);
    // Empty while no action runs.
    QString busyAction() const;
    // An action under way sent a change (an apply, one per entry): the reads under way go stale.
    void noteActionStep() { m_actions.invalidate(); }

    const TFDraft &draft() const { return m_draft; }
    // When an edit is written: at once, or within a moment together with the edits made until
    // then (for apply, which changes the draft after every request).
    enum class Save { now, soon };
    void editDraft(const std::function<void(TFDraft &)> &change, Save save = Save::now);
    // Changes the draft of appID, the live one while that app is configured, else the stored one
    // (change must leave the review detail alone: the stored one keeps its password markers).
    void changeDraftOf(const QString &appID, const std::function<void(TFDraft &)> &change, Save save = Save::now);
    void saveDraft();
    // Blocks until the drafts saved so far are written; false when some could not be. For tests
    // and quitting.
    bool flushDrafts();
    // Whether the app's apply journal as last saved is on disk.
    bool journalOnDisk(const QString &appID) const;
    // Before an apply writes a journal of its own: the app's journal file taken in when it was not.
    void takeInJournal(const QString &appID);
    const QString &draftFolder() const;
    void discardDraft();
    void clearReviewDetailDraft();
    // The demo-account password typed into the review draft could not be read back from the
    // keyring: the apply waits until the user has seen the detail and chosen its password.
    bool passwordUnrestored() const { return m_passwordUnrestored; }
    void passwordChosen() { m_passwordUnrestored = false; }
    // The keyring did not answer for a stored password of the review draft (locked, not running):
    // its reason, empty when it gave none; none while it answered for both. The apply waits
    // until it answers; reading TestFlight again (load) asks it again.
    std::optional<QString> passwordsUnanswered() const;
    // The review draft as the detail sheet leaves it: from as App Store Connect holds it, to as
    // the user edited it.
    void editReviewDetail(const TFReviewDetail &from, TFReviewDetail to);

    // The parts, one per page and one for the pending changes.
    // The builds by version, the chosen one, its edits and actions, the beta review detail.
    TFBuildDesk &buildDesk() const { return *m_buildDesk; }
    // The groups as the draft leaves them, the chosen one, their settings.
    TFGroupDesk &groupDesk() const { return *m_groupDesk; }
    // The groups' testers and the account's users, and the invitations and removals pending.
    TFTesterDesk &testerDesk() const { return *m_testerDesk; }
    // The feedback, filtered, the chosen item, its crash log, the seen marks.
    TFFeedbackDesk &feedbackDesk() const { return *m_feedbackDesk; }
    // The plan of pending changes, what keeps them back, and the apply that sends them.
    TFChanges &changes() const { return *m_changes; }

Q_SIGNALS:
    void pageChanged();
    // The builds or the groups as read (or as an action or an apply learnt them).
    void listsChanged();
    // The draft, or what waits on the keyring for its review detail's passwords.
    void draftChanged();
    // A load started or ended, or the app's lists were read.
    void loadingChanged();
    // A load ended (or was dropped by a switch): whoever waits for it goes on.
    void loadEnded();

private:
    TFDraft readStoredDraft(const QString &appID);
    // The configured app's journal file, the first time the app is read in this run, off the GUI
    // thread: what a damaged one says, empty when it read; none when the configuration changed.
    QCoro::Task<std::optional<QString>> takeInJournalFile(QString appID);
    void storePasswords(const QString &appID, const std::optional<TFReviewDetailDraft> &review);
    // Asks the keyring again for the stored passwords it did not answer for, and puts what it
    // holds into the review draft where nothing replaced them meanwhile.
    void readUnansweredPasswords();
    void saveDraftSoon();
    // Every part's change signal but the page's: after a switch of app or key, and once a load
    // has taken in what it read.
    void tellAll();

    Defaults &m_defaults;
    std::shared_ptr<TFDraftStore> m_drafts;
    DelayTimer m_draftSave;
    // Declared ahead only, as the draft store: the pages that include this header never compile
    // the requests or the stored drafts.
    std::unique_ptr<TestFlightAPI> m_api;
    std::shared_ptr<KeyVaultBackend> m_passwords;
    Page m_page = Page::builds;
    QList<TFBuild> m_builds;
    QList<TFGroup> m_groups;
    TFDraft m_draft;
    bool m_isLoading = false;
    bool m_loaded = false;
    // Its gate is shared with the running action (and maybe the App Store editor), so a hold that
    // ends after the controller is gone releases a gate that still exists.
    std::unique_ptr<EditorStatus> m_status;
    std::optional<QString> m_appID;
    std::optional<AppleConnectCredentials> m_credentials;
    // Every switch of app or key makes what is in flight stale.
    Generation m_configuration;
    // Every step of an action (its start, each change an apply sends, its end) makes the reads
    // under way stale: they may answer with what App Store Connect held before it and bring back
    // on screen what it changed, so they read again.
    Generation m_actions;
    bool m_loadRunning = false;
    // The review draft's passwords as last written to the keyring, so typing elsewhere does not
    // write the keyring again; and whether the typed password could not be read back.
    std::optional<std::pair<QString, QString>> m_storedPasswords;
    bool m_passwordUnrestored = false;
    // The sides of the review draft whose stored password the keyring did not answer for, its
    // reason, and what stands in for the "to" password meanwhile (the "from" one is empty). Such
    // a password may be whole in the keyring: it is neither written over nor removed, and the
    // review draft keeps its place, until the keyring answers, the user types another or
    // discards the review draft.
    struct UnansweredPasswords {
        bool from = false;
        bool to = false;
        QString why;
        QString toStandIn;
    };
    std::optional<UnansweredPasswords> m_unansweredPasswords;
    // Made after, and gone before, everything above that they work on.
    std::unique_ptr<TFBuildDesk> m_buildDesk;
    std::unique_ptr<TFChanges> m_changes;
    std::unique_ptr<TFFeedbackDesk> m_feedbackDesk;
    std::unique_ptr<TFGroupDesk> m_groupDesk;
    std::unique_ptr<TFTesterDesk> m_testerDesk;
};
