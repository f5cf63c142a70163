#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreSaveJournal.h"
#include "play/PlayStoreTrackChoice.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "storeediting/ApplyJournalFiles.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PlayStoreReleaseDrafts;
class PlayStoreReleaseHistory;
class PlayStoreReleaseImages;
class PlayStoreReleaseReviews;
class PlayStoreReleaseStatus;
struct PlayPublishConfig;
struct PlayStoreNextAction;
struct PlayStoreReleaseFormDefaults;

// What the Google Play window sends out to be published: the draft saved and sent for review,
// with its upload progress and the notice Google Play's answer may leave; a release to a track;
// a new closed test track; the upload track and the release notes' language the Android form
// shares; and the next thing to do for the app. Part of the Play window's controller.
class PlayStoreReleasePublishing : public QObject {
    Q_OBJECT
public:
    PlayStoreReleasePublishing(PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                               PlayStoreReleaseDrafts &drafts, PlayStoreReleaseImages &images,
                               PlayStoreReleaseHistory &history, const PlayStoreReleaseReviews &reviews,
                               QObject *parent = nullptr);

    PlayStoreNextAction nextAction() const;

    // ---- save and send for review ----
    QCoro::Task<void> saveAndSendForReview();
    const std::optional<PlayStoreUploadProgress> &uploadProgress() const { return m_uploadProgress; }
    const QString &reviewNotice() const { return m_reviewNotice; }
    // The user closed the review notice.
    void clearReviewNotice();

    // ---- releases and tracks ----
    QCoro::Task<void> releaseToTrack(PlayStoreReleaseDraft draft);
    PlayStoreReleaseFormDefaults releaseFormDefaults(const PlayStoreTrack *track) const;
    PlayStoreTrackChoice configuredUploadTrack() const;
    void setConfiguredUploadTrack(const PlayStoreTrackChoice &choice);
    // The language of the notes a release carries; saved at once, like the upload track.
    void setReleaseNotesLanguage(const QString &language);
    std::optional<QString> closedTrackNameProblem(const QString &name) const;
    QCoro::Task<bool> createClosedTrack(QString name);

    // What a listing read of snapshot's app does to the draft before its rebase when the window has
    // no landing of its own for it: a commit of this run whose answer never came, settled from the
    // listing just read, lands as an answer would have landed it. None when there is none.
    PlayStoreReleaseListing::Landing settling(const PlayStoreSnapshot &snapshot);

signals:
    void publishingChanged();

private:
    // What removing the languages a save added that the user removed while it ran left: the
    // sentence that says they went, or why they stay.
    struct Removal {
        QString note;
        QString error;
    };
    // Removes them from Google Play and reads the listing again.
    QCoro::Task<Removal> removeLanguagesRemovedMeanwhile(QStringList languages, PlayPublishConfig config,
                                                         const PlayStoreReleaseListing::Write &write);
    void applyUploadProgress(const PlayStoreUploadProgress &progress);
    // The package's save journal in its file, written at once: a kill right after leaves it there;
    // none once the save ended. False when it could not be written.
    bool keepSaveJournal(const QString &package, const std::optional<PlayStoreSaveJournal> &journal);
    // A save a quit or a kill cut short, or whose commit went without an answer, once its app's
    // listing was read: one history line of what reached Google Play. The app's journal file is
    // read first, off the GUI thread, the first time its listing is read in this run.
    void settleCutShortSave();
    QCoro::Task<void> takeInJournal(QString package);

    PlayStoreReleaseStatus &m_status;
    PlayStoreReleaseListing &m_listing;
    PlayStoreReleaseDrafts &m_drafts;
    PlayStoreReleaseImages &m_images;
    PlayStoreReleaseHistory &m_history;
    const PlayStoreReleaseReviews &m_reviews;
    std::optional<PlayStoreUploadProgress> m_uploadProgress;
    QString m_reviewNotice;
    // The save journals, one file per app in the Google Play data folder.
    StoreEditing::ApplyJournalFiles m_journals;
    // By app: the journal of a save that did not end in this run, or whose commit's answer never
    // came (a time-out, a dropped connection), until its app's listing is read.
    QHash<QString, PlayStoreSaveJournal> m_cutShort;
    // The app a save of this run writes to: its journal is that save's own.
    std::optional<QString> m_saving;
    // For such a commit of this run, while its app's draft is shown: what the save did to the
    // draft, by the after-write rule, once the listing shows it landed, so that nothing of it
    // goes again with the next save.
    PlayStoreReleaseListing::Landing m_landUnanswered;
    // What the read that settled it found, for the window to say.
    std::optional<PlayStoreSaveJournal::Outcome> m_unansweredOutcome;
    // The languages such a save added that the user removed meanwhile, given the draft then; and
    // those the read found on Google Play, which go again.
    std::function<QStringList(const PlayStoreDraft &)> m_removedUnanswered;
    QStringList m_removeAfterSettle;
    // Its uploads' staged files, which go once the draft no longer lists them.
    QStringList m_unansweredUploads;
};
