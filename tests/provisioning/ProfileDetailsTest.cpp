#include "provisioning/ProfileDiff.h"
#include "provisioning/ProvisioningProfileDetails.h"

#include "platform/CertificateValues.h"
#include "provisioning/IPASigningStore.h"
#include "support/TestSupport.h"
#include "support/ios/ProfileFixtures.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime noon(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC); // the same day in every zone we test

QByteArray certificateDer(const QString &commonName, long serial = 0x5EED) {
    return ProfileFixtures::makeCertificate({{QStringLiteral("CN"), commonName}, {QStringLiteral("OU"), QStringLiteral("ABCDE12345")}},
                                            noon.addDays(-30), noon.addDays(300), serial)
        .der;
}

ProvisioningProfileDetails withEntitlements(const QVariantMap &entitlements, const QVariantMap &extra = {}) {
    QVariantMap plist = extra;
    plist.insert(QStringLiteral("Entitlements"), entitlements);
    return ProvisioningProfileDetails::parse(plist, QStringLiteral("fallback"));
}

} // namespace

TEST(ProvisioningProfileDetails, FallbackIdentifierStandsInForUUIDAndName) {
    EXPECT_EQ(ProvisioningProfileDetails::parse({}, QStringLiteral("file-stem")).uuid, QStringLiteral("file-stem"));
    EXPECT_EQ(ProvisioningProfileDetails::parse({}, QStringLiteral("file-stem")).name, QStringLiteral("file-stem"));
    const auto empty = ProvisioningProfileDetails::parse({}, QString());
    EXPECT_TRUE(empty.uuid.isEmpty());
    EXPECT_TRUE(empty.name.isEmpty());
    const auto numberName = ProvisioningProfileDetails::parse(
        {{QStringLiteral("UUID"), QStringLiteral("U-1")}, {QStringLiteral("Name"), qint64(5)}}, QStringLiteral("x"));
    EXPECT_EQ(numberName.name, QStringLiteral("U-1"));
}

TEST(ProvisioningProfileDetails, KeysOfAnotherTypeTakeTheirDefaults) {
    const QVariantMap plist{
        {QStringLiteral("ApplicationIdentifierPrefix"), QStringLiteral("ABCDE12345")},
        {QStringLiteral("AppIDPrefix"), QVariantList{QStringLiteral("PREFIX1")}},
        {QStringLiteral("TimeToLive"), 2.9},
        {QStringLiteral("Version"), QStringLiteral("365")},
        {QStringLiteral("IsXcodeManaged"), qint64(1)},
        {QStringLiteral("DER-Encoded-Profile"), QByteArray()},
        {QStringLiteral("ProvisionsAllDevices"), QStringLiteral("true")},
        {QStringLiteral("TeamIdentifier"), QVariantList{QStringLiteral("ABCDE12345")}},
        {QStringLiteral("Platform"), QVariantList{QStringLiteral("iOS"), QStringLiteral("xrOS")}},
        {QStringLiteral("ProvisionedDevices"), QVariantList{QStringLiteral("a"), qint64(2)}},
        {QStringLiteral("ExpirationDate"), noon},
        {QStringLiteral("CreationDate"), QStringLiteral("2026-01-01")},
    };
    const auto d = ProvisioningProfileDetails::parse(plist, QString());
    EXPECT_EQ(d.appIDPrefixes, QStringList{QStringLiteral("PREFIX1")});
    EXPECT_EQ(d.timeToLive, 2);
    EXPECT_EQ(d.version, std::nullopt);
    EXPECT_TRUE(d.isXcodeManaged);
    EXPECT_FALSE(d.hasDEREncodedProfile);
    EXPECT_FALSE(d.provisionsAllDevices);
    EXPECT_EQ(d.teamIdentifiers, QStringList{QStringLiteral("ABCDE12345")});
    EXPECT_EQ(d.platforms, (QStringList{QStringLiteral("iOS"), QStringLiteral("xrOS")}));
    EXPECT_TRUE(d.devices.isEmpty());
    EXPECT_EQ(d.expirationDate, noon);
    EXPECT_EQ(d.creationDate, std::nullopt);

    EXPECT_EQ(ProvisioningProfileDetails::parse({{QStringLiteral("TimeToLive"), qint64(365)}}, {}).timeToLive, 365);
    EXPECT_EQ(ProvisioningProfileDetails::parse({{QStringLiteral("Version"), true}}, {}).version, 1);
    EXPECT_TRUE(ProvisioningProfileDetails::parse({{QStringLiteral("DER-Encoded-Profile"), QByteArray("x")}}, {})
                    .hasDEREncodedProfile);
}

TEST(ProvisioningProfileDetails, CertificatesThatDoNotDecodeAreLeftOut) {
    const QVariantMap plist{{QStringLiteral("DeveloperCertificates"),
                             QVariantList{certificateDer(QStringLiteral("First")), QByteArray("not a certificate"),
                                          QByteArray(), certificateDer(QStringLiteral("Third"))}}};
    const auto d = ProvisioningProfileDetails::parse(plist, QString());
    ASSERT_EQ(d.certificates.size(), 2);
    EXPECT_EQ(d.certificates[0].summary, QStringLiteral("First"));
    EXPECT_EQ(d.certificates[1].summary, QStringLiteral("Third"));
}

TEST(ProvisioningProfileDetails, ValuesPrintAsOneLine) {
    const struct {
        QVariant value;
        QString text;
    } cases[] = {
        {true, QStringLiteral("true")},
        {false, QStringLiteral("false")},
        {qint64(1), QStringLiteral("1")},
        {1.5, QStringLiteral("1.5")},
        {QString(), QString()},
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QVariantList{QStringLiteral("g1"), QStringLiteral("g2")}, QStringLiteral("[g1, g2]")},
        {QVariantList{}, QStringLiteral("[]")},
        {QVariantMap{}, QStringLiteral("{}")},
        {QByteArray(12, 'x'), QStringLiteral("<data 12 bytes>")},
        {QByteArray(), QStringLiteral("<data 0 bytes>")},
        {noon, QStringLiteral("2026-06-15")},
        {QVariantMap{{QStringLiteral("b"), QStringLiteral("x")}, {QStringLiteral("a"), QVariantList{qint64(1), false}}},
         QStringLiteral("{a=[1, false], b=x}")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProvisioningProfileDetails::renderValue(c.value), c.text) << c.text.toStdString();
}

TEST(ProvisioningProfileDetails, EntitlementsAreSortedByKey) {
    const auto d = withEntitlements({{QStringLiteral("b"), true}, {QStringLiteral("a"), true}, {QStringLiteral("B"), true}});
    QStringList keys;
    for (const auto &e : d.entitlements)
        keys << e.key;
    EXPECT_EQ(keys, (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(ProvisioningProfileDetails, AppIdentifierPrefersTheShortKey) {
    EXPECT_EQ(withEntitlements({{QStringLiteral("com.apple.application-identifier"), QStringLiteral("T.long")},
                                {QStringLiteral("application-identifier"), QStringLiteral("T.short")}})
                  .appIdentifier(),
              QStringLiteral("T.short"));
    EXPECT_EQ(withEntitlements({{QStringLiteral("com.apple.application-identifier"), QStringLiteral("T.long")}}).appIdentifier(),
              QStringLiteral("T.long"));
    EXPECT_EQ(withEntitlements({}).appIdentifier(), QString());
}

TEST(ProvisioningProfileDetails, KindLabels) {
    const QVariantList threeDevices{QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3")};
    const struct {
        QString identifier;
        QVariant getTaskAllow;
        bool allDevices;
        QVariantList devices;
        QString label;
    } cases[] = {
        {QStringLiteral("T.x.y.*"), true, false, {}, QStringLiteral("와일드카드")},
        {QStringLiteral(".*"), false, false, {}, QStringLiteral("와일드카드")},
        {QStringLiteral("T.*"), false, false, {}, QStringLiteral("와일드카드")},
        {QStringLiteral("T.x.y.app"), false, true, threeDevices, QStringLiteral("Enterprise")},
        {QStringLiteral("T.x.y.app"), false, false, threeDevices, QStringLiteral("Ad Hoc")},
        {QStringLiteral("T.x.y.app"), false, false, {}, QStringLiteral("Distribution")},
        {QStringLiteral("T.x.y.app"), QStringLiteral("true"), false, {}, QStringLiteral("Developer")},
        {QStringLiteral("T.x.y.app"), QStringLiteral("YES"), false, {}, QStringLiteral("Distribution")},
        {QStringLiteral("T.x.y.app"), true, true, threeDevices, QStringLiteral("Developer")},
        {QString(), QVariant(), false, {}, QStringLiteral("Distribution")},
    };
    for (const auto &c : cases) {
        QVariantMap entitlements{{QStringLiteral("application-identifier"), c.identifier}};
        if (c.getTaskAllow.isValid())
            entitlements.insert(QStringLiteral("get-task-allow"), c.getTaskAllow);
        const auto d = withEntitlements(entitlements, {{QStringLiteral("ProvisionsAllDevices"), c.allDevices},
                                                       {QStringLiteral("ProvisionedDevices"), c.devices}});
        EXPECT_EQ(d.kindLabel(), c.label) << c.identifier.toStdString();
    }
}

TEST(ProfileCertificate, EmptyOrRandomBytesAreNoCertificate) {
    EXPECT_EQ(ProfileCertificate::fromDer(QByteArray()), std::nullopt);
    EXPECT_EQ(ProfileCertificate::fromDer(QByteArray("\x30\x82\x01\x00random bytes", 16)), std::nullopt);
}

TEST(ProfileCertificate, FingerprintsAreOverTheStoredBytes) {
    const QByteArray der = certificateDer(QStringLiteral("Apple Distribution: Acme (ABCDE12345)"), 0x012AFF);
    const auto certificate = ProfileCertificate::fromDer(der);
    ASSERT_TRUE(certificate);
    static const QRegularExpression upperHex(QStringLiteral("^[0-9A-F]+$"));
    EXPECT_EQ(certificate->sha1.size(), 40);
    EXPECT_EQ(certificate->sha256.size(), 64);
    EXPECT_TRUE(upperHex.match(certificate->sha1).hasMatch());
    EXPECT_TRUE(upperHex.match(certificate->sha256).hasMatch());
    EXPECT_EQ(certificate->sha1, CertificateValues::sha1Hex(der));
    EXPECT_EQ(certificate->serial, QStringLiteral("012AFF"));
    EXPECT_EQ(certificate->notAfter, noon.addDays(300));
    EXPECT_EQ(certificate->expiryText(), QStringLiteral("2027-04-11"));
    EXPECT_EQ(ProfileCertificate().expiryText(), QStringLiteral("—"));
    // Leading zero bytes keep both digits.
    EXPECT_EQ(CertificateValues::sha1Hex(QByteArray("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
}

TEST(ProfileCertificate, TheLastCommonNameCounts) {
    const auto twoNames = ProfileFixtures::makeCertificate({{QStringLiteral("CN"), QStringLiteral("X")},
                                                            {QStringLiteral("CN"), QStringLiteral("Y")}},
                                                           noon, noon.addDays(1));
    EXPECT_EQ(ProfileCertificate::fromDer(twoNames.der)->summary, QStringLiteral("Y"));
    const auto noName = ProfileFixtures::makeCertificate({{QStringLiteral("O"), QStringLiteral("Acme")}}, noon, noon.addDays(1));
    const auto certificate = ProfileCertificate::fromDer(noName.der);
    ASSERT_TRUE(certificate);
    EXPECT_EQ(certificate->summary, QString());
    EXPECT_EQ(certificate->serial, QStringLiteral("5EED"));
}

namespace {

ProvisioningProfileDetails sample() {
    static const QByteArray shared = certificateDer(QStringLiteral("Shared")); // one certificate both sides list
    return ProvisioningProfileDetails::parse(
        {{QStringLiteral("UUID"), QStringLiteral("UUID-A")},
         {QStringLiteral("Name"), QStringLiteral("App Ad Hoc")},
         {QStringLiteral("TeamName"), QStringLiteral("Acme")},
         {QStringLiteral("TeamIdentifier"), QVariantList{QStringLiteral("ABCDE12345")}},
         {QStringLiteral("Platform"), QVariantList{QStringLiteral("iOS"), QStringLiteral("xrOS")}},
         {QStringLiteral("ProvisionedDevices"), QVariantList{QStringLiteral("00008030-AAAA"), QStringLiteral("00008030-bbbb")}},
         {QStringLiteral("DeveloperCertificates"), QVariantList{shared}},
         {QStringLiteral("ExpirationDate"), noon},
         {QStringLiteral("Entitlements"),
          QVariantMap{{QStringLiteral("application-identifier"), QStringLiteral("ABCDE12345.com.acme.app")},
                      {QStringLiteral("get-task-allow"), false}}}},
        QString());
}

} // namespace

TEST(ProfileDiff, TheSameProfileDiffersNowhere) {
    const ProfileDiff diff(sample(), sample());
    ASSERT_EQ(diff.rows.size(), 11);
    EXPECT_EQ(diff.differingRowCount(), 0);
    EXPECT_EQ(diff.devices.both.size(), 2);
    EXPECT_TRUE(diff.devices.onlyA.isEmpty() && diff.devices.onlyB.isEmpty());
    EXPECT_EQ(diff.certificates.both.size(), 1);
    EXPECT_EQ(diff.sameEntitlements().size(), 2);
    EXPECT_TRUE(diff.onlyAEntitlements().isEmpty() && diff.onlyBEntitlements().isEmpty() && diff.changedEntitlements().isEmpty());
    QStringList keys;
    for (const auto &row : diff.rows)
        keys << row.key;
    EXPECT_EQ(keys.join(QLatin1Char(',')), QStringLiteral("name,uuid,team,appID,kind,created,expires,devices,certs,platforms,managed"));
    EXPECT_EQ(diff.rows[2].a, QStringLiteral("Acme · ABCDE12345"));
    EXPECT_EQ(diff.rows[3].a, QStringLiteral("ABCDE12345.com.acme.app"));
    EXPECT_EQ(diff.rows[4].a, QStringLiteral("Ad Hoc"));
    EXPECT_EQ(diff.rows[5].a, QStringLiteral("—"));
    EXPECT_EQ(diff.rows[6].a, QStringLiteral("2026-06-15"));
    EXPECT_EQ(diff.rows[9].a, QStringLiteral("iOS, xrOS"));
    EXPECT_EQ(diff.rows[10].a, QStringLiteral("아니오"));
    EXPECT_TRUE(diff.rows[1].fixedWidth && diff.rows[3].fixedWidth && !diff.rows[0].fixedWidth);
}

TEST(ProfileDiff, SidesAreComparedPieceByPiece) {
    ProvisioningProfileDetails a = sample();
    ProvisioningProfileDetails b = sample();
    b.uuid = QStringLiteral("UUID-B");
    b.teamIdentifiers.clear();
    b.platforms.clear();
    b.provisionsAllDevices = true;
    a.devices = {QStringLiteral("00008030-CCCC"), QStringLiteral("00008030-cccc"), QStringLiteral("00008030-aaaa")};
    b.devices = {QStringLiteral("00008030-AAAA"), QStringLiteral("00008030-DDDD")};
    const auto onlyB = ProfileCertificate::fromDer(
        ProfileFixtures::makeCertificate({{QStringLiteral("O"), QStringLiteral("Acme")}}, noon, noon.addDays(1)).der);
    b.certificates << *onlyB;
    b.certificates[0].summary = QStringLiteral("Renamed");
    a.entitlements << EntitlementEntry{QStringLiteral("only-a"), QStringLiteral("v")};
    b.entitlements[1].value = QStringLiteral("true");

    const ProfileDiff diff(a, b);
    EXPECT_EQ(diff.rows[2].b, QStringLiteral("Acme · "));
    EXPECT_EQ(diff.rows[7].b, QStringLiteral("모든 기기"));
    EXPECT_EQ(diff.rows[8].b, QStringLiteral("2"));
    EXPECT_EQ(diff.rows[9].b, QString());
    EXPECT_EQ(diff.differingRowCount(), 6); // uuid, team, kind, devices, certs, platforms
    EXPECT_EQ(diff.devices.onlyA, (QStringList{QStringLiteral("00008030-CCCC")}));
    EXPECT_EQ(diff.devices.both, (QStringList{QStringLiteral("00008030-aaaa")}));
    EXPECT_EQ(diff.devices.onlyB, (QStringList{QStringLiteral("00008030-DDDD")}));
    EXPECT_EQ(diff.certificates.both, (QStringList{a.certificates[0].sha1}));
    EXPECT_EQ(diff.certificates.onlyB, (QStringList{onlyB->sha1}));
    EXPECT_EQ(diff.certificateLabels.value(a.certificates[0].sha1), QStringLiteral("Renamed · ") + a.certificates[0].sha1.left(8));
    EXPECT_EQ(diff.certificateLabels.value(onlyB->sha1), onlyB->sha1.left(8));
    ASSERT_EQ(diff.changedEntitlements().size(), 1);
    EXPECT_EQ(diff.changedEntitlements()[0].transitionText(), QStringLiteral("false → true"));
    ASSERT_EQ(diff.onlyAEntitlements().size(), 1);
    EXPECT_EQ(diff.onlyAEntitlements()[0].b, std::nullopt);
    EXPECT_EQ(diff.onlyAEntitlements()[0].transitionText(), QStringLiteral("v → —"));
}

TEST(ProvisioningProfileDetails, ReadFromASignedFileInProcess) {
    QTemporaryDir dir;
    ProfileFixtures::Profile fixture;
    fixture.devices = 2;
    const QString path = dir.filePath(QStringLiteral("Stem.mobileprovision"));
    TestSupport::writeFile(path, ProfileFixtures::signedProfile(fixture, true));
    // The security tool is missing: the file must be read without a child process.
    const auto details = IPASigningStore::profileDetails(path, dir.filePath(QStringLiteral("no-security")));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->uuid, fixture.uuid);
    EXPECT_EQ(details->devices.size(), 2);
    EXPECT_EQ(details->teamIdentifiers, QStringList{fixture.teamID});
    EXPECT_EQ(details->appIdentifier(), fixture.teamID + QLatin1Char('.') + fixture.bundleID);

    fixture.withUUID = false;
    TestSupport::writeFile(path, ProfileFixtures::signedProfile(fixture));
    EXPECT_EQ(IPASigningStore::profileDetails(path, dir.filePath(QStringLiteral("no-security")))->uuid, QStringLiteral("Stem"));

    // A file far larger than any profile is refused before it is parsed.
    QByteArray padded = ProfileFixtures::signedProfile(fixture);
    padded.append(QByteArray(300 * 1024, '\0'));
    TestSupport::writeFile(path, padded);
    EXPECT_EQ(IPASigningStore::profileDetails(path, dir.filePath(QStringLiteral("no-security"))), std::nullopt);
}
