#include "inspection/ArtifactInspector.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using AI = ArtifactInspector;

namespace {

const QString apksignerOutput = QStringLiteral(
    "Verifies\n"
    "Verified using v1 scheme (JAR signing): true\n"
    "Verified using v2 scheme (APK Signature Scheme v2): true\n"
    "Verified using v3 scheme (APK Signature Scheme v3): True\n"
    "Verified using v3.1 scheme (APK Signature Scheme v3.1): true   \n"
    "Verified using v4 scheme (APK Signature Scheme v4): false\n"
    "Number of signers: 1\n"
    "Signer #1 certificate DN: CN=Old\n"
    "Signer #1 certificate DN: CN=Android Debug, O=Android, C=US\n"
    "Signer #1 certificate SHA-256 digest: a1:b2:c3:d4:e5:f6:07:18:29:3a:4b:5c:6d:7e:8f:90:aa\n"
    "Signer #1 certificate SHA-1 digest: 00\n"
    "Signer (minSdkVersion=24, maxSdkVersion=32) certificate SHA-256 digest: 0123456789abcdef\n"
    "Signer #x certificate DN: CN=Ignored\n"
    "Signer #2\n"
    "-----BEGIN CERTIFICATE-----\n"
    "MIIB\n"
    "  -----END CERTIFICATE-----\n"
    "\n"
    "tail\n");

} // namespace

TEST(InspectorReaders, ApksignerVerifyReadsVerdictSchemesAndOneLinePerSigner) {
    const AI::ApksignerFacts facts = AI::parseApksignerVerify(apksignerOutput);
    EXPECT_TRUE(facts.verified);
    const QMap<QString, bool> schemes{{"v1", true}, {"v2", true}, {"v3", false}, {"v3.1", true}, {"v4", false}};
    EXPECT_EQ(facts.schemes, schemes);
    EXPECT_EQ(facts.signerLines,
              (QStringList{QStringLiteral("CN=Android Debug, O=Android, C=US · SHA-256 a1b2c3d4e5f60718…"),
                           QStringLiteral("? · SHA-256 0123456789abcdef · SDK 24–32")}));
    EXPECT_TRUE(AI::stripPEMBlocks(apksignerOutput).endsWith(QStringLiteral("Signer #2\n\ntail\n")));
    EXPECT_FALSE(AI::stripPEMBlocks(apksignerOutput).contains(QStringLiteral("MIIB")));
    EXPECT_EQ(AI::stripPEMBlocks(QStringLiteral("a\n\nb")), QStringLiteral("a\n\nb"));
    EXPECT_FALSE(AI::parseApksignerVerify(QStringLiteral("not apksigner")).verified);
}

TEST(InspectorReaders, BadgingCoreAndItsAttributes) {
    const QString report = QStringLiteral(
        "package: name='com.acme' versionCode='7' versionName='1.2' compileSdkVersion='35'\n"
        "minSdkVersion:'24'\n"
        "targetSdkVersion:'35'\n"
        "uses-permission: name='android.permission.CAMERA'\n"
        "uses-permission-sdk-23: name='android.permission.CAMERA'\n"
        "uses-permission: name='com.acme.C2D'\n"
        "application-label:'Bob's App'\n"
        "application-label-ko:'밥'\n"
        "application-icon-160:'res/a.png'\n"
        "application: label='Other' icon='x'\n"
        "  application-debuggable\n"
        "launchable-activity: name='com.acme.Main'  label=''\n"
        "native-code: 'arm64-v8a' 'x86_64'\n");
    const QString cleaned = AI::dropLocalizedBadgingLines(report);
    EXPECT_FALSE(cleaned.contains(QStringLiteral("application-label-ko")));
    EXPECT_FALSE(cleaned.contains(QStringLiteral("application-icon-")));
    const AI::Badging b = AI::parseBadgingCore(cleaned);
    EXPECT_EQ(b.packageName, QStringLiteral("com.acme"));
    EXPECT_EQ(b.versionCode, QStringLiteral("7"));
    EXPECT_EQ(b.versionName, QStringLiteral("1.2"));
    EXPECT_EQ(b.compileSdk, QStringLiteral("35"));
    EXPECT_EQ(b.minSdk, QStringLiteral("24"));
    EXPECT_EQ(b.targetSdk, QStringLiteral("35"));
    EXPECT_EQ(b.label, QStringLiteral("Bob's App"));
    EXPECT_TRUE(b.debuggable);
    EXPECT_EQ(b.launchableActivity, QStringLiteral("com.acme.Main"));
    EXPECT_EQ(b.nativeCode, (QStringList{"arm64-v8a", "x86_64"}));
    EXPECT_EQ(b.permissions.size(), 3);
    EXPECT_EQ(AI::platformPermissionCount(b.permissions), 2);

    EXPECT_FALSE(AI::quotedAttribute(QStringLiteral("name"), QStringLiteral("x: versionName='2' packageName='x'")));
    EXPECT_FALSE(AI::parseBadgingCore(QStringLiteral("application-debuggable: 'x'")).debuggable);
    EXPECT_EQ(AI::parseBadgingCore(QStringLiteral("sdkVersion:'21'")).minSdk, QStringLiteral("21"));
    EXPECT_EQ(AI::parseBadgingCore(QStringLiteral("minSdkVersion:'23'\nsdkVersion:'21'")).minSdk, QStringLiteral("23"));
    EXPECT_FALSE(AI::parseBadgingCore(QStringLiteral("application: label='@string/x'")).label);
    // A second package line without versionName clears it.
    EXPECT_FALSE(AI::parseBadgingCore(QStringLiteral("package: name='a' versionName='1'\npackage: name='a'")).versionName);

    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, "a.apk", 1);
    inspection.abis = {QStringLiteral("x86")};
    AI::AndroidExtras extras;
    AI::applyBadging(AI::parseBadgingCore(QStringLiteral("native-code:\nuses-permission: name='p'")), inspection, extras);
    EXPECT_EQ(inspection.abis, QStringList{QStringLiteral("x86")});
    EXPECT_EQ(inspection.debuggable, false);
    EXPECT_EQ(inspection.permissions, QStringList{QStringLiteral("p")});
}

TEST(InspectorReaders, FailureSummaries) {
    const QString boom = QStringLiteral("Exception in thread \"main\" x.y.IllegalStateException: boom");
    EXPECT_EQ(AI::jvmExceptionName(boom), QStringLiteral("IllegalStateException"));
    EXPECT_EQ(AI::jvmExceptionSummary(boom), QStringLiteral("IllegalStateException: boom"));
    EXPECT_EQ(AI::jvmExceptionSummary(QStringLiteral("Exception in thread \"main\" x.y.IllegalStateException")),
              QStringLiteral("IllegalStateException"));
    EXPECT_EQ(AI::jvmExceptionName(QStringLiteral("Caused by: x.y.IOException: x")), QStringLiteral("IOException"));
    EXPECT_FALSE(AI::jvmExceptionName(QStringLiteral("Some Error: IOException: x")));
    const QString longMessage = QStringLiteral("a.B.FooError: ") + QString(200, 'm');
    EXPECT_EQ(AI::jvmExceptionSummary(longMessage)->size(), QStringLiteral("FooError: ").size() + 161);

    EXPECT_EQ(AI::firstOutputLine(QStringLiteral("exit 1")), QStringLiteral("exit 1"));
    EXPECT_EQ(AI::firstOutputLine(QStringLiteral("exit 1\n   \nfoo")), QStringLiteral("foo"));
    // A failed run is reported with the line that says why, past a JVM's banner or notice.
    const struct {
        const char *printed, *line;
    } failures[] = {
        {"exit 1\nPicked up JAVA_TOOL_OPTIONS: -Dfile.encoding=UTF-8\n[BT:1.15.6] Error: The APKs file is invalid.",
         "[BT:1.15.6] Error: The APKs file is invalid."},
        {"exit 1\nopenjdk version \"17.0.13\"\nkeytool error: the file is not a jar", "keytool error: the file is not a jar"},
        {"exit 1\nWARNING: ignoring\nnothing else", "WARNING: ignoring"},
    };
    for (const auto &f : failures)
        EXPECT_EQ(AI::failureLine(QString::fromUtf8(f.printed)), QString::fromUtf8(f.line)) << f.printed;

    struct Case {
        QString text;
        QString message;
        bool javaMissing;
    };
    const QList<Case> cases{
        {QStringLiteral("exit 1\nERROR: x"), QStringLiteral("apksigner 검증 실패/APK 아님 · ERROR: x"), false},
        {QStringLiteral("DOES NOT VERIFY\nERROR: x"), QStringLiteral("apksigner 검증 실패/APK 아님 · DOES NOT VERIFY · ERROR: x"), false},
        {QString(), QStringLiteral("apksigner 검증 실패/APK 아님 · exit ≠ 0"), false},
        {QStringLiteral("ERROR: y\nNo Java runtime present"),
         QStringLiteral("apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)"), true},
    };
    for (const Case &c : cases) {
        const AI::ApksignerFailure failure = AI::apksignerFailureText(c.text);
        EXPECT_EQ(failure.message.text(), c.message) << c.text.toStdString();
        EXPECT_EQ(failure.javaMissing, c.javaMissing);
    }

    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, "a.apk", 1);
    AI::AndroidExtras extras;
    AI::aapt2FailureNote(QStringLiteral("exit 1\npackage: name='com.partial'\nW: error reading x"), inspection, extras,
                         QStringLiteral("aapt2 dump badging"));
    EXPECT_EQ(inspection.packageName, QStringLiteral("com.partial"));
    EXPECT_EQ(StoredText::texts(inspection.warnings),
              QStringList{QStringLiteral("aapt2 dump badging 이 오류와 함께 끝났습니다 · W: error reading x")});
    EXPECT_TRUE(inspection.errors.isEmpty());
    AI::aapt2FailureNote(QStringLiteral("exit 1\nbroken"), inspection, extras, QStringLiteral("L"));
    EXPECT_EQ(StoredText::texts(inspection.errors), QStringList{QStringLiteral("L 실패 · broken")});
}

TEST(InspectorReaders, KeytoolJarsignerAndSecurityException) {
    const QString printcert = QStringLiteral(
        "Signer #1:\n\nSigner:\n\nCertificate #1:\nOwner: CN=Release, O=Acme\nIssuer: CN=Release\n"
        "Valid from: Mon Jan 01 09:00:00 KST 2024 until: Thu Dec 29 09:00:00 KST 2033\n"
        "Certificate fingerprints:\n\t SHA1: 00\n\t SHA256: AB:CD:EF\n"
        "Certificate #2:\nOwner: CN=Root\n\t SHA256: FF\n"
        "Signer #2:\nCertificate #1:\nIssuer: nobody\n"
        "Signer #3:\nOwner: CN=Third\nValid from: sometime\n");
    const AI::KeytoolPrintcert parsed = AI::parseKeytoolPrintcert(printcert);
    EXPECT_FALSE(parsed.notSigned);
    ASSERT_EQ(parsed.signers.size(), 2);
    EXPECT_EQ(parsed.signers.at(0),
              (AI::KeytoolSigner{"CN=Release, O=Acme", QStringLiteral("AB:CD:EF"), QStringLiteral("Thu Dec 29 09:00:00 KST 2033")}));
    EXPECT_EQ(parsed.signers.at(1), (AI::KeytoolSigner{"CN=Third", std::nullopt, std::nullopt}));
    EXPECT_TRUE(AI::parseKeytoolPrintcert(QStringLiteral("keytool error: Not a signed jar file")).notSigned);
    EXPECT_FALSE(AI::parseKeytoolPrintcert(QStringLiteral("nothing here")).notSigned);

    EXPECT_EQ(AI::jarsignerVerdict(QStringLiteral("jar verified.\n\nWarning: x")), true);
    EXPECT_EQ(AI::jarsignerVerdict(QStringLiteral("jar is unsigned.")), false);
    EXPECT_EQ(AI::jarsignerVerdict(QStringLiteral("no manifest.")), false);
    EXPECT_EQ(AI::jarsignerVerdict(QStringLiteral("jar verified, with warnings")), std::nullopt);

    EXPECT_EQ(AI::securityExceptionText(QStringLiteral(
                  "exit 1\njava.lang.SecurityException: SHA-256 digest error for base/dex/classes.dex")),
              QStringLiteral("SecurityException: SHA-256 digest error for base/dex/classes.dex"));
    EXPECT_FALSE(AI::securityExceptionText(QStringLiteral("java.io.IOException: x")));
}

TEST(InspectorReaders, UnzipListingAndManifestText) {
    const QString listing = QStringLiteral(
        "Archive:  app.aab\n"
        "  Length      Date    Time    Name\n"
        "---------  ---------- -----   ----\n"
        "     1234  2024-01-01 00:00   base/lib/armeabi-v7a/libbar.so\n"
        "      100  2024-01-01 00:00   lib/arm64-v8a/libfoo.so\n"
        "      100  2024-01-01 00:00   base/lib/arm64-v8a/libz.so\n"
        "        0  2024-01-01 00:00   base/lib/arm64-v8a/\n"
        "       10  2024-01-01 00:00   base/assets/lib/x86/a.so\n"
        "       10  2024-01-01 00:00   base/assets/a name with blanks.txt\n"
        "       10  2024-01-01 00:00   BUNDLE-METADATA/com.android.tools.build.obfuscation/proguard.map.old\n"
        "       10  2024-01-01 00:00   BUNDLE-METADATA/com.android.tools.build.debugsymbols/arm64-v8a/libz.so.sym\n"
        "---------                     -------\n"
        "     1464                     8 files\n");
    const AI::UnzipListing facts = AI::parseUnzipListing(listing);
    EXPECT_EQ(facts.abis, (QStringList{"arm64-v8a", "armeabi-v7a"}));
    EXPECT_FALSE(facts.hasMapping);
    EXPECT_TRUE(facts.hasNativeSymbols);
    EXPECT_TRUE(AI::parseUnzipListing(QStringLiteral("BUNDLE-METADATA/com.android.tools.build.obfuscation/proguard.map")).hasMapping);

    const QString manifest = QStringLiteral(
        "<manifest xmlns:android=\"x\" android:versionCode=\"7\" android:versionName=\"1.0\" package=\"com.acme\">\n"
        "  <uses-sdk android:minSdkVersion=\"24\"\n    android:targetSdkVersion=\"35\"/>\n"
        "  <permission android:name=\"com.acme.OWN\"/>\n"
        "  <uses-permission android:name=\"a\"/><uses-permission xandroid:name=\"no\" android:name=\"b\"/>\n"
        "  <uses-permission-sdk-23 android:name=\"c\"/>\n"
        "  <application android:debuggable=\"True\" android:label=\"@string/app\"/>\n</manifest>");
    const std::optional<AndroidArtifactAnalyzer::ManifestNode> tree = AndroidArtifactAnalyzer::parseManifestXML(manifest);
    ASSERT_TRUE(tree);
    const AI::ManifestFacts facts2 = AI::manifestFacts(*tree);
    EXPECT_EQ(facts2.packageName, QStringLiteral("com.acme"));
    EXPECT_EQ(facts2.versionCode, QStringLiteral("7"));
    EXPECT_EQ(facts2.versionName, QStringLiteral("1.0"));
    EXPECT_EQ(facts2.minSdk, QStringLiteral("24"));
    EXPECT_EQ(facts2.targetSdk, QStringLiteral("35"));
    EXPECT_FALSE(facts2.debuggable);
    EXPECT_EQ(facts2.permissions, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(facts2.label, QStringLiteral("@string/app"));

    // The manifest as bundletool prints it is XML: single quotes, character references and
    // comments are read as XML reads them.
    const std::optional<AndroidArtifactAnalyzer::ManifestNode> printed = AndroidArtifactAnalyzer::parseManifestXML(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" android:versionCode=\"42\"\n"
        "    android:versionName=\"2.0 &quot;Spring&quot;\" package='com.acme.shop'>\n"
        "    <uses-sdk android:minSdkVersion=\"24\" android:targetSdkVersion=\"34\"/>\n"
        "    <!-- <uses-permission android:name=\"android.permission.CAMERA\"/> -->\n"
        "    <uses-permission android:name=\"android.permission.INTERNET\"/>\n"
        "    <application android:debuggable='true' android:label=\"Tom &amp; Jerry\"/>\n"
        "</manifest>\n"));
    ASSERT_TRUE(printed);
    const AI::ManifestFacts facts3 = AI::manifestFacts(*printed);
    EXPECT_EQ(facts3.packageName, QStringLiteral("com.acme.shop"));
    EXPECT_EQ(facts3.versionName, QStringLiteral("2.0 \"Spring\""));
    EXPECT_EQ(facts3.permissions, QStringList{QStringLiteral("android.permission.INTERNET")});
    EXPECT_TRUE(facts3.debuggable);
    EXPECT_EQ(facts3.label, QStringLiteral("Tom & Jerry"));
}

TEST(InspectorReaders, TextUtilities) {
    EXPECT_EQ(AI::versionSortedNames({"33.0.1", "34.0.0-rc1", "34.0.0", "9.0.0"}),
              (QStringList{"34.0.0", "33.0.1", "9.0.0", "34.0.0-rc1"}));
    EXPECT_EQ(AI::versionSortedNames({"34", "34.0.0"}), (QStringList{"34.0.0", "34"}));
    EXPECT_EQ(AI::versionSortedNames({"1.0-rc2", "1.0-rc10"}), (QStringList{"1.0-rc10", "1.0-rc2"}));
    EXPECT_EQ(AI::intAttribute("minSdkVersion", "minSdkVersion=24,"), 24);
    EXPECT_EQ(AI::intAttribute("minSdkVersion", "minSdkVersion=-1"), -1);
    EXPECT_FALSE(AI::intAttribute("minSdkVersion", "minSdkVersion=abc"));
    EXPECT_FALSE(AI::intAttribute("minSdkVersion", "minSdkVersion=1-2"));
    EXPECT_EQ(AI::sdkRangeText("minSdkVersion=28, maxSdkVersion=2147483647"), QStringLiteral("SDK 28+"));
    EXPECT_EQ(AI::sdkRangeText("minSdkVersion=28, maxSdkVersion=32"), QStringLiteral("SDK 28–32"));
    EXPECT_EQ(TextRules::strictInteger(QStringLiteral("+35")), 35);
    EXPECT_FALSE(TextRules::strictInteger(QStringLiteral(" 35")));
    EXPECT_FALSE(TextRules::strictInteger(QStringLiteral("99999999999999999999")));
    EXPECT_EQ(AI::sizeOfFile(QStringLiteral("/no/such/file")), 0);
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(AI::daysBetween(now, now), 0);
    EXPECT_EQ(AI::daysBetween(now.addDays(-1), now), -1);
    const QVariantMap dict{{"b", 1}, {"a", QVariantList{"x", true}}};
    EXPECT_EQ(AI::plistValueText(dict), QStringLiteral("a=x, true, b=1"));
    EXPECT_EQ(AI::plistValueText(QVariantList{}), QString());
    EXPECT_EQ(AI::plistValueText(QByteArray(12, 'x')), QStringLiteral("<12 bytes>"));
    EXPECT_EQ(StoredText::texts(AI::newEntries({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("b")})),
              (QStringList{"a", "c"}));
}
