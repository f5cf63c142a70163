#include "provisioning/ProfileLibraryModel.h"

#include "base/CodeSignIdentity.h"
#include "base/DateText.h"
#include "base/SearchQuery.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct ProfileLibraryTexts {
    Q_DECLARE_TR_FUNCTIONS(ProfileLibrary)
};

constexpr qint64 newWindowBefore = 7 * 24 * 3600;
constexpr qint64 newWindowAfter = 24 * 3600;

bool isExpired(const IPAProvisioningProfile &p, const QDateTime &now) {
    return p.expirationDate && *p.expirationDate < now;
}

// The days around now in which a profile counts as new. Moving a local time asks the system's
// zone rules, which costs more than all of a profile's other tests: the bounds are made once per
// pass over the profiles, and only when a test asks for them.
class NewWindow {
public:
    explicit NewWindow(const QDateTime &now) : m_now(now) {}
    bool contains(const IPAProvisioningProfile &p) const {
        if (!p.creationDate)
            return false;
        if (!m_bounds)
            m_bounds.emplace(m_now.addSecs(-newWindowBefore), m_now.addSecs(newWindowAfter));
        return *p.creationDate >= m_bounds->first && *p.creationDate <= m_bounds->second;
    }

private:
    QDateTime m_now;
    mutable std::optional<std::pair<QDateTime, QDateTime>> m_bounds;
};

// Missing dates sort as the most distant past.
bool laterExpiry(const IPAProvisioningProfile &a, const IPAProvisioningProfile &b) {
    if (!a.expirationDate)
        return false;
    return !b.expirationDate || *a.expirationDate > *b.expirationDate;
}

} // namespace

namespace ProfileFilters {

QList<ProfileFilter> allCases() {
    return {ProfileFilter::all,          ProfileFilter::new_,    ProfileFilter::valid,
            ProfileFilter::expiringSoon, ProfileFilter::expired, ProfileFilter::duplicate};
}

QString rawValue(ProfileFilter filter) {
    switch (filter) {
    case ProfileFilter::all:
        return QStringLiteral("전체");
    case ProfileFilter::new_:
        return QStringLiteral("신규");
    case ProfileFilter::valid:
        return QStringLiteral("유효");
    case ProfileFilter::expiringSoon:
        return QStringLiteral("곧 만료");
    case ProfileFilter::expired:
        return QStringLiteral("만료");
    case ProfileFilter::duplicate:
        break;
    }
    return QStringLiteral("중복");
}

std::optional<ProfileFilter> fromRawValue(const QString &raw) {
    for (ProfileFilter filter : allCases())
        if (rawValue(filter) == raw)
            return filter;
    return std::nullopt;
}

QString title(ProfileFilter filter) {
    switch (filter) {
    case ProfileFilter::all:
        return ProfileLibraryTexts::tr("전체");
    case ProfileFilter::new_:
        return ProfileLibraryTexts::tr("신규");
    case ProfileFilter::valid:
        return ProfileLibraryTexts::tr("유효");
    case ProfileFilter::expiringSoon:
        return ProfileLibraryTexts::tr("곧 만료");
    case ProfileFilter::expired:
        return ProfileLibraryTexts::tr("만료됨");
    case ProfileFilter::duplicate:
        break;
    }
    return ProfileLibraryTexts::tr("중복");
}

} // namespace ProfileFilters

QString TeamSummary::title() const {
    if (id.isEmpty())
        return ProfileLibraryTexts::tr("전체");
    return name.isEmpty() ? id : name;
}

QString ProfilePackageGroup::title() const {
    std::optional<QString> shortest;
    for (const IPAProvisioningProfile &p : profiles)
        if (!p.isWildcard())
            if (const QString pattern = p.bundleIDPattern(); !shortest || pattern.size() < shortest->size())
                shortest = pattern;
    if (shortest)
        return *shortest;
    for (const IPAProvisioningProfile &p : profiles)
        if (!p.appIDName.isEmpty())
            return p.appIDName;
    return profiles.isEmpty() ? id : profiles.first().name;
}

std::optional<QDateTime> ProfilePackageGroup::nearestExpiry(const QDateTime &now) const {
    const auto earliest = [&](bool validOnly) {
        std::optional<QDateTime> found;
        for (const IPAProvisioningProfile &p : profiles)
            if (p.expirationDate && (!validOnly || !isExpired(p, now)) && (!found || *p.expirationDate < *found))
                found = p.expirationDate;
        return found;
    };
    const auto valid = earliest(true);
    return valid ? valid : earliest(false);
}

QString ProfilePackageGroup::expiryText(const QDateTime &now) const {
    const auto date = nearestExpiry(now);
    return date ? DateText::day(*date) : QStringLiteral("—");
}

QString ProfilePackageGroup::latestExpiryText() const {
    std::optional<QDateTime> latest;
    for (const IPAProvisioningProfile &p : profiles)
        if (p.expirationDate && (!latest || *p.expirationDate > *latest))
            latest = p.expirationDate;
    return latest ? DateText::day(*latest) : QStringLiteral("—");
}

QList<ProfileCertKind> ProfilePackageGroup::certKinds() const {
    QList<ProfileCertKind> kinds;
    for (ProfileCertKind kind : ProfileCertKinds::allCases())
        if (count(kind) > 0)
            kinds << kind;
    return kinds;
}

int ProfilePackageGroup::count(ProfileCertKind kind) const {
    return static_cast<int>(std::count_if(profiles.cbegin(), profiles.cend(),
                                          [kind](const IPAProvisioningProfile &p) { return p.certKind() == kind; }));
}

bool ProfilePackageGroup::hasExpiringSoon(const QDateTime &now) const {
    const CodeSignIdentity::SoonWindow soon(now);
    return std::any_of(profiles.cbegin(), profiles.cend(),
                       [&](const IPAProvisioningProfile &p) { return soon.contains(p.expirationDate); });
}

bool ProfilePackageGroup::hasEnterprise() const {
    return count(ProfileCertKind::enterprise) > 0;
}

QString ProfilePackageGroup::teamLabel() const {
    const QString idPart = profiles.isEmpty() ? QString() : profiles.first().teamID;
    QString namePart;
    for (const IPAProvisioningProfile &p : profiles)
        if (!p.teamName.isEmpty()) {
            namePart = p.teamName;
            break;
        }
    if (!namePart.isEmpty() && !idPart.isEmpty())
        return namePart + QStringLiteral(" · ") + idPart;
    if (!namePart.isEmpty())
        return namePart;
    return idPart.isEmpty() ? QStringLiteral("—") : idPart;
}

QList<std::pair<ProfileCertKind, QList<IPAProvisioningProfile>>> ProfilePackageGroup::profilesByKind() const {
    QList<std::pair<ProfileCertKind, QList<IPAProvisioningProfile>>> byKind;
    for (ProfileCertKind kind : certKinds()) {
        QList<IPAProvisioningProfile> ofKind;
        for (const IPAProvisioningProfile &p : profiles)
            if (p.certKind() == kind)
                ofKind << p;
        std::stable_sort(ofKind.begin(), ofKind.end(), laterExpiry);
        byKind.append({kind, ofKind});
    }
    return byKind;
}

namespace ProfileLibraryModel {

QString groupKey(const IPAProvisioningProfile &profile) {
    const QString appID = TextRules::trimmed(profile.applicationIdentifier);
    return appID.isEmpty() ? profile.uuid : appID;
}

QString duplicateKey(const IPAProvisioningProfile &profile) {
    const QString appID = TextRules::trimmed(profile.applicationIdentifier);
    return profile.teamID + QLatin1Char('|') + (appID.isEmpty() ? profile.name : appID) + QLatin1Char('|') +
           ProfileCertKinds::rawValue(profile.certKind());
}

QSet<QString> duplicateKeys(const QList<IPAProvisioningProfile> &profiles) {
    QHash<QString, QSet<QString>> uuidsByKey;
    for (const IPAProvisioningProfile &p : profiles)
        uuidsByKey[duplicateKey(p)].insert(p.uuid.toLower());
    QSet<QString> keys;
    for (auto it = uuidsByKey.cbegin(); it != uuidsByKey.cend(); ++it)
        if (it.value().size() >= 2)
            keys.insert(it.key());
    return keys;
}

qint64 minuteOf(const QDateTime &now) {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference.secsTo(now) / 60;
}

namespace {

bool passesWithin(ProfileFilter filter, const IPAProvisioningProfile &profile, const CodeSignIdentity::SoonWindow &soon,
                  const NewWindow &newWindow, const QSet<QString> &duplicateKeys) {
    switch (filter) {
    case ProfileFilter::all:
        return true;
    case ProfileFilter::new_:
        return newWindow.contains(profile);
    case ProfileFilter::valid:
        return !isExpired(profile, soon.now());
    case ProfileFilter::expiringSoon:
        return soon.contains(profile.expirationDate);
    case ProfileFilter::expired:
        return isExpired(profile, soon.now());
    case ProfileFilter::duplicate:
        break;
    }
    return duplicateKeys.contains(duplicateKey(profile));
}

bool matchesFiltersWithin(const IPAProvisioningProfile &profile, const QString &teamID,
                          std::optional<ProfileCertKind> kind, ProfileFilter filter,
                          const CodeSignIdentity::SoonWindow &soon, const NewWindow &newWindow,
                          const QSet<QString> &duplicateKeys) {
    // The tabs show trimmed ids, but a tab's id picks exactly the profiles that carry it.
    if (!teamID.isEmpty() && profile.teamID != teamID)
        return false;
    if (kind && profile.certKind() != *kind)
        return false;
    return passesWithin(filter, profile, soon, newWindow, duplicateKeys);
}

} // namespace

bool passes(ProfileFilter filter, const IPAProvisioningProfile &profile, const QDateTime &now,
            const QSet<QString> &duplicateKeys) {
    return passesWithin(filter, profile, CodeSignIdentity::SoonWindow(now), NewWindow(now), duplicateKeys);
}

bool matchesFilters(const IPAProvisioningProfile &profile, const QString &teamID, std::optional<ProfileCertKind> kind,
                    ProfileFilter filter, const QDateTime &now, const QSet<QString> &duplicateKeys) {
    return matchesFiltersWithin(profile, teamID, kind, filter, CodeSignIdentity::SoonWindow(now), NewWindow(now),
                                duplicateKeys);
}

namespace {

// The search text as typed, prepared once per list rather than once per profile.
struct ProfileQuery {
    explicit ProfileQuery(const QString &searchText)
        : query(TextRules::trimmed(searchText)), hasBlank(query.text().contains(QLatin1Char(' '))) {}
    SearchQuery query;
    bool hasBlank;
};

bool matchesQuery(const IPAProvisioningProfile &profile, const ProfileQuery &search, const QString *deviceHaystack) {
    const SearchQuery &query = search.query;
    if (query.isEmpty())
        return true;
    const QString *texts[] = {&profile.name,     &profile.applicationIdentifier, &profile.teamID,
                              &profile.teamName, &profile.uuid,                  &profile.appIDName};
    // The six texts are searched as one, joined by blanks; a query without a blank can only be
    // found inside one of them, so only a query with one needs the joined text built.
    const bool inTexts =
        search.hasBlank
            ? query.foundIn(QStringList{profile.name, profile.applicationIdentifier, profile.teamID, profile.teamName,
                                        profile.uuid, profile.appIDName}
                                .join(QLatin1Char(' ')))
            : std::any_of(std::cbegin(texts), std::cend(texts), [&](const QString *text) { return query.foundIn(*text); });
    if (inTexts)
        return true;
    return deviceHaystack && !deviceHaystack->isEmpty() && query.foundInFolded(*deviceHaystack);
}

bool sameChoicesButSearch(const ListCacheKey &a, const ListCacheKey &b) {
    return a.profilesRevision == b.profilesRevision && a.detailsRevision == b.detailsRevision && a.teamID == b.teamID &&
           a.certKindRaw == b.certKindRaw && a.filter == b.filter && a.minute == b.minute;
}

} // namespace

bool matchesSearch(const IPAProvisioningProfile &profile, const QString &searchText, const QString *deviceHaystack) {
    return matchesQuery(profile, ProfileQuery(searchText), deviceHaystack);
}

QList<TeamSummary> teamSummaries(const QList<IPAProvisioningProfile> &profiles) {
    QMap<QString, TeamSummary> teams; // sorted by team ID as plain text
    for (const IPAProvisioningProfile &profile : profiles) {
        const QString id = TextRules::trimmed(profile.teamID);
        if (id.isEmpty())
            continue;
        TeamSummary &team = teams[id];
        team.id = id;
        ++team.count;
        if (team.name.isEmpty() && !profile.teamName.isEmpty())
            team.name = profile.teamName;
        if (profile.certKind() == ProfileCertKind::enterprise)
            team.isEnterprise = true;
    }
    QList<TeamSummary> summaries{{QString(), ProfileLibraryTexts::tr("전체"), int(profiles.size()), false}};
    for (const TeamSummary &team : std::as_const(teams))
        summaries << team;
    return summaries;
}

int profileCount(const QList<IPAProvisioningProfile> &profiles, const QString &teamID, const QString &certKindRaw) {
    const auto kind = ProfileCertKinds::fromRawValue(certKindRaw);
    if (!certKindRaw.isEmpty() && !kind)
        return 0;
    return static_cast<int>(std::count_if(profiles.cbegin(), profiles.cend(), [&](const IPAProvisioningProfile &p) {
        return (teamID.isEmpty() || p.teamID == teamID) && (!kind || p.certKind() == *kind);
    }));
}

namespace {
template <typename Test>
int countWhere(const QList<IPAProvisioningProfile> &profiles, Test test) {
    return static_cast<int>(std::count_if(profiles.cbegin(), profiles.cend(), test));
}
} // namespace

// Each count compares the profiles' dates with now in UTC: a now in local time would read the
// system's time zone at every comparison.
int validCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now) {
    const QDateTime utc = now.toUTC();
    return countWhere(profiles, [&](const IPAProvisioningProfile &p) { return !isExpired(p, utc); });
}

int expiredCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now) {
    const QDateTime utc = now.toUTC();
    return countWhere(profiles, [&](const IPAProvisioningProfile &p) { return isExpired(p, utc); });
}

int expiringSoonCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now) {
    const CodeSignIdentity::SoonWindow soon(now);
    return countWhere(profiles, [&](const IPAProvisioningProfile &p) { return soon.contains(p.expirationDate); });
}

int newCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now) {
    const NewWindow window(now.toUTC());
    return countWhere(profiles, [&](const IPAProvisioningProfile &p) { return window.contains(p); });
}

ListCache computeList(const QList<IPAProvisioningProfile> &profiles, const QHash<QString, QString> &deviceHaystacks,
                      const ProfileListChoices &choices, const QDateTime &now, const ListCacheKey &key,
                      const ListCache *previous) {
    ListCache cache;
    cache.key = key;
    if (previous && sameChoicesButSearch(previous->key, key)) {
        // A keystroke in the search: the team, kind and status filters give what they gave.
        cache.filtered = previous->filtered;
        cache.filteredGroups = previous->filteredGroups;
    } else {
        const auto kind = ProfileCertKinds::fromRawValue(choices.certKindRaw);
        // The duplicate keys need a map over every profile of every team: only made when asked for.
        const QSet<QString> duplicates =
            choices.filter == ProfileFilter::duplicate ? duplicateKeys(profiles) : QSet<QString>();
        const NewWindow newWindow(now.toUTC());
        const CodeSignIdentity::SoonWindow soon(now);
        for (const IPAProvisioningProfile &p : profiles)
            if (matchesFiltersWithin(p, choices.teamID, kind, choices.filter, soon, newWindow, duplicates))
                cache.filtered << p;
    }
    const ProfileQuery query(choices.searchText);
    if (query.query.isEmpty()) {
        cache.visible = cache.filtered;
    } else {
        for (const IPAProvisioningProfile &p : std::as_const(cache.filtered)) {
            const auto haystack = deviceHaystacks.constFind(p.uuid);
            if (matchesQuery(p, query, haystack == deviceHaystacks.cend() ? nullptr : &*haystack))
                cache.visible << p;
        }
    }
    const auto grouped = [](const QList<IPAProvisioningProfile> &list) {
        QMap<QString, QList<IPAProvisioningProfile>> byKey;
        for (const IPAProvisioningProfile &p : list)
            byKey[groupKey(p)] << p;
        QList<ProfilePackageGroup> groups;
        groups.reserve(byKey.size());
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            groups << ProfilePackageGroup{it.key(), it.value()};
        return groups;
    };
    if (!previous || !sameChoicesButSearch(previous->key, key)) cache.filteredGroups = grouped(cache.filtered);
    cache.groups = query.query.isEmpty() ? cache.filteredGroups : grouped(cache.visible);
    return cache;
}

} // namespace ProfileLibraryModel
