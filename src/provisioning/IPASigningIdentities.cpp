#include "provisioning/IPASigningStore.h"

#include "base/TextRules.h"
#include "platform/CertificateValues.h"
#include "platform/ProcessRunner.h"
#include "platform/TextLines.h"

#include <QHash>
#include <QSet>

namespace IPASigningStore {
namespace {

bool isHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

QString blankTrimmed(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::whitespace); }

// One run of the security tool; its standard output, or empty when it cannot run.
QString runSecurity(const QString &securityPath, const QStringList &arguments) {
    if (!isToolAvailable(securityPath))
        return {};
    ProcessRunner::Options options;
    options.label = QStringLiteral("security");
    options.captureStdout = true;
    // A keychain prompt that nobody answers must not hold the form's loading for ever.
    options.timeout = std::chrono::seconds(30);
    try {
        return ProcessRunner::runBlocking(securityPath, arguments, options, {},
                                          std::make_shared<ProcessRunner::RunControl>())
            .standardOutput;
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

QList<CodeSignIdentity> parseIdentityLines(const QString &text) {
    QList<CodeSignIdentity> identities;
    QSet<QString> seen;
    for (const QString &raw : TextLines::split(text)) {
        const QString line = blankTrimmed(raw);
        const qsizetype paren = line.indexOf(QLatin1Char(')'));
        if (paren <= 0)
            continue;
        bool ordinal = true;
        for (qsizetype i = 0; i < paren; ++i)
            ordinal = ordinal && line.at(i).isDigit();
        if (!ordinal)
            continue;
        const QString rest = blankTrimmed(line.mid(paren + 1));
        const qsizetype open = rest.indexOf(QLatin1Char('"'));
        if (open < 0)
            continue;
        const qsizetype close = rest.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            continue;
        const QString fingerprint = blankTrimmed(rest.left(open)).toUpper();
        if (fingerprint.size() != 40 || !std::all_of(fingerprint.begin(), fingerprint.end(), isHexDigit))
            continue;
        const QString name = rest.mid(open + 1, close - open - 1);
        if (name.isEmpty() || seen.contains(fingerprint))
            continue;
        seen.insert(fingerprint);
        identities << CodeSignIdentity{name, fingerprint, std::nullopt, std::nullopt, std::nullopt};
    }
    return identities;
}

QList<CodeSignIdentity> withCertificateValues(QList<CodeSignIdentity> identities, const QString &pemCertificates) {
    QSet<QString> wanted;
    for (const CodeSignIdentity &identity : identities)
        wanted.insert(identity.sha1);
    QHash<QString, CertificateValues::Values> byFingerprint;
    for (const QByteArray &der : CertificateValues::derBlocks(pemCertificates)) {
        const QString sha1 = CertificateValues::sha1Hex(der);
        if (!wanted.contains(sha1) || byFingerprint.contains(sha1))
            continue;
        if (const auto values = CertificateValues::fromDer(der))
            byFingerprint.insert(sha1, *values);
    }
    for (CodeSignIdentity &identity : identities) {
        const auto it = byFingerprint.constFind(identity.sha1);
        if (it == byFingerprint.constEnd())
            continue;
        identity.expiry = it->notAfter;
        identity.validFrom = it->notBefore;
        identity.teamID = it->organizationalUnit ? it->organizationalUnit : CodeSignIdentity::nameTeamID(identity.name);
    }
    return identities;
}

QString identityListing(const QString &securityPath, bool validOnly) {
    QStringList arguments{QStringLiteral("find-identity")};
    if (validOnly)
        arguments << QStringLiteral("-v");
    arguments << QStringLiteral("-p") << QStringLiteral("codesigning");
    return runSecurity(securityPath, arguments);
}

QString certificatesPEM(const QString &securityPath) {
    return runSecurity(securityPath, {QStringLiteral("find-certificate"), QStringLiteral("-a"), QStringLiteral("-p")});
}

QList<CodeSignIdentity> signingIdentities(const QString &securityPath) {
    const QList<CodeSignIdentity> parsed = parseIdentityLines(identityListing(securityPath, true));
    if (parsed.isEmpty())
        return {};
    const QString certificates = certificatesPEM(securityPath);
    if (certificates.isEmpty())
        return parsed;
    return withCertificateValues(parsed, certificates);
}

} // namespace IPASigningStore
