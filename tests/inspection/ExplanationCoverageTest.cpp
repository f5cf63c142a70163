// Every label the inspection can put on screen finds its explanation: the row labels the
// verdict rules give, the manifest settings, digests, component kinds and size groups of the
// Android details. Labels are collected by running the real producers on rich inputs, so a
// label renamed or added on the producing side fails here.

#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/ArchiveComposition.h"
#include "inspection/ArtifactInspector.h"
#include "inspection/ExplanationCatalogues.h"
#include "inspection/InspectionExplanation.h"
#include "inspection/InspectionRowLabels.h"
#include "inspection/ManifestTree.h"

#include "base/TextRules.h"

#include "QtPrinters.h"
#include "support/ScopedCatalogue.h"
#include "support/TranslationCatalogue.h"
#include "architecture/CatalogueRefresh.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

using AI = ArtifactInspector;

namespace {

const QDateTime coverageNow = QDateTime(QDate(2026, 1, 31), QTime(12, 0));

QStringList coverageLabels(const QList<ArtifactInspection> &inspections) {
    QStringList labels;
    for (const ArtifactInspection &inspection : inspections)
        for (const auto &row : inspection.rows)
            labels << row.labelText();
    return labels;
}

// Two iOS inspections between them reach every row the rules can give.
QList<ArtifactInspection> producedIOSInspections() {
    QList<ArtifactInspection> inspections;
    for (const bool privacyManifest : {true, false}) {
        ArtifactInspection i = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/x/App.ipa"), 1);
        i.appName = QStringLiteral("App");
        i.bundleID = QStringLiteral("com.acme.app");
        i.version = QStringLiteral("1.0");
        i.build = QStringLiteral("7");
        i.minOS = QStringLiteral("16.0");
        i.architectures = {QStringLiteral("arm64")};
        i.signatureValid = true;
        i.signingIdentity = QStringLiteral("Apple Distribution: Acme (TEAM123456)");
        i.teamID = QStringLiteral("TEAM123456");
        i.hardenedRuntime = false;
        i.profileName = QStringLiteral("Acme Ad Hoc");
        i.profileUUID = QStringLiteral("0000-1111");
        i.profileKind = QStringLiteral("Ad Hoc");
        i.profileExpiry = coverageNow.addDays(200);
        i.profileDeviceCount = 3;
        i.getTaskAllow = false;
        i.embeddedFrameworks = {QStringLiteral("A.framework")};
        i.appExtensions = {QStringLiteral("Widget.appex")};
        i.entitlements = {{QStringLiteral("aps-environment"), QStringLiteral("production")}};
        AI::IOSExtras extras;
        extras.hasPrivacyManifest = privacyManifest;
        extras.hasEmbeddedProfile = true;
        extras.profileAppID = QStringLiteral("TEAM123456.com.acme.app");
        extras.apsEnvironment = QStringLiteral("production");
        extras.cdHash = QStringLiteral("abcdef");
        extras.xcodeVersion = QStringLiteral("16.2");
        extras.sdkName = QStringLiteral("iphoneos18.2");
        extras.deviceFamilies = {QStringLiteral("iPhone")};
        AI::Expectation expectation;
        expectation.distribution = QStringLiteral("ad-hoc");
        AI::iosChecks(i, expectation, extras, coverageNow);
        inspections << i;
    }
    return inspections;
}

AndroidArtifactDetails::ManifestSecurity coverageRichManifest() {
    AndroidArtifactDetails::ManifestSecurity manifest;
    manifest.allowBackup = true;
    manifest.usesCleartextTraffic = true;
    manifest.requestLegacyExternalStorage = true;
    manifest.extractNativeLibs = false;
    manifest.testOnly = true;
    manifest.deepLinkSchemes = {QStringLiteral("https"), QStringLiteral("acme")};
    manifest.exported = {{QStringLiteral("activity"), QStringLiteral(".Main"), std::nullopt, false}};
    manifest.componentCount = 4;
    return manifest;
}

// An APK and an AAB between them reach every Android row.
QList<ArtifactInspection> producedAndroidInspections() {
    QList<ArtifactInspection> inspections;
    for (const auto kind : {AI::AndroidKind::apk, AI::AndroidKind::aab}) {
        const bool bundle = kind == AI::AndroidKind::aab;
        ArtifactInspection i = ArtifactInspection::create(AppPlatform::android, bundle ? QStringLiteral("/x/app.aab") : QStringLiteral("/x/app.apk"), 1);
        i.appName = QStringLiteral("Acme");
        i.packageName = QStringLiteral("com.acme");
        i.version = QStringLiteral("1.0");
        i.versionCode = QStringLiteral("7");
        i.minSdk = QStringLiteral("24");
        i.targetSdk = QStringLiteral("36");
        i.debuggable = false;
        i.abis = {QStringLiteral("arm64-v8a")};
        i.signers = {QStringLiteral("CN=Acme")};
        i.signatureSchemes = {{QStringLiteral("v2"), true}};
        AndroidArtifactDetails details;
        AndroidArtifactDetails::Certificate debugKey;
        debugKey.subject = QStringLiteral("CN=Android Debug, O=Android, C=US");
        debugKey.validUntil = coverageNow.addYears(20);
        details.certificates = {debugKey};
        details.localeCount = 3;
        details.dexCount = 2;
        details.manifest = coverageRichManifest();
        AndroidArtifactDetails::PageSizeCheck pageSize;
        pageSize.checkedLibraries = 1;
        details.pageSize = pageSize;
        i.android = details;
        AI::AndroidExtras extras(kind);
        extras.apksignerVerified = true;
        extras.jarSigned = true;
        extras.jarVerified = true;
        extras.hasMapping = true;
        extras.hasNativeSymbols = true;
        extras.compileSdk = QStringLiteral("36");
        extras.launchableActivity = QStringLiteral("com.acme.Main");
        AI::androidRules(i, {}, extras, coverageNow);
        inspections << i;
    }
    return inspections;
}

} // namespace

TEST(ExplanationCoverage, EveryProducedRowLabelIsListedAndExplained) {
    struct Platform {
        AppPlatform platform;
        QStringList produced;
    };
    for (const Platform &p : {Platform{AppPlatform::ios, coverageLabels(producedIOSInspections())},
                              Platform{AppPlatform::android, coverageLabels(producedAndroidInspections())}}) {
        const bool android = p.platform == AppPlatform::android;
        const QStringList listed = InspectionRowLabels::producible(p.platform);
        const QSet<QString> listedSet(listed.begin(), listed.end());
        const QSet<QString> producedSet(p.produced.begin(), p.produced.end());
        // The list is what the rules give: nothing missing, nothing stale.
        EXPECT_EQ(producedSet, listedSet) << (android ? "android" : "ios");
        EXPECT_EQ(listedSet.size(), listed.size()) << "a label is listed twice";
        for (const QString &label : listed) {
            const auto explanation = InspectionExplanation::forInspectionRow(label, android);
            ASSERT_TRUE(explanation) << label.toStdString();
            EXPECT_FALSE(explanation->summary.isEmpty()) << label.toStdString();
        }
    }
}

// The sidecar keeps what each row found: a build inspected in Korean and read back after the
// display language changed shows every row in the new language, and every row still finds its
// explanation there.
TEST(ExplanationCoverage, EveryStoredRowIsExplainedInTheLanguageItIsReadIn) {
    QList<QByteArray> sidecars;
    for (const ArtifactInspection &i : producedIOSInspections() + producedAndroidInspections())
        sidecars << i.encodedJSON();
    const ScopedCatalogue english("dovenrik_en");
    ASSERT_TRUE(english.holds("dovenrik_en"));
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    for (const QByteArray &sidecar : sidecars) {
        const std::optional<ArtifactInspection> read = ArtifactInspection::decodeJSON(sidecar);
        ASSERT_TRUE(read);
        const bool android = read->platform == AppPlatform::android;
        for (const ArtifactInspection::Row &row : read->rows) {
            const std::string shown = TextRules::labelled(row.labelText(), row.valueText()).toStdString();
            EXPECT_TRUE(InspectionExplanation::forInspectionRow(row.labelText(), android)) << shown;
            EXPECT_FALSE(row.labelText().contains(hangul)) << shown;
            EXPECT_FALSE(row.valueText().contains(hangul)) << shown;
        }
        EXPECT_FALSE(read->summaryLine.text().contains(hangul)) << read->summaryLine.text().toStdString();
    }
}

TEST(ExplanationCoverage, RowEntriesHaveTheirShape) {
    // Titles repeat their key, but for two entries that spell the term out; cautions sit on
    // the rows whose value can stop an install, an upload or a review.
    struct Shape {
        AppPlatform platform;
        QSet<QString> retitled;
        QSet<QString> cautioned;
    };
    const QList<Shape> shapes{
        {AppPlatform::ios,
         {QStringLiteral("프로파일")},
         {QStringLiteral("서명 검증"), QStringLiteral("프로파일 종류"), QStringLiteral("get-task-allow"), QStringLiteral("aps-environment"),
          QStringLiteral("프라이버시 매니페스트 없음")}},
        {AppPlatform::android,
         {QStringLiteral("패키지"), QStringLiteral("16KB 페이지")},
         {QStringLiteral("ABI"), QStringLiteral("서명 검증"), QStringLiteral("서명 스킴"), QStringLiteral("JAR 서명"), QStringLiteral("서명 키"),
          QStringLiteral("debuggable"), QStringLiteral("testOnly"), QStringLiteral("16KB 페이지"), QStringLiteral("allowBackup"),
          QStringLiteral("평문 HTTP"), QStringLiteral("외부 공개 컴포넌트")}},
    };
    for (const Shape &shape : shapes) {
        const bool android = shape.platform == AppPlatform::android;
        for (const QString &label : InspectionRowLabels::producible(shape.platform)) {
            const auto found = InspectionExplanation::forInspectionRow(label, android);
            ASSERT_TRUE(found) << label.toStdString();
            const InspectionExplanation &e = *found;
            EXPECT_EQ(e.title == label, !shape.retitled.contains(label)) << label.toStdString() << " → " << e.title.toStdString();
            EXPECT_EQ(e.caution.has_value(), shape.cautioned.contains(label)) << label.toStdString();
            const qsizetype least = label == QStringLiteral("jarsigner 검증") ? 1 : 2;
            const qsizetype most = label == QStringLiteral("jarsigner 검증") ? 1 : 4;
            EXPECT_GE(e.details.size(), least) << label.toStdString();
            EXPECT_LE(e.details.size(), most) << label.toStdString();
        }
    }
    EXPECT_EQ(InspectionExplanation::forInspectionRow(QStringLiteral("프로파일"), false)->title, QStringLiteral("프로비저닝 프로파일"));
    EXPECT_EQ(InspectionExplanation::forInspectionRow(QStringLiteral("패키지"), true)->title, QStringLiteral("패키지 이름"));
}

TEST(ExplanationCoverage, AndroidDetailsLabelsAreExplained) {
    // Manifest settings: every row of the manifest card, and the exported-components heading.
    for (const auto &row : AndroidDetailsPresentation::manifestFlagRows(coverageRichManifest(), 36))
        EXPECT_TRUE(InspectionExplanation::forManifestAttribute(row.label)) << row.label.toStdString();
    EXPECT_TRUE(InspectionExplanation::forManifestAttribute(QStringLiteral("외부 공개 컴포넌트")));

    // Certificate digests.
    AndroidArtifactDetails::Certificate certificate;
    certificate.sha256 = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    certificate.sha1 = QStringLiteral("00112233445566778899aabbccddeeff00112233");
    certificate.md5 = QStringLiteral("00112233445566778899aabbccddeeff");
    const auto digests = AndroidDetailsPresentation::digestRows(certificate);
    EXPECT_EQ(digests.size(), 4);
    for (const auto &digest : digests)
        EXPECT_TRUE(InspectionExplanation::forFingerprint(digest.label)) << digest.label.toStdString();

    // Component kinds as the manifest reader names them.
    const auto tree = AndroidArtifactAnalyzer::parseManifestXML(QStringLiteral(
        "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"com.acme\"><application>"
        "<activity android:name=\".A\" android:exported=\"true\"/>"
        "<activity-alias android:name=\".B\" android:exported=\"true\"/>"
        "<service android:name=\".C\" android:exported=\"true\"/>"
        "<receiver android:name=\".D\" android:exported=\"true\"/>"
        "<provider android:name=\".E\" android:exported=\"true\"/>"
        "</application></manifest>"));
    ASSERT_TRUE(tree);
    const auto facts = AndroidArtifactAnalyzer::manifestFacts(*tree, 36);
    ASSERT_EQ(facts.exported.size(), 5);
    for (const auto &component : facts.exported)
        EXPECT_TRUE(InspectionExplanation::forComponent(component.kind)) << component.kind.toStdString();

    // Size groups of an APK and of an AAB.
    const QStringList apkPaths{QStringLiteral("classes.dex"),   QStringLiteral("lib/arm64-v8a/libx.so"), QStringLiteral("lib/libx.so"),
                               QStringLiteral("res/a.xml"),     QStringLiteral("resources.arsc"),        QStringLiteral("assets/a.json"),
                               QStringLiteral("AndroidManifest.xml"), QStringLiteral("META-INF/CERT.SF"), QStringLiteral("kotlin/a.kotlin_builtins"),
                               QStringLiteral("okhttp3/a.properties")};
    const QStringList bundlePaths{QStringLiteral("BUNDLE-METADATA/com.android.tools.build.obfuscation/proguard.map"),
                                  QStringLiteral("BundleConfig.pb"), QStringLiteral("base/manifest/AndroidManifest.xml"),
                                  QStringLiteral("base/dex/classes.dex"), QStringLiteral("base/lib/x86_64/libx.so"),
                                  QStringLiteral("base/root/META-INF/a.version")};
    QSet<QString> groups;
    for (const QString &path : apkPaths)
        groups.insert(AndroidArtifactAnalyzer::compositionLabel(path, false));
    for (const QString &path : bundlePaths)
        groups.insert(AndroidArtifactAnalyzer::compositionLabel(path, true));
    EXPECT_EQ(groups.size(), 11) << QStringList(groups.begin(), groups.end()).join(QStringLiteral(" | ")).toStdString();
    for (const QString &group : groups)
        EXPECT_TRUE(InspectionExplanation::forComposition(group)) << group.toStdString();
}

// The explanations are literal tables looked up through the catalogues when a catalogue is built:
// each text a user can read in them is one the catalogue refresh files, so it gets translated.
// A table whose texts lupdate cannot see stays Korean in every other language.
TEST(ExplanationCoverage, EveryExplanationTextIsOneTheCataloguesTranslate) {
    const CatalogueRefresh::Refreshed &refreshed = CatalogueRefresh::refreshed(CatalogueRefresh::Kind::withSourceLines);
    ASSERT_TRUE(refreshed.ran) << refreshed.log.toStdString();
    ASSERT_FALSE(refreshed.names.isEmpty());
    QSet<QString> filed;
    for (const CatalogueMessage &m : catalogueMessages(QDir(refreshed.folder).filePath(refreshed.names.first())))
        filed.insert(m.source);
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    QStringList missing;
    const auto check = [&](const QString &text) {
        if (hangul.match(text).hasMatch() && !filed.contains(text)) missing << text;
    };
    namespace EC = ExplanationCatalogues;
    for (const ExplanationCatalogue *catalogue :
         {&EC::usageDescriptionCatalogue(), &EC::entitlementCatalogue(), &EC::extraEntitlementCatalogue(),
          &EC::permissionCatalogue(), &EC::featureCatalogue(), &EC::manifestAttributeCatalogue(),
          &EC::compositionCatalogue(), &EC::iosRowCatalogue(), &EC::androidRowCatalogue(), &EC::iosCardCatalogue(),
          &EC::androidCardCatalogue()})
        for (const InspectionExplanation &explanation : *catalogue) {
            check(explanation.title);
            check(explanation.summary);
            for (const QString &line : explanation.details) check(line);
            if (explanation.caution) check(*explanation.caution);
        }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " explanation texts no catalogue files, e.g.\n"
                                   << missing.mid(0, 10).join(u'\n').toStdString();
}
