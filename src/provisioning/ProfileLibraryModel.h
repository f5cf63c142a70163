#pragma once

#include "base/IPAProvisioningProfile.h"
#include "base/ProfileCertKind.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

// What the library lists: team tabs, kind tabs, the status filter and the search, and the
// grouping of the installed profiles into packages, one per App ID. Pure functions of the
// profiles and the choices; the controller keeps the state and the cache.

// The status chips. The raw values are what the setting and the chips key on.
enum class ProfileFilter { all, new_, valid, expiringSoon, expired, duplicate };

namespace ProfileFilters {
QList<ProfileFilter> allCases();
QString rawValue(ProfileFilter filter);
std::optional<ProfileFilter> fromRawValue(const QString &raw);
QString title(ProfileFilter filter);
} // namespace ProfileFilters

// One team of the installed profiles: the entry with an empty id stands for all of them.
struct TeamSummary {
    QString id; // trimmed
    QString name;
    int count = 0;
    bool isEnterprise = false;
    // "전체" for the entry of all teams, else the name, else the id.
    QString title() const;
    friend bool operator==(const TeamSummary &, const TeamSummary &) = default;
};

// One package: the profiles of one App ID (team prefix kept), in list order.
struct ProfilePackageGroup {
    QString id; // the group key
    QList<IPAProvisioningProfile> profiles;

    // The shortest non-wildcard bundle ID, else the first App ID name, else the first profile's
    // name, else the key.
    QString title() const;
    // The earliest expiry among the profiles still valid, else among all; none without dates.
    std::optional<QDateTime> nearestExpiry(const QDateTime &now) const;
    QString expiryText(const QDateTime &now) const;
    QString latestExpiryText() const;
    QList<ProfileCertKind> certKinds() const;
    int count(ProfileCertKind kind) const;
    // A profile not expired yet with at most 30 calendar days left.
    bool hasExpiringSoon(const QDateTime &now) const;
    bool hasEnterprise() const;
    // "Team name · TEAMID", the name or the id alone, or "—".
    QString teamLabel() const;
    // For each kind in kind order, its profiles, latest expiry first (no date last).
    QList<std::pair<ProfileCertKind, QList<IPAProvisioningProfile>>> profilesByKind() const;

    friend bool operator==(const ProfilePackageGroup &, const ProfilePackageGroup &) = default;
};

// Everything the grouped list depends on; the list is recomputed when any of it changes.
struct ListCacheKey {
    qint64 profilesRevision = 0;
    qint64 detailsRevision = 0;
    QString teamID;
    QString certKindRaw;
    ProfileFilter filter = ProfileFilter::all;
    QString searchText;
    qint64 minute = 0; // whole minutes since 2001-01-01 00:00 UTC
    friend bool operator==(const ListCacheKey &, const ListCacheKey &) = default;
};

struct ListCache {
    ListCacheKey key;
    QList<IPAProvisioningProfile> filtered; // passing team, kind and status
    QList<IPAProvisioningProfile> visible;  // and the search
    QList<ProfilePackageGroup> groups;      // the visible ones by package, keys ascending
    QList<ProfilePackageGroup> filteredGroups; // the filtered ones by package, keys ascending
};

// The choices the list is filtered by.
struct ProfileListChoices {
    QString teamID; // exact; empty for every team
    QString certKindRaw; // empty (or no kind) for every kind
    ProfileFilter filter = ProfileFilter::all;
    QString searchText;
};

namespace ProfileLibraryModel {

// The App ID trimmed, or the UUID when there is none.
QString groupKey(const IPAProvisioningProfile &profile);
// Team ID, App ID (or name) and kind: profiles sharing it with another UUID are duplicates.
QString duplicateKey(const IPAProvisioningProfile &profile);
QSet<QString> duplicateKeys(const QList<IPAProvisioningProfile> &profiles);

qint64 minuteOf(const QDateTime &now);

bool passes(ProfileFilter filter, const IPAProvisioningProfile &profile, const QDateTime &now,
            const QSet<QString> &duplicateKeys);
bool matchesFilters(const IPAProvisioningProfile &profile, const QString &teamID, std::optional<ProfileCertKind> kind,
                    ProfileFilter filter, const QDateTime &now, const QSet<QString> &duplicateKeys);
// The six texts of a profile, then the lower-case device haystack once its details are read.
bool matchesSearch(const IPAProvisioningProfile &profile, const QString &searchText, const QString *deviceHaystack);

QList<TeamSummary> teamSummaries(const QList<IPAProvisioningProfile> &profiles);
int profileCount(const QList<IPAProvisioningProfile> &profiles, const QString &teamID, const QString &certKindRaw);

// The chip counts over every profile, whatever is chosen.
int validCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now);
int expiredCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now);
int expiringSoonCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now);
int newCount(const QList<IPAProvisioningProfile> &profiles, const QDateTime &now);

// The filtered, visible and grouped list for the choices at now; haystacks by exact UUID. Given
// the list before it, whose key differs only in the search, its filtered profiles are reused.
ListCache computeList(const QList<IPAProvisioningProfile> &profiles, const QHash<QString, QString> &deviceHaystacks,
                      const ProfileListChoices &choices, const QDateTime &now, const ListCacheKey &key,
                      const ListCache *previous = nullptr);

} // namespace ProfileLibraryModel
