// The iOS form around a build: the job it assembles, the profiles it remembers, the notices and
// warnings of its header, the upload key's status and the version reset.
#include "ios/ExportProfileMemory.h"
#include "support/HeldGates.h"
#include "support/ios/IPAFormSupport.h"


#include <array>

#include <gtest/gtest.h>

namespace {

class IPAFormJobTest : public IPAFormFixture {
protected:
    const QString widget = bundle + ".widget";

    static QDateTime inDays(qint64 days) { return now.addDays(days); }

    IPAFormController::Services withoutProjectVersions() {
        IPAFormController::Services s = services();
        auto read = s.readSchemeSettings;
        s.readSchemeSettings = [read](const IPAFormController::SchemeSettingsRequest &request) {
            IPAFormController::SchemeSettings result = read(request);
            result.settings.marketingVersion.reset();
            result.settings.buildVersion.reset();
            return result;
        };
        return s;
    }
};

// ---- the job -----------------------------------------------------------------------------------------

TEST_F(IPAFormJobTest, TheJobCarriesTheChosenProfilesUUIDBesideItsName) {
    // A development and an App Store profile of one name: only the UUID tells them apart.
    IPAProvisioningProfile development = profile("Acme", bundle, ProfileCertKind::development);
    development.uuid = QStringLiteral("UUID-DEVELOPMENT");
    IPAProvisioningProfile store = profile("Acme", bundle, ProfileCertKind::distribution);
    store.uuid = QStringLiteral("UUID-STORE");
    profiles = {development, store};
    defaults().setString(IPAFormController::exportMethodKey, QStringLiteral("app-store"));
    auto form = readyForm();
    ASSERT_EQ(form->state().exportMethod, IPAExportMethod::appStore);
    form->signing().setExportProfile(bundle, store.uuid);
    const auto spec = form->makeJobSpec();
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->profileName, "Acme");
    EXPECT_EQ(spec->exportProvisioningMap, (QMap<QString, QString>{{bundle, "Acme"}}));
    EXPECT_EQ(spec->exportProvisioningUUIDs, (QMap<QString, QString>{{bundle, store.uuid}}));
}

TEST_F(IPAFormJobTest, AMainProfileWithoutATeamLeavesTheFormWithoutOne) {
    profiles = {profile("No team", bundle, ProfileCertKind::enterprise, inDays(200), QString())};
    auto form = readyForm();
    form->setTeamID(team);
    form->signing().refreshExportProfiles();
    EXPECT_EQ(form->signing().selectedProfileUUID(), profiles.first().uuid);
    EXPECT_EQ(form->state().teamID, QString());
    const auto spec = form->makeJobSpec();
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->teamID, QString());
}

TEST_F(IPAFormJobTest, AQueuedJobsProfilesAreRememberedForItsMethod) {
    const IPAProvisioningProfile main = profile("App", bundle, ProfileCertKind::enterprise);
    const IPAProvisioningProfile extension = profile("Widget", widget, ProfileCertKind::enterprise);
    profiles = {main, extension};
    targets = QList<ExportTarget>{{"App", bundle}, {"Widget", widget}, {"Clip", bundle + ".clip"}};
    auto form = readyForm();
    ASSERT_TRUE(form->makeJobSpec());
    const ExportProfileMemory memory(defaults());
    ASSERT_FALSE(memory.preferredProfile(bundle, IPAExportMethod::enterprise, profiles)) << "nothing remembered yet";

    form->signing().rememberExportProfiles();
    const auto rememberedMain = memory.preferredProfile(bundle, IPAExportMethod::enterprise, profiles);
    const auto rememberedWidget = memory.preferredProfile(widget, IPAExportMethod::enterprise, profiles);
    ASSERT_TRUE(rememberedMain && rememberedWidget);
    EXPECT_EQ(rememberedMain->uuid, main.uuid);
    EXPECT_EQ(rememberedWidget->uuid, extension.uuid);
    EXPECT_FALSE(memory.preferredProfile(bundle + ".clip", IPAExportMethod::enterprise, profiles));
    EXPECT_FALSE(memory.preferredProfile(bundle, IPAExportMethod::adHoc, profiles)) << "only for the job's method";
}

// ---- header texts ------------------------------------------------------------------------------------

TEST_F(IPAFormJobTest, ExpiryWarningNamesTheSoonestProfileElseAManualCertificate) {
    const QString certificate = QStringLiteral("iPhone Distribution: Acme (ABCDE12345)");
    const struct {
        const char *name;
        QDateTime mainExpiry;
        std::optional<QDateTime> widgetExpiry;
        IPASigningStyle style;
        std::optional<QDateTime> certificateExpiry;
        std::optional<QString> expected;
    } cases[] = {
        {"profiles 10 and 3 days from expiry", inDays(10), inDays(3), IPASigningStyle::project, {}, "⚠ 프로파일 만료 D-3"},
        {"a profile expiring later today", now.addSecs(3600), {}, IPASigningStyle::project, {}, "⚠ 프로파일 만료 D-0"},
        {"an expired profile", inDays(-1), {}, IPASigningStyle::project, {}, std::nullopt},
        {"31 days left", inDays(31), {}, IPASigningStyle::project, {}, std::nullopt},
        {"a certificate 5 days away under automatic signing", inDays(200), {}, IPASigningStyle::automatic, inDays(5),
         std::nullopt},
        {"a certificate 5 days away under manual signing", inDays(200), {}, IPASigningStyle::manual, inDays(5),
         "⚠ 인증서 만료 D-5"},
        {"a profile warning before the certificate's", inDays(3), {}, IPASigningStyle::manual, inDays(5),
         "⚠ 프로파일 만료 D-3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        forgetFormSettings();
        profiles = {profile("App", bundle, ProfileCertKind::enterprise, c.mainExpiry)};
        targets = QList<ExportTarget>{};
        if (c.widgetExpiry) {
            profiles << profile("Widget", widget, ProfileCertKind::enterprise, c.widgetExpiry);
            targets = QList<ExportTarget>{{"App", bundle}, {"Widget", widget}};
        }
        identities = {CodeSignIdentity{certificate, QString(40, QLatin1Char('A')), c.certificateExpiry, {}, team}};
        auto form = readyForm();
        form->setSigningStyle(c.style);
        form->signing().setSelectedIdentity(certificate);
        EXPECT_EQ(form->signing().expiryWarning(), c.expected);
    }
}

TEST_F(IPAFormJobTest, ABlockedNoticeShowsOnlyWhileItsProblemStands) {
    auto form = readyForm();
    auto setAppNameAndVersion = [&](const QString &appName, const QString &version) {
        IPAReleaseMetadata metadata = form->state().metadata;
        metadata.appName = appName;
        metadata.version = version;
        form->setMetadata(metadata);
    };
    const QString noAppName = QStringLiteral("배포 정보의 앱 이름이 비어 있습니다.");

    setAppNameAndVersion(QStringLiteral(" "), QStringLiteral("1.0"));
    ASSERT_FALSE(form->makeJobSpec());
    form->showBlockedNotice();
    EXPECT_EQ(form->state().notice, noAppName);
    EXPECT_EQ(form->visibleNotice(), noAppName);

    // Another problem in its place: the old text no longer applies.
    setAppNameAndVersion(QStringLiteral("Acme"), QStringLiteral("\t"));
    EXPECT_EQ(form->state().notice, noAppName);
    EXPECT_EQ(form->visibleNotice(), QString());
    setAppNameAndVersion(QStringLiteral(" "), QStringLiteral("\t"));
    EXPECT_EQ(form->visibleNotice(), noAppName);
    // The problem fixed: nothing to show, though the notice still holds it.
    setAppNameAndVersion(QStringLiteral("Acme"), QStringLiteral("1.0"));
    EXPECT_EQ(form->state().notice, noAppName);
    EXPECT_EQ(form->visibleNotice(), QString());

    // Without a problem the notice falls back to the general hint, which then shows nothing.
    form->showBlockedNotice();
    EXPECT_EQ(form->state().notice, QStringLiteral("프로젝트·스킴·출력 폴더를 확인하세요."));
    EXPECT_EQ(form->visibleNotice(), QString());
}

TEST_F(IPAFormJobTest, AnInformationNoticeHidesWhileTheFormIsBlocked) {
    auto form = readyForm();
    const QString chosen = QStringLiteral("출력 폴더: ") + folder.filePath(QStringLiteral("elsewhere"));
    form->chooseOutputFolder(folder.filePath(QStringLiteral("elsewhere")));
    EXPECT_EQ(form->visibleNotice(), chosen);
    IPAReleaseMetadata metadata = form->state().metadata;
    metadata.appName = QStringLiteral(" ");
    form->setMetadata(metadata);
    EXPECT_EQ(form->visibleNotice(), QString());
    metadata.appName = QStringLiteral("Acme");
    form->setMetadata(metadata);
    EXPECT_EQ(form->visibleNotice(), chosen);
}

TEST_F(IPAFormJobTest, TheKeyStatusSaysCheckingUntilTheTeamsKeyIsKnown) {
    QTemporaryDir keys;
    const QString keyPath = keys.filePath(QStringLiteral("AuthKey_KEY123.p8"));
    TestSupport::writeFile(keyPath, "-----BEGIN PRIVATE KEY-----\n");
    const AppleConnectCredentials key{.issuerID = QStringLiteral("issuer"), .keyID = QStringLiteral("KEY123"),
                                      .keyPath = keyPath, .label = {}, .teamID = team,
                                      .teamName = QStringLiteral("Acme"), .keyBookmark = {}};
    // Each team's check waits at its own gate until the test opens it: a check that is already
    // done when the form asks for it lands at once.
    const QString other = QStringLiteral("OTHER12345");
    HeldGates gates(2);
    auto s = services();
    s.connectKeyLookup = [key, gates, other] {
        return IPAFormController::ConnectKeyLookup{
            [key, gates, other](const QString &teamID) -> std::optional<AppleConnectCredentials> {
                gates.pass(teamID == other ? 1 : 0);
                return teamID == key.teamID ? std::optional(key) : std::nullopt;
            },
            [] { return AppleConnectCredentials(); }};
    };
    defaults().setString(IPAFormController::teamIDKey, team);
    IPAFormController form(defaults(), s);
    const IPAFormController::ConnectKeyStatus checking{QStringLiteral("API 키 확인 중…"), false, true};
    EXPECT_EQ(form.connectKeyStatus(), checking);

    gates.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form.connectKeyStatus().isChecking; }));
    EXPECT_EQ(form.connectKeyStatus(),
              (IPAFormController::ConnectKeyStatus{IPAConnectKey::connectKeyDescription(key), true, false}));

    // Another team: its own key is not known until its check has run, and then there is none.
    form.setTeamID(other);
    EXPECT_EQ(form.connectKeyStatus(), checking);
    gates.open(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form.connectKeyStatus().isChecking; }));
    EXPECT_EQ(form.connectKeyStatus(),
              (IPAFormController::ConnectKeyStatus{QStringLiteral("등록된 키가 없습니다"), false, false}));
}

// ---- versions ----------------------------------------------------------------------------------------

TEST_F(IPAFormJobTest, ResettingTheVersionsTakesTheProjectsOwnAndKeepsWhatItLacks) {
    auto form = readyForm();
    form->setMarketingVersion(QStringLiteral("9.9"));
    form->setBuildVersion(QStringLiteral("99"));
    form->resetVersionsToProject();
    EXPECT_EQ(form->state().marketingVersion, "1.2.0");
    EXPECT_EQ(form->state().buildVersion, "42");
    EXPECT_EQ(makeForm()->state().marketingVersion, "1.2.0") << "the reset is stored";

    forgetFormSettings();
    IPAFormController bare(defaults(), withoutProjectVersions());
    bare.openProject(folder.filePath(QStringLiteral("Acme/App.xcodeproj")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(bare) && !bare.state().selectedConfiguration.isEmpty(); }));
    bare.setMarketingVersion(QStringLiteral("9.9"));
    bare.setBuildVersion(QStringLiteral("99"));
    bare.resetVersionsToProject();
    EXPECT_EQ(bare.state().marketingVersion, "9.9");
    EXPECT_EQ(bare.state().buildVersion, "99");
}

} // namespace
