#include "inspection/BadgingParser.h"
#include "inspection/ManifestTree.h"
#include "inspection/SigningCertificateParser.h"

#include "QtPrinters.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

using namespace AndroidArtifactAnalyzer;
using Kind = AndroidArtifactDetails::PermissionKind;

namespace {

// A self-signed certificate with the given validity, as apksigner prints it in PEM form.
QString pemCertificate(const char *notBefore, const char *notAfter) {
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    ASN1_TIME_set_string(X509_getm_notBefore(x), notBefore);
    ASN1_TIME_set_string(X509_getm_notAfter(x), notAfter);
    X509_NAME *name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Pem"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509_set_pubkey(x, key);
    X509_sign(x, key, EVP_sha256());
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, x);
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    QString pem = QString::fromLatin1(data, length);
    BIO_free(bio);
    X509_free(x);
    EVP_PKEY_free(key);
    pem.remove(QStringLiteral("-----BEGIN CERTIFICATE-----\n"));
    pem.remove(QStringLiteral("-----END CERTIFICATE-----\n"));
    return pem;
}

} // namespace

TEST(CertificateParsers, ApksignerSignersKeysAndSdkRanges) {
    const QString output = QStringLiteral(
        "Verifies\n"
        "Signer #1 certificate DN: CN=Example\n"
        "Signer #1 certificate SHA-256 digest: AB:CD\n"
        "Signer #1 certificate SHA-1 digest: 0a0b\n"
        "Signer #1 key size (bits): 2048\n"
        "Signer #2 key algorithm: RSA\n"
        "Signer #2 key size (bits): 4096\n"
        "Signer #x certificate DN: CN=Bad number\n"
        "Signer #1\n"
        "Signer (minSdkVersion=24, maxSdkVersion=32) certificate DN: CN=Rotated\n"
        "Signer (minSdkVersion=33, maxSdkVersion=2147483647) certificate SHA-256 digest: ff\n"
        "Signer (maxSdkVersion=30) certificate DN: CN=NoMin\n"
        "Signer (minSdkVersion=1 certificate DN: CN=Unclosed\n"
        "Signer #3 key size (bits): lots\n"
        "Signer #3 certificate DN: CN=Three\n");
    const auto certificates = parseApksignerCertificates(output);
    ASSERT_EQ(certificates.size(), 5);
    EXPECT_EQ(certificates[0].subject, QStringLiteral("CN=Example"));
    EXPECT_EQ(certificates[0].sha256, QStringLiteral("abcd"));
    EXPECT_EQ(certificates[0].keySize, 2048);
    EXPECT_EQ(certificates[1].sdkRange, QStringLiteral("SDK 24\u201332"));
    EXPECT_EQ(certificates[2].sdkRange, QStringLiteral("SDK 33+"));
    EXPECT_TRUE(certificates[2].subject.isEmpty());
    EXPECT_EQ(certificates[3].subject, QStringLiteral("CN=NoMin"));
    EXPECT_FALSE(certificates[3].sdkRange);
    EXPECT_FALSE(certificates[4].keySize);
}

TEST(CertificateParsers, PemBlocksPairByPosition) {
    const QString pem = pemCertificate("20240101000000Z", "20340101000000Z");
    const QString output = QStringLiteral("Signer #1 certificate DN: CN=A\nSigner #2 certificate DN: CN=B\n"
                                          "Signer #3 certificate DN: CN=C\n"
                                          "-----BEGIN CERTIFICATE-----\n!!broken!!\n-----END CERTIFICATE-----\n"
                                          "-----BEGIN CERTIFICATE-----\n")
                           + pem + QStringLiteral("-----END CERTIFICATE-----\n");
    const auto certificates = parseApksignerCertificates(output);
    ASSERT_EQ(certificates.size(), 3);
    ASSERT_TRUE(certificates[0].validFrom) << "the broken block is not counted";
    EXPECT_EQ(*certificates[0].validFrom, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(*certificates[0].validUntil, QDateTime(QDate(2034, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(certificates[1].validFrom);
}

TEST(CertificateParsers, KeytoolFirstCertificateOfEachSigner) {
    const QString output = QStringLiteral(
        "Signer #1:\n\n"
        "Certificate #1:\n"
        "Owner: CN=First, O=Example\n"
        "Issuer: CN=First\n"
        "Valid from: Mon Jan 01 09:00:00 KST 2024 until: Thu Jan 01 00:00:00 UTC 2054\n"
        "Certificate fingerprints:\n"
        "\t SHA1: AA:BB\n"
        "\t SHA256: CC:DD\n"
        "Subject Public Key Algorithm: 2048-bit RSA key\n"
        "Certificate #2:\n"
        "Owner: CN=Chain\n"
        "\t SHA256: EE\n"
        "Signer #2:\n"
        "Owner: CN=Second\n"
        "Valid from: Mon Jan 01 09:00:00 KST 2024 until: someday\n"
        "Subject Public Key Algorithm: EC P-256\n"
        "Signer #3:\n"
        "Owner: \n"
        "Valid from: nothing\n");
    const auto certificates = parseKeytoolCertificates(output);
    ASSERT_EQ(certificates.size(), 2);
    EXPECT_EQ(certificates[0].subject, QStringLiteral("CN=First, O=Example"));
    EXPECT_EQ(certificates[0].sha256, QStringLiteral("ccdd"));
    EXPECT_EQ(certificates[0].sha1, QStringLiteral("aabb"));
    EXPECT_EQ(certificates[0].keySize, 2048);
    EXPECT_EQ(certificates[0].keyAlgorithm, QStringLiteral("RSA"));
    EXPECT_EQ(*certificates[0].validFrom, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(*certificates[0].validUntil, QDateTime(QDate(2054, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(certificates[1].validFrom);
    EXPECT_FALSE(certificates[1].validUntil);
    EXPECT_FALSE(certificates[1].keySize);
    EXPECT_EQ(certificates[1].keyAlgorithm, QStringLiteral("P-256"));
    // Without any "Signer #" line the first owner still counts.
    EXPECT_EQ(parseKeytoolCertificates(QStringLiteral("Owner: CN=Lone\nSHA1: 01")).size(), 1);
    EXPECT_FALSE(parseKeytoolDate(QStringLiteral("2024-01-01")));
}

TEST(BadgingParser, FeaturesLocalesDensities) {
    const QString output = QStringLiteral(
        "package: name='com.example' versionCode='1'\n"
        "uses-feature: name='android.hardware.camera'\n"
        "uses-implied-feature: name='android.hardware.camera' reason='requested a camera permission'\n"
        "uses-feature-not-required: name='android.hardware.nfc'\n"
        "uses-feature: name='android.hardware.nfc'\n"
        "uses-implied-feature: name='android.hardware.wifi' reason='x'\n"
        "uses-feature: name='android.hardware.touchscreen'\n"
        "uses-implied-feature: name='android.hardware.touchscreen' reason='a'\n"
        "uses-implied-feature: name='android.hardware.touchscreen'\n"
        "uses-feature: name='unclosed\n"
        "locales: '--_--' 'ko' 'en'\n"
        "densities: '160' '240' '999' '65535'\n");
    const BadgingFacts facts = parseBadging(output);
    ASSERT_EQ(facts.features.size(), 3);
    EXPECT_EQ(facts.features[0].impliedReason, QStringLiteral("requested a camera permission"));
    EXPECT_TRUE(facts.features[0].required);
    EXPECT_FALSE(facts.features[1].required);
    EXPECT_FALSE(facts.features[2].impliedReason);
    EXPECT_EQ(facts.localeCount, 2);
    EXPECT_EQ(facts.densities, (QStringList{"mdpi", "hdpi", "999", "nodpi"}));
    EXPECT_FALSE(parseBadging(QString()).localeCount);
    EXPECT_EQ(splitQuoted(QStringLiteral("'a' 'b c' '' 'open")), (QStringList{"a", "b c", ""}));
}

TEST(BadgingParser, PermissionKinds) {
    const struct { const char *name; Kind kind; } cases[] = {
        {"android.permission.READ_SMS", Kind::playPolicy},
        {"com.google.android.gms.permission.AD_ID", Kind::playPolicy},
        {"android.permission.CAMERA", Kind::dangerous},
        {"android.permission.INTERNET", Kind::normal},
        {"com.android.vending.BILLING", Kind::normal},
        {"my.app.permission.SYNC", Kind::custom},
        {"android.permission.camera", Kind::normal},
    };
    for (const auto &c : cases)
        EXPECT_EQ(permissionKind(QString::fromLatin1(c.name)), c.kind) << c.name;
}

TEST(ManifestTree, XmlTreeTextBecomesATree) {
    const QString text = QStringLiteral(
        "N: android=http://schemas.android.com/apk/res/android (line=2)\n"
        "  E: manifest (line=2)\n"
        "    A: http://schemas.android.com/apk/res/android:versionCode(0x0101021b)=1\n"
        "    A: package=\"com.example\" (Raw: \"com.example\")\n"
        "    E: uses-sdk (line=5)\n"
        "      A: http://schemas.android.com/apk/res/android:minSdkVersion(0x0101020c)=(type 0x10)0x15\n"
        "    E: application (line=7)\n"
        "      E: activity (line=8)\n"
        "        A: http://schemas.android.com/apk/res/android:name(0x01010003)=\".Main\" (Raw: \".Main\")\n");
    const auto root = parseXmlTree(text);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->attributes.value(QStringLiteral("android:versionCode")), QStringLiteral("1"));
    EXPECT_EQ(root->attributes.value(QStringLiteral("package")), QStringLiteral("com.example"));
    ASSERT_EQ(root->children.size(), 2);
    EXPECT_EQ(root->children[0].attributes.value(QStringLiteral("android:minSdkVersion")),
              QStringLiteral("(type"));
    EXPECT_EQ(root->children[1].children[0].attributes.value(QStringLiteral("android:name")), QStringLiteral(".Main"));
    // A later element at the manifest's depth replaces it as root.
    EXPECT_FALSE(parseXmlTree(text + QStringLiteral("  E: other (line=20)\n")));
    EXPECT_FALSE(parseXmlTree(QStringLiteral("ERROR: not found")));

    // Deep nesting is bounded.
    QString deep = QStringLiteral("E: manifest\n");
    for (int i = 1; i < 2000; ++i)
        deep += QString(i, QLatin1Char(' ')) + QStringLiteral("E: x\n");
    EXPECT_TRUE(parseXmlTree(deep));
}

TEST(ManifestTree, FactsFromManifestXml) {
    const QString xml = QStringLiteral(R"(<?xml version="1.0"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="a.b">
  <application android:allowBackup="0xffffffff" android:usesCleartextTraffic="@bool/x"
               android:fullBackupContent="@xml/b" android:testOnly="false">
    <activity android:name=".Main">
      <intent-filter>
        <category android:name="android.intent.category.BROWSABLE"/>
        <data android:scheme="https"/><data android:scheme="myapp"/><data android:scheme="myapp"/>
      </intent-filter>
    </activity>
    <activity android:name=".Hidden" android:exported="false"><intent-filter/></activity>
    <service android:name=".S" android:exported="-1" android:readPermission="p.READ"/>
    <receiver><intent-filter><data android:scheme="nope"/></intent-filter></receiver>
    <provider android:name=".P"/>
    <meta-data android:name="x"/>
  </application>
</manifest>)");
    const auto root = parseManifestXML(xml);
    ASSERT_TRUE(root);
    const auto facts = manifestFacts(*root, std::nullopt);
    EXPECT_EQ(facts.allowBackup, true);
    EXPECT_FALSE(facts.usesCleartextTraffic);
    EXPECT_TRUE(facts.hasDataExtractionRules);
    EXPECT_FALSE(facts.hasNetworkSecurityConfig);
    EXPECT_EQ(facts.testOnly, false);
    EXPECT_EQ(facts.componentCount, 5);
    EXPECT_EQ(facts.deepLinkSchemes, (QStringList{"https", "myapp"}));
    ASSERT_EQ(facts.exported.size(), 3);
    EXPECT_TRUE(facts.exported[0].implicit);
    EXPECT_EQ(facts.exported[1].permission, QStringLiteral("p.READ"));
    EXPECT_FALSE(facts.exported[1].implicit);
    EXPECT_EQ(facts.exported[2].name, QStringLiteral("\u2014"));
    EXPECT_EQ(manifestFacts(*root, 16).exported.size(), 4) << "providers are exported below SDK 17";

    EXPECT_FALSE(parseManifestXML(QStringLiteral("<application/>")));
    EXPECT_FALSE(parseManifestXML(QStringLiteral("<manifest><application></manifest>")));
    EXPECT_FALSE(parseManifestXML(QString()));
    const auto bare = manifestFacts(*parseManifestXML(QStringLiteral("<manifest/>")), 30);
    EXPECT_EQ(bare, AndroidArtifactDetails::ManifestSecurity());
}
