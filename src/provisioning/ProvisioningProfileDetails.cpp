#include "provisioning/ProvisioningProfileDetails.h"

#include "base/DateText.h"
#include "base/ProfileCertKind.h"
#include "platform/PropertyList.h"

#include <QLocale>

#include <algorithm>

#include <cmath>
#include <limits>

namespace {

bool isInteger(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isReal(const QVariant &value) {
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

QStringList stringArray(const QVariantMap &plist, const QString &key) {
    const auto array = PropertyList::array(plist, key);
    if (!array)
        return {};
    QStringList strings;
    for (const QVariant &item : *array) {
        if (item.typeId() != QMetaType::QString)
            return {}; // a list with anything but strings is not the list asked for
        strings << item.toString();
    }
    return strings;
}

// An integer, a real (cut toward zero) or a boolean as a signed integer.
std::optional<qint64> number(const QVariantMap &plist, const QString &key) {
    const QVariant value = plist.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isInteger(value))
        return value.toLongLong();
    if (isReal(value)) {
        const double real = std::trunc(value.toDouble());
        if (!std::isfinite(real) || real < double(std::numeric_limits<qint64>::min()) ||
            real >= double(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(real);
    }
    return std::nullopt;
}

// A boolean, or an integer 0 or 1.
bool flag(const QVariantMap &plist, const QString &key) {
    const QVariant value = plist.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return isInteger(value) && value.toLongLong() == 1;
}

} // namespace

ProvisioningProfileDetails ProvisioningProfileDetails::parse(const QVariantMap &plist, const QString &fallbackID) {
    ProvisioningProfileDetails d;
    d.uuid = PropertyList::string(plist, QStringLiteral("UUID")).value_or(fallbackID);
    if (const auto blobs = PropertyList::array(plist, QStringLiteral("DeveloperCertificates"))) {
        for (const QVariant &blob : *blobs)
            if (blob.typeId() == QMetaType::QByteArray)
                if (auto certificate = ProfileCertificate::fromDer(blob.toByteArray()))
                    d.certificates << *certificate;
    }
    const QVariantMap entitlements = PropertyList::dictionary(plist, QStringLiteral("Entitlements")).value_or(QVariantMap());
    d.name = PropertyList::string(plist, QStringLiteral("Name")).value_or(d.uuid);
    d.devices = stringArray(plist, QStringLiteral("ProvisionedDevices"));
    // QVariantMap keeps its keys in code-unit order, which is the order the entries are shown in.
    for (auto it = entitlements.cbegin(); it != entitlements.cend(); ++it)
        d.entitlements << EntitlementEntry{it.key(), renderValue(it.value())};
    d.platforms = stringArray(plist, QStringLiteral("Platform"));
    d.teamIdentifiers = stringArray(plist, QStringLiteral("TeamIdentifier"));
    const QString prefixKey = QStringLiteral("ApplicationIdentifierPrefix");
    if (const auto prefixes = PropertyList::array(plist, prefixKey);
        prefixes && std::all_of(prefixes->cbegin(), prefixes->cend(),
                                [](const QVariant &v) { return v.typeId() == QMetaType::QString; }))
        d.appIDPrefixes = stringArray(plist, prefixKey);
    else
        d.appIDPrefixes = stringArray(plist, QStringLiteral("AppIDPrefix"));
    d.creationDate = PropertyList::date(plist, QStringLiteral("CreationDate"));
    d.expirationDate = PropertyList::date(plist, QStringLiteral("ExpirationDate"));
    d.timeToLive = number(plist, QStringLiteral("TimeToLive"));
    d.version = number(plist, QStringLiteral("Version"));
    d.isXcodeManaged = flag(plist, QStringLiteral("IsXcodeManaged"));
    const QVariant der = plist.value(QStringLiteral("DER-Encoded-Profile"));
    d.hasDEREncodedProfile = der.typeId() == QMetaType::QByteArray && !der.toByteArray().isEmpty();
    d.teamName = PropertyList::string(plist, QStringLiteral("TeamName")).value_or(QString());
    d.appIDName = PropertyList::string(plist, QStringLiteral("AppIDName")).value_or(QString());
    d.provisionsAllDevices = flag(plist, QStringLiteral("ProvisionsAllDevices"));
    return d;
}

QString ProvisioningProfileDetails::renderValue(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDateTime:
        return DateText::day(value.toDateTime());
    case QMetaType::QByteArray:
        return QStringLiteral("<data %1 bytes>").arg(value.toByteArray().size());
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant &item : value.toList())
            items << renderValue(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QStringList items;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items << it.key() + QLatin1Char('=') + renderValue(it.value());
        return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    default:
        break;
    }
    if (isInteger(value))
        return value.typeId() == QMetaType::ULongLong ? QString::number(value.toULongLong())
                                                      : QString::number(value.toLongLong());
    if (isReal(value))
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QString ProvisioningProfileDetails::appIdentifier() const {
    for (const char *key : {"application-identifier", "com.apple.application-identifier"})
        for (const EntitlementEntry &entry : entitlements)
            if (entry.key == QLatin1String(key))
                return entry.value;
    return {};
}

QString ProvisioningProfileDetails::kindLabel() const {
    bool development = false;
    for (const EntitlementEntry &entry : entitlements)
        if (entry.key == QLatin1String("get-task-allow")) {
            development = entry.value == QLatin1String("true");
            break;
        }
    // At most two pieces, empty ones dropped: "TEAM.x.y.app" gives "x.y.app", ".*" gives "*".
    const QString identifier = appIdentifier();
    QString bundlePart = identifier;
    const QStringList pieces = identifier.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (!pieces.isEmpty()) {
        const qsizetype firstStart = identifier.indexOf(pieces.first());
        const QString rest = identifier.mid(firstStart + pieces.first().size() + 1);
        bundlePart = rest.isEmpty() ? pieces.first() : rest;
    }
    if (bundlePart == QLatin1String("*") || bundlePart.endsWith(QLatin1String(".*")))
        return ProfileCertKinds::displayName(ProfileCertKind::wildcard);
    if (development)
        return ProfileCertKinds::displayName(ProfileCertKind::development);
    if (provisionsAllDevices)
        return ProfileCertKinds::displayName(ProfileCertKind::enterprise);
    if (!devices.isEmpty())
        return ProfileCertKinds::displayName(ProfileCertKind::adHoc);
    return ProfileCertKinds::displayName(ProfileCertKind::distribution);
}
