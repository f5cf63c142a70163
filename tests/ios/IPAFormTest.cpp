#include "git/GitService.h"
#include "ios/ExportProfileMemory.h"
#include "support/HeldGates.h"
#include "support/ios/IPAFormSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Kind = IPAFormIssueKind;

class IPAFormTest : public IPAFormFixture {};

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// ---- checks: order and the field each problem points at ------------------------------------------

TEST_F(IPAFormTest, ChecksNameTheFirstProblemAndTheFieldToFix) {
    const IPAProvisioningProfile enterprise = profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    const IPAProvisioningProfile expired =
        profile("App Old", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC));
    struct Case {
        const char *name;
        std::function<void(IPAFormController &)> change;
        Kind kind;
        std::optional<FormFocusTarget> focus;
        const char *message; // empty: not compared
    };
    const QList<Case> cases{
        {"scheme", [](IPAFormController &f) { f.setSelectedScheme({}); }, Kind::scheme, FormFocusTarget::scheme,
         "스킴을 선택하세요."},
        {"configuration", [](IPAFormController &f) { f.setSelectedConfiguration("Nope"); }, Kind::configuration,
         FormFocusTarget::configuration, ""},
        {"scheme before configuration",
         [](IPAFormController &f) {
             f.setSelectedConfiguration("Nope");
             f.setSelectedScheme({});
         },
         Kind::scheme, FormFocusTarget::scheme, ""},
        {"app name of blanks",
         [](IPAFormController &f) {
             auto m = f.state().metadata;
             m.appName = " \t";
             f.setMetadata(m);
         },
         Kind::releaseMetadata, FormFocusTarget::appName, "배포 정보의 앱 이름이 비어 있습니다."},
        {"package ID of a space",
         [](IPAFormController &f) {
             auto m = f.state().metadata;
             m.packageId = " ";
             f.setMetadata(m);
         },
         Kind::releaseMetadata, FormFocusTarget::packageId, "배포 정보의 패키지 ID 가 비어 있습니다."},
        {"profile kind",
         [&](IPAFormController &f) {
             f.setExportMethod(IPAExportMethod::adHoc);
             f.signing().setExportProfile(bundle, enterprise.uuid);
         },
         Kind::profileKindMismatch, FormFocusTarget::exportProfiles, ""},
        {"OTA address",
         [](IPAFormController &f) {
             OTAConfig ota;
             ota.enabled = true;
             ota.ipaURL = "http://cdn.example.com/app/";
             f.setOption(&IPAFormState::ota, ota);
         },
         Kind::ota, FormFocusTarget::ota, ""},
        {"kind before OTA",
         [&](IPAFormController &f) {
             OTAConfig ota;
             ota.enabled = true;
             f.setOption(&IPAFormState::ota, ota);
             f.setExportMethod(IPAExportMethod::adHoc);
             f.signing().setExportProfile(bundle, enterprise.uuid);
         },
         Kind::profileKindMismatch, FormFocusTarget::exportProfiles, ""},
        {"expired profile", [&](IPAFormController &f) { f.signing().setExportProfile(bundle, expired.uuid); },
         Kind::profileExpired, FormFocusTarget::exportProfiles, ""},
        {"manual without team",
         [](IPAFormController &f) {
             f.setSigningStyle(IPASigningStyle::manual);
             f.setTeamID({});
         },
         Kind::team, FormFocusTarget::team, "Team ID 를 선택하세요."},
        {"manual without identity", [](IPAFormController &f) { f.setSigningStyle(IPASigningStyle::manual); },
         Kind::identity, FormFocusTarget::identity, "서명 인증서를 선택하세요."},
        {"automatic needs neither", [](IPAFormController &f) { f.setSigningStyle(IPASigningStyle::automatic); },
         Kind::busy, std::nullopt, nullptr},
    };
    profiles = {enterprise, expired};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forgetFormSettings();
        auto form = readyForm();
        ASSERT_FALSE(form->validationMessage(true)) << form->validationMessage(true)->message.toStdString();
        c.change(*form);
        const auto issue = form->validationMessage(true);
        if (!c.message) {
            EXPECT_FALSE(issue);
            continue;
        }
        ASSERT_TRUE(issue);
        EXPECT_EQ(issue->kind, c.kind);
        EXPECT_EQ(issue->focus, c.focus);
        if (*c.message) {
            EXPECT_EQ(issue->message, QString::fromUtf8(c.message));
        }
        EXPECT_FALSE(form->makeJobSpec()) << "a refused form makes no job";
    }
}

TEST_F(IPAFormTest, WithoutProjectOrFolderTheFirstProblemsPointThere) {
    auto form = makeForm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form); }));
    auto issue = form->validationMessage(true);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, Kind::project);
    EXPECT_EQ(issue->focus, FormFocusTarget::project);

    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto noFolder = makeForm();
    noFolder->openProject(folder.filePath("App.xcodeproj"));
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return idle(*noFolder) && !noFolder->state().selectedConfiguration.isEmpty(); }));
    issue = noFolder->validationMessage(true);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, Kind::outputFolder);
    EXPECT_EQ(issue->focus, FormFocusTarget::outputFolder);
}

TEST_F(IPAFormTest, AnUploadWithoutAKeyForTheTeamPointsAtTheProfilesAsAKeyProblem) {
    profiles << profile("App Store", bundle, ProfileCertKind::distribution);
    auto form = readyForm();
    form->setExportMethod(IPAExportMethod::appStore);
    form->setOption(&IPAFormState::appStoreUploadEnabled, true);
    ASSERT_FALSE(form->makeJobSpec());
    const auto issue = form->validationMessage(true);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, Kind::appStoreKeyProblem);
    EXPECT_EQ(issue->focus, FormFocusTarget::exportProfiles);
    EXPECT_FALSE(form->validationMessage(false)) << "without the key check nothing blocks";
}

// ---- one profile per exported bundle ---------------------------------------------------------------

TEST_F(IPAFormTest, EachBundleKeepsThenRemembersThenTakesThePickedThenTheBestProfile) {
    const QString widget = bundle + ".widget";
    const auto a = profile("A", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
    const auto b = profile("B", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2028, 1, 1), QTime(0, 0), Qt::UTC));
    const auto c = profile("C", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2027, 6, 1), QTime(0, 0), Qt::UTC));
    const auto oldWidget =
        profile("W", widget, ProfileCertKind::enterprise, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    const auto oldMain =
        profile("M", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    struct Case {
        const char *name;
        QList<IPAProvisioningProfile> installed;
        QString picked;     // stored as the main app's profile
        QString remembered; // remembered for the main app
        bool keepAfterMemoryChange;
        QMap<QString, QString> expected;
    };
    const auto olderWidget =
        profile("W1", widget, ProfileCertKind::enterprise, QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
    const auto newerWidget =
        profile("W2", widget, ProfileCertKind::enterprise, QDateTime(QDate(2028, 1, 1), QTime(0, 0), Qt::UTC));
    // The main app always has a pick: the profile list keeps one (the first listed when none is
    // stored), so the best profile is what a bundle gets that nobody picked.
    const QList<Case> cases{
        {"best for a bundle nobody picked", {a, olderWidget, newerWidget}, {}, {}, false,
         {{bundle, a.uuid}, {widget, newerWidget.uuid}}},
        {"picked over best", {a, b, c}, c.uuid, {}, false, {{bundle, c.uuid}}},
        {"remembered over picked", {a, b, c}, b.uuid, c.uuid, false, {{bundle, c.uuid}}},
        {"kept over a newer memory", {a, b, c}, {}, {}, true, {{bundle, a.uuid}}},
        {"an extension never gets an expired profile; the main app does", {oldMain, oldWidget}, {}, {}, false,
         {{bundle, oldMain.uuid}}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        forgetFormSettings();
        profiles = test.installed;
        targets = QList<ExportTarget>{{"App", bundle}, {"Widget", widget}};
        if (!test.picked.isEmpty())
            defaults().setString(IPAFormController::profileUUIDKey, test.picked);
        for (const IPAProvisioningProfile &p : test.installed)
            if (p.uuid == test.remembered)
                ExportProfileMemory(defaults()).remember({{bundle, p}}, IPAExportMethod::enterprise);
        auto form = readyForm();
        if (test.keepAfterMemoryChange) {
            ExportProfileMemory(defaults()).remember({{bundle, c}}, IPAExportMethod::enterprise);
            form->signing().refreshExportProfiles();
        }
        EXPECT_EQ(form->signing().exportBundleIDs(), QStringList({bundle, widget}));
        EXPECT_EQ(form->signing().exportProfileSelections(), test.expected);
    }
}

TEST_F(IPAFormTest, AProfileMadeAgainOnThePortalReplacesTheMainAppsPickBeforeTheFormListsIt) {
    const auto old = profile("Old", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
    // Made again under the same name: only the UUID tells them apart.
    auto remade = profile("Old", bundle, ProfileCertKind::enterprise, QDateTime(QDate(2027, 6, 1), QTime(0, 0), Qt::UTC));
    remade.uuid = QStringLiteral("UUID-Remade");
    profiles = {old};
    auto form = readyForm();
    ASSERT_EQ(form->signing().selectedProfileUUID(), old.uuid);
    form->signing().setSelectedProfileUUID(remade.uuid);
    EXPECT_EQ(form->signing().selectedProfileUUID(), remade.uuid);
    EXPECT_EQ(form->signing().exportProfileSelections().value(bundle), remade.uuid);
    EXPECT_EQ(defaults().string(IPAFormController::profileUUIDKey), remade.uuid);
    // Once installed, the reload keeps it rather than falling back to the first listed.
    profiles = {old, remade};
    form->signing().reloadSigningAssets();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form); }));
    settle();
    EXPECT_EQ(form->signing().selectedProfileUUID(), remade.uuid);
}

// ---- background work: a stale result never lands ----------------------------------------------------

TEST_F(IPAFormTest, UntilItStartsAFormHoldsOnlyItsStoredChoices) {
    readyForm().reset();
    std::atomic<int> signingLoads{0};
    std::atomic<int> schemeReads{0};
    auto s = services();
    s.signingAssetsLoader = [&] {
        ++signingLoads;
        return IPAFormController::SigningAssets{identities, profiles};
    };
    s.readSchemeLists = [&, read = s.readSchemeLists](const IPAProjectInspector::ProjectLocation &location,
                                                       ProjectFileCache *cache) {
        ++schemeReads;
        return read(location, cache);
    };
    IPAFormController form(defaults(), s);
    // Other screens read the stored choices before the form is first shown.
    EXPECT_EQ(form.state().projectFilePath, projectPath);
    EXPECT_FALSE(form.state().outputFolderPath.isEmpty());
    // Nothing was started, so nothing reads the machine or the project later either.
    EXPECT_FALSE(form.hasStarted());
    EXPECT_FALSE(form.signing().isLoadingProfiles());
    EXPECT_FALSE(form.state().isLoadingSchemes);
    EXPECT_EQ(signingLoads.load(), 0);
    EXPECT_EQ(schemeReads.load(), 0);

    form.start();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return idle(form) && signingLoads == 1 && !form.state().selectedConfiguration.isEmpty(); }));
    const int reads = schemeReads.load();
    EXPECT_GE(reads, 1);
    form.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(form); }));
    EXPECT_EQ(signingLoads.load(), 1) << "a second start reads nothing again";
    EXPECT_EQ(schemeReads.load(), reads);
}

TEST_F(IPAFormTest, SigningLoadsReleasedInReverseOrderLeaveTheNewest) {
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    // Three loads held at once need three workers, whatever the machine has.
    WorkQueue loads(QStringLiteral("held signing loads"), 3);
    HeldGates gates(3);
    auto s = services();
    s.tools = &loads;
    s.signingAssetsLoader = [&started, &finished, gates, this] {
        const int index = started++;
        gates.pass(index);
        IPAFormController::SigningAssets assets;
        assets.profiles << profile(QStringLiteral("load %1").arg(index), bundle, ProfileCertKind::enterprise);
        ++finished;
        return assets;
    };
    IPAFormController form(defaults(), s);
    form.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return started == 1; }));
    form.signing().reloadSigningAssets();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return started == 2; }));
    form.signing().reloadSigningAssets();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return started == 3; }));
    EXPECT_EQ(form.signing().signingLoadGeneration(), 3u);

    gates.open(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form.signing().isLoadingProfiles(); }));
    ASSERT_EQ(form.signing().allProvisioningProfiles().size(), 1);
    EXPECT_EQ(form.signing().allProvisioningProfiles().first().name, "load 2");
    gates.open(1);
    gates.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return finished == 3; }));
    settle();
    EXPECT_EQ(form.signing().allProvisioningProfiles().first().name, "load 2");
    EXPECT_FALSE(form.signing().isLoadingProfiles());
}

TEST_F(IPAFormTest, SchemeSettingsReleasedInReverseOrderLeaveTheNewestAndItsBusyFlag) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    // Two reads held at once, on workers of the test's own.
    WorkQueue reads(QStringLiteral("held scheme reads"), 3);
    HeldGates gates(2);
    // The form's services are fixed at creation: a second form over the same settings gets the
    // gated reader and restores the project the first one stored.
    auto s = services();
    s.tools = &reads;
    s.readSchemeSettings = [&started, &finished, gates, this](const IPAFormController::SchemeSettingsRequest &) {
        const int index = started++;
        gates.pass(index);
        IPAFormController::SchemeSettings result;
        result.settings.bundleIdentifier = QStringLiteral("com.acme.read%1").arg(index);
        result.settings.configurations = listing.configurations;
        result.settings.resolvedConfiguration = QStringLiteral("Release");
        ++finished;
        return result;
    };
    IPAFormController second(defaults(), s);
    second.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return started == 1; }));
    second.resolveSchemeSettings(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return started == 2; }));

    gates.open(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !second.state().isResolvingBundleID; }));
    EXPECT_EQ(second.state().bundleIdentifier, "com.acme.read1");
    gates.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return finished == 2; }));
    settle();
    EXPECT_EQ(second.state().bundleIdentifier, "com.acme.read1");
    EXPECT_FALSE(second.state().isResolvingBundleID);
}

TEST_F(IPAFormTest, AProjectLoadOvertakenByANewerOneIsDropped) {
    // The held read runs on a shared worker, and may end after the test when a wait fails.
    auto slowDone = std::make_shared<std::atomic<bool>>(false);
    HeldGates slow(1);
    auto s = services();
    auto resolve = s.resolveProject;
    s.resolveProject = [slowDone, slow, resolve](const QString &path) {
        if (path.contains("Slow")) {
            slow.pass(0);
            *slowDone = true;
        }
        return resolve(path);
    };
    IPAFormController form(defaults(), s);
    form.openProject(folder.filePath("Slow.xcodeproj"));
    form.openProject(folder.filePath("Fast.xcodeproj"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(form) && !form.state().selectedConfiguration.isEmpty(); }));
    EXPECT_TRUE(form.state().projectFilePath.endsWith("Fast.xcodeproj"));
    slow.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return slowDone->load(); }));
    settle();
    EXPECT_TRUE(form.state().projectFilePath.endsWith("Fast.xcodeproj"));
    EXPECT_EQ(form.loadProjectGeneration(), 2u);
}

// ---- project loading ---------------------------------------------------------------------------------

TEST_F(IPAFormTest, AFailedLoadClearsThePreviousProjectsSchemesAndConfigurations) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    ASSERT_FALSE(form->state().schemes.isEmpty());
    form->openProject(folder.filePath("nothing-here"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->discoverPhase() == IPABuildPhase::failed; }));
    EXPECT_TRUE(form->state().schemes.isEmpty());
    EXPECT_TRUE(form->state().allSchemes.isEmpty());
    EXPECT_TRUE(form->state().configurations.isEmpty());
    EXPECT_TRUE(form->state().selectedScheme.isEmpty());
    EXPECT_EQ(form->discoverError(), ".xcworkspace / .xcodeproj 를 찾지 못했습니다.");
    EXPECT_EQ(form->validationMessage(true)->kind, Kind::project);
}

TEST_F(IPAFormTest, ABranchNameThatGitWouldReadAsAnOptionIsRefused) {
    std::atomic<int> checkouts{0};
    auto s = services();
    s.gitStatus = [](const QString &, bool) {
        GitService::Status status;
        status.repositoryPath = "/tmp/repo";
        status.branch = "main";
        status.branches = {"main", "--upload-pack=touch x"};
        return status;
    };
    s.checkout = [&](const QString &, const QString &) { ++checkouts; };
    IPAFormController form(defaults(), s);
    form.openProject(folder.filePath("App.xcodeproj"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(form) && form.git().isRepository; }));
    form.switchGitBranch("--upload-pack=touch x");
    settle();
    EXPECT_EQ(checkouts.load(), 0);
    EXPECT_FALSE(form.git().isSwitching);
    EXPECT_TRUE(form.state().notice.startsWith("브랜치를 바꾸지 못했습니다."));
}

// A switch whose checkout fails keeps the form busy only while it runs, whichever way git refused.
TEST_F(IPAFormTest, AFailedBranchSwitchLeavesTheFormFreeToBuild) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    const QString repo = QFileInfo(folder.path()).canonicalFilePath() + "/Acme";
    QDir().mkpath(repo + "/App.xcodeproj");
    TestSupport::writeFile(repo + "/notes.txt", "main\n");
    TestSupport::git(repo, {"init", "-q"});
    TestSupport::git(repo, {"add", "-A"});
    TestSupport::git(repo, {"commit", "-q", "-m", "first"});
    TestSupport::git(repo, {"checkout", "-q", "-b", "feature"});
    TestSupport::writeFile(repo + "/notes.txt", "feature\n");
    TestSupport::git(repo, {"commit", "-q", "-am", "feature"});
    TestSupport::git(repo, {"checkout", "-q", "main"});
    auto s = services();
    s.gitStatus = [](const QString &path, bool remote) { return GitService::status(path, remote); };
    s.checkout = [](const QString &branch, const QString &path) { GitService::checkout(branch, path); };
    IPAFormController form(defaults(), s);
    form.start();
    form.openProject(repo + "/App.xcodeproj");
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return idle(form) && form.git().isRepository && !form.state().selectedConfiguration.isEmpty(); }));
    form.chooseOutputFolder(folder.filePath("out"));
    ASSERT_TRUE(form.makeJobSpec());

    const QList<std::pair<const char *, QString>> cases{{"a local change the checkout would overwrite", "feature"},
                                                        {"a branch that does not exist", "no-such-branch"}};
    TestSupport::writeFile(repo + "/notes.txt", "typed meanwhile\n");
    for (const auto &[name, branch] : cases) {
        SCOPED_TRACE(name);
        form.switchGitBranch(branch);
        EXPECT_TRUE(form.isBusy());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form.state().pendingCheckoutReloads == 0 && idle(form); }));
        EXPECT_TRUE(form.state().notice.startsWith("브랜치를 바꾸지 못했습니다. ")) << form.state().notice.toStdString();
        EXPECT_EQ(form.git().branch, "main");
        EXPECT_FALSE(form.git().isSwitching);
        EXPECT_FALSE(form.isBusy());
        EXPECT_TRUE(form.makeJobSpec());
    }
}

// ---- the job -----------------------------------------------------------------------------------------

TEST_F(IPAFormTest, TheJobCarriesTheFormWithItsBundleIDTrimmedOfLineBreaks) {
    settingsBundle = bundle + "\n";
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    const auto spec = form->makeJobSpec();
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->bundleID, bundle);
    EXPECT_EQ(spec->projectFilePath, projectPath);
    EXPECT_EQ(spec->scheme, "App");
    EXPECT_EQ(spec->configuration, "Release");
    EXPECT_EQ(spec->exportMethod, IPAExportMethod::enterprise);
    EXPECT_EQ(spec->teamID, team);
    EXPECT_EQ(spec->profileName, "App Enterprise");
    EXPECT_EQ(spec->exportProvisioningMap, (QMap<QString, QString>{{bundle, "App Enterprise"}}));
    EXPECT_EQ(spec->marketingVersion, "1.2.0");
    EXPECT_EQ(spec->buildVersion, "42");
    EXPECT_EQ(spec->jobName, "Acme");
    EXPECT_EQ(spec->outputFolderPath, QDir(folder.filePath("out")).filePath("Acme_1.2.0"));
    EXPECT_EQ(spec->metadata.appName, "Acme");
    EXPECT_FALSE(spec->ota.enabled);
    EXPECT_FALSE(spec->appStoreUpload.enabled);
    // The job's settings are stored; a new form starts from them.
    auto again = makeForm();
    EXPECT_EQ(again->state().outputFolderPath, folder.filePath("out"));
    EXPECT_EQ(again->state().selectedScheme, "App");
}

TEST_F(IPAFormTest, PostBuildOptionsAreStoredTheMomentTheyChange) {
    auto form = makeForm();
    form->setOption(&IPAFormState::keepDSYMs, false);
    form->setOption(&IPAFormState::appStoreUploadMethod, AppStoreUploader::Method::altool);
    OTAConfig ota;
    ota.enabled = true;
    ota.ipaURL = "https://cdn.example.com/a/";
    form->setOption(&IPAFormState::ota, ota);
    auto again = makeForm();
    EXPECT_FALSE(again->state().keepDSYMs);
    EXPECT_EQ(again->state().appStoreUploadMethod, AppStoreUploader::Method::altool);
    EXPECT_EQ(again->state().ota, ota);
}

} // namespace
