#include "platform/CertificateValues.h"
#include "platform/PropertyList.h"
#include "provisioning/IPASigningStore.h"
#include "support/ios/IOSTestSupport.h"
#include "support/ios/ProfileFixtures.h"
#include "support/ios/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using IOSTestSupport::ScopedEnv;
using ProfileFixtures::Profile;

namespace {

const QDateTime today(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

IPAProvisioningProfile profileWith(const QString &name, const QString &appID, std::optional<QDateTime> expiry,
                                   bool getTaskAllow = false, bool allDevices = false, int devices = 0) {
    IPAProvisioningProfile p;
    p.uuid = QStringLiteral("UUID-") + name;
    p.name = name;
    p.teamID = QStringLiteral("ABCDE12345");
    p.applicationIdentifier = appID;
    p.expirationDate = expiry;
    p.getTaskAllow = getTaskAllow;
    p.provisionsAllDevices = allDevices;
    p.deviceCount = devices;
    return p;
}

struct ProfileFolders {
    QTemporaryDir home;
    QStringList folders = IPASigningStore::profileDirectories(home.path());
    QString securityLog = home.filePath("security.log");
    QString security = IOSTestSupport::fakeTool("security");
    ScopedEnv log{"FAKE_SECURITY_LOG", QFile::encodeName(securityLog)};

    QString write(int folder, const QString &name, const QByteArray &bytes) {
        const QString path = QDir(folders.at(folder)).filePath(name);
        TestSupport::writeFile(path, bytes);
        return path;
    }
    QStringList securityRuns() const {
        return QString::fromUtf8(TestSupport::readFile(securityLog)).split('\n', Qt::SkipEmptyParts);
    }
};

} // namespace

TEST(ProvisioningProfiles, ReadsSignedXmlAndBinaryPropertyListsOutOfTheirEnvelope) {
    for (const auto &[binary, streamed] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "binary " << binary << ", streamed " << streamed);
        ProfileFolders f;
        Profile spec;
        spec.getTaskAllow = true;
        spec.platforms = {"iOS", "xrOS"};
        const QString path = f.write(0, "a.mobileprovision", ProfileFixtures::signedProfile(spec, binary, streamed));
        const auto profile = IPASigningStore::readProfileFile(path, f.security);
        ASSERT_TRUE(profile) << "binary " << binary;
        EXPECT_EQ(profile->uuid, spec.uuid);
        EXPECT_EQ(profile->name, spec.name);
        EXPECT_EQ(profile->teamID, "ABCDE12345");
        EXPECT_EQ(profile->teamName, "Acme Corp");
        EXPECT_EQ(profile->appIDName, "App");
        EXPECT_EQ(profile->applicationIdentifier, "ABCDE12345.com.acme.app");
        EXPECT_EQ(profile->filePath, path);
        EXPECT_EQ(profile->expirationDate, spec.expires) << "dates count from 2001 in the list";
        EXPECT_EQ(profile->creationDate, spec.created);
        EXPECT_EQ(profile->deviceCount, 3);
        EXPECT_FALSE(profile->provisionsAllDevices);
        EXPECT_TRUE(profile->getTaskAllow);
        EXPECT_EQ(profile->platforms, QStringList({"iOS", "xrOS"}));
        EXPECT_EQ(profile->certKind(), ProfileCertKind::development);
        // Read in process: no child process per file.
        EXPECT_TRUE(f.securityRuns().isEmpty()) << "binary " << binary;
    }
}

TEST(ProvisioningProfiles, ScansBothFoldersOncePerUUIDInNameOrder) {
    ProfileFolders f;
    Profile beta;
    beta.name = "Beta";
    beta.uuid = "11111111-2222-3333-4444-555555555555";
    Profile alpha;
    alpha.name = "alpha";
    alpha.uuid = "AAAAAAAA-2222-3333-4444-555555555555";
    Profile noUUID;
    noUUID.withUUID = false;
    noUUID.withName = false;
    QVariantMap onlyOldKey = ProfileFixtures::dictionary(Profile{});
    onlyOldKey["UUID"] = "C0C0C0C0-2222-3333-4444-555555555555";
    onlyOldKey["Name"] = "Old key";
    onlyOldKey["TeamIdentifier"] = QVariantList{};
    QVariantMap entitlements = onlyOldKey["Entitlements"].toMap();
    entitlements.remove("application-identifier");
    entitlements["com.apple.application-identifier"] = "ABCDE12345.com.acme.old";
    onlyOldKey["Entitlements"] = entitlements;

    const QString xcodeBeta = f.write(0, "beta.mobileprovision", ProfileFixtures::signedProfile(beta, true));
    f.write(1, beta.uuid, ProfileFixtures::signedProfile(beta)); // the older copy, bare UUID name
    f.write(1, alpha.uuid, ProfileFixtures::signedProfile(alpha));
    f.write(1, "F00DF00D-2222-3333-4444-555555555555.provisionprofile", ProfileFixtures::signedProfile(noUUID));
    f.write(1, "old.MOBILEPROVISION", ProfileFixtures::sign(ProfileFixtures::xmlPlist(onlyOldKey),
                                                             ProfileFixtures::appleSigner()));
    f.write(1, "list.plist", ProfileFixtures::xmlPlist(ProfileFixtures::dictionary(Profile{})));
    f.write(1, "not-a-uuid", ProfileFixtures::signedProfile(Profile{}));
    f.write(1, "broken.mobileprovision", "not a profile");

    const QList<IPAProvisioningProfile> profiles = IPASigningStore::loadProfiles(f.folders, f.security);
    QStringList names;
    for (const auto &p : profiles)
        names << p.name;
    EXPECT_EQ(names, QStringList({"alpha", "Beta", "F00DF00D-2222-3333-4444-555555555555", "Old key"}));
    EXPECT_EQ(profiles[1].filePath, xcodeBeta);
    EXPECT_EQ(profiles[1].locationLabel(), "Xcode");
    EXPECT_EQ(profiles[0].locationLabel(), "시스템");
    EXPECT_EQ(profiles[2].uuid, "F00DF00D-2222-3333-4444-555555555555") << "a profile without UUID takes its file's";
    EXPECT_EQ(profiles[3].teamID, "");
    EXPECT_EQ(profiles[3].applicationIdentifier, "ABCDE12345.com.acme.old");
    // Only the file that is no profile at all was handed to the security tool.
    EXPECT_EQ(f.securityRuns().size(), 1);
}

TEST(ProvisioningProfiles, DecodesThroughTheSecurityToolOnlyWhenAsked) {
    ProfileFolders f;
    const QString path = f.write(0, "a.mobileprovision", ProfileFixtures::signedProfile(Profile{}, true));
    const auto decoded = IPASigningStore::decodeProfilePlist(path, f.security);
    ASSERT_TRUE(decoded);
    const auto dict = PropertyList::parseDictionary(*decoded);
    ASSERT_TRUE(dict) << "a binary list comes through as bytes";
    EXPECT_EQ(dict->value("Name").toString(), "App Ad Hoc");
    EXPECT_FALSE(IPASigningStore::decodeProfilePlist(path, f.home.filePath("no/security")));
    EXPECT_FALSE(IPASigningStore::readProfileFile(f.write(0, "b.mobileprovision", "garbage"), f.security));
}

TEST(ProvisioningProfiles, AHostileListIsRefusedBeforeTheLibrarySeesIt) {
    QByteArray deep = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    for (int i = 0; i < 5000; ++i)
        deep += "<array>";
    for (int i = 0; i < 5000; ++i)
        deep += "</array>";
    deep += "</plist>";
    EXPECT_FALSE(PropertyList::parse(deep));
    // A binary list whose array holds itself.
    QByteArray cycle("bplist00");
    cycle += char(0xA1);
    cycle += char(0x00); // the array's one element is object 0, itself
    cycle += char(8);    // offset table: object 0 at 8
    QByteArray trailer(32, '\0');
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = 1;  // one object
    trailer[31] = 10; // table at 10
    EXPECT_FALSE(PropertyList::parse(cycle + trailer));
    EXPECT_FALSE(IPASigningStore::parseProvisioningProfile("bplist00\xff", "x", "x"));

    // Arrays each holding the one below twice: the library reads every reference anew, so a
    // list of a few hundred bytes stands for 2^levels values. A few levels read; forty do not.
    const auto shared = [](int levels) {
        QByteArray list("bplist00"), offsets;
        for (int i = 0; i < levels; ++i) {
            offsets += char(list.size());
            list += char(0xA2);
            list += char(i + 1);
            list += char(i + 1);
        }
        offsets += char(list.size());
        list += char(0x50); // the empty string at the bottom
        QByteArray trailer(32, '\0');
        trailer[6] = 1;
        trailer[7] = 1;
        trailer[15] = char(levels + 1);
        trailer[31] = char(list.size());
        return list + offsets + trailer;
    };
    const std::optional<QVariant> few = PropertyList::parse(shared(3));
    ASSERT_TRUE(few);
    EXPECT_EQ(few->toList().value(1).toList().value(0).toList().value(1), QVariant(QString()));
    EXPECT_FALSE(PropertyList::parse(shared(40)));
}

// A profile folder is outside input: a FIFO named like a profile is passed over without being
// waited on (the library never returned), and a profile whose name holds a NUL is left out
// instead of aborting the program.
TEST(ProvisioningProfiles, AFifoOrANulInAFolderLeavesTheOtherProfilesListed) {
    ProfileFolders f;
    Profile good;
    good.name = "Good";
    f.write(0, "good.mobileprovision", ProfileFixtures::signedProfile(good));
    Profile nul;
    nul.uuid = "22222222-3333-4444-5555-666666666666";
    nul.name = QString::fromUtf8("Bad\xC3\xA9\x01");
    QByteArray list = ProfileFixtures::binaryPlist(ProfileFixtures::dictionary(nul));
    const QByteArray placeholder("\x00\xE9\x00\x01", 4);
    ASSERT_GE(list.indexOf(placeholder), 0);
    list.replace(list.indexOf(placeholder), 4, QByteArray("\x00\xE9\x00\x00", 4));
    f.write(0, "nul.mobileprovision", ProfileFixtures::sign(list, ProfileFixtures::appleSigner()));
    ASSERT_TRUE(QDir().mkpath(f.folders.at(1)));
    const QString fifo = QDir(f.folders.at(1)).filePath("pipe.mobileprovision");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QList<IPAProvisioningProfile> profiles;
    ASSERT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { profiles = IPASigningStore::loadProfiles(f.folders, f.security); }));
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.first().name, "Good");
    std::optional<ProvisioningProfileDetails> details = ProvisioningProfileDetails{};
    ASSERT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { details = IPASigningStore::profileDetails(fifo, f.security); }));
    EXPECT_FALSE(details);
}

TEST(ProvisioningProfiles, KindsMatchesAndFitsFollowTheAppID) {
    const QDateTime later = today.addDays(100);
    const struct {
        const char *name;
        IPAProvisioningProfile profile;
        ProfileCertKind kind;
        IPAExportMethod fits;
    } cases[] = {
        {"both flags: development", profileWith("d", "T.a.b", later, true, true, 2), ProfileCertKind::development,
         IPAExportMethod::development},
        {"in-house", profileWith("e", "T.a.b", later, false, true), ProfileCertKind::enterprise,
         IPAExportMethod::enterprise},
        {"store", profileWith("s", "T.a.b", later), ProfileCertKind::distribution, IPAExportMethod::appStore},
        {"ad hoc", profileWith("h", "T.a.b", later, false, false, 5), ProfileCertKind::adHoc, IPAExportMethod::adHoc},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.profile.certKind(), c.kind) << c.name;
        for (IPAExportMethod method : IPAExportMethods::allCases())
            EXPECT_EQ(IPASigningStore::fits(c.profile, method), method == c.fits) << c.name;
    }
    const IPAProvisioningProfile teamWide = profileWith("w", "ABCDE12345.*", later);
    EXPECT_EQ(teamWide.certKind(), ProfileCertKind::wildcard);
    EXPECT_EQ(teamWide.bundleIDPattern(), "*");
    for (IPAExportMethod method : IPAExportMethods::allCases())
        EXPECT_TRUE(IPASigningStore::fits(teamWide, method));
    EXPECT_TRUE(teamWide.matches("anything.at.all"));
    EXPECT_FALSE(teamWide.matches("  \n"));

    const IPAProvisioningProfile prefix = profileWith("p", "ABCDE12345.a.b.*", later);
    const struct {
        const char *bundle;
        bool matches;
    } bundles[] = {{"a.b", true}, {"a.b.c", true}, {" a.b.c\n", true}, {"a.bc", false}, {"A.b.c", false}};
    for (const auto &b : bundles)
        EXPECT_EQ(prefix.matches(b.bundle), b.matches) << b.bundle;
    EXPECT_EQ(profileWith("x", "NOPREFIX", later).bundleIDPattern(), "NOPREFIX");
}

TEST(ProvisioningProfiles, BestProfileTable) {
    const auto days = [](int n) { return today.addDays(n); };
    const struct {
        const char *name;
        IPAExportMethod method;
        QList<IPAProvisioningProfile> profiles;
        std::optional<QString> best;
    } cases[] = {
        {"one expired three days ago is still used", IPAExportMethod::appStore,
         {profileWith("old", "T.com.a", days(-3))}, QString("old")},
        {"of two long expired, the more recent", IPAExportMethod::appStore,
         {profileWith("thirty", "T.com.a", days(-30)), profileWith("eight", "T.com.a", days(-8))}, QString("eight")},
        {"nothing matches", IPAExportMethod::appStore, {profileWith("x", "T.com.b", days(30))}, std::nullopt},
        {"in house wins for enterprise over a later one", IPAExportMethod::enterprise,
         {profileWith("Later", "T.com.a", days(300), false, true), profileWith("App IN HOUSE", "T.com.a", days(30), false, true)},
         QString("App IN HOUSE")},
        {"equal expiry: the longer name", IPAExportMethod::appStore,
         {profileWith("Short", "T.com.a", days(30)), profileWith("Much longer", "T.com.a", days(30))},
         QString("Much longer")},
        {"equal on all: the first", IPAExportMethod::appStore,
         {profileWith("Same", "T.com.a", days(30)), profileWith("Same", "T.com.b.*", days(30))}, QString("Same")},
        {"a fitting one beats a wildcard that expires later", IPAExportMethod::adHoc,
         {profileWith("wild", "T.*", days(300)), profileWith("adhoc", "T.com.a", days(30), false, false, 2)},
         QString("wild")},
        {"development profile not used for app-store", IPAExportMethod::appStore,
         {profileWith("dev", "T.com.a", days(30), true)}, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto best = IPASigningStore::bestProfile("com.a", c.method, c.profiles, today);
        EXPECT_EQ(best ? std::optional<QString>(best->name) : std::nullopt, c.best) << c.name;
    }
    // A profile without expiry never counts as expired, but loses to one that has a date.
    EXPECT_TRUE(IPASigningStore::isLessPreferred(profileWith("a", "T.com.a", std::nullopt),
                                                 profileWith("b", "T.com.a", days(10)), IPAExportMethod::appStore, today));
}

TEST(ProvisioningProfiles, ExportProfileMapNamesTheMainBundleAndItsExtensions) {
    const QList<IPAProvisioningProfile> installed{
        profileWith("App Store", "T.a.b", today.addDays(90)),
        profileWith("Widget Store", "T.a.b.widget", today.addDays(90)),
        profileWith("Sibling", "T.a.bc", today.addDays(90)),
        profileWith("App Dev", "T.a.b", today.addDays(90), true),
        profileWith("Wild", "T.a.b.*", today.addDays(90)),
    };
    EXPECT_EQ(IPASigningStore::exportProfileMap("a.b", "", IPAExportMethod::appStore, installed, today),
              (QMap<QString, QString>{{"a.b", "App Store"}, {"a.b.widget", "Widget Store"}}));
    // A named profile that does not fit the method is passed over.
    EXPECT_EQ(IPASigningStore::exportProfileMap("a.b", "App Dev", IPAExportMethod::appStore, installed, today).value("a.b"),
              "App Store");
    EXPECT_EQ(IPASigningStore::exportProfileMap(" a.b ", "Wild", IPAExportMethod::appStore, installed, today).value("a.b"),
              "Wild");
    EXPECT_TRUE(IPASigningStore::exportProfileMap("  ", "App Store", IPAExportMethod::appStore, installed, today).isEmpty());
}

TEST(ProvisioningProfiles, ShortTexts) {
    IPAProvisioningProfile adHoc = profileWith("Team Ad Hoc", "T.a", QDateTime(QDate(2026, 12, 31), QTime(12, 0)), false,
                                               false, 4);
    EXPECT_EQ(adHoc.summaryText(today), "[Ad Hoc] Team Ad Hoc · 만료 2026-12-31");
    adHoc.expirationDate = QDateTime(QDate(2026, 1, 2), QTime(12, 0));
    EXPECT_EQ(adHoc.summaryText(today), "[Ad Hoc] Team Ad Hoc · ⚠ 만료됨 2026-01-02");
    adHoc.expirationDate.reset();
    EXPECT_EQ(adHoc.summaryText(today), "[Ad Hoc] Team Ad Hoc");
    EXPECT_EQ(adHoc.expiryText(), "—");
    adHoc.filePath = "/somewhere/Downloads/x.mobileprovision";
    EXPECT_EQ(adHoc.locationLabel(), "Downloads");
}

TEST(SigningIdentities, ParsesTheFindIdentityListing) {
    const QString sha1 = "0123456789abcdef0123456789abcdef01234567";
    const QString listing =
        "Policy: Code Signing\r\n"
        "  Matching identities\r\n"
        "  1) " + sha1 + " \"Apple Distribution: Acme Corp (ABCDE12345)\"\r\n"
        "  2) 0123456789ABCDEF0123456789ABCDEF01234567 \"Duplicate of the first\"\r\n"
        "  3) 0123456789ABCDEF0123456789ABCDEF0123456 \"39 digits\"\n"
        "  4) 0123456789ABCDEF0123456789ABCDEF012345678 \"41 digits\"\n"
        "  5) 0123456789ABCDEF0123456789ABCDEF0123456G \"not hex\"\n"
        "  6) 1111111111111111111111111111111111111111 \"no closing quote\n"
        "  7) 2222222222222222222222222222222222222222 \"\"\n"
        "  x) 3333333333333333333333333333333333333333 \"letter ordinal\"\n"
        ") 4444444444444444444444444444444444444444 \"no ordinal\"\n"
        "  8) 5555555555555555555555555555555555555555 \"Apple Development: Jane (Q1W2E3R4T5)\" (CSSMERR_TP_CERT_EXPIRED)\n"
        "     2 valid identities found\n";
    const QList<CodeSignIdentity> identities = IPASigningStore::parseIdentityLines(listing);
    ASSERT_EQ(identities.size(), 2);
    EXPECT_EQ(identities[0].sha1, sha1.toUpper());
    EXPECT_EQ(identities[0].name, "Apple Distribution: Acme Corp (ABCDE12345)");
    EXPECT_EQ(identities[1].name, "Apple Development: Jane (Q1W2E3R4T5)");
    EXPECT_FALSE(identities[0].expiry);
}

TEST(SigningIdentities, TakeDatesAndTeamsFromTheirCertificates) {
    QTemporaryDir dir;
    const auto withUnit = ProfileFixtures::makeCertificate("Apple Distribution: Acme Corp (ABCDE12345)", "ABCDE12345",
                                                            "Acme Corp", today.addDays(-10), today.addDays(20));
    const auto withoutUnit = ProfileFixtures::makeCertificate("Apple Development: Jane (Q1W2E3R4T5)", "", "Jane",
                                                               today.addDays(-5), today.addDays(200));
    const QString listing = QString("  1) %1 \"Apple Distribution: Acme Corp (ABCDE12345)\"\n"
                                    "  2) %2 \"Apple Development: Jane (Q1W2E3R4T5)\"\n"
                                    "  3) %3 \"Without a certificate (ZZZZZZZZZZ)\"\n")
                                .arg(CertificateValues::sha1Hex(withUnit.der), CertificateValues::sha1Hex(withoutUnit.der),
                                     QString(40, 'E'));
    TestSupport::writeFile(dir.filePath("identities"), listing.toUtf8());
    // The first certificate of a fingerprint wins; the second copy carries other dates.
    const auto sameBytes = withUnit.pem;
    TestSupport::writeFile(dir.filePath("certificates"), (withUnit.pem + withoutUnit.pem + sameBytes).toUtf8());
    ScopedEnv identities("FAKE_SECURITY_IDENTITIES", QFile::encodeName(dir.filePath("identities")));
    ScopedEnv certificates("FAKE_SECURITY_CERTIFICATES", QFile::encodeName(dir.filePath("certificates")));

    const QList<CodeSignIdentity> found = IPASigningStore::signingIdentities(IOSTestSupport::fakeTool("security"));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].teamID, "ABCDE12345");
    EXPECT_EQ(found[0].expiry->toSecsSinceEpoch(), today.addDays(20).toSecsSinceEpoch());
    EXPECT_EQ(found[0].validFrom->toSecsSinceEpoch(), today.addDays(-10).toSecsSinceEpoch());
    EXPECT_EQ(found[1].teamID, "Q1W2E3R4T5") << "no organizational unit: the team in the name";
    EXPECT_FALSE(found[2].expiry);
    EXPECT_FALSE(found[2].teamID);
    EXPECT_TRUE(CodeSignIdentity::isExpiringSoon(found[0].expiry, today));
    EXPECT_EQ(CodeSignIdentity::expiryText(found[0].expiry, today), "D-20");
    EXPECT_TRUE(IPASigningStore::signingIdentities(dir.filePath("no/security")).isEmpty());
}
