#include "portal/PortalProfileBrowser.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "base/DovenrikError.h"
#include "base/ProfileCertKind.h"
#include "base/TextRules.h"
#include "platform/AppNotifications.h"
#include "portal/LibraryInstalls.h"
#include "portal/PortalActivityEntries.h"

#include <algorithm>

PortalProfileBrowser::PortalProfileBrowser(ProfileLibraryController &library, Environment environment, QObject *parent)
    : QObject(parent), m_library(library), m_env(std::move(environment)),
      m_devices(std::make_unique<AppleDevicesController>(m_env.api)) {
    m_devices->setActivityLog(&m_library.activity());
    connect(m_devices.get(), &AppleDevicesController::changed, this, &PortalProfileBrowser::changed);
    connect(&m_library, &ProfileLibraryController::changed, this, &PortalProfileBrowser::changed);
    connect(&m_library.activity(), &ProvisioningActivityLog::entriesChanged, this, &PortalProfileBrowser::changed);
    // The store announces its changes after the write returned, so a fetch's own save of the key
    // arrives here as the same key and starts nothing.
    connect(&AppNotifications::instance(), &AppNotifications::appleConnectStoreDidChange, this,
            &PortalProfileBrowser::keysDidChange);
    m_credentials = AppleConnectStore::selectedCredentials(m_env.connection.settings());
    // A team that waited for a flow is followed once the flow has ended, after the handlers of
    // its end have run for the key it ran under.
    connect(this, &PortalProfileBrowser::changed, this, [this] {
        if (!m_followWaiting || flowRuns()) return;
        m_followWaiting = false;
        QMetaObject::invokeMethod(
            this, [this] { followFormTeam(); }, Qt::QueuedConnection);
    });
}

bool PortalProfileBrowser::flowRuns() const {
    return m_work.isBusy() || m_isInstalling || m_newProfile || m_regeneration || m_devices->isRegistering();
}

bool PortalProfileBrowser::refuseWhileBusy() {
    if (!m_work.isBusy()) return false;
    m_statusText = m_work.refusal();
    m_errorText = m_statusText;
    emit changed();
    return true;
}

BusyGate::Hold PortalProfileBrowser::beginFlow(const QString &action) {
    if (refuseWhileBusy()) return {};
    return m_work.begin(action);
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
    const ResultGuard owner(this);
    bool failed = false;
    try {
        // A team read but not stored (a full disk) is read again by the next fetch, too.
        failed = (co_await AppleConnectStore::detectAndStoreTeam(credentials, m_env.connection)).unsaved.has_value();
    } catch (const std::exception &) {
        failed = true; // silent: the next fetch tries again
    }
    if (failed && owner.ownerAlive()) m_teamCheckedKeyIDs.remove(credentials.keyID);
}

void PortalProfileBrowser::setCredentials(const AppleConnectCredentials &credentials) {
    const bool sameKey = isSameKey(credentials);
    m_credentials = credentials;
    if (!sameKey) forgetList();
    emit changed();
}

void PortalProfileBrowser::forgetList() {
    m_keyInUse.invalidate();
    m_fetches.invalidate();
    m_isLoading = false;
    m_remoteProfiles.clear();
    m_selectedID.reset();
    m_statusText.clear();
    m_devices->reset();
}

QString PortalProfileBrowser::formTeamID() const {
    return m_env.formTeamID ? TextRules::trimmed(m_env.formTeamID()) : QString();
}

std::optional<QString> PortalProfileBrowser::keyInUseText() const {
    const QString team = formTeamID();
    if (team.isEmpty() || TextRules::trimmed(m_credentials.teamID, TextRules::TrimSet::whitespace) != team)
        return std::nullopt;
    return tr("팀 %1의 키를 사용 중").arg(m_credentials.teamName.isEmpty() ? team : m_credentials.teamName);
}

bool PortalProfileBrowser::followFormTeam() {
    const QString team = formTeamID();
    if (team.isEmpty()) return false;
    const auto set = AppleConnectStore::keySetForTeam(team, m_env.connection.settings());
    if (!set || set->keyID == m_credentials.keyID || !set->isComplete()) return false;
    if (flowRuns()) {
        m_followWaiting = true;
        return false;
    }
    AppleConnectStore::selectKeyID(set->keyID, m_env.connection.settings());
    m_credentials = *set;
    forgetList();
    emit changed();
    startFetch();
    return true;
}

void PortalProfileBrowser::appeared() {
    if (m_library.profiles().isEmpty() && !m_library.isLoading()) {
        m_library.reloadIdentities();
        m_library.reloadProfiles();
    }
    if (followFormTeam()) return;
    if (m_credentials.isComplete() && m_remoteProfiles.isEmpty()) startFetch();
}

QCoro::Task<void> PortalProfileBrowser::paneTask() {
    m_devices->setActivityLog(&m_library.activity());
    if (m_pane == Pane::devices && m_credentials.isComplete() && !m_devices->hasLoaded() && !m_devices->isLoading())
        co_await m_devices->load(m_credentials);
}

QString PortalProfileBrowser::paneName(Pane pane) {
    switch (pane) {
    case Pane::devices:
        return tr("기기");
    case Pane::history:
        return tr("기록");
    case Pane::profiles:
        break;
    }
    return tr("프로파일");
}

QString PortalProfileBrowser::paneTitle(Pane pane) const {
    switch (pane) {
    case Pane::devices:
        return m_devices->devices().isEmpty() ? tr("기기") : tr("기기 %1").arg(m_devices->devices().size());
    case Pane::history:
        return m_library.activity().entries().isEmpty() ? tr("기록")
                                                        : tr("기록 %1").arg(m_library.activity().entries().size());
    case Pane::profiles:
        break;
    }
    return m_remoteProfiles.isEmpty() ? tr("프로파일") : tr("프로파일 %1").arg(m_remoteProfiles.size());
}

bool PortalProfileBrowser::canCreateProfile() const {
    return m_credentials.isComplete() && !m_isLoading && !m_work.isBusy();
}

bool PortalProfileBrowser::canReload() const {
    return canCreateProfile() && !m_devices->isLoading();
}

bool PortalProfileBrowser::canInstallAll() {
    return canCreateProfile() && installableCount() > 0;
}

QString PortalProfileBrowser::installAllText() {
    const auto count = installableCount();
    return count == 0 ? tr("받을 항목 없음") : tr("없는 항목 %n개 설치", nullptr, int(count));
}

void PortalProfileBrowser::reload() {
    // A fetch under a running install or a sheet being opened would change the list they picked from.
    if (refuseWhileBusy()) return;
    if (m_pane == Pane::profiles)
        startFetch();
    else if (m_pane == Pane::devices)
        m_devices->load(m_credentials);
}

void PortalProfileBrowser::startNewProfile() {
    if (refuseWhileBusy()) return;
    if (!m_library.identitiesLoaded() && !m_library.isLoadingIdentities()) m_library.reloadIdentities();
    openNewProfile();
}

void PortalProfileBrowser::startRegenerate(const RemoteProvisioningProfile &profile) {
    if (refuseWhileBusy()) return;
    if (!m_library.identitiesLoaded() && !m_library.isLoadingIdentities()) m_library.reloadIdentities();
    openRegenerate(profile);
}

void PortalProfileBrowser::installAll() {
    const QList<RemoteProvisioningProfile> installable = installableProfiles();
    if (!installable.isEmpty()) install(installable);
}

void PortalProfileBrowser::setSearchText(const QString &text) {
    m_searchText = text;
    // Trimmed once per text: the list asks for every profile with each key.
    m_query = SearchQuery(TextRules::trimmed(text));
    emit changed();
}

void PortalProfileBrowser::setHideInstalled(bool hide) {
    m_hideInstalled = hide;
    emit changed();
}

bool PortalProfileBrowser::matchesFilter(const RemoteProvisioningProfile &profile) {
    if (m_hideInstalled && m_library.isInstalled(profile.uuid)) return false;
    const SearchQuery &query = m_query;
    if (query.isEmpty()) return true;
    const QString fields[] = {profile.name, profile.bundleIdentifier, profile.uuid,
                              ProfileCertKinds::displayName(profile.kind())};
    // Read as one text, the fields joined by spaces: a query without a space is found in the
    // joined text exactly when one field holds it, so only a query with one joins them.
    if (!query.text().contains(QLatin1Char(' ')))
        return std::ranges::any_of(fields, [&](const QString &field) { return query.foundIn(field); });
    return query.foundIn(QStringList(std::begin(fields), std::end(fields)).join(QLatin1Char(' ')));
}

bool PortalProfileBrowser::Counted::holds(const PortalProfileBrowser &browser, bool byFilter) const {
    return profiles.isSharedWith(browser.m_remoteProfiles) && profiles.size() == browser.m_remoteProfiles.size() &&
           installedRevision == browser.m_library.profilesRevision() &&
           (!byFilter || (searchText == browser.m_searchText && hideInstalled == browser.m_hideInstalled));
}

QList<RemoteProvisioningProfile> PortalProfileBrowser::visibleProfiles() {
    QList<RemoteProvisioningProfile> visible;
    for (const RemoteProvisioningProfile &profile : m_remoteProfiles)
        if (matchesFilter(profile)) visible << profile;
    return visible;
}

// The page asks for these with every change it shows: they count and find without copying the
// account's profiles.
qsizetype PortalProfileBrowser::visibleCount() {
    if (!m_visible || !m_visible->holds(*this, true))
        m_visible = Counted{m_remoteProfiles, m_library.profilesRevision(), m_searchText, m_hideInstalled,
                            std::count_if(m_remoteProfiles.cbegin(), m_remoteProfiles.cend(),
                                          [this](const RemoteProvisioningProfile &profile) {
                                              return matchesFilter(profile);
                                          })};
    return m_visible->count;
}

std::optional<RemoteProvisioningProfile> PortalProfileBrowser::selectedProfile() {
    for (const RemoteProvisioningProfile &profile : m_remoteProfiles)
        if (m_selectedID ? profile.id == *m_selectedID : matchesFilter(profile)) return profile;
    return std::nullopt;
}

QSet<QString> PortalProfileBrowser::localIdentityFingerprints() const {
    QSet<QString> fingerprints;
    for (const CodeSignIdentity &identity : m_library.identities())
        fingerprints.insert(identity.sha1.toUpper());
    return fingerprints;
}

void PortalProfileBrowser::setSelectedID(const std::optional<QString> &id) {
    m_selectedID = id;
    emit changed();
}

void PortalProfileBrowser::setPane(Pane pane) {
    m_pane = pane;
    emit changed();
    paneTask();
}

bool PortalProfileBrowser::isInstallable(const RemoteProvisioningProfile &profile) {
    return profile.isActive() && !m_library.isInstalled(profile.uuid);
}

qsizetype PortalProfileBrowser::installableCount() {
    if (!m_installable || !m_installable->holds(*this, false))
        m_installable = Counted{m_remoteProfiles, m_library.profilesRevision(), {}, false,
                                std::count_if(m_remoteProfiles.cbegin(), m_remoteProfiles.cend(),
                                              [this](const RemoteProvisioningProfile &profile) {
                                                  return isInstallable(profile);
                                              })};
    return m_installable->count;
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
    AppleConnectStore::saveAndSelect(m_credentials, m_env.connection.settings());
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
    // A press this soon after the install of the same profile ended was the second of a quick
    // double click, meant for the install: it lands on 「다시 설치」 only because that took the
    // button's place.
    if (profiles.size() == 1 && m_justInstalled.isActive() && profiles.first().id == m_justInstalledID) {
        m_statusText = tr("방금 설치했습니다. 다시 설치하려면 잠시 뒤에 누르세요.");
        emit changed();
        co_return;
    }
    // A second press before the redraw greyed the button would download and record twice.
    const BusyGate::Hold hold = beginFlow(tr("프로파일 설치 중"));
    if (!hold) co_return;
    const ResultGuard sameKey = forKeyInUse();
    const AppleConnectCredentials credentials = m_credentials;
    m_isInstalling = true;
    if (profiles.size() == 1) m_installingID = profiles.first().id;
    m_statusText.clear();
    emit changed();
    QString report;
    std::optional<QString> failure;
    try {
        const int installed =
            co_await LibraryInstalls::installRemoteProfiles(m_library, profiles, credentials, m_env.connection);
        QStringList names;
        for (int i = 0; i < installed && i < profiles.size(); ++i)
            names << profiles[i].name;
        report = PortalActivityEntries::installReport(names);
    } catch (const std::exception &e) {
        failure = PortalActivityEntries::installFailure(DovenrikError::describe(e));
    }
    if (!sameKey.ownerAlive()) co_return;
    // The report speaks of the previous key's profiles; the history holds it either way.
    if (sameKey.stillCurrent()) {
        m_statusText = failure ? *failure : report;
        if (failure) m_errorText = *failure;
    }
    if (m_env.reloadSigningAssets) m_env.reloadSigningAssets();
    if (!failure && profiles.size() == 1) {
        m_justInstalledID = profiles.first().id;
        m_justInstalled.start(std::chrono::milliseconds(1000));
    }
    m_installingID.reset();
    m_isInstalling = false;
    emit changed();
}

ProfileInstaller PortalProfileBrowser::installer() {
    return LibraryInstalls::replacingInstaller(m_library);
}

QCoro::Task<void> PortalProfileBrowser::openNewProfile() {
    // From the press to the sheet's close: a late press would put a fresh sheet in place of the
    // one in use, whose work would then never be recorded.
    BusyGate::Hold hold = beginFlow(tr("새 프로파일 만들기"));
    if (!hold) co_return;
    const ResultGuard sameKey = forKeyInUse();
    const AppleConnectCredentials credentials = m_credentials;
    if (!m_devices->hasLoaded()) co_await m_devices->load(credentials);
    // Under another key the devices and names are that account's: no sheet for the old one.
    if (!sameKey.stillCurrent()) co_return;
    QStringList names;
    for (const RemoteProvisioningProfile &p : m_remoteProfiles)
        names << p.name;
    m_newProfile = std::make_unique<NewProfileController>(m_devices->devices(), m_devices->justRegisteredIDs(), names,
                                                          credentials, m_env.api, installer(), m_env.now);
    m_sheetHold.emplace(std::move(hold));
    emit changed();
}

QCoro::Task<void> PortalProfileBrowser::openRegenerate(RemoteProvisioningProfile profile) {
    BusyGate::Hold hold = beginFlow(tr("프로파일 다시 만들기"));
    if (!hold) co_return;
    const ResultGuard sameKey = forKeyInUse();
    const AppleConnectCredentials credentials = m_credentials;
    if (ProvisioningKinds::profileTypeNeedsDevices(profile.profileType) && !m_devices->hasLoaded())
        co_await m_devices->load(credentials);
    // The profile belongs to the account of the key it was picked under: once another key is in
    // use, a sheet would delete and create it with the devices and the key of a different account.
    if (!sameKey.stillCurrent()) co_return;
    const ResultGuard owner(this);
    ProfileRegenerateController::FormUpdater form = [this, owner](const QString &oldUUID, const QString &newUUID) {
        return owner.ownerAlive() && updateFormProfile(oldUUID, newUUID);
    };
    m_regeneration =
        std::make_unique<ProfileRegenerateController>(profile, m_devices->devices(), m_devices->justRegisteredIDs(),
                                                      credentials, m_env.api, installer(), form, m_env.now);
    m_sheetHold.emplace(std::move(hold));
    emit changed();
}

void PortalProfileBrowser::closeNewProfile() {
    if (!m_newProfile) return;
    // The flow ran under the key it was opened with, which may no longer be the one in use.
    if (const auto entry = PortalActivityEntries::createEntry(*m_newProfile, m_newProfile->credentials()))
        m_library.activity().append({*entry});
    const std::unique_ptr<NewProfileController> closed = std::move(m_newProfile);
    m_sheetHold.reset();
    emit changed();
    if (!closed->outcome()) return;
    if (m_env.reloadSigningAssets) m_env.reloadSigningAssets();
    m_pane = Pane::profiles;
    if (isSameKey(closed->credentials())) m_selectedID = closed->outcome()->profile.id;
    emit changed();
    startFetch();
}

void PortalProfileBrowser::closeRegeneration() {
    if (!m_regeneration) return;
    if (const auto entry = PortalActivityEntries::regenerateEntry(*m_regeneration, m_regeneration->credentials()))
        m_library.activity().append({*entry});
    const std::unique_ptr<ProfileRegenerateController> closed = std::move(m_regeneration);
    m_sheetHold.reset();
    emit changed();
    const auto phase = closed->phase().kind;
    if (phase != ProfileRegenerateController::PhaseKind::done &&
        phase != ProfileRegenerateController::PhaseKind::failed)
        return;
    if (m_env.reloadSigningAssets) m_env.reloadSigningAssets();
    if (closed->outcome() && isSameKey(closed->credentials())) m_selectedID = closed->outcome()->profile.id;
    emit changed();
    startFetch();
}

bool PortalProfileBrowser::updateFormProfile(const QString &oldUUID, const QString &newUUID) {
    // Without a way to point the form elsewhere nothing is claimed as updated.
    if (oldUUID.isEmpty() || !m_env.formProfileUUID || !m_env.setFormProfileUUID ||
        m_env.formProfileUUID().toLower() != oldUUID.toLower())
        return false;
    m_env.setFormProfileUUID(newUUID);
    return true;
}

void PortalProfileBrowser::devicesRegistered(const QList<RemoteDevice> &registered) {
    m_pane = Pane::profiles;
    m_statusText = tr("새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.",
                      nullptr, int(registered.size()));
    emit changed();
}
