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
    // Four texts, each empty when missing or not text: the base layer reads them itself rather
    // than through the platform's JSON reader.
    const QJsonObject o = json.toObject();
    IPAReleaseMetadata m;
    m.appName = o.value(u"appName").toString();
    m.version = o.value(u"version").toString();
    m.packageId = o.value(u"packageId").toString();
    m.buildNumber = o.value(u"buildNumber").toString();
    return m;
}
