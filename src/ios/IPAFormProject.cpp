#include "ios/IPAFormController.h"

#include "ios/IPAFormSigning.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

} // namespace

// ---- loading a project --------------------------------------------------------------------------

QCoro::Task<void> IPAFormController::openProject(QString path) { return loadProject(std::move(path), false); }

QCoro::Task<void> IPAFormController::reloadProjectFile() {
    return loadProject(m_state.projectFilePath, true);
}

QCoro::Task<void> IPAFormController::discoverProjectInFolder() {
    return loadProject(m_state.projectFolderPath, true);
}

QCoro::Task<void> IPAFormController::loadProject(QString path, bool keepNotice) {
    const ResultGuard guard(this, m_loadProjectGeneration);
    setDiscoverPhase(IPABuildPhase::analyzingProject);
    assign(m_state.isLoadingSchemes, true);
    // A settings read of the previous project is dropped when it arrives.
    m_bundleResolveGeneration.invalidate();
    assign(m_state.isResolvingBundleID, false);
    setDiscoverError(QString());
    if (!keepNotice)
        setNotice(QString());

    auto resolve = m_services.resolveProject;
    auto finding = runOffThread([resolve, path] { return resolve(path); });
    const auto found = co_await finding;
    if (!guard.stillCurrent())
        co_return;
    const std::optional<IPAProjectInspector::ProjectLocation> location = found.valueOr(std::nullopt);
    if (!location) {
        setProjectFilePathValue(QString());
        // Nothing of the previous project stays offered once this one could not be read.
        assign(m_state.allSchemes, QStringList());
        assign(m_state.appSchemes, QStringList());
        assign(m_state.schemes, QStringList());
        assign(m_state.configurations, QStringList());
        m_listedConfigurations.clear();
        setSelectedScheme(QString());
        assign(m_state.isLoadingSchemes, false);
        setDiscoverError(tr(".xcworkspace / .xcodeproj 를 찾지 못했습니다."));
        setDiscoverPhase(IPABuildPhase::failed);
        m_gitBar->reset();
        co_return;
    }

    setProjectFilePathValue(location->path);
    assign(m_state.isWorkspace, location->isWorkspace);
    setProjectFolderPathValue(QFileInfo(location->path).absolutePath());
    assign(m_state.schemes, QStringList());
    assign(m_state.configurations, QStringList());
    m_listedConfigurations.clear();
    assign(m_state.configurationWarning, QString());
    m_gitBar->refreshGit();

    m_projectFiles = std::make_shared<ProjectFileCache>();
    auto read = m_services.readSchemeLists;
    auto listing = runOffThread(*m_services.tools, [read, location, files = m_projectFiles] { return read(*location, files.get()); });
    const auto lists = co_await listing;
    if (!guard.stillCurrent())
        co_return;
    if (!lists) {
        m_suppressSchemeChangeHandling = false;
        assign(m_state.allSchemes, QStringList());
        assign(m_state.appSchemes, QStringList());
        setDiscoverError(lists.errorText());
        setDiscoverPhase(IPABuildPhase::failed);
        assign(m_state.isLoadingSchemes, false);
        co_return;
    }

    assign(m_state.allSchemes, lists->allSchemes);
    assign(m_state.appSchemes, lists->appSchemes);
    assign(m_state.schemes, m_state.showAllSchemes ? m_state.allSchemes : m_state.appSchemes);
    m_listedConfigurations = lists->configurations;
    // The settings read below covers the new scheme; the page must not start a second one.
    m_suppressSchemeChangeHandling = true;
    if (m_state.selectedScheme.isEmpty() || !m_state.schemes.contains(m_state.selectedScheme))
        setSelectedScheme(m_state.schemes.isEmpty() ? QString() : m_state.schemes.first());
    m_suppressSchemeChangeHandling = false;
    assign(m_state.isLoadingSchemes, false);
    setDiscoverPhase(IPABuildPhase::idle);
    saveProjectSelection();

    co_await resolveSchemeSettings(!keepNotice);
    if (guard.stillCurrent())
        setDiscoverError(QString());
}

void IPAFormController::chooseOutputFolder(const QString &path) {
    if (path.isEmpty())
        return;
    assign(m_state.outputFolderPath, path);
    saveProjectSelection();
    const QString text = tr("출력 폴더: ") + path;
    setNotice(text);
    m_state.infoNoticeText = text;
}

void IPAFormController::handleSchemeChange(const QString &oldScheme, const QString &newScheme) {
    if (m_suppressSchemeChangeHandling || newScheme == oldScheme || newScheme.isEmpty() ||
        m_state.projectFilePath.isEmpty() || m_state.isLoadingSchemes)
        return;
    resolveSchemeSettings(true);
}

void IPAFormController::applyProjectVersions() {
    IPAReleaseMetadata metadata = m_state.metadata;
    // The bundle ID as the job will carry it: a value read with a line break is still that ID.
    metadata.packageId = TextRules::trimmed(m_state.bundleIdentifier);
    metadata.version = m_state.marketingVersion;
    metadata.buildNumber = m_state.buildVersion;
    if (!m_state.projectDisplayName.isEmpty()) metadata.appName = m_state.projectDisplayName;
    setMetadata(metadata);
}

// ---- a scheme's settings ------------------------------------------------------------------------

QCoro::Task<void> IPAFormController::resolveSchemeSettings(bool passThrough) {
    const ResultGuard guard(this, m_bundleResolveGeneration);
    assign(m_state.isResolvingBundleID, true);
    if (m_state.projectFilePath.isEmpty()) {
        m_state.resolvedEmbeddedTargets.reset();
        m_signing->refilterProfiles();
        if (guard.stillCurrent()) assign(m_state.isResolvingBundleID, false);
        co_return;
    }
    SchemeSettingsRequest request;
    request.location = {m_state.projectFilePath, m_state.isWorkspace};
    request.projectFolder = m_state.projectFolderPath;
    request.scheme = m_state.selectedScheme;
    request.configuration = m_state.selectedConfiguration;
    request.passThrough = passThrough;
    request.projectFiles = m_projectFiles ? m_projectFiles : std::make_shared<ProjectFileCache>();
    auto read = m_services.readSchemeSettings;
    auto reading = runOffThread(*m_services.tools, [read, request] { return read(request); });
    const auto outcome = co_await reading;
    // A newer read owns the busy flag and clears it when it ends.
    if (!guard.stillCurrent())
        co_return;
    if (!outcome) {
        assign(m_state.isResolvingBundleID, false);
        co_return;
    }
    const TargetBuildSettings &settings = outcome->settings;
    m_state.resolvedEmbeddedTargets = outcome->targets;
    applyConfigurations(settings);
    if (settings.bundleIdentifier && !settings.bundleIdentifier->isEmpty())
        setBundleIdentifier(*settings.bundleIdentifier);
    assign(m_state.projectMarketingVersion, settings.marketingVersion.value_or(QString()));
    assign(m_state.projectBuildVersion, settings.buildVersion.value_or(QString()));
    if (!m_state.projectMarketingVersion.isEmpty()) setMarketingVersion(m_state.projectMarketingVersion);
    if (!m_state.projectBuildVersion.isEmpty()) setBuildVersion(m_state.projectBuildVersion);
    QString display = TextRules::trimmed(settings.displayName.value_or(QString()));
    // A name that still holds a build variable was not resolved: the scheme name reads better.
    if (display.isEmpty() || display.contains(QLatin1String("$(")) || display.contains(QLatin1String("${")))
        display = m_state.selectedScheme;
    assign(m_state.projectDisplayName, display);
    if (!display.isEmpty()) {
        IPAReleaseMetadata metadata = m_state.metadata;
        metadata.appName = display;
        setMetadata(metadata);
    }
    m_signing->refilterProfiles();
    applyProjectVersions();
    saveProjectSelection();
    if (guard.stillCurrent()) assign(m_state.isResolvingBundleID, false);
}

void IPAFormController::applyConfigurations(const TargetBuildSettings &settings) {
    const QStringList list = settings.configurations.isEmpty() ? m_listedConfigurations : settings.configurations;
    QString target;
    if (settings.resolvedConfiguration)
        target = *settings.resolvedConfiguration;
    else if (!list.isEmpty())
        target = list.contains(m_state.selectedConfiguration) ? m_state.selectedConfiguration
                 : list.contains(QStringLiteral("Release"))   ? QStringLiteral("Release")
                                                              : list.first();
    assign(m_state.configurations, list);
    m_appliedConfiguration = target;
    setSelectedConfiguration(target);
    assign(m_state.configurationWarning,
           archiveConfigurationNotice(settings.archiveConfiguration, list, settings.defaultConfiguration)
               .value_or(QString()));
}

void IPAFormController::configurationChanged(const QString &configuration) {
    if (configuration == m_appliedConfiguration || configuration.isEmpty() || m_state.projectFilePath.isEmpty() ||
        m_state.selectedScheme.isEmpty() || m_state.isLoadingSchemes)
        return;
    resolveSchemeSettings(false);
}

std::optional<QString> IPAFormController::archiveConfigurationNotice(const std::optional<QString> &archiveConfiguration,
                                                                    const QStringList &configurations,
                                                                    const std::optional<QString> &defaultConfiguration) {
    if (!archiveConfiguration || configurations.isEmpty() || configurations.contains(*archiveConfiguration))
        return std::nullopt;
    //: %1 is the configuration in brackets with its particle: "「Release」 가".
    QString notice = tr("스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.")
                         .arg(TextRules::withParticle(QStringLiteral("「%1」").arg(*archiveConfiguration),
                                                      TextRules::Particle::subject));
    if (defaultConfiguration && configurations.contains(*defaultConfiguration))
        //: %1 is the configuration in brackets with its particle: "「Release」 로".
        notice += QLatin1Char(' ') + tr("스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.")
                                         .arg(TextRules::withParticle(QStringLiteral("「%1」").arg(*defaultConfiguration),
                                                                      TextRules::Particle::toward));
    return notice;
}

// ---- Git ----------------------------------------------------------------------------------------

void IPAFormController::switchGitBranch(const QString &name) {
    const QString branch = TextRules::trimmed(name);
    if (branch.isEmpty() || (branch == git().branch && !git().isDetached))
        return;
    if (git().repositoryPath.isEmpty() || git().isSwitching)
        return;
    // Git would read such a name as an option; it never comes from a real branch list.
    if (branch.startsWith(QLatin1Char('-'))) {
        setNotice(tr("브랜치를 바꾸지 못했습니다. ") + GitService::GitError(GitService::GitError::Kind::invalidBranchName).message());
        return;
    }
    runBranchSwitch(branch);
}

QCoro::Task<void> IPAFormController::runBranchSwitch(QString name) {
    const ResultGuard guard(this);
    ++m_state.pendingCheckoutReloads;
    m_gitBar->setSwitching(true);
    emit formChanged();

    auto checkout = m_services.checkout;
    const QString folder = git().repositoryPath;
    auto checkingOut = runOffThread(*m_services.tools, [checkout, name, folder] { checkout(name, folder); });
    const auto outcome = co_await checkingOut;
    if (!guard.stillCurrent())
        co_return;
    m_gitBar->setSwitching(false);
    if (!outcome) {
        setNotice(tr("브랜치를 바꾸지 못했습니다. ") + outcome.errorText());
        co_await m_gitBar->refreshGit();
    } else {
        //: %1 is the branch with its particle: "main 으로".
        const QString text = tr("브랜치를 %1 바꿨습니다.").arg(TextRules::withParticle(name, TextRules::Particle::toward));
        setNotice(text);
        m_state.infoNoticeText = text;
        co_await m_gitBar->refreshGit();
        if (guard.stillCurrent() && !m_state.projectFilePath.isEmpty())
            co_await loadProject(m_state.projectFilePath, true);
    }
    if (!guard.stillCurrent())
        co_return;
    --m_state.pendingCheckoutReloads;
    emit formChanged();
}
