#include "portal/PortalProfileBrowser.h"

#include "appstoreconnect/AppleConnectStore.h"

#include "platform/SyncWait.h"
#include "support/ScopedCatalogue.h"
#include "support/TestSupport.h"

#include "PortalBrowserRig.h"

namespace {
// The account holds one ad hoc profile, not installed here, whose content downloads; it is fetched.
void fetchOneAdHocProfile(BrowserRig &rig) {
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Acme AdHoc", "IOS_APP_ADHOC", "U-1", std::nullopt));
    rig.fake.documents.insert(
        QStringLiteral("/v1/profiles/P1"),
        QJsonObject{{"data", portalProfile("P1", "Acme AdHoc", "IOS_APP_ADHOC", "U-1", QByteArray("U-1"))}});
    SyncWait::run(rig.browser->fetchProfiles());
}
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
        rig.browser->statusText().endsWith(QStringLiteral("\n무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.")));
    EXPECT_FALSE(rig.browser->isInstalling());
    EXPECT_FALSE(rig.browser->installingID());
    EXPECT_EQ(rig.signingReloads, 1);
    EXPECT_EQ(rig.browser->installableProfiles().size(), 2); // the first arrived

    rig.fake.documents.insert(
        QStringLiteral("/v1/profiles/P2"),
        QJsonObject{{"data", portalProfile("P2", "Second", "IOS_APP_ADHOC", "U-P2", QByteArray("U-P2"))}});
    SyncWait::run(rig.browser->install(rig.browser->installableProfiles()));
    rig.lib.waitIdle();
    EXPECT_EQ(rig.browser->statusText(), QStringLiteral("2개를 설치했습니다: Second, Third. 모두 「기록」 탭에서 볼 수 있습니다."));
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
        << regen->phase().message.text().toStdString();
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

namespace {

bool fetchEnded(PortalProfileBrowser &browser) {
    return TestSupport::waitUntil([&] { return !browser.isLoading(); });
}

} // namespace

TEST(PortalProfileBrowser, AFetchStoresItsKeyAsTheSelectedOne) {
    BrowserRig rig;
    AppleConnectCredentials other = rig.credentials();
    other.keyID = QStringLiteral("OTHERKEY01");
    AppleConnectStore::saveAndSelect(other, rig.keys.defaults);
    SyncWait::run(rig.browser->fetchProfiles());
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.keys.defaults), rig.credentials().keyID);
}

TEST(PortalProfileBrowser, TheFormsTeamSwitchesToItsStoredKeyAndFetchesOnce) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    AppleConnectCredentials teamKey = rig.credentials();
    teamKey.teamID = QStringLiteral("TEAM123456");
    AppleConnectCredentials other = rig.credentials();
    other.keyID = QStringLiteral("OTHERKEY01");
    AppleConnectStore::saveAndSelect(teamKey, rig.keys.defaults);
    AppleConnectStore::saveAndSelect(other, rig.keys.defaults);
    rig.browser->setCredentials(other);
    EXPECT_FALSE(rig.browser->keyInUseText());

    EXPECT_FALSE(rig.browser->followFormTeam()); // no team on the form
    rig.formTeam = QStringLiteral(" TEAM123456\n");
    rig.browser->appeared();
    ASSERT_TRUE(fetchEnded(*rig.browser));
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.keys.defaults), rig.credentials().keyID);
    EXPECT_EQ(rig.browser->credentials().keyID, rig.credentials().keyID);
    EXPECT_EQ(rig.browser->remoteProfiles().size(), 1);
    EXPECT_EQ(rig.fake.requestsTo(QStringLiteral("/v1/profiles")).size(), 1);
    EXPECT_EQ(rig.browser->keyInUseText(), QStringLiteral("팀 TEAM123456의 키를 사용 중"));

    // Shown again while a list is held: nothing is fetched.
    rig.browser->appeared();
    ASSERT_TRUE(fetchEnded(*rig.browser));
    EXPECT_EQ(rig.fake.requestsTo(QStringLiteral("/v1/profiles")).size(), 1);

    // A team whose only key set is incomplete is not followed.
    AppleConnectCredentials incomplete = other;
    incomplete.keyID = QStringLiteral("THIRDKEY01");
    incomplete.keyPath = QStringLiteral("/nonexistent/AuthKey.p8");
    incomplete.teamID = QStringLiteral("OTHERTEAM1");
    AppleConnectStore::upsert(incomplete, rig.keys.defaults);
    rig.formTeam = QStringLiteral("OTHERTEAM1");
    EXPECT_FALSE(rig.browser->followFormTeam());
    EXPECT_EQ(rig.browser->remoteProfiles().size(), 1);
}

TEST(PortalProfileBrowser, ShowingThePageAgainAfterAFailureFetchesAgain) {
    BrowserRig rig;
    rig.fake.scripted.insert(QStringLiteral("/v1/profiles"), FakeConnectAPI::error(500, "UNEXPECTED_ERROR", "oops"));
    rig.browser->appeared();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.browser->statusIsError(); }));
    rig.fake.scripted.remove(QStringLiteral("/v1/profiles"));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Alpha", "IOS_APP_ADHOC", "U-1", std::nullopt));
    rig.browser->appeared();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.browser->remoteProfiles().size() == 1; }));
    EXPECT_FALSE(rig.browser->statusIsError());
}

TEST(PortalProfileBrowser, TheSearchReadsNameBundleUUIDAndKindLabelAsOneText) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"),
            portalProfile("P1", "Alpha Dev", "IOS_APP_DEVELOPMENT", "U-AAA", std::nullopt));
    SyncWait::run(rig.browser->fetchProfiles());
    const RemoteProvisioningProfile profile = rig.browser->remoteProfiles().first();
    const struct {
        const char *query;
        bool matches;
    } cases[] = {
        {"", true},
        {" \n ", true},
        {"alpha", true},
        {"COM.ACME", true},
        {"u-aaa", true},
        {"developer", true},
        {"development", false},
        {"Dev com.acme", true},
        {"beta", false},
        {"u-aaa Developer", true},
        {"app U-AAA", true},
    };
    for (const auto &c : cases) {
        rig.browser->setSearchText(QString::fromUtf8(c.query));
        EXPECT_EQ(rig.browser->matchesFilter(profile), c.matches) << c.query;
    }
}

// The install-all button counts the profiles still to install in each language's singular and
// plural.
TEST(PortalProfileBrowser, TheInstallAllButtonReadsItsCountInEachLanguage) {
    const CountedText cases[] = {
        {"", 1, "없는 항목 1개 설치"},
        {"dovenrik_en", 1, "Install 1 missing"},
        {"dovenrik_en", 2, "Install 2 missing"},
        {"dovenrik_es", 1, "Instalar 1 faltante"},
        {"dovenrik_es", 2, "Instalar 2 faltantes"},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue)) << c.catalogue;
        BrowserRig rig;
        for (int i = 1; i <= c.count; ++i) {
            const QByteArray uuid = "U-P" + QByteArray::number(i);
            rig.add(QStringLiteral("/v1/profiles"),
                    portalProfile(("P" + QByteArray::number(i)).constData(), "Profile", "IOS_APP_ADHOC", uuid.constData(), uuid));
        }
        SyncWait::run(rig.browser->fetchProfiles());
        EXPECT_EQ(rig.browser->installAllText().toStdString(), c.text) << c.catalogue << " " << c.count;
    }
}

TEST(PortalProfileBrowser, HiddenInstalledProfilesLeaveTheListButAChosenOneStaysInTheDetail) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "First", "IOS_APP_ADHOC", "U-P1", QByteArray("U-P1")));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P2", "Second", "IOS_APP_ADHOC", "U-P2", QByteArray("U-P2")));
    SyncWait::run(rig.browser->fetchProfiles());
    EXPECT_EQ(rig.browser->installAllText(), QStringLiteral("없는 항목 2개 설치"));
    EXPECT_TRUE(rig.browser->canInstallAll());
    EXPECT_EQ(rig.browser->paneTitle(PortalProfileBrowser::Pane::profiles), QStringLiteral("프로파일 2"));
    EXPECT_EQ(rig.browser->paneTitle(PortalProfileBrowser::Pane::devices), QStringLiteral("기기"));
    SyncWait::run(rig.browser->install({rig.browser->remoteProfiles().first()}));
    rig.lib.waitIdle();
    EXPECT_EQ(rig.browser->paneTitle(PortalProfileBrowser::Pane::history), QStringLiteral("기록 1"));

    rig.browser->setHideInstalled(true);
    ASSERT_EQ(rig.browser->visibleProfiles().size(), 1);
    EXPECT_EQ(rig.browser->visibleProfiles().first().id, QStringLiteral("P2"));
    rig.browser->setSelectedID(QStringLiteral("P1"));
    ASSERT_TRUE(rig.browser->selectedProfile());
    EXPECT_EQ(rig.browser->selectedProfile()->id, QStringLiteral("P1"));
    rig.browser->setSelectedID(std::nullopt);
    EXPECT_EQ(rig.browser->selectedProfile()->id, QStringLiteral("P2"));
    rig.browser->setSelectedID(QStringLiteral("gone"));
    EXPECT_FALSE(rig.browser->selectedProfile());

    rig.browser->installAll();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.browser->canInstallAll() && !rig.browser->isInstalling(); }));
    rig.lib.waitIdle();
    EXPECT_EQ(rig.browser->installAllText(), QStringLiteral("받을 항목 없음"));
    EXPECT_TRUE(rig.browser->visibleProfiles().isEmpty());
}

TEST(PortalProfileBrowser, WithoutACompleteKeyTheToolbarIsOff) {
    BrowserRig rig;
    AppleConnectCredentials blank;
    rig.browser->setCredentials(blank);
    EXPECT_FALSE(rig.browser->canSwitchPanes());
    EXPECT_FALSE(rig.browser->canCreateProfile());
    EXPECT_FALSE(rig.browser->canReload());
    EXPECT_FALSE(rig.browser->canInstallAll());
    rig.browser->setCredentials(rig.credentials());
    EXPECT_TRUE(rig.browser->canReload());
}

// A flow started under one key whose answer arrives after the user chose another: it opens no
// sheet for the new key's page (which would delete and create the old account's profile with the
// new key) and says nothing there; what it did is recorded for the key it ran under.
TEST(PortalProfileBrowser, AFlowStartedUnderOneKeyEndsWithoutTouchingTheNext) {
    const struct {
        const char *name;
        QString heldPath;
        std::function<QCoro::Task<void>(PortalProfileBrowser &)> start;
    } cases[] = {
        {"regenerate an ad hoc profile", QStringLiteral("/v1/devices"),
         [](PortalProfileBrowser &b) { return b.openRegenerate(b.remoteProfiles().first()); }},
        {"new profile", QStringLiteral("/v1/devices"), [](PortalProfileBrowser &b) { return b.openNewProfile(); }},
        {"install", QStringLiteral("/v1/profiles/P1"),
         [](PortalProfileBrowser &b) { return b.install({b.remoteProfiles().first()}); }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        BrowserRig rig;
        rig.addDevice(QStringLiteral("D1"), QStringLiteral("Kim"), QStringLiteral("00008101-000A1B2C3D4E5F01"));
        fetchOneAdHocProfile(rig);
        const QString oldAccount = rig.credentials().displayName();
        bool first = true;
        rig.fake.hold = [&](const FakeWebServer::Request &r) {
            return r.url.path() == row.heldPath && std::exchange(first, false);
        };
        QCoro::Task<void> flow = row.start(*rig.browser);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.server().heldCount() == 1; }, 30000));

        AppleConnectCredentials other = rig.credentials();
        other.keyID = QStringLiteral("OTHERKEY01");
        other.label = QStringLiteral("Other");
        other.keyPath = QStringLiteral("/nonexistent/AuthKey_OTHERKEY01.p8"); // nothing is fetched with it
        AppleConnectStore::saveAndSelect(other, rig.keys.defaults);
        rig.browser->keysDidChange();
        rig.fake.server().releaseHeld();
        SyncWait::run(std::move(flow));
        rig.lib.waitIdle();

        EXPECT_EQ(rig.browser->credentials().keyID, QStringLiteral("OTHERKEY01"));
        EXPECT_EQ(rig.browser->regeneration(), nullptr);
        EXPECT_EQ(rig.browser->newProfile(), nullptr);
        EXPECT_TRUE(rig.browser->statusText().isEmpty()) << rig.browser->statusText().toStdString();
        EXPECT_FALSE(rig.browser->isInstalling());
        EXPECT_TRUE(rig.fake.writes.isEmpty()) << rig.fake.writes.join(u',').toStdString();
        for (const ProvisioningActivity &entry : rig.lib->activity().entries())
            EXPECT_EQ(entry.account, oldAccount);
    }
}

// The build form's team changes while a flow of the key in use runs: the key waits for the flow,
// which ends and records for the account it began in, and the team's key is followed after it.
TEST(PortalProfileBrowser, TheFormsTeamIsFollowedOnlyOnceTheFlowUnderWayHasEnded) {
    struct Case {
        const char *name;
        QByteArray heldMethod;
        QString heldPath;
        std::function<QCoro::Task<void>(BrowserRig &)> start;
    };
    // QStringLiteral cannot stand inside a coroutine with g++ 12: the texts come from outside.
    const QList<DeviceUDID::BulkEntry> entries{{QStringLiteral("Zed"), QStringLiteral("00008101-000A1B2C3D4E5F62")}};
    const QString platform = QStringLiteral("IOS");
    const auto registering = [entries, platform](BrowserRig &rig) -> QCoro::Task<void> {
        co_await rig.browser->devices().registerDevices(entries, platform, rig.credentials());
    };
    const QList<Case> cases{
        {"install", "GET", QStringLiteral("/v1/profiles/P1"),
         [](BrowserRig &rig) { return rig.browser->install({rig.browser->remoteProfiles().first()}); }},
        {"device registration", "POST", QStringLiteral("/v1/devices"), registering},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        BrowserRig rig;
        fetchOneAdHocProfile(rig);
        AppleConnectCredentials teamKey = rig.credentials();
        teamKey.keyID = QStringLiteral("OTHERKEY01");
        teamKey.teamID = QStringLiteral("TEAM123456");
        AppleConnectStore::upsert(teamKey, rig.keys.defaults);
        const QString account = rig.credentials().displayName();
        bool first = true;
        rig.fake.hold = [&](const FakeWebServer::Request &r) {
            return r.method == row.heldMethod && r.url.path() == row.heldPath && std::exchange(first, false);
        };
        QCoro::Task<void> flow = row.start(rig);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.server().heldCount() == 1; }, 30000));

        rig.formTeam = QStringLiteral("TEAM123456");
        EXPECT_FALSE(rig.browser->followFormTeam());
        rig.browser->appeared();
        EXPECT_EQ(rig.browser->credentials().keyID, rig.credentials().keyID);
        EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.keys.defaults), rig.credentials().keyID);

        rig.fake.server().releaseHeld();
        SyncWait::run(std::move(flow));
        rig.lib.waitIdle();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.browser->credentials().keyID == teamKey.keyID; }));
        EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.keys.defaults), teamKey.keyID);
        ASSERT_FALSE(rig.lib->activity().entries().isEmpty());
        for (const ProvisioningActivity &entry : rig.lib->activity().entries())
            EXPECT_EQ(entry.account, account);
    }
}

// A second press lands before the redraw that greys its button: it is refused with the reason,
// and never downloads again, nor puts a fresh sheet in place of the one in use.
TEST(PortalProfileBrowser, ASecondPressWhileAFlowRunsIsRefusedAndLeavesTheFirstAlone) {
    const struct {
        const char *name;
        QString heldPath;
        std::function<void(PortalProfileBrowser &)> press;
        std::function<const QObject *(PortalProfileBrowser &)> sheet;
    } cases[] = {
        {"regenerate", QStringLiteral("/v1/devices"),
         [](PortalProfileBrowser &b) { b.startRegenerate(b.remoteProfiles().first()); },
         [](PortalProfileBrowser &b) -> const QObject * { return b.regeneration(); }},
        {"new profile", QStringLiteral("/v1/devices"), [](PortalProfileBrowser &b) { b.startNewProfile(); },
         [](PortalProfileBrowser &b) -> const QObject * { return b.newProfile(); }},
        {"install", QStringLiteral("/v1/profiles/P1"),
         [](PortalProfileBrowser &b) { b.install({b.remoteProfiles().first()}); }, nullptr},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        BrowserRig rig;
        rig.addDevice(QStringLiteral("D1"), QStringLiteral("Kim"), QStringLiteral("00008101-000A1B2C3D4E5F01"));
        fetchOneAdHocProfile(rig);
        const qsizetype fetches = rig.fake.requestsTo(QStringLiteral("/v1/profiles")).size();
        bool first = true;
        rig.fake.hold = [&](const FakeWebServer::Request &r) {
            return r.url.path() == row.heldPath && std::exchange(first, false);
        };
        row.press(*rig.browser);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.server().heldCount() == 1; }, 30000));
        EXPECT_TRUE(rig.browser->isBusy());
        EXPECT_FALSE(rig.browser->canCreateProfile());

        row.press(*rig.browser);
        EXPECT_TRUE(rig.browser->statusIsError());
        EXPECT_TRUE(rig.browser->statusText().startsWith(QStringLiteral("다른 작업이 진행 중입니다 (")))
            << rig.browser->statusText().toStdString();
        rig.browser->reload();
        if (!row.sheet) {
            EXPECT_TRUE(rig.browser->isInstalling());
        }

        rig.fake.server().releaseHeld();
        if (row.sheet) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return row.sheet(*rig.browser) != nullptr; }));
            const QObject *open = row.sheet(*rig.browser);
            row.press(*rig.browser); // behind the sheet: still refused
            EXPECT_EQ(row.sheet(*rig.browser), open);
            EXPECT_TRUE(rig.browser->isBusy());
            rig.browser->closeRegeneration();
            rig.browser->closeNewProfile();
            EXPECT_FALSE(rig.browser->isBusy());
        } else {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.browser->isInstalling(); }));
            rig.lib.waitIdle();
            EXPECT_EQ(rig.lib->activity().entries().size(), 1);
            EXPECT_FALSE(rig.browser->isBusy());
        }
        EXPECT_EQ(rig.fake.requestsTo(row.heldPath).size(), 1);
        EXPECT_EQ(rig.fake.requestsTo(QStringLiteral("/v1/profiles")).size(), fetches); // the refused reload
    }
}

// The counts the toolbar and the list header show are kept between changes; each follows the
// search, the installed profiles and the list it counts.
TEST(PortalProfileBrowser, TheCountsFollowTheSearchTheLibraryAndTheList) {
    BrowserRig rig;
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P1", "Acme Ad Hoc", "IOS_APP_ADHOC", "U-P1", std::nullopt));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P2", "Acme Store", "IOS_APP_STORE", "U-P2", std::nullopt));
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P3", "Beta Dev", "IOS_APP_DEVELOPMENT", "U-P3", std::nullopt));
    SyncWait::run(rig.browser->fetchProfiles());
    ASSERT_EQ(rig.browser->remoteProfiles().size(), 3);
    const struct {
        const char *query;
        qsizetype count;
    } cases[] = {{"", 3}, {"acme", 3}, {"Acme S", 1}, {" u-p3", 1}, {"zeta", 0}, {"", 3}};
    for (const auto &c : cases) {
        rig.browser->setSearchText(QString::fromUtf8(c.query));
        EXPECT_EQ(rig.browser->visibleCount(), c.count) << c.query;
        EXPECT_EQ(rig.browser->visibleCount(), rig.browser->visibleProfiles().size()) << c.query;
    }
    EXPECT_EQ(rig.browser->installableCount(), 3);
    EXPECT_EQ(rig.browser->installAllText(), QStringLiteral("없는 항목 3개 설치"));
    IPAProvisioningProfile installed;
    installed.uuid = QStringLiteral("u-p2");
    rig.lib->setProfiles({installed});
    EXPECT_EQ(rig.browser->installableCount(), 2);
    EXPECT_EQ(rig.browser->visibleCount(), 3);
    rig.browser->setHideInstalled(true);
    EXPECT_EQ(rig.browser->visibleCount(), 2);
    // A list fetched again is counted again.
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P4", "Delta", "IOS_APP_ADHOC", "U-P4", std::nullopt));
    SyncWait::run(rig.browser->fetchProfiles());
    EXPECT_EQ(rig.browser->installableCount(), 3);
    EXPECT_EQ(rig.browser->visibleCount(), 3);
}
