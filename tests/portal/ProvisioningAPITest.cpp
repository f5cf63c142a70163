#include "portal/ProvisioningAPI.h"

#include "PortalRig.h"
#include "platform/SyncWait.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

ProfileSpec adHocSpec() {
    ProfileSpec spec;
    spec.name = QStringLiteral("com.acme.app AdHoc");
    spec.profileType = QStringLiteral("IOS_APP_ADHOC");
    spec.platform = QStringLiteral("IOS");
    spec.bundleIDResourceID = QStringLiteral("B1");
    spec.bundleIdentifier = QStringLiteral("com.acme.app");
    return spec;
}

} // namespace

TEST(ProvisioningAPI, RegistersADeviceAndTheAccountListsItAfterwards) {
    PortalRig rig;
    const ProvisioningAPI api = rig.api();
    const RemoteDevice device =
        SyncWait::run(api.registerDevice(QStringLiteral(" Kim's iPhone\n"), QStringLiteral("00008101-000A1B2C3D4E5F60"),
                                         QStringLiteral("IOS"), rig.credentials()));
    EXPECT_EQ(device.name, QStringLiteral("Kim's iPhone"));
    EXPECT_EQ(device.udid, QStringLiteral("00008101-000A1B2C3D4E5F60"));
    EXPECT_FALSE(device.id.isEmpty());
    const QList<RemoteDevice> listed = SyncWait::run(api.listDevices(rig.credentials()));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first(), device);
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("POST /v1/devices")});

    // The same UDID again: the portal's own words come back.
    try {
        SyncWait::run(api.registerDevice(QStringLiteral("again"), QStringLiteral("00008101-000a1b2c3d4e5f60"),
                                         QStringLiteral("IOS"), rig.credentials()));
        ADD_FAILURE() << "a known UDID was registered twice";
    } catch (const AppleConnectClient::ClientError &e) {
        EXPECT_EQ(e.status(), 409);
        EXPECT_TRUE(e.message().contains(QStringLiteral("already exists"))) << e.message().toStdString();
    }
    EXPECT_TRUE(rig.fake.problems.isEmpty()) << rig.fake.problems.join(QLatin1Char(',')).toStdString();
}

TEST(ProvisioningAPI, ARegistrationAnswerGivesItsFirstDeviceOrFails) {
    PortalRig rig;
    const auto deviceJson = [](const char *id) {
        return QJsonObject{{"type", "devices"}, {"id", id}, {"attributes", QJsonObject{{"name", id}, {"udid", "U"}}}};
    };
    rig.fake.scripted.insert(
        QStringLiteral("/v1/devices"),
        FakeWebServer::Reply::json(
            201, QJsonDocument(QJsonObject{{"data", QJsonArray{deviceJson("first"), deviceJson("second")}}}).toJson()));
    const ProvisioningAPI api = rig.api();
    EXPECT_EQ(SyncWait::run(api.registerDevice("n", "U", "IOS", rig.credentials())).id, QStringLiteral("first"));

    rig.fake.scripted.insert(QStringLiteral("/v1/devices"), FakeWebServer::Reply::json(201, R"({"data":[]})"));
    try {
        SyncWait::run(api.registerDevice("n", "U", "IOS", rig.credentials()));
        ADD_FAILURE() << "an empty answer counted as a device";
    } catch (const AppleConnectClient::ClientError &e) {
        EXPECT_EQ(e.kind(), AppleConnectClient::ClientError::Kind::emptyProfileData);
    }
}

TEST(ProvisioningAPI, CreatesAProfileAndKeepsTheBundleIdentifierTheAnswerNames) {
    PortalRig rig;
    rig.addBundleID(QStringLiteral("B1"), QStringLiteral("com.acme.app"));
    rig.addCertificate(QStringLiteral("C1"), QStringLiteral("Apple Distribution: Acme"),
                       QStringLiteral("DISTRIBUTION"));
    rig.addDevice(QStringLiteral("D1"), QStringLiteral("iPhone"), QStringLiteral("00008101-000A1B2C3D4E5F60"));
    rig.fake.profileContent = [](const QJsonObject &) { return std::optional<QByteArray>("profile bytes"); };
    const ProvisioningAPI api = rig.api();
    const RemoteProvisioningProfile created = SyncWait::run(
        api.createProfile(adHocSpec(), {QStringLiteral("C1")}, {QStringLiteral("D1")}, rig.credentials()));
    EXPECT_EQ(created.name, QStringLiteral("com.acme.app AdHoc"));
    EXPECT_EQ(created.bundleIdentifier, QStringLiteral("com.acme.app"));
    EXPECT_EQ(created.profileContent, QString::fromLatin1(QByteArray("profile bytes").toBase64()));
    EXPECT_FALSE(created.uuid.isEmpty());
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("POST /v1/profiles")});

    // A profile of that name exists now: the portal refuses a second one.
    EXPECT_THROW(SyncWait::run(
                     api.createProfile(adHocSpec(), {QStringLiteral("C1")}, {QStringLiteral("D1")}, rig.credentials())),
                 AppleConnectClient::ClientError);

    // An answer without its bundle ID record takes the requested identifier.
    rig.fake.scripted.insert(
        QStringLiteral("/v1/profiles"),
        FakeWebServer::Reply::json(201,
                                   R"({"data":{"type":"profiles","id":"P9","attributes":{"name":"x","uuid":"U9"}}})"));
    ProfileSpec other = adHocSpec();
    other.bundleIdentifier = QStringLiteral("org.sample.*");
    EXPECT_EQ(SyncWait::run(api.createProfile(other, {}, {}, rig.credentials())).bundleIdentifier,
              QStringLiteral("org.sample.*"));
    EXPECT_TRUE(rig.fake.problems.isEmpty()) << rig.fake.problems.join(QLatin1Char(',')).toStdString();
}

TEST(ProvisioningAPI, DeletingAProfileThatIsGoneSucceedsAndARefusalFails) {
    PortalRig rig;
    rig.fake.lists.insert(
        QStringLiteral("/v1/profiles"),
        QJsonArray{QJsonObject{{"type", "profiles"}, {"id", "P1"}, {"attributes", QJsonObject{{"name", "Old"}}}}});
    const ProvisioningAPI api = rig.api();
    SyncWait::run(api.deleteProfile(QStringLiteral("P1"), rig.credentials()));
    EXPECT_TRUE(rig.fake.lists.value(QStringLiteral("/v1/profiles")).isEmpty());
    SyncWait::run(api.deleteProfile(QStringLiteral("P1"), rig.credentials())); // 404: already gone

    rig.fake.scripted.insert(QStringLiteral("/v1/profiles/P2"),
                             FakeConnectAPI::error(403, QStringLiteral("FORBIDDEN_ERROR"), QStringLiteral("Forbidden"),
                                                   QStringLiteral("This request is forbidden for security reasons")));
    try {
        SyncWait::run(api.deleteProfile(QStringLiteral("P2"), rig.credentials()));
        ADD_FAILURE() << "a 403 counted as deleted";
    } catch (const AppleConnectClient::ClientError &e) {
        EXPECT_EQ(e.status(), 403);
        EXPECT_TRUE(e.message().contains(QStringLiteral("forbidden for security reasons")));
    }
}
