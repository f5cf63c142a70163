#include "support/play/FakePlayPublisherAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

FakeWebServer::Reply googleError(int code, const char *status, const QString &message) {
    const QJsonObject body{{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code},
                                                                  {QStringLiteral("status"), QLatin1String(status)},
                                                                  {QStringLiteral("message"), message}}}};
    return FakeWebServer::Reply::json(code, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

FakeWebServer::Reply withHeader(FakeWebServer::Reply reply, const QByteArray &name, const QByteArray &value) {
    reply.headers.append({name, value});
    return reply;
}

} // namespace

FakePlayPublisherAPI::FakePlayPublisherAPI() {
    m_server.setHandler([this](const FakeWebServer::Request &request) {
        FakeWebServer::Reply reply = handle(request);
        if (replaceAnswer)
            if (std::optional<FakeWebServer::Reply> instead = replaceAnswer(request)) reply = *instead;
        if (holdAnswer && holdAnswer(request)) reply.hang = true;
        return reply;
    });
}

FakeWebServer::Reply FakePlayPublisherAPI::reject(int code, const char *status, const QString &message) {
    problems << message;
    return googleError(code, status, message);
}

FakeWebServer::Reply FakePlayPublisherAPI::bundleReply() {
    QJsonObject bundle{{QStringLiteral("versionCode"), versionCodeValue.isNull() ? QJsonValue(versionCode) : versionCodeValue}};
    if (!sha256.isEmpty())
        bundle.insert(QStringLiteral("sha256"), sha256);
    return FakeWebServer::Reply::json(200, QJsonDocument(bundle).toJson());
}

FakeWebServer::Reply FakePlayPublisherAPI::handle(const FakeWebServer::Request &request) {
    // Google's front end, before anything else: a request with a body must say how long it is.
    if ((request.method == "POST" || request.method == "PUT" || request.method == "PATCH") &&
        request.header("Content-Length").isEmpty() && request.header("Transfer-Encoding").isEmpty()) {
        problems << QStringLiteral("no Content-Length: ") + QString::fromLatin1(request.method) + QLatin1Char(' ') + request.url.path();
        return FakeWebServer::Reply{411, "POST requests require a Content-length header.", "text/html", {}, false};
    }
    static const QRegularExpression bearer(QStringLiteral("^Bearer ya29\\.token-\\d+$"));
    if (!bearer.match(QString::fromLatin1(request.header("Authorization"))).hasMatch())
        return reject(401, "UNAUTHENTICATED", QStringLiteral("Request had invalid authentication credentials."));
    if (request.header("Accept") != "application/json" || request.header("Accept-Language") != "en-US")
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("accept headers"));
    if (intercept)
        if (std::optional<FakeWebServer::Reply> reply = intercept(request))
            return *reply;
    static const QRegularExpression editOfPath(QStringLiteral("/edits/([^/:]+)"));
    const QRegularExpressionMatch inEdit = editOfPath.match(request.url.path(QUrl::FullyEncoded));
    const QString editID = inEdit.hasMatch() ? inEdit.captured(1) : QString();
    if (!m_edits.contains(editID)) {
        const QStringList before = m_openEdits;
        FakeWebServer::Reply reply = dispatch(request);
        for (const QString &opened : std::as_const(m_openEdits))
            if (!before.contains(opened))
                m_edits.insert(opened, liveState());
        return reply;
    }
    const EditState live = liveState();
    setLiveState(m_edits.value(editID));
    FakeWebServer::Reply reply = dispatch(request);
    const EditState edited = liveState();
    setLiveState(live);
    if (committedEdits.contains(editID)) {
        setLiveState(edited);
        m_edits.remove(editID);
    } else if (deletedEdits.contains(editID)) {
        m_edits.remove(editID);
    } else {
        m_edits.insert(editID, edited);
    }
    return reply;
}

void FakePlayPublisherAPI::setLiveState(const EditState &state) {
    listings = state.listings;
    images = state.images;
    tracks = state.tracks;
    trackReleases = state.trackReleases;
    details = state.details;
}

FakeWebServer::Reply FakePlayPublisherAPI::dispatch(const FakeWebServer::Request &request) {
    const QString path = request.url.path(QUrl::FullyEncoded);
    if (!m_sessionPath.isEmpty() && path.toLatin1() == m_sessionPath)
        return handleSession(request);
    if (auto store = handleStore(request, path))
        return *store;

    static const QRegularExpression route(QStringLiteral(
        "^(/upload|/resumable/upload)?/androidpublisher/v3/applications/([^/]+)/edits(?:/([^/:]+)(:commit|/tracks(?:/([^/]+))?|/bundles|/apks/([0-9]+)/deobfuscationFiles/(proguard|nativeCode))?)?$"));
    const QRegularExpressionMatch m = route.match(path);
    if (!m.hasMatch())
        return reject(404, "NOT_FOUND", QStringLiteral("No route: ") + path);
    if (QUrl::fromPercentEncoding(m.captured(2).toLatin1()) != package)
        return reject(404, "NOT_FOUND", QStringLiteral("Package not found: ") + m.captured(2));
    const QString uploadKind = m.captured(1);
    const QString edit = m.captured(3);
    const QString tail = m.captured(4);
    const QUrlQuery query(request.url);

    if (edit.isEmpty()) {
        if (request.method != "POST" || request.body != "{}" || request.header("Content-Type") != "application/json")
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("edits.insert"));
        if (insertReply)
            return *insertReply;
        const QString id = QStringLiteral("edit-%1").arg(++m_editCount);
        m_openEdits << id;
        const QDateTime serverNow = QDateTime::currentDateTimeUtc().addSecs(serverClockAhead);
        FakeWebServer::Reply reply = FakeWebServer::Reply::json(
            200, QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                           {QStringLiteral("expiryTimeSeconds"),
                                            QString::number(serverNow.toSecsSinceEpoch() + editLifetime)}})
                     .toJson());
        return withHeader(reply, "Date",
                          QLocale::c().toString(serverNow, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1());
    }
    if (!m_openEdits.contains(edit))
        return reject(404, "NOT_FOUND", QStringLiteral("This Edit has been deleted."));

    if (tail.isEmpty()) {
        if (request.method != "DELETE" || !uploadKind.isEmpty())
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("edit"));
        if (deleteReply)
            return *deleteReply;
        m_openEdits.removeAll(edit);
        deletedEdits << edit;
        return FakeWebServer::Reply{204, {}, "application/json", {}, false};
    }
    if (tail == QLatin1String(":commit")) {
        if (request.method != "POST" || !request.body.isEmpty() || !uploadKind.isEmpty())
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("edits.commit"));
        const QString behavior = query.queryItemValue(QStringLiteral("changesInReviewBehavior"));
        if (behavior != QLatin1String("ERROR_IF_IN_REVIEW") && behavior != QLatin1String("CANCEL_IN_REVIEW_AND_SUBMIT"))
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("changesInReviewBehavior"));
        commitQueries << query;
        if (!commitReplies.empty()) {
            FakeWebServer::Reply reply = commitReplies.front();
            commitReplies.pop_front();
            return reply;
        }
        m_openEdits.removeAll(edit);
        committedEdits << edit;
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("id"), edit}}).toJson());
    }
    if (tail == QLatin1String("/tracks")) {
        if (request.method != "GET" || !uploadKind.isEmpty())
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("tracks.list"));
        QJsonArray list;
        for (const QString &t : tracks)
            list.append(QJsonObject{{QStringLiteral("track"), t}, {QStringLiteral("releases"), trackReleases.value(t)}});
        QJsonObject body{{QStringLiteral("kind"), QStringLiteral("androidpublisher#tracksListResponse")}};
        if (!list.isEmpty())
            body.insert(QStringLiteral("tracks"), list);
        return FakeWebServer::Reply::json(200, QJsonDocument(body).toJson());
    }
    if (tail.startsWith(QLatin1String("/tracks/"))) {
        const QString track = QUrl::fromPercentEncoding(m.captured(5).toLatin1());
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonObject release = body.value(QLatin1String("releases")).toArray().at(0).toObject();
        const QJsonArray codes = release.value(QLatin1String("versionCodes")).toArray();
        static const QStringList statuses{QStringLiteral("draft"), QStringLiteral("completed"), QStringLiteral("inProgress"),
                                          QStringLiteral("halted")};
        if (request.method != "PUT" || request.header("Content-Type") != "application/json" ||
            body.value(QLatin1String("track")).toString() != track || codes.size() != 1 || !codes.at(0).isString() ||
            !statuses.contains(release.value(QLatin1String("status")).toString()))
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("tracks.update body"));
        if (release.value(QLatin1String("status")) == QLatin1String("inProgress") &&
            !release.value(QLatin1String("userFraction")).isDouble())
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("userFraction"));
        lastTrackBody = body;
        if (trackUpdateReply)
            return *trackUpdateReply;
        if (!tracks.contains(track))
            tracks << track;
        trackReleases.insert(track, body.value(QLatin1String("releases")).toArray());
        return FakeWebServer::Reply::json(200, request.body);
    }
    if (tail == QLatin1String("/bundles")) {
        if (request.method != "POST")
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("bundles.upload"));
        if (uploadKind == QLatin1String("/upload")) {
            if (query.queryItemValue(QStringLiteral("uploadType")) != QLatin1String("media") ||
                request.header("Content-Type") != "application/octet-stream")
                return reject(400, "INVALID_ARGUMENT", QStringLiteral("media upload"));
            uploaded = request.body;
            return bundleReply();
        }
        if (uploadKind != QLatin1String("/resumable/upload") ||
            query.queryItemValue(QStringLiteral("uploadType")) != QLatin1String("resumable") || !request.body.isEmpty() ||
            request.header("X-Upload-Content-Type") != "application/octet-stream")
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("resumable start"));
        bool ok = false;
        m_expectedTotal = request.header("X-Upload-Content-Length").toLongLong(&ok);
        if (!ok || m_expectedTotal < 0)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("X-Upload-Content-Length"));
        uploaded.clear();
        m_sessionPath = "/session/" + edit.toLatin1();
        FakeWebServer::Reply reply{200, {}, "application/json", {}, false};
        return withHeader(reply, "Location", (m_server.url(QString::fromLatin1(m_sessionPath)) +
                                              QStringLiteral("?upload_id=secret-upload-id")).toLatin1());
    }
    // Deobfuscation file.
    if (request.method != "POST" || uploadKind != QLatin1String("/upload") ||
        query.queryItemValue(QStringLiteral("uploadType")) != QLatin1String("media") ||
        request.header("Content-Type") != "application/octet-stream" || request.body.isEmpty())
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("deobfuscationfiles.upload"));
    deobfuscationUploads << m.captured(6) + QLatin1Char('/') + m.captured(7);
    return FakeWebServer::Reply::json(200, QByteArray("{\"deobfuscationFile\":{\"symbolType\":\"proguard\"}}"));
}

FakeWebServer::Reply FakePlayPublisherAPI::handleSession(const FakeWebServer::Request &request) {
    if (request.method != "PUT" || QUrlQuery(request.url).queryItemValue(QStringLiteral("upload_id")) != "secret-upload-id")
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("session request"));
    const QString range = QString::fromLatin1(request.header("Content-Range"));
    auto held = [this] {
        FakeWebServer::Reply reply{308, {}, "text/plain", {}, false};
        if (!uploaded.isEmpty())
            reply.headers.append({"Range", "bytes=0-" + QByteArray::number(uploaded.size() - 1)});
        return reply;
    };
    if (range == QStringLiteral("bytes */%1").arg(m_expectedTotal)) {
        ++statusQueries;
        if (!request.body.isEmpty())
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("status query with a body"));
        return uploaded.size() == m_expectedTotal ? bundleReply() : held();
    }
    static const QRegularExpression chunkRange(QStringLiteral("^bytes (\\d+)-(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch m = chunkRange.match(range);
    if (!m.hasMatch() || m.captured(3).toLongLong() != m_expectedTotal ||
        request.header("Content-Type") != "application/octet-stream")
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("Content-Range ") + range);
    const qint64 first = m.captured(1).toLongLong();
    const qint64 last = m.captured(2).toLongLong();
    if (first != uploaded.size() || last - first + 1 != request.body.size())
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("chunk out of place: ") + range);
    // Chunks other than the last must be multiples of 256 KiB.
    if (last + 1 != m_expectedTotal && request.body.size() % 262144 != 0)
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("chunk size"));
    ++chunkPuts;
    const ChunkFault fault = chunkFaults.empty() ? ChunkFault::none : chunkFaults.front();
    if (!chunkFaults.empty())
        chunkFaults.pop_front();
    switch (fault) {
    case ChunkFault::serverError503:
        return googleError(503, "UNAVAILABLE", QStringLiteral("The service is currently unavailable."));
    case ChunkFault::badRequest400:
        return googleError(400, "INVALID_ARGUMENT", QStringLiteral("Bad chunk."));
    case ChunkFault::storeNothing:
        return held();
    case ChunkFault::storeHalf:
        uploaded += request.body.left(request.body.size() / 2);
        return held();
    case ChunkFault::none:
        break;
    }
    uploaded += request.body;
    return uploaded.size() == m_expectedTotal ? bundleReply() : held();
}

std::optional<FakeWebServer::Reply> FakePlayPublisherAPI::handleStore(const FakeWebServer::Request &request,
                                                                      const QString &path) {
    const QUrlQuery query(request.url);
    const auto jsonBody = [&request]() -> std::optional<QJsonObject> {
        if (request.header("Content-Type") != "application/json")
            return std::nullopt;
        const QJsonDocument doc = QJsonDocument::fromJson(request.body);
        if (!doc.isObject())
            return std::nullopt;
        return doc.object();
    };
    const auto packageOf = [](const QString &segment) { return QUrl::fromPercentEncoding(segment.toLatin1()); };

    // Reviews and data safety live outside edits.
    static const QRegularExpression appRoute(QStringLiteral(
        "^/androidpublisher/v3/applications/([^/]+)/(reviews|reviews/([^/]+):reply|dataSafety)$"));
    const QRegularExpressionMatch app = appRoute.match(path);
    if (app.hasMatch()) {
        if (packageOf(app.captured(1)) != package)
            return reject(404, "NOT_FOUND", QStringLiteral("Package not found: ") + app.captured(1));
        if (app.captured(2) == QLatin1String("reviews")) {
            bool ok = false;
            const int max = query.queryItemValue(QStringLiteral("maxResults")).toInt(&ok);
            if (request.method != "GET" || !ok || max < 1 || max > 100 || !request.body.isEmpty())
                return reject(400, "INVALID_ARGUMENT", QStringLiteral("reviews.list"));
            reviewQueries << query;
            const QString token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
            int page = 0;
            if (!token.isEmpty()) {
                if (!token.startsWith(QLatin1String("page:")))
                    return reject(400, "INVALID_ARGUMENT", QStringLiteral("bad token ") + token);
                page = token.mid(5).toInt();
            }
            return FakeWebServer::Reply::json(200, QJsonDocument(reviewPages.value(page)).toJson());
        }
        if (app.captured(2) == QLatin1String("dataSafety")) {
            const auto body = jsonBody();
            if (request.method != "POST" || !body || !body->value(QLatin1String("safetyLabels")).isString())
                return reject(400, "INVALID_ARGUMENT", QStringLiteral("dataSafety"));
            dataSafetyBodies << body->value(QLatin1String("safetyLabels")).toString();
            return FakeWebServer::Reply::json(200, "{}");
        }
        const auto body = jsonBody();
        if (request.method != "POST" || !body || body->keys() != QStringList{QStringLiteral("replyText")} ||
            body->value(QLatin1String("replyText")).toString().size() > 350)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("reviews.reply"));
        replyBodies << *body;
        if (replyAnswer)
            return *replyAnswer;
        const QJsonObject result{{QStringLiteral("replyText"), body->value(QLatin1String("replyText"))},
                                 {QStringLiteral("lastEdited"),
                                  QJsonObject{{QStringLiteral("seconds"), QStringLiteral("1700000000")},
                                              {QStringLiteral("nanos"), 0}}}};
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("result"), result}}).toJson());
    }

    static const QRegularExpression editRoute(QStringLiteral(
        "^(/upload)?/androidpublisher/v3/applications/([^/]+)/edits/([^/:]+)/(listings(?:/([^/]+)(?:/([A-Za-z]+)(?:/([^/]+))?)?)?|tracks|bundles|details)$"));
    const QRegularExpressionMatch m = editRoute.match(path);
    if (!m.hasMatch())
        return std::nullopt;
    const bool isUpload = !m.captured(1).isEmpty();
    const QString resource = m.captured(4);
    // The publisher's own requests on these paths go to its handler.
    if (resource == QLatin1String("tracks") && request.method == "GET")
        return std::nullopt;
    if (resource == QLatin1String("bundles") && request.method == "POST")
        return std::nullopt;
    if (packageOf(m.captured(2)) != package)
        return reject(404, "NOT_FOUND", QStringLiteral("Package not found: ") + m.captured(2));
    const QString edit = m.captured(3);
    if (!m_openEdits.contains(edit))
        return reject(404, "NOT_FOUND", QStringLiteral("This Edit has been deleted."));
    storeLog << QString::fromLatin1(request.method) + QLatin1Char(' ') + resource;

    static const QStringList imageTypes{
        QStringLiteral("phoneScreenshots"), QStringLiteral("sevenInchScreenshots"), QStringLiteral("tenInchScreenshots"),
        QStringLiteral("tvScreenshots"),    QStringLiteral("wearScreenshots"),      QStringLiteral("icon"),
        QStringLiteral("featureGraphic"),   QStringLiteral("tvBanner")};
    const QString language = QUrl::fromPercentEncoding(m.captured(5).toLatin1());
    const QString type = m.captured(6);
    const QString imageID = QUrl::fromPercentEncoding(m.captured(7).toLatin1());
    if (!type.isEmpty() && !imageTypes.contains(type))
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("image type ") + type);

    if (resource == QLatin1String("details")) {
        if (isUpload || (request.method != "GET" && request.method != "PATCH"))
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("details"));
        if (request.method == "GET")
            return FakeWebServer::Reply::json(200, QJsonDocument(details).toJson());
        const auto body = jsonBody();
        const QStringList keys{QStringLiteral("contactEmail"), QStringLiteral("contactPhone"), QStringLiteral("contactWebsite")};
        bool known = body && body->keys() == keys;
        for (const QString &key : keys)
            known = known && body->value(key).isString();
        if (!known)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("details.patch"));
        detailsBodies << *body;
        for (const QString &key : keys)
            details.insert(key, body->value(key));
        return FakeWebServer::Reply::json(200, QJsonDocument(details).toJson());
    }
    if (resource == QLatin1String("bundles")) {
        if (request.method != "GET" || isUpload)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("bundles.list"));
        if (bundlesListReply)
            return *bundlesListReply;
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("bundles"), bundleList}}).toJson());
    }
    if (resource == QLatin1String("tracks")) {
        const auto body = jsonBody();
        static const QStringList factors{QStringLiteral("DEFAULT"), QStringLiteral("WEAR"), QStringLiteral("AUTOMOTIVE")};
        if (request.method != "POST" || isUpload || !body || body->value(QLatin1String("track")).toString().isEmpty() ||
            body->value(QLatin1String("type")) != QLatin1String("CLOSED_TESTING") ||
            !factors.contains(body->value(QLatin1String("formFactor")).toString()))
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("tracks.create"));
        if (tracks.contains(body->value(QLatin1String("track")).toString()))
            return googleError(409, "ALREADY_EXISTS", QStringLiteral("Track already exists."));
        createdTracks << *body;
        tracks << body->value(QLatin1String("track")).toString();
        return FakeWebServer::Reply::json(
            200, QJsonDocument(QJsonObject{{QStringLiteral("track"), body->value(QLatin1String("track"))}}).toJson());
    }
    if (resource == QLatin1String("listings")) {
        if (request.method != "GET" || isUpload)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("listings.list"));
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("listings"), listings}}).toJson());
    }
    if (type.isEmpty() && request.method == "DELETE") {
        // listings.delete: the language's listing and its images go; a language without one is
        // not found.
        qsizetype at = 0;
        while (at < listings.size() && listings.at(at).toObject().value(QLatin1String("language")).toString() != language)
            ++at;
        if (at == listings.size() || isUpload || !request.body.isEmpty())
            return googleError(404, "NOT_FOUND", QStringLiteral("Listing not found."));
        listings.removeAt(at);
        images.remove(language);
        return FakeWebServer::Reply{204, {}, "application/json", {}, false};
    }
    if (type.isEmpty()) {
        // One listing: update (PUT) or patch (PATCH) with a Listing body of that language.
        static const QStringList fields{QStringLiteral("language"), QStringLiteral("title"),
                                        QStringLiteral("shortDescription"), QStringLiteral("fullDescription"),
                                        QStringLiteral("video")};
        const auto body = jsonBody();
        bool known = body.has_value();
        if (body)
            for (const QString &key : body->keys())
                known = known && fields.contains(key) && body->value(key).isString();
        if ((request.method != "PUT" && request.method != "PATCH") || isUpload || !known ||
            body->value(QLatin1String("language")).toString() != language)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("listings.update"));
        if (body->value(QLatin1String("shortDescription")).toString().size() > 80)
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("shortDescription is too long"));
        listingBodies << *body;
        if (!listingReplies.empty()) {
            FakeWebServer::Reply reply = listingReplies.front();
            listingReplies.pop_front();
            return reply;
        }
        // PUT replaces the language's listing; PATCH changes the fields it names.
        qsizetype at = 0;
        while (at < listings.size() && listings.at(at).toObject().value(QLatin1String("language")).toString() != language)
            ++at;
        QJsonObject listing = request.method == "PATCH" && at < listings.size() ? listings.at(at).toObject() : QJsonObject();
        for (const QString &key : body->keys())
            listing.insert(key, body->value(key));
        if (at < listings.size())
            listings.replace(at, listing);
        else
            listings.append(listing);
        return FakeWebServer::Reply::json(200, request.body);
    }
    QJsonArray &held = images[language][type];
    if (isUpload) {
        const QByteArray contentType = request.header("Content-Type");
        if (request.method != "POST" || !imageID.isEmpty() ||
            query.queryItemValue(QStringLiteral("uploadType")) != QLatin1String("media") ||
            (contentType != "image/png" && contentType != "image/jpeg") || request.body.isEmpty())
            return reject(400, "INVALID_ARGUMENT", QStringLiteral("images.upload"));
        imageUploads << QStringLiteral("%1/%2 %3 %4").arg(language, type, QString::fromLatin1(contentType)).arg(request.body.size());
        if (!imageUploadReplies.empty()) {
            FakeWebServer::Reply reply = imageUploadReplies.front();
            imageUploadReplies.pop_front();
            return reply;
        }
        // Like Google's, every image gets an address of its own on the image host.
        const QString id = QStringLiteral("img-%1").arg(imageUploads.size());
        const QJsonObject image{{QStringLiteral("id"), id},
                                {QStringLiteral("url"), QStringLiteral("https://play-lh.googleusercontent.com/") + id}};
        uploadedImages.insert(id, request.body);
        held.append(image);
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("image"), image}}).toJson());
    }
    if (request.method == "GET" && imageID.isEmpty())
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("images"), held}}).toJson());
    if (request.method != "DELETE" || !request.body.isEmpty())
        return reject(400, "INVALID_ARGUMENT", QStringLiteral("images"));
    if (imageID.isEmpty()) {
        const QJsonArray deleted = held;
        held = QJsonArray{};
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("deleted"), deleted}}).toJson());
    }
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held.at(i).toObject().value(QLatin1String("id")).toString() == imageID) {
            held.removeAt(i);
            return FakeWebServer::Reply{204, {}, "application/json", {}, false};
        }
    }
    return reject(404, "NOT_FOUND", QStringLiteral("Image not found: ") + imageID);
}
