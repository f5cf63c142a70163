#include "android/APKFormController.h"

#include "android/APKFormPlay.h"

#include "android/GradleLauncher.h"
#include "android/JDKMatch.h"
#include "base/TextRules.h"
#include "hosttools/JDKDiscovery.h"
#include "inspection/Bundletool.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "play/PlayPublishFlow.h"
#include "play/PlayPublishStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString apkFormText(const char *text) { return QCoreApplication::translate("APKFormController", text); }

} // namespace

// ---- making the form ------------------------------------------------------------------------------

APKFormController::Services APKFormController::standardServices(Defaults &defaults, const HostTools &host) {
    Services s;
    s.discover = [](const QString &folder) { return AndroidProjectInspector::discover(folder); };
    s.systemGradleExists = [host] { return APKArchiveExporter::systemGradle(host).has_value(); };
    s.inspectModule = [](const QString &root, const QString &module) {
        return AndroidProjectInspector::inspectModule(root, module);
    };
    s.installedJVMs = [host] { return JDKDiscovery::installedJVMs(host); };
    s.probeJDK = [](const QString &home) { return JDKDiscovery::probe(home); };
    s.discoverSDK = [host](const std::optional<QString> &root) { return AndroidToolchain::discoverSDK(root, host); };
    s.gitStatus = [](const QString &path, bool remote) { return GitService::status(path, remote); };
    s.checkout = [](const QString &branch, const QString &folder) { GitService::checkout(branch, folder); };
    s.serviceAccountFileProblem = [](const PlayPublishConfig &config) {
        return StoredText::textOf(config.serviceAccountFileProblem());
    };
    s.bundletoolLocator = [](const QString &customPath) {
        return Bundletool::resolveJar(customPath, Bundletool::managedJarPath());
    };
    Defaults *store = &defaults;
    s.vaultEntry = [store](const QString &id) { return KeyVault::entry(id, *store); };
    s.vaultEntries = [store] { return KeyVault::loadEntries(*store); };
    s.importServiceAccount = [store](const QString &path) {
        return KeyVault::parseServiceAccount(path, QString(), false, *store, KeyVault::sharedBackend());
    };
    s.trackLister = [store](QString fallback, PlayPublishConfig config,
                            std::shared_ptr<CancellationToken> cancellation) -> QCoro::Task<QStringList> {
        return PlayPublisher::loadTrackNames(std::move(fallback), std::move(config),
                                             PlayPublisher::KeySource{store, &KeyVault::sharedBackend()},
                                             PlayHTTP::defaultBaseURL(), std::move(cancellation));
    };
    return s;
}

APKFormController::APKFormController(Defaults &defaults, QObject *parent)
    : APKFormController(defaults, standardServices(defaults), parent) {}

APKFormController::APKFormController(Defaults &defaults, Services services, QObject *parent)
    : ReleaseFormModel(parent), m_defaults(defaults), m_services(std::move(services)),
      m_gitBar(std::make_unique<FormGitBar>(
          FormGitBar::Hooks{[this] { return m_state.gradleRootPath.isEmpty() ? m_state.projectFolderPath : m_state.gradleRootPath; },
                            [this](const QString &name) { switchBranch(name); }},
          m_services.gitStatus)) {
    connect(m_gitBar.get(), &FormGitBar::gitChanged, this, &ReleaseFormModel::formChanged);
    m_play = std::make_unique<APKFormPlay>(*this);
    m_state.vaultEntryExists = [this](const QString &id) {
        const std::optional<KeyVaultEntry> entry = m_services.vaultEntry ? m_services.vaultEntry(id) : std::nullopt;
        return entry && entry->kind == KeyVaultEntry::Kind::googleServiceAccount;
    };
    m_state.keyFileProblem = [this](const QString &path) -> std::optional<QString> {
        const auto &check = m_play->playServiceAccountCheck();
        if (check && check->serviceAccountPath == path)
            return check->problem;
        return std::nullopt;
    };
    restoreState();
    m_playSettings = std::make_unique<PlayPublishStore>(m_defaults);
    connect(m_playSettings.get(), &PlayPublishStore::changed, this, [this] {
        if (m_playSettings->config() == m_state.play)
            return;
        const PlayPublishConfig previous = m_state.play;
        change([&](APKFormState &s) { s.play = m_playSettings->config(); });
        m_play->configDidChange(previous);
    });
}

APKFormController::~APKFormController() = default;

// ---- announcing changes ----------------------------------------------------------------------------

void APKFormController::announce(const APKFormState &before) {
    if (before.gradleRootPath != m_state.gradleRootPath)
        emit gradleRootPathChanged();
    if (before.selectedModule != m_state.selectedModule)
        emit selectedModuleChanged();
    if (before.selectedJavaHome != m_state.selectedJavaHome)
        emit selectedJavaHomeChanged();
    if (before.outputFolderPath != m_state.outputFolderPath)
        emit outputFolderPathChanged();
    if (before.installedJVMs != m_state.installedJVMs)
        emit installedJVMsChanged();
    if (before.customBundletoolJarPath != m_state.customBundletoolJarPath ||
        before.resolvedBundletoolJarPath != m_state.resolvedBundletoolJarPath)
        emit bundletoolJarChanged();
    if (!(before.play.toJson() == m_state.play.toJson()))
        emit playChanged();
    if (before.notice != m_state.notice)
        emit noticeChanged();
    emit formChanged();
}

// ---- ReleaseFormModel ------------------------------------------------------------------------------

void APKFormController::setMetadata(const IPAReleaseMetadata &metadata) {
    if (m_state.metadata == metadata)
        return;
    change([&](APKFormState &s) { s.metadata = metadata; });
    persist();
}

QString APKFormController::artifactLabel() const {
    return m_state.product == APKBuildProduct::aab ? QStringLiteral("AAB") : QStringLiteral("APK");
}

// ---- plain setters ---------------------------------------------------------------------------------

void APKFormController::setSelectedModule(const QString &module) {
    const QString previous = m_state.selectedModule;
    if (previous == module)
        return;
    change([&](APKFormState &s) { s.selectedModule = module; });
    moduleDidChange(previous, module);
}

void APKFormController::toggleBuildType(const QString &name, bool exclusive) {
    change([&](APKFormState &s) { s.toggleBuildType(name, exclusive); });
    variantSelectionDidChange();
}

void APKFormController::toggleFlavor(const QString &name, const QString &dimension, bool exclusive) {
    change([&](APKFormState &s) { s.toggleFlavor(name, dimension, exclusive); });
    variantSelectionDidChange();
}

void APKFormController::setVersionName(const QString &version) {
    if (m_state.versionName == version)
        return;
    change([&](APKFormState &s) { s.versionName = version; });
    syncReleaseMetadata();
    persist();
}

void APKFormController::setVersionCode(const QString &code) {
    if (m_state.versionCode == code)
        return;
    change([&](APKFormState &s) { s.versionCode = code; });
    syncReleaseMetadata();
    persist();
}

void APKFormController::chooseOutputFolder(const QString &path) {
    if (path.isEmpty())
        return;
    change([&](APKFormState &s) {
        s.outputFolderPath = path;
        s.notice = apkFormText("출력 폴더: %1").arg(path);
    });
    persist();
}

void APKFormController::setNotice(const QString &notice) {
    if (m_state.notice == notice)
        return;
    change([&](APKFormState &s) { s.notice = notice; });
}

// ---- settings --------------------------------------------------------------------------------------

void APKFormController::persist() { m_state.persist(m_defaults); }

void APKFormController::restoreState() {
    const PlayPublishConfig previous = m_state.play;
    change([&](APKFormState &s) { s.loadPersisted(m_defaults); });
    // Before the start the key is checked there, along with everything else.
    if (m_started)
        m_play->configDidChange(previous);
}

void APKFormController::start() {
    if (m_started)
        return;
    m_started = true;
    m_play->configDidChange(PlayPublishConfig());
    refreshInstalledJVMs();
    loadBundletoolJarSetting();
    const QString folder = m_state.projectFolderPath;
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        loadProject(folder, true);
}

// ---- checks and jobs -------------------------------------------------------------------------------

std::optional<FormFocusTarget> APKFormController::firstMissingField() const {
    // In the order the validation message checks, so the section marked is the one it speaks of;
    // a missing Gradle and a branch switch are fixed at the project.
    if (m_state.gradleRootPath.isEmpty() || m_state.isSwitchingGitBranch || !m_state.hasGradle())
        return FormFocusTarget::project;
    if (m_state.selectedModule.isEmpty() || m_state.countedBuildTypes().isEmpty() || m_state.firstUnselectedDimension())
        return FormFocusTarget::module;
    if (!m_state.selectedJVM())
        return FormFocusTarget::jdk;
    if (m_state.outputFolderPath.isEmpty())
        return FormFocusTarget::outputFolder;
    if (m_state.playSettingsProblem())
        return FormFocusTarget::module;
    return ReleaseFormModel::missingReleaseField(m_state.resolvedReleaseMetadata());
}

QList<APKJobSpec> APKFormController::makeJobSpecs() {
    if (m_state.isPlayUploadActive())
        m_play->checkServiceAccountNow();
    if (!m_state.canEnqueue())
        return {};
    const std::optional<InstalledJVM> jvm = m_state.selectedJVM();
    if (!jvm)
        return {};
    const QString combined = AndroidProjectInspector::variantName(m_state.primaryFlavors());
    const QStringList counted = m_state.countedBuildTypes();
    const QString firstType = counted.isEmpty() ? m_state.selectedBuildType : counted.first();
    if (m_state.selectedFlavor != combined || m_state.selectedBuildType != firstType)
        variantSelectionDidChange();
    persist();

    const QString versionName = TextRules::trimmed(m_state.versionName);
    const QString versionCode = TextRules::trimmed(m_state.versionCode);
    const QList<Variant> variants = m_state.selectedVariants();
    const bool several = variants.size() > 1;
    const IPAReleaseMetadata base = m_state.resolvedReleaseMetadata();
    const PlayPublishConfig play = APKFormState::jobPlayConfig(m_state.play, m_state.product);
    const QString bundletool =
        APKFormState::bundletoolJarForJob(m_state.customBundletoolJarPath, m_state.resolvedBundletoolJarPath);
    const QString sdkPath = m_state.sdk.exists && !m_state.sdk.path.isEmpty() ? m_state.sdk.path : QString();

    QList<APKJobSpec> specs;
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const Variant &variant = variants.at(i);
        const VariantReleaseValues values = variantReleaseValues(variant, several, versionName, versionCode, base,
                                                                 m_state.projectDisplayName, m_state.applicationId);
        APKJobSpec spec;
        spec.gradleRootPath = m_state.gradleRootPath;
        spec.module = m_state.selectedModule;
        spec.flavor = AndroidProjectInspector::variantName(variant.flavors);
        spec.buildType = variant.buildType;
        spec.product = m_state.product;
        spec.versionName = values.versionName;
        spec.versionCode = values.versionCode;
        spec.applicationId = values.applicationId.isEmpty() ? m_state.applicationId : values.applicationId;
        spec.javaHome = jvm->home;
        spec.jvmMajor = jvm->major;
        spec.forceJvmToolchain = m_state.forceJvmToolchain;
        spec.cleanBeforeBuild = i == 0 && m_state.cleanBeforeBuild;
        spec.offlineMode = m_state.offlineMode;
        spec.noDaemon = m_state.noDaemon;
        spec.jvmMaxHeapMB = TextRules::trimmed(m_state.jvmMaxHeapMB, TextRules::TrimSet::whitespace);
        spec.androidSdkPath = sdkPath;
        spec.outputFolderPath = QDir(m_state.outputFolderPath).filePath(APKFormState::outputSubfolderName(values.metadata));
        spec.jobName = m_state.jobName();
        spec.artifactBaseName = values.baseFileName;
        spec.metadata = values.metadata;
        spec.keepDebugArtifacts = m_state.keepDebugArtifacts;
        spec.inspectAfterBuild = m_state.inspectAfterBuild;
        spec.play = play;
        spec.notify = m_state.notify;
        spec.revealInFinder = m_state.revealInFinder;
        spec.bundletoolJarPath = bundletool;
        specs << spec;
    }
    return specs;
}

QList<APKJobSpec> APKFormController::prepareBuild() {
    const QList<APKJobSpec> specs = makeJobSpecs();
    if (specs.isEmpty()) {
        const QString message = m_state.validationMessage();
        setNotice(message);
        revealFirstProblem(message, firstMissingField());
    }
    return specs;
}

void APKFormController::reportQueued(int count) { setNotice(apkFormText("작업 %1개를 대기열에 추가했습니다.").arg(count)); }
