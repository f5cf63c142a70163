#pragma once

#include "support/web/FakeWebServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

// The App Store Connect REST API as the portal requests meet it: every request must carry a
// bearer token Apple would accept for one key (checked with its public key), GETs must ask for
// JSON, POSTs must send a JSON:API document of the collection's type, and lists are served in
// pages of the "limit" asked for (at most 200) with a "links.next" to the following page.
// The developer portal's writes change the lists they belong to, checked as Apple checks them:
// a registered device joins "/v1/devices" (a UDID already there is refused), a created profile
// joins "/v1/profiles" with its bundle ID included (an unknown bundle ID or certificate, a
// missing or unwanted device list, or a name already taken is refused), and a deleted profile
// leaves it.
class FakeConnectAPI {
public:
    FakeConnectAPI(QByteArray publicKeyPem, QString issuerID, QString keyID);

    QUrl baseURL() const { return QUrl(m_server.url()); }
    FakeWebServer &server() { return m_server; }
    // The GET requests whose path is this one.
    QList<FakeWebServer::Request> requestsTo(const QString &path) const;

    // Lists by path ("/v1/devices", "/v1/profiles/P1/certificates"), served page by page.
    QMap<QString, QJsonArray> lists;
    // Resources that go into "included" of every page of a list.
    QMap<QString, QJsonArray> included;
    // Single documents by path ("/v1/profiles/P1/relationships/bundleId").
    QMap<QString, QJsonObject> documents;
    // Answers given instead, by path (errors, odd bodies).
    QMap<QString, FakeWebServer::Reply> scripted;
    // A "links.next" put on the first page of a list instead of the real one.
    std::optional<QString> firstPageNext;
    // Profiles that DELETE finds besides those of "/v1/profiles"; others answer 404.
    QSet<QString> deletableProfiles;
    // Every write that carried a good token, as "METHOD path", in order.
    QStringList writes;
    // The bytes a created profile's content holds (base64 in the answer); a created profile
    // carries none when this is not set or gives none.
    std::function<std::optional<QByteArray>(const QJsonObject &created)> profileContent;
    // Asked first about every request that carries a good token: an answer it gives is sent
    // instead of the API's own (throttling, a failure at one page).
    std::function<std::optional<FakeWebServer::Reply>(const FakeWebServer::Request &)> intercept;
    // Asked about every request once its answer is made: true keeps that answer back until
    // server().releaseHeld(), so a test can switch or write while the request is on its way.
    std::function<bool(const FakeWebServer::Request &)> hold;
    // Every page of a list names a further one, past the end of the list too.
    bool endlessPaging = false;
    // Apple's clock for the token check, in seconds since 1970; the real one when not set.
    std::function<qint64()> clock;
    // The token of every request, in order.
    QList<QByteArray> tokensSeen;

    // Why requests were refused (token, headers, bodies); a passing test leaves it empty.
    QStringList problems;

    static FakeWebServer::Reply error(int status, const QString &code, const QString &title, const QString &detail = {});

private:
    FakeWebServer::Reply handle(const FakeWebServer::Request &request);
    FakeWebServer::Reply page(const FakeWebServer::Request &request, const QString &path);
    FakeWebServer::Reply registerDevice(const QJsonObject &data);
    FakeWebServer::Reply createProfile(const QJsonObject &data);
    FakeWebServer::Reply deleteProfile(const QString &id);
    int m_nextID = 0;
    FakeWebServer m_server;
    QByteArray m_publicKey;
    QString m_issuerID;
    QString m_keyID;
};
