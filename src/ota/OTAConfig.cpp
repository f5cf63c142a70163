#include "ota/OTAConfig.h"

#include "ota/OTAJsonFields.h"

QJsonObject OTAConfig::toJson() const {
    return QJsonObject{{QStringLiteral("enabled"), enabled},
                       {QStringLiteral("ipaURL"), ipaURL},
                       {QStringLiteral("manifestURL"), manifestURL},
                       {QStringLiteral("displayImageURL"), displayImageURL},
                       {QStringLiteral("fullSizeImageURL"), fullSizeImageURL},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("subtitle"), subtitle},
                       {QStringLiteral("writeHTML"), writeHTML},
                       {QStringLiteral("writeQR"), writeQR}};
}

std::optional<OTAConfig> OTAConfig::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    OTAJsonFields fields(json.toObject());
    OTAConfig c;
    fields.flag("enabled", c.enabled);
    fields.text("ipaURL", c.ipaURL);
    fields.text("manifestURL", c.manifestURL);
    fields.text("displayImageURL", c.displayImageURL);
    fields.text("fullSizeImageURL", c.fullSizeImageURL);
    fields.text("title", c.title);
    fields.text("subtitle", c.subtitle);
    fields.flag("writeHTML", c.writeHTML);
    fields.flag("writeQR", c.writeQR);
    if (!fields.ok())
        return std::nullopt;
    return c;
}
