#include "history/BuildRecord.h"

#include "history/HistoryCodec.h"
#include "platform/JsonReader.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>

QString BuildRecord::rawValue(Result result) {
    switch (result) {
    case Result::succeeded:
        return QStringLiteral("succeeded");
    case Result::failed:
        return QStringLiteral("failed");
    case Result::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

std::optional<BuildRecord::Result> BuildRecord::resultFromRawValue(const QString &raw) {
    if (raw == QLatin1String("succeeded"))
        return Result::succeeded;
    if (raw == QLatin1String("failed"))
        return Result::failed;
    if (raw == QLatin1String("cancelled"))
        return Result::cancelled;
    return std::nullopt;
}

QString BuildRecord::label(Result result) {
    switch (result) {
    case Result::succeeded:
        return QCoreApplication::translate("BuildRecord", "성공");
    case Result::failed:
        return QCoreApplication::translate("BuildRecord", "실패");
    case Result::cancelled:
        return QCoreApplication::translate("BuildRecord", "취소");
    }
    return {};
}

QString BuildRecord::idText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

QString BuildRecord::artifactFileName() const {
    if (artifactPath.isEmpty())
        return {};
    const qsizetype slash = artifactPath.lastIndexOf(u'/');
    return slash < 0 ? artifactPath : artifactPath.mid(slash + 1);
}

QString BuildRecord::versionText() const {
    if (!version.isEmpty() && !build.isEmpty())
        return version + QStringLiteral(" (") + build + u')';
    if (!version.isEmpty())
        return version;
    if (!build.isEmpty())
        return u'(' + build + u')';
    return QStringLiteral("—");
}

QString BuildRecord::variantMethodText() const { return joinVariantMethod(variant, method); }

QString BuildRecord::joinVariantMethod(const QString &variant, const QString &method) {
    QStringList parts;
    if (!variant.isEmpty())
        parts << variant;
    if (!method.isEmpty())
        parts << method;
    return parts.join(QStringLiteral(" · "));
}

namespace {

// The texts kept as what they say. Each is written twice: as the words of the day under its key,
// which every version reads, and as itself under its stored key, which this one words when shown.
struct StoredField {
    QLatin1String key, storedKey;
    StoredText BuildRecord::*field;
};
const StoredField storedFields[] = {
    {QLatin1String("subtitle"), QLatin1String("storedSubtitle"), &BuildRecord::subtitle},
    {QLatin1String("error"), QLatin1String("storedError"), &BuildRecord::error},
    {QLatin1String("uploadSummary"), QLatin1String("storedUploadSummary"), &BuildRecord::uploadSummary},
    {QLatin1String("inspectionSummary"), QLatin1String("storedInspectionSummary"), &BuildRecord::inspectionSummary},
};

} // namespace

QJsonObject BuildRecord::toJson() const {
    QJsonObject json;
    json.insert(QLatin1String("id"), idText());
    json.insert(QLatin1String("platform"), AppPlatforms::rawValue(platform));
    json.insert(QLatin1String("title"), title);
    json.insert(QLatin1String("projectIdentity"), projectIdentity);
    json.insert(QLatin1String("projectFolderPath"), projectFolderPath);
    json.insert(QLatin1String("target"), target);
    json.insert(QLatin1String("version"), version);
    json.insert(QLatin1String("build"), build);
    json.insert(QLatin1String("variant"), variant);
    json.insert(QLatin1String("method"), method);
    json.insert(QLatin1String("section"), section);
    if (startedAt)
        json.insert(QLatin1String("startedAt"), IsoDate::toJson(*startedAt));
    json.insert(QLatin1String("finishedAt"), IsoDate::toJson(finishedAt));
    if (duration)
        json.insert(QLatin1String("duration"), *duration);
    json.insert(QLatin1String("result"), rawValue(result));
    json.insert(QLatin1String("artifactPath"), artifactPath);
    if (artifactSize)
        json.insert(QLatin1String("artifactSize"), *artifactSize);
    json.insert(QLatin1String("extraArtifactPaths"), QJsonArray::fromStringList(extraArtifactPaths));
    json.insert(QLatin1String("metadataPath"), metadataPath);
    json.insert(QLatin1String("logFilePath"), logFilePath);
    for (const StoredField &stored : storedFields) {
        const StoredText &text = this->*stored.field;
        json.insert(stored.key, text.text());
        if (!text.isVerbatim())
            json.insert(stored.storedKey, text.toJson());
    }
    json.insert(QLatin1String("installLink"), installLink);
    json.insert(QLatin1String("archivePath"), archivePath);
    if (spec)
        json.insert(QLatin1String("spec"), spec->toJson());
    json.insert(QLatin1String("resolvedTeamID"), resolvedTeamID);
    if (uploadSucceeded)
        json.insert(QLatin1String("uploadSucceeded"), *uploadSucceeded);
    json.insert(QLatin1String("otaManifestURL"), otaManifestURL);
    json.insert(QLatin1String("otaInstallPageURL"), otaInstallPageURL);
    json.insert(QLatin1String("otaQRPath"), otaQRPath);
    if (artifactFingerprint)
        json.insert(QLatin1String("artifactFingerprint"), artifactFingerprint->toJson());
    return json;
}

std::optional<BuildRecord> BuildRecord::fromJson(const QJsonObject &json) {
    JsonReader r(json);
    BuildRecord record;

    // Required fields.
    const QString id = r.requiredString(u"id");
    if (!r.ok() || !SafePath::isCanonicalUuid(id))
        return std::nullopt;
    record.id = QUuid::fromString(id);
    const auto platform = AppPlatforms::fromJson(r.value(u"platform"));
    if (!platform)
        return std::nullopt;
    record.platform = *platform;

    // Strict optional texts: missing is empty, a wrong type spoils the line.
    static constexpr struct {
        QStringView key;
        QString BuildRecord::*field;
    } strictTexts[] = {
        {u"title", &BuildRecord::title},
        {u"projectIdentity", &BuildRecord::projectIdentity},
        {u"projectFolderPath", &BuildRecord::projectFolderPath},
        {u"target", &BuildRecord::target},
        {u"version", &BuildRecord::version},
        {u"build", &BuildRecord::build},
        {u"variant", &BuildRecord::variant},
        {u"method", &BuildRecord::method},
        {u"section", &BuildRecord::section},
        {u"artifactPath", &BuildRecord::artifactPath},
        {u"metadataPath", &BuildRecord::metadataPath},
        {u"logFilePath", &BuildRecord::logFilePath},
        {u"installLink", &BuildRecord::installLink},
    };
    for (const auto &field : strictTexts)
        r.readOptional(field.key, record.*field.field);
    for (const StoredField &stored : storedFields) {
        QString words;
        r.readOptional(QString(stored.key), words);
        // What the text says, where a newer version kept it; an unreadable one leaves the words.
        record.*stored.field = StoredText::fromJson(r.value(QString(stored.storedKey))).value_or(words);
    }

    record.startedAt = r.optionalParsed<IsoDate::Micros>(u"startedAt", IsoDate::parse);
    const auto finished = r.requiredParsed<IsoDate::Micros>(u"finishedAt", IsoDate::parse);
    const auto result = r.requiredParsed<Result>(u"result", resultFromRawValue);
    record.extraArtifactPaths = r.stringList(u"extraArtifactPaths");
    if (!r.ok())
        return std::nullopt;
    record.finishedAt = *finished;
    record.result = *result;

    // Lenient fields: an unreadable value is treated as missing.
    if (const std::optional<double> d = r.lenientNumber(u"duration"); d && std::isfinite(*d) && *d >= 0 &&
                                                                       *d <= maximumDuration)
        record.duration = *d;
    if (const std::optional<qint64> size = r.lenientInt(u"artifactSize"); size && *size >= 0)
        record.artifactSize = *size;
    record.archivePath = r.text(u"archivePath");
    record.spec = ArchiveJobSpec::fromJson(r.value(u"spec"));
    record.resolvedTeamID = r.text(u"resolvedTeamID");
    record.uploadSucceeded = r.lenientBool(u"uploadSucceeded");
    record.otaManifestURL = r.text(u"otaManifestURL");
    record.otaInstallPageURL = r.text(u"otaInstallPageURL");
    record.otaQRPath = r.text(u"otaQRPath");
    record.artifactFingerprint = ArtifactFingerprint::fromJson(r.value(u"artifactFingerprint"));
    return record;
}
