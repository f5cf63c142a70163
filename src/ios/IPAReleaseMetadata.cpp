#include "ios/IPAReleaseMetadata.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"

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
    const JsonReader r(json.toObject());
    IPAReleaseMetadata m;
    m.appName = r.text(u"appName");
    m.version = r.text(u"version");
    m.packageId = r.text(u"packageId");
    m.buildNumber = r.text(u"buildNumber");
    return m;
}
