#pragma once

#include "base/CodeSignIdentity.h"
#include "base/IPAProvisioningProfile.h"
#include "jobspec/IPAExportMethod.h"
#include "provisioning/IPASigningStore.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Valid, expiring soon (fewer than 31 days left) or expired: one rule for profiles and certificates.
enum class ExpiryStatus { valid, expiringSoon, expired };

// Which profiles and identities can sign what, and when they run out: the rules the iOS form,
// the profile library and the portal sheets share.
namespace SigningRules {

// ---- profiles -----------------------------------------------------------------------------------

// The kind rule alone: enterprise, development, ad hoc and distribution suit one method each.
bool kindSuits(ProfileCertKind kind, IPAExportMethod method);
// Not expired (at now) and of the kind the method needs; a wildcard profile suits every method.
bool profileFits(const IPAProvisioningProfile &profile, IPAExportMethod method, const QDateTime &now);
// The days left when the profile runs out soon, else none.
std::optional<int> profileExpiryDays(const IPAProvisioningProfile &profile, const QDateTime &now);
ExpiryStatus expiryStatus(const std::optional<QDateTime> &expiry, const QDateTime &now);

// ---- signing identities -------------------------------------------------------------------------

// The valid identities, then the expired ones still in the keychain (with their dates). Runs the
// security tool and blocks, so callers run it off the GUI thread.
QList<CodeSignIdentity> loadSigningIdentities(const QString &securityPath = IPASigningStore::defaultSecurityPath());
QList<CodeSignIdentity> expiredIdentities(const QString &listing, const QSet<QString> &validFingerprints);
QMap<QString, CodeSignIdentity> identityDetailsByName(const QList<CodeSignIdentity> &identities);
QStringList uniqueIdentityNames(const QList<CodeSignIdentity> &identities);
QString preferredIdentity(const QList<CodeSignIdentity> &identities, const QMap<QString, CodeSignIdentity> &details,
                          const QDateTime &now);
bool isUsableDistributionIdentity(const QString &name, const QMap<QString, CodeSignIdentity> &details,
                                  const QDateTime &date);

} // namespace SigningRules
