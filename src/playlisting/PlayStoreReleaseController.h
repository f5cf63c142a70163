#pragma once

#include "platform/BusyGate.h"
#include "play/PlayStoreDraft.h"
#include "play/PlayStoreHistory.h"
#include "play/PlayStoreModel.h"
#include "play/PlayStoreTrackChoice.h"
#include "storeediting/EditingSession.h"
#include "storeimages/ImageFitBatch.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Defaults;
class PlayPublishStore;
struct PlayPublishConfig;
struct PlayStoreAPI;
struct PlayStoreNextAction;
struct PlayStoreReleaseFormDefaults;
struct PlayStoreReviewKind;
template <typename Destination> class StoreImageStaging;
namespace PlayStoreSetup {
enum class Step;
struct State;
} // namespace PlayStoreSetup
namespace PlayStoreSync {
struct Plan;
} // namespace PlayStoreSync
namespace StoreEditing {
template <typename T> class EditLog;
template <typename Kind> class ReviewDesk;
} // namespace StoreEditing

// One row of the images editor: the wanted item and the Google Play image it shows.
struct PlayStoreImageRow {
    PlayStoreImageItem item;
    std::optional<PlayStoreImage> remote;
    QString id() const { return item.id(); }
    // The staged file for a file item; Google Play's address for one of its images.
    std::optional<QUrl> previewURL() const {
        if (item.isStaged())
            return QUrl::fromLocalFile(item.path);
        return remote ? remote->url : std::nullopt;
    }
    friend bool operator==(const PlayStoreImageRow &, const PlayStoreImageRow &) = default;
};

// Where the pictures of a fit batch go: behind the rows of a language and type (or in place of
// them), or into the slot of one Google Play image.
struct PlayStoreFitDestination {
    QString package; // the app whose draft takes them
    QString language;
    PlayStoreImageType type = PlayStoreImageType::phoneScreenshots;
    bool replacing = false;
    std::optional<QString> remoteID; // set: the slot of this image
};

// The model of the Google Play window: which app, what Google Play holds for it, the unsaved
// listing edits, the activity history, the reviews and the setup marks. It lives on the GUI
// thread and runs one write at a time; every Google Play request goes through api, with the
// package name and the publish settings captured when the action starts.
class PlayStoreReleaseController : public QObject {
    Q_OBJECT
public:
    enum class Section { home, text, images, tracks, reviews, setup };
    enum class TextMode { byLanguage, byField };

    struct Options {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        // "Dovenrik/PlayStoreStaging" in the application folder when empty.
        QString stagingDirectory;
        // Whether the settings name usable Google Play credentials; the key vault and the key
        // file decide when not set.
        std::function<bool(const PlayPublishConfig &)> credentialsUsable;
    };

    // settings: the program's one store of the Google Play settings, which the Android form shares.
    PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                               QObject *parent = nullptr);
    PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api, Options options,
                               QObject *parent = nullptr);
    ~PlayStoreReleaseController() override;

    static QString sectionName(Section section);
    static std::optional<Section> sectionFromName(const QString &name);
    static QString sectionTitle(Section section);
    static QString textModeTitle(TextMode mode);

    // ---- state ----
    const PlayStoreAPI &api() const { return *m_api; }
    // The settings store the window's marks, history and publish settings live in.
    Defaults &defaults() const { return m_defaults; }
    Section section() const { return m_section; }
    void setSection(Section section);
    TextMode textMode() const { return m_textMode; }
    void setTextMode(TextMode mode);
    // The field the by-field layout shows in every language.
    PlayStoreField selectedField() const { return m_selectedField; }
    void setSelectedField(PlayStoreField field);
    const QString &packageName() const { return m_packageName; }
    // Stores the text as typed, then clears what belonged to the previous app when the trimmed
    // name really changed.
    void setPackageName(const QString &packageName);
    // Two package names as typed name the same app: equal once trimmed of blanks and line breaks.
    static bool namesSameApp(const QString &a, const QString &b);
    QString trimmedPackageName() const;
    const PlayPublishConfig &config() const;
    const std::optional<PlayStoreSnapshot> &snapshot() const { return m_snapshot; }
    bool hasSnapshot() const { return m_snapshot.has_value(); }
    const std::optional<PlayStoreDraft> &draft() const { return m_draft; }
    const QList<PlayStoreHistoryEntry> &history() const;
    QList<PlayStoreHistoryEntry> packageHistory() const;
    const std::optional<QString> &selectedLanguage() const { return m_selectedLanguage; }
    void setSelectedLanguage(const std::optional<QString> &language);
    const std::optional<PlayStoreImageType> &imageType() const { return m_imageType; }
    void setImageType(const std::optional<PlayStoreImageType> &type);
    bool isLoading() const { return m_isLoading; }
    QString busyAction() const { return m_busy->busyAction(); }
    bool isBusy() const { return m_busy->isBusy(); }
    // The one-write-at-a-time rule of the window.
    const std::shared_ptr<BusyGate> &busyGate() const { return m_busy; }
    // While another action runs: says why in the error line and answers true, so a request the
    // user made is never dropped without a word.
    bool refuseWhileBusy();
    const QString &errorText() const { return m_errorText; }
    // The section whose action failed, or none for a failure of the whole window (a read of the
    // listing, a save of the plan, the key).
    const std::optional<Section> &errorSection() const { return m_errorSection; }
    // The error line as the section shown says it: its own error as it is, another section's
    // with that section's name, so the line never seems to speak of what is on screen.
    QString shownErrorText() const;
    const QString &toastMessage() const { return m_toastMessage; }
    const QString &reviewNotice() const { return m_reviewNotice; }
    const QString &setupNotice() const { return m_setupNotice; }
    // The window's toast ran its time; the user closed the review notice.
    void clearToastMessage() { setToast(QString()); }
    void clearReviewNotice() {
        m_reviewNotice.clear();
        emit changed();
    }
    const std::optional<PlayStoreUploadProgress> &uploadProgress() const { return m_uploadProgress; }
    const std::optional<QDateTime> &lastChecked() const { return m_lastChecked; }

    // The settings with the package name as typed: what every request is sent with.
    PlayPublishConfig requestConfig() const;
    bool hasServiceAccount() const;
    void useServiceAccount(const QString &entryID);
    // A JSON key file the user picked: brought into the key vault and chosen. A file the vault
    // refuses is still remembered by its path and bookmark, beside any chosen vault key, and the
    // vault's reason stands in the error line.
    void chooseServiceAccountFile(const QString &path);
    // No key chosen, neither from the vault nor by path.
    void clearServiceAccount();
    QString appDisplayName() const;
    int pendingChangeCount() const;
    std::optional<PlayStoreSync::Plan> plan() const;
    PlayStoreNextAction nextAction() const;
    void recordHistory(PlayStoreHistoryEntry::Kind kind, const QString &title, const QString &detail,
                       const std::optional<QMap<QString, QString>> &info);

    // ---- reading the listing ----
    QCoro::Task<void> load(bool silent);

    // ---- text edits ----
    void replaceText(const QString &text, const QString &language, PlayStoreField field);
    PlayStoreFieldState fieldState(const QString &language, PlayStoreField field) const;
    void useGooglePlayText(const QString &language, PlayStoreField field);
    void keepMyText(const QString &language, PlayStoreField field);
    void undoTextChange(const QString &language, PlayStoreField field);
    void addLanguage(const QString &language, const std::optional<QString> &copyingFrom);
    void removeAddedLanguage(const QString &language);
    void discardChanges();

    // ---- image edits ----
    PlayStoreImageType currentImageType() const;
    QList<PlayStoreImageRow> imageRows(const QString &language, PlayStoreImageType type) const;
    bool hasImageEdits(const QString &language, PlayStoreImageType type) const;
    void setImageItems(const QList<PlayStoreImageItem> &items, const QString &language, PlayStoreImageType type);
    // Stages PNG and JPEG files for the language and type, fitted to its sizes, behind its rows (or
    // in place of every row); pictures that need the user's choice wait in fitBatch for the fit
    // sheet. Refuses other files, more than the type takes and a language Google Play has no
    // listing of.
    QCoro::Task<void> addImageFiles(QStringList paths, QString language, PlayStoreImageType type, bool replacing);
    // The other listing languages that hold images of the type, with how many.
    QList<std::pair<QString, int>> imageLanguageRows(const QString &excluding, PlayStoreImageType type) const;
    // Files and the direct files of folders, sorted by name as people sort them; nothing is
    // added when anything dropped is no PNG or JPEG.
    QCoro::Task<void> addDroppedItems(QStringList paths, QString language, PlayStoreImageType type);
    // Another language's images of the type, downloaded where they are only on Google Play, staged
    // for this language.
    QCoro::Task<void> importImages(QString sourceLanguage, QString language, PlayStoreImageType type, bool replacing);
    // A file chosen to take the place of a Google Play image (remote or restaged item) in its slot.
    QCoro::Task<void> reupload(PlayStoreImageItem item, QString chosenPath, QString language, PlayStoreImageType type);
    static QString reuploadPrompt(PlayStoreImageType type);
    void removeImage(const PlayStoreImageItem &item, const QString &language, PlayStoreImageType type);
    void removeAllImages(const QString &language, PlayStoreImageType type);
    void revertImages(const QString &language, PlayStoreImageType type);
    // The staging folder, the fit batch and the fit sheet's answers, the fit notes and the
    // import notice.
    StoreImageStaging<PlayStoreFitDestination> &images() { return *m_images; }
    const StoreImageStaging<PlayStoreFitDestination> &images() const { return *m_images; }
    std::optional<QString> fitNote(const PlayStoreImageItem &item) const;
    std::optional<QUrl> playConsoleURL() const;

    // ---- save and send for review ----
    QCoro::Task<void> saveAndSendForReview();

    // ---- releases and tracks ----
    QCoro::Task<void> releaseToTrack(PlayStoreReleaseDraft draft);
    PlayStoreReleaseFormDefaults releaseFormDefaults(const PlayStoreTrack *track) const;
    PlayStoreTrackChoice configuredUploadTrack() const;
    void setConfiguredUploadTrack(const PlayStoreTrackChoice &choice);
    // The language of the notes a release carries; saved at once, like the upload track.
    void setReleaseNotesLanguage(const QString &language);
    std::optional<QString> closedTrackNameProblem(const QString &name) const;
    QCoro::Task<bool> createClosedTrack(QString name);

    // ---- reviews ----
    using ReviewDesk = StoreEditing::ReviewDesk<PlayStoreReviewKind>;
    // The reviews of the package shown, their filter and choice, the seen marks and the replies.
    ReviewDesk &reviewDesk();
    const ReviewDesk &reviewDesk() const;
    // None until the reviews of the package shown were read.
    std::optional<int> unansweredReviewCount() const;
    QCoro::Task<void> loadReviews();
    QCoro::Task<void> loadReviewsIfNeeded();
    QCoro::Task<void> sendReply(QString reviewID);

    // ---- setup ----
    const QSet<QString> &setupDone() const { return m_setupDone; }
    // The step the setup section shows; it outlives the section, so the user comes back to it.
    PlayStoreSetup::Step setupStep() const { return m_setupStep; }
    void setSetupStep(PlayStoreSetup::Step step);
    const std::optional<PlayStoreAppDetails> &contactDetails() const { return m_contactDetails; }
    void markSetupStep(PlayStoreSetup::Step step, bool done);
    PlayStoreSetup::State setupState(PlayStoreSetup::Step step) const;
    QCoro::Task<void> loadContactDetails();
    QCoro::Task<void> saveContactDetails(PlayStoreAppDetails details);
    QCoro::Task<void> uploadDataSafetyCSV(QString csv, QString fileName);

    static inline const QString historyKey = QStringLiteral("Dovenrik.playStore.history");
    static inline const QString seenReviewsKey = QStringLiteral("Dovenrik.playStore.seenReviews");
    static inline const QString setupDoneKey = QStringLiteral("Dovenrik.playStore.setupDone");

signals:
    void snapshotChanged();
    void sectionChanged();
    // Any other state the window shows.
    void changed();
    // Only the reply drafts, which change with every key typed.
    void replyDraftsChanged();

private:
    using Session = StoreEditing::Session<QString>;
    using Write = Session::Write;
    // The history of one app, whichever is shown now.
    void recordHistoryFor(const QString &package, PlayStoreHistoryEntry::Kind kind, const QString &title,
                          const QString &detail, const std::optional<QMap<QString, QString>> &info);
    // A setup mark of one app: stored for it, and shown when it is the app shown.
    void markSetupStepFor(const QString &package, PlayStoreSetup::Step step, bool done);
    // A write's failure, shown while its app is still the one shown.
    void showWriteFailure(const Write &write, std::exception_ptr failure);
    // The reviews go with the package and the key: another owner empties the desk and, while
    // the reviews were wanted (a read shown or the reviews section open), reads the new owner's.
    void followReviewOwner();
    // An error of the section shown now, or of the given section (none: the whole window's).
    void setError(const QString &text);
    void setError(const QString &text, std::optional<Section> section);
    void setToast(const QString &text);
    // The vault's keys or the publish settings changed: the key's availability is asked anew.
    void keysChanged();
    // Runs once the package name was set, with the one before it.
    void packageNameChanged(const QString &from);
    void setDraft(std::optional<PlayStoreDraft> draft);
    void editDraft(const std::function<void(PlayStoreDraft &)> &edit);
    void reselectLanguageAfterDiscard();
    void applyUploadProgress(const PlayStoreUploadProgress &progress);
    // What a save leaves in the draft, given the draft and the listing read after it.
    using Landing = std::function<PlayStoreDraft(const PlayStoreDraft &, const PlayStoreSnapshot &)>;
    // A read listing becomes the snapshot and the draft's base; landing, when given, first carries
    // a save into the draft against it.
    void applySnapshot(PlayStoreSnapshot snapshot, const Landing &landing = {});
    // load(silent), telling whether the listing read was taken.
    QCoro::Task<bool> readListing(bool silent, Landing landing = {});
    // Removes from Google Play the languages a save added that the user removed while it ran, and
    // reads the listing again; the sentence that says so (empty, with the reason in the error
    // line, when they stay).
    QCoro::Task<QString> removeLanguagesRemovedMeanwhile(QStringList languages, PlayPublishConfig config,
                                                         const Write &write);
    // Places the pictures of a finished batch.
    void placeFitted(const PlayStoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &files,
                     const QString &notice);
    void showImportProgress(int done, int total, const QString &label);
    // Starts sent as the one write under the busy gate, the error text emptied first; none when
    // another write runs or the controller went meanwhile.
    template <typename Result>
    QCoro::Task<std::optional<Session::Sent<Result>>> write(QString busyText,
                                                            std::function<QCoro::Task<Result>(const QString &)> sent);

    // The pieces behind unique_ptr are declared ahead only: the pages that include this header
    // never compile them, and the files that use one include its header.
    Defaults &m_defaults;
    PlayPublishStore &m_settings;
    std::unique_ptr<PlayStoreAPI> m_api;
    Options m_options;
    std::unique_ptr<StoreImageStaging<PlayStoreFitDestination>> m_images;
    std::shared_ptr<BusyGate> m_busy;
    // Every read of the listing and every write, each for the package shown when it began.
    Session m_session;
    std::unique_ptr<StoreEditing::EditLog<PlayStoreHistoryEntry>> m_history;

    Section m_section = Section::home;
    TextMode m_textMode = TextMode::byLanguage;
    PlayStoreField m_selectedField = PlayStoreField::fullDescription;
    QString m_packageName;
    std::optional<PlayStoreSnapshot> m_snapshot;
    PlayStoreSetup::Step m_setupStep; // set by the constructor, as the steps are not known here
    QSet<QString> m_setupDone;
    std::optional<PlayStoreAppDetails> m_contactDetails;
    QString m_setupNotice;
    std::optional<PlayStoreDraft> m_draft;
    std::optional<QString> m_selectedLanguage;
    std::optional<PlayStoreImageType> m_imageType;
    bool m_isLoading = false;
    QString m_errorText;
    std::optional<Section> m_errorSection;
    // The section shown when the write under way began: its failure belongs there.
    std::optional<Section> m_writeSection;
    // The refusal the error line shows while the action it names runs.
    QString m_refusal;
    QString m_toastMessage;
    QString m_reviewNotice;
    std::optional<PlayStoreUploadProgress> m_uploadProgress;
    std::optional<QDateTime> m_lastChecked;
    std::unique_ptr<ReviewDesk> m_reviewDesk;
    // Whether the chosen key can be used, as last asked; none until asked again.
    mutable std::optional<bool> m_serviceAccountUsable;
};
