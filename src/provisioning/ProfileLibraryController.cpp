#include "provisioning/ProfileLibraryController.h"

#include "base/ProfileCertKind.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"

#include <algorithm>
#include <chrono>

ProfileLibraryController::ProfileLibraryController(Backend backend, Defaults &defaults,
                                                   std::unique_ptr<ProvisioningActivityLog> activity,
                                                   Environment environment, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)), m_defaults(defaults), m_env(std::move(environment)),
      m_activity(activity ? std::move(activity) : std::make_unique<ProvisioningActivityLog>()) {
    if (!m_env.elapsedMs)
        m_env.elapsedMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    if (!m_env.timers)
        m_env.timers = Timers::system();
    // Views that watch only the library also redraw when the history changes.
    connect(m_activity.get(), &ProvisioningActivityLog::entriesChanged, this, &ProfileLibraryController::changed);
    if (const auto team = m_defaults.optionalString(QString::fromLatin1(teamIDKey)))
        setSelectedTeamID(*team);
    if (const auto kind = m_defaults.optionalString(QString::fromLatin1(certKindKey)))
        setSelectedCertKindRaw(*kind);
}

ProfileLibraryController::ProfileLibraryController(Backend backend, Defaults &defaults,
                                                   std::unique_ptr<ProvisioningActivityLog> activity)
    : ProfileLibraryController(std::move(backend), defaults, std::move(activity), Environment()) {}

ProfileLibraryController::~ProfileLibraryController() = default;

// ---- published state ---------------------------------------------------------------------------

void ProfileLibraryController::setProfiles(const QList<IPAProvisioningProfile> &profiles) {
    m_profiles = profiles;
    ++m_profilesRevision;
    emit profilesChanged();
    emit changed();
}

void ProfileLibraryController::setDetails(const QHash<QString, ProvisioningProfileDetails> &details) {
    m_details = details;
    ++m_detailsRevision;
    emit changed();
}

void ProfileLibraryController::setComparePresented(bool presented) {
    if (m_isComparePresented == presented)
        return;
    m_isComparePresented = presented;
    emit changed();
}

void ProfileLibraryController::setSearchText(const QString &text) {
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit changed();
}

void ProfileLibraryController::setFilter(ProfileFilter filter) {
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit changed();
}

void ProfileLibraryController::setSelectedTeamID(const QString &teamID) {
    m_selectedTeamID = teamID;
    m_defaults.setString(QString::fromLatin1(teamIDKey), teamID);
    emit changed();
}

void ProfileLibraryController::setSelectedCertKindRaw(const QString &raw) {
    m_selectedCertKindRaw = raw;
    m_defaults.setString(QString::fromLatin1(certKindKey), raw);
    emit changed();
}

void ProfileLibraryController::setSelectedIDs(const QSet<QString> &ids) {
    if (m_selectedIDs == ids)
        return;
    m_selectedIDs = ids;
    emit changed();
    selectionDidChange();
}

void ProfileLibraryController::setNotice(const QString &notice) {
    m_notice = notice;
    emit changed();
}

void ProfileLibraryController::cancelDelete() {
    if (m_pendingDeleteIDs.isEmpty())
        return;
    m_pendingDeleteIDs.clear();
    emit changed();
}

// ---- teams, packages and filters ---------------------------------------------------------------

int ProfileLibraryController::profileCount(const QString &certKindRaw) const {
    return ProfileLibraryModel::profileCount(m_profiles, m_selectedTeamID, certKindRaw);
}

const ListCache &ProfileLibraryController::listState() {
    const QDateTime current = now();
    const ListCacheKey key{m_profilesRevision, m_detailsRevision, m_selectedTeamID, m_selectedCertKindRaw,
                           m_filter,           m_searchText,      ProfileLibraryModel::minuteOf(current)};
    if (!m_listCache || !(m_listCache->key == key))
        m_listCache = ProfileLibraryModel::computeList(
            m_profiles, m_deviceHaystacks, {m_selectedTeamID, m_selectedCertKindRaw, m_filter, m_searchText}, current, key,
            m_listCache ? &*m_listCache : nullptr);
    return *m_listCache;
}

bool ProfileLibraryController::isInstalled(const QString &uuid) {
    const QString lower = uuid.toLower();
    if (lower.isEmpty())
        return false;
    if (!m_installedUUIDs || m_installedUUIDsSource != m_profilesRevision) {
        QSet<QString> uuids;
        for (const IPAProvisioningProfile &p : std::as_const(m_profiles))
            uuids.insert(p.uuid.toLower());
        m_installedUUIDs = uuids;
        m_installedUUIDsSource = m_profilesRevision;
    }
    return m_installedUUIDs->contains(lower);
}

std::optional<ProfilePackageGroup> ProfileLibraryController::selectedPackage() {
    if (m_selectedIDs.size() != 1)
        return std::nullopt;
    const QString key = *m_selectedIDs.cbegin();
    for (const ProfilePackageGroup &group : listState().groups)
        if (group.id == key)
            return group;
    return std::nullopt;
}

QList<IPAProvisioningProfile> ProfileLibraryController::selectedPackageProfiles() {
    QList<IPAProvisioningProfile> selected;
    for (const ProfilePackageGroup &group : listState().groups)
        if (m_selectedIDs.contains(group.id))
            selected += group.profiles;
    return selected;
}

bool ProfileLibraryController::allPackagesSelected() {
    const QList<ProfilePackageGroup> &groups = listState().groups;
    return !groups.isEmpty() && std::all_of(groups.cbegin(), groups.cend(), [this](const ProfilePackageGroup &g) {
        return m_selectedIDs.contains(g.id);
    });
}

void ProfileLibraryController::requestDelete(const QList<IPAProvisioningProfile> &profiles) {
    m_pendingDeleteIDs.clear();
    for (const IPAProvisioningProfile &p : profiles)
        m_pendingDeleteIDs << p.uuid;
    emit changed();
}

QList<IPAProvisioningProfile> ProfileLibraryController::pendingDeleteProfiles() const {
    QList<IPAProvisioningProfile> pending;
    for (const IPAProvisioningProfile &p : m_profiles)
        if (m_pendingDeleteIDs.contains(p.uuid))
            pending << p;
    return pending;
}

// ---- loading -------------------------------------------------------------------------------------

void ProfileLibraryController::applyProfiles(const QList<IPAProvisioningProfile> &profiles) {
    setProfiles(profiles);

    QSet<QString> keys;
    QSet<QString> uuids;
    for (const IPAProvisioningProfile &p : profiles) {
        keys.insert(ProfileLibraryModel::groupKey(p));
        uuids.insert(p.uuid);
    }
    setSelectedIDs(m_selectedIDs & keys);
    correctChoices();

    QHash<QString, ProvisioningProfileDetails> kept;
    for (auto it = m_details.cbegin(); it != m_details.cend(); ++it)
        if (uuids.contains(it.key()))
            kept.insert(it.key(), it.value());
    setDetails(kept);
    m_deviceHaystacks.removeIf([&](const auto &entry) { return !uuids.contains(entry.key()); });
    m_unreadableDetails.removeIf([&](const auto &entry) { return !uuids.contains(entry.key()); });
    m_compareUUIDs.removeIf([&](const QString &uuid) { return !uuids.contains(uuid); });
    if (m_compareUUIDs.size() < 2)
        setComparePresented(false);

    reloadIdentitiesIfNeeded();
    if (!profiles.isEmpty() && m_autoReadPending) {
        m_autoReadPending = false;
        readAllDetails();
    }
    selectionDidChange();
    if (m_isComparePresented)
        startDetailsLoad(m_compareUUIDs);
    emit changed();
}

void ProfileLibraryController::correctChoices() {
    if (!m_selectedTeamID.isEmpty() &&
        std::none_of(m_profiles.cbegin(), m_profiles.cend(),
                     [this](const IPAProvisioningProfile &p) { return p.teamID == m_selectedTeamID; }))
        setSelectedTeamID(QString());
    // A stored text that is no kind stays: the list then shows every kind.
    if (const auto kind = ProfileCertKinds::fromRawValue(m_selectedCertKindRaw);
        kind && std::none_of(m_profiles.cbegin(), m_profiles.cend(),
                             [&](const IPAProvisioningProfile &p) { return p.certKind() == *kind; }))
        setSelectedCertKindRaw(QString());
}

void ProfileLibraryController::reloadIdentities() {
    if (!canReadIdentities()) {
        m_identityGeneration.invalidate();
        m_identities.clear();
        m_identitiesLoaded = true;
        m_isLoadingIdentities = false;
        emit changed();
        return;
    }
    const ResultGuard guard(this, m_identityGeneration);
    m_isLoadingIdentities = true;
    emit changed();
    // The identities come from a child process (security find-identity).
    runOffThread(WorkQueue::waiting(), [load = m_backend.loadIdentities] { return load ? load() : QList<CodeSignIdentity>(); })
        .then(this, [this, guard](const Outcome<QList<CodeSignIdentity>> &read) {
            // A newer read clears the loading state itself when it is done.
            if (!guard.stillCurrent())
                return;
            m_identities = read.valueOr({});
            m_identitiesLoaded = true;
            m_isLoadingIdentities = false;
            emit changed();
        });
}

void ProfileLibraryController::reloadIdentitiesIfNeeded() {
    if (!m_identitiesLoaded && !m_isLoadingIdentities)
        reloadIdentities();
}

void ProfileLibraryController::refresh() {
    m_unreadableDetails.clear();
    m_autoReadPending = true;
    reloadIdentities();
    reloadProfiles();
}
