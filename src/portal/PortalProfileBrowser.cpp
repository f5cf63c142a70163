#include "portal/PortalProfileBrowser.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "base/DovenrikError.h"
#include "base/TextRules.h"
#include "portal/LibraryInstalls.h"
#include "portal/PortalActivityEntries.h"

#include <QPointer>

PortalProfileBrowser::PortalProfileBrowser(ProfileLibraryController &library, Environment environment, QObject *parent)
    : QObject(parent), m_library(library), m_env(std::move(environment)),
      m_devices(std::make_unique<AppleDevicesController>(m_env.api)) {
    m_devices->setActivityLog(&m_library.activity());
    connect(m_devices.get(), &AppleDevicesController::changed, this, &PortalProfileBrowser::changed);
}

PortalProfileBrowser::~PortalProfileBrowser() = default;

bool PortalProfileBrowser::isSameKey(const AppleConnectCredentials &other) const {
    return AppleConnectCredentials::cleanID(other.keyID) == AppleConnectCredentials::cleanID(m_credentials.keyID) &&
           other.issuerID == m_credentials.issuerID && other.keyPath == m_credentials.keyPath;
}

void PortalProfileBrowser::keysDidChange() {
    const AppleConnectCredentials selected = AppleConnectStore::selectedCredentials(m_env.connection.settings());
    const bool sameKey = isSameKey(selected);
    setCredentials(selected);
    if (!sameKey && m_credentials.isComplete()) startFetch();
}

QCoro::Task<void> PortalProfileBrowser::detectTeamIfNeeded(AppleConnectCredentials credentials) {
    if (!TextRules::trimmed(credentials.teamID, TextRules::TrimSet::whitespace).isEmpty() ||
        m_teamCheckedKeyIDs.contains(credentials.keyID))
        co_return;
    m_teamCheckedKeyIDs.insert(credentials.keyID);
    const QPointer<PortalProfileBrowser> self(this);
    bool failed = false;
    try {
        co_await AppleConnectStore::detectAndStoreTeam(credentials, m_env.connection);
    } catch (const std::exception &) {
        failed = true; // silent: the next fetch tries again
    }
    if (failed && self) m_teamCheckedKeyIDs.remove(credentials.keyID);
}

void PortalProfileBrowser::setCredentials(const AppleConnectCredentials &credentials) {
    const bool sameKey = isSameKey(credentials);
    m_credentials = credentials;
    if (!sameKey) {
        m_fetches.invalidate();
        m_isLoading = false;
        m_remoteProfiles.clear();
        m_selectedID.reset();
        m_statusText.clear();
        m_devices->reset();
    }
    emit changed();
}

void PortalProfileBrowser::setSelectedID(const std::optional<QString> &id) {
    m_selectedID = id;
    emit changed();
}

void PortalProfileBrowser::setPane(Pane pane) {
    m_pane = pane;
    emit changed();
}

bool PortalProfileBrowser::isInstallable(const RemoteProvisioningProfile &profile) {
    return profile.profileState.toUpper() == QLatin1String("ACTIVE") && !m_library.isInstalled(profile.uuid);
}

QList<RemoteProvisioningProfile> PortalProfileBrowser::installableProfiles() {
    QList<RemoteProvisioningProfile> installable;
    for (const RemoteProvisioningProfile &profile : m_remoteProfiles)
        if (isInstallable(profile)) installable << profile;
    return installable;
}

void PortalProfileBrowser::startFetch() {
    fetchProfiles();
}

QCoro::Task<void> PortalProfileBrowser::fetchProfiles() {
    if (!m_credentials.isComplete()) co_return;
    const ResultGuard guard(this, m_fetches);
    m_isLoading = true;
    m_statusText.clear();
    emit changed();
    const AppleConnectCredentials credentials = m_credentials;
    QList<RemoteProvisioningProfile> profiles;
    QString failure;
    try {
        profiles = co_await AppleConnectClient::listProfiles(credentials, m_env.connection);
    } catch (const std::exception &e) {
        failure = AppleConnectClient::userMessage(e);
    }
    if (!guard.stillCurrent()) co_return;
    m_isLoading = false;
    if (!failure.isNull()) {
        m_remoteProfiles.clear();
        m_statusText = failure;
        m_errorText = failure;
        emit changed();
        co_return;
    }
    m_remoteProfiles = profiles;
    const bool keep =
        m_selectedID && std::any_of(profiles.begin(), profiles.end(),
                                    [&](const RemoteProvisioningProfile &p) { return p.id == *m_selectedID; });
    if (!keep) m_selectedID = profiles.isEmpty() ? std::nullopt : std::optional<QString>(profiles.first().id);
    m_statusText = profiles.isEmpty() ? tr("이 키로 조회된 프로파일이 없습니다.")
                                      : tr("%n개 프로파일을 불러왔습니다.", nullptr, int(profiles.size()));
    emit changed();
    co_await detectTeamIfNeeded(credentials);
}

QCoro::Task<void> PortalProfileBrowser::install(QList<RemoteProvisioningProfile> profiles) {
    if (profiles.isEmpty()) co_return;
    const QPointer<PortalProfileBrowser> self(this);
    m_isInstalling = true;
    if (profiles.size() == 1) m_installingID = profiles.first().id;
    m_statusText.clear();
    emit changed();
    QString report;
    std::optional<QString> failure;
    try {
        const int installed =
            co_await LibraryInstalls::installRemoteProfiles(m_library, profiles, m_credentials, m_env.connection);
        QStringList names;
        for (int i = 0; i < installed && i < profiles.size(); ++i)
            names << profiles[i].name;
        report = PortalActivityEntries::installReport(names);
    } catch (const std::exception &e) {
        failure = PortalActivityEntries::installFailure(DovenrikError::describe(e));
    }
    if (!self) co_return;
    m_statusText = failure ? *failure : report;
    if (failure) m_errorText = *failure;
    if (m_env.reloadSigningAssets) m_env.reloadSigningAssets();
    m_installingID.reset();
    m_isInstalling = false;
    emit changed();
}

ProfileInstaller PortalProfileBrowser::installer() {
    return LibraryInstalls::replacingInstaller(m_library);
}

QCoro::Task<void> PortalProfileBrowser::openNewProfile() {
    const QPointer<PortalProfileBrowser> self(this);
    if (!m_devices->hasLoaded()) co_await m_devices->load(m_credentials);
    if (!self) co_return;
    QStringList names;
    for (const RemoteProvisioningProfile &p : m_remoteProfiles)
        names << p.name;
    m_newProfile = std::make_unique<NewProfileController>(m_devices->devices(), m_devices->justRegisteredIDs(), names,
                                                          m_credentials, m_env.api, installer(), m_env.now);
    emit changed();
}

QCoro::Task<void> PortalProfileBrowser::openRegenerate(RemoteProvisioningProfile profile) {
    const QPointer<PortalProfileBrowser> self(this);
    if (ProvisioningKinds::profileTypeNeedsDevices(profile.profileType) && !m_devices->hasLoaded())
        co_await m_devices->load(m_credentials);
    if (!self) co_return;
    ProfileRegenerateController::FormUpdater form = [self](const QString &oldUUID, const QString &newUUID) {
        return self && self->updateFormProfile(oldUUID, newUUID);
    };
    m_regeneration =
        std::make_unique<ProfileRegenerateController>(profile, m_devices->devices(), m_devices->justRegisteredIDs(),
                                                      m_credentials, m_env.api, installer(), form, m_env.now);
    emit changed();
}

void PortalProfileBrowser::closeNewProfile() {
    if (!m_newProfile) return;
    if (const auto entry = PortalActivityEntries::createEntry(*m_newProfile, m_credentials))
        m_library.activity().append({*entry});
    const std::unique_ptr<NewProfileController> closed = std::move(m_newProfile);
    emit changed();
    if (!closed->outcome()) return;
    if (m_env.reloadSigningAssets) m_env.reloadSigningAssets();
    m_pane = Pane::profiles;
    m_selectedID = closed->outcome()->profile.id;
    emit changed();
    startFetch();
}

void PortalProfileBrowser::closeRegeneration() {
    if (!m_regeneration) return;
    if (const auto entry = PortalActivityEntries::regenerateEntry(*m_regeneration, m_credentials))
        m_library.activity().append({*entry});
    const std::unique_ptr<ProfileRegenerateController> closed = std::move(m_regeneration);
    emit changed();
    const auto phase = closed->phase().kind;
    if (phase != ProfileRegenerateController::PhaseKind::done &&
        phase != ProfileRegenerateController::PhaseKind::failed)
        return;
    if (m_env.reloadSigningAssets) m_env.reloadSigningAssets();
    if (closed->outcome()) m_selectedID = closed->outcome()->profile.id;
    emit changed();
    startFetch();
}

bool PortalProfileBrowser::updateFormProfile(const QString &oldUUID, const QString &newUUID) {
    if (oldUUID.isEmpty() || !m_env.formProfileUUID || m_env.formProfileUUID().toLower() != oldUUID.toLower())
        return false;
    if (m_env.setFormProfileUUID) m_env.setFormProfileUUID(newUUID);
    return true;
}

void PortalProfileBrowser::devicesRegistered(const QList<RemoteDevice> &registered) {
    m_pane = Pane::profiles;
    m_statusText = tr("새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.",
                      nullptr, int(registered.size()));
    emit changed();
}
