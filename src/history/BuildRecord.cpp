#include "history/BuildRecord.h"

#include "history/HistoryCodec.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>

namespace {

// Outcome of reading one field under the three rules of the line format.
enum class Read { ok, missing, unreadable };

Read readText(const QJsonObject &json, const char *key, QString *out) {
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return Read::missing;
    if (!v.isString())
        return Read::unreadable;
    *out = v.toString();
    return Read::ok;
}

// Lenient text: anything that is not a text reads as empty.
QString lenientText(const QJsonObject &json, const char *key) {
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

} // namespace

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

QJsonObject BuildRecord::toJson() const {
    QJsonObject json;
    json.insert(QLatin1String("id"), idText());
    json.insert(QLatin1String("platform"), AppPlatforms::rawValue(platform));
    json.insert(QLatin1String("title"), title);
    json.insert(QLatin1String("subtitle"), subtitle);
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
    json.insert(QLatin1String("error"), error);
    json.insert(QLatin1String("uploadSummary"), uploadSummary);
    json.insert(QLatin1String("inspectionSummary"), inspectionSummary);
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
    BuildRecord r;

    // Required fields.
    QString text;
    if (readText(json, "id", &text) != Read::ok || !SafePath::isCanonicalUuid(text))
        return std::nullopt;
    r.id = QUuid::fromString(text);
    const auto platform = AppPlatforms::fromJson(json.value(QLatin1String("platform")));
    if (!platform)
        return std::nullopt;
    r.platform = *platform;

    // Strict optional texts: missing is empty, a wrong type spoils the line.
    const struct {
        const char *key;
        QString BuildRecord::*field;
    } strictTexts[] = {
        {"title", &BuildRecord::title},
        {"subtitle", &BuildRecord::subtitle},
        {"projectIdentity", &BuildRecord::projectIdentity},
        {"projectFolderPath", &BuildRecord::projectFolderPath},
        {"target", &BuildRecord::target},
        {"version", &BuildRecord::version},
        {"build", &BuildRecord::build},
        {"variant", &BuildRecord::variant},
        {"method", &BuildRecord::method},
        {"section", &BuildRecord::section},
        {"artifactPath", &BuildRecord::artifactPath},
        {"metadataPath", &BuildRecord::metadataPath},
        {"logFilePath", &BuildRecord::logFilePath},
        {"error", &BuildRecord::error},
        {"uploadSummary", &BuildRecord::uploadSummary},
        {"inspectionSummary", &BuildRecord::inspectionSummary},
        {"installLink", &BuildRecord::installLink},
    };
    for (const auto &field : strictTexts) {
        if (readText(json, field.key, &(r.*field.field)) == Read::unreadable)
            return std::nullopt;
    }

    const QJsonValue started = json.value(QLatin1String("startedAt"));
    if (!started.isUndefined() && !started.isNull()) {
        r.startedAt = IsoDate::fromJson(started);
        if (!r.startedAt)
            return std::nullopt;
    }
    const auto finished = IsoDate::fromJson(json.value(QLatin1String("finishedAt")));
    if (!finished)
        return std::nullopt;
    r.finishedAt = *finished;

    const QJsonValue resultValue = json.value(QLatin1String("result"));
    if (!resultValue.isString())
        return std::nullopt;
    const auto result = resultFromRawValue(resultValue.toString());
    if (!result)
        return std::nullopt;
    r.result = *result;

    const QJsonValue extras = json.value(QLatin1String("extraArtifactPaths"));
    if (!extras.isUndefined() && !extras.isNull()) {
        if (!extras.isArray())
            return std::nullopt;
        for (const QJsonValue &path : extras.toArray()) {
            if (!path.isString())
                return std::nullopt;
            r.extraArtifactPaths << path.toString();
        }
    }

    // Lenient fields: an unreadable value is treated as missing.
    const QJsonValue durationValue = json.value(QLatin1String("duration"));
    if (durationValue.isDouble()) {
        const double d = durationValue.toDouble();
        if (std::isfinite(d) && d >= 0 && d <= maximumDuration)
            r.duration = d;
    }
    const QJsonValue sizeValue = json.value(QLatin1String("artifactSize"));
    if (sizeValue.isDouble()) {
        // toInteger refuses fractions and values outside 64 bits; -1 then reads as absent.
        const qint64 size = sizeValue.toInteger(-1);
        if (size >= 0)
            r.artifactSize = size;
    }
    r.archivePath = lenientText(json, "archivePath");
    r.spec = ArchiveJobSpec::fromJson(json.value(QLatin1String("spec")));
    r.resolvedTeamID = lenientText(json, "resolvedTeamID");
    const QJsonValue uploaded = json.value(QLatin1String("uploadSucceeded"));
    if (uploaded.isBool())
        r.uploadSucceeded = uploaded.toBool();
    r.otaManifestURL = lenientText(json, "otaManifestURL");
    r.otaInstallPageURL = lenientText(json, "otaInstallPageURL");
    r.otaQRPath = lenientText(json, "otaQRPath");
    r.artifactFingerprint = ArtifactFingerprint::fromJson(json.value(QLatin1String("artifactFingerprint")));
    return r;
}
