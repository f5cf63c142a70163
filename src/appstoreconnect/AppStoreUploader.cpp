#include "appstoreconnect/AppStoreUploader.h"

#include "platform/TextRules.h"

#include <QDir>

namespace AppStoreUploader {

QString expandPath(const QString &path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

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
