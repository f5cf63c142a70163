#pragma once

#include "provisioning/ProfileCertificate.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One entitlement of a profile, its value printed as one line.
struct EntitlementEntry {
    QString key;
    QString value;

    const QString &id() const { return key; }
    friend bool operator==(const EntitlementEntry &, const EntitlementEntry &) = default;
};

// Everything the library's detail pane, device search and comparison show of one profile beyond
// its summary row. Values stay exactly as the property list writes them; nothing is verified,
// since the profile's signature is never checked.
struct ProvisioningProfileDetails {
    QString uuid;
    QString name;
    QStringList devices;
    QList<ProfileCertificate> certificates;
    QList<EntitlementEntry> entitlements; // sorted by key, each key once
    QStringList platforms;
    QStringList teamIdentifiers;
    QStringList appIDPrefixes;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> expirationDate;
    std::optional<qint64> timeToLive;
    std::optional<qint64> version;
    bool isXcodeManaged = false;
    bool hasDEREncodedProfile = false;
    QString teamName;
    QString appIDName;
    bool provisionsAllDevices = false;

    // The details of a decoded property list; missing keys and values of another type give the
    // defaults. fallbackID stands in for a missing "UUID" (and through it for a missing "Name").
    static ProvisioningProfileDetails parse(const QVariantMap &plist, const QString &fallbackID);
    // A property-list value as one line: strings as they are, booleans "true"/"false", dates as
    // days, data as "<data n bytes>", arrays "[a, b]", dictionaries "{k=v, …}" by key.
    static QString renderValue(const QVariant &value);

    // "application-identifier", else "com.apple.application-identifier", else "".
    QString appIdentifier() const;
    // Wildcard, Developer, Enterprise, Ad Hoc or Distribution: the first that holds.
    QString kindLabel() const;

    const QString &id() const { return uuid; }
    friend bool operator==(const ProvisioningProfileDetails &, const ProvisioningProfileDetails &) = default;
};
