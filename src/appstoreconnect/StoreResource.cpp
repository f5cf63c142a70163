#include "appstoreconnect/StoreResource.h"

#include "platform/IsoDate.h"
#include "platform/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>

std::optional<StoreResource> StoreResource::fromJson(const QJsonObject &json) {
    const JsonReader r(json);
    const std::optional<QString> id = r.lenientString(u"id");
    if (!id) return std::nullopt;
    const std::optional<QJsonObject> attributes = r.lenientObject(u"attributes");
    return StoreResource{r.text(u"type"), *id, attributes.value_or(QJsonObject()),
                         r.lenientObject(u"relationships").value_or(QJsonObject()), attributes.has_value()};
}

QString StoreResource::text(const QString &key) const {
    return JsonReader(attributes).text(key);
}

std::optional<QDateTime> StoreResource::date(const QString &key) const {
    const std::optional<QString> value = JsonReader(attributes).lenientString(key);
    return value ? IsoDate::internetDate(*value) : std::nullopt;
}

namespace JsonApi {
namespace {

JsonReader documentReader(const QByteArray &body) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    return JsonReader(error.error == QJsonParseError::NoError && doc.isObject() ? doc.object() : QJsonObject());
}

// An object, or an array whose every element is an object; anything else gives nothing.
QList<QJsonObject> objectsOf(JsonReader &document, QStringView key) {
    if (std::optional<QJsonObject> one = document.lenientObject(key)) return {*one};
    if (!document.value(key).isArray()) return {};
    // One entry that is not an object spoils the list.
    return document.objectList(key, false);
}

QList<StoreResource> resources(const QList<QJsonObject> &objects) {
    QList<StoreResource> list;
    for (const QJsonObject &object : objects)
        if (std::optional<StoreResource> r = StoreResource::fromJson(object)) list << *r;
    return list;
}

QJsonValue relationshipData(const QString &name, const QJsonObject &relationships) {
    return JsonReader(relationships).nested(name).value(u"data");
}

} // namespace

Document parse(const QByteArray &body) {
    JsonReader document = documentReader(body);
    const QList<QJsonObject> data = objectsOf(document, u"data");
    // "included" is a list only: a single object there is not JSON:API.
    const QList<QJsonObject> included =
        document.value(u"included").isArray() ? objectsOf(document, u"included") : QList<QJsonObject>();
    return Document{resources(data), resources(included)};
}

QList<QJsonObject> dataObjects(const QByteArray &body) {
    JsonReader document = documentReader(body);
    return objectsOf(document, u"data");
}

std::optional<QJsonObject> dataObject(const QByteArray &body) {
    return documentReader(body).lenientObject(u"data");
}

std::optional<QString> objectID(const QJsonObject &object) {
    return JsonReader(object).lenientString(u"id");
}

std::optional<QString> relationshipID(const QString &name, const QJsonObject &relationships) {
    const QJsonValue data = relationshipData(name, relationships);
    return data.isObject() ? objectID(data.toObject()) : std::nullopt;
}

QStringList dataIDs(const QString &name, const QJsonObject &relationships) {
    QStringList ids;
    const QJsonValue data = relationshipData(name, relationships);
    if (!data.isArray()) return ids;
    for (const QJsonValue &element : data.toArray())
        if (element.isObject())
            if (std::optional<QString> id = objectID(element.toObject())) ids << *id;
    return ids;
}

QJsonObject identifier(const QString &type, const QString &id) {
    return {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
}

QJsonObject relationTo(const QString &type, const QString &id) {
    return {{QStringLiteral("data"), identifier(type, id)}};
}

QJsonObject relationToMany(const QString &type, const QStringList &ids) {
    QJsonArray data;
    for (const QString &id : ids)
        data.append(identifier(type, id));
    return {{QStringLiteral("data"), data}};
}

QJsonObject newResource(const QString &type, const QJsonObject &attributes, const QJsonObject &relationships) {
    QJsonObject resource{{QStringLiteral("type"), type}};
    if (!attributes.isEmpty()) resource.insert(QStringLiteral("attributes"), attributes);
    if (!relationships.isEmpty()) resource.insert(QStringLiteral("relationships"), relationships);
    return resource;
}

QJsonObject update(const QString &type, const QString &id, const QJsonObject &attributes) {
    return {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}, {QStringLiteral("attributes"), attributes}};
}

QByteArray compact(const QJsonObject &document) {
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QByteArray body(const QJsonValue &data) {
    return compact(QJsonObject{{QStringLiteral("data"), data}});
}

} // namespace JsonApi
