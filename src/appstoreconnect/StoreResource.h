#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One JSON:API resource object as App Store Connect sends it.
struct StoreResource {
    QString type;
    QString id;
    QJsonObject attributes;
    QJsonObject relationships;
    // "attributes" was an object: some readers skip a resource that has none.
    bool hasAttributes = false;

    // None when "id" is not a string.
    static std::optional<StoreResource> fromJson(const QJsonObject &json);
    QString text(const QString &key) const; // "" when absent or not a string
    // An internet date-time (IsoDate::internetDate); none when absent or not a text.
    std::optional<QDateTime> date(const QString &key) const;
};

// App Store Connect's documents, read and written once for the listing, TestFlight and the
// developer portal. The readers never throw: an unreadable body reads as an empty document.
namespace JsonApi {

struct Document {
    QList<StoreResource> data;
    QList<StoreResource> included;
};
// "data" as a list (one object counts as a list of one) and "included"; a resource without a
// text id is skipped, and a list holding anything but objects reads as empty.
Document parse(const QByteArray &body);
// The objects of "data" as they are, with the same rules.
QList<QJsonObject> dataObjects(const QByteArray &body);
// "data" when it is an object, else none: a to-one relationship's document, whose "data" may
// be null.
std::optional<QJsonObject> dataObject(const QByteArray &body);
std::optional<QString> objectID(const QJsonObject &object);
// The id of a to-one relationship, and the ids of a to-many one.
std::optional<QString> relationshipID(const QString &name, const QJsonObject &relationships);
QStringList dataIDs(const QString &name, const QJsonObject &relationships);

// ---- request bodies ----------------------------------------------------------------------

// {"type": type, "id": id}.
QJsonObject identifier(const QString &type, const QString &id);
// {"data": identifier}: a to-one relationship.
QJsonObject relationTo(const QString &type, const QString &id);
// {"data": [identifiers]}: a to-many relationship.
QJsonObject relationToMany(const QString &type, const QStringList &ids);
// A resource to create; empty attributes or relationships are left out rather than sent empty.
QJsonObject newResource(const QString &type, const QJsonObject &attributes, const QJsonObject &relationships = {});
// The attributes to change on an existing resource.
QJsonObject update(const QString &type, const QString &id, const QJsonObject &attributes);
// A whole document as compact JSON, and {"data": data} as one. Objects keep their keys sorted,
// which is the order the service's own examples write.
QByteArray compact(const QJsonObject &document);
QByteArray body(const QJsonValue &data);

} // namespace JsonApi
