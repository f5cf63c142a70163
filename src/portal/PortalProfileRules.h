#pragma once

#include "appstoreconnect/PortalProvisioning.h"
#include "base/IPAProvisioningProfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// What installing a downloaded profile on this Mac gave: the profile read back from its file
// (none when it could not be read back) and how many files of a replaced profile went.
struct ProfileInstallResult {
    std::optional<IPAProvisioningProfile> installed;
    int removedFiles = 0;
    // Why files of the replaced profile are still on this computer; none when none are left.
    std::optional<QString> removalFailure = std::nullopt;
};
// Installs profile bytes under a name, removing the files of the given UUID when one is given.
// Runs on the GUI thread; throws the library's error.
using ProfileInstaller = std::function<QCoro::Task<ProfileInstallResult>(QByteArray, QString, std::optional<QString>)>;

namespace PortalProfileRules {

// The expiry a profile made now with these certificates gets: a year from now, or the earliest
// certificate expiry before that.
QDateTime projectedProfileExpiry(const QList<RemoteProfileCertificate> &certificates, const QDateTime &now);
// An expiry at or before now counts as expired; no expiry never does.
bool isExpired(const RemoteProfileCertificate &certificate, const QDateTime &now);
// The profile file carried in a portal answer: strict base64 that decodes to some bytes, else none.
std::optional<QByteArray> profileBytes(const std::optional<QString> &content);
// "UUID " and the UUID, shortened to its first and last four characters from 13 characters on.
QString shortUUIDLabel(const QString &uuid);
// Localized case-insensitive order of two names.
bool nameLess(const QString &a, const QString &b);
// A raw value of the portal (a platform, a device class, a status) is compared upper-cased.
bool upperEquals(const QString &value, const char *wanted);
// Whether a profile for this platform can hold the device: a Mac for MAC_OS, an Apple TV for
// TVOS, any device but a Mac otherwise. Whether a disabled device is offered is the caller's.
bool deviceSuits(const RemoteDevice &device, const QString &platform);
// The later expiry first, a certificate without a date after every dated one: how certificates
// are ordered among the usable and among the expired ones.
bool expiresLater(const RemoteProfileCertificate &a, const RemoteProfileCertificate &b);

} // namespace PortalProfileRules
