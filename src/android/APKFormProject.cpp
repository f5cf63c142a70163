#include "android/APKFormController.h"

#include "android/JDKMatch.h"
#include "base/TextRules.h"
#include "hosttools/JDKDiscovery.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString apkProjectText(const char *text) { return QCoreApplication::translate("APKFormController", text); }

bool apkHintSaysSomething(const AndroidProjectInspector::JVMHint &hint) {
    return hint.requiredMajor || hint.javaHome || hint.requiredName || hint.compileTarget || hint.gradleVersion;
}

} // namespace

// ---- opening a project -----------------------------------------------------------------------------

QCoro::Task<void> APKFormController::chooseProjectFolder(QString folder) {
    if (folder.isEmpty())
        co_return;
    co_await loadProject(std::move(folder), false);
}

QCoro::Task<void> APKFormController::loadProject(QString folder, bool keepNotice) {
    const ResultGuard guard(this, m_loadProjectGeneration);
    setDiscoverPhase(IPABuildPhase::analyzingProject);
    assign(m_isLoadingProject, true);
    setDiscoverError(QString());
    if (!keepNotice)
        setNotice(QString());

    struct Discovered {
        std::optional<DiscoverResult> project;
        bool systemGradle = true;
    };
    auto discover = m_services.discover;
    auto systemGradleExists = m_services.systemGradleExists;
    auto discovering = runOffThread([discover, systemGradleExists, folder] {
        Discovered d{discover(folder), true};
        if (d.project && !d.project->usesWrapper && systemGradleExists)
            d.systemGradle = systemGradleExists();
        return d;
    });
    const auto outcome = co_await discovering;
    if (!guard.stillCurrent())
        co_return;
    const Discovered discovered = outcome.valueOr(Discovered{});
    const std::optional<DiscoverResult> &found = discovered.project;

    if (!found) {
        change([&](APKFormState &s) {
            s.projectFolderPath = folder;
            s.gradleRootPath.clear();
            s.selectedModule.clear();
            s.modules.clear();
        });
        assign(m_isLoadingProject, false);
        setDiscoverError(apkProjectText("settings.gradle / gradlew 를 찾지 못했습니다."));
        setDiscoverPhase(IPABuildPhase::failed);
        m_gitBar->reset();
        co_return;
    }

    change([&](APKFormState &s) {
        s.projectFolderPath = found->root;
        s.gradleRootPath = found->root;
        s.usesWrapper = found->usesWrapper;
        s.systemGradleFound = discovered.systemGradle;
        s.modules = found->modules;
    });
    m_gitBar->refreshGit();
    startSDKRefresh();
    m_suppressModuleChangeHandling = true;
    change([&](APKFormState &s) {
        if (s.selectedModule.isEmpty() || !s.modules.contains(s.selectedModule))
            s.selectedModule = s.modules.isEmpty() ? QString() : s.modules.first();
    });
    m_suppressModuleChangeHandling = false;
    assign(m_isLoadingProject, false);
    setDiscoverPhase(IPABuildPhase::idle);
    persist();
    co_await inspectSelectedModule(true);
}

// ---- SDK -------------------------------------------------------------------------------------------

void APKFormController::startSDKRefresh() {
    refreshSDK(m_state.gradleRootPath.isEmpty() ? std::nullopt : std::optional<QString>(m_state.gradleRootPath));
}

QCoro::Task<void> APKFormController::refreshSDK(std::optional<QString> root) {
    // A lookup for the previous project must not land on this one.
    const ResultGuard guard(this, m_sdkGeneration);
    auto discover = m_services.discoverSDK;
    auto discovering = runOffThread([discover, root] { return discover(root); });
    const auto outcome = co_await discovering;
    if (!guard.stillCurrent() || !outcome)
        co_return;
    const AndroidToolchain::SDKInfo sdk = *outcome;
    change([&](APKFormState &s) { s.sdk = sdk; });
}

// ---- module, variants and versions ------------------------------------------------------------------

QCoro::Task<void> APKFormController::inspectSelectedModule(bool overwriteVersions) {
    if (m_state.gradleRootPath.isEmpty() || m_state.selectedModule.isEmpty())
        co_return;
    const ResultGuard guard(this, m_inspectGeneration);
    assign(m_isInspectingModule, true);
    struct Read {
        ModuleInfo info;
        std::optional<QPair<QString, bool>> javaHomeProbe;
        std::optional<InstalledJVM> probed;
    };
    auto inspect = m_services.inspectModule;
    auto probe = m_services.probeJDK;
    const QString root = m_state.gradleRootPath;
    const QString module = m_state.selectedModule;
    // The hint's Gradle Java home is probed here, off the GUI thread, so neither the JDK choice
    // nor its notice has to run java while the window waits.
    auto inspecting = runOffThread([inspect, probe, root, module] {
        Read read{inspect(root, module), std::nullopt, std::nullopt};
        if (read.info.jvmHint.javaHome && probe) {
            read.probed = probe(*read.info.jvmHint.javaHome);
            read.javaHomeProbe = QPair<QString, bool>(*read.info.jvmHint.javaHome, read.probed.has_value());
        }
        return read;
    });
    const auto outcome = co_await inspecting;
    if (!guard.stillCurrent())
        co_return;
    if (!outcome) {
        assign(m_isInspectingModule, false);
        co_return;
    }
    m_gradleJavaHomeProbe = outcome->javaHomeProbe;
    m_probedGradleJavaHome = outcome->probed;
    applyModuleInfo(outcome->info, overwriteVersions);
}

void APKFormController::applyModuleInfo(const ModuleInfo &info, bool overwriteVersions) {
    change([&](APKFormState &s) {
        s.flavors = info.productFlavors;
        s.flavorDimensions = info.flavorDimensions;
        s.flavorsByDimension = info.flavorsByDimension;
        if (!info.buildTypes.isEmpty())
            s.buildTypes = info.buildTypes;
    });
    reconcileVariantSelection(info);
    const AndroidProjectInspector::VariantVersions versions =
        AndroidProjectInspector::variantVersions(m_state.primaryFlavors(), info.variantCatalog);
    const QString name = versions.name.value_or(info.versionName);
    const QString code = versions.code.value_or(info.versionCode);
    change([&](APKFormState &s) {
        s.moduleInfo = info;
        s.projectVersionName = name;
        s.projectVersionCode = code;
    });
    resolveAppIdentity();
    m_projectJVMHint = info.jvmHint;
    applyProjectJVMHint();
    change([&](APKFormState &s) {
        if (overwriteVersions || s.versionName.isEmpty())
            s.versionName = name;
        if (overwriteVersions || s.versionCode.isEmpty())
            s.versionCode = code;
    });
    assign(m_isInspectingModule, false);
    syncReleaseMetadata();
    persist();
}

void APKFormController::reconcileVariantSelection(const ModuleInfo &info) {
    m_suppressModuleChangeHandling = true;
    change([&](APKFormState &s) {
        QStringList withFlavors;
        for (const QString &dimension : info.flavorDimensions)
            if (!info.flavorsByDimension.value(dimension).isEmpty())
                withFlavors << dimension;
        QStringList legacy{s.selectedFlavor};
        if (!s.selectedFlavor.isEmpty() && !withFlavors.isEmpty())
            if (const auto split = AndroidProjectInspector::matchFlavorCombination(s.selectedFlavor, withFlavors,
                                                                                  info.flavorsByDimension))
                legacy = *split;
        QHash<QString, QSet<QString>> chosen;
        for (const QString &dimension : withFlavors) {
            const QStringList declared = info.flavorsByDimension.value(dimension);
            QSet<QString> kept;
            for (const QString &flavor : s.selectedFlavorsByDimension.value(dimension))
                if (declared.contains(flavor))
                    kept.insert(flavor);
            if (kept.isEmpty())
                for (const QString &flavor : declared)
                    if (legacy.contains(flavor)) {
                        kept.insert(flavor);
                        break;
                    }
            if (kept.isEmpty())
                kept.insert(declared.first());
            chosen.insert(dimension, kept);
        }
        if (chosen != s.selectedFlavorsByDimension)
            s.selectedFlavorsByDimension = chosen;

        QSet<QString> types;
        for (const QString &type : s.selectedBuildTypes)
            if (s.buildTypes.contains(type))
                types.insert(type);
        if (types.isEmpty()) {
            if (s.buildTypes.contains(s.selectedBuildType))
                types.insert(s.selectedBuildType);
            else if (s.buildTypes.contains(QStringLiteral("release")))
                types.insert(QStringLiteral("release"));
            else if (!s.buildTypes.isEmpty())
                types.insert(s.buildTypes.first());
        }
        if (types != s.selectedBuildTypes)
            s.selectedBuildTypes = types;
        s.syncPrimarySelection();
    });
    m_suppressModuleChangeHandling = false;
}

void APKFormController::resolveAppIdentity() {
    if (!m_state.moduleInfo)
        return;
    const ModuleInfo &info = *m_state.moduleInfo;
    const AndroidProjectInspector::VariantIdentity identity = AndroidProjectInspector::resolveAppName(
        m_state.primaryFlavors(), m_state.selectedBuildType, info.appName, info.applicationId, info.variantCatalog);
    change([&](APKFormState &s) {
        s.projectDisplayName = identity.appName;
        s.applicationId = identity.applicationId;
    });
}

void APKFormController::applyVariantVersions() {
    if (!m_state.moduleInfo)
        return;
    const ModuleInfo &info = *m_state.moduleInfo;
    const AndroidProjectInspector::VariantVersions versions =
        AndroidProjectInspector::variantVersions(m_state.primaryFlavors(), info.variantCatalog);
    const QString name = versions.name.value_or(info.versionName);
    const QString code = versions.code.value_or(info.versionCode);
    change([&](APKFormState &s) {
        // A version the user typed stays; one that still follows the project moves with it.
        if (s.versionName == s.projectVersionName)
            s.versionName = name;
        if (s.versionCode == s.projectVersionCode)
            s.versionCode = code;
        s.projectVersionName = name;
        s.projectVersionCode = code;
    });
    // The release metadata follows the version fields, as it does when the user edits them.
    syncReleaseMetadata();
}

void APKFormController::syncReleaseMetadata() {
    change([&](APKFormState &s) {
        s.metadata.packageId = s.applicationId;
        s.metadata.version = s.versionName;
        s.metadata.buildNumber = s.versionCode;
        if (!s.projectDisplayName.isEmpty())
            s.metadata.appName = s.projectDisplayName;
    });
}

void APKFormController::moduleDidChange(const QString &previous, const QString &current) {
    if (m_suppressModuleChangeHandling || previous == current || current.isEmpty() || m_state.gradleRootPath.isEmpty())
        return;
    persist();
    inspectSelectedModule(true);
}

void APKFormController::variantSelectionDidChange() {
    if (m_suppressModuleChangeHandling)
        return;
    const QString applicationId = m_state.applicationId;
    const QString displayName = m_state.projectDisplayName;
    change([](APKFormState &s) { s.syncPrimarySelection(); });
    resolveAppIdentity();
    applyVariantVersions();
    if (m_state.applicationId != applicationId || m_state.projectDisplayName != displayName)
        syncReleaseMetadata();
    persist();
}

// ---- JDKs ------------------------------------------------------------------------------------------

void APKFormController::refreshInstalledJVMs() {
    if (m_isLoadingJVMs)
        return;
    assign(m_isLoadingJVMs, true);
    loadInstalledJVMs();
}

QCoro::Task<void> APKFormController::loadInstalledJVMs() {
    const ResultGuard guard(this);
    auto list = m_services.installedJVMs;
    auto listing = runOffThread([list] { return list ? list() : QList<InstalledJVM>(); });
    const auto outcome = co_await listing;
    if (!guard.stillCurrent())
        co_return;
    const QList<InstalledJVM> jvms = outcome.valueOr(QList<InstalledJVM>());
    change([&](APKFormState &s) { s.installedJVMs = jvms; });
    if (apkHintSaysSomething(m_projectJVMHint)) {
        applyProjectJVMHint();
    } else if (!m_state.selectedJVM()) {
        const std::optional<InstalledJVM> preferred = JDKDiscovery::preferred(m_state.installedJVMs);
        change([&](APKFormState &s) { s.selectedJavaHome = preferred ? preferred->home : QString(); });
    }
    assign(m_isLoadingJVMs, false);
    persist();
}

void APKFormController::applyProjectJVMHint() {
    const AndroidProjectInspector::JVMHint &hint = m_projectJVMHint;
    if (!hint.requiredMajor && !hint.javaHome && !hint.requiredName && !hint.compileTarget && !hint.gradleVersion) {
        assign(m_projectJavaHome, QString());
        return;
    }
    if (hint.javaHome) {
        const QString wanted = *hint.javaHome;
        const QString resolved = JDKDiscovery::resolvedHome(wanted);
        const bool listed = std::any_of(m_state.installedJVMs.begin(), m_state.installedJVMs.end(),
                                        [&](const InstalledJVM &jvm) { return jvm.home == wanted || jvm.home == resolved; });
        if (!listed && m_probedGradleJavaHome && m_gradleJavaHomeProbe && m_gradleJavaHomeProbe->first == wanted) {
            const InstalledJVM probed = *m_probedGradleJavaHome;
            change([&](APKFormState &s) { s.installedJVMs.prepend(probed); });
        }
    }
    if (const std::optional<InstalledJVM> match = JDKDiscovery::match(hint, m_state.installedJVMs)) {
        assign(m_projectJavaHome, match->home);
        if (m_state.selectedJavaHome != match->home) {
            change([&](APKFormState &s) { s.selectedJavaHome = match->home; });
            persist();
        }
        return;
    }
    assign(m_projectJavaHome, QString());
    if (m_state.selectedJVM())
        return;
    const std::optional<InstalledJVM> preferred = JDKDiscovery::preferred(m_state.installedJVMs);
    change([&](APKFormState &s) { s.selectedJavaHome = preferred ? preferred->home : QString(); });
}

std::optional<QString> APKFormController::jdkCompatibilityNotice() const {
    const AndroidProjectInspector::JVMHint &hint = m_projectJVMHint;
    if (!apkHintSaysSomething(hint) || m_state.installedJVMs.isEmpty())
        return std::nullopt;
    if (hint.javaHome && m_gradleJavaHomeProbe && m_gradleJavaHomeProbe->first == *hint.javaHome &&
        !m_gradleJavaHomeProbe->second)
        return apkProjectText("org.gradle.java.home 경로에 JDK 가 없습니다: %1").arg(*hint.javaHome);
    if (hint.requiredMajor &&
        std::none_of(m_state.installedJVMs.begin(), m_state.installedJVMs.end(),
                     [&](const InstalledJVM &jvm) { return jvm.major == *hint.requiredMajor; }))
        //: %1 is the JDK's version with its particle: "17 이".
        return apkProjectText("프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.")
            .arg(TextRules::withParticle(QString::number(*hint.requiredMajor), TextRules::Particle::subject));
    const std::optional<InstalledJVM> selected = m_state.selectedJVM();
    if (!selected)
        return std::nullopt;
    const int major = selected->major;
    const QString gradle = hint.gradleVersion.value_or(QString());
    if (hint.gradleMinJDK && major < *hint.gradleMinJDK)
        //: %1 is the Gradle version with its particle: "8.5 는".
        return apkProjectText("Gradle %1 JDK %2 이상이 필요합니다.")
            .arg(TextRules::withParticle(gradle, TextRules::Particle::topic))
            .arg(*hint.gradleMinJDK);
    if (hint.gradleMaxJDK && major > *hint.gradleMaxJDK)
        //: %1 is the Gradle version with its particle: "8.5 는".
        return apkProjectText("Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.")
            .arg(TextRules::withParticle(gradle, TextRules::Particle::topic))
            .arg(*hint.gradleMaxJDK)
            .arg(major);
    if (hint.compileTarget && major < *hint.compileTarget)
        return apkProjectText("컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.")
            .arg(*hint.compileTarget)
            .arg(major);
    return std::nullopt;
}

std::optional<QString> APKFormController::sdkNotice() const {
    if (m_state.gradleRootPath.isEmpty())
        return std::nullopt;
    const AndroidToolchain::SDKInfo &sdk = m_state.sdk;
    if (!sdk.exists || sdk.path.isEmpty())
        return apkProjectText("Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.");
    if (sdk.localPropertiesExists && !sdk.localPropertiesSDKDir.isEmpty())
        return std::nullopt;
    return apkProjectText("local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).").arg(sdk.source);
}
