#include "ios/IPAFormController.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QFileInfo>

IPAFormController::IPAFormController(Defaults &defaults, QObject *parent)
    : IPAFormController(defaults, standardServices(defaults), parent) {}

IPAFormController::IPAFormController(Defaults &defaults, Services services, QObject *parent)
    : ReleaseFormModel(parent), m_defaults(defaults), m_services(std::move(services)),
      m_gitBar(std::make_unique<FormGitBar>(
          FormGitBar::Hooks{[this] { return m_projectFilePath.isEmpty() ? m_projectFolderPath : m_projectFilePath; },
                            [this](const QString &name) { switchGitBranch(name); }},
          m_services.gitStatus)) {
    connect(m_gitBar.get(), &FormGitBar::gitChanged, this, &ReleaseFormModel::formChanged);
    restoreDefaults();
}

IPAFormController::~IPAFormController() = default;

void IPAFormController::start() {
    if (m_started)
        return;
    m_started = true;
    reloadSigningAssets();
    if (!m_projectFilePath.isEmpty() && QFileInfo::exists(m_projectFilePath))
        reloadProjectFile();
    else if (!m_projectFolderPath.isEmpty())
        discoverProjectInFolder();
    refreshConnectKey();
}

// ---- sections ---------------------------------------------------------------------------------

QString IPAFormController::sectionRawValue(Section section) {
    switch (section) {
    case Section::project: return QStringLiteral("project");
    case Section::signing: return QStringLiteral("signing");
    case Section::options: return QStringLiteral("options");
    case Section::release: return QStringLiteral("release");
    }
    return {};
}

std::optional<IPAFormController::Section> IPAFormController::sectionFromRawValue(const QString &raw) {
    for (Section section : allSections())
        if (sectionRawValue(section) == raw)
            return section;
    return std::nullopt;
}

QString IPAFormController::sectionTitle(Section section) {
    switch (section) {
    case Section::project: return QCoreApplication::translate("IPAFormController", "프로젝트");
    case Section::signing: return QCoreApplication::translate("IPAFormController", "서명 · Export");
    case Section::options: return QCoreApplication::translate("IPAFormController", "산출물 옵션");
    case Section::release: return QCoreApplication::translate("IPAFormController", "배포 정보 · 저장");
    }
    return {};
}

// ---- setters ----------------------------------------------------------------------------------

void IPAFormController::setMetadata(const IPAReleaseMetadata &metadata) { assign(m_metadata, metadata); }

void IPAFormController::setShowAllSchemes(bool show) {
    if (!assign(m_showAllSchemes, show))
        return;
    m_defaults.setBoolean(showAllSchemesKey, show);
    applySchemeFilter();
}

void IPAFormController::setSelectedScheme(const QString &scheme) {
    const QString old = m_selectedScheme;
    if (assign(m_selectedScheme, scheme))
        emit selectedSchemeChanged(old, scheme);
}

void IPAFormController::setSelectedConfiguration(const QString &configuration) {
    assign(m_selectedConfiguration, configuration);
}

void IPAFormController::setMarketingVersion(const QString &version) {
    if (assign(m_marketingVersion, version))
        emit marketingVersionChanged();
}

void IPAFormController::setBuildVersion(const QString &version) {
    if (assign(m_buildVersion, version))
        emit buildVersionChanged();
}

void IPAFormController::setSigningStyle(IPASigningStyle style) { assign(m_signingStyle, style); }
// Which profiles fit depends on the method, so each bundle's choice is looked at again.
void IPAFormController::setExportMethod(IPAExportMethod method) {
    if (assign(m_exportMethod, method))
        refreshExportProfiles();
}
void IPAFormController::setShowAdvancedSigning(bool show) { assign(m_showAdvancedSigning, show); }

void IPAFormController::setTeamID(const QString &teamID) {
    if (assign(m_teamID, teamID))
        refreshConnectKey();
}

void IPAFormController::setSelectedIdentity(const QString &identity) { assign(m_selectedIdentity, identity); }
void IPAFormController::setBundleIdentifier(const QString &bundleID) { assign(m_bundleIdentifier, bundleID); }
// A post-build option is stored the moment it changes: a crash or quit before the next build
// must not lose it.
void IPAFormController::setKeepDSYMs(bool keep) { setOption(m_keepDSYMs, keep); }
void IPAFormController::setInspectAfterBuild(bool inspect) { setOption(m_inspectAfterBuild, inspect); }
void IPAFormController::setNotifyWhenFinished(bool notify) { setOption(m_notifyWhenFinished, notify); }
void IPAFormController::setRevealInFinder(bool reveal) { setOption(m_revealInFinder, reveal); }
void IPAFormController::setOTA(const OTAConfig &ota) { setOption(m_ota, ota); }
void IPAFormController::setAppStoreUploadEnabled(bool enabled) { setOption(m_appStoreUploadEnabled, enabled); }
void IPAFormController::setAppStoreUploadMethod(AppStoreUploader::Method method) { setOption(m_appStoreUploadMethod, method); }
void IPAFormController::setAppStoreValidateFirst(bool validate) { setOption(m_appStoreValidateFirst, validate); }
void IPAFormController::setNotice(const QString &notice) { assign(m_notice, notice); }

QString IPAFormController::trimmedTeamID() const { return TextRules::trimmed(m_teamID); }

// ---- settings ---------------------------------------------------------------------------------

void IPAFormController::restoreDefaults() {
    Defaults &d = m_defaults;
    setProjectFolderPathValue(d.string(projectFolderKey));
    setProjectFilePathValue(d.string(projectFileKey));
    assign(m_selectedScheme, d.string(schemeKey));
    setShowAllSchemes(d.boolean(showAllSchemesKey, false));
    assign(m_selectedConfiguration, d.string(configurationKey));
    setTeamID(d.string(teamIDKey));
    assign(m_selectedIdentity, d.string(identityKey));
    assign(m_selectedProfileUUID, d.string(profileUUIDKey));
    assign(m_bundleIdentifier, d.string(bundleIDKey));
    if (const auto style = IPASigningStyles::fromRawValue(d.string(signingStyleKey)))
        assign(m_signingStyle, *style);
    // A style other than the project's always opens the advanced settings it lives in.
    assign(m_showAdvancedSigning, d.boolean(showAdvancedSigningKey, false) || m_signingStyle != IPASigningStyle::project);
    if (const auto method = IPAExportMethods::fromRawValue(d.string(exportMethodKey)))
        assign(m_exportMethod, *method);
    assign(m_outputFolderPath, d.string(outputFolderKey));
    assign(m_marketingVersion, d.string(marketingVersionKey));
    assign(m_buildVersion, d.string(buildVersionKey));
    IPAReleaseMetadata metadata = m_metadata;
    metadata.appName = d.string(appNameKey);
    assign(m_metadata, metadata);
    auto restoreFlag = [&d](const QString &key, bool &field) {
        if (d.contains(key))
            field = d.boolean(key, field);
    };
    restoreFlag(keepDSYMsKey, m_keepDSYMs);
    restoreFlag(inspectAfterBuildKey, m_inspectAfterBuild);
    restoreFlag(notifyKey, m_notifyWhenFinished);
    restoreFlag(revealInFinderKey, m_revealInFinder);
    if (d.contains(otaConfigKey)) {
        const auto json = d.jsonText(otaConfigKey);
        const auto config = json ? OTAConfig::fromJson(*json) : std::nullopt;
        if (config)
            m_ota = *config;
        else // kept aside, so the next save does not lose what a newer version wrote
            d.preserveUnreadable(otaConfigKey);
    }
    m_appStoreUploadEnabled = d.boolean(uploadEnabledKey, false);
    if (const auto method = AppStoreUploader::methodFromRawValue(d.string(uploadMethodKey)))
        m_appStoreUploadMethod = *method;
    m_appStoreValidateFirst = d.boolean(uploadValidateFirstKey, false);
    emit formChanged();
}

void IPAFormController::saveProjectSelection() {
    Defaults &d = m_defaults;
    d.setString(projectFolderKey, m_projectFolderPath);
    d.setString(projectFileKey, m_projectFilePath);
    d.setString(schemeKey, m_selectedScheme);
    d.setString(configurationKey, m_selectedConfiguration);
    d.setString(teamIDKey, m_teamID);
    d.setString(identityKey, m_selectedIdentity);
    d.setString(profileUUIDKey, m_selectedProfileUUID);
    d.setString(bundleIDKey, m_bundleIdentifier);
    d.setString(signingStyleKey, IPASigningStyles::rawValue(m_signingStyle));
    d.setString(exportMethodKey, IPAExportMethods::rawValue(m_exportMethod));
    d.setString(outputFolderKey, m_outputFolderPath);
    d.setBoolean(showAdvancedSigningKey, m_showAdvancedSigning);
    d.setString(marketingVersionKey, m_marketingVersion);
    d.setString(buildVersionKey, m_buildVersion);
    d.setString(appNameKey, m_metadata.appName);
    persistOptions();
}

void IPAFormController::persistOptions() {
    Defaults &d = m_defaults;
    d.setBoolean(keepDSYMsKey, m_keepDSYMs);
    d.setBoolean(inspectAfterBuildKey, m_inspectAfterBuild);
    d.setBoolean(notifyKey, m_notifyWhenFinished);
    d.setBoolean(revealInFinderKey, m_revealInFinder);
    d.setJsonText(otaConfigKey, m_ota.toJson());
    d.setBoolean(uploadEnabledKey, m_appStoreUploadEnabled);
    d.setString(uploadMethodKey, AppStoreUploader::rawValue(m_appStoreUploadMethod));
    d.setBoolean(uploadValidateFirstKey, m_appStoreValidateFirst);
}

void IPAFormController::applySchemeFilter() {
    if (m_allSchemes.isEmpty())
        return;
    assign(m_schemes, m_showAllSchemes ? m_allSchemes : m_appSchemes);
    if (!m_schemes.contains(m_selectedScheme))
        setSelectedScheme(m_schemes.isEmpty() ? QString() : m_schemes.first());
}
