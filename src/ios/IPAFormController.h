#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/AppPlatform.h"
#include "base/CodeSignIdentity.h"
#include "base/IPAProvisioningProfile.h"
#include "git/GitService.h"
#include "git/ProjectGitState.h"
#include "ios/ExportTarget.h"
#include "ios/IPAConnectKey.h"
#include "ios/IPAFormState.h"
#include "ios/IPAProjectInspector.h"
#include "ios/IPASigningAssets.h"
#include "ios/IPAToolPaths.h"
#include "ios/SigningTeam.h"
#include "jobspec/AppStoreUploader.h"
#include "jobspec/IPABuildPhase.h"
#include "jobspec/IPAExportMethod.h"
#include "jobspec/IPAFileNameContext.h"
#include "jobspec/IPAJobSpec.h"
#include "jobspec/IPASigningStyle.h"
#include "jobspec/OTAConfig.h"
#include "platform/ResultGuard.h"
#include "platform/WorkQueue.h"
#include "provisioning/SigningRules.h"
#include "releaseform/FormGitBar.h"
#include "releaseform/ReleaseFormModel.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class Defaults;
class IPAFormSigning;

// Which check of the iOS form failed. The screens single out profileKindMismatch, profileExpired
// and appStoreKeyProblem (the upload key is shown on the output options, not on the profile rows).
enum class IPAFormIssueKind {
    busy,
    project,
    scheme,
    configuration,
    outputFolder,
    releaseMetadata,
    profileKindMismatch,
    ota,
    profileExpired,
    appStoreKeyProblem,
    team,
    identity,
    identityExpired,
};

// The first problem that keeps the iOS form from building: what failed, the text for the user and
// the field to point at (none for the busy notice).
struct IPAFormIssue {
    IPAFormIssueKind kind = IPAFormIssueKind::busy;
    QString message;
    std::optional<FormFocusTarget> focus;
    friend bool operator==(const IPAFormIssue &, const IPAFormIssue &) = default;
};

// The model of the iOS build form: the project, scheme and configuration, the versions, the
// signing choices with one profile per exported bundle, the export method, the output folder,
// the post-build options, the release metadata, and what the screens show while the project,
// the signing material and the upload key are read.
//
// It lives on the GUI thread. Reading the project, running git and security and looking up the
// upload key happen on worker threads through the services below; each kind of work takes a
// generation when it starts, and a result whose generation is no longer current is dropped, so a
// slow older read never overwrites a newer one. Settings are read once, when the form is made,
// and written at fixed points (a project's schemes applied, a scheme's settings read, an output
// folder chosen, a job assembled, a profile or team chosen) and on every change of an option.
class IPAFormController : public ReleaseFormModel {
    Q_OBJECT
public:
    // ---- nested types ----------------------------------------------------------------------

    using SigningAssets = IPASigningAssets;
    using ConnectKeyLookup = IPAConnectKey::ConnectKeyLookup;
    using ConnectKeyState = IPAConnectKey::ConnectKeyState;
    using ConnectKeyStatus = IPAConnectKey::ConnectKeyStatus;

    struct SchemeSettingsRequest {
        IPAProjectInspector::ProjectLocation location;
        QString projectFolder;
        QString scheme;
        QString configuration;
        bool passThrough = false; // prefer the scheme's archive configuration
        // The project files of the current load, read once for all its settings reads.
        std::shared_ptr<ProjectFileCache> projectFiles;
    };
    struct SchemeSettings {
        TargetBuildSettings settings;
        std::optional<QList<ExportTarget>> targets;
    };

    // The form's reach into the disk, the tools and the settings. Every function but
    // connectKeyLookup and now runs on a worker thread and must not touch the form;
    // connectKeyLookup is called on the GUI thread and returns functions that may run anywhere.
    struct Services {
        std::function<SigningAssets()> signingAssetsLoader;
        std::function<ConnectKeyLookup()> connectKeyLookup;
        std::function<QDateTime()> now;
        std::function<std::optional<IPAProjectInspector::ProjectLocation>(const QString &path)> resolveProject;
        // Throws what the project reader throws.
        std::function<IPAProjectInspector::SchemeListing(const IPAProjectInspector::ProjectLocation &,
                                                         ProjectFileCache *projectFiles)>
            readSchemeLists;
        std::function<SchemeSettings(const SchemeSettingsRequest &)> readSchemeSettings;
        // Throw GitService::GitError.
        std::function<GitService::Status(const QString &path, bool includeRemoteBranches)> gitStatus;
        std::function<void(const QString &branch, const QString &folder)> checkout;
        // Xcode's archives folder, for display.
        std::function<QString()> archivesDirectory;
        // Whether this machine has the tool that archives and signs (xcodebuild); unset, it has.
        std::function<bool()> archiveToolsPresent;
        // Where the signing load, the scheme reads and a checkout run: they start tools
        // (security, xcodebuild, git) and wait for them, so never on the shared workers. Must
        // outlive the form's work.
        WorkQueue *tools = &WorkQueue::waiting();
    };
    // The real disk, git, security and settings: tools from the given table, key sets from defaults.
    static Services standardServices(Defaults &defaults, const IPAToolPaths &tools = {});

    // ---- settings keys ---------------------------------------------------------------------

    static inline const QString projectFolderKey = QStringLiteral("Dovenrik.projectFolder");
    static inline const QString projectFileKey = QStringLiteral("Dovenrik.projectFile");
    static inline const QString schemeKey = QStringLiteral("Dovenrik.scheme");
    static inline const QString showAllSchemesKey = QStringLiteral("Dovenrik.showAllSchemes");
    static inline const QString configurationKey = QStringLiteral("Dovenrik.configuration");
    static inline const QString teamIDKey = QStringLiteral("Dovenrik.teamID");
    static inline const QString identityKey = QStringLiteral("Dovenrik.identity");
    static inline const QString profileUUIDKey = QStringLiteral("Dovenrik.profileUUID");
    static inline const QString bundleIDKey = QStringLiteral("Dovenrik.bundleID");
    static inline const QString signingStyleKey = QStringLiteral("Dovenrik.signingStyle");
    static inline const QString showAdvancedSigningKey = QStringLiteral("Dovenrik.showAdvancedSigning");
    static inline const QString exportMethodKey = QStringLiteral("Dovenrik.exportMethod");
    static inline const QString outputFolderKey = QStringLiteral("Dovenrik.outputFolder");
    static inline const QString marketingVersionKey = QStringLiteral("Dovenrik.marketingVersion");
    static inline const QString buildVersionKey = QStringLiteral("Dovenrik.buildVersion");
    static inline const QString appNameKey = QStringLiteral("Dovenrik.meta.appName");
    static inline const QString keepDSYMsKey = QStringLiteral("Dovenrik.keepDSYMs");
    static inline const QString inspectAfterBuildKey = QStringLiteral("Dovenrik.inspectAfterBuild");
    static inline const QString notifyKey = QStringLiteral("Dovenrik.notify");
    static inline const QString revealInFinderKey = QStringLiteral("Dovenrik.revealInFinder");
    static inline const QString otaConfigKey = QStringLiteral("Dovenrik.ota.config");
    static inline const QString uploadEnabledKey = QStringLiteral("Dovenrik.upload.enabled");
    static inline const QString uploadMethodKey = QStringLiteral("Dovenrik.upload.method");
    static inline const QString uploadValidateFirstKey = QStringLiteral("Dovenrik.upload.validateFirst");

    // Restores the settings; the machine and the project are read once start() is called.
    explicit IPAFormController(Defaults &defaults, QObject *parent = nullptr);
    IPAFormController(Defaults &defaults, Services services, QObject *parent = nullptr);
    ~IPAFormController() override;

    // Starts the signing load, reloads the stored project (or searches the stored folder) and
    // starts the key check. The page calls it when the form first comes on screen; later calls
    // do nothing.
    void start();
    bool hasStarted() const { return m_started; }

    Defaults &defaults() const { return m_defaults; }
    // The form's Git state as the project bar reads it.
    FormGitBar &gitProvider() const { return *m_gitBar; }

    // ---- ReleaseFormModel ------------------------------------------------------------------

    AppPlatform platform() const override { return AppPlatform::ios; }
    IPAReleaseMetadata metadata() const override { return m_state.metadata; }
    void setMetadata(const IPAReleaseMetadata &metadata) override;
    QString defaultPackageID() const override { return m_state.bundleIdentifier; }
    QString defaultVersion() const override { return m_state.marketingVersion; }
    QString defaultBuildNumber() const override { return m_state.buildVersion; }
    std::optional<QString> outputNote() const override;
    QList<OutputPreviewGroup> outputPreviewGroups() const override;
    QString artifactLabel() const override;

    // ---- published state --------------------------------------------------------------------

    // Everything the form shows and decides from but the signing material.
    const IPAFormState &state() const { return m_state; }
    // The keychain's identities, the installed profiles and the profile of each exported bundle.
    IPAFormSigning &signing() const { return *m_signing; }
    // A post-build or upload option (keepDSYMs, inspectAfterBuild, notifyWhenFinished,
    // revealInFinder, ota, appStoreUpload…): stored the moment it changes, so a crash or quit
    // before the next build does not lose it.
    template <typename T> void setOption(T IPAFormState::*field, const std::type_identity_t<T> &value) {
        if (assign(m_state.*field, value)) persistOptions();
    }
    void setShowAllSchemes(bool show);
    void setSelectedScheme(const QString &scheme);
    void setSelectedConfiguration(const QString &configuration);
    const ProjectGitState &git() const { return m_gitBar->state(); }
    void setMarketingVersion(const QString &version);
    void setBuildVersion(const QString &version);
    void setSigningStyle(IPASigningStyle style);
    void setExportMethod(IPAExportMethod method);
    void setShowAdvancedSigning(bool show);
    // A new value different from the old one starts the App Store Connect key check.
    void setTeamID(const QString &teamID);
    void setBundleIdentifier(const QString &bundleID);
    void setNotice(const QString &notice);
    const std::optional<ConnectKeyState> &connectKeyState() const { return m_connectKeyState; }
    void setInfoNoticeText(const std::optional<QString> &text) { m_state.infoNoticeText = text; }
    QDateTime now() const { return m_services.now(); }

    // ---- settings ---------------------------------------------------------------------------

    void restoreDefaults();
    void saveProjectSelection();
    void persistOptions();
    void applySchemeFilter();

    // ---- project and scheme loading ---------------------------------------------------------

    // A path the user chose: a project, a workspace or a folder to search.
    QCoro::Task<void> openProject(QString path);
    QCoro::Task<void> reloadProjectFile();
    QCoro::Task<void> discoverProjectInFolder();
    QCoro::Task<void> loadProject(QString path, bool keepNotice);
    // The folder the user chose for the IPA: stored, saved and announced in the notice.
    void chooseOutputFolder(const QString &path);
    // Called by the page whenever selectedScheme changes.
    void handleSchemeChange(const QString &oldScheme, const QString &newScheme);
    // Copies the bundle ID, the versions and the display name into the release metadata.
    void applyProjectVersions();
    // Reads the selected scheme's target settings; passThrough prefers its archive configuration.
    QCoro::Task<void> resolveSchemeSettings(bool passThrough);
    void applyConfigurations(const TargetBuildSettings &settings);
    // The user picked another configuration: its settings are read again.
    void configurationChanged(const QString &configuration);
    // Switches the project's branch (refused for a name starting with "-") and reloads the project.
    void switchGitBranch(const QString &name);

    // Why the scheme's Archive configuration will not be used, or none.
    static std::optional<QString> archiveConfigurationNotice(const std::optional<QString> &archiveConfiguration,
                                                             const QStringList &configurations,
                                                             const std::optional<QString> &defaultConfiguration);

    // ---- job assembly, notices and warnings --------------------------------------------------

    // The job the form describes, or none when something blocks the build.
    std::optional<IPAJobSpec> makeJobSpec();
    void showBlockedNotice();
    QString visibleNotice() const;
    bool willUploadToAppStore() const;
    ConnectKeyStatus connectKeyStatus() const;
    void refreshConnectKey();
    bool otaActive() const;
    bool hasProject() const { return !m_state.projectFilePath.isEmpty() || !m_state.projectFolderPath.isEmpty(); }
    QString xcodeArchivesDisplayPath() const;
    // Whether an IPA can be made here: off a Mac with Xcode the form is still filled in (for the
    // inspection, OTA, profile and store work that needs it) but says the build needs a Mac.
    bool canArchiveHere() const { return !m_services.archiveToolsPresent || m_services.archiveToolsPresent(); }
    void resetVersionsToProject();

    // ---- validation -------------------------------------------------------------------------

    bool isBusy() const;
    std::optional<IPAFormIssue> validationMessage(bool checkUploadKey) const;
    std::optional<ConnectKeyState> currentConnectKeyState() const;

    // ---- output naming and OTA --------------------------------------------------------------

    IPAArchiveExporter::FileNameContext makeFileNameContext() const;
    QString jobName() const;
    QStringList outputPreviewFiles() const;
signals:
    void selectedSchemeChanged(const QString &oldScheme, const QString &newScheme);
    void marketingVersionChanged();
    void buildVersionChanged();

private:
    friend class IPAFormSigning;
    template <typename T>
    bool assign(T &field, const T &value) {
        if (field == value)
            return false;
        field = value;
        emit formChanged();
        return true;
    }
    void setProjectFolderPathValue(const QString &path) { assign(m_state.projectFolderPath, path); }
    void setProjectFilePathValue(const QString &path) { assign(m_state.projectFilePath, path); }
    QString trimmedTeamID() const;
    QCoro::Task<void> runBranchSwitch(QString name);
    QCoro::Task<void> runConnectKeyCheck(ResultGuard guard, QString team, ConnectKeyLookup lookup);

    Defaults &m_defaults;
    Services m_services;
    std::unique_ptr<FormGitBar> m_gitBar;
    std::unique_ptr<IPAFormSigning> m_signing;

    IPAFormState m_state;
    bool m_started = false;
    std::optional<ConnectKeyState> m_connectKeyState;

    Generation m_bundleResolveGeneration;
    bool m_suppressSchemeChangeHandling = false;
    std::shared_ptr<ProjectFileCache> m_projectFiles; // made afresh by each load
    QStringList m_listedConfigurations;
    QString m_appliedConfiguration;
    Generation m_connectKeyGeneration;
    mutable std::optional<QString> m_xcodeArchivesDisplayPath;
};
