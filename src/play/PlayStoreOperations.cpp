#include "play/PlayStoreOperations.h"

#include "base/TextRules.h"
#include "platform/CancellationToken.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <set>

using namespace std::chrono_literals;

namespace {

struct PlayStoreOperationTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayAPI)
};

constexpr std::chrono::milliseconds storeJSONTimeout = 60s;
constexpr std::chrono::milliseconds storeUploadTimeout = 600s;

QString storePackage(const QString &packageName) {
    const QString trimmed = TextRules::trimmed(packageName, TextRules::TrimSet::spacesAndTabs);
    if (trimmed.isEmpty())
        throw PlayAPI::InputError::missingPackage();
    return trimmed;
}

// Every request names its values first: g++ 12 mishandles temporaries built inside a co_await.
// A 409 means something else for each request; conflict words it for this one when Google's
// message has no advice of its own (without it, the edit was changed by another operation). A
// 404 outside an edit is this request's own: missing says what it found gone, where Google's
// words would send the user after an upload session.
QCoro::Task<QJsonObject> storeRequest(std::shared_ptr<PlayHTTP> client, QByteArray method, QUrl url,
                                      std::optional<QByteArray> body, std::optional<QString> conflict = std::nullopt,
                                      std::optional<QString> missing = std::nullopt) {
    std::optional<PlayAPIError> refused;
    try {
        const PlayHTTP::JSONReply reply = co_await client->sendJSON(method, url, body, storeJSONTimeout);
        co_return reply.object;
    } catch (const PlayAPIError &error) {
        const bool api = error.kind() == PlayAPIError::Kind::api;
        if (api && error.status() == 409 && conflict && !error.hint())
            refused = error.withHint(*conflict);
        else if (api && error.status() == 404 && missing)
            refused = error.withHint(*missing);
        else
            throw;
    }
    throw *refused;
}

// The publisher's commit rule: sent whatever the caller's cancel, and an answer that never came
// (or a gateway's 502–504) is "outcome unknown" rather than a plain failure.
QCoro::Task<void> storeCommit(std::shared_ptr<PlayHTTP> client, QUrl url) {
    co_await PlayPublisher::commitEdit(*client, url, storeJSONTimeout);
}

// The commit of a change the user asked to be sent for review, or not, by the publisher's rule.
QCoro::Task<PlayStoreCommitResult> storeCommitForReview(std::shared_ptr<PlayHTTP> client, QString package,
                                                        PlayStoreClient::OpenEdit edit, PlayPublishConfig config,
                                                        PlayStoreClient::Services services) {
    const PlayPublisher::ReviewCommit committed =
        co_await PlayPublisher::commitForReview(*client, package, edit, config.inReviewBehavior,
                                                config.changesNotSentForReview, services.now, storeJSONTimeout);
    if (committed == PlayPublisher::ReviewCommit::heldFromReview) co_return PlayStoreCommitResult::playHeldReview;
    co_return config.changesNotSentForReview ? PlayStoreCommitResult::notSentForReview
                                             : PlayStoreCommitResult::sentForReview;
}

// After a failed step: the edit is deleted, so it does not stay open on Google Play until it
// expires, unless a commit that may have landed was part of the failure.
QCoro::Task<void> storeDropAfterFailure(std::shared_ptr<PlayHTTP> client, PlayStoreClient::OpenEdit edit,
                                        QString package, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const PlayAPI::SessionError &session) {
        if (session.kind() == PlayAPI::SessionError::Kind::commitUnknown)
            co_return;
    } catch (...) {
    }
    co_await PlayPublisher::deleteEdit(*client, PlayStoreClient::editURL(client->baseURL(), package, edit.id));
}

void playStoreAppendOnce(QStringList &applied, const QString &language) {
    if (!applied.contains(language))
        applied << language;
}

// Work inside one edit under the gate. A read's edit is thrown away whatever the read did; a
// change's edit is deleted when the change fails, so it does not stay open on Google Play until
// it expires (unless a commit that may have landed was part of the failure). Either way the gate
// is given back only once the edit is gone: the next holder must not open its edit while this
// one is still open.
enum class StoreEditUse { read, change };
// steps: told of the insert before it goes and, with the edit's id, once it was answered.
QCoro::Task<void> storeInEdit(std::shared_ptr<PlayHTTP> client, QString package, PlayStoreClient::Services services,
                              StoreEditUse use, std::function<QCoro::Task<void>(PlayStoreClient::OpenEdit)> work,
                              PlayStoreSaveSteps steps = {}) {
    PlayEditGate::Lease lease = co_await services.editGate().acquire(PlayEditGate::Holder::storeConsole, services.cancellation);
    const QString insert = QStringLiteral("insert");
    if (steps) steps({PlayStoreSaveStep::Phase::sending, insert, {}, {}});
    const PlayStoreClient::OpenEdit edit = co_await PlayPublisher::openEdit(*client, package, services.now, {});
    if (steps) steps({PlayStoreSaveStep::Phase::answered, insert, edit.id, {}});
    std::exception_ptr failure;
    try {
        co_await work(edit);
    } catch (...) {
        failure = std::current_exception();
    }
    if (use == StoreEditUse::read)
        co_await PlayPublisher::deleteEdit(*client, PlayStoreClient::editURL(client->baseURL(), package, edit.id));
    else if (failure)
        co_await storeDropAfterFailure(client, edit, package, failure);
    lease.release();
    if (failure)
        std::rethrow_exception(failure);
}

// The track writes: one edit, the change, the commit with the configuration's review choices.
QCoro::Task<void> storeTrackWrite(QString packageName, PlayPublishConfig config, PlayStoreClient::Services services,
                                  QByteArray method, QString suffix, std::optional<QString> item, QJsonObject body,
                                  std::optional<QString> conflict) {
    std::shared_ptr<PlayHTTP> client = PlayStoreClient::makeHTTP(config, services);
    co_await storeInEdit(client, packageName, services, StoreEditUse::change, [&](PlayStoreClient::OpenEdit edit) -> QCoro::Task<void> {
        edit.ensureNotExpired(services.now());
        const QUrl url = item ? PlayStoreClient::editItemURL(client->baseURL(), packageName, edit.id, suffix, *item)
                              : PlayStoreClient::editResourceURL(client->baseURL(), packageName, edit.id, suffix);
        const QByteArray bytes = PlayStoreClient::jsonBytes(body);
        co_await storeRequest(client, method, url, bytes, conflict);
        edit.ensureNotExpired(services.now());
        const QUrl commit = PlayStoreClient::commitURL(client->baseURL(), packageName, edit.id, config.inReviewBehavior,
                                                       config.changesNotSentForReview);
        co_await storeCommit(client, commit);
    });
}

// What Google would refuse in a plan, found before anything is sent: texts over their limits,
// and a rebuilt image type whose new order holds images that only Google Play has. Those are
// deleted with the type and never uploaded again, so the plan would lose them.
void checkPlanBeforeSending(const QList<PlayStoreSync::TextChange> &textChanges,
                            const QList<PlayStoreSync::ImageChange> &imageChanges,
                            const QList<PlayStoreSync::NewListing> &newListings) {
    for (const PlayStoreSync::NewListing &listing : newListings)
        for (auto it = listing.texts.begin(); it != listing.texts.end(); ++it)
            if (const auto problem = PlayStoreClient::listingTextProblem(listing.language, it.key(), it.value()))
                throw PlayAPI::InputError::message(*problem);
    for (const PlayStoreSync::TextChange &change : textChanges)
        if (const auto problem = PlayStoreClient::listingTextProblem(change.language, change.field, change.newValue))
            throw PlayAPI::InputError::message(*problem);
    for (const PlayStoreSync::ImageChange &change : imageChanges) {
        if (!change.reorderLosesGooglePlayImages()) continue;
        throw PlayAPI::InputError::message(
            PlayStoreOperationTexts::tr("%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. "
                                        "순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 "
                                        "사라집니다. 이미지를 다시 담은 뒤 적용하세요.")
                .arg(change.language, playStoreImageTypeTitle(change.type)));
    }
}

// The readers take a list that is no list for an empty one; a read of the app must not take
// such an answer for "nothing there", so it is reported as one this program cannot read.
QJsonObject storeListAnswer(const QJsonObject &answer, QStringView key) {
    const QJsonValue list = answer.value(key);
    if (!JsonReader::isAbsent(list) && !list.isArray())
        throw PlayAPIError::decoding(JsonReader::wrongTypeText(key));
    return answer;
}

} // namespace

namespace PlayStoreClient {

QCoro::Task<PlayStoreSnapshot> readSnapshot(QString packageName, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    PlayStoreSnapshot snapshot;
    snapshot.packageName = package;
    const QUrl base = client->baseURL();
    co_await storeInEdit(client, package, services, StoreEditUse::read, [&](OpenEdit edit) -> QCoro::Task<void> {
        const QUrl listingsURL = editResourceURL(base, package, edit.id, QStringLiteral("/listings"));
        const QJsonObject listings = co_await storeRequest(client, "GET", listingsURL, std::nullopt);
        snapshot.listings = PlayStoreSnapshot::parseListings(storeListAnswer(listings, u"listings"));
        for (const PlayStoreListing &listing : std::as_const(snapshot.listings)) {
            PlayStoreImageMap byType;
            for (PlayStoreImageType type : playStoreImageReadOrder()) {
                services.checkCancellation();
                const QUrl url = imagesURL(base, package, edit.id, listing.language, type);
                const QJsonObject answer = co_await storeRequest(client, "GET", url, std::nullopt);
                const QList<PlayStoreImage> images = PlayStoreSnapshot::parseImages(storeListAnswer(answer, u"images"));
                if (!images.isEmpty())
                    byType.insert(type, images);
            }
            if (!byType.isEmpty())
                snapshot.images.insert(listing.language, byType);
        }
        const QUrl tracksURL = editResourceURL(base, package, edit.id, QStringLiteral("/tracks"));
        const QJsonObject tracks = co_await storeRequest(client, "GET", tracksURL, std::nullopt);
        snapshot.tracks = PlayStoreSnapshot::parseTracks(storeListAnswer(tracks, u"tracks"));
        const QUrl bundles = bundlesURL(base, package, edit.id);
        const QJsonObject bundleList = co_await storeRequest(client, "GET", bundles, std::nullopt);
        snapshot.bundles = PlayStoreSnapshot::parseBundles(storeListAnswer(bundleList, u"bundles"));
        snapshot.fetchedAt = services.now();
    });
    co_return snapshot;
}

QCoro::Task<PlayStoreReviewList> readReviews(QString packageName, PlayPublishConfig config, Services services,
                                             int pageLimit) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    PlayStoreReviewList list;
    std::set<QString> seen;
    std::optional<QString> token;
    for (int page = 1; page <= pageLimit; ++page) {
        services.checkCancellation();
        const QUrl url = reviewsURL(client->baseURL(), package, 100, token);
        const QJsonObject answer = co_await storeRequest(client, "GET", url, std::nullopt);
        list.reviews += PlayStoreReview::parseList(storeListAnswer(answer, u"reviews"));
        token = PlayStoreReview::parseNextPageToken(answer);
        if (!token || token->isEmpty() || !seen.insert(*token).second)
            break;
        // The limit keeps a read short; the list says that older reviews were left on Google.
        list.more = page == pageLimit;
    }
    co_return list;
}

QCoro::Task<void> release(PlayStoreReleaseDraft draft, PlayPublishConfig config, Services services) {
    const QString package = storePackage(draft.packageName);
    const QJsonObject body = releaseBody(draft);
    co_await storeTrackWrite(package, config, services, "PUT", QStringLiteral("/tracks/"), draft.track, body, std::nullopt);
}

QCoro::Task<void> createTrack(QString packageName, QString trackName, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    const QString track = TextRules::trimmed(trackName);
    if (track.isEmpty())
        throw PlayAPI::InputError::missingTrackName();
    const QJsonObject body = trackConfigBody(track, QStringLiteral("CLOSED_TESTING"), QStringLiteral("DEFAULT"));
    const QString exists = PlayStoreOperationTexts::tr("같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.");
    co_await storeTrackWrite(package, config, services, "POST", QStringLiteral("/tracks"), std::nullopt, body, exists);
}

QCoro::Task<PlayStoreReviewReply> reply(QString packageName, QString reviewID, QString text, PlayPublishConfig config,
                                        Services services) {
    const QString package = storePackage(packageName);
    if (const auto problem = replyTextProblem(text))
        throw PlayAPI::InputError::message(*problem);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    const QUrl url = replyURL(client->baseURL(), package, reviewID);
    const QByteArray body = jsonBytes(QJsonObject{{QStringLiteral("replyText"), text}});
    const QString changed = PlayStoreOperationTexts::tr("이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.");
    const QString gone =
        PlayStoreOperationTexts::tr("이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.");
    const QJsonObject answer = co_await storeRequest(client, "POST", url, body, changed, gone);
    if (const auto parsed = PlayStoreReviewReply::parse(answer))
        co_return *parsed;
    co_return PlayStoreReviewReply{text, services.now()};
}

QCoro::Task<void> uploadDataSafety(QString packageName, QString csv, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    // No edit, but the gate all the same: the declaration is one more change to the app.
    PlayEditGate::Lease lease = co_await services.editGate().acquire(PlayEditGate::Holder::storeConsole, services.cancellation);
    const QUrl url = dataSafetyURL(client->baseURL(), package);
    const QByteArray body = jsonBytes(QJsonObject{{QStringLiteral("safetyLabels"), csv}});
    const QString busy = PlayStoreOperationTexts::tr("데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.");
    co_await storeRequest(client, "POST", url, body, busy);
}

QCoro::Task<PlayStoreAppDetails> fetchDetails(QString packageName, PlayPublishConfig config, Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    QJsonObject answer;
    co_await storeInEdit(client, package, services, StoreEditUse::read, [&](OpenEdit edit) -> QCoro::Task<void> {
        const QUrl url = detailsURL(client->baseURL(), package, edit.id);
        answer = co_await storeRequest(client, "GET", url, std::nullopt);
    });
    co_return PlayStoreAppDetails::parse(answer);
}

QCoro::Task<bool> updateDetails(QString packageName, PlayStoreAppDetails details, PlayPublishConfig config,
                                Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    PlayStoreCommitResult result = PlayStoreCommitResult::sentForReview;
    co_await storeInEdit(client, package, services, StoreEditUse::change, [&](OpenEdit edit) -> QCoro::Task<void> {
        edit.ensureNotExpired(services.now());
        const QUrl url = detailsURL(client->baseURL(), package, edit.id);
        const QByteArray body = jsonBytes(details.patchBody());
        co_await storeRequest(client, "PATCH", url, body);
        result = co_await storeCommitForReview(client, package, edit, config, services);
    });
    co_return result == PlayStoreCommitResult::sentForReview;
}

QCoro::Task<void> removeListings(QString packageName, QStringList languages, PlayPublishConfig config,
                                 Services services) {
    const QString package = storePackage(packageName);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    co_await storeInEdit(client, package, services, StoreEditUse::change, [&](OpenEdit edit) -> QCoro::Task<void> {
        for (const QString &language : std::as_const(languages)) {
            services.checkCancellation();
            edit.ensureNotExpired(services.now());
            const QUrl url = editItemURL(client->baseURL(), package, edit.id, QStringLiteral("/listings/"), language);
            co_await storeRequest(client, "DELETE", url, std::nullopt);
        }
        co_await storeCommitForReview(client, package, edit, config, services);
    });
}

QCoro::Task<void> applyImageChange(PlayStoreSync::ImageChange change, QString editID, QString packageName,
                                   std::shared_ptr<PlayHTTP> client, std::shared_ptr<PlayStoreUploadTracker> tracker,
                                   Services services, PlayStoreSaveSteps steps) {
    const QUrl base = client->baseURL();
    const QString where = change.language + QLatin1Char('.') + playStoreImageTypeKey(change.type);
    // A rebuilt order replaces the whole type, so an image sent again from a staged copy never
    // leaves its original behind.
    if (change.reordered) {
        const QUrl url = imagesURL(base, packageName, editID, change.language, change.type);
        co_await storeRequest(client, "DELETE", url, std::nullopt);
    } else {
        for (const QString &id : std::as_const(change.removedIDs)) {
            services.checkCancellation();
            const QUrl url = imageURL(base, packageName, editID, change.language, change.type, id);
            co_await storeRequest(client, "DELETE", url, std::nullopt);
        }
    }
    const QStringList uploads = change.uploadItems();
    for (qsizetype i = 0; i < uploads.size(); ++i) {
        const QString &path = uploads.at(i);
        services.checkCancellation();
        const QUrl url = imageUploadURL(base, packageName, editID, change.language, change.type);
        PlayHTTP::Progress progress;
        if (tracker)
            progress = [tracker](qint64 sent, qint64) { tracker->progress(sent); };
        const QByteArray contentType = imageContentType(path);
        const QString step = QStringLiteral("upload|%1|%2").arg(where).arg(i);
        if (steps) steps({PlayStoreSaveStep::Phase::sending, step, {}, {}});
        const QJsonObject answer = co_await client->uploadFile(url, path, contentType, progress, storeUploadTimeout);
        // The image Google Play made of the file, which the listing shows once the edit is committed.
        const QString imageID = answer.value(QLatin1String("image")).toObject().value(QLatin1String("id")).toString();
        if (steps) steps({PlayStoreSaveStep::Phase::answered, step, {}, imageID});
        if (tracker)
            tracker->fileFinished(PlayHTTP::fileSize(path));
    }
}

QCoro::Task<PlayStoreCommitResult> applyPlan(QList<PlayStoreSync::TextChange> textChanges,
                                             QList<PlayStoreSync::ImageChange> imageChanges,
                                             QList<PlayStoreSync::NewListing> newListings, PlayStoreSnapshot snapshot,
                                             PlayPublishConfig config, ProgressReport progress, Services services,
                                             PlayStoreSaveSteps steps) {
    const QString package = snapshot.packageName;
    // Each request is named before it goes and once its answer was read.
    const auto going = [&steps](const QString &key) {
        if (steps) steps({PlayStoreSaveStep::Phase::sending, key, {}, {}});
    };
    const auto answered = [&steps](const QString &key) {
        if (steps) steps({PlayStoreSaveStep::Phase::answered, key, {}, {}});
    };
    checkPlanBeforeSending(textChanges, imageChanges, newListings);
    std::shared_ptr<PlayHTTP> client = makeHTTP(config, services);
    std::shared_ptr<PlayStoreUploadTracker> tracker;
    if (progress) {
        QStringList paths;
        for (const PlayStoreSync::ImageChange &change : std::as_const(imageChanges))
            paths += change.uploadItems();
        tracker = std::make_shared<PlayStoreUploadTracker>(paths, progress);
    }
    const QUrl base = client->baseURL();
    PlayStoreCommitResult result = PlayStoreCommitResult::sentForReview;
    co_await storeInEdit(client, package, services, StoreEditUse::change, [&](OpenEdit edit) -> QCoro::Task<void> {
        QStringList applied;
        // A step's own failure is wrapped with what was already sent; the checks before it are not.
        auto before = [&] {
            services.checkCancellation();
            edit.ensureNotExpired(services.now());
        };
        for (const PlayStoreSync::NewListing &listing : std::as_const(newListings)) {
            before();
            std::exception_ptr stepFailure;
            try {
                const QUrl url = editItemURL(base, package, edit.id, QStringLiteral("/listings/"), listing.language);
                const QByteArray body = jsonBytes(listingBody(listing.language, listing.texts));
                going(QStringLiteral("listing|") + listing.language);
                co_await storeRequest(client, "PUT", url, body);
                answered(QStringLiteral("listing|") + listing.language);
            } catch (...) {
                stepFailure = std::current_exception();
            }
            if (stepFailure)
                throw PlayStoreApplyError(applied, listing.language, stepFailure, false);
            applied << listing.language;
        }
        for (const PlayStoreSync::TextChange &change : std::as_const(textChanges)) {
            before();
            std::exception_ptr stepFailure;
            try {
                const QUrl url = editItemURL(base, package, edit.id, QStringLiteral("/listings/"), change.language);
                const QByteArray body = jsonBytes(listingBody(change.language, {{change.field, change.newValue}}));
                going(QStringLiteral("text|") + change.id());
                co_await storeRequest(client, "PATCH", url, body);
                answered(QStringLiteral("text|") + change.id());
            } catch (...) {
                stepFailure = std::current_exception();
            }
            // Named with its field: the language may stand among those sent already.
            if (stepFailure)
                throw PlayStoreApplyError(applied,
                                          change.language + QStringLiteral(" · ") + playStoreFieldTitle(change.field),
                                          stepFailure, false);
            playStoreAppendOnce(applied, change.language);
        }
        for (const PlayStoreSync::ImageChange &change : std::as_const(imageChanges)) {
            before();
            std::exception_ptr stepFailure;
            try {
                const QString step = QStringLiteral("images|") + change.language + QLatin1Char('.') +
                                     playStoreImageTypeKey(change.type);
                going(step);
                co_await applyImageChange(change, edit.id, package, client, tracker, services, steps);
                answered(step);
            } catch (...) {
                stepFailure = std::current_exception();
            }
            if (stepFailure)
                throw PlayStoreApplyError(applied,
                                          change.language + QStringLiteral(" · ") + playStoreImageTypeTitle(change.type),
                                          stepFailure, true);
            playStoreAppendOnce(applied, change.language);
        }
        going(PlayStoreSaveJournal::commitStep);
        result = co_await storeCommitForReview(client, package, edit, config, services);
        answered(PlayStoreSaveJournal::commitStep);
    }, steps);
    co_return result;
}

} // namespace PlayStoreClient

PlayStoreAPI PlayStoreAPI::live(PlayStoreClient::Services services) {
    PlayStoreAPI api;
    api.serviceAccount = [keys = services.keys](PlayPublishConfig config) {
        return PlayStoreClient::serviceAccountKey(config, keys);
    };
    api.snapshot = [services](QString packageName, PlayPublishConfig config) {
        return PlayStoreClient::readSnapshot(std::move(packageName), std::move(config), services);
    };
    api.apply = [services](PlayStoreSync::Plan plan, PlayStoreSnapshot snapshot, PlayPublishConfig config,
                           PlayStoreClient::ProgressReport progress, PlayStoreSaveSteps steps) {
        // The plan's problems play no part in applying.
        return PlayStoreClient::applyPlan(std::move(plan.textChanges), std::move(plan.imageChanges),
                                          std::move(plan.newListings), std::move(snapshot), std::move(config),
                                          std::move(progress), services, std::move(steps));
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
    api.details = [services](QString packageName, PlayPublishConfig config) {
        return PlayStoreClient::fetchDetails(std::move(packageName), std::move(config), services);
    };
    api.updateDetails = [services](QString packageName, PlayStoreAppDetails details, PlayPublishConfig config) {
        return PlayStoreClient::updateDetails(std::move(packageName), std::move(details), std::move(config), services);
    };
    api.removeListings = [services](QString packageName, QStringList languages, PlayPublishConfig config) {
        return PlayStoreClient::removeListings(std::move(packageName), std::move(languages), std::move(config), services);
    };
    api.uploadDataSafety = [services](QString packageName, QString csv, PlayPublishConfig config) {
        return PlayStoreClient::uploadDataSafety(std::move(packageName), std::move(csv), std::move(config), services);
    };
    return api;
}
