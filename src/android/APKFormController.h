#pragma once

#include "android/APKFormState.h"
#include "android/GradleProjectDiscovery.h"
#include "android/ModuleInspection.h"
#include "credentials/KeyVault.h"
#include "git/GitService.h"
#include "git/ProjectGitState.h"
#include "jobspec/APKJobSpec.h"
#include "jobspec/IPABuildPhase.h"
#include "jobspec/IPAFileNameContext.h"
#include "jobspec/IPAJobStatus.h"
#include "platform/ResultGuard.h"
#include "releaseform/FormGitBar.h"
#include "releaseform/ReleaseFormModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CancellationToken;
class Defaults;
class PlayPublishStore;

// The model of the Android build form: the project, the module and its build-type × flavour
// matrix, the versions, the JDK and Gradle switches, the output options, the release metadata,
// the Google Play settings with their key check and track list, and the bundletool jar.
//
// One object on the GUI thread, made once by the app. The values it decides from live in an
// APKFormState (state()); the rest of its members are the bookkeeping of what it reads in the
// background. Reading the project, inspecting a module, listing JDKs, git, the SDK lookup, the
// key-file check, the track list and the bundletool look-up run on worker threads through the
// services below; each kind of work takes a generation when it starts and a result whose
// generation is no longer current is dropped, so a slow older read never overwrites a newer one.
// Every change of a shown value emits formChanged(); the narrower signals below exist for the
// screens that follow one value only.
class APKFormController : public ReleaseFormModel {
    Q_OBJECT
public:
    // ---- nested types ----------------------------------------------------------------------

    // The key and package a track list was loaded for, is loading for, or a message is about.
    struct PlayTrackSource {
        QString serviceAccountPath; // trimmed of blanks and line breaks
        QString packageName;
        // The vault entry the key comes from: two vault keys never share a list.
        QString serviceAccountEntryID;
        friend bool operator==(const PlayTrackSource &, const PlayTrackSource &) = default;
    };

    // The outcome of the last file check of a key path.
    struct PlayServiceAccountCheck {
        QString serviceAccountPath;
        std::optional<QString> problem; // none: the key file is usable
        friend bool operator==(const PlayServiceAccountCheck &, const PlayServiceAccountCheck &) = default;
    };

    // The Play field that carries a problem, for the screen to highlight.
    enum class PlayField { serviceAccount, track, rollout, packageName };

    // One line under the Play options. info is shown plain, warning with "⚠ ", error with "⚠ "
    // in medium weight (the upload is expected to fail).
    struct PlayNotice {
        enum class Level { info, warning, error };
        Level level = Level::info;
        QString text;
        friend bool operator==(const PlayNotice &, const PlayNotice &) = default;
    };

    // What the form needs to know of one job of the queue: for the branch-switch guard and for
    // the holder of the Play edit session. The app fills it from its job queue.
    struct QueueJob {
        QUuid id;
        bool isAndroid = false;
        IPAJobStatus status = IPAJobStatus::queued;
        // The Gradle root of an Android job, the project file of an iOS job.
        QString projectPath;
        // The Gradle root of an Android job, the project folder of an iOS job.
        QString folder;
        QString displayTitle;
        bool isPlayUploadPhase = false; // running in its "Play 업로드" phase
        bool isUploadRunning = false;   // a store upload after its build is running
        std::optional<APKJobSpec> apk;  // what an Android job was asked to build
    };

    // The per-variant release values a job is made of.
    struct VariantReleaseValues {
        QString appName;
        QString applicationId;
        IPAReleaseMetadata metadata;
        QString versionName;
        QString versionCode;
        QString baseFileName;
        friend bool operator==(const VariantReleaseValues &, const VariantReleaseValues &) = default;
    };

    using Variant = APKFormState::Variant;

    // The form's reach into the disk, the tools, the vault and the network. Every function but
    // now, the vault functions and trackLister runs on a worker thread and must not touch the form.
    struct Services {
        std::function<std::optional<DiscoverResult>(const QString &folder)> discover;
        // Whether the machine has a Gradle for a project without gradlew (any thread); none
        // counts as yes.
        std::function<bool()> systemGradleExists;
        std::function<ModuleInfo(const QString &root, const QString &module)> inspectModule;
        std::function<QList<InstalledJVM>()> installedJVMs;
        // The JDK at a home, or none; runs java -version.
        std::function<std::optional<InstalledJVM>(const QString &home)> probeJDK;
        std::function<AndroidToolchain::SDKInfo(const std::optional<QString> &root)> discoverSDK;
        // Throw GitService::GitError.
        std::function<GitService::Status(const QString &path, bool includeRemoteBranches)> gitStatus;
        std::function<void(const QString &branch, const QString &folder)> checkout;
        // The key-file problem of a configuration, or none.
        std::function<std::optional<QString>(const PlayPublishConfig &config)> serviceAccountFileProblem;
        // The usable bundletool jar for a custom path, or none.
        std::function<std::optional<QString>(const QString &customPath)> bundletoolLocator;
        // Key vault (GUI thread).
        std::function<std::optional<KeyVaultEntry>(const QString &id)> vaultEntry;
        std::function<QList<KeyVaultEntry>()> vaultEntries;
        std::function<KeyVault::Outcome(const QString &path)> importServiceAccount;
        // Lists the Play tracks (GUI thread, asynchronous); throws on failure.
        std::function<QCoro::Task<QStringList>(QString fallbackPackageName, PlayPublishConfig config,
                                               std::shared_ptr<CancellationToken> cancellation)>
            trackLister;
    };
    // The real disk, tools, vault and Play client.
    static Services standardServices(Defaults &defaults);

    // Restores the saved settings, starts the JDK list and the bundletool look-up, and reopens
    // the saved project when its folder still exists.
    explicit APKFormController(Defaults &defaults, QObject *parent = nullptr);
    APKFormController(Defaults &defaults, Services services, QObject *parent = nullptr);
    ~APKFormController() override;

    Defaults &defaults() const { return m_defaults; }
    // The form's Git state as the project bar reads it.
    FormGitBar &gitProvider() const { return *m_gitBar; }

    // The queue's jobs, for the branch-switch guard and the Play edit holder; no jobs until set.
    void setQueueJobs(std::function<QList<QueueJob>()> jobs) { m_queueJobs = std::move(jobs); }
    QList<QueueJob> queueJobs() const { return m_queueJobs ? m_queueJobs() : QList<QueueJob>(); }

    // ---- ReleaseFormModel ------------------------------------------------------------------

    AppPlatform platform() const override { return AppPlatform::android; }
    IPAReleaseMetadata metadata() const override { return m_state.metadata; }
    void setMetadata(const IPAReleaseMetadata &metadata) override;
    QString defaultPackageID() const override { return m_state.applicationId; }
    QString defaultVersion() const override { return m_state.versionName; }
    QString defaultBuildNumber() const override { return m_state.versionCode; }
    std::optional<QString> outputNote() const override;
    QList<OutputPreviewGroup> outputPreviewGroups() const override;
    // "AAB" for a bundle, else "APK".
    QString artifactLabel() const override;

    // ---- published state --------------------------------------------------------------------

    // Everything the form decides from (project, selection, versions, switches, Play, metadata).
    const APKFormState &state() const { return m_state; }

    const QString &projectFolderPath() const { return m_state.projectFolderPath; }
    const QString &gradleRootPath() const { return m_state.gradleRootPath; }
    bool usesWrapper() const { return m_state.usesWrapper; }
    const QStringList &modules() const { return m_state.modules; }
    const QString &selectedModule() const { return m_state.selectedModule; }
    // A different module is inspected anew and its versions replace the form's.
    void setSelectedModule(const QString &module);
    const QStringList &buildTypes() const { return m_state.buildTypes; }
    const QStringList &flavorDimensions() const { return m_state.flavorDimensions; }
    const QHash<QString, QStringList> &flavorsByDimension() const { return m_state.flavorsByDimension; }
    const QHash<QString, QSet<QString>> &selectedFlavorsByDimension() const { return m_state.selectedFlavorsByDimension; }
    const QSet<QString> &selectedBuildTypes() const { return m_state.selectedBuildTypes; }
    const QString &selectedFlavor() const { return m_state.selectedFlavor; }
    const QString &selectedBuildType() const { return m_state.selectedBuildType; }
    // The chips: exclusive replaces the selection with the one name.
    void toggleBuildType(const QString &name, bool exclusive);
    void toggleFlavor(const QString &name, const QString &dimension, bool exclusive);
    APKBuildProduct product() const { return m_state.product; }
    void setProduct(APKBuildProduct product);
    bool isLoadingProject() const { return m_isLoadingProject; }
    bool isInspectingModule() const { return m_isInspectingModule; }
    const ProjectGitState &git() const { return m_gitBar->state(); }
    bool isSwitchingGitBranch() const { return m_state.isSwitchingGitBranch; }
    const QString &versionName() const { return m_state.versionName; }
    void setVersionName(const QString &version);
    const QString &versionCode() const { return m_state.versionCode; }
    void setVersionCode(const QString &code);
    const QString &projectVersionName() const { return m_state.projectVersionName; }
    const QString &projectVersionCode() const { return m_state.projectVersionCode; }
    const QString &applicationId() const { return m_state.applicationId; }
    const QString &projectDisplayName() const { return m_state.projectDisplayName; }
    const std::optional<ModuleInfo> &moduleInfo() const { return m_state.moduleInfo; }
    const QList<InstalledJVM> &installedJVMs() const { return m_state.installedJVMs; }
    const QString &selectedJavaHome() const { return m_state.selectedJavaHome; }
    void setSelectedJavaHome(const QString &home);
    // The installed JDK whose home is the chosen Java home.
    std::optional<InstalledJVM> selectedJVM() const { return m_state.selectedJVM(); }
    bool isLoadingJVMs() const { return m_isLoadingJVMs; }
    const AndroidProjectInspector::JVMHint &projectJVMHint() const { return m_projectJVMHint; }
    // The installed JDK the project's hints point to; empty when none does.
    const QString &projectJavaHome() const { return m_projectJavaHome; }
    bool forceJvmToolchain() const { return m_state.forceJvmToolchain; }
    void setForceJvmToolchain(bool force);
    bool cleanBeforeBuild() const { return m_state.cleanBeforeBuild; }
    void setCleanBeforeBuild(bool clean);
    bool offlineMode() const { return m_state.offlineMode; }
    void setOfflineMode(bool offline);
    bool noDaemon() const { return m_state.noDaemon; }
    void setNoDaemon(bool noDaemon);
    const QString &jvmMaxHeapMB() const { return m_state.jvmMaxHeapMB; }
    void setJvmMaxHeapMB(const QString &megabytes);
    const AndroidToolchain::SDKInfo &sdk() const { return m_state.sdk; }
    bool keepDebugArtifacts() const { return m_state.keepDebugArtifacts; }
    void setKeepDebugArtifacts(bool keep);
    bool inspectAfterBuild() const { return m_state.inspectAfterBuild; }
    void setInspectAfterBuild(bool inspect);
    bool notifyWhenFinished() const { return m_state.notify; }
    void setNotifyWhenFinished(bool notify);
    bool revealInFinder() const { return m_state.revealInFinder; }
    void setRevealInFinder(bool reveal);
    const QString &outputFolderPath() const { return m_state.outputFolderPath; }
    // The folder the user chose for the artifacts: stored, saved and announced in the notice.
    void chooseOutputFolder(const QString &path);
    const QString &notice() const { return m_state.notice; }
    void setNotice(const QString &notice);

    // Play settings, key check and track list.
    const PlayPublishConfig &play() const { return m_state.play; }
    // Replaces the whole configuration, reacts to the change (key check, stale track load) and
    // saves it.
    void setPlay(const PlayPublishConfig &play);
    const std::optional<PlayServiceAccountCheck> &playServiceAccountCheck() const { return m_playServiceAccountCheck; }
    const std::optional<QString> &playServiceAccountNote() const { return m_playServiceAccountNote; }
    bool isLoadingPlayTracks() const { return m_isLoadingPlayTracks; }
    const std::optional<PlayTrackSource> &playTracksLoadingSource() const { return m_playTracksLoadingSource; }
    const QStringList &playTrackNames() const { return m_playTrackNames; }
    const std::optional<PlayTrackSource> &playTracksSource() const { return m_playTracksSource; }
    const QString &playTracksMessage() const { return m_playTracksMessage; }
    bool playTracksFailed() const { return m_playTracksFailed; }
    const std::optional<PlayTrackSource> &playTracksMessageSource() const { return m_playTracksMessageSource; }

    // Bundletool jar.
    const QString &customBundletoolJarPath() const { return m_state.customBundletoolJarPath; }
    const QString &resolvedBundletoolJarPath() const { return m_state.resolvedBundletoolJarPath; }

    // Generation counters; they only grow.
    quint64 inspectGeneration() const { return m_inspectGeneration.current(); }
    quint64 sdkGeneration() const { return m_sdkGeneration.current(); }
    quint64 playServiceAccountGeneration() const { return m_playServiceAccountGeneration.current(); }
    quint64 playTracksGeneration() const { return m_playTracksGeneration.current(); }
    qint64 bundletoolGeneration() const { return qint64(m_bundletoolGeneration.current()); }

    // ---- settings ---------------------------------------------------------------------------

    // Reads the stored choices back; the constructor does this, so other screens see the
    // chosen project and folders before the form is first shown.
    void restoreState();
    // Starts what the form reads from the machine and the project: the JDK list (one `java`
    // run per JDK), the bundletool jar, the Play key check and the stored project. The page
    // calls it when the form first comes on screen; later calls do nothing.
    void start();
    bool hasStarted() const { return m_started; }
    void persist();

    // ---- project, git and SDK ---------------------------------------------------------------

    // The folder the user chose: read as a new project, the notice cleared.
    QCoro::Task<void> chooseProjectFolder(QString folder);
    QCoro::Task<void> loadProject(QString folder, bool keepNotice);
    void startSDKRefresh();
    QCoro::Task<void> refreshSDK(std::optional<QString> root);
    bool hasProject() const { return !m_state.projectFolderPath.isEmpty(); }

    // ---- module, variants, versions and JDKs ------------------------------------------------

    QCoro::Task<void> inspectSelectedModule(bool overwriteVersions);
    void applyModuleInfo(const ModuleInfo &info, bool overwriteVersions);
    void reconcileVariantSelection(const ModuleInfo &info);
    QList<Variant> selectedVariants() const { return m_state.selectedVariants(); }
    QStringList primaryFlavors() const { return m_state.primaryFlavors(); }
    std::optional<QString> firstUnselectedDimension() const { return m_state.firstUnselectedDimension(); }
    void syncReleaseMetadata();
    void variantSelectionDidChange();
    // Starts a new JDK list unless one is being read.
    void refreshInstalledJVMs();
    QCoro::Task<void> loadInstalledJVMs();
    void applyProjectJVMHint();
    // Why the chosen JDK may not suit the project, or none.
    std::optional<QString> jdkCompatibilityNotice() const;
    // The Android SDK is missing, or passed through ANDROID_HOME; none otherwise.
    std::optional<QString> sdkNotice() const;

    // ---- checks and jobs --------------------------------------------------------------------

    bool isPlayUploadActive() const { return m_state.isPlayUploadActive(); }
    bool canEnqueue() const;
    QString validationMessage() const;
    std::optional<FormFocusTarget> firstMissingField() const;
    bool isCompleteExceptPlay() const { return m_state.isCompleteExceptPlay(); }
    QStringList plannedGradleTasks() const { return m_state.plannedGradleTasks(); }
    // One job per selected variant, in variant order; empty when something blocks the build.
    QList<APKJobSpec> makeJobSpecs();
    // What the build button does: the specs, or the first problem shown (notice, toast, focus).
    // The caller queues the specs and then calls reportQueued with their number.
    QList<APKJobSpec> prepareBuild();
    void reportQueued(int count);

    // ---- output names -----------------------------------------------------------------------

    QString jobName() const { return m_state.jobName(); }
    IPAArchiveExporter::FileNameContext fileNameContext() const;
    VariantReleaseValues variantReleaseValues(const Variant &variant, bool appendVariantSuffix,
                                              const QString &versionName, const QString &versionCode,
                                              const IPAReleaseMetadata &base, const QString &projectDisplayName,
                                              const QString &applicationId) const;
    QStringList previewBaseNames() const;
    QList<QPair<QString, QStringList>> outputFolderGroups() const;
    QStringList outputFileLines() const;

    // ---- Play -------------------------------------------------------------------------------

    PlayTrackSource effectivePlayPackageName() const;
    std::optional<KeyVaultEntry> selectedPlayKeyEntry() const;
    std::optional<QString> playVaultKeyProblem() const;
    std::optional<QString> playKeyProblem() const;
    void refreshPlayKeyCheck();
    bool playPackageNameMissing() const;
    std::optional<QString> playSettingsProblem() const;
    // The field the first Play problem concerns, or none.
    std::optional<PlayField> playSettingsIssue() const;
    QStringList playTrackOptions() const;
    bool isLoadingPlayTracksForCurrentSource() const;
    std::optional<QString> playTrackPickerHint() const;
    void loadPlayTracks();
    void cancelPlayTrackLoading(bool showMessage);
    std::optional<QPair<QString, bool>> playTrackSourceSummary() const;
    void setRolloutFraction(double fraction);
    // The vault's Google service-account keys, in vault order.
    QList<KeyVaultEntry> googleServiceAccountEntries() const;
    // Takes a chosen key file into the vault; a file the vault refuses is used as a file key and
    // the reason goes into playServiceAccountNote. An empty path (the dialog was cancelled) does
    // nothing.
    void useChosenServiceAccountFile(const QString &path);
    void useServiceAccountEntry(const QString &entryID);
    void useServiceAccountFile(const QString &path);
    void clearServiceAccount();
    void checkServiceAccount();
    QList<PlayNotice> playUploadWarnings() const;
    QList<QPair<QString, QStringList>> variantsSharingPlayPackage() const;
    std::optional<PlayNotice> duplicateVersionCodeNotice() const;
    static std::optional<QueueJob> playEditHolderJob(const QList<QueueJob> &jobs);
    static std::optional<QString> playEditBusyMessage(const QueueJob &job);
    static QString playTrackLoadErrorText(const std::exception &error);
    static QString rolloutPercentText(double fraction);

    // ---- git branch switch ------------------------------------------------------------------

    void switchBranch(const QString &name);
    std::optional<QueueJob> conflictingGitJob() const;
    static std::optional<QueueJob> findConflictingJob(const QList<QueueJob> &jobs, const QStringList &repositoryPaths,
                                                      const QString &gradleRoot);
    static bool jobSharesRepository(const QueueJob &job, const QString &gradleRoot, const QStringList &repositoryPaths);
    static QString gitSwitchBlockedMessage(const QueueJob &job);

    // ---- bundletool jar ---------------------------------------------------------------------

    // A pair the tools tab settled on; a look-up the form still runs is dropped.
    void applyBundletoolJar(const QString &customPath, const QString &resolvedPath);
    // The name the tools tab has always called.
    void refreshBundletoolJar(const QString &customPath, const QString &resolvedPath) {
        applyBundletoolJar(customPath, resolvedPath);
    }
    QCoro::Task<void> resolveBundletoolJar(QString customPath, ResultGuard guard);

    // ---- helpers ----------------------------------------------------------------------------

    static QStringList orderedBuildTypes(const QSet<QString> &selected, const QStringList &buildTypes);
    static bool everyDimensionHasSelection(const QStringList &dimensions, const QHash<QString, QStringList> &flavorsByDimension,
                                           const QHash<QString, QSet<QString>> &selectedFlavorsByDimension);
    static QString gradleVariantName(const QStringList &flavors, const QString &buildType);
    QStringList distinctApplicationIds(const QList<Variant> &variants) const;
    static QString releaseFolderName(const IPAReleaseMetadata &metadata) { return APKFormState::outputSubfolderName(metadata); }
    static QString trimmedOrFallback(const QString &fallback, const QString &preferred) {
        return APKFormState::bundletoolJarForJob(fallback, preferred);
    }
    static QStringList nameList(const QStringList &names, const QString &extension, int limit);

signals:
    void gradleRootPathChanged();
    void selectedModuleChanged();
    void selectedJavaHomeChanged();
    void outputFolderPathChanged();
    void installedJVMsChanged();
    void bundletoolJarChanged();
    void playChanged();
    void playTracksChanged();
    void noticeChanged();

private:
    // Applies a change to the state and announces what changed.
    template <typename Change>
    void change(Change &&apply) {
        const APKFormState before = m_state;
        apply(m_state);
        announce(before);
    }
    void announce(const APKFormState &before);
    template <typename T>
    bool assign(T &field, const T &value) {
        if (field == value)
            return false;
        field = value;
        emit formChanged();
        return true;
    }
    void setSwitching(bool switching);
    void playConfigDidChange(const PlayPublishConfig &previous);
    void applyVariantVersions();
    void resolveAppIdentity();
    void moduleDidChange(const QString &previous, const QString &current);
    void loadBundletoolJarSetting();
    QCoro::Task<void> runServiceAccountCheck(PlayPublishConfig config, ResultGuard guard, QString path);
    QCoro::Task<void> runTrackLoad(ResultGuard guard, PlayTrackSource source, PlayPublishConfig config,
                                   std::shared_ptr<CancellationToken> cancellation);
    QCoro::Task<void> runBranchSwitch(QString name);

    Defaults &m_defaults;
    Services m_services;
    std::unique_ptr<FormGitBar> m_gitBar;
    // The Google Play settings as stored: the Play window changes them too (its upload track,
    // its key), and the form takes those changes in before it saves its own.
    std::unique_ptr<PlayPublishStore> m_playSettings;
    std::function<QList<QueueJob>()> m_queueJobs;

    APKFormState m_state;
    bool m_isLoadingProject = false;
    bool m_isInspectingModule = false;
    bool m_isLoadingJVMs = false;
    bool m_started = false;
    AndroidProjectInspector::JVMHint m_projectJVMHint;
    QString m_projectJavaHome;
    // The probe of the hint's Gradle Java home, taken off the GUI thread with the module read.
    std::optional<QPair<QString, bool>> m_gradleJavaHomeProbe;
    std::optional<InstalledJVM> m_probedGradleJavaHome;

    std::optional<PlayServiceAccountCheck> m_playServiceAccountCheck;
    std::optional<QString> m_playServiceAccountNote;
    bool m_isLoadingPlayTracks = false;
    std::optional<PlayTrackSource> m_playTracksLoadingSource;
    QStringList m_playTrackNames;
    std::optional<PlayTrackSource> m_playTracksSource;
    QString m_playTracksMessage;
    bool m_playTracksFailed = false;
    std::optional<PlayTrackSource> m_playTracksMessageSource;
    std::shared_ptr<CancellationToken> m_playTracksCancel;

    Generation m_inspectGeneration;
    Generation m_sdkGeneration;
    Generation m_playServiceAccountGeneration;
    Generation m_playTracksGeneration;
    Generation m_bundletoolGeneration;
    bool m_suppressModuleChangeHandling = false;
};
