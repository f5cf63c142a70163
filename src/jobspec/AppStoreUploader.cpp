#include "jobspec/AppStoreUploader.h"

#include "platform/AppPaths.h"
#include "base/TextRules.h"
#include "platform/JsonReader.h"

namespace AppStoreUploader {

QString expandPath(const QString &path) { return AppPaths::expandTilde(path); }

Credentials Credentials::make(const QString &issuerID, const QString &keyID, const QString &keyPath) {
    using TextRules::trimmed;
    return Credentials{trimmed(issuerID), trimmed(keyID), expandPath(trimmed(keyPath))};
}

QJsonObject Credentials::toJson() const {
    return QJsonObject{{QStringLiteral("issuerID"), issuerID},
                       {QStringLiteral("keyID"), keyID},
                       {QStringLiteral("keyPath"), keyPath}};
}

std::optional<Credentials> Credentials::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    const JsonReader r(json.toObject());
    return make(r.text(u"issuerID"), r.text(u"keyID"), r.text(u"keyPath"));
}

} // namespace AppStoreUploader
