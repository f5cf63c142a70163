#pragma once

#include "base/ProfileCertKind.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

// One provisioning profile file as read from disk. The signing store of provisioning fills it, and
// the iOS pipeline, the profile library and the inspection read it, so it sits below all of them.
// Which export method a profile suits is decided beside the store (SigningRules::kindSuits).
struct IPAProvisioningProfile {
    QString uuid;
    QString name;
    QString teamID;
    QString teamName;
    QString appIDName;
    QString applicationIdentifier; // team prefix kept: "TEAMID.com.acme.app" or "TEAMID.*"
    QString filePath;
    std::optional<QDateTime> expirationDate;
    std::optional<QDateTime> creationDate;
    bool provisionsAllDevices = false;
    int deviceCount = 0;
    QStringList platforms;
    bool getTaskAllow = false;

    const QString &id() const { return uuid; }

    // The application identifier without its team prefix ("*" for a team-wide wildcard).
    QString bundleIDPattern() const;
    bool isWildcard() const;
    // wildcard, then development (get-task-allow), enterprise (all devices), distribution (no
    // device), otherwise ad hoc: the first that holds.
    ProfileCertKind certKind() const;
    // Whether the profile's App ID covers the bundle ID (both trimmed; exact, or under a wildcard).
    bool matches(const QString &bundleID) const;

    // "[Ad Hoc] Name · 만료 2026-01-31" (or "⚠ 만료됨 …" once expired); the date part only when known.
    QString summaryText(const QDateTime &now = QDateTime::currentDateTime()) const;
    // "Xcode", "시스템", or the name of the folder that holds the file.
    QString locationLabel() const;
    // The expiry as "yyyy-MM-dd", or "—".
    QString expiryText() const;

    friend bool operator==(const IPAProvisioningProfile &, const IPAProvisioningProfile &) = default;
};

size_t qHash(const IPAProvisioningProfile &profile, size_t seed = 0);

namespace IPAProvisioningProfiles {
// The pattern of an application identifier: everything after its first ".", or all of it.
QString bundleIDPattern(const QString &applicationIdentifier);
} // namespace IPAProvisioningProfiles
