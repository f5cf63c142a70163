#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The fields of an X.509 certificate that the signing screens show: its validity, serial and
// subject names, and the SHA-1 fingerprint that identifies it in the keychain tools' output.
namespace CertificateValues {

struct Values {
    QString sha1; // 40 upper-case hexadecimal digits of the DER bytes' digest
    std::optional<QDateTime> notBefore;
    std::optional<QDateTime> notAfter;
    std::optional<QString> serial;
    // The subject's attributes; where one is named twice, the last one.
    std::optional<QString> commonName;
    std::optional<QString> organizationalUnit;
    std::optional<QString> organization;
};

// nullopt when the bytes are no DER certificate.
std::optional<Values> fromDer(const QByteArray &der);
// The DER bytes of every "CERTIFICATE" block of a PEM text, in order; broken blocks are skipped.
QList<QByteArray> derBlocks(const QString &pem);
// Upper-case hexadecimal SHA-1 of bytes, two digits a byte, no separators.
QString sha1Hex(const QByteArray &bytes);
// The same with SHA-256: 64 digits.
QString sha256Hex(const QByteArray &bytes);

} // namespace CertificateValues
