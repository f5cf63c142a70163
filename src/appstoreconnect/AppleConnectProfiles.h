#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/StoreResource.h"
#include "base/ProfileCertKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// One provisioning profile as App Store Connect lists it.
struct RemoteProvisioningProfile {
    QString id;
    QString name;
    QString uuid;
    QString profileType;
    QString profileState;
    QString platform;
    QString bundleIdentifier;
    std::optional<QDateTime> expirationDate;
    std::optional<QString> profileContent; // the profile file, base64

    // INHOUSE, DEVELOPMENT, ADHOC in that order; everything else is distribution.
    ProfileCertKind kind() const;
    // "yyyy-MM-dd" in local time, or "—" without a date.
    QString expiryText() const;
    // The platform as its users name it ("IOS" reads "iOS"); a value this program does not know
    // is shown as the portal gave it, and an empty one as "—".
    QString platformTitle() const;
    // The state reads ACTIVE, in any case.
    bool isActive() const;
    // Not ACTIVE, or expired at `now` (a profile expiring this very instant is unusable).
    bool isUnusable(const QDateTime &now) const;

    friend bool operator==(const RemoteProvisioningProfile &, const RemoteProvisioningProfile &) = default;
};

struct DetectedTeam {
    QString teamID;
    QString teamName;
    friend bool operator==(const DetectedTeam &, const DetectedTeam &) = default;
};

namespace AppleConnectClient {

// Every profile the key can see, each id once (its first page wins), sorted by name without
// regard to case; equal names keep their arrival order.
QCoro::Task<QList<RemoteProvisioningProfile>> listProfiles(AppleConnectCredentials credentials, Connection connection = {});
QList<RemoteProvisioningProfile> parseProfilesPage(const QByteArray &body);
// The profiles of all pages as listProfiles gives them: each id once, by name. Any thread.
QList<RemoteProvisioningProfile> mergedProfilePages(const QList<QByteArray> &pages);
std::optional<RemoteProvisioningProfile> parseProfile(const StoreResource &resource,
                                                      const QHash<QString, QString> &bundleIDs);
// The profile file: from the listing's content when it has some, else fetched. Throws
// ClientError::emptyProfileData when neither holds any.
QCoro::Task<QByteArray> fetchProfileDetail(AppleConnectCredentials credentials, RemoteProvisioningProfile profile,
                                           Connection connection = {});

// The team of a key: from the first profile it can see, else from one of five certificates.
QCoro::Task<std::optional<DetectedTeam>> detectTeam(AppleConnectCredentials credentials, Connection connection = {});
std::optional<DetectedTeam> teamFromProfileData(const QByteArray &profile);
std::optional<DetectedTeam> teamFromCertificate(const QByteArray &der);

// Strict base64 (no line breaks, nothing outside the alphabet); nullopt otherwise.
std::optional<QByteArray> strictBase64(const QString &text);

} // namespace AppleConnectClient

namespace AppleConnectStore {
// A team read from Apple, and whether it reached the stored key set.
struct StoredTeam {
    std::optional<DetectedTeam> team; // none when nothing Apple answered names a team
    // The key set had no team and the one read could not be written to it (a full disk): why,
    // as Defaults::writeError says it. The stored key set is as it was.
    std::optional<QString> unsaved;
};

// Detects the key's team and, when its stored key set has no team ID yet, stores it there.
// Call on the main thread (the store update happens where the call resumes).
QCoro::Task<StoredTeam> detectAndStoreTeam(AppleConnectCredentials credentials,
                                           AppleConnectClient::Connection connection = {});
} // namespace AppleConnectStore
