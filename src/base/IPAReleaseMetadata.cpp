#include "base/IPAReleaseMetadata.h"

#include "base/TextRules.h"

bool IPAReleaseMetadata::isComplete() const {
    using TextRules::trimmed;
    return !trimmed(appName).isEmpty() && !trimmed(version).isEmpty() && !trimmed(packageId).isEmpty();
}

QJsonObject IPAReleaseMetadata::toJson() const {
    return QJsonObject{{QStringLiteral("appName"), appName},
                       {QStringLiteral("version"), version},
                       {QStringLiteral("packageId"), packageId},
                       {QStringLiteral("buildNumber"), buildNumber}};
}

std::optional<IPAReleaseMetadata> IPAReleaseMetadata::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    IPAReleaseMetadata m;
    m.appName = o.value(QStringLiteral("appName")).toString();
    m.version = o.value(QStringLiteral("version")).toString();
    m.packageId = o.value(QStringLiteral("packageId")).toString();
    m.buildNumber = o.value(QStringLiteral("buildNumber")).toString();
    return m;
}
