#include "inspection/StoreListing.h"

#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QJsonArray>

namespace {

struct StoreListingTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreListing)
};

QJsonArray texts(const QStringList &list) {
    return QJsonArray::fromStringList(list);
}

template <typename T> QJsonArray objects(const QList<T> &list) {
    QJsonArray array;
    for (const T &item : list)
        array.append(item.toJson());
    return array;
}

template <typename T> size_t hashOptional(const std::optional<T> &value, size_t seed) {
    seed = qHash(value.has_value(), seed);
    return value ? qHash(*value, seed) : seed;
}

size_t hashList(const QStringList &list, size_t seed) {
    return qHashRange(list.cbegin(), list.cend(), seed);
}

} // namespace

QJsonObject StoreListing::CollectedData::toJson() const {
    return {{QStringLiteral("type"), type},
            {QStringLiteral("linked"), linked},
            {QStringLiteral("tracking"), tracking},
            {QStringLiteral("purposes"), texts(purposes)},
            {QStringLiteral("sources"), texts(sources)}};
}

std::optional<StoreListing::CollectedData> StoreListing::CollectedData::fromJson(const QJsonObject &json,
                                                                                 QString *error) {
    JsonReader reader(json);
    CollectedData data;
    data.type = reader.requiredString(u"type");
    data.linked = reader.requiredBool(u"linked");
    data.tracking = reader.requiredBool(u"tracking");
    data.purposes = reader.requiredStringList(u"purposes");
    data.sources = reader.requiredStringList(u"sources");
    return reader.finish(std::move(data), error);
}

QJsonObject StoreListing::AccessedAPI::toJson() const {
    return {{QStringLiteral("category"), category},
            {QStringLiteral("reasons"), texts(reasons)},
            {QStringLiteral("sources"), texts(sources)}};
}

std::optional<StoreListing::AccessedAPI> StoreListing::AccessedAPI::fromJson(const QJsonObject &json, QString *error) {
    JsonReader reader(json);
    AccessedAPI api;
    api.category = reader.requiredString(u"category");
    api.reasons = reader.requiredStringList(u"reasons");
    api.sources = reader.requiredStringList(u"sources");
    return reader.finish(std::move(api), error);
}

QJsonObject StoreListing::toJson() const {
    QJsonObject json;
    if (iconPNG) json.insert(QStringLiteral("iconPNG"), QString::fromLatin1(iconPNG->toBase64()));
    if (provider) json.insert(QStringLiteral("provider"), *provider);
    if (category) json.insert(QStringLiteral("category"), *category);
    json.insert(QStringLiteral("languages"), texts(languages));
    if (copyright) json.insert(QStringLiteral("copyright"), *copyright);
    if (installBytes) json.insert(QStringLiteral("installBytes"), *installBytes);
    json.insert(QStringLiteral("requiredCapabilities"), texts(requiredCapabilities));
    json.insert(QStringLiteral("hasPrivacyManifest"), hasPrivacyManifest);
    json.insert(QStringLiteral("tracking"), tracking);
    json.insert(QStringLiteral("trackingDomains"), texts(trackingDomains));
    json.insert(QStringLiteral("collectedData"), objects(collectedData));
    json.insert(QStringLiteral("accessedAPIs"), objects(accessedAPIs));
    return json;
}

std::optional<StoreListing> StoreListing::fromJson(const QJsonObject &json, QString *error) {
    JsonReader reader(json);
    StoreListing listing;
    listing.iconPNG = reader.optionalBase64(u"iconPNG");
    listing.provider = reader.optionalString(u"provider");
    listing.category = reader.optionalString(u"category");
    listing.languages = reader.stringList(u"languages");
    listing.copyright = reader.optionalString(u"copyright");
    listing.installBytes = reader.optionalInt(u"installBytes");
    listing.requiredCapabilities = reader.stringList(u"requiredCapabilities");
    reader.readOptional(u"hasPrivacyManifest", listing.hasPrivacyManifest);
    reader.readOptional(u"tracking", listing.tracking);
    listing.trackingDomains = reader.stringList(u"trackingDomains");
    listing.collectedData = reader.objectList<CollectedData>(u"collectedData", false, CollectedData::fromJson);
    listing.accessedAPIs = reader.objectList<AccessedAPI>(u"accessedAPIs", false, AccessedAPI::fromJson);
    return reader.finish(std::move(listing), error);
}

const QSet<QString> &StoreListing::privacyRowTitles() {
    static const QSet<QString> titles{StoreListingTexts::tr("광고 추적 권한 요청"), StoreListingTexts::tr("추적"),
                                      StoreListingTexts::tr("추적 도메인"), StoreListingTexts::tr("수집 데이터"),
                                      StoreListingTexts::tr("필수 사유 API")};
    return titles;
}

size_t qHash(const StoreListing::CollectedData &data, size_t seed) noexcept {
    seed = qHashMulti(seed, data.type, data.linked, data.tracking);
    return hashList(data.sources, hashList(data.purposes, seed));
}

size_t qHash(const StoreListing::AccessedAPI &api, size_t seed) noexcept {
    return hashList(api.sources, hashList(api.reasons, qHash(api.category, seed)));
}

size_t qHash(const StoreListing &listing, size_t seed) noexcept {
    seed = hashOptional(listing.iconPNG, seed);
    seed = hashOptional(listing.provider, seed);
    seed = hashOptional(listing.category, seed);
    seed = hashList(listing.languages, seed);
    seed = hashOptional(listing.copyright, seed);
    seed = hashOptional(listing.installBytes, seed);
    seed = hashList(listing.requiredCapabilities, seed);
    seed = qHashMulti(seed, listing.hasPrivacyManifest, listing.tracking);
    seed = hashList(listing.trackingDomains, seed);
    seed = qHashRange(listing.collectedData.cbegin(), listing.collectedData.cend(), seed);
    return qHashRange(listing.accessedAPIs.cbegin(), listing.accessedAPIs.cend(), seed);
}
