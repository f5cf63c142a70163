#include "inspection/AndroidArtifactDetails.h"

#include "inspection/ArtifactInspector.h"
#include "inspection/JsonFields.h"

#include <QByteArray>

using JsonFields::insertOptional;
using JsonFields::Reader;
using JsonFields::toArray;

namespace {

template <typename T>
std::optional<T> finish(const Reader &reader, T value, QString *error) {
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return value;
}

template <typename T>
QJsonArray objectArray(const QList<T> &list) {
    QJsonArray array;
    for (const T &item : list)
        array.append(item.toJson());
    return array;
}

// An optional nested object: missing or null is absent, anything else must decode.
template <typename T>
std::optional<T> optionalObject(Reader &reader, const QString &key) {
    if (!reader.has(key))
        return std::nullopt;
    const QJsonValue v = reader.value(key);
    if (!v.isObject()) {
        reader.fail(QStringLiteral("%1 is not an object").arg(key));
        return std::nullopt;
    }
    QString error;
    std::optional<T> value = T::fromJson(v.toObject(), &error);
    if (!value)
        reader.fail(QStringLiteral("%1: %2").arg(key, error));
    return value;
}

template <typename T>
QList<T> objects(Reader &reader, const QString &key, bool required) {
    return reader.objectList<T>(key, required,
                                [](const QJsonObject &o, QString *e) { return T::fromJson(o, e); });
}

} // namespace

// Certificate

std::optional<QString> AndroidArtifactDetails::Certificate::keyHash() const {
    if (!sha1)
        return std::nullopt;
    const QString hex = ArtifactInspector::hexDigitsOnly(*sha1);
    if (hex.size() != 40)
        return std::nullopt;
    QByteArray bytes;
    for (int i = 0; i < 40; i += 2) {
        bool ok = false;
        const uint byte = hex.mid(i, 2).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        bytes.append(static_cast<char>(byte));
    }
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QString> AndroidArtifactDetails::Certificate::formattedDigest(const std::optional<QString> &digest) {
    if (!digest)
        return std::nullopt;
    const QString hex = ArtifactInspector::hexDigitsOnly(*digest).toUpper();
    if (hex.isEmpty())
        return std::nullopt;
    QStringList pieces;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        pieces.append(hex.mid(i, 2));
    return pieces.join(QLatin1Char(':'));
}

QJsonObject AndroidArtifactDetails::Certificate::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("subject"), subject);
    insertOptional(o, QStringLiteral("sdkRange"), sdkRange);
    insertOptional(o, QStringLiteral("sha256"), sha256);
    insertOptional(o, QStringLiteral("sha1"), sha1);
    insertOptional(o, QStringLiteral("md5"), md5);
    insertOptional(o, QStringLiteral("keyAlgorithm"), keyAlgorithm);
    insertOptional(o, QStringLiteral("keySize"), keySize);
    insertOptional(o, QStringLiteral("validFrom"), validFrom);
    insertOptional(o, QStringLiteral("validUntil"), validUntil);
    return o;
}

std::optional<AndroidArtifactDetails::Certificate>
AndroidArtifactDetails::Certificate::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    Certificate c;
    c.subject = r.requiredString(QStringLiteral("subject"));
    c.sdkRange = r.optionalString(QStringLiteral("sdkRange"));
    c.sha256 = r.optionalString(QStringLiteral("sha256"));
    c.sha1 = r.optionalString(QStringLiteral("sha1"));
    c.md5 = r.optionalString(QStringLiteral("md5"));
    c.keyAlgorithm = r.optionalString(QStringLiteral("keyAlgorithm"));
    c.keySize = r.optionalInt(QStringLiteral("keySize"));
    c.validFrom = r.optionalDate(QStringLiteral("validFrom"));
    c.validUntil = r.optionalDate(QStringLiteral("validUntil"));
    return finish(r, std::move(c), error);
}

// Feature

QJsonObject AndroidArtifactDetails::Feature::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("required"), required);
    insertOptional(o, QStringLiteral("impliedReason"), impliedReason);
    return o;
}

std::optional<AndroidArtifactDetails::Feature> AndroidArtifactDetails::Feature::fromJson(const QJsonObject &json,
                                                                                         QString *error) {
    Reader r(json);
    Feature f;
    f.name = r.requiredString(QStringLiteral("name"));
    f.required = r.requiredBool(QStringLiteral("required"));
    f.impliedReason = r.optionalString(QStringLiteral("impliedReason"));
    return finish(r, std::move(f), error);
}

// PermissionKind

namespace PermissionKinds {
QString rawValue(AndroidArtifactDetails::PermissionKind kind) {
    switch (kind) {
    case AndroidArtifactDetails::PermissionKind::dangerous:
        return QStringLiteral("dangerous");
    case AndroidArtifactDetails::PermissionKind::playPolicy:
        return QStringLiteral("playPolicy");
    case AndroidArtifactDetails::PermissionKind::normal:
        return QStringLiteral("normal");
    case AndroidArtifactDetails::PermissionKind::custom:
        return QStringLiteral("custom");
    }
    return {};
}

std::optional<AndroidArtifactDetails::PermissionKind> fromRawValue(const QString &raw) {
    using K = AndroidArtifactDetails::PermissionKind;
    for (K k : {K::dangerous, K::playPolicy, K::normal, K::custom})
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}
} // namespace PermissionKinds

// ExportedComponent

QJsonObject AndroidArtifactDetails::ExportedComponent::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("kind"), kind);
    o.insert(QStringLiteral("name"), name);
    insertOptional(o, QStringLiteral("permission"), permission);
    o.insert(QStringLiteral("implicit"), implicit);
    return o;
}

std::optional<AndroidArtifactDetails::ExportedComponent>
AndroidArtifactDetails::ExportedComponent::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    ExportedComponent c;
    c.kind = r.requiredString(QStringLiteral("kind"));
    c.name = r.requiredString(QStringLiteral("name"));
    c.permission = r.optionalString(QStringLiteral("permission"));
    c.implicit = r.requiredBool(QStringLiteral("implicit"));
    return finish(r, std::move(c), error);
}

// ManifestSecurity

QJsonObject AndroidArtifactDetails::ManifestSecurity::toJson() const {
    QJsonObject o;
    insertOptional(o, QStringLiteral("allowBackup"), allowBackup);
    insertOptional(o, QStringLiteral("usesCleartextTraffic"), usesCleartextTraffic);
    o.insert(QStringLiteral("hasNetworkSecurityConfig"), hasNetworkSecurityConfig);
    o.insert(QStringLiteral("hasDataExtractionRules"), hasDataExtractionRules);
    insertOptional(o, QStringLiteral("requestLegacyExternalStorage"), requestLegacyExternalStorage);
    insertOptional(o, QStringLiteral("extractNativeLibs"), extractNativeLibs);
    insertOptional(o, QStringLiteral("testOnly"), testOnly);
    o.insert(QStringLiteral("exported"), objectArray(exported));
    o.insert(QStringLiteral("componentCount"), componentCount);
    o.insert(QStringLiteral("deepLinkSchemes"), toArray(deepLinkSchemes));
    return o;
}

std::optional<AndroidArtifactDetails::ManifestSecurity>
AndroidArtifactDetails::ManifestSecurity::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    ManifestSecurity m;
    m.allowBackup = r.optionalBool(QStringLiteral("allowBackup"));
    m.usesCleartextTraffic = r.optionalBool(QStringLiteral("usesCleartextTraffic"));
    m.hasNetworkSecurityConfig = r.requiredBool(QStringLiteral("hasNetworkSecurityConfig"));
    m.hasDataExtractionRules = r.requiredBool(QStringLiteral("hasDataExtractionRules"));
    m.requestLegacyExternalStorage = r.optionalBool(QStringLiteral("requestLegacyExternalStorage"));
    m.extractNativeLibs = r.optionalBool(QStringLiteral("extractNativeLibs"));
    m.testOnly = r.optionalBool(QStringLiteral("testOnly"));
    m.exported = objects<ExportedComponent>(r, QStringLiteral("exported"), true);
    m.componentCount = r.requiredInt(QStringLiteral("componentCount"));
    m.deepLinkSchemes = r.requiredStringList(QStringLiteral("deepLinkSchemes"));
    return finish(r, std::move(m), error);
}

// PageSizeCheck

QString AndroidArtifactDetails::PageSizeCheck::Library::abi() const {
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype lib = pieces.indexOf(QStringLiteral("lib"));
    if (lib < 0 || pieces.size() - lib - 1 < 2)
        return {};
    return pieces.at(lib + 1);
}

QJsonObject AndroidArtifactDetails::PageSizeCheck::Library::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("path"), path);
    insertOptional(o, QStringLiteral("alignment"), alignment);
    return o;
}

std::optional<AndroidArtifactDetails::PageSizeCheck::Library>
AndroidArtifactDetails::PageSizeCheck::Library::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    Library l;
    l.path = r.requiredString(QStringLiteral("path"));
    l.alignment = r.optionalUInt(QStringLiteral("alignment"));
    return finish(r, std::move(l), error);
}

QJsonObject AndroidArtifactDetails::PageSizeCheck::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("checkedLibraries"), checkedLibraries);
    o.insert(QStringLiteral("libraries"), objectArray(libraries));
    o.insert(QStringLiteral("elfMisaligned"), toArray(elfMisaligned));
    o.insert(QStringLiteral("zipMisaligned"), toArray(zipMisaligned));
    o.insert(QStringLiteral("unreadable"), toArray(unreadable));
    return o;
}

std::optional<AndroidArtifactDetails::PageSizeCheck>
AndroidArtifactDetails::PageSizeCheck::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    PageSizeCheck p;
    p.checkedLibraries = r.optionalInt(QStringLiteral("checkedLibraries")).value_or(0);
    p.libraries = objects<Library>(r, QStringLiteral("libraries"), false);
    p.elfMisaligned = r.stringList(QStringLiteral("elfMisaligned"));
    p.zipMisaligned = r.stringList(QStringLiteral("zipMisaligned"));
    p.unreadable = r.stringList(QStringLiteral("unreadable"));
    return finish(r, std::move(p), error);
}

// SizeGroup, DownloadSize

QJsonObject AndroidArtifactDetails::SizeGroup::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("label"), label);
    o.insert(QStringLiteral("fileCount"), fileCount);
    o.insert(QStringLiteral("compressedBytes"), compressedBytes);
    o.insert(QStringLiteral("uncompressedBytes"), uncompressedBytes);
    return o;
}

std::optional<AndroidArtifactDetails::SizeGroup> AndroidArtifactDetails::SizeGroup::fromJson(const QJsonObject &json,
                                                                                             QString *error) {
    Reader r(json);
    SizeGroup g;
    g.label = r.requiredString(QStringLiteral("label"));
    g.fileCount = r.requiredInt(QStringLiteral("fileCount"));
    g.compressedBytes = r.requiredInt(QStringLiteral("compressedBytes"));
    g.uncompressedBytes = r.requiredInt(QStringLiteral("uncompressedBytes"));
    return finish(r, std::move(g), error);
}

QJsonObject AndroidArtifactDetails::DownloadSize::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("minBytes"), minBytes);
    o.insert(QStringLiteral("maxBytes"), maxBytes);
    return o;
}

std::optional<AndroidArtifactDetails::DownloadSize>
AndroidArtifactDetails::DownloadSize::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    DownloadSize d;
    d.minBytes = r.requiredInt(QStringLiteral("minBytes"));
    d.maxBytes = r.requiredInt(QStringLiteral("maxBytes"));
    return finish(r, d, error);
}

// AndroidArtifactDetails

QJsonObject AndroidArtifactDetails::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("certificates"), objectArray(certificates));
    o.insert(QStringLiteral("features"), objectArray(features));
    insertOptional(o, QStringLiteral("localeCount"), localeCount);
    o.insert(QStringLiteral("densities"), toArray(densities));
    if (manifest)
        o.insert(QStringLiteral("manifest"), manifest->toJson());
    if (pageSize)
        o.insert(QStringLiteral("pageSize"), pageSize->toJson());
    o.insert(QStringLiteral("composition"), objectArray(composition));
    insertOptional(o, QStringLiteral("dexCount"), dexCount);
    if (downloadSize)
        o.insert(QStringLiteral("downloadSize"), downloadSize->toJson());
    return o;
}

std::optional<AndroidArtifactDetails> AndroidArtifactDetails::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    AndroidArtifactDetails d;
    d.certificates = objects<Certificate>(r, QStringLiteral("certificates"), false);
    d.features = objects<Feature>(r, QStringLiteral("features"), false);
    d.localeCount = r.optionalInt(QStringLiteral("localeCount"));
    d.densities = r.stringList(QStringLiteral("densities"));
    d.manifest = optionalObject<ManifestSecurity>(r, QStringLiteral("manifest"));
    d.pageSize = optionalObject<PageSizeCheck>(r, QStringLiteral("pageSize"));
    d.composition = objects<SizeGroup>(r, QStringLiteral("composition"), false);
    d.dexCount = r.optionalInt(QStringLiteral("dexCount"));
    d.downloadSize = optionalObject<DownloadSize>(r, QStringLiteral("downloadSize"));
    return finish(r, std::move(d), error);
}
