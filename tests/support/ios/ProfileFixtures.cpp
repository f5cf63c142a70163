#include "support/ios/ProfileFixtures.h"

#include "platform/PropertyList.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace ProfileFixtures {
namespace {

std::shared_ptr<void> newKey() {
    EVP_PKEY *key = EVP_EC_gen("P-256");
    if (!key)
        throw std::runtime_error("EC key");
    return std::shared_ptr<void>(key, [](void *k) { EVP_PKEY_free(static_cast<EVP_PKEY *>(k)); });
}

void setTime(ASN1_TIME *field, const QDateTime &date) {
    ASN1_TIME_set(field, static_cast<time_t>(date.toSecsSinceEpoch()));
}

} // namespace

Certificate makeCertificate(const QString &commonName, const QString &organizationalUnit, const QString &organization,
                            const QDateTime &notBefore, const QDateTime &notAfter) {
    return makeCertificate({{QStringLiteral("CN"), commonName},
                            {QStringLiteral("OU"), organizationalUnit},
                            {QStringLiteral("O"), organization}},
                           notBefore, notAfter);
}

Certificate makeCertificate(const QList<std::pair<QString, QString>> &subject, const QDateTime &notBefore,
                            const QDateTime &notAfter, long serial) {
    Certificate certificate;
    certificate.key = newKey();
    EVP_PKEY *key = static_cast<EVP_PKEY *>(certificate.key.get());
    X509 *x509 = X509_new();
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), serial);
    setTime(X509_getm_notBefore(x509), notBefore);
    setTime(X509_getm_notAfter(x509), notAfter);
    X509_set_pubkey(x509, key);
    X509_NAME *name = X509_get_subject_name(x509);
    for (const auto &[field, value] : subject)
        if (!value.isEmpty())
            X509_NAME_add_entry_by_txt(name, field.toLatin1().constData(), MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char *>(value.toUtf8().constData()), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509_sign(x509, key, EVP_sha256());
    unsigned char *der = nullptr;
    const int length = i2d_X509(x509, &der);
    certificate.der = QByteArray(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    BIO *pem = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(pem, x509);
    char *text = nullptr;
    const long size = BIO_get_mem_data(pem, &text);
    certificate.pem = QString::fromLatin1(text, static_cast<qsizetype>(size));
    BIO_free(pem);
    X509_free(x509);
    return certificate;
}

QByteArray sign(const QByteArray &content, const Certificate &signer) {
    const unsigned char *cursor = reinterpret_cast<const unsigned char *>(signer.der.constData());
    X509 *x509 = d2i_X509(nullptr, &cursor, signer.der.size());
    BIO *input = BIO_new_mem_buf(content.constData(), static_cast<int>(content.size()));
    CMS_ContentInfo *cms = CMS_sign(x509, static_cast<EVP_PKEY *>(signer.key.get()), nullptr, input, CMS_BINARY);
    BIO *output = BIO_new(BIO_s_mem());
    i2d_CMS_bio(output, cms);
    char *bytes = nullptr;
    const long size = BIO_get_mem_data(output, &bytes);
    const QByteArray der(bytes, static_cast<qsizetype>(size));
    BIO_free(output);
    BIO_free(input);
    CMS_ContentInfo_free(cms);
    X509_free(x509);
    return der;
}

const Certificate &appleSigner() {
    static const Certificate signer =
        makeCertificate(QStringLiteral("Apple iPhone OS Provisioning Profile Signing"), QString(),
                        QStringLiteral("Apple Inc."), QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC));
    return signer;
}

QVariantMap dictionary(const Profile &profile) {
    QVariantMap entitlements{{QStringLiteral("application-identifier"), profile.teamID + QLatin1Char('.') + profile.bundleID},
                             {QStringLiteral("get-task-allow"), profile.getTaskAllow},
                             {QStringLiteral("com.apple.developer.team-identifier"), profile.teamID}};
    QVariantMap dict{{QStringLiteral("AppIDName"), profile.appIDName},
                     {QStringLiteral("ApplicationIdentifierPrefix"), QVariantList{profile.teamID}},
                     {QStringLiteral("CreationDate"), profile.created},
                     {QStringLiteral("Platform"), QVariant(profile.platforms)},
                     {QStringLiteral("DeveloperCertificates"), QVariantList{appleSigner().der}},
                     {QStringLiteral("Entitlements"), entitlements},
                     {QStringLiteral("TeamIdentifier"), QVariantList{profile.teamID}},
                     {QStringLiteral("TeamName"), profile.teamName},
                     {QStringLiteral("TimeToLive"), 365},
                     {QStringLiteral("Version"), 1}};
    if (profile.withUUID)
        dict.insert(QStringLiteral("UUID"), profile.uuid);
    if (profile.withName)
        dict.insert(QStringLiteral("Name"), profile.name);
    if (profile.withExpiry)
        dict.insert(QStringLiteral("ExpirationDate"), profile.expires);
    if (profile.allDevices)
        dict.insert(QStringLiteral("ProvisionsAllDevices"), true);
    if (profile.devices > 0) {
        QVariantList devices;
        for (int i = 0; i < profile.devices; ++i)
            devices << QStringLiteral("00008110-%1").arg(i, 16, 16, QLatin1Char('0')).toUpper();
        dict.insert(QStringLiteral("ProvisionedDevices"), devices);
    }
    return dict;
}

QByteArray xmlPlist(const QVariantMap &dictionary) { return PropertyList::toXml(dictionary).value_or(QByteArray()); }

QByteArray binaryPlist(const QVariantMap &dictionary) {
    return PropertyList::toBinary(dictionary).value_or(QByteArray());
}

QByteArray signedProfile(const Profile &profile, bool binary) {
    const QVariantMap dict = dictionary(profile);
    return sign(binary ? binaryPlist(dict) : xmlPlist(dict), appleSigner());
}

} // namespace ProfileFixtures
