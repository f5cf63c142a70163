#pragma once

#include "platform/CertificateValues.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// One signing certificate a provisioning profile accepts, as the library shows it. The
// fingerprints are taken over the bytes exactly as the profile stores them, so they match what
// the keychain tools print for the same certificate. The fields read from any certificate
// (validity, serial, subject) are CertificateValues::Values, which the identity list and the
// App Store Connect client read too.
struct ProfileCertificate {
    QString summary; // the subject's common name, or ""
    QString sha1;    // 40 upper-case hexadecimal digits
    QString sha256;  // 64 upper-case hexadecimal digits
    std::optional<QDateTime> notAfter;
    QString serial; // upper-case hexadecimal, or ""

    // nullopt when the bytes are empty or no certificate.
    static std::optional<ProfileCertificate> fromDer(const QByteArray &der);
    // The end of validity as "yyyy-MM-dd", or "—".
    QString expiryText() const;

    const QString &id() const { return sha1; }
    friend bool operator==(const ProfileCertificate &, const ProfileCertificate &) = default;
};
