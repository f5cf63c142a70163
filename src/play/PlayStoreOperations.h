#pragma once

#include "play/PlayStoreClient.h"
#include "play/PlayStoreSaveJournal.h"
#include "play/PlayStoreSync.h"

#include <QCoro/QCoroTask>

#include <functional>

// What the Play store window does on Google Play: read an app through a throw-away edit, read
// reviews, write a release or a closed track, reply to a review, read and change the app details,
// and apply a listing plan in one committed edit. Each call builds its own client; the edit
// users wait for the process's gate and give it back only once their edit is committed or gone:
// a step that fails deletes its edit (unless a commit may already have landed).
namespace PlayStoreClient {

QCoro::Task<PlayStoreSnapshot> readSnapshot(QString packageName, PlayPublishConfig config, Services services);
// At most pageLimit pages of 100; more is set when Google offered yet another page.
QCoro::Task<PlayStoreReviewList> readReviews(QString packageName, PlayPublishConfig config, Services services,
                                             int pageLimit = 3);
QCoro::Task<PlayStoreAppDetails> fetchDetails(QString packageName, PlayPublishConfig config, Services services);
// True when the change was committed and sent for review, false when it was committed without
// being sent (the setting asked so, or Google only took it that way).
QCoro::Task<bool> updateDetails(QString packageName, PlayStoreAppDetails details, PlayPublishConfig config,
                                Services services);

// Deletes the listings of these languages in one committed edit (a language added by a save that
// the user removed while it ran).
QCoro::Task<void> removeListings(QString packageName, QStringList languages, PlayPublishConfig config,
                                 Services services);

QCoro::Task<void> release(PlayStoreReleaseDraft draft, PlayPublishConfig config, Services services);
QCoro::Task<void> createTrack(QString packageName, QString trackName, PlayPublishConfig config, Services services);
QCoro::Task<PlayStoreReviewReply> reply(QString packageName, QString reviewID, QString text, PlayPublishConfig config,
                                        Services services);
QCoro::Task<void> uploadDataSafety(QString packageName, QString csv, PlayPublishConfig config, Services services);

using ProgressReport = std::function<void(const PlayStoreUploadProgress &)>;
QCoro::Task<PlayStoreCommitResult> applyPlan(QList<PlayStoreSync::TextChange> textChanges,
                                             QList<PlayStoreSync::ImageChange> imageChanges,
                                             QList<PlayStoreSync::NewListing> newListings, PlayStoreSnapshot snapshot,
                                             PlayPublishConfig config, ProgressReport progress, Services services,
                                             PlayStoreSaveSteps steps = {});
// One image change inside an open edit: deletions (all of the type when the order is rebuilt,
// else by id), then uploads, each upload told to steps.
QCoro::Task<void> applyImageChange(PlayStoreSync::ImageChange change, QString editID, QString packageName,
                                   std::shared_ptr<PlayHTTP> client, std::shared_ptr<PlayStoreUploadTracker> tracker,
                                   Services services, PlayStoreSaveSteps steps = {});

} // namespace PlayStoreClient

// The store window's one way to Google Play: stored operations, so the controller can be given
// another set (tests, a different server) without changing it.
struct PlayStoreAPI {
    std::function<QCoro::Task<PlayStoreSnapshot>(QString, PlayPublishConfig)> snapshot;
    // Each request of the save is told to the steps before it goes and once it was answered.
    std::function<QCoro::Task<PlayStoreCommitResult>(PlayStoreSync::Plan, PlayStoreSnapshot, PlayPublishConfig,
                                                     PlayStoreClient::ProgressReport, PlayStoreSaveSteps)>
        apply;
    std::function<QCoro::Task<void>(PlayStoreReleaseDraft, PlayPublishConfig)> release;
    std::function<QCoro::Task<void>(QString, QString, PlayPublishConfig)> createTrack;
    std::function<QCoro::Task<PlayStoreReviewList>(QString, PlayPublishConfig)> reviews;
    std::function<QCoro::Task<PlayStoreReviewReply>(QString, QString, QString, PlayPublishConfig)> reply;
    std::function<QCoro::Task<PlayStoreAppDetails>(QString, PlayPublishConfig)> details;
    std::function<QCoro::Task<bool>(QString, PlayStoreAppDetails, PlayPublishConfig)> updateDetails;
    std::function<QCoro::Task<void>(QString, QStringList, PlayPublishConfig)> removeListings;
    std::function<QCoro::Task<void>(QString, QString, PlayPublishConfig)> uploadDataSafety;
    // The configuration's service account, read as every request reads it (blocking: off the GUI
    // thread).
    std::function<GoogleServiceAccount(PlayPublishConfig)> serviceAccount;

    // Wired to the PlayStoreClient operations with these services.
    static PlayStoreAPI live(PlayStoreClient::Services services);
};
