#pragma once

#include "appstoreconnect/AppleConnectProfiles.h"
#include "base/StoredText.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

// The developer portal as the App Store Connect API shows it: devices, certificates, bundle
// IDs, the kinds of profile a user asks for, and what it takes to create a profile again.
// Text fields keep the service's values; a value it did not send is empty, only dates may be
// absent.

struct RemoteDevice {
    QString id;
    QString name;
    QString udid;
    QString platform;
    QString deviceClass;
    QString status;
    std::optional<QDateTime> addedDate;

    // "iPhone", "Apple Watch", … as users know them; the service's value for a class the
    // program does not name; "기타" when it sent none (a Mac without a class is a Mac).
    QString deviceClassName() const { return storedDeviceClassName().text(); }
    // The same as a record keeps it, worded when shown.
    StoredText storedDeviceClassName() const;
    friend bool operator==(const RemoteDevice &, const RemoteDevice &) = default;
};

struct RemoteProfileCertificate {
    QString id;
    QString name;
    QString certificateType;
    std::optional<QDateTime> expirationDate;
    QString sha1; // of the DER bytes, as the keychain's identities are named; empty without content
    friend bool operator==(const RemoteProfileCertificate &, const RemoteProfileCertificate &) = default;
};

struct RemoteBundleID {
    QString id;
    QString identifier;
    QString name;
    QString platform;

    // A universal (or platform-less) bundle ID serves every platform; otherwise macOS takes
    // MAC_OS bundle IDs and every other platform IOS ones.
    bool supportsPlatform(const QString &platform) const;
    friend bool operator==(const RemoteBundleID &, const RemoteBundleID &) = default;
};

enum class ProvisioningKind { development, adHoc, appStore, enterprise };

namespace ProvisioningKinds {
QList<ProvisioningKind> allCases();
QString rawValue(ProvisioningKind kind);
// Exactly the four raw values, case included.
std::optional<ProvisioningKind> fromRawValue(const QString &raw);
// The App Store Connect profile type of a kind on a platform; none where the platform has none.
std::optional<QString> ascProfileType(const QString &platform, ProvisioningKind kind);
// The kind and platform ("MAC_OS", "TVOS" or "IOS") a profile type stands for.
std::optional<std::pair<ProvisioningKind, QString>> fromAscProfileType(const QString &profileType);
bool needsDevices(ProvisioningKind kind);
bool profileTypeNeedsDevices(const QString &profileType);
} // namespace ProvisioningKinds

// Everything needed to create an existing profile again with the same settings.
struct ProfileSpec {
    QString profileID;
    QString name;
    QString profileType;
    QString platform;
    QString uuid;
    QString bundleIDResourceID;
    QString bundleIdentifier;
    QList<RemoteProfileCertificate> certificates;
    QStringList deviceIDs;
    friend bool operator==(const ProfileSpec &, const ProfileSpec &) = default;
};

namespace AppleConnectClient {

// Every page of each list. Devices appear once each (first page wins); the others as listed.
QCoro::Task<QList<RemoteProfileCertificate>> listCertificates(AppleConnectCredentials credentials, Connection connection = {});
QCoro::Task<QList<RemoteBundleID>> listBundleIDs(AppleConnectCredentials credentials, Connection connection = {});
QCoro::Task<QList<RemoteDevice>> listDevices(AppleConnectCredentials credentials, Connection connection = {});
// The bundle ID, certificates and (for types with devices) device ids of a portal profile.
QCoro::Task<ProfileSpec> fetchProfileSpec(RemoteProvisioningProfile profile, AppleConnectCredentials credentials,
                                          Connection connection = {});
// A profile that is already gone counts as deleted.
QCoro::Task<void> deleteProfile(QString profileID, AppleConnectCredentials credentials, Connection connection = {});

// Request bodies: compact JSON with sorted keys.
QByteArray makeRegisterDeviceBody(const QString &name, const QString &udid, const QString &platform);
QByteArray makeCreateProfileBody(const ProfileSpec &spec, const QStringList &certificateIDs, const QStringList &deviceIDs);

QList<RemoteDevice> parseDevices(const QByteArray &body);
QList<RemoteProfileCertificate> parseCertificates(const QByteArray &body);
QList<RemoteBundleID> parseBundleIDs(const QByteArray &body);
QStringList parseResourceIDs(const QByteArray &body);

// Refused before anything is sent: an empty id would address the whole collection.
class InvalidResourceID : public DovenrikError {
public:
    InvalidResourceID();
};

} // namespace AppleConnectClient
