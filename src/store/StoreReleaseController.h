#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "platform/BusyGate.h"
#include "platform/ResultGuard.h"
#include "platform/Timers.h"
#include "store/StoreDraft.h"
#include "store/StoreHistoryEntry.h"
#include "store/StoreListing.h"
#include "store/StoreSync.h"
#include "storeediting/EditingSession.h"
#include "storeimages/ImageFitBatch.h"

#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Defaults;
class StoreDraftStore;
class StoreIconCache;
struct StoreApplyOutcome;
struct StoreCustomerReview;
struct StoreNextAction;
struct StoreReviewKind;
template <typename Destination> class StoreImageStaging;
namespace StoreEditing {
template <typename T> class EditLog;
template <typename Kind> class ReviewDesk;
} // namespace StoreEditing

// The settings the App Store editor keeps.
namespace StoreReleaseSettings {
inline const QString autoCheck = QStringLiteral("Dovenrik.store.autoCheck");
inline const QString selectedAppID = QStringLiteral("Dovenrik.store.selectedAppID");
inline const QString drafts = QStringLiteral("Dovenrik.store.drafts");
inline const QString history = QStringLiteral("Dovenrik.store.history");
inline const QString seenReviews = QStringLiteral("Dovenrik.store.seenReviews");
inline const QString knownReviews = QStringLiteral("Dovenrik.store.knownReviews");
inline const QString replyDrafts = QStringLiteral("Dovenrik.store.replyDrafts");
// Seconds between two checks for new reviews.
inline constexpr int reviewCheckSeconds = 300;
} // namespace StoreReleaseSettings

// A screenshot the running apply has just uploaded: the staged file it came from, shown until
// the snapshot lists the new screenshot.
struct StoreAppliedShot {
    QString path;
    QString fileName;
    friend bool operator==(const StoreAppliedShot &, const StoreAppliedShot &) = default;
};

// Where the pictures of a fit batch go once the fit sheet is done with them: a set of the version
// they were added to, whatever version is selected when the sheet is done.
struct StoreFitDestination {
    QString locale;
    QString displayType;
    bool replacing = false;
    QString versionID;
    QStringList remoteIDs; // the set's App Store Connect screenshots when the pictures were added
    friend bool operator==(const StoreFitDestination &, const StoreFitDestination &) = default;
};

// One row of a screenshot set in the editor: the list entry and what it shows.
struct StoreShotRow {
    StoreShotItem item;
    std::optional<StoreScreenshot> remote;
    std::optional<StoreAppliedShot> applied;

    QString id() const;
    QString fileName() const;
    std::optional<QUrl> thumbnailURL() const;
    std::optional<QUrl> imageURL() const;
    // App Store Connect could not process the image.
    bool isUnavailable() const { return remote && remote->state == QLatin1String("FAILED"); }
    friend bool operator==(const StoreShotRow &, const StoreShotRow &) = default;
};

// The App Store release editor's model, one per process, on the GUI thread: the key, app and
// version in use and the listing snapshot of that version; the drafts of unapplied edits and the
// activity history; applying a draft, attaching a build, submitting, releasing and starting a
// new version; and the app's customer reviews with a check for new ones every five minutes and
// the developer's replies. Views read its state, redraw on its signals and call its operations;
// failures become Korean texts in errorText (review loads in the reviews desk's error), never exceptions.
class StoreReleaseController : public QObject {
    Q_OBJECT
public:
    enum class Section { home, text, screenshots, submit, testflight, reviews };
    enum class TextMode { byLanguage, byField };

    // What the controller reaches outside itself, in store/StoreReleaseEnvironment.h.
    struct Environment;

    // With the program's own store, clock, timers and folders.
    explicit StoreReleaseController(Defaults &defaults, QObject *parent = nullptr);
    StoreReleaseController(Defaults &defaults, Environment environment, QObject *parent = nullptr);
    ~StoreReleaseController() override;

    static const QList<Section> &allSections();
    static QString sectionName(Section section);
    static QString sectionTitle(Section section);
    static QString textModeName(TextMode mode);

    // ---- Core --------------------------------------------------------------------------------
    Section section() const { return m_section; }
    void setSection(Section section);
    TextMode textMode() const { return m_textMode; }
    void setTextMode(TextMode mode);
    StoreField selectedField() const { return m_selectedField; }
    void setSelectedField(StoreField field);

    const QList<AppleConnectCredentials> &keySets() const { return m_keySets; }
    const std::optional<QString> &selectedKeyID() const { return m_selectedKeyID; }
    // The key picker: the new choice is stored, the lists emptied and the apps read again.
    void chooseKey(const std::optional<QString> &keyID);
    std::optional<AppleConnectCredentials> selectedKeySet() const;

    const QList<StoreApp> &apps() const { return m_apps; }
    const QList<StoreVersion> &versions() const { return m_versions; }
    const std::optional<QString> &selectedAppID() const { return m_selectedAppID; }
    const std::optional<QString> &selectedVersionID() const { return m_selectedVersionID; }
    std::optional<StoreApp> selectedApp() const;
    std::optional<StoreVersion> selectedVersion() const;
    const std::optional<StoreSnapshot> &snapshot() const { return m_snapshot; }
    bool hasSnapshot() const { return m_snapshot.has_value(); }
    const std::optional<QDateTime> &lastChecked() const { return m_lastChecked; }
    bool isLoadingApps() const { return m_isLoadingApps; }
    bool isLoading() const { return m_isLoading; }

    const std::optional<QString> &selectedLocale() const { return m_selectedLocale; }
    void setSelectedLocale(const std::optional<QString> &locale);
    const std::optional<QString> &shotDisplayType() const { return m_shotDisplayType; }
    void setShotDisplayType(const std::optional<QString> &displayType);

    // Empty while no action runs.
    QString busyAction() const { return m_busy->busyAction(); }
    bool isBusy() const { return m_busy->isBusy(); }
    // The one-write-at-a-time rule, shared with the TestFlight pages so their actions and the
    // App Store writes never run together.
    const std::shared_ptr<BusyGate> &busyGate() const { return m_busy; }
    const QString &errorText() const { return m_errorText; }
    const QString &toastMessage() const { return m_toastMessage; }
    void clearToast();
    const std::optional<std::pair<int, int>> &uploadProgress() const { return m_uploadProgress; }
    const QMap<QString, StoreAppliedShot> &appliedShots() const { return m_appliedShots; }

    bool autoCheck() const { return m_autoCheck; }
    void setAutoCheck(bool on);

    // The first call reads the keys, starts the review check and loads the apps and, quietly,
    // the reviews; later calls do nothing.
    void start();
    int startCount() const { return m_startCount; }
    // The stored keys and the choice among them, read again.
    void refreshKeySets();
    // The key list or choice changed elsewhere.
    void keysChanged();

    // ---- Loading -----------------------------------------------------------------------------
    QCoro::Task<void> loadApps();
    QCoro::Task<void> loadVersions();
    QCoro::Task<void> reload(bool silent);
    QCoro::Task<void> selectApp(QString appID);
    QCoro::Task<void> selectVersion(QString versionID);
    // Brings the icon cache up to date for the snapshot's app; the icon shows only while that
    // app is still the selected one.
    QCoro::Task<void> refreshAppIcon(StoreSnapshot snapshot);
    // The selected app's icon.
    const std::optional<QImage> &appIcon() const { return m_appIcon; }
    // Any app's icon as the cache kept it from an earlier visit; none before the app was opened.
    std::optional<QImage> cachedAppIcon(const QString &appID);
    // The cached icon of a build; none when the cache has no readable file for it.
    std::optional<QImage> iconImage(const QString &buildID);

    // ---- Drafts and history ------------------------------------------------------------------
    const QMap<QString, StoreDraft> &drafts() const { return m_drafts; }
    // The draft of the loaded snapshot's version, else of the selected version.
    std::optional<StoreDraft> currentDraft() const;
    const QList<StoreHistoryEntry> &history() const;
    QList<StoreHistoryEntry> appHistory() const;
    void saveDraft(const StoreDraft &draft);
    // Blocks until the drafts saved so far are on disk; false when some could not be written.
    // For tests and quitting.
    bool flushDrafts();
    void recordHistory(StoreHistoryEntry::Kind kind, const QString &title, const QString &detail,
                       const std::optional<QMap<QString, QString>> &info = std::nullopt);
    // The same for the app the recorded work was started for, which may no longer be selected.
    void recordHistoryFor(const QString &appID, StoreHistoryEntry::Kind kind, const QString &title,
                          const QString &detail, const std::optional<QMap<QString, QString>> &info);
    void setText(const QString &text, const QString &locale, StoreField field);
    void addLocale(const QString &locale, const std::optional<QString> &copyFrom);
    void cancelAddedLocale(const QString &locale);
    void useRemoteText(const QString &locale, StoreField field);
    void keepLocalText(const QString &locale, StoreField field);
    void setNotes(const QString &notes);
    void discardChanges();
    std::optional<StoreSync::FieldIssue> fieldIssue(const QString &locale, StoreField field) const;
    std::optional<StoreSync::Plan> plan() const;

    // ---- Screenshots -------------------------------------------------------------------------
    QList<StoreDisplayType> displayTypes() const;
    QString currentDisplayType() const;
    QList<StoreScreenshot> remoteShots(const QString &locale, const QString &displayType) const;
    QList<StoreShotRow> shotRows(const QString &locale, const QString &displayType) const;
    bool hasShotEdit(const QString &locale, const QString &displayType) const;
    QList<std::pair<QString, int>> shotCountsByLocale(const QString &excludedLocale, const QString &displayType) const;
    void setShotRows(const QList<StoreShotItem> &items, const QString &locale, const QString &displayType);
    void removeShot(const StoreShotItem &item, const QString &locale, const QString &displayType);
    void removeAllShots(const QString &locale, const QString &displayType);
    void revertShots(const QString &locale, const QString &displayType);
    // Files and folders dropped on a set: the PNG and JPEG files in them, in name order.
    QCoro::Task<void> addDroppedFiles(QStringList paths, QString locale, QString displayType);
    // Stages the files for the set, fitted to its display type; pictures that need the user's
    // choice wait in fitBatch for the fit sheet.
    QCoro::Task<void> addShotFiles(QStringList paths, QString locale, QString displayType, bool replacing);
    // The screenshots of another language of this version, downloaded where needed and staged.
    QCoro::Task<void> importImages(QString sourceLocale, QString targetLocale, QString displayType, bool replacing);
    // The staging folder, the fit batch and the fit sheet's answers, the fit notes and the
    // import notice; a batch's destination is the set it was added to.
    StoreImageStaging<StoreFitDestination> &images() { return *m_images; }
    const StoreImageStaging<StoreFitDestination> &images() const { return *m_images; }
    void reportShotDownload(int done, int total, const QString &label);

    // ---- Release actions ---------------------------------------------------------------------
    QCoro::Task<void> apply();
    QCoro::Task<void> attachBuild(StoreBuild build);
    QCoro::Task<void> submit();
    QCoro::Task<void> release();
    QCoro::Task<void> createVersion(QString versionText);
    void recordRejectionNote(const QString &text);
    StoreNextAction nextAction() const;
    QString currentPlatform() const;
    // The user's text for a failed store write.
    static QString applyErrorText(std::exception_ptr error);
    // The attached build, else the newest usable one.
    static std::optional<StoreBuild> iconBuild(const StoreSnapshot &snapshot);

    // ---- Customer reviews --------------------------------------------------------------------
    using ReviewDesk = StoreEditing::ReviewDesk<StoreReviewKind>;
    // The selected app's reviews, their filter and choice, the seen marks and the reply drafts.
    ReviewDesk &reviewDesk();
    const ReviewDesk &reviewDesk() const;
    QCoro::Task<void> loadReviews(bool silent);
    QCoro::Task<void> loadReviewsIfNeeded();
    QCoro::Task<void> postReply(QString reviewID);
    QCoro::Task<void> deleteReply(QString reviewID);
    // Whether the five-minute check is waiting for its next turn.
    bool isReviewCheckScheduled() const;

signals:
    void sectionChanged();
    // Keys, apps, versions, the selection, the snapshot and the loading flags.
    void snapshotChanged();
    void draftsChanged();
    void historyChanged();
    // Busy text, error, toast, upload progress, the auto-check switch.
    void statusChanged();
    void reviewsChanged();
    // Only the reply drafts, which change with every key typed.
    void replyDraftsChanged();

private:
    struct Selection {
        std::optional<QString> keyID;
        std::optional<QString> appID;
        std::optional<QString> versionID;
        friend bool operator==(const Selection &, const Selection &) = default;
    };
    Selection currentSelection() const { return {m_selectedKeyID, m_selectedAppID, m_selectedVersionID}; }
    using Session = StoreEditing::Session<Selection>;
    using Write = Session::Write;
    void setErrorText(const QString &text);
    void setToast(const QString &text);
    void keySelectionChanged(const std::optional<QString> &previous);
    void restartReviewCheck();
    void scheduleReviewCheck(ResultGuard check);
    QCoro::Task<void> runReviewCheck(ResultGuard check);
    void loadDrafts();
    void importDraft(const StoreSnapshot &snapshot);
    void recordStateChange(const StoreVersionState &before, const StoreVersionState &after,
                           const StoreSnapshot &snapshot);
    void notify(const QString &title, const QString &body);
    void changeDraft(const std::function<void(StoreDraft &)> &change);
    // Sent for the version of snapshot, whatever is selected meanwhile; each step that reached
    // App Store Connect is recorded in that version's draft.
    QCoro::Task<void> applyPlan(StoreSync::Plan plan, StoreSnapshot snapshot, StoreDraft began,
                                AppleConnectCredentials key, const Write &write);
    // The staged files of checks App Store Connect holds already: path → screenshot.
    QCoro::Task<QMap<QString, QString>> recogniseUploads(QList<StoreUploadCheck> checks);
    // The history line of an apply a quit or a kill cut short: what its journal (in before) says
    // landed, and the uploads recognised since.
    void recordCutShortApply(const StoreDraft &before, const QMap<QString, QString> &recognised,
                             const StoreSnapshot &snapshot);
    // Keeps the apply's journal in the version's draft: what landed, as the history names it.
    void noteLanded(const QString &versionID, const QString &line);
    // Deletes from App Store Connect the languages the apply created (outcome) that the user
    // removed while it ran; answers those it could not delete.
    QCoro::Task<QStringList> deleteRemovedLanguages(QStringList locales, StoreApplyOutcome outcome,
                                                    AppleConnectCredentials key, const Write &write);
    // land is told what of the set reached App Store Connect after each request that did.
    QCoro::Task<void> applyShotChange(StoreSync::ShotChange change, StoreSnapshot snapshot, AppleConnectCredentials key,
                                      const Write &write, std::function<void(const StoreEditing::SlotLanding &)> land);
    // A fit batch runs for a set the plan sends.
    bool fitRunsFor(const StoreSync::Plan &plan) const;
    // A write's failure, shown while its version is still the one selected.
    void showWriteFailure(const Write &write, std::exception_ptr failure);
    // Changes the stored draft of one version, whatever is selected now.
    void changeDraftOf(const QString &versionID, const std::function<void(StoreDraft &)> &change);
    void clearAppliedShots();
    void announceNewReviews(const QList<StoreCustomerReview> &fresh, const StoreApp &app);
    // The reviews go with the key and the app: another owner empties the desk and, while the
    // reviews were wanted (a read shown or the reviews section open), reads the new owner's.
    void followReviewOwner();
    // A post or delete that failed: told now while its app is shown, else once its app's
    // reviews are read again.
    void tellReplyFailure(const QString &appID, std::exception_ptr failure);
    bool canEditShots() const;
    // Hands the finished pictures of a batch to the set they were added to.
    void placeFitted(const StoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &finished,
                     const QString &notice);

    // The pieces behind unique_ptr are declared ahead only: the pages that include this header
    // never compile them, and the files that use one include its header.
    Defaults &m_defaults;
    std::unique_ptr<Environment> m_env;

    Section m_section = Section::home;
    TextMode m_textMode = TextMode::byLanguage;
    StoreField m_selectedField = StoreField::whatsNew;
    QList<AppleConnectCredentials> m_keySets;
    std::optional<QString> m_selectedKeyID;
    QList<StoreApp> m_apps;
    QList<StoreVersion> m_versions;
    std::optional<QString> m_selectedAppID;
    std::optional<QString> m_selectedVersionID;
    std::optional<StoreSnapshot> m_snapshot;
    QMap<QString, StoreDraft> m_drafts;
    std::unique_ptr<StoreDraftStore> m_draftStore;
    std::unique_ptr<StoreEditing::EditLog<StoreHistoryEntry>> m_history;
    std::optional<QString> m_selectedLocale;
    std::optional<QString> m_shotDisplayType;
    bool m_isLoadingApps = false;
    bool m_isLoading = false;
    // Shared, so a TestFlight action that ends after this controller releases a gate that exists.
    std::shared_ptr<BusyGate> m_busy;
    // Every read and write of the listing: the snapshot loads, the writes under m_busy.
    Session m_session;
    QString m_errorText;
    QString m_toastMessage;
    std::optional<std::pair<int, int>> m_uploadProgress;
    QMap<QString, StoreAppliedShot> m_appliedShots;
    bool m_autoCheck = true;
    std::optional<QDateTime> m_lastChecked;

    std::unique_ptr<ReviewDesk> m_reviewDesk;

    // Each new load of a kind makes the ones still under way stale.
    Generation m_appLoads;
    Generation m_versionLoads;
    // Each restart of the review check makes the one waiting stale.
    Generation m_reviewChecks;
    std::shared_ptr<Timers::Call> m_pollCall;
    std::unique_ptr<StoreIconCache> m_iconCache;
    std::optional<QImage> m_appIcon;
    std::unique_ptr<StoreImageStaging<StoreFitDestination>> m_images;
    // The versions an apply of this run is writing to: their drafts' journals are its own.
    QSet<QString> m_applying;
    bool m_started = false;
    int m_startCount = 0;
};
