#include "appstoreconnect/DeviceUDID.h"
#include "appstoreconnect/PortalProvisioning.h"
#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/credentials/TestKeys.h"
#include "support/ios/ProfileFixtures.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

struct PortalRig {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    FakeConnectAPI api{TestKeys::p256().publicPem, QStringLiteral("issuer-1"), QStringLiteral("KEY1")};
    AppleConnectCredentials credentials;

    PortalRig() {
        credentials.issuerID = QStringLiteral("issuer-1");
        credentials.keyID = QStringLiteral("KEY1");
        credentials.keyPath = dir.filePath(QStringLiteral("AuthKey_KEY1.p8"));
        TestSupport::writeFile(credentials.keyPath, TestKeys::p256().pkcs8Pem);
    }
    AppleConnectClient::Connection connection() {
        return {api.baseURL(), &defaults, std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}};
    }
};

QJsonObject resource(const QString &type, const QString &id, const QJsonValue &attributes = QJsonValue::Undefined) {
    QJsonObject o{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
    if (!attributes.isUndefined())
        o.insert(QStringLiteral("attributes"), attributes);
    return o;
}

QJsonObject device(const QString &id, const QString &name, const QString &addedDate = {}) {
    return resource(QStringLiteral("devices"), id,
                    QJsonObject{{QStringLiteral("name"), name},
                                {QStringLiteral("udid"), QStringLiteral("00008101-000A1B2C3D4E5F60")},
                                {QStringLiteral("platform"), QStringLiteral("IOS")},
                                {QStringLiteral("deviceClass"), QStringLiteral("IPHONE")},
                                {QStringLiteral("status"), QStringLiteral("ENABLED")},
                                {QStringLiteral("addedDate"), addedDate}});
}

RemoteProvisioningProfile portalProfile(const QString &id, const QString &type) {
    RemoteProvisioningProfile p;
    p.id = id;
    p.name = QStringLiteral("Profile ") + id;
    p.profileType = type;
    p.platform = QStringLiteral("IOS");
    p.uuid = QStringLiteral("U-") + id;
    p.bundleIdentifier = QStringLiteral("com.acme.app");
    return p;
}

} // namespace

TEST(PortalModels, ProfileTypesKindsAndPlatforms) {
    using namespace ProvisioningKinds;
    EXPECT_EQ(ascProfileType(QStringLiteral("mac_os"), ProvisioningKind::appStore), QStringLiteral("MAC_APP_STORE"));
    EXPECT_EQ(ascProfileType(QStringLiteral("MAC_OS"), ProvisioningKind::adHoc), std::nullopt);
    EXPECT_EQ(ascProfileType(QStringLiteral("MAC_OS"), ProvisioningKind::enterprise), std::nullopt);
    for (const char *platform : {"", "UNIVERSAL", "macOS"})
        EXPECT_EQ(ascProfileType(QLatin1String(platform), ProvisioningKind::development), QStringLiteral("IOS_APP_DEVELOPMENT")) << platform;
    EXPECT_EQ(ascProfileType(QStringLiteral("TVOS"), ProvisioningKind::enterprise), QStringLiteral("TVOS_APP_INHOUSE"));

    EXPECT_EQ(fromAscProfileType(QStringLiteral("tvos_app_adhoc")), std::pair(ProvisioningKind::adHoc, QStringLiteral("TVOS")));
    EXPECT_EQ(fromAscProfileType(QStringLiteral("MAC_APP_STORE")), std::pair(ProvisioningKind::appStore, QStringLiteral("MAC_OS")));
    EXPECT_EQ(fromAscProfileType(QStringLiteral("IOS_DEVELOPMENT_STORE")), std::pair(ProvisioningKind::development, QStringLiteral("IOS")));
    EXPECT_EQ(fromAscProfileType(QStringLiteral("IOS_APP_DIRECT")), std::nullopt);

    EXPECT_TRUE(profileTypeNeedsDevices(QStringLiteral("IOS_APP_ADHOC")));
    EXPECT_TRUE(profileTypeNeedsDevices(QStringLiteral("MAC_APP_DEVELOPMENT")));
    EXPECT_FALSE(profileTypeNeedsDevices(QStringLiteral("IOS_APP_STORE")));
    EXPECT_FALSE(profileTypeNeedsDevices(QStringLiteral("IOS_APP_INHOUSE")));
    EXPECT_EQ(fromRawValue(QStringLiteral("adHoc")), ProvisioningKind::adHoc);
    EXPECT_EQ(fromRawValue(QStringLiteral("AdHoc")), std::nullopt);

    const auto bundle = [](const char *platform) { return RemoteBundleID{QStringLiteral("B"), QStringLiteral("x"), QString(), QLatin1String(platform)}; };
    EXPECT_TRUE(bundle("UNIVERSAL").supportsPlatform(QStringLiteral("MAC_OS")));
    EXPECT_TRUE(bundle("").supportsPlatform(QStringLiteral("IOS")));
    EXPECT_TRUE(bundle("IOS").supportsPlatform(QStringLiteral("TVOS")));
    EXPECT_FALSE(bundle("MAC_OS").supportsPlatform(QStringLiteral("IOS")));

    const auto deviceOf = [](const char *deviceClass, const char *platform) {
        RemoteDevice d;
        d.deviceClass = QLatin1String(deviceClass);
        d.platform = QLatin1String(platform);
        return d.deviceClassName();
    };
    EXPECT_EQ(deviceOf("", "MAC_OS"), QStringLiteral("Mac"));
    EXPECT_EQ(deviceOf("", "IOS"), QStringLiteral("기타"));
    EXPECT_EQ(deviceOf("apple_watch", "IOS"), QStringLiteral("Apple Watch"));
    EXPECT_EQ(deviceOf("CARPLAY", "IOS"), QStringLiteral("CARPLAY"));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    RemoteProvisioningProfile p;
    p.profileState = QStringLiteral("active");
    p.expirationDate = now.addDays(1);
    EXPECT_FALSE(p.isUnusable(now));
    EXPECT_TRUE(p.isUnusable(now.addDays(1))); // expiring this very instant
    p.profileState = QStringLiteral("INVALID");
    EXPECT_TRUE(p.isUnusable(now));
}

TEST(PortalRequests, ListsReadEveryPageAndParseWhatTheServiceSent) {
    PortalRig rig;
    QJsonArray devices;
    for (int i = 0; i < 250; ++i)
        devices.append(device(QStringLiteral("D%1").arg(i), QStringLiteral("Phone %1").arg(i), QStringLiteral("2025-05-01T10:00:00.000+00:00")));
    devices.append(device(QStringLiteral("D3"), QStringLiteral("repeat"))); // on the second page again
    devices.append(resource(QStringLiteral("devices"), QStringLiteral("noattributes")));
    devices.append(device(QStringLiteral("D-plain"), QStringLiteral("plain date"), QStringLiteral("2025-05-01T10:00:00Z")));
    rig.api.lists.insert(QStringLiteral("/v1/devices"), devices);
    const auto listed = SyncWait::run(AppleConnectClient::listDevices(rig.credentials, rig.connection()));
    ASSERT_EQ(listed.size(), 251);
    EXPECT_EQ(listed[3].name, QStringLiteral("Phone 3"));
    EXPECT_TRUE(listed[0].addedDate);
    EXPECT_TRUE(listed.last().addedDate);
    EXPECT_EQ(rig.api.requestsTo(QStringLiteral("/v1/devices")).size(), 2);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto cert = ProfileFixtures::makeCertificate(QStringLiteral("Apple Development"), QStringLiteral("T1"), QStringLiteral("O"), now, now.addYears(1));
    rig.api.lists.insert(QStringLiteral("/v1/certificates"),
                         QJsonArray{resource(QStringLiteral("certificates"), QStringLiteral("C1"),
                                             QJsonObject{{QStringLiteral("name"), QStringLiteral("Dev")},
                                                         {QStringLiteral("certificateType"), QStringLiteral("IOS_DEVELOPMENT")},
                                                         {QStringLiteral("expirationDate"), QStringLiteral("2027-01-01T00:00:00.000+00:00")},
                                                         {QStringLiteral("certificateContent"), QString::fromLatin1(cert.der.toBase64())}}),
                                    resource(QStringLiteral("certificates"), QStringLiteral("C2"), QJsonObject{{QStringLiteral("name"), QStringLiteral("no content")}}),
                                    resource(QStringLiteral("certificates"), QStringLiteral("C3"))});
    const auto certificates = SyncWait::run(AppleConnectClient::listCertificates(rig.credentials, rig.connection()));
    ASSERT_EQ(certificates.size(), 3);
    EXPECT_EQ(certificates[0].sha1, QString::fromLatin1(QCryptographicHash::hash(cert.der, QCryptographicHash::Sha1).toHex().toUpper()));
    EXPECT_TRUE(certificates[0].expirationDate);
    EXPECT_TRUE(certificates[1].sha1.isEmpty());
    EXPECT_TRUE(certificates[2].name.isEmpty());
    EXPECT_FALSE(certificates[2].expirationDate);

    rig.api.lists.insert(QStringLiteral("/v1/bundleIds"),
                         QJsonArray{resource(QStringLiteral("bundleIds"), QStringLiteral("B1"),
                                             QJsonObject{{QStringLiteral("identifier"), QStringLiteral("com.acme.app")},
                                                         {QStringLiteral("platform"), QStringLiteral("IOS")}}),
                                    resource(QStringLiteral("bundleIds"), QStringLiteral("B2"))});
    const auto bundles = SyncWait::run(AppleConnectClient::listBundleIDs(rig.credentials, rig.connection()));
    ASSERT_EQ(bundles.size(), 1);
    EXPECT_EQ(bundles[0], (RemoteBundleID{QStringLiteral("B1"), QStringLiteral("com.acme.app"), QString(), QStringLiteral("IOS")}));
    EXPECT_EQ(QUrlQuery(rig.api.requestsTo(QStringLiteral("/v1/bundleIds")).first().url).queryItemValue(QStringLiteral("sort")),
              QStringLiteral("identifier"));

    // A failing page drops what was gathered.
    rig.api.scripted.insert(QStringLiteral("/v1/bundleIds"), FakeConnectAPI::error(500, QStringLiteral("UNEXPECTED_ERROR"), QStringLiteral("oops")));
    EXPECT_THROW(SyncWait::run(AppleConnectClient::listBundleIDs(rig.credentials, rig.connection())), AppleConnectClient::ClientError);
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();
}

TEST(PortalRequests, ProfileSpecsAskForDevicesOnlyWhenTheTypeCarriesThem) {
    PortalRig rig;
    for (const char *id : {"STORE1", "DEV1"}) {
        const QString base = QStringLiteral("/v1/profiles/") + QLatin1String(id);
        rig.api.documents.insert(base + QStringLiteral("/relationships/bundleId"),
                                 QJsonObject{{QStringLiteral("data"), resource(QStringLiteral("bundleIds"), QStringLiteral("B1"))}});
        QJsonArray certificates;
        for (int i = 0; i < 60; ++i)
            certificates.append(resource(QStringLiteral("certificates"), QStringLiteral("C%1").arg(i), QJsonObject{}));
        rig.api.lists.insert(base + QStringLiteral("/certificates"), certificates);
        rig.api.lists.insert(base + QStringLiteral("/relationships/devices"),
                             QJsonArray{resource(QStringLiteral("devices"), QStringLiteral("D1")), resource(QStringLiteral("devices"), QStringLiteral("D2"))});
    }
    const ProfileSpec store = SyncWait::run(AppleConnectClient::fetchProfileSpec(portalProfile(QStringLiteral("STORE1"), QStringLiteral("IOS_APP_STORE")),
                                                                                 rig.credentials, rig.connection()));
    EXPECT_EQ(store.bundleIDResourceID, QStringLiteral("B1"));
    EXPECT_EQ(store.certificates.size(), 60); // two pages of 50
    EXPECT_TRUE(store.deviceIDs.isEmpty());
    EXPECT_EQ(rig.api.server().requests().size(), 3);
    EXPECT_EQ(store.uuid, QStringLiteral("U-STORE1"));

    const ProfileSpec dev = SyncWait::run(AppleConnectClient::fetchProfileSpec(portalProfile(QStringLiteral("DEV1"), QStringLiteral("IOS_APP_DEVELOPMENT")),
                                                                               rig.credentials, rig.connection()));
    EXPECT_EQ(dev.deviceIDs, (QStringList{QStringLiteral("D1"), QStringLiteral("D2")}));

    // No bundle ID linkage: an empty id, which the create body still links.
    rig.api.documents.insert(QStringLiteral("/v1/profiles/STORE1/relationships/bundleId"), QJsonObject{{QStringLiteral("data"), QJsonValue::Null}});
    const ProfileSpec unlinked = SyncWait::run(AppleConnectClient::fetchProfileSpec(portalProfile(QStringLiteral("STORE1"), QStringLiteral("IOS_APP_STORE")),
                                                                                    rig.credentials, rig.connection()));
    EXPECT_TRUE(unlinked.bundleIDResourceID.isEmpty());
    EXPECT_EQ(AppleConnectClient::makeCreateProfileBody(unlinked, {QStringLiteral("C1")}, {QStringLiteral("D1")}),
              QByteArray(R"({"data":{"attributes":{"name":"Profile STORE1","profileType":"IOS_APP_STORE"},"relationships":{"bundleId":{"data":{"id":"","type":"bundleIds"}},"certificates":{"data":[{"id":"C1","type":"certificates"}]}},"type":"profiles"}})"));
    EXPECT_EQ(AppleConnectClient::makeCreateProfileBody(dev, {}, {}),
              QByteArray(R"({"data":{"attributes":{"name":"Profile DEV1","profileType":"IOS_APP_DEVELOPMENT"},"relationships":{"bundleId":{"data":{"id":"B1","type":"bundleIds"}},"certificates":{"data":[]},"devices":{"data":[]}},"type":"profiles"}})"));
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();
}

TEST(PortalRequests, DeletesAndPostsAsTheServiceExpects) {
    PortalRig rig;
    rig.api.deletableProfiles = {QStringLiteral("P1"), QStringLiteral("a/../b")};
    SyncWait::run(AppleConnectClient::deleteProfile(QStringLiteral("P1"), rig.credentials, rig.connection()));
    SyncWait::run(AppleConnectClient::deleteProfile(QStringLiteral("P1"), rig.credentials, rig.connection())); // 404: already gone
    SyncWait::run(AppleConnectClient::deleteProfile(QStringLiteral("a/../b"), rig.credentials, rig.connection()));
    EXPECT_TRUE(rig.api.deletableProfiles.isEmpty());
    EXPECT_EQ(rig.api.server().requests().last().url.path(QUrl::FullyEncoded), QStringLiteral("/v1/profiles/a%2F..%2Fb"));
    EXPECT_TRUE(rig.api.server().requests().first().header("Accept").isEmpty());

    rig.api.scripted.insert(QStringLiteral("/v1/profiles/P9"),
                            FakeConnectAPI::error(409, QStringLiteral("STATE_ERROR"), QStringLiteral("Conflict"), QStringLiteral("Profile is in use")));
    try {
        SyncWait::run(AppleConnectClient::deleteProfile(QStringLiteral("P9"), rig.credentials, rig.connection()));
        ADD_FAILURE() << "a 409 counted as deleted";
    } catch (const AppleConnectClient::ClientError &e) {
        EXPECT_EQ(e.status(), 409);
        EXPECT_EQ(e.message(), QStringLiteral("Apple API 오류 (409): Profile is in use"));
    }
    const qsizetype sent = rig.api.server().requests().size();
    EXPECT_THROW(SyncWait::run(AppleConnectClient::deleteProfile(QString(), rig.credentials, rig.connection())), AppleConnectClient::InvalidResourceID);
    EXPECT_EQ(rig.api.server().requests().size(), sent);

    const QByteArray body = AppleConnectClient::makeRegisterDeviceBody(QStringLiteral(" \tMy iPhone\n"), QStringLiteral(" 00008101-000A1B2C3D4E5F60 "),
                                                                      QStringLiteral("ios"));
    EXPECT_EQ(body, QByteArray(R"({"data":{"attributes":{"name":"My iPhone","platform":"ios","udid":"00008101-000A1B2C3D4E5F60"},"type":"devices"}})"));
    const auto session = AppleConnectClient::openSession(rig.credentials, rig.connection());
    const QByteArray created = SyncWait::run(AppleConnectClient::post(AppleConnectClient::apiURL(rig.connection(), QStringLiteral("/v1/devices")), session, body));
    const auto registered = AppleConnectClient::parseDevices(created);
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0].name, QStringLiteral("My iPhone"));
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();
}

TEST(DeviceUDIDs, FormsAndPastedLists) {
    using DeviceUDID::Format;
    const QString hex40 = QStringLiteral("0123456789abcdefABCDEF0123456789abcdef01");
    const std::pair<QString, std::optional<Format>> forms[] = {
        {hex40, Format::legacy40},
        {QStringLiteral("  ") + hex40 + QStringLiteral("\n"), Format::legacy40},
        {hex40.left(39), std::nullopt},
        {hex40 + QStringLiteral("0"), std::nullopt},
        {QStringLiteral("00008101-000A1B2C3D4E5F60"), Format::modern25},
        {QStringLiteral("000081010-00A1B2C3D4E5F60"), std::nullopt},
        {QStringLiteral("6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C"), Format::macHardwareUUID},
        {QStringLiteral("{6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C}"), std::nullopt},
    };
    for (const auto &[text, format] : forms)
        EXPECT_EQ(DeviceUDID::validate(text), format) << text.toStdString();
    EXPECT_EQ(DeviceUDID::title(Format::modern25), QStringLiteral("25자리"));

    const QString pasted = QStringLiteral("Device ID\tDevice Name\tDevice Platform\n"
                                          "00008101-000A1B2C3D4E5F60\tKim's iPhone\tios\n"
                                          "Test iPad, 00008101-000A1B2C3D4E5F61\n"
                                          "\n"
                                          "00008101-000a1b2c3d4e5f61\tsame as above\n"
                                          "no identifier here\n"
                                          "%1\n"
                                          "a ; b | 6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C\n"
                                          "%2e Long one\n")
                               .arg(QStringLiteral("1111111111222222222233333333334444444444"), QStringLiteral("aaaaaaaaaabbbbbbbbbbccccccccccdddddddddd"));
    const auto result = DeviceUDID::parseBulk(pasted);
    ASSERT_EQ(result.entries.size(), 5);
    EXPECT_EQ(result.entries[0], (DeviceUDID::BulkEntry{QStringLiteral("Kim's iPhone"), QStringLiteral("00008101-000A1B2C3D4E5F60")}));
    EXPECT_EQ(result.entries[1].name, QStringLiteral("Test iPad"));
    EXPECT_EQ(result.entries[2].name, QStringLiteral("기기 444444"));
    EXPECT_EQ(result.entries[3].name, QStringLiteral("a b"));
    // 41 digits: the first 40 are the identifier.
    EXPECT_EQ(result.entries[4].udid, QStringLiteral("aaaaaaaaaabbbbbbbbbbccccccccccdddddddddd"));
    ASSERT_EQ(result.invalidLines.size(), 1);
    EXPECT_EQ(result.invalidLines[0], (DeviceUDID::InvalidLine{6, QStringLiteral("no identifier here")}));
}

TEST(DeviceUDIDs, SlotsPerClass) {
    EXPECT_EQ(DeviceSlots::usage({}), (QList<DeviceSlots::Usage>{{QStringLiteral("iPhone"), 0}, {QStringLiteral("iPad"), 0}}));
    RemoteDevice tv;
    tv.deviceClass = QStringLiteral("APPLE_TV");
    RemoteDevice unknown;
    unknown.platform = QStringLiteral("IOS");
    EXPECT_EQ(DeviceSlots::usage({tv, unknown, tv}),
              (QList<DeviceSlots::Usage>{{QStringLiteral("iPhone"), 0}, {QStringLiteral("iPad"), 0}, {QStringLiteral("Apple TV"), 2}, {QStringLiteral("기타"), 1}}));
}
