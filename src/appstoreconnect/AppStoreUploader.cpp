#include "appstoreconnect/AppStoreUploader.h"

#include "platform/AppPaths.h"
#include "base/TextRules.h"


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
    const QJsonObject o = json.toObject();
    return make(o.value(QStringLiteral("issuerID")).toString(), o.value(QStringLiteral("keyID")).toString(),
                o.value(QStringLiteral("keyPath")).toString());
}

} // namespace AppStoreUploader
