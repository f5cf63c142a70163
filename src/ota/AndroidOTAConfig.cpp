#include "ota/AndroidOTAConfig.h"

#include "ota/OTAJsonFields.h"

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
    OTAJsonFields fields(json.toObject());
    AndroidOTAConfig c;
    fields.text("apkURL", c.apkURL);
    fields.text("title", c.title);
    fields.text("subtitle", c.subtitle);
    fields.flag("writeHTML", c.writeHTML);
    fields.flag("writeQR", c.writeQR);
    if (!fields.ok())
        return std::nullopt;
    return c;
}
