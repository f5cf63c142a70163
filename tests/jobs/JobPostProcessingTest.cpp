#include "jobs/JobPostProcessing.h"
#include "inspection/ArtifactInspector.h"
#include "jobs/BuildProgress.h"
#include "support/DisplayLanguage.h"

#include <gtest/gtest.h>

using namespace JobPostProcessing;

namespace {

IPAJob iosJob(IPAExportMethod method = IPAExportMethod::adHoc, const QString &out = "/out", const QString &name = "App") {
    IPAJobSpec s;
    s.projectFilePath = "/src/App.xcodeproj";
    s.scheme = "App";
    s.exportMethod = method;
    s.outputFolderPath = out;
    s.ipaBaseName = name;
    return IPAJob::make(ArchiveJobSpec(s));
}

IPAJob aabJob(bool playEnabled, const QString &track = "qa") {
    APKJobSpec s;
    s.gradleRootPath = "/src/android";
    s.module = "app";
    s.buildType = "release";
    s.product = APKBuildProduct::aab;
    s.outputFolderPath = "/out";
    s.play.enabled = playEnabled;
    s.play.track = track;
    return IPAJob::make(ArchiveJobSpec(s));
}

} // namespace

TEST(JobPostProcessing, SuccessFieldsOfBothPlatforms) {
    IPAJobSpec store = *iosJob(IPAExportMethod::appStore).spec.ipa();
    store.appStoreUpload.enabled = true;
    IPAArchiveExporter::ExportResult result;
    result.ipaPath = "/out/App.ipa";
    result.extraArtifactPaths = {"/out/App.dSYMs.zip", "/out/App.dSYMs.zip", ""};
    result.archivePath = "/arch/App.xcarchive";
    SuccessFields f = iosSuccessFields(store, result);
    EXPECT_EQ(f.upload.kind, UploadOutcome::Kind::skipped);
    EXPECT_EQ(f.upload.summary.text(), QStringLiteral("App Store 업로드 건너뜀 · API 키 없음"));
    EXPECT_FALSE(f.warningLine);
    EXPECT_EQ(f.extraArtifactPaths, QStringList({"/out/App.dSYMs.zip", "/arch/App.xcarchive"}));
    AppStoreUploader::Result failed;
    failed.success = false;
    result.upload = failed;
    f = iosSuccessFields(store, result);
    EXPECT_EQ(f.upload.kind, UploadOutcome::Kind::failed);
    EXPECT_EQ(StoredText::textOf(f.warningLine), QStringLiteral("⚠️ App Store 업로드 실패"));
    result.upload.reset();
    store.exportMethod = IPAExportMethod::adHoc;
    EXPECT_EQ(iosSuccessFields(store, result).upload.kind, UploadOutcome::Kind::none);

    APKArchiveExporter::ExportResult apk;
    apk.artifactPath = "/out/app.aab";
    EXPECT_EQ(androidSuccessFields(*aabJob(true).spec.apk(), apk).upload.kind, UploadOutcome::Kind::failed);
    EXPECT_EQ(androidSuccessFields(*aabJob(true).spec.apk(), apk).upload.summary.text(), QStringLiteral("Play qa · 업로드 실패"));
    EXPECT_EQ(androidSuccessFields(*aabJob(true, "  ").spec.apk(), apk).upload.summary.text(), QStringLiteral("Play · 업로드 실패"));
    EXPECT_EQ(androidSuccessFields(*aabJob(false).spec.apk(), apk).upload.kind, UploadOutcome::Kind::none);
    apk.playSkippedReason = QStringLiteral(" 키 없음 ");
    EXPECT_EQ(androidSuccessFields(*aabJob(true).spec.apk(), apk).upload.kind, UploadOutcome::Kind::skipped);
    EXPECT_EQ(androidSuccessFields(*aabJob(true).spec.apk(), apk).upload.summary.text(), QStringLiteral("Play 업로드 건너뜀 · 키 없음"));

    IPAJob job = iosJob();
    job.archivePath = "/earlier.xcarchive";
    SuccessFields noArchive;
    noArchive.artifactPath = "/out/App.ipa";
    noArchive.upload = {UploadOutcome::Kind::skipped, QStringLiteral("skip")};
    applySuccess(job, noArchive);
    EXPECT_EQ(job.archivePath, QStringLiteral("/earlier.xcarchive"));
    EXPECT_EQ(job.uploadSummary.text(), QStringLiteral("skip"));
    EXPECT_EQ(job.uploadSucceeded, std::nullopt);
}

TEST(JobPostProcessing, UploadSummaryKeepsTheOldStateOnCancel) {
    const auto kept = uploadSummary({RetryUploadOutcome::Kind::cancelled, {}, {}, {}}, "", QStringLiteral("이전"), true);
    EXPECT_EQ(kept.summary.text(), QStringLiteral("이전"));
    EXPECT_EQ(kept.succeeded, true);
    const auto failed = uploadSummary({RetryUploadOutcome::Kind::playFailed, {}, {}, QStringLiteral("권한 없음")}, "beta", {}, std::nullopt);
    EXPECT_EQ(failed.summary.text(), QStringLiteral("Play beta · 업로드 실패 · 권한 없음"));
    EXPECT_EQ(StoredText::textOf(failed.progressLine), QStringLiteral("⚠️ Play 업로드 실패"));
}

TEST(JobPostProcessing, PhaseTextsAndSmallRules) {
    IPAJob job = aabJob(true);
    job.status = IPAJobStatus::succeeded;
    job.isUploading = true;
    job.isInstalling = true;
    EXPECT_EQ(phase(job), IPABuildPhase::deviceInstall);
    job.isInstalling = false;
    EXPECT_EQ(phase(job), IPABuildPhase::playUpload);
    IPAJob ios = iosJob();
    ios.isUploading = true;
    EXPECT_EQ(phase(ios), IPABuildPhase::appStoreUpload);

    EXPECT_EQ(logCopyText("", "", IPAJobStatus::succeeded, false), QStringLiteral("(로그 없음)"));
    EXPECT_EQ(logCopyText("log", "boom", IPAJobStatus::failed, false), QStringLiteral("log\n\n── 요약 ──\nboom"));
    EXPECT_EQ(logCopyText("log", "boom", IPAJobStatus::succeeded, false), QStringLiteral("log"));
    EXPECT_TRUE(logCopyText("log", "", IPAJobStatus::succeeded, true).startsWith("… (로그가 길어 앞부분이 생략됐습니다 · 마지막 300000자만"));

    QStringList current;
    for (int i = 0; i < 250; ++i)
        current << QString::number(i);
    QStringList added;
    for (int i = 0; i < 10; ++i)
        added << "n" + QString::number(i);
    const QStringList merged = BuildProgress::appendToolOutput(current.join('\n'), added.join('\n'), 200).split('\n');
    ASSERT_EQ(merged.size(), 200);
    EXPECT_EQ(merged.first(), QStringLiteral("60"));
    EXPECT_EQ(merged.last(), QStringLiteral("n9"));
    EXPECT_EQ(BuildProgress::appendToolOutput("keep", "\n\n", 200), QStringLiteral("keep"));

    IPAJob aab = aabJob(false);
    aab.status = IPAJobStatus::succeeded;
    EXPECT_EQ(notificationBody(aab), QStringLiteral("✅ AAB"));
    aab.status = IPAJobStatus::failed;
    EXPECT_EQ(notificationBody(aab), QStringLiteral("❌ 빌드 실패"));
    IPAJob store = iosJob(IPAExportMethod::appStore);
    store.uploadSummary = QStringLiteral("  ");
    EXPECT_FALSE(uploadNote(store));
    store.uploadSucceeded = false;
    EXPECT_EQ(uploadNote(store), QStringLiteral("⚠️ App Store 업로드 실패"));

    const auto texts = phaseTexts(IPABuildPhase::gradleBuild, true, ":app:bundleRelease", 17);
    EXPECT_EQ(texts.message, QStringLiteral("gradle :app:bundleRelease…"));
    EXPECT_EQ(StoredText::textOf(texts.progressLine), QStringLiteral("빌드 중 · :app:bundleRelease · JDK 17"));

    IPAJobSpec blanks = *iosJob().spec.ipa();
    blanks.bundleID = "   ";
    blanks.teamID = "";
    const InspectionExpectation e = inspectionExpectation(ArchiveJobSpec(blanks), "  ", 0);
    EXPECT_FALSE(e.bundleID);
    EXPECT_FALSE(e.teamID);
    EXPECT_EQ(e.minTargetSdk, 36);
    EXPECT_EQ(inspectionExpectation(aabJob(false).spec, "", 0).minTargetSdk, 36);
    EXPECT_EQ(inspectionExpectation(aabJob(false).spec, "", 34).minTargetSdk, 34);
}

TEST(JobPostProcessing, SchedulingAndReuseAcrossJobs) {
    IPAJob done = iosJob(IPAExportMethod::adHoc, "/out", "Same");
    done.status = IPAJobStatus::succeeded;
    done.artifactPath = "/out/Same.ipa";
    done.artifactFingerprint = ArtifactFingerprint{1, {}};
    IPAJob queued = iosJob(IPAExportMethod::adHoc, " /out/sub/..", "Same");
    IPAJob running = iosJob(IPAExportMethod::adHoc, "/out/.", "Same");
    running.status = IPAJobStatus::running;
    EXPECT_EQ(done.artifactReuseWarning({done, queued, running}),
              QStringLiteral("같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요."));
    EXPECT_EQ(done.artifactReuseWarning({running, queued, done}),
              QStringLiteral("같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요."));
    EXPECT_FALSE(done.artifactReuseWarning({done}));
    IPAJob blank = done;
    blank.artifactPath = "   ";
    blank.artifactReplaced = true;
    EXPECT_FALSE(blank.artifactReuseWarning({blank}));

    IPAJob other = iosJob(IPAExportMethod::adHoc, "/out", "Other");
    EXPECT_EQ(nextRunnableJob({queued, other}, {"/out/Same.ipa"}), other.id);
    EXPECT_EQ(nextRunnableJob({queued, other}, {}), queued.id);

    // The finished build overwrote the older job's file; jobs without a fingerprint or already
    // replaced are not re-checked.
    IPAJob rebuilt = iosJob(IPAExportMethod::adHoc, "/out", "Same");
    rebuilt.status = IPAJobStatus::succeeded;
    IPAJob noPrint = done;
    noPrint.id = QUuid::createUuid();
    noPrint.artifactFingerprint.reset();
    IPAJob replaced = done;
    replaced.id = QUuid::createUuid();
    replaced.artifactReplaced = true;
    const QList<IPAJob> overwritten = overwrittenJobs(rebuilt, {done, noPrint, replaced, rebuilt});
    ASSERT_EQ(overwritten.size(), 1);
    EXPECT_EQ(overwritten.first().id, done.id);

    APKJobSpec first = *aabJob(false).spec.apk();
    first.androidSdkPath = "/sdk/one";
    APKJobSpec second = first;
    second.androidSdkPath = " /sdk/two ";
    EXPECT_EQ(androidSdkHint({IPAJob::make(first), iosJob(), IPAJob::make(second)}), QStringLiteral("/sdk/two"));

    // Equality ignores only the creation time and the job specification.
    IPAJob a = iosJob();
    IPAJob b = a;
    b.createdAt = IsoDate::Micros{};
    b.spec = aabJob(false).spec;
    EXPECT_EQ(a, b);
    b.toastMessage = "x";
    EXPECT_NE(a, b);
}

TEST(JobPostProcessing, StoreUploadHelpers) {
    const auto set = [](const char *issuer, const char *key, const char *path, const char *team) {
        AppleConnectCredentials c;
        c.issuerID = issuer;
        c.keyID = key;
        c.keyPath = path;
        c.teamID = team;
        return c;
    };
    const QList<AppleConnectCredentials> sets = {set("iss", " K1 ", "/k/1.p8", "T1"), set("iss2", "K2", "", "T2")};
    EXPECT_EQ(keySet("K1\n", sets)->issuerID, QStringLiteral("iss"));
    EXPECT_FALSE(keySet("  ", sets));
    EXPECT_FALSE(keySet("K3", sets));
    EXPECT_TRUE(uploaderCredentials(sets[0]));
    EXPECT_FALSE(uploaderCredentials(sets[1])); // no key file

    AppStoreUploader::Result failed;
    failed.notes = {AppStoreUploader::Result::engineAdviceNote()};
    EXPECT_TRUE(shouldRetryWithLegacyAltool(failed, false));
    EXPECT_FALSE(shouldRetryWithLegacyAltool(failed, true));
    AppStoreUploader::Result delivered = failed;
    delivered.deliveryID = "x";
    EXPECT_FALSE(shouldRetryWithLegacyAltool(delivered, false));
    AppStoreUploader::Result wentThrough = failed;
    wentThrough.outputLines = {"... No Errors Uploading 'App.ipa'"};
    EXPECT_FALSE(shouldRetryWithLegacyAltool(wentThrough, false));

    const QStringList extras = {"/out/a.mapping.txt.bak", "/out/app.mapping.txt", "/out/app.native-debug-symbols.zip"};
    EXPECT_EQ(firstPath(".mapping.txt", extras), QStringLiteral("/out/app.mapping.txt"));
    EXPECT_EQ(firstPath(".native-debug-symbols.zip", extras), QStringLiteral("/out/app.native-debug-symbols.zip"));
    EXPECT_FALSE(firstPath(".dSYMs.zip", extras));
}

TEST(JobPostProcessing, UploadSummaryOfEveryOutcome) {
    using K = RetryUploadOutcome::Kind;
    AppStoreUploader::Result passed;
    passed.success = true;
    passed.deliveryID = "d-1";
    AppStoreUploader::Result refused;
    PlayPublisher::UploadResult published;
    published.track = "beta";
    published.versionCode = 42;
    // The store titles are the uploaders' own; this rule only picks them.
    const struct {
        RetryUploadOutcome outcome;
        QString summary;
        std::optional<bool> succeeded;
        std::optional<QString> line;
    } cases[] = {
        {{K::appStore, passed, {}, {}}, passed.summaryTitle(), true, std::nullopt},
        {{K::appStore, refused, {}, {}}, refused.summaryTitle(), false, QStringLiteral("⚠️ App Store 업로드 실패")},
        {{K::play, {}, published, {}}, PlayPublisher::summaryLine(published), true, std::nullopt},
        {{K::playFailed, {}, {}, QStringLiteral("  ")}, "Play beta · 업로드 실패", false, QStringLiteral("⚠️ Play 업로드 실패")},
        {{K::noAPIKey, {}, {}, {}}, "App Store 업로드 실패 · API 키 없음", false, QStringLiteral("⚠️ App Store 업로드 실패")},
        {{K::cancelled, {}, {}, {}}, "이전", false, std::nullopt},
        {{K::artifactChanged, {}, {}, {}}, "이전", false, std::nullopt},
    };
    for (const auto &c : cases) {
        const UploadSummary s = uploadSummary(c.outcome, " beta ", QStringLiteral("이전"), false);
        EXPECT_EQ(s.summary.text(), c.summary) << c.summary.toStdString();
        EXPECT_EQ(s.succeeded, c.succeeded) << c.summary.toStdString();
        EXPECT_EQ(StoredText::textOf(s.progressLine), c.line) << c.summary.toStdString();
    }
}

TEST(JobPostProcessing, InstallAvailabilityRule) {
    const auto validate = [](const QString &path, bool ready) -> std::optional<QString> {
        if (path.endsWith(".aab") && !ready)
            return QStringLiteral("bundletool 없음");
        return std::nullopt;
    };
    IPAJob adHoc = iosJob();
    adHoc.status = IPAJobStatus::succeeded;
    adHoc.artifactPath = "/out/App.ipa";
    IPAJob store = adHoc;
    store.spec = iosJob(IPAExportMethod::appStore).spec;
    IPAJob failed = adHoc;
    failed.status = IPAJobStatus::failed;
    IPAJob bundle = aabJob(false);
    bundle.status = IPAJobStatus::succeeded;
    bundle.artifactPath = "/out/app.aab";
    const struct {
        const char *name;
        IPAJob job;
        bool exists, ready;
        InstallAvailability expected;
    } cases[] = {
        {"failed build", failed, true, false, InstallAvailability::unavailable("설치할 산출물이 없습니다")},
        {"App Store IPA", store, true, false,
         InstallAvailability::unavailable("App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 "
                                          "(Development · Ad Hoc · Enterprise 빌드를 쓰세요)")},
        {"AAB without jar", bundle, true, false, InstallAvailability::unavailable("bundletool 없음")},
        {"AAB with jar", bundle, true, true, InstallAvailability::available()},
        {"missing file", adHoc, false, false, InstallAvailability::unavailable("산출물 파일을 찾을 수 없습니다")},
        {"ad hoc IPA", adHoc, true, false, InstallAvailability::available()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(installAvailability(c.job, c.exists, c.ready, validate), c.expected) << c.name;
}

TEST(JobPostProcessing, InspectionLinesAndNotDoneLine) {
    ArtifactInspection android = ArtifactInspection::create(AppPlatform::android, "/out/app.aab", 10);
    android.summaryLine = QStringLiteral("AAB · 1.0");
    android.isHealthy = false;
    android.warnings = {QStringLiteral("targetSdk 34 < 36"), QStringLiteral("versionName 불일치: 폼 1.0 · 산출물 0.9")};
    EXPECT_EQ(
        StoredText::texts(
            inspectionLogLines(android, QStringLiteral("/out/app.inspection.json"), QStringLiteral("디스크 가득 참"))),
        QStringList({"⚠️ 검사 경고: AAB · 1.0", "⚠️ targetSdk 34 < 36",
                     "⚠️ versionName 불일치: 폼 1.0 · 산출물 0.9",
                     "※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 "
                     "반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다",
                     "복사: /out/app.inspection.json", "⚠️ 검사 결과 저장 실패: 디스크 가득 참"}));
    ArtifactInspection ios = android;
    ios.platform = AppPlatform::ios;
    EXPECT_FALSE(injectedVersionNote(ios));
    EXPECT_EQ(inspectionLogLines(ios, QString(), QString()).size(), 3);

    EXPECT_EQ(
        notDoneLine(SkippedStep::install).text(),
        QStringLiteral("❌ 설치하지 않았습니다: 같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 "
                       "작업의 빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요."));
}

// The note on a version the project's build.gradle set itself follows the inspection's own
// versionName or versionCode warning in whatever language it is shown, and no other warning.
TEST(JobPostProcessing, TheInjectedVersionNoteFollowsAVersionMismatchInEveryLanguage) {
    for (const char *code : {"ko", "en", "es", "ja", "zh-Hans", "zh-Hant"}) {
        std::optional<TestSupport::DisplayLanguage> shown;
        if (QByteArray(code) != "ko") {
            shown.emplace(QString::fromLatin1(code));
            ASSERT_TRUE(shown->installed()) << code;
        }
        const auto noteFor = [](const QString &label) {
            ArtifactInspection android = ArtifactInspection::create(AppPlatform::android, "/out/app.aab", 1);
            QList<ArtifactInspection::Row> rows;
            ArtifactInspector::expectationRows(label, QStringLiteral("7"), QStringLiteral("8"), true, rows,
                                               android.warnings);
            return injectedVersionNote(android).has_value();
        };
        EXPECT_TRUE(noteFor(QStringLiteral("versionCode"))) << code;
        EXPECT_TRUE(noteFor(QStringLiteral("versionName"))) << code;
        EXPECT_FALSE(noteFor(QStringLiteral("targetSdk"))) << code;
    }
}

TEST(JobPostProcessing, NotificationUserInfoCarriesOnlyKeysWithAValue) {
    IPAJob job = iosJob();
    QVariantMap info = notificationUserInfo(job);
    EXPECT_FALSE(info.contains("artifactPath"));
    EXPECT_FALSE(info.contains("metadataPath"));
    EXPECT_FALSE(info.contains("recordID"));
    EXPECT_EQ(info.value("projectIdentity"), "/src/App.xcodeproj");
    EXPECT_EQ(info.value("platform"), "ios");
    job.artifactPath = "/out/App.ipa";
    info = notificationUserInfo(job);
    EXPECT_EQ(info.value("artifactPath"), "/out/App.ipa");
    EXPECT_FALSE(info.contains("metadataPath"));
}
