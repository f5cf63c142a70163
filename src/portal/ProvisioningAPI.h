#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectCredentials.h"
#include "appstoreconnect/PortalProvisioning.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>

// Every request the portal controllers make, as seven replaceable operations: the screens pass
// the live ones, tests build their own from closures. Each takes the key set last and throws
// what the App Store Connect client throws.
struct ProvisioningAPI {
    std::function<QCoro::Task<QList<RemoteDevice>>(AppleConnectCredentials)> listDevices;
    // name, UDID, portal platform ("IOS", "MAC_OS")
    std::function<QCoro::Task<RemoteDevice>(QString, QString, QString, AppleConnectCredentials)> registerDevice;
    std::function<QCoro::Task<ProfileSpec>(RemoteProvisioningProfile, AppleConnectCredentials)> fetchSpec;
    // A profile that is already gone counts as deleted.
    std::function<QCoro::Task<void>(QString, AppleConnectCredentials)> deleteProfile;
    // Takes name, profile type and bundle ID from the ProfileSpec; certificates and devices are
    // the lists.
    std::function<QCoro::Task<RemoteProvisioningProfile>(ProfileSpec, QStringList, QStringList,
                                                         AppleConnectCredentials)>
        createProfile;
    std::function<QCoro::Task<QList<RemoteProfileCertificate>>(AppleConnectCredentials)> listCertificates;
    std::function<QCoro::Task<QList<RemoteBundleID>>(AppleConnectCredentials)> listBundleIDs;

    // The operations on App Store Connect; the connection names the host (tests: a local fake).
    static ProvisioningAPI live(AppleConnectClient::Connection connection = {});
};

namespace PortalRequests {
// POST of one device; the first device of the answer. ClientError::emptyProfileData when the
// answer names none.
QCoro::Task<RemoteDevice> registerDevice(QString name, QString udid, QString platform,
                                         AppleConnectCredentials credentials,
                                         AppleConnectClient::Connection connection);
// POST of one profile; the first profile of the answer, with the requested bundle identifier when
// the answer includes no bundle ID. ClientError::emptyProfileData when it names none.
QCoro::Task<RemoteProvisioningProfile> createProfile(ProfileSpec spec, QStringList certificateIDs,
                                                     QStringList deviceIDs, AppleConnectCredentials credentials,
                                                     AppleConnectClient::Connection connection);
} // namespace PortalRequests
