#include "jobspec/OTAConfig.h"

#include "platform/JsonReader.h"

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
    // Every member may be missing; one of the wrong type makes the whole setting unreadable.
    JsonReader r(json.toObject());
    OTAConfig c;
    r.readOptional(u"enabled", c.enabled);
    r.readOptional(u"ipaURL", c.ipaURL);
    r.readOptional(u"manifestURL", c.manifestURL);
    r.readOptional(u"displayImageURL", c.displayImageURL);
    r.readOptional(u"fullSizeImageURL", c.fullSizeImageURL);
    r.readOptional(u"title", c.title);
    r.readOptional(u"subtitle", c.subtitle);
    r.readOptional(u"writeHTML", c.writeHTML);
    r.readOptional(u"writeQR", c.writeQR);
    return r.finish(std::move(c), nullptr);
}
