#pragma once

#include "support/web/FakeWebServer.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QUrlQuery>

#include <deque>
#include <functional>
#include <optional>

// The publishing side of the Google Play Developer API on 127.0.0.1, checking each request as
// the real API does: a Content-Length on every request with a body, as Google's front end asks,
// a bearer token the fake OAuth endpoint issued, edits that exist, the resumable protocol
// (X-Upload-Content-Length, then PUTs whose Content-Range starts where the server's bytes end,
// status queries "bytes */N"), track bodies and commit queries. Anything it rejects is answered
// with Google's error JSON and kept in problems.
class FakePlayPublisherAPI {
public:
    enum class ChunkFault { none, serverError503, storeNothing, storeHalf, badRequest400 };

    FakePlayPublisherAPI();

    QUrl baseURL() const { return QUrl(m_server.url()); }
    FakeWebServer &server() { return m_server; }

    QString package = QStringLiteral("com.demo.app");
    QStringList tracks{QStringLiteral("production"), QStringLiteral("beta"), QStringLiteral("qa")};
    qint64 versionCode = 42;
    QJsonValue versionCodeValue; // when set, sent instead of versionCode
    QString sha256 = QStringLiteral("0123456789abcdef0123");
    // Seconds the edit lives on the server's clock, and how far the server's clock is ahead.
    qint64 editLifetime = 3600;
    qint64 serverClockAhead = 0;
    // The next chunk PUTs meet these faults, one each.
    std::deque<ChunkFault> chunkFaults;
    // The next commits are answered with these instead of success; hang = never answered.
    std::deque<FakeWebServer::Reply> commitReplies;
    std::optional<FakeWebServer::Reply> trackUpdateReply;
    std::optional<FakeWebServer::Reply> insertReply; // answers edits.insert instead of a new edit
    std::optional<FakeWebServer::Reply> deleteReply; // answers edits.delete (hang: never answered)
    // Asked first about every request with a good token: an answer it gives is sent instead.
    std::function<std::optional<FakeWebServer::Reply>(const FakeWebServer::Request &)> intercept;
    // Asked after every request was done: a request it names has done its work, and its answer
    // waits for server().releaseHeld(), as one a program killed meanwhile never reads.
    std::function<bool(const FakeWebServer::Request &)> holdAnswer;
    // Asked after every request was done: an answer it gives is sent instead of the API's own,
    // as a gateway that gave up on a request it had passed on answers (504).
    std::function<std::optional<FakeWebServer::Reply>(const FakeWebServer::Request &)> replaceAnswer;

    // What the fake saw.
    QByteArray uploaded;               // the bundle's bytes as the server holds them
    QStringList deletedEdits;
    QStringList committedEdits;
    QList<QUrlQuery> commitQueries;
    QJsonObject lastTrackBody;
    QStringList deobfuscationUploads; // "<versionCode>/<type>"
    // Store console: what the app holds and what the console sent.
    // The app as Google Play holds it. Every edit works on a copy taken when it was inserted; a
    // commit makes that copy the app, a deleted or abandoned edit changes nothing.
    QJsonArray listings;                          // the listings answer
    QMap<QString, QMap<QString, QJsonArray>> images; // language → image type → images
    QJsonArray bundleList;                        // the bundles list answer
    QMap<QString, QJsonArray> trackReleases;      // track → its releases
    QList<QJsonObject> reviewPages;               // reviews.list answers, one per page
    std::optional<FakeWebServer::Reply> replyAnswer; // instead of echoing the reply
    std::optional<FakeWebServer::Reply> bundlesListReply;
    // Answers for the next image uploads and listing writes, instead of success.
    std::deque<FakeWebServer::Reply> imageUploadReplies;
    std::deque<FakeWebServer::Reply> listingReplies;
    // The app details resource of every edit, and the PATCH bodies it was sent.
    QJsonObject details;
    QList<QJsonObject> detailsBodies;
    QStringList storeLog;              // "METHOD path-after-edit" for every store-console request
    QList<QJsonObject> listingBodies;  // PUT and PATCH bodies, in order
    QList<QJsonObject> createdTracks;  // tracks.create bodies
    QStringList imageUploads;          // "<language>/<type> <content type> <bytes>"
    QMap<QString, QByteArray> uploadedImages; // image id → the bytes uploaded for it
    QList<QUrlQuery> reviewQueries;
    QList<QJsonObject> replyBodies;
    QStringList dataSafetyBodies;
    int chunkPuts = 0;
    int statusQueries = 0;
    QStringList problems;

private:
    struct EditState {
        QJsonArray listings;
        QMap<QString, QMap<QString, QJsonArray>> images;
        QStringList tracks;
        QMap<QString, QJsonArray> trackReleases;
        QJsonObject details;
    };
    EditState liveState() const { return {listings, images, tracks, trackReleases, details}; }
    void setLiveState(const EditState &state);
    FakeWebServer::Reply handle(const FakeWebServer::Request &request);
    FakeWebServer::Reply dispatch(const FakeWebServer::Request &request);
    std::optional<FakeWebServer::Reply> handleStore(const FakeWebServer::Request &request, const QString &path);
    FakeWebServer::Reply handleSession(const FakeWebServer::Request &request);
    FakeWebServer::Reply bundleReply();
    FakeWebServer::Reply reject(int code, const char *status, const QString &message);

    FakeWebServer m_server;
    QStringList m_openEdits;
    QMap<QString, EditState> m_edits;
    int m_editCount = 0;
    qint64 m_expectedTotal = -1;
    QByteArray m_sessionPath;
};
