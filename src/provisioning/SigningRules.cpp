#include "provisioning/SigningRules.h"

#include "platform/TextLines.h"

#include <QSet>

namespace SigningRules {
namespace {

bool isBefore(const std::optional<QDateTime> &date, const QDateTime &now) { return date && *date < now; }

} // namespace

QList<CodeSignIdentity> loadSigningIdentities(const QString &securityPath) {
    const QList<CodeSignIdentity> valid = IPASigningStore::signingIdentities(securityPath);
    QSet<QString> validFingerprints;
    for (const CodeSignIdentity &identity : valid)
        validFingerprints.insert(identity.sha1);
    QList<CodeSignIdentity> expired =
        expiredIdentities(IPASigningStore::identityListing(securityPath, false), validFingerprints);
    if (expired.isEmpty())
        return valid;
    expired = IPASigningStore::withCertificateValues(expired, IPASigningStore::certificatesPEM(securityPath));
    QList<CodeSignIdentity> result = valid;
    // An expired identity whose certificate is gone from the keychain cannot be dated: left out.
    for (const CodeSignIdentity &identity : expired)
        if (identity.expiry)
            result << identity;
    return result;
}

QList<CodeSignIdentity> expiredIdentities(const QString &listing, const QSet<QString> &validFingerprints) {
    QStringList validLines;
    QStringList expiredLines;
    bool insideValidSection = false;
    for (const QString &line : TextLines::split(listing, {TextLines::Ends::lfCr})) {
        if (line.contains(QLatin1String("Valid identities only"), Qt::CaseInsensitive)) {
            insideValidSection = true;
        } else if (line.contains(QLatin1String("Matching identities"), Qt::CaseInsensitive)) {
            insideValidSection = false;
        } else if (insideValidSection) {
            validLines << line;
        } else if (line.contains(QLatin1String("CSSMERR_TP_CERT_EXPIRED"))) {
            expiredLines << line;
        }
    }
    QSet<QString> skip = validFingerprints;
    for (const CodeSignIdentity &identity : IPASigningStore::parseIdentityLines(validLines.join(QLatin1Char('\n'))))
        skip.insert(identity.sha1);
    QList<CodeSignIdentity> expired;
    for (const CodeSignIdentity &identity : IPASigningStore::parseIdentityLines(expiredLines.join(QLatin1Char('\n'))))
        if (!skip.contains(identity.sha1))
            expired << identity;
    return expired;
}

QMap<QString, CodeSignIdentity> identityDetailsByName(const QList<CodeSignIdentity> &identities) {
    QMap<QString, CodeSignIdentity> details;
    for (const CodeSignIdentity &identity : identities) {
        const auto stored = details.constFind(identity.name);
        if (stored == details.constEnd()) {
            details.insert(identity.name, identity);
            continue;
        }
        // Of two certificates under one name the one that lasts longer is the one to show.
        const bool later = identity.expiry && (!stored->expiry || *identity.expiry > *stored->expiry);
        if (later)
            details.insert(identity.name, identity);
    }
    return details;
}

QStringList uniqueIdentityNames(const QList<CodeSignIdentity> &identities) {
    QStringList names;
    for (const CodeSignIdentity &identity : identities)
        if (!names.contains(identity.name))
            names << identity.name;
    return names;
}

QString preferredIdentity(const QList<CodeSignIdentity> &identities,
                          const QMap<QString, CodeSignIdentity> &details, const QDateTime &now) {
    const QStringList names = uniqueIdentityNames(identities);
    auto notExpired = [&](const QString &name) {
        const auto found = details.constFind(name);
        return found == details.constEnd() || !isBefore(found->expiry, now);
    };
    auto isDistribution = [](const QString &name) { return name.contains(QLatin1String("Distribution"), Qt::CaseInsensitive); };
    for (const QString &name : names)
        if (isDistribution(name) && notExpired(name))
            return name;
    for (const QString &name : names)
        if (notExpired(name))
            return name;
    for (const QString &name : names)
        if (isDistribution(name))
            return name;
    return names.isEmpty() ? QString() : names.first();
}

ExpiryStatus expiryStatus(const std::optional<QDateTime> &expiry, const QDateTime &now) {
    if (isBefore(expiry, now))
        return ExpiryStatus::expired;
    return CodeSignIdentity::isExpiringSoon(expiry, now) ? ExpiryStatus::expiringSoon : ExpiryStatus::valid;
}

bool isUsableDistributionIdentity(const QString &name, const QMap<QString, CodeSignIdentity> &details,
                                  const QDateTime &date) {
    if (!name.contains(QLatin1String("Distribution"), Qt::CaseInsensitive))
        return false;
    const auto found = details.constFind(name);
    return found == details.constEnd() || !isBefore(found->expiry, date);
}

bool kindSuits(ProfileCertKind kind, IPAExportMethod method) {
    switch (method) {
    case IPAExportMethod::enterprise: return kind == ProfileCertKind::enterprise;
    case IPAExportMethod::development: return kind == ProfileCertKind::development;
    case IPAExportMethod::adHoc: return kind == ProfileCertKind::adHoc;
    case IPAExportMethod::appStore: return kind == ProfileCertKind::distribution;
    }
    return false;
}

bool profileFits(const IPAProvisioningProfile &profile, IPAExportMethod method, const QDateTime &now) {
    if (isBefore(profile.expirationDate, now))
        return false;
    return profile.isWildcard() || kindSuits(profile.certKind(), method);
}

std::optional<int> profileExpiryDays(const IPAProvisioningProfile &profile, const QDateTime &now) {
    if (!profile.expirationDate || !CodeSignIdentity::isExpiringSoon(profile.expirationDate, now))
        return std::nullopt;
    return CodeSignIdentity::daysUntilExpiry(*profile.expirationDate, now);
}

} // namespace SigningRules
