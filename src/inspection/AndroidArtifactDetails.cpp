#include "inspection/AndroidArtifactDetails.h"

#include "inspection/ArtifactInspector.h"
#include "inspection/SidecarDate.h"
#include "platform/JsonReader.h"

#include <QByteArray>

using JsonWrite::insertOptional;
using SidecarDate::insertOptional;

namespace {

template <typename T>
QJsonArray objectArray(const QList<T> &list) {
    QJsonArray array;
    for (const T &item : list)
        array.append(item.toJson());
    return array;
}

template <typename T>
std::optional<T> nestedObject(JsonReader &reader, QStringView key) {
    return reader.optionalObject<T>(key, [](const QJsonObject &o, QString *e) { return T::fromJson(o, e); });
}

template <typename T>
QList<T> objects(JsonReader &reader, QStringView key, bool required) {
    return reader.objectList<T>(key, required, [](const QJsonObject &o, QString *e) { return T::fromJson(o, e); });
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
    JsonReader r(json);
    Certificate c;
    c.subject = r.requiredString(u"subject");
    c.sdkRange = r.optionalString(u"sdkRange");
    c.sha256 = r.optionalString(u"sha256");
    c.sha1 = r.optionalString(u"sha1");
    c.md5 = r.optionalString(u"md5");
    c.keyAlgorithm = r.optionalString(u"keyAlgorithm");
    c.keySize = r.optionalInt(u"keySize");
    c.validFrom = r.optionalParsed<QDateTime>(u"validFrom", SidecarDate::parse);
    c.validUntil = r.optionalParsed<QDateTime>(u"validUntil", SidecarDate::parse);
    return r.finish(std::move(c), error);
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
    JsonReader r(json);
    Feature f;
    f.name = r.requiredString(u"name");
    f.required = r.requiredBool(u"required");
    f.impliedReason = r.optionalString(u"impliedReason");
    return r.finish(std::move(f), error);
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
    JsonReader r(json);
    ExportedComponent c;
    c.kind = r.requiredString(u"kind");
    c.name = r.requiredString(u"name");
    c.permission = r.optionalString(u"permission");
    c.implicit = r.requiredBool(u"implicit");
    return r.finish(std::move(c), error);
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
    o.insert(QStringLiteral("deepLinkSchemes"), JsonWrite::array(deepLinkSchemes));
    return o;
}

std::optional<AndroidArtifactDetails::ManifestSecurity>
AndroidArtifactDetails::ManifestSecurity::fromJson(const QJsonObject &json, QString *error) {
    JsonReader r(json);
    ManifestSecurity m;
    m.allowBackup = r.optionalBool(u"allowBackup");
    m.usesCleartextTraffic = r.optionalBool(u"usesCleartextTraffic");
    m.hasNetworkSecurityConfig = r.requiredBool(u"hasNetworkSecurityConfig");
    m.hasDataExtractionRules = r.requiredBool(u"hasDataExtractionRules");
    m.requestLegacyExternalStorage = r.optionalBool(u"requestLegacyExternalStorage");
    m.extractNativeLibs = r.optionalBool(u"extractNativeLibs");
    m.testOnly = r.optionalBool(u"testOnly");
    m.exported = objects<ExportedComponent>(r, u"exported", true);
    m.componentCount = r.requiredInt(u"componentCount");
    m.deepLinkSchemes = r.requiredStringList(u"deepLinkSchemes");
    return r.finish(std::move(m), error);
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
    JsonReader r(json);
    Library l;
    l.path = r.requiredString(u"path");
    l.alignment = r.optionalUInt(u"alignment");
    return r.finish(std::move(l), error);
}

QJsonObject AndroidArtifactDetails::PageSizeCheck::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("checkedLibraries"), checkedLibraries);
    o.insert(QStringLiteral("libraries"), objectArray(libraries));
    o.insert(QStringLiteral("elfMisaligned"), JsonWrite::array(elfMisaligned));
    o.insert(QStringLiteral("zipMisaligned"), JsonWrite::array(zipMisaligned));
    o.insert(QStringLiteral("unreadable"), JsonWrite::array(unreadable));
    return o;
}

std::optional<AndroidArtifactDetails::PageSizeCheck>
AndroidArtifactDetails::PageSizeCheck::fromJson(const QJsonObject &json, QString *error) {
    JsonReader r(json);
    PageSizeCheck p;
    p.checkedLibraries = r.optionalInt(u"checkedLibraries").value_or(0);
    p.libraries = objects<Library>(r, u"libraries", false);
    p.elfMisaligned = r.stringList(u"elfMisaligned");
    p.zipMisaligned = r.stringList(u"zipMisaligned");
    p.unreadable = r.stringList(u"unreadable");
    return r.finish(std::move(p), error);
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
    JsonReader r(json);
    SizeGroup g;
    g.label = r.requiredString(u"label");
    g.fileCount = r.requiredInt(u"fileCount");
    g.compressedBytes = r.requiredInt(u"compressedBytes");
    g.uncompressedBytes = r.requiredInt(u"uncompressedBytes");
    return r.finish(std::move(g), error);
}

QJsonObject AndroidArtifactDetails::DownloadSize::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("minBytes"), minBytes);
    o.insert(QStringLiteral("maxBytes"), maxBytes);
    return o;
}

std::optional<AndroidArtifactDetails::DownloadSize>
AndroidArtifactDetails::DownloadSize::fromJson(const QJsonObject &json, QString *error) {
    JsonReader r(json);
    DownloadSize d;
    d.minBytes = r.requiredInt(u"minBytes");
    d.maxBytes = r.requiredInt(u"maxBytes");
    return r.finish(d, error);
}

// AndroidArtifactDetails

QJsonObject AndroidArtifactDetails::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("certificates"), objectArray(certificates));
    o.insert(QStringLiteral("features"), objectArray(features));
    insertOptional(o, QStringLiteral("localeCount"), localeCount);
    o.insert(QStringLiteral("densities"), JsonWrite::array(densities));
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
    JsonReader r(json);
    AndroidArtifactDetails d;
    d.certificates = objects<Certificate>(r, u"certificates", false);
    d.features = objects<Feature>(r, u"features", false);
    d.localeCount = r.optionalInt(u"localeCount");
    d.densities = r.stringList(u"densities");
    d.manifest = nestedObject<ManifestSecurity>(r, u"manifest");
    d.pageSize = nestedObject<PageSizeCheck>(r, u"pageSize");
    d.composition = objects<SizeGroup>(r, u"composition", false);
    d.dexCount = r.optionalInt(u"dexCount");
    d.downloadSize = nestedObject<DownloadSize>(r, u"downloadSize");
    return r.finish(std::move(d), error);
}
