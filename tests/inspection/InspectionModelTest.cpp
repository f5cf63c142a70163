#include "inspection/AndroidArtifactDetails.h"
#include "inspection/ArtifactInspection.h"
#include "inspection/SidecarDate.h"

#include "QtPrinters.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QJsonObject parse(const char *json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }

ArtifactInspection fullInspection() {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/out/app.apk"), 1234);
    a.rows = {{QStringLiteral("패키지"), QStringLiteral("com.example"), ArtifactInspection::Tone::ok, true},
              {QStringLiteral("targetSdk"), QStringLiteral("30"), ArtifactInspection::Tone::warn, false}};
    a.warnings = {QStringLiteral("w")};
    a.recordRawOutput(QStringLiteral("aapt2"), QStringLiteral("  package: name='x'\n"));
    a.version = QStringLiteral("1.0");
    a.profileExpiry = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5), Qt::UTC);
    a.entitlements.insert(QStringLiteral("k"), QStringLiteral("v"));
    a.signatureSchemes.insert(QStringLiteral("v2"), true);
    a.permissions = {QStringLiteral("android.permission.CAMERA")};
    a.store = parse(R"({"title":"x"})");
    AndroidArtifactDetails d;
    AndroidArtifactDetails::Certificate c;
    c.subject = QStringLiteral("CN=Test");
    c.sha1 = QStringLiteral("aa");
    c.validFrom = QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
    d.certificates = {c};
    d.features = {{QStringLiteral("android.hardware.camera"), false, std::nullopt}};
    d.localeCount = 3;
    AndroidArtifactDetails::ManifestSecurity m;
    m.allowBackup = false;
    m.exported = {{QStringLiteral("activity"), QStringLiteral(".Main"), std::nullopt, true}};
    m.componentCount = 2;
    m.deepLinkSchemes = {QStringLiteral("https")};
    d.manifest = m;
    AndroidArtifactDetails::PageSizeCheck p;
    p.checkedLibraries = 1;
    p.libraries = {{QStringLiteral("lib/arm64-v8a/libx.so"), 4096}};
    d.pageSize = p;
    d.composition = {{QStringLiteral("DEX"), 1, 10, 20}};
    d.dexCount = 1;
    d.downloadSize = AndroidArtifactDetails::DownloadSize{5, 6};
    a.android = d;
    a.summaryLine = QStringLiteral("app 1.0");
    a.updateHealth();
    return a;
}

} // namespace

TEST(InspectionModel, RawOutputIsTrimmedCappedAndKeptWhenEmpty) {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/x.apk"), 1);
    a.recordRawOutput(QStringLiteral("aapt2"), QStringLiteral("first"));
    a.recordRawOutput(QStringLiteral("aapt2"), QStringLiteral(" \n\t\u2028 "));
    EXPECT_EQ(a.rawOutputs.value(QStringLiteral("aapt2")), QStringLiteral("first"));
    a.recordRawOutput(QStringLiteral("aapt2"), QStringLiteral("\nsecond\n"));
    EXPECT_EQ(a.rawOutputs.value(QStringLiteral("aapt2")), QStringLiteral("second"));

    a.recordRawOutput(QStringLiteral("keytool"), QString(20000, QLatin1Char('x')));
    EXPECT_EQ(a.rawOutputs.value(QStringLiteral("keytool")).size(), 20000);
    EXPECT_FALSE(a.rawOutputs.value(QStringLiteral("keytool")).endsWith(QStringLiteral("(생략)")));
    a.recordRawOutput(QStringLiteral("keytool"), QString(20001, QLatin1Char('x')));
    const QString capped = a.rawOutputs.value(QStringLiteral("keytool"));
    EXPECT_EQ(capped.size(), 20000);
    EXPECT_TRUE(capped.endsWith(QStringLiteral("\n… (생략)")));
    // Characters, not UTF-16 units: 20 000 flags of two code points each stay whole.
    QString flags;
    for (int i = 0; i < 20000; ++i)
        flags += QStringLiteral("\U0001F1F0\U0001F1F7");
    a.recordRawOutput(QStringLiteral("apksigner"), flags);
    EXPECT_EQ(a.rawOutputs.value(QStringLiteral("apksigner")), flags);
}

TEST(InspectionModel, HealthWarningTextAndRawOutputText) {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/out/app.aab"), 1);
    a.rows = {{QStringLiteral("a"), QStringLiteral("1"), ArtifactInspection::Tone::warn, false},
              {QStringLiteral("b"), QStringLiteral("2"), ArtifactInspection::Tone::ok, false}};
    a.updateHealth();
    EXPECT_TRUE(a.isHealthy);
    EXPECT_EQ(StoredText::texts(a.logLines()), QStringList{QStringLiteral("✅ 검사: app.aab")});
    EXPECT_EQ(a.warningRows(), 1);

    a.rows.append({QStringLiteral("c"), QStringLiteral("3"), ArtifactInspection::Tone::bad, false});
    a.updateHealth();
    EXPECT_FALSE(a.isHealthy);
    EXPECT_EQ(a.badRows(), 1);
    EXPECT_EQ(StoredText::texts(a.logLines()), QStringList{QStringLiteral("⚠️ 검사 경고: app.aab")});

    a.summaryLine = QStringLiteral("요약");
    a.warnings = {QStringLiteral("w1")};
    a.errors = {QStringLiteral("e1")};
    EXPECT_EQ(StoredText::texts(a.logLines()), (QStringList{QStringLiteral("⚠️ 검사 경고: 요약"),
                                                            QStringLiteral("⚠️ w1"), QStringLiteral("❌ e1")}));

    EXPECT_EQ(a.rawOutputText(), QString());
    a.recordRawOutput(QStringLiteral("keytool"), QStringLiteral("k"));
    a.recordRawOutput(QStringLiteral("aapt2"), QStringLiteral("a"));
    a.recordRawOutput(QStringLiteral("apksigner"), QStringLiteral("s"));
    EXPECT_EQ(a.rawOutputText(), QStringLiteral("── aapt2 ──\na\n\n── apksigner ──\ns\n\n── keytool ──\nk"));
}

TEST(InspectionModel, NewInspectionHasWholeSeconds) {
    const ArtifactInspection a = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/a.ipa"), 1);
    EXPECT_EQ(a.inspectedAt.time().msec(), 0);
    EXPECT_LE(a.inspectedAt, QDateTime::currentDateTimeUtc());
}

// The inspection files keep whole seconds in UTC; a hand-written date may bring a fraction or an
// offset, and one without a zone is UTC on every machine rather than the reader's local time.
TEST(InspectionModel, SidecarDatesWriteWholeSecondsAndReadWhatTheDateCodecReads) {
    const QDateTime at(QDate(2024, 3, 4), QTime(5, 6, 7, 890), QTimeZone::utc());
    EXPECT_EQ(SidecarDate::text(at), QStringLiteral("2024-03-04T05:06:07Z"));
    EXPECT_EQ(SidecarDate::text(at.toTimeZone(QTimeZone(9 * 3600))), QStringLiteral("2024-03-04T05:06:07Z"));
    const struct {
        const char *text;
        std::optional<qint64> msecs; // since 1970, UTC
    } cases[] = {
        {"2024-03-04T05:06:07Z", 1709528767000},
        {"2024-03-04T05:06:07.890Z", 1709528767890},
        {"2024-03-04T14:06:07+09:00", 1709528767000},
        {"2024-03-04T05:06:07", 1709528767000},
        {"2024-03-04", std::nullopt},
        {"2024-02-30T05:06:07Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QDateTime> read = SidecarDate::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(read.has_value(), c.msecs.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->toMSecsSinceEpoch(), *c.msecs) << c.text;
            EXPECT_EQ(read->timeSpec(), Qt::UTC) << c.text;
        }
    }
}

TEST(InspectionModel, EncodesAbsentOptionalsAsMissingKeysAndRoundTrips) {
    ArtifactInspection empty = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/a.ipa"), 0);
    const QJsonObject json = empty.toJson();
    const QStringList always = {"platform",     "artifactPath",       "fileSize",      "inspectedAt",
                                "rows",         "warnings",           "errors",        "rawOutputs",
                                "entitlements", "embeddedFrameworks", "appExtensions", "architectures",
                                "usageDescriptions", "backgroundModes", "permissions", "abis",
                                "signers",      "signatureSchemes",   "summaryLine",   "isHealthy"};
    QStringList keys = json.keys();
    QStringList expected = always;
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(json.value(QStringLiteral("inspectedAt")).toString().endsWith(QLatin1Char('Z')));

    const ArtifactInspection full = fullInspection();
    const auto decoded = ArtifactInspection::decodeJSON(full.encodedJSON());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, full);
    // Sorted keys in the written text.
    const QByteArray text = full.encodedJSON();
    EXPECT_LT(text.indexOf("\"abis\""), text.indexOf("\"android\""));
    EXPECT_LT(text.indexOf("\"android\""), text.indexOf("\"appExtensions\""));
}

TEST(InspectionModel, DecodingDefaultsAndFailures) {
    const auto minimal = ArtifactInspection::fromJson(parse(R"({"platform":"android","artifactPath":"/a.apk"})"));
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->fileSize, 0);
    EXPECT_TRUE(minimal->rows.isEmpty());
    EXPECT_TRUE(minimal->isHealthy);
    EXPECT_EQ(minimal->summaryLine.text(), QString());
    EXPECT_FALSE(minimal->android);

    const struct {
        const char *json;
        std::optional<bool> healthy; // nullopt: decoding fails
    } cases[] = {
        {R"({"platform":"ios","artifactPath":"/a","errors":["x"]})", false},
        {R"({"platform":"ios","artifactPath":"/a","rows":[{"label":"l","value":"v","tone":"bad"}]})", false},
        {R"({"platform":"ios","artifactPath":"/a","isHealthy":true,"rows":[{"label":"l","value":"v","tone":"bad"}]})", true},
        {R"({"platform":"ios","artifactPath":"/a","rows":[{"label":"l","value":"v"}],"fileSize":null})", true},
        {R"({"platform":"ios","artifactPath":"/a","store":[1,2],"android":{"certificates":"x"}})", true},
        {R"({"platform":"ios","artifactPath":"/a","fileSize":"12"})", std::nullopt},
        {R"({"platform":"ios","artifactPath":"/a","rows":[{"label":"l","value":"v","tone":"error"}]})", std::nullopt},
        {R"({"platform":"iOS","artifactPath":"/a"})", std::nullopt},
        {R"({"platform":"ios"})", std::nullopt},
        {R"({"platform":"ios","artifactPath":"/a","inspectedAt":"yesterday"})", std::nullopt},
        {R"({"platform":"ios","artifactPath":"/a","fileSize":1.5})", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto decoded = ArtifactInspection::fromJson(parse(c.json));
        ASSERT_EQ(decoded.has_value(), c.healthy.has_value()) << c.json;
        if (decoded) {
            EXPECT_EQ(decoded->isHealthy, *c.healthy) << c.json;
        }
    }
    const auto row = ArtifactInspection::fromJson(
        parse(R"({"platform":"ios","artifactPath":"/a","rows":[{"label":"l","value":"v"}],"store":5})"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rows.first().tone, ArtifactInspection::Tone::neutral);
    EXPECT_FALSE(row->rows.first().mono);
    EXPECT_FALSE(row->store);
}

TEST(InspectionModel, SidecarNameWriteReplaceAndArtifactCheck) {
    EXPECT_EQ(ArtifactInspection::sidecarPath(QStringLiteral("/out/app-release.aab")),
              QStringLiteral("/out/app-release.inspection.json"));
    EXPECT_EQ(ArtifactInspection::sidecarPath(QStringLiteral("/out/Shop_1.4.2_87.ipa")),
              QStringLiteral("/out/Shop_1.4.2_87.inspection.json"));
    EXPECT_EQ(ArtifactInspection::sidecarPath(QStringLiteral("/out/build")), QStringLiteral("/out/build.inspection.json"));

    QTemporaryDir dir;
    const QString apk = dir.filePath(QStringLiteral("app.apk"));
    const QString aab = dir.filePath(QStringLiteral("app.aab"));
    ArtifactInspection first = ArtifactInspection::create(AppPlatform::android, apk, 10);
    first.summaryLine = QStringLiteral("first");
    EXPECT_EQ(first.writeJSON(apk), dir.filePath(QStringLiteral("app.inspection.json")));
    ArtifactInspection second = first;
    second.summaryLine = QStringLiteral("second");
    second.writeJSON(apk);
    const auto read = ArtifactInspection::readSidecar(apk);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, second);
    // The sidecar of app.apk is not the inspection of app.aab.
    QString error;
    EXPECT_FALSE(ArtifactInspection::readSidecar(aab, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_THROW(first.writeJSON(dir.filePath(QStringLiteral("missing/app.apk"))), InspectionSidecarError);
}

TEST(AndroidDetailsModel, DecodingDefaultsAndRequiredMembers) {
    const auto empty = AndroidArtifactDetails::fromJson(QJsonObject());
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, AndroidArtifactDetails());
    QStringList keys = empty->toJson().keys();
    EXPECT_EQ(keys, (QStringList{"certificates", "composition", "densities", "features"}));

    const auto page = AndroidArtifactDetails::PageSizeCheck::fromJson(
        parse(R"({"checkedLibraries":2,"libraries":[{"path":"lib/x86/a.so"}],"elfMisaligned":["a"]})"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->checkedLibraries, 2);
    EXPECT_TRUE(page->zipMisaligned.isEmpty());
    EXPECT_FALSE(page->libraries.first().alignment);
    EXPECT_EQ(page->libraries.first().toJson().keys(), QStringList{"path"});

    const char *manifestBase = R"({"hasNetworkSecurityConfig":false,"hasDataExtractionRules":true,
                                   "exported":[],"componentCount":0,"deepLinkSchemes":[]})";
    const auto manifest = AndroidArtifactDetails::ManifestSecurity::fromJson(parse(manifestBase));
    ASSERT_TRUE(manifest);
    EXPECT_FALSE(manifest->allowBackup);
    for (const char *key : {"hasNetworkSecurityConfig", "componentCount", "exported", "deepLinkSchemes"}) {
        QJsonObject o = parse(manifestBase);
        o.remove(QString::fromLatin1(key));
        EXPECT_FALSE(AndroidArtifactDetails::ManifestSecurity::fromJson(o)) << key;
    }

    const auto cert = AndroidArtifactDetails::Certificate::fromJson(parse(R"({"subject":"CN=a"})"));
    ASSERT_TRUE(cert);
    EXPECT_EQ(cert->toJson().keys(), QStringList{"subject"});

    for (const char *raw : {"dangerous", "playPolicy", "normal", "custom"})
        EXPECT_EQ(PermissionKinds::rawValue(*PermissionKinds::fromRawValue(QString::fromLatin1(raw))),
                  QString::fromLatin1(raw));
    EXPECT_FALSE(PermissionKinds::fromRawValue(QStringLiteral("Dangerous")));
}

TEST(AndroidDetailsModel, DerivedTexts) {
    using Cert = AndroidArtifactDetails::Certificate;
    Cert c;
    c.sha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    const auto hash = c.keyHash();
    ASSERT_TRUE(hash);
    EXPECT_EQ(*hash, QStringLiteral("2jmj7l5rSw0yVb/vlWAYkK/YBwk="));
    c.sha1 = QStringLiteral("DA:39:A3:EE:5E:6B:4B:0D:32:55:BF:EF:95:60:18:90:AF:D8:07:09");
    EXPECT_EQ(c.keyHash(), hash);
    c.sha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd8070");
    EXPECT_FALSE(c.keyHash());
    c.sha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd807091");
    EXPECT_FALSE(c.keyHash());
    c.sha1.reset();
    EXPECT_FALSE(c.keyHash());

    EXPECT_EQ(Cert::formattedDigest(QStringLiteral("abcdef")), QStringLiteral("AB:CD:EF"));
    EXPECT_EQ(Cert::formattedDigest(QStringLiteral("abc")), QStringLiteral("AB:C"));
    EXPECT_FALSE(Cert::formattedDigest(QStringLiteral("")));
    EXPECT_FALSE(Cert::formattedDigest(QStringLiteral("xyz:")));
    EXPECT_FALSE(Cert::formattedDigest(std::nullopt));

    const struct { const char *path, *abi; } cases[] = {
        {"lib/arm64-v8a/libx.so", "arm64-v8a"},
        {"base/lib/x86_64/liby.so", "x86_64"},
        {"//lib//x86/libz.so", "x86"},
        {"lib/libx.so", ""},
        {"lib/arm64-v8a", ""},
        {"assets/a.so", ""},
        {"lib/x/lib/y/z.so", "x"},
    };
    for (const auto &k : cases)
        EXPECT_EQ((AndroidArtifactDetails::PageSizeCheck::Library{QString::fromLatin1(k.path), std::nullopt}.abi()),
                  QString::fromLatin1(k.abi))
            << k.path;
}
