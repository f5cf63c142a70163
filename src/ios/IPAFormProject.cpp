#include "ios/IPAFormController.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

} // namespace

// ---- loading a project --------------------------------------------------------------------------

QCoro::Task<void> IPAFormController::openProject(QString path) { return loadProject(std::move(path), false); }

QCoro::Task<void> IPAFormController::reloadProjectFile() { return loadProject(m_projectFilePath, true); }

QCoro::Task<void> IPAFormController::discoverProjectInFolder() { return loadProject(m_projectFolderPath, true); }

QCoro::Task<void> IPAFormController::loadProject(QString path, bool keepNotice) {
    const ResultGuard guard(this, m_loadProjectGeneration);
    assign(m_discoverPhase, IPABuildPhase::analyzingProject);
    assign(m_isLoadingSchemes, true);
    // A settings read of the previous project is dropped when it arrives.
    m_bundleResolveGeneration.invalidate();
    assign(m_isResolvingBundleID, false);
    assign(m_discoverError, QString());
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
        assign(m_allSchemes, QStringList());
        assign(m_appSchemes, QStringList());
        assign(m_schemes, QStringList());
        assign(m_configurations, QStringList());
        m_listedConfigurations.clear();
        setSelectedScheme(QString());
        assign(m_isLoadingSchemes, false);
        assign(m_discoverError, tr(".xcworkspace / .xcodeproj 를 찾지 못했습니다."));
        assign(m_discoverPhase, IPABuildPhase::failed);
        setGit(ProjectGitState());
        co_return;
    }

    setProjectFilePathValue(location->path);
    assign(m_isWorkspace, location->isWorkspace);
    setProjectFolderPathValue(QFileInfo(location->path).absolutePath());
    assign(m_schemes, QStringList());
    assign(m_configurations, QStringList());
    m_listedConfigurations.clear();
    assign(m_configurationWarning, QString());
    refreshGitStatus();

    m_projectFiles = std::make_shared<ProjectFileCache>();
    auto read = m_services.readSchemeLists;
    auto listing = runOffThread([read, location, files = m_projectFiles] { return read(*location, files.get()); });
    const auto lists = co_await listing;
    if (!guard.stillCurrent())
        co_return;
    if (!lists) {
        m_suppressSchemeChangeHandling = false;
        assign(m_allSchemes, QStringList());
        assign(m_appSchemes, QStringList());
        assign(m_discoverError, lists.errorText());
        assign(m_discoverPhase, IPABuildPhase::failed);
        assign(m_isLoadingSchemes, false);
        co_return;
    }

    assign(m_allSchemes, lists->allSchemes);
    assign(m_appSchemes, lists->appSchemes);
    assign(m_schemes, m_showAllSchemes ? m_allSchemes : m_appSchemes);
    m_listedConfigurations = lists->configurations;
    // The settings read below covers the new scheme; the page must not start a second one.
    m_suppressSchemeChangeHandling = true;
    if (m_selectedScheme.isEmpty() || !m_schemes.contains(m_selectedScheme))
        setSelectedScheme(m_schemes.isEmpty() ? QString() : m_schemes.first());
    m_suppressSchemeChangeHandling = false;
    assign(m_isLoadingSchemes, false);
    assign(m_discoverPhase, IPABuildPhase::idle);
    saveProjectSelection();

    co_await resolveSchemeSettings(!keepNotice);
    if (guard.stillCurrent())
        assign(m_discoverError, QString());
}

void IPAFormController::chooseOutputFolder(const QString &path) {
    if (path.isEmpty())
        return;
    assign(m_outputFolderPath, path);
    saveProjectSelection();
    const QString text = tr("출력 폴더: ") + path;
    setNotice(text);
    m_infoNoticeText = text;
}

void IPAFormController::handleSchemeChange(const QString &oldScheme, const QString &newScheme) {
    if (m_suppressSchemeChangeHandling || newScheme == oldScheme || newScheme.isEmpty() || m_projectFilePath.isEmpty() ||
        m_isLoadingSchemes)
        return;
    resolveSchemeSettings(true);
}

void IPAFormController::applyProjectVersions() {
    IPAReleaseMetadata metadata = m_metadata;
    // The bundle ID as the job will carry it: a value read with a line break is still that ID.
    metadata.packageId = TextRules::trimmed(m_bundleIdentifier);
    metadata.version = m_marketingVersion;
    metadata.buildNumber = m_buildVersion;
    if (!m_projectDisplayName.isEmpty())
        metadata.appName = m_projectDisplayName;
    setMetadata(metadata);
}

// ---- a scheme's settings ------------------------------------------------------------------------

QCoro::Task<void> IPAFormController::resolveSchemeSettings(bool passThrough) {
    const ResultGuard guard(this, m_bundleResolveGeneration);
    assign(m_isResolvingBundleID, true);
    if (m_projectFilePath.isEmpty()) {
        m_resolvedEmbeddedTargets.reset();
        refilterProfiles();
        if (guard.stillCurrent())
            assign(m_isResolvingBundleID, false);
        co_return;
    }
    SchemeSettingsRequest request;
    request.location = {m_projectFilePath, m_isWorkspace};
    request.projectFolder = m_projectFolderPath;
    request.scheme = m_selectedScheme;
    request.configuration = m_selectedConfiguration;
    request.passThrough = passThrough;
    request.projectFiles = m_projectFiles ? m_projectFiles : std::make_shared<ProjectFileCache>();
    auto read = m_services.readSchemeSettings;
    auto reading = runOffThread([read, request] { return read(request); });
    const auto outcome = co_await reading;
    // A newer read owns the busy flag and clears it when it ends.
    if (!guard.stillCurrent())
        co_return;
    if (!outcome) {
        assign(m_isResolvingBundleID, false);
        co_return;
    }
    const TargetBuildSettings &settings = outcome->settings;
    m_resolvedEmbeddedTargets = outcome->targets;
    applyConfigurations(settings);
    if (settings.bundleIdentifier && !settings.bundleIdentifier->isEmpty())
        setBundleIdentifier(*settings.bundleIdentifier);
    assign(m_projectMarketingVersion, settings.marketingVersion.value_or(QString()));
    assign(m_projectBuildVersion, settings.buildVersion.value_or(QString()));
    if (!m_projectMarketingVersion.isEmpty())
        setMarketingVersion(m_projectMarketingVersion);
    if (!m_projectBuildVersion.isEmpty())
        setBuildVersion(m_projectBuildVersion);
    QString display = TextRules::trimmed(settings.displayName.value_or(QString()));
    // A name that still holds a build variable was not resolved: the scheme name reads better.
    if (display.isEmpty() || display.contains(QLatin1String("$(")) || display.contains(QLatin1String("${")))
        display = m_selectedScheme;
    assign(m_projectDisplayName, display);
    if (!display.isEmpty()) {
        IPAReleaseMetadata metadata = m_metadata;
        metadata.appName = display;
        setMetadata(metadata);
    }
    refilterProfiles();
    applyProjectVersions();
    saveProjectSelection();
    if (guard.stillCurrent())
        assign(m_isResolvingBundleID, false);
}

void IPAFormController::applyConfigurations(const TargetBuildSettings &settings) {
    const QStringList list = settings.configurations.isEmpty() ? m_listedConfigurations : settings.configurations;
    QString target;
    if (settings.resolvedConfiguration)
        target = *settings.resolvedConfiguration;
    else if (!list.isEmpty())
        target = list.contains(m_selectedConfiguration) ? m_selectedConfiguration
                 : list.contains(QStringLiteral("Release")) ? QStringLiteral("Release")
                                                           : list.first();
    assign(m_configurations, list);
    m_appliedConfiguration = target;
    setSelectedConfiguration(target);
    assign(m_configurationWarning,
           archiveConfigurationNotice(settings.archiveConfiguration, list, settings.defaultConfiguration).value_or(QString()));
}

void IPAFormController::configurationChanged(const QString &configuration) {
    if (configuration == m_appliedConfiguration || configuration.isEmpty() || m_projectFilePath.isEmpty() ||
        m_selectedScheme.isEmpty() || m_isLoadingSchemes)
        return;
    resolveSchemeSettings(false);
}

QStringList IPAFormController::filterAppSchemes(const QStringList &schemes, const QMap<QString, QString> &schemeFiles,
                                                const QSet<QString> &appTargets) {
    return IPAProjectInspector::filterAppSchemes(schemes, schemeFiles, appTargets);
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

QCoro::Task<void> IPAFormController::refreshGitStatus() {
    const ResultGuard guard(this, m_gitGeneration);
    const QString path = m_projectFilePath.isEmpty() ? m_projectFolderPath : m_projectFilePath;
    if (path.isEmpty()) {
        setGit(ProjectGitState());
        co_return;
    }
    ProjectGitState loading = m_git;
    loading.isLoading = true;
    setGit(loading);

    auto status = m_services.gitStatus;
    // Local branches first, so the bar is usable at once; the remote ones follow.
    for (int pass = 0; pass < 2; ++pass) {
        const bool remotes = pass == 1;
        auto reading = runOffThread([status, path, remotes] { return status(path, remotes); });
        const auto outcome = co_await reading;
        if (!guard.stillCurrent())
            co_return;
        if (!outcome) {
            ProjectGitState failed = remotes ? m_git : ProjectGitState();
            failed.isLoading = false;
            setGit(failed);
            co_return;
        }
        ProjectGitState read = ProjectGitState::fromStatus(*outcome);
        read.isLoading = !remotes;
        // A switch may still be running while a status read ends.
        read.isSwitching = m_git.isSwitching;
        setGit(read);
    }
}

void IPAFormController::switchGitBranch(const QString &name) {
    const QString branch = TextRules::trimmed(name);
    if (branch.isEmpty() || (branch == m_git.branch && !m_git.isDetached))
        return;
    if (m_git.repositoryPath.isEmpty() || m_git.isSwitching)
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
    ++m_pendingCheckoutReloads;
    ProjectGitState switching = m_git;
    switching.isSwitching = true;
    setGit(switching);
    emit formChanged();

    auto checkout = m_services.checkout;
    const QString folder = m_git.repositoryPath;
    auto checkingOut = runOffThread([checkout, name, folder] { checkout(name, folder); });
    const auto outcome = co_await checkingOut;
    if (!guard.stillCurrent())
        co_return;
    ProjectGitState after = m_git;
    after.isSwitching = false;
    setGit(after);
    if (!outcome) {
        setNotice(tr("브랜치를 바꾸지 못했습니다. ") + outcome.errorText());
        co_await refreshGitStatus();
    } else {
        //: %1 is the branch with its particle: "main 으로".
        const QString text = tr("브랜치를 %1 바꿨습니다.").arg(TextRules::withParticle(name, TextRules::Particle::toward));
        setNotice(text);
        m_infoNoticeText = text;
        co_await refreshGitStatus();
        if (guard.stillCurrent() && !m_projectFilePath.isEmpty())
            co_await loadProject(m_projectFilePath, true);
    }
    if (!guard.stillCurrent())
        co_return;
    --m_pendingCheckoutReloads;
    emit formChanged();
}
