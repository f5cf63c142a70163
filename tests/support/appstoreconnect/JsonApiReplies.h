#pragma once

#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/web/FakeWebServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The answers and resource objects the App Store Connect fakes build their JSON:API replies from.
namespace JsonApiReplies {

using Reply = FakeWebServer::Reply;

inline Reply ok(const QJsonObject &body, int status = 200) {
    return Reply::json(status, QJsonDocument(body).toJson());
}
inline Reply noContent() {
    Reply r;
    r.status = 204;
    return r;
}
inline Reply entityError(const QString &detail) {
    return FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("The request entity is invalid."),
                                 detail);
}
inline Reply notFound(const QString &path) {
    return FakeConnectAPI::error(404, QStringLiteral("NOT_FOUND"),
                                 QStringLiteral("The specified resource does not exist"),
                                 QStringLiteral("The path provided does not match a defined resource type: ") + path);
}
inline QJsonObject resource(const QString &type, const QString &id, const QJsonObject &attributes,
                            const QJsonObject &relationships = {}) {
    QJsonObject r{
        {QStringLiteral("type"), type}, {QStringLiteral("id"), id}, {QStringLiteral("attributes"), attributes}};
    if (!relationships.isEmpty()) r.insert(QStringLiteral("relationships"), relationships);
    return r;
}
inline QJsonObject linkTo(const QString &type, const QString &id) {
    return {{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}}}};
}
// The id a relationship names when it is of the expected type.
inline QString related(const QJsonObject &data, const QString &name, const QString &type) {
    const QJsonObject link = data.value(QLatin1String("relationships"))
                                 .toObject()
                                 .value(name)
                                 .toObject()
                                 .value(QLatin1String("data"))
                                 .toObject();
    return link.value(QLatin1String("type")).toString() == type ? link.value(QLatin1String("id")).toString()
                                                                : QString();
}

} // namespace JsonApiReplies
