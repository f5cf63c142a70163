#include "inspection/ArtifactInspection.h"

#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/InspectionRowLabels.h"
#include "inspection/SidecarDate.h"
#include "platform/ByteCountText.h"
#include "platform/JsonReader.h"
#include "platform/OutsideFile.h"
#include "platform/AtomicFile.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using JsonWrite::insertOptional;
using SidecarDate::insertOptional;

namespace {

// A text is written twice when it is more than verbatim: as the words of the day under `key`, which
// every version reads, and as what it says under `storedKey`, which this one renders when shown.
void insertStoredText(QJsonObject &o, const QString &key, const QString &storedKey, const StoredText &text) {
    o.insert(key, text.text());
    if (!text.isVerbatim())
        o.insert(storedKey, text.toJson());
}

// What `storedKey` says when it is there and readable, else the words under `key` as they are.
std::optional<StoredText> readStoredText(JsonReader &r, QStringView key, QStringView storedKey, bool required) {
    const std::optional<QString> words = required ? std::optional(r.requiredString(key)) : r.optionalString(key);
    if (r.has(storedKey)) {
        if (std::optional<StoredText> stored = StoredText::fromJson(r.value(storedKey)))
            return stored;
    }
    if (!words)
        return std::nullopt;
    return StoredText(*words);
}

// A list of texts as insertStoredText writes one: the words under `key` always, what they say
// under `storedKey` when any of them is more than verbatim.
void insertStoredTexts(QJsonObject &o, const QString &key, const QString &storedKey, const QList<StoredText> &texts) {
    o.insert(key, JsonWrite::array(StoredText::texts(texts)));
    if (std::all_of(texts.begin(), texts.end(), [](const StoredText &t) { return t.isVerbatim(); }))
        return;
    o.insert(storedKey, StoredText::listToJson(texts));
}

QList<StoredText> readStoredTexts(JsonReader &r, QStringView key, QStringView storedKey) {
    return StoredText::listFromJson(r.value(storedKey), r.stringList(key));
}

} // namespace

QJsonObject ArtifactInspection::Row::toJson() const {
    QJsonObject o;
    // Written even when verbatim: its presence tells this row from one an older version wrote.
    o.insert(QStringLiteral("label"), label.text());
    o.insert(QStringLiteral("storedLabel"), label.toJson());
    insertStoredText(o, QStringLiteral("value"), QStringLiteral("storedValue"), value);
    o.insert(QStringLiteral("tone"), FindingTones::rawValue(tone));
    o.insert(QStringLiteral("mono"), mono);
    return o;
}

std::optional<ArtifactInspection::Row> ArtifactInspection::Row::fromJson(const QJsonObject &json, AppPlatform platform,
                                                                         QString *error) {
    JsonReader r(json);
    Row row;
    row.label = readStoredText(r, u"label", u"storedLabel", true).value_or(StoredText());
    if (!r.has(u"storedLabel"))
        row.label = InspectionRowLabels::known(row.label.text(), platform).value_or(row.label);
    row.value = readStoredText(r, u"value", u"storedValue", true).value_or(StoredText());
    row.tone = r.optionalParsed<FindingTone>(u"tone", FindingTones::fromRawValue).value_or(row.tone);
    row.mono = r.optionalBool(u"mono").value_or(false);
    return r.finish(std::move(row), error);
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

bool ArtifactInspection::healthRule(const QList<StoredText> &errors, const QList<Row> &rows) {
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

QString ArtifactInspection::identityLines() const {
    const bool android = platform == AppPlatform::android;
    const std::optional<QString> identifier = android ? packageName : bundleID;
    const std::optional<QString> buildNumber = android ? versionCode : build;
    QStringList versionParts;
    if (version)
        versionParts << *version;
    if (buildNumber)
        versionParts << QLatin1Char('(') + *buildNumber + QLatin1Char(')');
    QStringList parts;
    for (const std::optional<QString> &part : {appName, identifier, std::optional(versionParts.join(QLatin1Char(' ')))})
        if (part && !part->isEmpty())
            parts << *part;
    parts << ByteCountText::file(fileSize);
    return parts.join(QStringLiteral(" \u00b7 "));
}

ArtifactInspection::Counts ArtifactInspection::counts() const {
    const int bad = badRows();
    // A bad row usually comes with a warning line of its own; those are not counted twice.
    return {bad + int(errors.size()), std::max(warningRows(), int(warnings.size()) - bad),
            int(std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.tone == Tone::ok; }))};
}

ArtifactInspection::ProblemSummary ArtifactInspection::problemSummary() const {
    const Counts c = counts();
    const int problems = std::max(0, c.problems);
    const int warned = std::max(0, c.warnings);
    if (problems == 0 && warned == 0) return {QCoreApplication::translate("ArtifactInspection", "문제 없음"), Tone::ok};
    if (problems == 0) return {QCoreApplication::translate("ArtifactInspection", "경고 %1").arg(warned), Tone::warn};
    if (warned == 0) return {QCoreApplication::translate("ArtifactInspection", "문제 %1").arg(problems), Tone::bad};
    return {QCoreApplication::translate("ArtifactInspection", "문제 %1 · 경고 %2").arg(problems).arg(warned),
            Tone::bad};
}

QList<StoredText> ArtifactInspection::logLines() const {
    const StoredText name =
        summaryLine.isEmpty() ? StoredText::outside(QFileInfo(artifactPath).fileName()) : summaryLine;
    if (isHealthy && warnings.isEmpty())
        return {StoredText::translated("ArtifactInspection", QT_TRANSLATE_NOOP("ArtifactInspection", "✅ 검사: %1"))
                    .arg(name)};
    QList<StoredText> lines{StoredText::translated("ArtifactInspection",
                                                   QT_TRANSLATE_NOOP("ArtifactInspection", "⚠️ 검사 경고: %1"))
                                .arg(name)};
    for (const StoredText &w : warnings)
        lines.append(StoredText::joined({QStringLiteral("⚠️ "), w}));
    for (const StoredText &e : errors)
        lines.append(StoredText::joined({QStringLiteral("❌ "), e}));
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
    o.insert(QStringLiteral("inspectedAt"), SidecarDate::text(inspectedAt));
    o.insert(QStringLiteral("rows"), rowArray);
    insertStoredTexts(o, QStringLiteral("warnings"), QStringLiteral("storedWarnings"), warnings);
    insertStoredTexts(o, QStringLiteral("errors"), QStringLiteral("storedErrors"), errors);
    o.insert(QStringLiteral("rawOutputs"), JsonWrite::object(rawOutputs));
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
    o.insert(QStringLiteral("entitlements"), JsonWrite::object(entitlements));
    o.insert(QStringLiteral("embeddedFrameworks"), JsonWrite::array(embeddedFrameworks));
    o.insert(QStringLiteral("appExtensions"), JsonWrite::array(appExtensions));
    o.insert(QStringLiteral("architectures"), JsonWrite::array(architectures));
    o.insert(QStringLiteral("usageDescriptions"), JsonWrite::object(usageDescriptions));
    o.insert(QStringLiteral("backgroundModes"), JsonWrite::array(backgroundModes));
    if (store)
        o.insert(QStringLiteral("store"), *store);
    insertOptional(o, QStringLiteral("packageName"), packageName);
    insertOptional(o, QStringLiteral("versionCode"), versionCode);
    insertOptional(o, QStringLiteral("minSdk"), minSdk);
    insertOptional(o, QStringLiteral("targetSdk"), targetSdk);
    insertOptional(o, QStringLiteral("debuggable"), debuggable);
    o.insert(QStringLiteral("permissions"), JsonWrite::array(permissions));
    o.insert(QStringLiteral("abis"), JsonWrite::array(abis));
    o.insert(QStringLiteral("signers"), JsonWrite::array(signers));
    o.insert(QStringLiteral("signatureSchemes"), JsonWrite::object(signatureSchemes));
    if (android)
        o.insert(QStringLiteral("android"), android->toJson());
    insertStoredText(o, QStringLiteral("summaryLine"), QStringLiteral("storedSummaryLine"), summaryLine);
    o.insert(QStringLiteral("isHealthy"), isHealthy);
    return o;
}

std::optional<ArtifactInspection> ArtifactInspection::fromJson(const QJsonObject &json, QString *error) {
    JsonReader r(json);
    ArtifactInspection a;
    a.platform = r.requiredParsed<AppPlatform>(u"platform", AppPlatforms::fromRawValue).value_or(a.platform);
    a.artifactPath = r.requiredString(u"artifactPath");
    a.fileSize = r.optionalInt(u"fileSize").value_or(0);
    a.inspectedAt = r.optionalParsed<QDateTime>(u"inspectedAt", SidecarDate::parse).value_or(QDateTime::currentDateTimeUtc());
    a.rows = r.objectList<Row>(u"rows", false,
                               [&a](const QJsonObject &o, QString *e) { return Row::fromJson(o, a.platform, e); });
    a.warnings = readStoredTexts(r, u"warnings", u"storedWarnings");
    a.errors = readStoredTexts(r, u"errors", u"storedErrors");
    a.rawOutputs = r.stringMap(u"rawOutputs");
    a.bundleID = r.optionalString(u"bundleID");
    a.version = r.optionalString(u"version");
    a.build = r.optionalString(u"build");
    a.minOS = r.optionalString(u"minOS");
    a.appName = r.optionalString(u"appName");
    a.signingIdentity = r.optionalString(u"signingIdentity");
    a.teamID = r.optionalString(u"teamID");
    a.signatureValid = r.optionalBool(u"signatureValid");
    a.signatureCheckScope = r.optionalString(u"signatureCheckScope");
    a.hardenedRuntime = r.optionalBool(u"hardenedRuntime");
    a.profileName = r.optionalString(u"profileName");
    a.profileUUID = r.optionalString(u"profileUUID");
    a.profileKind = r.optionalString(u"profileKind");
    a.profileExpiry = r.optionalParsed<QDateTime>(u"profileExpiry", SidecarDate::parse);
    a.profileDeviceCount = r.optionalInt(u"profileDeviceCount");
    a.getTaskAllow = r.optionalBool(u"getTaskAllow");
    a.entitlements = r.stringMap(u"entitlements");
    a.embeddedFrameworks = r.stringList(u"embeddedFrameworks");
    a.appExtensions = r.stringList(u"appExtensions");
    a.architectures = r.stringList(u"architectures");
    a.usageDescriptions = r.stringMap(u"usageDescriptions");
    a.backgroundModes = r.stringList(u"backgroundModes");
    // A listing or details object this version cannot read is dropped, not fatal: the rest of
    // the inspection is still worth showing.
    a.store = r.lenientObject(u"store");
    a.packageName = r.optionalString(u"packageName");
    a.versionCode = r.optionalString(u"versionCode");
    a.minSdk = r.optionalString(u"minSdk");
    a.targetSdk = r.optionalString(u"targetSdk");
    a.debuggable = r.optionalBool(u"debuggable");
    a.permissions = r.stringList(u"permissions");
    a.abis = r.stringList(u"abis");
    a.signers = r.stringList(u"signers");
    a.signatureSchemes = r.boolMap(u"signatureSchemes");
    if (const std::optional<QJsonObject> android = r.lenientObject(u"android"))
        a.android = AndroidArtifactDetails::fromJson(*android);
    a.summaryLine = readStoredText(r, u"summaryLine", u"storedSummaryLine", false).value_or(StoredText());
    const std::optional<bool> healthy = r.optionalBool(u"isHealthy");
    a.isHealthy = healthy ? *healthy : healthRule(a.errors, a.rows);
    return r.finish(std::move(a), error);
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
    // An inspection is a few hundred kilobytes at most (raw outputs are capped); anything far
    // larger is not one of ours. It sits in an output folder anyone may have put a FIFO in.
    constexpr qint64 maximumSize = 64 * 1024 * 1024;
    const QString path = sidecarPath(artifactPath);
    const OutsideFile::Result file = OutsideFile::read(path, maximumSize);
    if (file.status != OutsideFile::Status::ok) {
        if (error)
            *error = file.status == OutsideFile::Status::tooLarge ? QStringLiteral("sidecar too large")
                                                                  : OutsideFile::refusal(QFileInfo(path).fileName(), file.status, maximumSize);
        return std::nullopt;
    }
    std::optional<ArtifactInspection> inspection = decodeJSON(file.bytes, error);
    if (inspection && !samePath(inspection->artifactPath, artifactPath)) {
        if (error)
            *error = QStringLiteral("sidecar records another artifact: %1").arg(inspection->artifactPath);
        return std::nullopt;
    }
    return inspection;
}
