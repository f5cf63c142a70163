#include "platform/CertificateValues.h"

#include <QCryptographicHash>
#include <QTimeZone>

#include <openssl/asn1.h>
#include <openssl/bn.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

#include <memory>

namespace CertificateValues {
namespace {

std::optional<QDateTime> toDateTime(const ASN1_TIME *time) {
    struct tm parts {};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return std::nullopt;
    const QDate date(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    const QTime clock(parts.tm_hour, parts.tm_min, parts.tm_sec);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    return QDateTime(date, clock, Qt::UTC);
}

// A subject may name an attribute more than once; the last one is the one that counts.
std::optional<QString> subjectEntry(X509_NAME *name, int nid) {
    int index = -1;
    for (int next = X509_NAME_get_index_by_NID(name, nid, -1); next >= 0; next = X509_NAME_get_index_by_NID(name, nid, next))
        index = next;
    if (index < 0)
        return std::nullopt;
    ASN1_STRING *data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
    unsigned char *utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(utf8), length);
    OPENSSL_free(utf8);
    return text;
}

} // namespace

QString sha1Hex(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()).toUpper();
}

QString sha256Hex(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()).toUpper();
}

std::optional<Values> fromDer(const QByteArray &der) {
    if (der.isEmpty())
        return std::nullopt;
    const unsigned char *cursor = reinterpret_cast<const unsigned char *>(der.constData());
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(d2i_X509(nullptr, &cursor, der.size()), &X509_free);
    if (!certificate)
        return std::nullopt;
    Values values;
    values.sha1 = sha1Hex(der);
    values.notBefore = toDateTime(X509_get0_notBefore(certificate.get()));
    values.notAfter = toDateTime(X509_get0_notAfter(certificate.get()));
    if (const ASN1_INTEGER *serial = X509_get0_serialNumber(certificate.get())) {
        const std::unique_ptr<BIGNUM, decltype(&BN_free)> number(ASN1_INTEGER_to_BN(serial, nullptr), &BN_free);
        if (number) {
            char *hex = BN_bn2hex(number.get());
            if (hex) {
                values.serial = QString::fromLatin1(hex);
                OPENSSL_free(hex);
            }
        }
    }
    X509_NAME *subject = X509_get_subject_name(certificate.get());
    values.commonName = subjectEntry(subject, NID_commonName);
    values.organizationalUnit = subjectEntry(subject, NID_organizationalUnitName);
    values.organization = subjectEntry(subject, NID_organizationName);
    return values;
}

QList<QByteArray> derBlocks(const QString &pem) {
    static const QString begin = QStringLiteral("-----BEGIN CERTIFICATE-----");
    static const QString end = QStringLiteral("-----END CERTIFICATE-----");
    QList<QByteArray> blocks;
    qsizetype at = 0;
    while ((at = pem.indexOf(begin, at)) >= 0) {
        const qsizetype bodyStart = at + begin.size();
        const qsizetype stop = pem.indexOf(end, bodyStart);
        if (stop < 0)
            break;
        const QByteArray base64 = pem.mid(bodyStart, stop - bodyStart).toLatin1();
        const auto decoded = QByteArray::fromBase64Encoding(base64.simplified().replace(' ', ""),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && !decoded.decoded.isEmpty())
            blocks << decoded.decoded;
        at = stop + end.size();
    }
    return blocks;
}

} // namespace CertificateValues
