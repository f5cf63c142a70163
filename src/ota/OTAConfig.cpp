#include "ota/OTAConfig.h"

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
    const QJsonObject o = json.toObject();
    OTAConfig c;
    bool ok = true;
    auto readBool = [&](const char *key, bool &field) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (!v.isBool())
            ok = false;
        else
            field = v.toBool();
    };
    auto readText = [&](const char *key, QString &field) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (!v.isString())
            ok = false;
        else
            field = v.toString();
    };
    readBool("enabled", c.enabled);
    readText("ipaURL", c.ipaURL);
    readText("manifestURL", c.manifestURL);
    readText("displayImageURL", c.displayImageURL);
    readText("fullSizeImageURL", c.fullSizeImageURL);
    readText("title", c.title);
    readText("subtitle", c.subtitle);
    readBool("writeHTML", c.writeHTML);
    readBool("writeQR", c.writeQR);
    if (!ok)
        return std::nullopt;
    return c;
}
