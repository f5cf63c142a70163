#include "ota/AndroidOTAConfig.h"

#include "platform/JsonReader.h"

QJsonObject AndroidOTAConfig::toJson() const {
    return QJsonObject{{QStringLiteral("apkURL"), apkURL},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("subtitle"), subtitle},
                       {QStringLiteral("writeHTML"), writeHTML},
                       {QStringLiteral("writeQR"), writeQR}};
}

std::optional<AndroidOTAConfig> AndroidOTAConfig::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    // Every member may be missing; one of the wrong type makes the whole setting unreadable.
    JsonReader r(json.toObject());
    AndroidOTAConfig c;
    r.readOptional(u"apkURL", c.apkURL);
    r.readOptional(u"title", c.title);
    r.readOptional(u"subtitle", c.subtitle);
    r.readOptional(u"writeHTML", c.writeHTML);
    r.readOptional(u"writeQR", c.writeQR);
    return r.finish(std::move(c), nullptr);
}
