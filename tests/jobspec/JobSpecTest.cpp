#include "jobspec/ArchiveJobSpec.h"
#include "jobspec/ArtifactFingerprint.h"
#include "jobspec/IPAFileNameContext.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QJsonObject parse(const char *json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return doc.object();
}

QJsonObject minimalIPA() {
    return parse(R"({"projectFilePath":"/p/My App.xcodeproj","scheme":"App","exportMethod":"ad-hoc","outputFolderPath":"/out"})");
}
QJsonObject minimalAPK() {
    return parse(R"({"gradleRootPath":"/src/android","module":"app","product":"aab","outputFolderPath":"/out"})");
}

IPAJobSpec fullIPA() {
    IPAJobSpec s;
    s.projectFilePath = QStringLiteral("/Users/me/Shop/Shop.xcworkspace");
    s.isWorkspace = true;
    s.projectFolderPath = QStringLiteral("/Users/me/Shop");
    s.scheme = QStringLiteral("Shop Prod");
    s.configuration = QStringLiteral("Release");
    s.marketingVersion = QStringLiteral("2.1");
    s.buildVersion = QStringLiteral("42");
    s.signingStyle = IPASigningStyle::manual;
    s.exportMethod = IPAExportMethod::enterprise;
    s.teamID = QStringLiteral("ABCDE12345");
    s.identity = QStringLiteral("iPhone Distribution: Shop");
    s.profileName = QStringLiteral("Shop InHouse");
    s.bundleID = QStringLiteral("com.shop.app");
    s.exportProvisioningMap = {{QStringLiteral("com.shop.app"), QStringLiteral("Shop InHouse")},
                               {QStringLiteral("com.shop.app.widget"), QStringLiteral("Widget InHouse")}};
    s.outputFolderPath = QStringLiteral("/Users/me/out");
    s.jobName = QStringLiteral("Nightly");
    s.ipaBaseName = QStringLiteral("Shop-nightly");
    s.metadata = {QStringLiteral("Shop"), QStringLiteral("2.1"), QStringLiteral("com.shop.app"), QStringLiteral("42")};
    s.keepDSYMs = false;
    s.ota.enabled = true;
    s.ota.ipaURL = QStringLiteral("https://cdn.example.com/shop/");
    s.ota.writeQR = false;
    s.appStoreUpload.enabled = true;
    s.appStoreUpload.method = AppStoreUploader::Method::altool;
    s.appStoreUpload.validateFirst = true;
    s.appStoreUpload.credentials =
        AppStoreUploader::Credentials::make(QStringLiteral("issuer"), QStringLiteral("KEY1"), QStringLiteral("/k/AuthKey_KEY1.p8"));
    s.appStoreUpload.useLegacyAltool = true;
    s.appStoreUpload.uploadSymbols = false;
    s.inspectAfterBuild = false;
    s.notify = false;
    s.revealInFinder = false;
    return s;
}

APKJobSpec fullAPK() {
    APKJobSpec s;
    s.gradleRootPath = QStringLiteral("/src/shop-android");
    s.module = QStringLiteral("app");
    s.flavor = QStringLiteral("free");
    s.buildType = QStringLiteral("release");
    s.product = APKBuildProduct::aab;
    s.versionName = QStringLiteral("3.0.1");
    s.versionCode = QStringLiteral("301");
    s.applicationId = QStringLiteral("com.shop.android");
    s.javaHome = QStringLiteral("/usr/lib/jvm/java-17");
    s.jvmMajor = 17;
    s.forceJvmToolchain = true;
    s.cleanBeforeBuild = true;
    s.offlineMode = true;
    s.noDaemon = true;
    s.jvmMaxHeapMB = QStringLiteral("4096");
    s.androidSdkPath = QStringLiteral("/opt/android-sdk");
    s.outputFolderPath = QStringLiteral("/out");
    s.jobName = QStringLiteral("Store");
    s.artifactBaseName = QString();
    s.metadata = {QStringLiteral("Shop"), QStringLiteral("3.0.1"), QStringLiteral("com.shop.android"), QStringLiteral("301")};
    s.keepDebugArtifacts = false;
    s.inspectAfterBuild = false;
    s.play.enabled = true;
    s.play.track = QStringLiteral("production");
    s.play.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(0.25);
    s.play.userFraction = 0.25;
    s.play.serviceAccountBookmark = QByteArray("\x01\x02" "bookmark", 10);
    s.playReleaseNotes = QStringLiteral("  버그 수정  ");
    s.notify = false;
    s.revealInFinder = false;
    s.bundletoolJarPath = QStringLiteral("/tools/bundletool.jar");
    return s;
}

} // namespace

TEST(ArchiveJobSpec, WrapperDecodingPicksIpaFirstAndNeverFallsBack) {
    QString error;
    EXPECT_FALSE(ArchiveJobSpec::fromJson(QJsonObject(), &error));
    EXPECT_EQ(error, QStringLiteral("ipa · apk 스펙이 없습니다"));
    EXPECT_FALSE(ArchiveJobSpec::fromJson(QJsonValue(QStringLiteral("ipa"))));

    const auto apkOnly = ArchiveJobSpec::fromJson(QJsonObject{{"ipa", QJsonValue::Null}, {"apk", minimalAPK()}});
    ASSERT_TRUE(apkOnly);
    EXPECT_TRUE(apkOnly->isAPK());

    const auto both = ArchiveJobSpec::fromJson(QJsonObject{{"ipa", minimalIPA()}, {"apk", minimalAPK()}});
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->isIPA());

    QJsonObject ipaWithoutScheme = minimalIPA();
    ipaWithoutScheme.remove("scheme");
    error.clear();
    EXPECT_FALSE(ArchiveJobSpec::fromJson(QJsonObject{{"ipa", ipaWithoutScheme}, {"apk", minimalAPK()}}, &error));
    EXPECT_TRUE(error.contains("\"scheme\"")) << error.toStdString();
}

TEST(ArchiveJobSpec, OptionalKeysFallBackToDefaultsAndRequiredKeysAreStrict) {
    const auto minimal = IPAJobSpec::fromJson(minimalIPA());
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->isWorkspace);
    EXPECT_EQ(minimal->signingStyle, IPASigningStyle::project);
    EXPECT_TRUE(minimal->keepDSYMs && minimal->inspectAfterBuild && minimal->notify && minimal->revealInFinder);
    EXPECT_EQ(minimal->ota, OTAConfig{});
    EXPECT_TRUE(minimal->ota.writeHTML && minimal->ota.writeQR);
    EXPECT_EQ(minimal->appStoreUpload, AppStoreUploadOptions{});
    EXPECT_TRUE(minimal->appStoreUpload.uploadSymbols);
    EXPECT_TRUE(minimal->exportProvisioningMap.isEmpty());
    EXPECT_EQ(minimal->metadata, IPAReleaseMetadata{});

    const struct {
        const char *key;
        QJsonValue value;
        bool decodes;
    } ipaCases[] = {
        {"signingStyle", QStringLiteral("manual"), true},   // unknown style → Project
        {"keepDSYMs", QStringLiteral("false"), true},       // text, not a flag → true
        {"exportMethod", QStringLiteral("adhoc"), false},   // required enum must match exactly
        {"exportMethod", QJsonValue::Null, false},
        {"outputFolderPath", 5, false},
        {"ota", QJsonObject{{"enabled", "yes"}}, true},      // broken nested value → default
        {"exportProvisioningMap", QJsonObject{{"a", 1}}, true},
        {"appStoreUpload", QStringLiteral("on"), true},
    };
    for (const auto &c : ipaCases) {
        QJsonObject o = minimalIPA();
        o.insert(c.key, c.value);
        const auto spec = IPAJobSpec::fromJson(o);
        EXPECT_EQ(spec.has_value(), c.decodes) << c.key;
        if (spec) {
            EXPECT_EQ(spec->signingStyle, IPASigningStyle::project) << c.key;
            EXPECT_TRUE(spec->keepDSYMs) << c.key;
            EXPECT_EQ(spec->ota, OTAConfig{}) << c.key;
            EXPECT_TRUE(spec->exportProvisioningMap.isEmpty()) << c.key;
            EXPECT_EQ(spec->appStoreUpload, AppStoreUploadOptions{}) << c.key;
        }
    }

    QJsonObject apk = minimalAPK();
    apk.insert("jvmMajor", "17");
    const auto lenientAPK = APKJobSpec::fromJson(apk);
    ASSERT_TRUE(lenientAPK);
    EXPECT_EQ(lenientAPK->jvmMajor, 0);
    EXPECT_FALSE(lenientAPK->play.enabled);
    EXPECT_EQ(lenientAPK->play.track, QStringLiteral("qa"));
    apk.insert("product", "AAB");
    QString error;
    EXPECT_FALSE(APKJobSpec::fromJson(apk, &error));
    EXPECT_TRUE(error.contains("product")) << error.toStdString();
}

TEST(ArchiveJobSpec, RoundTripsEveryFieldAndWritesEveryKey) {
    for (const ArchiveJobSpec &spec : {ArchiveJobSpec(fullIPA()), ArchiveJobSpec(fullAPK()),
                                       ArchiveJobSpec(*IPAJobSpec::fromJson(minimalIPA())),
                                       ArchiveJobSpec(*APKJobSpec::fromJson(minimalAPK()))}) {
        const QByteArray text = QJsonDocument(spec.toJson()).toJson(QJsonDocument::Compact);
        const auto back = ArchiveJobSpec::fromJson(QJsonDocument::fromJson(text).object());
        ASSERT_TRUE(back) << text.constData();
        EXPECT_EQ(*back, spec) << text.constData();
        EXPECT_EQ(qHash(*back), qHash(spec));
    }
    EXPECT_EQ(fullIPA().toJson().size(), 24);
    EXPECT_EQ(fullAPK().toJson().size(), 27);
    IPAJobSpec noCredentials = fullIPA();
    noCredentials.appStoreUpload.credentials.reset();
    EXPECT_FALSE(noCredentials.toJson().value("appStoreUpload").toObject().contains("credentials"));
    EXPECT_NE(ArchiveJobSpec(noCredentials), ArchiveJobSpec(fullIPA()));
}

TEST(ArchiveJobSpec, GoldenJsonOfNestedValues) {
    const QJsonObject ipa = fullIPA().toJson();
    EXPECT_EQ(QJsonDocument(ipa.value("appStoreUpload").toObject()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"credentials":{"issuerID":"issuer","keyID":"KEY1","keyPath":"/k/AuthKey_KEY1.p8"},)"
                         R"("enabled":true,"method":"altool","uploadSymbols":false,"useLegacyAltool":true,"validateFirst":true})"));
    EXPECT_EQ(QJsonDocument(ipa.value("ota").toObject()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"displayImageURL":"","enabled":true,"fullSizeImageURL":"","ipaURL":"https://cdn.example.com/shop/",)"
                         R"("manifestURL":"","subtitle":"","title":"","writeHTML":true,"writeQR":false})"));
    EXPECT_EQ(ipa.value("signingStyle"), QJsonValue("Manual"));
    EXPECT_EQ(ipa.value("exportMethod"), QJsonValue("enterprise"));
    EXPECT_EQ(QJsonDocument(fullAPK().toJson().value("play").toObject()).toJson(QJsonDocument::Compact).toStdString(),
              std::string(R"({"changesNotSentForReview":false,"enabled":true,"inReviewBehavior":"ERROR_IF_IN_REVIEW",)"
                         R"("packageName":"","releaseName":"","releaseNotesLanguage":"ko-KR",)"
                         R"("releaseStatus":{"kind":"inProgress","userFraction":0.25},"serviceAccountBookmark":"AQJib29rbWFyaw==",)"
                         R"("serviceAccountEntryID":"","serviceAccountPath":"","track":"production","uploadMapping":false,)"
                         R"("useChangelogAsNotes":true,"userFraction":0.25})"));
    EXPECT_EQ(fullAPK().toJson().value("jvmMajor"), QJsonValue(17));
}

TEST(ArchiveJobSpec, CredentialsAreTrimmedAndExpandedWhenRead) {
    const auto options = AppStoreUploadOptions::fromJson(
        parse(R"({"credentials":{"issuerID":"  iss\n","keyID":7,"keyPath":" ~/keys/AuthKey.p8 "}})"));
    ASSERT_TRUE(options.credentials);
    EXPECT_EQ(options.credentials->issuerID, QStringLiteral("iss"));
    EXPECT_EQ(options.credentials->keyID, QString());
    EXPECT_EQ(options.credentials->keyPath, QDir::homePath() + QStringLiteral("/keys/AuthKey.p8"));
    EXPECT_EQ(options.method, AppStoreUploader::Method::xcodebuild);
}

TEST(ArchiveJobSpec, PlayReleaseStatusReadsBothForms) {
    const auto bare = PlayPublishConfig::fromJson(parse(R"({"releaseStatus":"inProgress"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->releaseStatus, PlayPublishConfig::ReleaseStatus::inProgress(0.1));
    const auto object = PlayPublishConfig::fromJson(
        parse(R"({"releaseStatus":{"kind":"inProgress","userFraction":0.25},"userFraction":0.5})"));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->userFraction, 0.25);
    EXPECT_FALSE(PlayPublishConfig::fromJson(parse(R"({"releaseStatus":"rolling"})")));
    EXPECT_FALSE(PlayPublishConfig::fromJson(parse(R"({"enabled":"true"})")));
}

TEST(ArchiveJobSpec, DerivedTextsAndPaths) {
    IPAJobSpec ipa = *IPAJobSpec::fromJson(minimalIPA());
    EXPECT_EQ(ipa.resolvedIPABaseName(), QStringLiteral("work_0.0.0_0"));
    EXPECT_EQ(ArchiveJobSpec(ipa).expectedArtifactPath(), QStringLiteral("/out/work_0.0.0_0.ipa"));
    EXPECT_EQ(ArchiveJobSpec(ipa).displayTitle(), QStringLiteral("My App · App"));
    ipa.exportMethod = IPAExportMethod::appStore;
    EXPECT_EQ(ArchiveJobSpec(ipa).kindLabel(), QStringLiteral(" · App Store"));
    ipa.ipaBaseName = QStringLiteral("Final.ipa");
    EXPECT_EQ(ArchiveJobSpec(ipa).expectedArtifactPath(), QStringLiteral("/out/Final.ipa"));
    ipa.ipaBaseName = QStringLiteral("  keep ");
    EXPECT_EQ(ipa.resolvedIPABaseName(), QStringLiteral("  keep "));
    EXPECT_EQ(ArchiveJobSpec(fullIPA()).displayTitle(), QStringLiteral("Shop · Shop Prod"));

    APKJobSpec apk = fullAPK();
    EXPECT_EQ(ArchiveJobSpec(apk).kindLabel(), QStringLiteral("free·release · AAB"));
    EXPECT_EQ(ArchiveJobSpec(apk).displayTitle(), QStringLiteral("shop-android · app"));
    EXPECT_EQ(ArchiveJobSpec(apk).expectedArtifactPath(), QStringLiteral("/out/Store_3.0.1_301.aab"));
    apk.flavor.clear();
    apk.product = APKBuildProduct::apk;
    EXPECT_EQ(ArchiveJobSpec(apk).kindLabel(), QStringLiteral("release · APK"));
    apk.artifactBaseName = QStringLiteral("shop.apk");
    EXPECT_EQ(ArchiveJobSpec(apk).expectedArtifactPath(), QStringLiteral("/out/shop.apk.apk"));
    EXPECT_EQ(apk.effectiveReleaseNotes(), QStringLiteral("  버그 수정  "));
    apk.playReleaseNotes = QStringLiteral("  \n");
    EXPECT_EQ(apk.effectiveReleaseNotes(), QString());
}

TEST(FileNameContext, RendersTemplatesWithFallbacksAndCleaning) {
    using IPAArchiveExporter::FileNameContext;
    FileNameContext c;
    c.scheme = QStringLiteral("App");
    c.version = QStringLiteral("1.2");
    c.build = QStringLiteral("7");
    c.job = QStringLiteral("Nightly");
    c.date = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    const struct {
        const char *templ;
        const char *job;
        const char *scheme;
        const char *expected;
    } cases[] = {
        {"", "Nightly", "App", "Nightly_1.2_7"},
        {"   ", "Nightly", "App", "Nightly_1.2_7"},
        {"{job}", "My Job/Beta", "App", "My_Job-Beta"},
        {"{job}", "   ", "App", "item"},
        {"{Version}-{job}", "J", "App", "{Version}-J"},
        {"{scheme}", "J", "{version}", "1.2"},
        {"{job}.ipa", "Nightly", "App", "Nightly"},
        {".ipa", "Nightly", "App", "App"},
        {"{date}_{datetime}", "J", "App", "20260304_20260304_050607"},
    };
    for (const auto &t : cases) {
        FileNameContext ctx = c;
        ctx.job = QString::fromUtf8(t.job);
        ctx.scheme = QString::fromUtf8(t.scheme);
        EXPECT_EQ(FileNameContext::render(QString::fromUtf8(t.templ), ctx), QString::fromUtf8(t.expected)) << t.templ;
    }
    FileNameContext blankBuild = c;
    blankBuild.build = QStringLiteral("  ");
    EXPECT_EQ(FileNameContext::render(QString(), blankBuild), QStringLiteral("Nightly_1.2_0"));
    FileNameContext longJob = c;
    longJob.job = QString(100, QLatin1Char('j'));
    EXPECT_EQ(FileNameContext::render(QStringLiteral("{job}"), longJob).size(), 80);
    EXPECT_EQ(FileNameContext::render(QStringLiteral("{job}{job}{job}"), longJob).size(), 180);
}

TEST(ArtifactFingerprint, ComparesExactlyAndSurvivesItsStoredForm) {
    QTemporaryDir dir;
    const QString path = dir.filePath("App.ipa");
    TestSupport::writeFile(path, "12345");
    // A time with sub-microsecond digits: the stored form keeps microseconds only.
    struct timespec times[2] = {{1700000000, 123456789}, {1700000000, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    const auto taken = ArtifactFingerprint::ofFile(QStringLiteral("  ") + path + QStringLiteral("\n"));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->size, 5);
    const QJsonObject stored = taken->toJson();
    EXPECT_EQ(stored.value("modificationDate").toString(), QStringLiteral("2023-11-14T22:13:20.123456Z"));
    const auto restored = ArtifactFingerprint::fromJson(QJsonDocument::fromJson(QJsonDocument(stored).toJson()).object());
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, *taken);
    EXPECT_EQ(ArtifactFingerprint::hasChanged(restored, ArtifactFingerprint::ofFile(path)), false);

    // Touched without a size change: a different file.
    times[0].tv_nsec = times[1].tv_nsec = 124000000;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    EXPECT_EQ(ArtifactFingerprint::hasChanged(taken, ArtifactFingerprint::ofFile(path)), true);

    EXPECT_EQ(ArtifactFingerprint::hasChanged(std::nullopt, taken), false);
    EXPECT_EQ(ArtifactFingerprint::hasChanged(taken, std::nullopt), std::nullopt);
    EXPECT_FALSE(ArtifactFingerprint::ofFile(dir.filePath("missing.ipa")));
    EXPECT_FALSE(ArtifactFingerprint::ofFile(QString()));
    EXPECT_FALSE(ArtifactFingerprint::ofFile(QStringLiteral("   ")));
    EXPECT_FALSE(ArtifactFingerprint::fromJson(QJsonObject{{"size", 5}}));
    EXPECT_EQ(ArtifactFingerprint::fromJson(parse(R"({"size":5,"modificationDate":"2023-11-14T22:13:20Z"})"))->modificationDate,
              IsoDate::Micros(std::chrono::seconds(1700000000)));
}
