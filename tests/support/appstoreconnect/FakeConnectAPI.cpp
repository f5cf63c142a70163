#include "support/appstoreconnect/FakeConnectAPI.h"

#include "support/credentials/FakeStores.h"

#include <QJsonDocument>
#include <QUrlQuery>

FakeConnectAPI::FakeConnectAPI(QByteArray publicKeyPem, QString issuerID, QString keyID)
    : m_publicKey(std::move(publicKeyPem)), m_issuerID(std::move(issuerID)), m_keyID(std::move(keyID)) {
    m_server.setHandler([this](const FakeWebServer::Request &request) { return handle(request); });
}

QList<FakeWebServer::Request> FakeConnectAPI::requestsTo(const QString &path) const {
    QList<FakeWebServer::Request> found;
    for (const FakeWebServer::Request &r : m_server.requests())
        if (r.url.path(QUrl::FullyEncoded) == path)
            found << r;
    return found;
}

FakeWebServer::Reply FakeConnectAPI::error(int status, const QString &code, const QString &title, const QString &detail) {
    QJsonObject e{{QStringLiteral("status"), QString::number(status)}, {QStringLiteral("code"), code}, {QStringLiteral("title"), title}};
    if (!detail.isEmpty())
        e.insert(QStringLiteral("detail"), detail);
    return FakeWebServer::Reply::json(status, QJsonDocument(QJsonObject{{QStringLiteral("errors"), QJsonArray{e}}}).toJson());
}

FakeWebServer::Reply FakeConnectAPI::handle(const FakeWebServer::Request &request) {
    tokensSeen << request.header("Authorization");
    const std::optional<qint64> now = clock ? std::optional<qint64>(clock()) : std::nullopt;
    if (const QString problem = appStoreConnectTokenProblem(request.header("Authorization"), m_publicKey, m_issuerID, m_keyID, now);
        !problem.isEmpty()) {
        problems << problem;
        return error(401, QStringLiteral("NOT_AUTHORIZED"), QStringLiteral("Authentication credentials are missing or invalid."),
                     QStringLiteral("Provide a properly configured and signed bearer token, and make sure that it has not expired."));
    }
    if (intercept)
        if (std::optional<FakeWebServer::Reply> reply = intercept(request))
            return *reply;
    const QString path = request.url.path(QUrl::FullyEncoded);
    if (scripted.contains(path))
        return scripted.value(path);
    if (request.method == "GET") {
        if (request.header("Accept") != "application/json")
            problems << QStringLiteral("GET without Accept: ") + path;
        if (documents.contains(path))
            return FakeWebServer::Reply::json(200, QJsonDocument(documents.value(path)).toJson());
        if (lists.contains(path))
            return page(request, path);
    }
    if (request.method == "POST" && (path == QLatin1String("/v1/devices") || path == QLatin1String("/v1/profiles"))) {
        const QJsonObject data = QJsonDocument::fromJson(request.body).object().value(QLatin1String("data")).toObject();
        const QString type = path.mid(4);
        if (request.header("Content-Type") != "application/json" || data.value(QLatin1String("type")).toString() != type ||
            !data.value(QLatin1String("attributes")).isObject()) {
            problems << QStringLiteral("bad POST body: ") + QString::fromUtf8(request.body);
            return error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("The request entity is invalid."));
        }
        QJsonObject created = data;
        created.insert(QStringLiteral("id"), QStringLiteral("NEW-") + type);
        return FakeWebServer::Reply::json(201, QJsonDocument(QJsonObject{{QStringLiteral("data"), created}}).toJson());
    }
    if (request.method == "DELETE" && path.startsWith(QLatin1String("/v1/profiles/"))) {
        if (!request.body.isEmpty())
            problems << QStringLiteral("DELETE with a body");
        const QString id = QUrl::fromPercentEncoding(path.mid(13).toUtf8());
        if (!deletableProfiles.remove(id))
            return error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("The specified resource does not exist"),
                         QStringLiteral("There is no resource of type 'profiles' with id '%1'").arg(id));
        FakeWebServer::Reply gone;
        gone.status = 204;
        return gone;
    }
    return error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("The specified resource does not exist"),
                 QStringLiteral("The path provided does not match a defined resource type."));
}

FakeWebServer::Reply FakeConnectAPI::page(const FakeWebServer::Request &request, const QString &path) {
    QUrlQuery query(request.url);
    bool limitOK = false;
    const int limit = query.hasQueryItem(QStringLiteral("limit")) ? query.queryItemValue(QStringLiteral("limit")).toInt(&limitOK) : 20;
    if (query.hasQueryItem(QStringLiteral("limit")) && (!limitOK || limit < 1 || limit > 200))
        return error(400, QStringLiteral("PARAMETER_ERROR.INVALID"), QStringLiteral("A parameter has an invalid value"),
                     QStringLiteral("'%1' is not a valid value for 'limit'").arg(query.queryItemValue(QStringLiteral("limit"))));
    const int cursor = query.queryItemValue(QStringLiteral("cursor")).toInt();
    const QJsonArray all = lists.value(path);
    QJsonArray data;
    for (int i = cursor; i < all.size() && i < cursor + limit; ++i)
        data.append(all.at(i));
    QJsonObject links{{QStringLiteral("self"), request.url.toString()}};
    if (cursor == 0 && firstPageNext) {
        links.insert(QStringLiteral("next"), *firstPageNext);
    } else if (endlessPaging || cursor + limit < all.size()) {
        QUrl next = request.url;
        QUrlQuery nextQuery(query);
        nextQuery.removeAllQueryItems(QStringLiteral("cursor"));
        nextQuery.addQueryItem(QStringLiteral("cursor"), QString::number(cursor + limit));
        next.setQuery(nextQuery);
        next.setScheme(QStringLiteral("http"));
        next.setHost(QStringLiteral("127.0.0.1"));
        next.setPort(m_server.port());
        links.insert(QStringLiteral("next"), next.toString());
    }
    QJsonObject body{{QStringLiteral("data"), data}, {QStringLiteral("links"), links}};
    if (included.contains(path))
        body.insert(QStringLiteral("included"), included.value(path));
    return FakeWebServer::Reply::json(200, QJsonDocument(body).toJson());
}
