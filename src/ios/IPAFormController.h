#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/AppPlatform.h"
#include "base/CodeSignIdentity.h"
#include "base/IPAProvisioningProfile.h"
#include "git/GitService.h"
#include "git/ProjectGitState.h"
#include "ios/ExportTarget.h"
#include "ios/IPAProjectInspector.h"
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
#include "provisioning/SigningRules.h"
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

class Defaults;
class IPAFormGitBridge;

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

    struct SigningAssets {
        QList<CodeSignIdentity> identities;
        QList<IPAProvisioningProfile> profiles;
    };

    // The two App Store Connect key lookups, callable from any thread.
    struct ConnectKeyLookup {
        std::function<std::optional<AppleConnectCredentials>(const QString &teamID)> keySetForTeam;
        std::function<AppleConnectCredentials()> selectedKeySet;
    };

    // What the key check found for one team.
    struct ConnectKeyState {
        QString teamID; // trimmed of blanks and line breaks
        std::optional<AppleConnectCredentials> key;
        AppleConnectCredentials selectedKey;
        bool isComplete = false;
        bool keyFileExists = false;
        friend bool operator==(const ConnectKeyState &, const ConnectKeyState &) = default;
    };

    struct ConnectKeyStatus {
        QString text;
        bool isReady = false;
        bool isChecking = false;
        friend bool operator==(const ConnectKeyStatus &, const ConnectKeyStatus &) = default;
    };

    // The OTA address fields that can hold keyboard focus, in the order they are checked.
    enum class OTAField { ipaURL, manifestURL, displayImageURL, fullSizeImageURL };

    // The four steps of the form.
    enum class Section { project, signing, options, release };
    static QList<Section> allSections() { return {Section::project, Section::signing, Section::options, Section::release}; }
    static QString sectionRawValue(Section section);
    static std::optional<Section> sectionFromRawValue(const QString &raw);
    static QString sectionTitle(Section section);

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
    static inline const QString sectionKey = QStringLiteral("Dovenrik.ipa.section");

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
    // The form as the project bar sees it.
    GitStatusProviding &gitProvider() const;

    // ---- ReleaseFormModel ------------------------------------------------------------------

    AppPlatform platform() const override { return AppPlatform::ios; }
    QString toastMessage() const override { return m_toastMessage; }
    void setToastMessage(const QString &message) override;
    std::optional<FormFocusTarget> focusTarget() const override { return m_focusTarget; }
    void setFocusTarget(std::optional<FormFocusTarget> target) override;
    qint64 focusNonce() const override { return m_focusNonce; }
    void setFocusNonce(qint64 nonce) override;
    IPAReleaseMetadata metadata() const override { return m_metadata; }
    void setMetadata(const IPAReleaseMetadata &metadata) override;
    QString defaultPackageID() const override { return m_bundleIdentifier; }
    QString defaultVersion() const override { return m_marketingVersion; }
    QString defaultBuildNumber() const override { return m_buildVersion; }
    std::optional<QString> outputNote() const override;
    QList<OutputPreviewGroup> outputPreviewGroups() const override;
    QString artifactLabel() const override;

    // ---- published state --------------------------------------------------------------------

    const QString &projectFolderPath() const { return m_projectFolderPath; }
    const QString &projectFilePath() const { return m_projectFilePath; }
    bool isWorkspace() const { return m_isWorkspace; }
    const QStringList &schemes() const { return m_schemes; }
    const QStringList &allSchemes() const { return m_allSchemes; }
    const QStringList &appSchemes() const { return m_appSchemes; }
    bool showAllSchemes() const { return m_showAllSchemes; }
    void setShowAllSchemes(bool show);
    const QStringList &configurations() const { return m_configurations; }
    const QString &selectedScheme() const { return m_selectedScheme; }
    void setSelectedScheme(const QString &scheme);
    const QString &selectedConfiguration() const { return m_selectedConfiguration; }
    void setSelectedConfiguration(const QString &configuration);
    const QString &configurationWarning() const { return m_configurationWarning; }
    bool isLoadingSchemes() const { return m_isLoadingSchemes; }
    bool isResolvingBundleID() const { return m_isResolvingBundleID; }
    IPABuildPhase discoverPhase() const { return m_discoverPhase; }
    const QString &discoverError() const { return m_discoverError; }
    const ProjectGitState &git() const { return m_git; }
    const QString &marketingVersion() const { return m_marketingVersion; }
    void setMarketingVersion(const QString &version);
    const QString &buildVersion() const { return m_buildVersion; }
    void setBuildVersion(const QString &version);
    const QString &projectMarketingVersion() const { return m_projectMarketingVersion; }
    const QString &projectBuildVersion() const { return m_projectBuildVersion; }
    IPASigningStyle signingStyle() const { return m_signingStyle; }
    void setSigningStyle(IPASigningStyle style);
    IPAExportMethod exportMethod() const { return m_exportMethod; }
    void setExportMethod(IPAExportMethod method);
    bool showAdvancedSigning() const { return m_showAdvancedSigning; }
    void setShowAdvancedSigning(bool show);
    const QString &teamID() const { return m_teamID; }
    // A new value different from the old one starts the App Store Connect key check.
    void setTeamID(const QString &teamID);
    const QStringList &signingIdentities() const { return m_signingIdentities; }
    const QMap<QString, CodeSignIdentity> &identityDetails() const { return m_identityDetails; }
    const QString &selectedIdentity() const { return m_selectedIdentity; }
    void setSelectedIdentity(const QString &identity);
    const QList<IPAProvisioningProfile> &allProvisioningProfiles() const { return m_allProvisioningProfiles; }
    const QList<IPAProvisioningProfile> &provisioningProfiles() const { return m_provisioningProfiles; }
    const QString &selectedProfileUUID() const { return m_selectedProfileUUID; }
    // Points the main app at another profile, also one the form has not listed yet (a profile
    // just made again on the portal); the next reload of the signing assets finds it.
    void setSelectedProfileUUID(const QString &uuid);
    const QString &bundleIdentifier() const { return m_bundleIdentifier; }
    void setBundleIdentifier(const QString &bundleID);
    bool provisioningFilterRelaxed() const { return m_provisioningFilterRelaxed; }
    const QStringList &exportBundleIDs() const { return m_exportBundleIDs; }
    const std::optional<QList<ExportTarget>> &resolvedEmbeddedTargets() const { return m_resolvedEmbeddedTargets; }
    void setResolvedEmbeddedTargets(const std::optional<QList<ExportTarget>> &targets) { m_resolvedEmbeddedTargets = targets; }
    const QMap<QString, QString> &exportProfileSelections() const { return m_exportProfileSelections; }
    bool isLoadingProfiles() const { return m_isLoadingProfiles; }
    int pendingCheckoutReloads() const { return m_pendingCheckoutReloads; }
    const QString &outputFolderPath() const { return m_outputFolderPath; }
    bool keepDSYMs() const { return m_keepDSYMs; }
    void setKeepDSYMs(bool keep);
    bool inspectAfterBuild() const { return m_inspectAfterBuild; }
    void setInspectAfterBuild(bool inspect);
    bool notifyWhenFinished() const { return m_notifyWhenFinished; }
    void setNotifyWhenFinished(bool notify);
    bool revealInFinder() const { return m_revealInFinder; }
    void setRevealInFinder(bool reveal);
    const OTAConfig &ota() const { return m_ota; }
    void setOTA(const OTAConfig &ota);
    bool appStoreUploadEnabled() const { return m_appStoreUploadEnabled; }
    void setAppStoreUploadEnabled(bool enabled);
    AppStoreUploader::Method appStoreUploadMethod() const { return m_appStoreUploadMethod; }
    void setAppStoreUploadMethod(AppStoreUploader::Method method);
    bool appStoreValidateFirst() const { return m_appStoreValidateFirst; }
    void setAppStoreValidateFirst(bool validate);
    const QString &projectDisplayName() const { return m_projectDisplayName; }
    const QString &notice() const { return m_notice; }
    void setNotice(const QString &notice);
    const std::optional<ConnectKeyState> &connectKeyState() const { return m_connectKeyState; }
    const std::optional<QString> &blockedNoticeReason() const { return m_blockedNoticeReason; }
    const std::optional<QString> &infoNoticeText() const { return m_infoNoticeText; }
    void setInfoNoticeText(const std::optional<QString> &text) { m_infoNoticeText = text; }
    QDateTime now() const { return m_services.now(); }

    // Generation counters; they only grow.
    quint64 loadProjectGeneration() const { return m_loadProjectGeneration.current(); }
    quint64 bundleResolveGeneration() const { return m_bundleResolveGeneration.current(); }
    quint64 gitGeneration() const { return m_gitGeneration.current(); }
    quint64 signingLoadGeneration() const { return m_signingLoadGeneration.current(); }
    quint64 connectKeyGeneration() const { return m_connectKeyGeneration.current(); }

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
    QCoro::Task<void> refreshGitStatus();
    // Switches the project's branch (refused for a name starting with "-") and reloads the project.
    void switchGitBranch(const QString &name);
    bool hasGitProject() const { return !m_projectFilePath.isEmpty() || !m_projectFolderPath.isEmpty(); }

    // The schemes that build an app of the project itself, in listing order.
    static QStringList filterAppSchemes(const QStringList &schemes, const QMap<QString, QString> &schemeFiles,
                                        const QSet<QString> &appTargets);
    // Why the scheme's Archive configuration will not be used, or none.
    static std::optional<QString> archiveConfigurationNotice(const std::optional<QString> &archiveConfiguration,
                                                             const QStringList &configurations,
                                                             const std::optional<QString> &defaultConfiguration);

    // ---- signing assets and profiles --------------------------------------------------------

    void reloadSigningAssets();
    void applySigningAssets(const SigningAssets &assets);
    QList<SigningTeam> signingTeams() const;
    ExpiryStatus selectedIdentityExpiry() const;
    QString identityLabel(const QString &name) const;
    // The profile list of the main app after the bundle ID or the profiles changed.
    void refilterProfiles();
    // The bundles an export signs and the profile each of them gets.
    void refreshExportProfiles();
    QString exportBundleLabel(const QString &bundleID) const;
    QList<IPAProvisioningProfile> candidateProfiles(const QString &bundleID) const;
    std::optional<IPAProvisioningProfile> selectedProfile(const QString &bundleID) const;
    // The user's choice for one bundle; an empty UUID clears it.
    void setExportProfile(const QString &bundleID, const QString &uuid);
    std::optional<QString> profileHint(const QString &bundleID) const;
    QList<QPair<QString, IPAProvisioningProfile>> exportProfileKindMismatches() const;
    std::optional<QString> exportProfileKindMessage() const;
    bool profileSortsBefore(const IPAProvisioningProfile &a, const IPAProvisioningProfile &b) const;
    // Bundle ID → name of its chosen, installed profile.
    QMap<QString, QString> exportProfileNames() const;
    std::optional<QString> selectedProfileTeamID(const ExportTarget &target) const;
    QList<QPair<QString, IPAProvisioningProfile>> selectedExportProfiles() const;
    std::optional<QString> expiredExportProfileMessage() const;
    std::optional<QString> expiredIdentityMessage() const;
    bool isUsableProfile(const IPAProvisioningProfile &profile, IPAExportMethod method) const;


    // ---- signing identities -----------------------------------------------------------------

    // "<subject> 만료 N일 남음 (yyyy-MM-dd). 미리 갱신하세요." ("오늘 만료" under a day).
    static QString expiryNotice(const QString &subject, const QDateTime &expiry, const QDateTime &now);
    static QString identityPickerLabel(const QString &name, const std::optional<CodeSignIdentity> &identity,
                                       const QDateTime &now);

    // ---- job assembly, notices and warnings --------------------------------------------------

    // The job the form describes, or none when something blocks the build.
    std::optional<IPAJobSpec> makeJobSpec();
    void rememberExportProfiles();
    void showBlockedNotice();
    QString visibleNotice() const;
    std::optional<QString> expiryWarning() const;
    bool willUploadToAppStore() const;
    ConnectKeyStatus connectKeyStatus() const;
    void refreshConnectKey();
    bool otaActive() const;
    bool hasProject() const { return hasGitProject(); }
    QString xcodeArchivesDisplayPath() const;
    // Whether an IPA can be made here: off a Mac with Xcode the form is still filled in (for the
    // inspection, OTA, profile and store work that needs it) but says the build needs a Mac.
    bool canArchiveHere() const { return !m_services.archiveToolsPresent || m_services.archiveToolsPresent(); }
    void resetVersionsToProject();

    // ---- validation -------------------------------------------------------------------------

    bool isBusy() const;
    std::optional<IPAFormIssue> validationMessage(bool checkUploadKey) const;
    std::optional<ConnectKeyState> currentConnectKeyState() const;
    static bool isInvalidURLField(const QString &text, bool allowEmpty);

    // ---- output naming and OTA --------------------------------------------------------------

    IPAArchiveExporter::FileNameContext makeFileNameContext() const;
    QString jobName() const;
    QStringList outputPreviewFiles() const;
    static QStringList outputFileNames(const QString &base, bool keepDSYMs, const std::optional<OTAConfig> &ota,
                                       bool inspect);
    static bool allowsOTA(IPAExportMethod method);
    static OTAConfig effectiveOTAConfig(const OTAConfig &ota, IPAExportMethod method);
    static std::optional<OTAField> firstInvalidOTAField(const OTAConfig &ota);
    static QString otaFieldText(const OTAConfig &ota, OTAField field);

    // ---- App Store Connect key --------------------------------------------------------------

    static ConnectKeyState computeConnectKeyState(const QString &teamID, const ConnectKeyLookup &lookup);
    static std::optional<AppleConnectCredentials> effectiveConnectKey(const QString &teamID,
                                                                      const std::optional<AppleConnectCredentials> &found,
                                                                      const AppleConnectCredentials &selected);
    static QString connectKeyDescription(const AppleConnectCredentials &key);
    static QString connectKeyProblemText(const QString &description, const AppleConnectCredentials &key,
                                         bool keyFileExists);
    static QPair<QString, bool> connectKeyStatusText(const QString &teamID, const std::optional<AppleConnectCredentials> &key,
                                                     const AppleConnectCredentials &selected, bool isComplete,
                                                     bool keyFileExists);
    static std::optional<QString> uploadKeyBlockingMessage(const ConnectKeyState &state);

signals:
    void selectedSchemeChanged(const QString &oldScheme, const QString &newScheme);
    void marketingVersionChanged();
    void buildVersionChanged();
    void gitChanged();

private:
    template <typename T>
    bool assign(T &field, const T &value) {
        if (field == value)
            return false;
        field = value;
        emit formChanged();
        return true;
    }
    template <typename T>
    void setOption(T &field, const T &value) {
        if (assign(field, value))
            persistOptions();
    }
    void setGit(const ProjectGitState &git);
    void setProjectFolderPathValue(const QString &path) { assign(m_projectFolderPath, path); }
    void setProjectFilePathValue(const QString &path) { assign(m_projectFilePath, path); }
    QString trimmedTeamID() const;
    std::optional<IPAProvisioningProfile> installedProfile(const QString &uuid) const;
    QCoro::Task<void> runSigningLoad(ResultGuard guard);
    QCoro::Task<void> runBranchSwitch(QString name);
    QCoro::Task<void> runConnectKeyCheck(ResultGuard guard, QString team, ConnectKeyLookup lookup);

    Defaults &m_defaults;
    Services m_services;
    std::unique_ptr<IPAFormGitBridge> m_gitBridge;

    QString m_projectFolderPath;
    QString m_projectFilePath;
    bool m_isWorkspace = false;
    bool m_started = false;
    QStringList m_schemes;
    QStringList m_allSchemes;
    QStringList m_appSchemes;
    bool m_showAllSchemes = false;
    QStringList m_configurations;
    QString m_selectedScheme;
    QString m_selectedConfiguration;
    QString m_configurationWarning;
    bool m_isLoadingSchemes = false;
    bool m_isResolvingBundleID = false;
    IPABuildPhase m_discoverPhase = IPABuildPhase::idle;
    QString m_discoverError;
    ProjectGitState m_git;
    QString m_marketingVersion;
    QString m_buildVersion;
    QString m_projectMarketingVersion;
    QString m_projectBuildVersion;
    IPASigningStyle m_signingStyle = IPASigningStyle::project;
    IPAExportMethod m_exportMethod = IPAExportMethod::enterprise;
    bool m_showAdvancedSigning = false;
    QString m_teamID;
    QStringList m_signingIdentities;
    QMap<QString, CodeSignIdentity> m_identityDetails;
    QString m_selectedIdentity;
    QList<IPAProvisioningProfile> m_allProvisioningProfiles;
    QList<IPAProvisioningProfile> m_provisioningProfiles;
    QString m_selectedProfileUUID;
    QString m_bundleIdentifier;
    bool m_provisioningFilterRelaxed = false;
    QStringList m_exportBundleIDs;
    std::optional<QList<ExportTarget>> m_resolvedEmbeddedTargets;
    QMap<QString, QString> m_exportProfileSelections;
    bool m_isLoadingProfiles = false;
    int m_pendingCheckoutReloads = 0;
    QString m_outputFolderPath;
    bool m_keepDSYMs = true;
    bool m_inspectAfterBuild = true;
    bool m_notifyWhenFinished = true;
    bool m_revealInFinder = true;
    OTAConfig m_ota;
    bool m_appStoreUploadEnabled = false;
    AppStoreUploader::Method m_appStoreUploadMethod = AppStoreUploader::Method::xcodebuild;
    bool m_appStoreValidateFirst = false;
    IPAReleaseMetadata m_metadata;
    QString m_projectDisplayName;
    QString m_notice;
    QString m_toastMessage;
    std::optional<FormFocusTarget> m_focusTarget;
    qint64 m_focusNonce = 0;
    std::optional<ConnectKeyState> m_connectKeyState;

    Generation m_bundleResolveGeneration;
    bool m_suppressSchemeChangeHandling = false;
    Generation m_loadProjectGeneration;
    std::shared_ptr<ProjectFileCache> m_projectFiles; // made afresh by each load
    QStringList m_listedConfigurations;
    QString m_appliedConfiguration;
    Generation m_gitGeneration;
    Generation m_signingLoadGeneration;
    Generation m_connectKeyGeneration;
    mutable std::optional<QString> m_xcodeArchivesDisplayPath;
    std::optional<QString> m_blockedNoticeReason;
    std::optional<QString> m_infoNoticeText;
};
