#pragma once

#include "android/APKFormState.h"
#include "android/APKQueueJob.h"
#include "android/GradleProjectDiscovery.h"
#include "android/ModuleInspection.h"
#include "credentials/KeyVault.h"
#include "git/GitService.h"
#include "git/ProjectGitState.h"
#include "hosttools/HostTools.h"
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
#include <type_traits>
#include <memory>
#include <optional>

class CancellationToken;
class Defaults;
class APKFormPlay;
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

    // What the form needs to know of one job of the queue.
    using QueueJob = APKQueueJob;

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
    // The real readers; the Gradle, JDKs and SDK are looked for where host says.
    static Services standardServices(Defaults &defaults, const HostTools &host = HostTools::current());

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
    // The Google Play side: the key check, the key choice, the track list and the upload warnings.
    APKFormPlay &googlePlay() const { return *m_play; }

    // A different module is inspected anew and its versions replace the form's.
    void setSelectedModule(const QString &module);
    // The chips: exclusive replaces the selection with the one name.
    void toggleBuildType(const QString &name, bool exclusive);
    void toggleFlavor(const QString &name, const QString &dimension, bool exclusive);
    // A choice the user makes on the form: stored in the state, announced and saved. The
    // version fields, the module and the output folder have setters of their own because more
    // follows from them.
    template <typename T>
    void setOption(T APKFormState::*field, const std::type_identity_t<T> &value) {
        if (m_state.*field == value)
            return;
        change([&](APKFormState &s) { s.*field = value; });
        persist();
    }
    bool isLoadingProject() const { return m_isLoadingProject; }
    bool isInspectingModule() const { return m_isInspectingModule; }
    const ProjectGitState &git() const { return m_gitBar->state(); }
    void setVersionName(const QString &version);
    void setVersionCode(const QString &code);
    bool isLoadingJVMs() const { return m_isLoadingJVMs; }
    const AndroidProjectInspector::JVMHint &projectJVMHint() const { return m_projectJVMHint; }
    // The installed JDK the project's hints point to; empty when none does.
    const QString &projectJavaHome() const { return m_projectJavaHome; }
    // The folder the user chose for the artifacts: stored, saved and announced in the notice.
    void chooseOutputFolder(const QString &path);
    void setNotice(const QString &notice);

    // Grows with every bundletool look-up the form starts or drops.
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

    std::optional<FormFocusTarget> firstMissingField() const;
    // One job per selected variant, in variant order; empty when something blocks the build.
    QList<APKJobSpec> makeJobSpecs();
    // What the build button does: the specs, or the first problem shown (notice, toast, focus).
    // The caller queues the specs and then calls reportQueued with their number.
    QList<APKJobSpec> prepareBuild();
    void reportQueued(int count);

    // ---- output names -----------------------------------------------------------------------

    IPAArchiveExporter::FileNameContext fileNameContext() const;
    VariantReleaseValues variantReleaseValues(const Variant &variant, bool appendVariantSuffix,
                                              const QString &versionName, const QString &versionCode,
                                              const IPAReleaseMetadata &base, const QString &projectDisplayName,
                                              const QString &applicationId) const;
    QStringList previewBaseNames() const;
    QList<QPair<QString, QStringList>> outputFolderGroups() const;
    QList<OutputPreviewItem> outputFileLines() const;

    // ---- git branch switch ------------------------------------------------------------------

    void switchBranch(const QString &name);
    // The queued or running job of this repository that keeps the branch as it is, or none.
    std::optional<QueueJob> conflictingGitJob() const;

    // ---- bundletool jar ---------------------------------------------------------------------

    // A pair the tools tab settled on; a look-up the form still runs is dropped.
    void applyBundletoolJar(const QString &customPath, const QString &resolvedPath);
    QCoro::Task<void> resolveBundletoolJar(QString customPath, ResultGuard guard);

    // The application ids the variants build, each once, in variant order.
    QStringList distinctApplicationIds(const QList<Variant> &variants) const;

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
    friend class APKFormPlay;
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
    void applyVariantVersions();
    void resolveAppIdentity();
    void moduleDidChange(const QString &previous, const QString &current);
    void loadBundletoolJarSetting();
    QCoro::Task<void> runBranchSwitch(QString name);

    Defaults &m_defaults;
    Services m_services;
    std::unique_ptr<FormGitBar> m_gitBar;
    std::unique_ptr<APKFormPlay> m_play;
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

    Generation m_inspectGeneration;
    Generation m_sdkGeneration;
    Generation m_bundletoolGeneration;
    bool m_suppressModuleChangeHandling = false;
};
