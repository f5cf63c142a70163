#pragma once

#include "ios/IPAFormController.h"
#include "ios/IPAFormSigning.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

// An iOS form over fake disk, tool and key services, with a fixed clock. Every fake runs on the
// form's worker threads; the data they hand out is set up before the form is made.
class IPAFormFixture : public KitSettingsTest {
protected:
    static inline const QDateTime now{QDate(2026, 6, 1), QTime(12, 0), Qt::UTC};
    static inline const QString bundle = QStringLiteral("com.acme.app");
    static inline const QString team = QStringLiteral("ABCDE12345");

    static IPAProvisioningProfile profile(const QString &name, const QString &appID, ProfileCertKind kind,
                                          std::optional<QDateTime> expiry = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC),
                                          const QString &teamID = team) {
        IPAProvisioningProfile p;
        p.uuid = QStringLiteral("UUID-") + name;
        p.name = name;
        p.teamID = teamID;
        p.teamName = QStringLiteral("Acme");
        p.applicationIdentifier = teamID + QLatin1Char('.') + appID;
        p.expirationDate = expiry;
        p.getTaskAllow = kind == ProfileCertKind::development;
        p.provisionsAllDevices = kind == ProfileCertKind::enterprise;
        p.deviceCount = kind == ProfileCertKind::adHoc ? 3 : 0;
        return p;
    }

    QList<IPAProvisioningProfile> profiles;
    QList<CodeSignIdentity> identities;
    IPAProjectInspector::SchemeListing listing{{QStringLiteral("App"), QStringLiteral("AppTests")},
                                               {QStringLiteral("Debug"), QStringLiteral("Release")},
                                               {QStringLiteral("App")}};
    std::optional<QList<ExportTarget>> targets = QList<ExportTarget>{};
    std::optional<QString> settingsBundle = bundle;
    QString projectPath;
    std::optional<AppleConnectCredentials> teamKey;
    // Whether xcodebuild is here to archive and sign.
    bool archiveTools = true;
    QTemporaryDir folder;

    IPAFormController::Services services() {
        IPAFormController::Services s;
        s.signingAssetsLoader = [this] { return IPAFormController::SigningAssets{identities, profiles}; };
        s.connectKeyLookup = [this] {
            const auto key = teamKey;
            return IPAFormController::ConnectKeyLookup{
                [key](const QString &) { return key; }, [] { return AppleConnectCredentials(); }};
        };
        s.now = [] { return now; };
        s.resolveProject = [](const QString &path) -> std::optional<IPAProjectInspector::ProjectLocation> {
            if (!path.endsWith(QLatin1String(".xcodeproj")))
                return std::nullopt;
            return IPAProjectInspector::ProjectLocation{path, false};
        };
        s.readSchemeLists = [this](const IPAProjectInspector::ProjectLocation &, ProjectFileCache *) { return listing; };
        s.readSchemeSettings = [this](const IPAFormController::SchemeSettingsRequest &request) {
            IPAFormController::SchemeSettings result;
            result.settings.bundleIdentifier = settingsBundle;
            result.settings.marketingVersion = QStringLiteral("1.2.0");
            result.settings.buildVersion = QStringLiteral("42");
            result.settings.displayName = QStringLiteral("Acme");
            result.settings.configurations = listing.configurations;
            result.settings.resolvedConfiguration =
                request.configuration.isEmpty() ? QStringLiteral("Release") : request.configuration;
            result.targets = targets;
            return result;
        };
        s.gitStatus = [](const QString &, bool) -> GitService::Status {
            throw GitService::GitError(GitService::GitError::Kind::notARepository);
        };
        s.checkout = [](const QString &, const QString &) {};
        s.archivesDirectory = [] { return QDir::homePath() + QStringLiteral("/Library/Developer/Xcode/Archives"); };
        s.archiveToolsPresent = [this] { return archiveTools; };
        return s;
    }

    // The work a form started may outlive it; the fakes it runs belong to this fixture.
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        KitSettingsTest::TearDown();
    }

    // Every setting a form wrote, so the next form starts afresh (the kit's own stay).
    void forgetFormSettings() {
        for (const QString &key : defaults().keys())
            if (key != VeskSettings::textScaleKey && key != VeskSettings::colorThemeKey &&
                key != VeskSettings::appearanceModeKey)
                defaults().remove(key);
    }

    // A form as its page leaves it once on screen: started.
    std::unique_ptr<IPAFormController> makeForm() {
        auto form = std::make_unique<IPAFormController>(defaults(), services());
        form->start();
        return form;
    }

    static bool idle(const IPAFormController &form) {
        return !form.state().isLoadingSchemes && !form.state().isResolvingBundleID &&
               !form.signing().isLoadingProfiles() && !form.git().isLoading;
    }

    // A form with a project, a scheme, its settings, a fitting profile and an output folder.
    std::unique_ptr<IPAFormController> readyForm() {
        if (profiles.isEmpty())
            profiles << profile(QStringLiteral("App Enterprise"), bundle, ProfileCertKind::enterprise);
        auto form = makeForm();
        projectPath = folder.filePath(QStringLiteral("Acme/App.xcodeproj"));
        QDir().mkpath(projectPath);
        form->openProject(projectPath);
        EXPECT_TRUE(
            TestSupport::waitUntil([&] { return idle(*form) && !form->state().selectedConfiguration.isEmpty(); }));
        form->chooseOutputFolder(folder.filePath(QStringLiteral("out")));
        return form;
    }
};
