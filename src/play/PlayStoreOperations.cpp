#include "play/PlayStoreOperations.h"

#include "base/TextRules.h"
#include "platform/CancellationToken.h"

#include <QJsonDocument>

#include <set>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds storeJSONTimeout = 60s;
constexpr std::chrono::milliseconds storeUploadTimeout = 600s;

QString storePackage(const QString &packageName) {
    const QString trimmed = TextRules::trimmed(packageName, TextRules::TrimSet::spacesAndTabs);
    if (trimmed.isEmpty())
        throw PlayAPI::InputError::missingPackage();
    return trimmed;
}

// Every request names its values first: g++ 12 mishandles temporaries built inside a co_await.
QCoro::Task<QJsonObject> storeRequest(std::shared_ptr<PlayHTTP> client, QByteArray method, QUrl url,
                                      std::optional<QByteArray> body) {
    const PlayHTTP::JSONReply reply = co_await client->sendJSON(method, url, body, storeJSONTimeout);
    co_return reply.object;
}

// The publisher's commit rule: sent whatever the caller's cancel, and an answer that never came
// (or a gateway's 502–504) is "outcome unknown" rather than a plain failure.
QCoro::Task<void> storeCommit(std::shared_ptr<PlayHTTP> client, QUrl url) {
    std::exception_ptr failure;
    try {
        co_await PlayPublisher::commitEdit(*client, url, storeJSONTimeout);
    } catch (const PlayPublisher::SessionError &session) {
        if (session.kind() != PlayPublisher::SessionError::Kind::commitUnknown)
            throw;
        failure = std::make_exception_ptr(PlayAPI::SessionError::commitUnknown(session.detail()));
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool playStoreHeldReview(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const PlayAPIError &api) {
        return api.kind() == PlayAPIError::Kind::api && api.status() == 400 &&
               api.apiMessage().toLower().contains(QLatin1String("changesnotsentforreview"));
    } catch (...) {
    }
    return false;
}

void playStoreAppendOnce(QStringList &applied, const QString &language) {
    if (!applied.contains(language))
        applied << language;
}

// The track writes: one edit, the change, the commit with the configuration's review choices.
QCoro::Task<void> storeTrackWrite(QString packageName, PlayPublishConfig config, PlayStoreClient::Services services,
                                  QByteArray method, QString suffix, std::optional<QString> item, QJsonObject body) {
    std::shared_ptr<PlayHTTP> client = PlayStoreClient::makeHTTP(config, services);
    PlayEditGate::Lease lease =
        co_await services.editGate().acquire(PlayEditGate::Holder::storeConsole, services.cancellation);
    const PlayStoreClient::OpenEdit edit = co_await PlayStoreClient::openEdit(*client, packageName, services.now);
    edit.ensureNotExpired(services.now());
    const QUrl url = item ? PlayStoreClient::editItemURL(client->baseURL(), packageName, edit.id, suffix, *item)
                          : PlayStoreClient::editResourceURL(client->baseURL(), packageName, edit.id, suffix);
    const QByteArray bytes = PlayStoreClient::jsonBytes(body);
    co_await storeRequest(client, method, url, bytes);
    edit.ensureNotExpired(services.now());
    const QUrl commit = PlayStoreClient::commitURL(client->baseURL(), packageName, edit.id, config.inReviewBehavior,
                                                   config.changesNotSentForReview);
    co_await storeCommit(client, commit);
}

} // namespace

namespace PlayStoreClient {

QCoro::Task<PlayStoreSnapshot> readSnapshot(QString packageName, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    PlayEditGate::Lease lease = co_await services.editGate().acquire(PlayEditGate::Holder::storeConsole, services.cancellation);
    const OpenEdit edit = co_await openEdit(*client, package, services.now);
    const QUrl base = client->baseURL();
    PlayStoreSnapshot snapshot;
    snapshot.packageName = package;
    std::exception_ptr failure;
    try {
        const QUrl listingsURL = editResourceURL(base, package, edit.id, QStringLiteral("/listings"));
        const QJsonObject listings = co_await storeRequest(client, "GET", listingsURL, std::nullopt);
        snapshot.listings = PlayStoreSnapshot::parseListings(listings);
        for (const PlayStoreListing &listing : std::as_const(snapshot.listings)) {
            PlayStoreImageMap byType;
            for (PlayStoreImageType type : playStoreImageReadOrder()) {
                services.checkCancellation();
                const QUrl url = imagesURL(base, package, edit.id, listing.language, type);
                const QJsonObject answer = co_await storeRequest(client, "GET", url, std::nullopt);
                const QList<PlayStoreImage> images = PlayStoreSnapshot::parseImages(answer);
                if (!images.isEmpty())
                    byType.insert(type, images);
            }
            if (!byType.isEmpty())
                snapshot.images.insert(listing.language, byType);
        }
        const QUrl tracksURL = editResourceURL(base, package, edit.id, QStringLiteral("/tracks"));
        const QJsonObject tracks = co_await storeRequest(client, "GET", tracksURL, std::nullopt);
        snapshot.tracks = PlayStoreSnapshot::parseTracks(tracks);
        const QUrl bundles = bundlesURL(base, package, edit.id);
        const QJsonObject bundleList = co_await storeRequest(client, "GET", bundles, std::nullopt);
        snapshot.bundles = PlayStoreSnapshot::parseBundles(bundleList);
        snapshot.fetchedAt = services.now();
    } catch (...) {
        failure = std::current_exception();
    }
    // The read-only edit is dropped in the background; the gate does not wait for it.
    deleteEdit(client, edit, package);
    lease.release();
    if (failure)
        std::rethrow_exception(failure);
    co_return snapshot;
}

QCoro::Task<QList<PlayStoreReview>> readReviews(QString packageName, PlayPublishConfig config, Services services,
                                               int pageLimit) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    QList<PlayStoreReview> reviews;
    std::set<QString> seen;
    std::optional<QString> token;
    for (int page = 1; page <= pageLimit; ++page) {
        services.checkCancellation();
        const QUrl url = reviewsURL(client->baseURL(), package, 100, token);
        const QJsonObject answer = co_await storeRequest(client, "GET", url, std::nullopt);
        reviews += PlayStoreReview::parseList(answer);
        token = PlayStoreReview::parseNextPageToken(answer);
        if (!token || token->isEmpty() || !seen.insert(*token).second)
            break;
    }
    co_return reviews;
}

QCoro::Task<void> release(PlayStoreReleaseDraft draft, PlayPublishConfig config, Services services) {
    const QString package = storePackage(draft.packageName);
    const QJsonObject body = releaseBody(draft);
    co_await storeTrackWrite(package, config, services, "PUT", QStringLiteral("/tracks/"), draft.track, body);
}

QCoro::Task<void> createTrack(QString packageName, QString trackName, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    const QString track = TextRules::trimmed(trackName);
    if (track.isEmpty())
        throw PlayAPI::InputError::missingTrackName();
    const QJsonObject body = trackConfigBody(track, QStringLiteral("CLOSED_TESTING"), QStringLiteral("DEFAULT"));
    co_await storeTrackWrite(package, config, services, "POST", QStringLiteral("/tracks"), std::nullopt, body);
}

QCoro::Task<PlayStoreReviewReply> reply(QString packageName, QString reviewID, QString text, PlayPublishConfig config,
                                        Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    const QUrl url = replyURL(client->baseURL(), package, reviewID);
    const QByteArray body = jsonBytes(QJsonObject{{QStringLiteral("replyText"), text}});
    const QJsonObject answer = co_await storeRequest(client, "POST", url, body);
    if (const auto parsed = PlayStoreReviewReply::parse(answer))
        co_return *parsed;
    co_return PlayStoreReviewReply{text, services.now()};
}

QCoro::Task<void> uploadDataSafety(QString packageName, QString csv, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    const QUrl url = dataSafetyURL(client->baseURL(), package);
    const QByteArray body = jsonBytes(QJsonObject{{QStringLiteral("safetyLabels"), csv}});
    co_await storeRequest(client, "POST", url, body);
}

QCoro::Task<void> applyImageChange(PlayStoreSync::ImageChange change, QString editID, QString packageName,
                                   std::shared_ptr<PlayHTTP> client, std::shared_ptr<PlayStoreUploadTracker> tracker,
                                   Services services) {
    const QUrl base = client->baseURL();
    if (!change.deleteIDs.isEmpty()) {
        for (const QString &id : std::as_const(change.deleteIDs)) {
            services.checkCancellation();
            const QUrl url = imageURL(base, packageName, editID, change.language, change.type, id);
            co_await storeRequest(client, "DELETE", url, std::nullopt);
        }
    } else if (change.replaceAll) {
        const QUrl url = imagesURL(base, packageName, editID, change.language, change.type);
        co_await storeRequest(client, "DELETE", url, std::nullopt);
    }
    for (const QString &path : change.uploadItems()) {
        services.checkCancellation();
        const QUrl url = imageUploadURL(base, packageName, editID, change.language, change.type);
        PlayHTTP::Progress progress;
        if (tracker)
            progress = [tracker](qint64 sent, qint64) { tracker->progress(sent); };
        const QByteArray contentType = imageContentType(path);
        co_await client->uploadFile(url, path, contentType, progress, storeUploadTimeout);
        if (tracker)
            tracker->fileFinished(PlayHTTP::fileSize(path));
    }
}

QCoro::Task<PlayStoreCommitResult> applyPlan(QList<PlayStoreSync::TextChange> textChanges,
                                             QList<PlayStoreSync::ImageChange> imageChanges,
                                             QList<PlayStoreSync::NewListing> newListings, PlayStoreSnapshot snapshot,
                                             PlayPublishConfig config, ProgressReport progress, Services services) {
    const QString package = snapshot.packageName;
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    std::shared_ptr<PlayStoreUploadTracker> tracker;
    if (progress) {
        QStringList paths;
        for (const PlayStoreSync::ImageChange &change : std::as_const(imageChanges))
            paths += change.uploadItems();
        tracker = std::make_shared<PlayStoreUploadTracker>(paths, progress);
    }
    PlayEditGate::Lease lease = co_await services.editGate().acquire(PlayEditGate::Holder::storeConsole, services.cancellation);
    const OpenEdit edit = co_await openEdit(*client, package, services.now);
    const QUrl base = client->baseURL();
    QStringList applied;

    // A step's own failure is wrapped with what was already applied; the checks before it are not.
    auto before = [&] {
        services.checkCancellation();
        edit.ensureNotExpired(services.now());
    };

    for (const PlayStoreSync::NewListing &listing : std::as_const(newListings)) {
        before();
        std::exception_ptr failure;
        try {
            const QUrl url = editItemURL(base, package, edit.id, QStringLiteral("/listings/"), listing.language);
            const QByteArray body = jsonBytes(listingBody(listing.language, listing.texts));
            co_await storeRequest(client, "PUT", url, body);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            throw PlayStoreApplyError(applied, listing.language, failure, false);
        applied << listing.language;
    }
    for (const PlayStoreSync::TextChange &change : std::as_const(textChanges)) {
        before();
        std::exception_ptr failure;
        try {
            const QUrl url = editItemURL(base, package, edit.id, QStringLiteral("/listings/"), change.language);
            const QByteArray body = jsonBytes(listingBody(change.language, {{change.field, change.newText}}));
            co_await storeRequest(client, "PATCH", url, body);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            throw PlayStoreApplyError(applied, change.language, failure, false);
        playStoreAppendOnce(applied, change.language);
    }
    for (const PlayStoreSync::ImageChange &change : std::as_const(imageChanges)) {
        before();
        std::exception_ptr failure;
        try {
            co_await applyImageChange(change, edit.id, package, client, tracker, services);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            throw PlayStoreApplyError(applied,
                                      change.language + QStringLiteral(" · ") + playStoreImageTypeTitle(change.type),
                                      failure, true);
        playStoreAppendOnce(applied, change.language);
    }

    edit.ensureNotExpired(services.now());
    const QUrl first = commitURL(base, package, edit.id, config.inReviewBehavior, false);
    std::exception_ptr refused;
    try {
        co_await storeCommit(client, first);
    } catch (...) {
        refused = std::current_exception();
    }
    if (!refused)
        co_return PlayStoreCommitResult::sentForReview;
    if (!playStoreHeldReview(refused))
        std::rethrow_exception(refused);
    // Google holds this app's changes back from review: save them without sending, once.
    edit.ensureNotExpired(services.now());
    const QUrl held = commitURL(base, package, edit.id, config.inReviewBehavior, true);
    co_await storeCommit(client, held);
    co_return PlayStoreCommitResult::playHeldReview;
}

} // namespace PlayStoreClient

PlayStoreAPI PlayStoreAPI::live(PlayStoreClient::Services services) {
    PlayStoreAPI api;
    api.snapshot = [services](QString packageName, PlayPublishConfig config) {
        return PlayStoreClient::readSnapshot(std::move(packageName), std::move(config), services);
    };
    api.apply = [services](PlayStoreSync::Plan plan, PlayStoreSnapshot snapshot, PlayPublishConfig config,
                           PlayStoreClient::ProgressReport progress) {
        // The plan's notes play no part in applying.
        return PlayStoreClient::applyPlan(std::move(plan.textChanges), std::move(plan.imageChanges),
                                          std::move(plan.newListings), std::move(snapshot), std::move(config),
                                          std::move(progress), services);
    };
    api.release = [services](PlayStoreReleaseDraft draft, PlayPublishConfig config) {
        return PlayStoreClient::release(std::move(draft), std::move(config), services);
    };
    api.createTrack = [services](QString packageName, QString track, PlayPublishConfig config) {
        return PlayStoreClient::createTrack(std::move(packageName), std::move(track), std::move(config), services);
    };
    api.reviews = [services](QString packageName, PlayPublishConfig config) {
        return PlayStoreClient::readReviews(std::move(packageName), std::move(config), services, 3);
    };
    api.reply = [services](QString packageName, QString reviewID, QString text, PlayPublishConfig config) {
        return PlayStoreClient::reply(std::move(packageName), std::move(reviewID), std::move(text), std::move(config),
                                      services);
    };
    api.uploadDataSafety = [services](QString packageName, QString csv, PlayPublishConfig config) {
        return PlayStoreClient::uploadDataSafety(std::move(packageName), std::move(csv), std::move(config), services);
    };
    return api;
}
