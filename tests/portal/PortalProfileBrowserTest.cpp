#include "portal/PortalProfileBrowser.h"

#include "appstoreconnect/AppleConnectStore.h"

#include "PortalRig.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

// The library's own test rig; this file needs only part of its helpers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "provisioning/ProfileLibraryFakeBackend.h"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

namespace {

QJsonObject portalProfile(const char *id, const char *name, const char *type, const char *uuid,
                          const std::optional<QByteArray> &content, const char *state = "ACTIVE") {
    QJsonObject attributes{
        {"name", name}, {"profileType", type}, {"profileState", state}, {"uuid", uuid}, {"platform", "IOS"}};
    if (content) attributes.insert("profileContent", QString::fromLatin1(content->toBase64()));
    return QJsonObject{
        {"type", "profiles"},
        {"id", id},
        {"attributes", attributes},
        {"relationships",
         QJsonObject{{"bundleId", QJsonObject{{"data", QJsonObject{{"type", "bundleIds"}, {"id", "B1"}}}}}}}};
}

struct BrowserRig : PortalRig {
    Library lib;
    QString formUUID;
    int signingReloads = 0;
    std::unique_ptr<PortalProfileBrowser> browser;

    BrowserRig() {
        addBundleID(QStringLiteral("B1"), QStringLiteral("com.acme.app"));
        fake.included.insert(QStringLiteral("/v1/profiles"), fake.lists.value(QStringLiteral("/v1/bundleIds")));
        lib.make();
        PortalProfileBrowser::Environment env;
        env.api = api();
        env.connection = keys.connectionTo(fake.baseURL());
        env.now = [] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC); };
        env.formProfileUUID = [this] { return formUUID; };
        env.setFormProfileUUID = [this](const QString &uuid) { formUUID = uuid; };
        env.reloadSigningAssets = [this] { ++signingReloads; };
        browser = std::make_unique<PortalProfileBrowser>(*lib, env);
        browser->setCredentials(credentials());
    }
};

} // namespace

TEST(PortalProfileBrowser, FetchesTheAccountsProfilesAndKeepsAChoiceThatStillExists) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P2", "Beta", "IOS_APP_STORE", "U-2", std::nullopt));
    SyncWait::run(rig.browser->fetchProfiles());
    EXPECT_EQ(rig.browser->remoteProfiles().size(), 2);
    EXPECT_EQ(rig.browser->selectedID(), QStringLiteral("P1"));
    EXPECT_EQ(rig.browser->statusText(), QStringLiteral("2개 프로파일을 불러왔습니다."));
    EXPECT_EQ(rig.browser->remoteProfiles()[0].bundleIdentifier, QStringLiteral("com.acme.app"));
    rig.browser->setSelectedID(QStringLiteral("P2"));
    SyncWait::run(rig.browser->fetchProfiles());
    EXPECT_EQ(rig.browser->selectedID(), QStringLiteral("P2"));

    rig.fake.scripted.insert(QStringLiteral("/v1/profiles"), FakeConnectAPI::error(500, "UNEXPECTED_ERROR", "oops"));
    SyncWait::run(rig.browser->fetchProfiles());
    EXPECT_TRUE(rig.browser->remoteProfiles().isEmpty());
    EXPECT_TRUE(rig.browser->statusIsError());

    // Another key forgets everything of this one.
    AppleConnectCredentials other = rig.credentials();
    other.keyID = QStringLiteral("OTHERKEY01");
    rig.browser->setCredentials(other);
    EXPECT_FALSE(rig.browser->selectedID());
    EXPECT_TRUE(rig.browser->statusText().isEmpty());
}

TEST(PortalProfileBrowser, InstallAllStopsAtAFailurePointsToTheHistoryAndReloadsSigningAssets) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "First", "IOS_APP_ADHOC", "U-P1", QByteArray("U-P1")));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P2", "Second", "IOS_APP_ADHOC", "U-P2", std::nullopt));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P3", "Third", "IOS_APP_ADHOC", "U-P3", QByteArray("U-P3")));
    rig.add(QStringLiteral("/v1/profiles"),
            portalProfile("P4", "Expired", "IOS_APP_ADHOC", "U-P4", QByteArray("U-P4"), "invalid"));
    SyncWait::run(rig.browser->fetchProfiles());
    const auto installable = rig.browser->installableProfiles();
    ASSERT_EQ(installable.size(), 3);
    SyncWait::run(rig.browser->install(installable));
    rig.lib.waitIdle();
    EXPECT_TRUE(rig.browser->statusIsError());
    EXPECT_TRUE(
        rig.browser->statusText().endsWith(QStringLiteral(" · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.")));
    EXPECT_FALSE(rig.browser->isInstalling());
    EXPECT_FALSE(rig.browser->installingID());
    EXPECT_EQ(rig.signingReloads, 1);
    EXPECT_EQ(rig.browser->installableProfiles().size(), 2); // the first arrived

    rig.fake.documents.insert(
        QStringLiteral("/v1/profiles/P2"),
        QJsonObject{{"data", portalProfile("P2", "Second", "IOS_APP_ADHOC", "U-P2", QByteArray("U-P2"))}});
    SyncWait::run(rig.browser->install(rig.browser->installableProfiles()));
    rig.lib.waitIdle();
    EXPECT_EQ(rig.browser->statusText(), QStringLiteral("2개를 설치했습니다: Second, Third · 전체는 「기록」 탭"));
    EXPECT_FALSE(rig.browser->statusIsError());
    EXPECT_TRUE(rig.browser->installableProfiles().isEmpty());
}

TEST(PortalProfileBrowser, ARegenerationFromOpenToCloseUpdatesTheFormLogsAndFetchesAgain) {
    BrowserRig rig;
    rig.addCertificate(QStringLiteral("C1"), QStringLiteral("Distribution"), QStringLiteral("DISTRIBUTION"),
                       "2027-01-01T00:00:00Z");
    rig.addDevice(QStringLiteral("D1"), QStringLiteral("Kim"), QStringLiteral("00008101-000A1B2C3D4E5F01"));
    rig.add(QStringLiteral("/v1/profiles"),
            portalProfile("P1", "Acme AdHoc", "IOS_APP_ADHOC", "old-uuid", std::nullopt));
    rig.fake.documents.insert(QStringLiteral("/v1/profiles/P1/relationships/bundleId"),
                              QJsonObject{{"data", QJsonObject{{"type", "bundleIds"}, {"id", "B1"}}}});
    rig.fake.lists.insert(QStringLiteral("/v1/profiles/P1/certificates"),
                          rig.fake.lists.value(QStringLiteral("/v1/certificates")));
    rig.fake.lists.insert(QStringLiteral("/v1/profiles/P1/relationships/devices"),
                          QJsonArray{QJsonObject{{"type", "devices"}, {"id", "D1"}}});
    rig.fake.profileContent = [](const QJsonObject &attributes) {
        return std::optional<QByteArray>(attributes.value(QLatin1String("uuid")).toString().toLatin1());
    };
    rig.formUUID = QStringLiteral("OLD-UUID");
    SyncWait::run(rig.browser->fetchProfiles());
    SyncWait::run(rig.browser->openRegenerate(rig.browser->remoteProfiles().first()));
    ProfileRegenerateController *regen = rig.browser->regeneration();
    ASSERT_TRUE(regen);
    EXPECT_TRUE(rig.browser->devices().hasLoaded()); // an ad hoc profile waits for the device list
    SyncWait::run(regen->prepare());
    SyncWait::run(regen->run());
    ASSERT_EQ(regen->phase().kind, ProfileRegenerateController::PhaseKind::done)
        << regen->phase().message.toStdString();
    const QString newID = regen->created()->id;
    const QString newUUID = regen->created()->uuid;
    EXPECT_EQ(rig.formUUID, newUUID);
    rig.lib.waitIdle();
    rig.browser->closeRegeneration();
    EXPECT_FALSE(rig.browser->regeneration());
    ASSERT_FALSE(rig.lib->activity().entries().isEmpty());
    EXPECT_EQ(rig.lib->activity().entries().first().kind, ProvisioningActivity::Kind::regenerate);
    EXPECT_EQ(rig.signingReloads, 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.browser->isLoading(); }));
    EXPECT_EQ(rig.browser->selectedID(), newID);
    EXPECT_EQ(rig.browser->remoteProfiles().size(), 1);
    EXPECT_TRUE(rig.lib->isInstalled(newUUID));
    EXPECT_TRUE(rig.fake.problems.isEmpty()) << rig.fake.problems.join(QLatin1Char(',')).toStdString();
}

TEST(PortalProfileBrowser, TheFormFollowsOnlyWhenItUsedTheOldProfile) {
    BrowserRig rig;
    rig.formUUID = QStringLiteral("ABC");
    EXPECT_FALSE(rig.browser->updateFormProfile(QString(), QStringLiteral("NEW")));
    EXPECT_FALSE(rig.browser->updateFormProfile(QStringLiteral("OTHER"), QStringLiteral("NEW")));
    EXPECT_EQ(rig.formUUID, QStringLiteral("ABC"));
    EXPECT_TRUE(rig.browser->updateFormProfile(QStringLiteral("abc"), QStringLiteral("NEW")));
    EXPECT_EQ(rig.formUUID, QStringLiteral("NEW"));
}

TEST(PortalProfileBrowser, TeamDetectionRunsOncePerKeyUnlessItFailed) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    rig.fake.lists.insert(QStringLiteral("/v1/certificates"), QJsonArray{});
    SyncWait::run(rig.browser->fetchProfiles());
    SyncWait::run(rig.browser->fetchProfiles());
    // No team found, but the question was answered: asked once.
    EXPECT_EQ(rig.fake.requestsTo(QStringLiteral("/v1/certificates")).size(), 1);
    EXPECT_TRUE(rig.browser->teamCheckedKeyIDs().contains(rig.credentials().keyID));

    BrowserRig failing;
    failing.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    failing.fake.scripted.insert(QStringLiteral("/v1/certificates"),
                                 FakeConnectAPI::error(500, "UNEXPECTED_ERROR", "oops"));
    SyncWait::run(failing.browser->fetchProfiles());
    SyncWait::run(failing.browser->fetchProfiles());
    EXPECT_EQ(failing.fake.requestsTo(QStringLiteral("/v1/certificates")).size(), 2);
    EXPECT_FALSE(failing.browser->teamCheckedKeyIDs().contains(failing.credentials().keyID));

    BrowserRig withTeam;
    AppleConnectCredentials teamed = withTeam.credentials();
    teamed.teamID = QStringLiteral(" ABCDE12345 ");
    withTeam.browser->setCredentials(teamed);
    withTeam.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    SyncWait::run(withTeam.browser->fetchProfiles());
    EXPECT_TRUE(withTeam.fake.requestsTo(QStringLiteral("/v1/certificates")).isEmpty());
}

TEST(PortalProfileBrowser, AStoredKeyChoiceThatNamesTheSameKeyKeepsTheList) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    SyncWait::run(rig.browser->fetchProfiles());
    AppleConnectCredentials relabelled = rig.credentials();
    relabelled.label = QStringLiteral("Renamed");
    AppleConnectStore::saveAndSelect(relabelled, rig.keys.defaults);
    rig.browser->keysDidChange();
    EXPECT_EQ(rig.browser->credentials().label, QStringLiteral("Renamed"));
    EXPECT_EQ(rig.browser->remoteProfiles().size(), 1);

    AppleConnectCredentials other = rig.credentials();
    other.keyID = QStringLiteral("OTHERKEY01");
    AppleConnectStore::saveAndSelect(other, rig.keys.defaults);
    rig.browser->keysDidChange();
    EXPECT_TRUE(rig.browser->remoteProfiles().isEmpty());
    EXPECT_FALSE(rig.browser->devices().hasLoaded());
}
