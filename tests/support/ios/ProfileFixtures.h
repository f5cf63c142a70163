#pragma once

#include <QByteArray>
#include <QList>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <utility>

// Signing material made at test time with OpenSSL: self-signed certificates and provisioning
// profiles as Apple ships them, a CMS SignedData envelope around an XML or a binary property
// list. Dates are given by the test, relative to the clock it injects.
namespace ProfileFixtures {

struct Certificate {
    QByteArray der;
    QString pem;
    std::shared_ptr<void> key; // EVP_PKEY
};

Certificate makeCertificate(const QString &commonName, const QString &organizationalUnit, const QString &organization,
                            const QDateTime &notBefore, const QDateTime &notAfter);
// A certificate whose subject holds the given (field, value) pairs in order ("CN", "OU", "O"…);
// a field may repeat. Empty values are left out.
Certificate makeCertificate(const QList<std::pair<QString, QString>> &subject, const QDateTime &notBefore,
                            const QDateTime &notAfter, long serial = 0x5EED);
// The DER of a CMS SignedData carrying content, signed by the certificate's key.
QByteArray sign(const QByteArray &content, const Certificate &signer);
// A shared signer for profiles whose signature nobody looks at.
const Certificate &appleSigner();

struct Profile {
    QString uuid = QStringLiteral("6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C");
    QString name = QStringLiteral("App Ad Hoc");
    QString teamID = QStringLiteral("ABCDE12345");
    QString teamName = QStringLiteral("Acme Corp");
    QString appIDName = QStringLiteral("App");
    QString bundleID = QStringLiteral("com.acme.app"); // the App ID without its team prefix
    QDateTime created = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    QDateTime expires = QDateTime(QDate(2027, 1, 1), QTime(9, 0), Qt::UTC);
    int devices = 3; // ProvisionedDevices entries
    bool allDevices = false;
    bool getTaskAllow = false;
    bool withUUID = true;
    bool withName = true;
    bool withExpiry = true;
    QStringList platforms{QStringLiteral("iOS")};
};

QVariantMap dictionary(const Profile &profile);
QByteArray xmlPlist(const QVariantMap &dictionary);
QByteArray binaryPlist(const QVariantMap &dictionary);
// The signed file: a CMS envelope around the XML (or binary) property list.
QByteArray signedProfile(const Profile &profile, bool binary = false);

} // namespace ProfileFixtures
