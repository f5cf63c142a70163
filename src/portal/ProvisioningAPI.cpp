#include "portal/ProvisioningAPI.h"

namespace PortalRequests {

using namespace AppleConnectClient;

QCoro::Task<RemoteDevice> registerDevice(QString name, QString udid, QString platform,
                                         AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QByteArray body = makeRegisterDeviceBody(name, udid, platform);
    const QByteArray answer = co_await post(apiURL(connection, QStringLiteral("/v1/devices")), session, body);
    const QList<RemoteDevice> devices = parseDevices(answer);
    if (devices.isEmpty()) throw ClientError::emptyProfileData();
    co_return devices.first();
}

QCoro::Task<RemoteProvisioningProfile> createProfile(ProfileSpec spec, QStringList certificateIDs,
                                                     QStringList deviceIDs, AppleConnectCredentials credentials,
                                                     Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QByteArray body = makeCreateProfileBody(spec, certificateIDs, deviceIDs);
    const QByteArray answer = co_await post(apiURL(connection, QStringLiteral("/v1/profiles")), session, body);
    QList<RemoteProvisioningProfile> profiles = parseProfilesPage(answer);
    if (profiles.isEmpty()) throw ClientError::emptyProfileData();
    RemoteProvisioningProfile created = profiles.first();
    if (created.bundleIdentifier.isEmpty()) created.bundleIdentifier = spec.bundleIdentifier;
    co_return created;
}

} // namespace PortalRequests

ProvisioningAPI ProvisioningAPI::live(AppleConnectClient::Connection connection) {
    ProvisioningAPI api;
    api.listDevices = [connection](AppleConnectCredentials c) {
        return AppleConnectClient::listDevices(c, connection);
    };
    api.registerDevice = [connection](QString name, QString udid, QString platform, AppleConnectCredentials c) {
        return PortalRequests::registerDevice(name, udid, platform, c, connection);
    };
    api.fetchSpec = [connection](RemoteProvisioningProfile profile, AppleConnectCredentials c) {
        return AppleConnectClient::fetchProfileSpec(profile, c, connection);
    };
    api.deleteProfile = [connection](QString id, AppleConnectCredentials c) {
        return AppleConnectClient::deleteProfile(id, c, connection);
    };
    api.createProfile = [connection](ProfileSpec spec, QStringList certificates, QStringList devices,
                                     AppleConnectCredentials c) {
        return PortalRequests::createProfile(spec, certificates, devices, c, connection);
    };
    api.listCertificates = [connection](AppleConnectCredentials c) {
        return AppleConnectClient::listCertificates(c, connection);
    };
    api.listBundleIDs = [connection](AppleConnectCredentials c) {
        return AppleConnectClient::listBundleIDs(c, connection);
    };
    return api;
}
