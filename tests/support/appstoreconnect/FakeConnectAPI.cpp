#include "support/appstoreconnect/FakeConnectAPI.h"

#include "support/credentials/FakeStores.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>
#include <QUrlQuery>

FakeConnectAPI::FakeConnectAPI(QByteArray publicKeyPem, QString issuerID, QString keyID)
    : m_publicKey(std::move(publicKeyPem)), m_issuerID(std::move(issuerID)), m_keyID(std::move(keyID)) {
    m_server.setHandler([this](const FakeWebServer::Request &request) {
        FakeWebServer::Reply reply = handle(request);
        if (hold && hold(request)) reply.hang = true;
        return reply;
    });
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
    const QString path = request.url.path(QUrl::FullyEncoded);
    if (request.method != "GET")
        writes << QString::fromLatin1(request.method) + QLatin1Char(' ') + path;
    if (intercept)
        if (std::optional<FakeWebServer::Reply> reply = intercept(request))
            return *reply;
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
        return type == QLatin1String("devices") ? registerDevice(data) : createProfile(data);
    }
    if (request.method == "DELETE" && path.startsWith(QLatin1String("/v1/profiles/"))) {
        if (!request.body.isEmpty())
            problems << QStringLiteral("DELETE with a body");
        return deleteProfile(QUrl::fromPercentEncoding(path.mid(13).toUtf8()));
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
        QUrl next(m_server.url(request.url.path(QUrl::FullyEncoded)));
        QUrlQuery nextQuery(query);
        nextQuery.removeAllQueryItems(QStringLiteral("cursor"));
        nextQuery.addQueryItem(QStringLiteral("cursor"), QString::number(cursor + limit));
        next.setQuery(nextQuery);
        links.insert(QStringLiteral("next"), next.toString());
    }
    QJsonObject body{{QStringLiteral("data"), data}, {QStringLiteral("links"), links}};
    if (included.contains(path))
        body.insert(QStringLiteral("included"), included.value(path));
    return FakeWebServer::Reply::json(200, QJsonDocument(body).toJson());
}

namespace {

QJsonObject entityError(const QString &pointer, const QString &detail) {
    return QJsonObject{{QStringLiteral("pointer"), pointer}, {QStringLiteral("detail"), detail}};
}

QString linkedID(const QJsonObject &relationships, const char *name) {
    return relationships.value(QLatin1String(name)).toObject().value(QLatin1String("data")).toObject().value(QLatin1String("id")).toString();
}

QStringList linkedIDs(const QJsonObject &relationships, const char *name, bool *present) {
    const QJsonValue data = relationships.value(QLatin1String(name)).toObject().value(QLatin1String("data"));
    *present = data.isArray();
    QStringList ids;
    for (const QJsonValue &v : data.toArray())
        ids << v.toObject().value(QLatin1String("id")).toString();
    return ids;
}

std::optional<QJsonObject> findResource(const QJsonArray &list, const QString &id) {
    for (const QJsonValue &v : list)
        if (v.toObject().value(QLatin1String("id")).toString() == id)
            return v.toObject();
    return std::nullopt;
}

} // namespace

FakeWebServer::Reply FakeConnectAPI::registerDevice(const QJsonObject &data) {
    const QJsonObject attributes = data.value(QLatin1String("attributes")).toObject();
    const QString name = attributes.value(QLatin1String("name")).toString();
    const QString udid = attributes.value(QLatin1String("udid")).toString();
    const QString platform = attributes.value(QLatin1String("platform")).toString().toUpper();
    if (name.isEmpty() || udid.isEmpty() || (platform != QLatin1String("IOS") && platform != QLatin1String("MAC_OS")))
        return error(409, QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID"), QStringLiteral("An attribute value is invalid."),
                     QStringLiteral("A device needs a name, a UDID and the platform IOS or MAC_OS."));
    static const QRegularExpression udidForms(QStringLiteral(
        "^([0-9A-Fa-f]{40}|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{16}|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})$"));
    if (!udidForms.match(udid).hasMatch())
        return error(409, QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID"), QStringLiteral("An attribute value is invalid."),
                     QStringLiteral("Device UDID is not valid"));
    QJsonArray devices = lists.value(QStringLiteral("/v1/devices"));
    for (const QJsonValue &v : devices)
        if (v.toObject().value(QLatin1String("attributes")).toObject().value(QLatin1String("udid")).toString().compare(udid, Qt::CaseInsensitive) == 0)
            return error(409, QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID"),
                         QStringLiteral("An attribute value is not acceptable for the current resource state."),
                         QStringLiteral("A device with number '%1' already exists on this team.").arg(udid));
    const QJsonObject device{
        {QStringLiteral("type"), QStringLiteral("devices")},
        {QStringLiteral("id"), QStringLiteral("D-NEW-%1").arg(++m_nextID)},
        {QStringLiteral("attributes"),
         QJsonObject{{QStringLiteral("name"), name},
                     {QStringLiteral("udid"), udid},
                     {QStringLiteral("platform"), platform},
                     {QStringLiteral("deviceClass"), platform == QLatin1String("MAC_OS") ? QStringLiteral("MAC") : QStringLiteral("IPHONE")},
                     {QStringLiteral("status"), QStringLiteral("ENABLED")},
                     {QStringLiteral("addedDate"), QStringLiteral("2026-12-01T10:00:00.000+00:00")}}}};
    devices.append(device);
    lists.insert(QStringLiteral("/v1/devices"), devices);
    return FakeWebServer::Reply::json(201, QJsonDocument(QJsonObject{{QStringLiteral("data"), device}}).toJson());
}

FakeWebServer::Reply FakeConnectAPI::createProfile(const QJsonObject &data) {
    const QJsonObject attributes = data.value(QLatin1String("attributes")).toObject();
    const QJsonObject relationships = data.value(QLatin1String("relationships")).toObject();
    const QString name = attributes.value(QLatin1String("name")).toString();
    const QString profileType = attributes.value(QLatin1String("profileType")).toString();
    const QString bundleID = linkedID(relationships, "bundleId");
    bool certificatesPresent = false;
    bool devicesPresent = false;
    const QStringList certificateIDs = linkedIDs(relationships, "certificates", &certificatesPresent);
    const QStringList deviceIDs = linkedIDs(relationships, "devices", &devicesPresent);
    const bool typeHasDevices = profileType.contains(QLatin1String("DEVELOPMENT")) || profileType.contains(QLatin1String("ADHOC"));
    const std::optional<QJsonObject> bundle = findResource(lists.value(QStringLiteral("/v1/bundleIds")), bundleID);
    QJsonArray profiles = lists.value(QStringLiteral("/v1/profiles"));

    QList<QJsonObject> refusals;
    if (name.trimmed().isEmpty())
        refusals << entityError(QStringLiteral("/data/attributes/name"), QStringLiteral("A profile needs a name."));
    if (profileType.isEmpty())
        refusals << entityError(QStringLiteral("/data/attributes/profileType"), QStringLiteral("A profile needs a type."));
    if (!bundle)
        refusals << entityError(QStringLiteral("/data/relationships/bundleId"), QStringLiteral("There is no bundle ID with id '%1'.").arg(bundleID));
    if (!certificatesPresent || certificateIDs.isEmpty())
        refusals << entityError(QStringLiteral("/data/relationships/certificates"), QStringLiteral("A profile needs at least one certificate."));
    for (const QString &id : certificateIDs)
        if (!findResource(lists.value(QStringLiteral("/v1/certificates")), id))
            refusals << entityError(QStringLiteral("/data/relationships/certificates"), QStringLiteral("There is no certificate with id '%1'.").arg(id));
    if (typeHasDevices != devicesPresent)
        refusals << entityError(QStringLiteral("/data/relationships/devices"),
                                typeHasDevices ? QStringLiteral("This profile type needs a device list.")
                                               : QStringLiteral("This profile type takes no devices."));
    for (const QString &id : deviceIDs)
        if (!findResource(lists.value(QStringLiteral("/v1/devices")), id))
            refusals << entityError(QStringLiteral("/data/relationships/devices"), QStringLiteral("There is no device with id '%1'.").arg(id));
    for (const QJsonValue &v : profiles)
        if (v.toObject().value(QLatin1String("attributes")).toObject().value(QLatin1String("name")).toString() == name)
            refusals << entityError(QStringLiteral("/data/attributes/name"),
                                    QStringLiteral("Multiple profiles found with the name '%1'. Please remove the duplicate profiles and try again.").arg(name));
    if (!refusals.isEmpty()) {
        return error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("The request entity is invalid."),
                     refusals.first().value(QLatin1String("detail")).toString());
    }

    QJsonObject created{{QStringLiteral("type"), QStringLiteral("profiles")},
                        {QStringLiteral("id"), QStringLiteral("P-NEW-%1").arg(++m_nextID)}};
    QJsonObject createdAttributes{{QStringLiteral("name"), name},
                                  {QStringLiteral("profileType"), profileType},
                                  {QStringLiteral("profileState"), QStringLiteral("ACTIVE")},
                                  {QStringLiteral("platform"), profileType.startsWith(QLatin1String("MAC_")) ? QStringLiteral("MAC_OS") : QStringLiteral("IOS")},
                                  {QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                  {QStringLiteral("expirationDate"), QStringLiteral("2027-12-01T10:00:00.000+00:00")}};
    created.insert(QStringLiteral("relationships"),
                   QJsonObject{{QStringLiteral("bundleId"),
                                QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), QStringLiteral("bundleIds")},
                                                                                 {QStringLiteral("id"), bundleID}}}}}});
    const std::optional<QByteArray> content = profileContent ? profileContent(createdAttributes) : std::nullopt;
    QJsonObject answer = created;
    if (content)
        createdAttributes.insert(QStringLiteral("profileContent"), QString::fromLatin1(content->toBase64()));
    created.insert(QStringLiteral("attributes"), createdAttributes);
    answer.insert(QStringLiteral("attributes"), createdAttributes);
    profiles.append(created);
    lists.insert(QStringLiteral("/v1/profiles"), profiles);
    QJsonArray includedBundles = included.value(QStringLiteral("/v1/profiles"));
    if (!findResource(includedBundles, bundleID))
        includedBundles.append(*bundle);
    included.insert(QStringLiteral("/v1/profiles"), includedBundles);
    return FakeWebServer::Reply::json(
        201, QJsonDocument(QJsonObject{{QStringLiteral("data"), answer}, {QStringLiteral("included"), QJsonArray{*bundle}}}).toJson());
}

FakeWebServer::Reply FakeConnectAPI::deleteProfile(const QString &id) {
    QJsonArray profiles = lists.value(QStringLiteral("/v1/profiles"));
    bool found = deletableProfiles.remove(id);
    for (qsizetype i = 0; i < profiles.size(); ++i)
        if (profiles.at(i).toObject().value(QLatin1String("id")).toString() == id) {
            profiles.removeAt(i);
            found = true;
            break;
        }
    if (!found)
        return error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("The specified resource does not exist"),
                     QStringLiteral("There is no resource of type 'profiles' with id '%1'").arg(id));
    if (lists.contains(QStringLiteral("/v1/profiles")))
        lists.insert(QStringLiteral("/v1/profiles"), profiles);
    FakeWebServer::Reply gone;
    gone.status = 204;
    return gone;
}
