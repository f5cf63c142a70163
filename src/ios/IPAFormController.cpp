#include "ios/IPAFormController.h"

#include "ios/IPAFormSigning.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QFileInfo>

IPAFormController::IPAFormController(Defaults &defaults, QObject *parent)
    : IPAFormController(defaults, standardServices(defaults), parent) {}

IPAFormController::IPAFormController(Defaults &defaults, Services services, QObject *parent)
    : ReleaseFormModel(parent), m_defaults(defaults), m_services(std::move(services)),
      m_gitBar(std::make_unique<FormGitBar>(FormGitBar::Hooks{[this] {
                                                                  return m_state.projectFilePath.isEmpty()
                                                                             ? m_state.projectFolderPath
                                                                             : m_state.projectFilePath;
                                                              },
                                                              [this](const QString &name) { switchGitBranch(name); }},
                                            m_services.gitStatus)) {
    connect(m_gitBar.get(), &FormGitBar::gitChanged, this, &ReleaseFormModel::formChanged);
    m_signing = std::make_unique<IPAFormSigning>(*this);
    restoreDefaults();
}

IPAFormController::~IPAFormController() = default;

void IPAFormController::start() {
    if (m_started)
        return;
    m_started = true;
    m_signing->reloadSigningAssets();
    if (!m_state.projectFilePath.isEmpty() && QFileInfo::exists(m_state.projectFilePath))
        reloadProjectFile();
    else if (!m_state.projectFolderPath.isEmpty())
        discoverProjectInFolder();
    refreshConnectKey();
}

// ---- setters ----------------------------------------------------------------------------------

void IPAFormController::setMetadata(const IPAReleaseMetadata &metadata) {
    assign(m_state.metadata, metadata);
}

void IPAFormController::setShowAllSchemes(bool show) {
    if (!assign(m_state.showAllSchemes, show)) return;
    m_defaults.setBoolean(showAllSchemesKey, show);
    applySchemeFilter();
}

void IPAFormController::setSelectedScheme(const QString &scheme) {
    const QString old = m_state.selectedScheme;
    if (assign(m_state.selectedScheme, scheme)) emit selectedSchemeChanged(old, scheme);
}

void IPAFormController::setSelectedConfiguration(const QString &configuration) {
    assign(m_state.selectedConfiguration, configuration);
}

void IPAFormController::setMarketingVersion(const QString &version) {
    if (assign(m_state.marketingVersion, version)) emit marketingVersionChanged();
}

void IPAFormController::setBuildVersion(const QString &version) {
    if (assign(m_state.buildVersion, version)) emit buildVersionChanged();
}

void IPAFormController::setSigningStyle(IPASigningStyle style) {
    assign(m_state.signingStyle, style);
}
// Which profiles fit depends on the method, so each bundle's choice is looked at again.
void IPAFormController::setExportMethod(IPAExportMethod method) {
    if (assign(m_state.exportMethod, method)) m_signing->refreshExportProfiles();
}
void IPAFormController::setShowAdvancedSigning(bool show) {
    assign(m_state.showAdvancedSigning, show);
}

void IPAFormController::setTeamID(const QString &teamID) {
    if (assign(m_state.teamID, teamID)) refreshConnectKey();
}

void IPAFormController::setBundleIdentifier(const QString &bundleID) {
    assign(m_state.bundleIdentifier, bundleID);
}
void IPAFormController::setNotice(const QString &notice) {
    assign(m_state.notice, notice);
}

QString IPAFormController::trimmedTeamID() const {
    return TextRules::trimmed(m_state.teamID);
}

// ---- settings ---------------------------------------------------------------------------------

void IPAFormController::restoreDefaults() {
    Defaults &d = m_defaults;
    setProjectFolderPathValue(d.string(projectFolderKey));
    setProjectFilePathValue(d.string(projectFileKey));
    assign(m_state.selectedScheme, d.string(schemeKey));
    setShowAllSchemes(d.boolean(showAllSchemesKey, false));
    assign(m_state.selectedConfiguration, d.string(configurationKey));
    setTeamID(d.string(teamIDKey));
    assign(m_signing->m_selectedIdentity, d.string(identityKey));
    assign(m_signing->m_selectedProfileUUID, d.string(profileUUIDKey));
    assign(m_state.bundleIdentifier, d.string(bundleIDKey));
    if (const auto style = IPASigningStyles::fromRawValue(d.string(signingStyleKey)))
        assign(m_state.signingStyle, *style);
    // A style other than the project's always opens the advanced settings it lives in.
    assign(m_state.showAdvancedSigning,
           d.boolean(showAdvancedSigningKey, false) || m_state.signingStyle != IPASigningStyle::project);
    if (const auto method = IPAExportMethods::fromRawValue(d.string(exportMethodKey)))
        assign(m_state.exportMethod, *method);
    assign(m_state.outputFolderPath, d.string(outputFolderKey));
    assign(m_state.marketingVersion, d.string(marketingVersionKey));
    assign(m_state.buildVersion, d.string(buildVersionKey));
    IPAReleaseMetadata metadata = m_state.metadata;
    metadata.appName = d.string(appNameKey);
    assign(m_state.metadata, metadata);
    auto restoreFlag = [&d](const QString &key, bool &field) {
        if (d.contains(key))
            field = d.boolean(key, field);
    };
    restoreFlag(keepDSYMsKey, m_state.keepDSYMs);
    restoreFlag(inspectAfterBuildKey, m_state.inspectAfterBuild);
    restoreFlag(notifyKey, m_state.notifyWhenFinished);
    restoreFlag(revealInFinderKey, m_state.revealInFinder);
    if (d.contains(otaConfigKey)) {
        const auto json = d.jsonText(otaConfigKey);
        const auto config = json ? OTAConfig::fromJson(*json) : std::nullopt;
        if (config)
            m_state.ota = *config;
        else // kept aside, so the next save does not lose what a newer version wrote
            d.preserveUnreadable(otaConfigKey);
    }
    m_state.appStoreUploadEnabled = d.boolean(uploadEnabledKey, false);
    if (const auto method = AppStoreUploader::methodFromRawValue(d.string(uploadMethodKey)))
        m_state.appStoreUploadMethod = *method;
    m_state.appStoreValidateFirst = d.boolean(uploadValidateFirstKey, false);
    emit formChanged();
}

void IPAFormController::saveProjectSelection() {
    Defaults &d = m_defaults;
    d.setString(projectFolderKey, m_state.projectFolderPath);
    d.setString(projectFileKey, m_state.projectFilePath);
    d.setString(schemeKey, m_state.selectedScheme);
    d.setString(configurationKey, m_state.selectedConfiguration);
    d.setString(teamIDKey, m_state.teamID);
    d.setString(identityKey, m_signing->m_selectedIdentity);
    d.setString(profileUUIDKey, m_signing->m_selectedProfileUUID);
    d.setString(bundleIDKey, m_state.bundleIdentifier);
    d.setString(signingStyleKey, IPASigningStyles::rawValue(m_state.signingStyle));
    d.setString(exportMethodKey, IPAExportMethods::rawValue(m_state.exportMethod));
    d.setString(outputFolderKey, m_state.outputFolderPath);
    d.setBoolean(showAdvancedSigningKey, m_state.showAdvancedSigning);
    d.setString(marketingVersionKey, m_state.marketingVersion);
    d.setString(buildVersionKey, m_state.buildVersion);
    d.setString(appNameKey, m_state.metadata.appName);
    persistOptions();
}

void IPAFormController::persistOptions() {
    Defaults &d = m_defaults;
    d.setBoolean(keepDSYMsKey, m_state.keepDSYMs);
    d.setBoolean(inspectAfterBuildKey, m_state.inspectAfterBuild);
    d.setBoolean(notifyKey, m_state.notifyWhenFinished);
    d.setBoolean(revealInFinderKey, m_state.revealInFinder);
    d.setJsonText(otaConfigKey, m_state.ota.toJson());
    d.setBoolean(uploadEnabledKey, m_state.appStoreUploadEnabled);
    d.setString(uploadMethodKey, AppStoreUploader::rawValue(m_state.appStoreUploadMethod));
    d.setBoolean(uploadValidateFirstKey, m_state.appStoreValidateFirst);
}

void IPAFormController::applySchemeFilter() {
    if (m_state.allSchemes.isEmpty()) return;
    assign(m_state.schemes, m_state.showAllSchemes ? m_state.allSchemes : m_state.appSchemes);
    if (!m_state.schemes.contains(m_state.selectedScheme))
        setSelectedScheme(m_state.schemes.isEmpty() ? QString() : m_state.schemes.first());
}
