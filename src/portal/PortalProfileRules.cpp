#include "portal/PortalProfileRules.h"

#include "appstoreconnect/AppleConnectProfiles.h"

#include <QCollator>
#include <QLocale>

namespace PortalProfileRules {

QDateTime projectedProfileExpiry(const QList<RemoteProfileCertificate> &certificates, const QDateTime &now) {
    QDateTime earliest = now.addYears(1);
    for (const RemoteProfileCertificate &certificate : certificates)
        if (certificate.expirationDate && *certificate.expirationDate < earliest)
            earliest = *certificate.expirationDate;
    return earliest;
}

bool isExpired(const RemoteProfileCertificate &certificate, const QDateTime &now) {
    return certificate.expirationDate && *certificate.expirationDate <= now;
}

std::optional<QByteArray> profileBytes(const std::optional<QString> &content) {
    if (!content) return std::nullopt;
    std::optional<QByteArray> bytes = AppleConnectClient::strictBase64(*content);
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    return bytes;
}

QString shortUUIDLabel(const QString &uuid) {
    if (uuid.size() < 13) return QStringLiteral("UUID ") + uuid;
    return QStringLiteral("UUID ") + uuid.left(4) + QStringLiteral("…") + uuid.right(4);
}

bool nameLess(const QString &a, const QString &b) {
    static thread_local QCollator collator = [] {
        QCollator c(QLocale::system());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

bool upperEquals(const QString &value, const char *wanted) {
    return value.toUpper() == QLatin1String(wanted);
}

bool deviceSuits(const RemoteDevice &device, const QString &platform) {
    const bool mac = upperEquals(device.platform, "MAC_OS");
    if (upperEquals(platform, "MAC_OS")) return mac;
    if (upperEquals(platform, "TVOS")) return upperEquals(device.deviceClass, "APPLE_TV");
    return !mac;
}

bool expiresLater(const RemoteProfileCertificate &a, const RemoteProfileCertificate &b) {
    if (a.expirationDate.has_value() != b.expirationDate.has_value()) return a.expirationDate.has_value();
    return a.expirationDate && *a.expirationDate > *b.expirationDate;
}

} // namespace PortalProfileRules
