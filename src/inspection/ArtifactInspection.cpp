#include "inspection/ArtifactInspection.h"

#include "inspection/JsonFields.h"
#include "platform/AtomicFile.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using JsonFields::insertOptional;
using JsonFields::Reader;
using JsonFields::toArray;
using JsonFields::toObject;

QJsonObject ArtifactInspection::Row::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("label"), label);
    o.insert(QStringLiteral("value"), value);
    o.insert(QStringLiteral("tone"), FindingTones::rawValue(tone));
    o.insert(QStringLiteral("mono"), mono);
    return o;
}

std::optional<ArtifactInspection::Row> ArtifactInspection::Row::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    Row row;
    row.label = r.requiredString(QStringLiteral("label"));
    row.value = r.requiredString(QStringLiteral("value"));
    if (const std::optional<QString> tone = r.optionalString(QStringLiteral("tone"))) {
        if (const auto t = FindingTones::fromRawValue(*tone))
            row.tone = *t;
        else
            r.fail(QStringLiteral("unknown tone %1").arg(*tone));
    }
    row.mono = r.optionalBool(QStringLiteral("mono")).value_or(false);
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return row;
}

ArtifactInspection ArtifactInspection::create(AppPlatform platform, const QString &artifactPath, qint64 fileSize) {
    ArtifactInspection inspection;
    inspection.platform = platform;
    inspection.artifactPath = artifactPath;
    inspection.fileSize = fileSize;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    inspection.inspectedAt = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC);
    return inspection;
}

namespace {

const QString &truncationMarker() {
    static const QString marker = QCoreApplication::translate("ArtifactInspection", "\n… (생략)");
    return marker;
}

} // namespace

void ArtifactInspection::recordRawOutput(const QString &tool, const QString &output) {
    const QString trimmed = TextRules::trimmed(output, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty())
        return;
    // Fewer UTF-16 units than the limit cannot hold more grapheme clusters than the limit.
    if (trimmed.size() <= rawOutputLimit || TextRules::graphemeCount(trimmed) <= rawOutputLimit) {
        rawOutputs.insert(tool, trimmed);
        return;
    }
    const QString &marker = truncationMarker();
    const int keep = rawOutputLimit - TextRules::graphemeCount(marker);
    rawOutputs.insert(tool, TextRules::graphemePrefix(trimmed, keep) + marker);
}

bool ArtifactInspection::healthRule(const QStringList &errors, const QList<Row> &rows) {
    if (!errors.isEmpty())
        return false;
    for (const Row &row : rows)
        if (row.tone == Tone::bad)
            return false;
    return true;
}

void ArtifactInspection::updateHealth() { isHealthy = healthRule(errors, rows); }

int ArtifactInspection::badRows() const {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.tone == Tone::bad; }));
}

int ArtifactInspection::warningRows() const {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.tone == Tone::warn; }));
}

QStringList ArtifactInspection::warningText() const {
    const QString name = summaryLine.isEmpty() ? QFileInfo(artifactPath).fileName() : summaryLine;
    if (isHealthy && warnings.isEmpty())
        return {QCoreApplication::translate("ArtifactInspection", "✅ 검사: %1").arg(name)};
    QStringList lines{QCoreApplication::translate("ArtifactInspection", "⚠️ 검사 경고: %1").arg(name)};
    for (const QString &w : warnings)
        lines.append(QStringLiteral("⚠️ ") + w);
    for (const QString &e : errors)
        lines.append(QStringLiteral("❌ ") + e);
    return lines;
}

QString ArtifactInspection::rawOutputText() const {
    QStringList blocks;
    // QMap iterates its keys in ascending order.
    for (auto it = rawOutputs.begin(); it != rawOutputs.end(); ++it)
        blocks.append(QStringLiteral("── ") + it.key() + QStringLiteral(" ──\n") + it.value());
    return blocks.join(QStringLiteral("\n\n"));
}

QJsonObject ArtifactInspection::toJson() const {
    QJsonObject o;
    QJsonArray rowArray;
    for (const Row &row : rows)
        rowArray.append(row.toJson());
    o.insert(QStringLiteral("platform"), AppPlatforms::rawValue(platform));
    o.insert(QStringLiteral("artifactPath"), artifactPath);
    o.insert(QStringLiteral("fileSize"), fileSize);
    o.insert(QStringLiteral("inspectedAt"), JsonFields::dateText(inspectedAt));
    o.insert(QStringLiteral("rows"), rowArray);
    o.insert(QStringLiteral("warnings"), toArray(warnings));
    o.insert(QStringLiteral("errors"), toArray(errors));
    o.insert(QStringLiteral("rawOutputs"), toObject(rawOutputs));
    insertOptional(o, QStringLiteral("bundleID"), bundleID);
    insertOptional(o, QStringLiteral("version"), version);
    insertOptional(o, QStringLiteral("build"), build);
    insertOptional(o, QStringLiteral("minOS"), minOS);
    insertOptional(o, QStringLiteral("appName"), appName);
    insertOptional(o, QStringLiteral("signingIdentity"), signingIdentity);
    insertOptional(o, QStringLiteral("teamID"), teamID);
    insertOptional(o, QStringLiteral("signatureValid"), signatureValid);
    insertOptional(o, QStringLiteral("signatureCheckScope"), signatureCheckScope);
    insertOptional(o, QStringLiteral("hardenedRuntime"), hardenedRuntime);
    insertOptional(o, QStringLiteral("profileName"), profileName);
    insertOptional(o, QStringLiteral("profileUUID"), profileUUID);
    insertOptional(o, QStringLiteral("profileKind"), profileKind);
    insertOptional(o, QStringLiteral("profileExpiry"), profileExpiry);
    insertOptional(o, QStringLiteral("profileDeviceCount"), profileDeviceCount);
    insertOptional(o, QStringLiteral("getTaskAllow"), getTaskAllow);
    o.insert(QStringLiteral("entitlements"), toObject(entitlements));
    o.insert(QStringLiteral("embeddedFrameworks"), toArray(embeddedFrameworks));
    o.insert(QStringLiteral("appExtensions"), toArray(appExtensions));
    o.insert(QStringLiteral("architectures"), toArray(architectures));
    o.insert(QStringLiteral("usageDescriptions"), toObject(usageDescriptions));
    o.insert(QStringLiteral("backgroundModes"), toArray(backgroundModes));
    if (store)
        o.insert(QStringLiteral("store"), *store);
    insertOptional(o, QStringLiteral("packageName"), packageName);
    insertOptional(o, QStringLiteral("versionCode"), versionCode);
    insertOptional(o, QStringLiteral("minSdk"), minSdk);
    insertOptional(o, QStringLiteral("targetSdk"), targetSdk);
    insertOptional(o, QStringLiteral("debuggable"), debuggable);
    o.insert(QStringLiteral("permissions"), toArray(permissions));
    o.insert(QStringLiteral("abis"), toArray(abis));
    o.insert(QStringLiteral("signers"), toArray(signers));
    o.insert(QStringLiteral("signatureSchemes"), toObject(signatureSchemes));
    if (android)
        o.insert(QStringLiteral("android"), android->toJson());
    o.insert(QStringLiteral("summaryLine"), summaryLine);
    o.insert(QStringLiteral("isHealthy"), isHealthy);
    return o;
}

std::optional<ArtifactInspection> ArtifactInspection::fromJson(const QJsonObject &json, QString *error) {
    Reader r(json);
    ArtifactInspection a;
    const QString platformText = r.requiredString(QStringLiteral("platform"));
    if (r.ok()) {
        if (const auto p = AppPlatforms::fromRawValue(platformText))
            a.platform = *p;
        else
            r.fail(QStringLiteral("unknown platform %1").arg(platformText));
    }
    a.artifactPath = r.requiredString(QStringLiteral("artifactPath"));
    a.fileSize = r.optionalInt(QStringLiteral("fileSize")).value_or(0);
    a.inspectedAt = r.optionalDate(QStringLiteral("inspectedAt")).value_or(QDateTime::currentDateTimeUtc());
    a.rows = r.objectList<Row>(QStringLiteral("rows"), false,
                               [](const QJsonObject &o, QString *e) { return Row::fromJson(o, e); });
    a.warnings = r.stringList(QStringLiteral("warnings"));
    a.errors = r.stringList(QStringLiteral("errors"));
    a.rawOutputs = r.stringMap(QStringLiteral("rawOutputs"));
    a.bundleID = r.optionalString(QStringLiteral("bundleID"));
    a.version = r.optionalString(QStringLiteral("version"));
    a.build = r.optionalString(QStringLiteral("build"));
    a.minOS = r.optionalString(QStringLiteral("minOS"));
    a.appName = r.optionalString(QStringLiteral("appName"));
    a.signingIdentity = r.optionalString(QStringLiteral("signingIdentity"));
    a.teamID = r.optionalString(QStringLiteral("teamID"));
    a.signatureValid = r.optionalBool(QStringLiteral("signatureValid"));
    a.signatureCheckScope = r.optionalString(QStringLiteral("signatureCheckScope"));
    a.hardenedRuntime = r.optionalBool(QStringLiteral("hardenedRuntime"));
    a.profileName = r.optionalString(QStringLiteral("profileName"));
    a.profileUUID = r.optionalString(QStringLiteral("profileUUID"));
    a.profileKind = r.optionalString(QStringLiteral("profileKind"));
    a.profileExpiry = r.optionalDate(QStringLiteral("profileExpiry"));
    a.profileDeviceCount = r.optionalInt(QStringLiteral("profileDeviceCount"));
    a.getTaskAllow = r.optionalBool(QStringLiteral("getTaskAllow"));
    a.entitlements = r.stringMap(QStringLiteral("entitlements"));
    a.embeddedFrameworks = r.stringList(QStringLiteral("embeddedFrameworks"));
    a.appExtensions = r.stringList(QStringLiteral("appExtensions"));
    a.architectures = r.stringList(QStringLiteral("architectures"));
    a.usageDescriptions = r.stringMap(QStringLiteral("usageDescriptions"));
    a.backgroundModes = r.stringList(QStringLiteral("backgroundModes"));
    // A listing or details object this version cannot read is dropped, not fatal: the rest of
    // the inspection is still worth showing.
    if (r.has(QStringLiteral("store")) && r.value(QStringLiteral("store")).isObject())
        a.store = r.value(QStringLiteral("store")).toObject();
    a.packageName = r.optionalString(QStringLiteral("packageName"));
    a.versionCode = r.optionalString(QStringLiteral("versionCode"));
    a.minSdk = r.optionalString(QStringLiteral("minSdk"));
    a.targetSdk = r.optionalString(QStringLiteral("targetSdk"));
    a.debuggable = r.optionalBool(QStringLiteral("debuggable"));
    a.permissions = r.stringList(QStringLiteral("permissions"));
    a.abis = r.stringList(QStringLiteral("abis"));
    a.signers = r.stringList(QStringLiteral("signers"));
    a.signatureSchemes = r.boolMap(QStringLiteral("signatureSchemes"));
    if (r.has(QStringLiteral("android")) && r.value(QStringLiteral("android")).isObject())
        a.android = AndroidArtifactDetails::fromJson(r.value(QStringLiteral("android")).toObject());
    a.summaryLine = r.optionalString(QStringLiteral("summaryLine")).value_or(QString());
    const std::optional<bool> healthy = r.optionalBool(QStringLiteral("isHealthy"));
    a.isHealthy = healthy ? *healthy : healthRule(a.errors, a.rows);
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return a;
}

QByteArray ArtifactInspection::encodedJSON() const {
    // QJsonObject keeps its keys sorted, so every object is written with sorted keys.
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

std::optional<ArtifactInspection> ArtifactInspection::decodeJSON(const QByteArray &bytes, QString *error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return fromJson(document.object(), error);
}

QString ArtifactInspection::sidecarPath(const QString &artifactPath) {
    const QFileInfo info(artifactPath);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    if (dot > 0)
        name.truncate(dot);
    const QString folder = artifactPath.contains(QLatin1Char('/')) ? info.path() : QString();
    const QString file = name + QStringLiteral(".inspection.json");
    return folder.isEmpty() ? file : QDir(folder).filePath(file);
}

QString ArtifactInspection::writeJSON(const QString &artifactPath) const {
    const QString path = sidecarPath(artifactPath);
    QString error;
    if (!AtomicFile::write(path, encodedJSON(), &error))
        throw InspectionSidecarError(
            QCoreApplication::translate("ArtifactInspection", "검사 결과 파일을 쓰지 못했습니다: %1 (%2)")
                .arg(path, error));
    return path;
}

namespace {

bool samePath(const QString &a, const QString &b) {
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

std::optional<ArtifactInspection> ArtifactInspection::readSidecar(const QString &artifactPath, QString *error) {
    QFile file(sidecarPath(artifactPath));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // An inspection is a few hundred kilobytes at most (raw outputs are capped); anything far
    // larger is not one of ours.
    constexpr qint64 maximumSize = 64 * 1024 * 1024;
    if (file.size() > maximumSize) {
        if (error)
            *error = QStringLiteral("sidecar too large");
        return std::nullopt;
    }
    std::optional<ArtifactInspection> inspection = decodeJSON(file.readAll(), error);
    if (inspection && !samePath(inspection->artifactPath, artifactPath)) {
        if (error)
            *error = QStringLiteral("sidecar records another artifact: %1").arg(inspection->artifactPath);
        return std::nullopt;
    }
    return inspection;
}
