#include "jobs/JobRecordMapping.h"

#include "android/APKArchiveExporter.h"
#include "appstoreconnect/AppStoreUploadEvaluation.h"
#include "appstoreconnect/AppStoreUploadResult.h"
#include "appstoreconnect/AppStoreUploadRuns.h"
#include "base/APKBuildError.h"
#include "credentials/GoogleOAuthTokenProvider.h"
#include "inspection/ArtifactInspector.h"
#include "ios/IPAArchiveExporter.h"
#include "ios/IPABuildError.h"
#include "jobs/JobPostProcessing.h"
#include "jobspec/PlayPublishConfig.h"
#include "platform/WebRequest.h"
#include "play/PlayPublisher.h"
#include "platform/SyncWait.h"

#include "support/DisplayLanguage.h"
#include "support/TestSupport.h"
#include "support/inspection/InspectionSamples.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JobRecordMapping;

namespace {

IPAJobSpec minimalIPA() {
    IPAJobSpec s;
    s.projectFilePath = QStringLiteral("/p/My App.xcodeproj");
    s.scheme = QStringLiteral("App");
    s.exportMethod = IPAExportMethod::adHoc;
    s.outputFolderPath = QStringLiteral("/out");
    return s;
}

IPAJob mappedIOSJob() {
    IPAJobSpec s;
    s.projectFilePath = "/src/App.xcodeproj";
    s.scheme = "App";
    s.exportMethod = IPAExportMethod::adHoc;
    s.outputFolderPath = "/out";
    s.ipaBaseName = "App";
    return IPAJob::make(ArchiveJobSpec(s));
}

// What the error a thrower threw leaves for a record.
template <typename Throw> StoredText thrown(Throw &&run) {
    try {
        run();
    } catch (const std::exception &error) {
        return DovenrikError::storedDescription(error);
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

} // namespace

TEST(JobRecordMapping, HistoryRecordFromAJob) {
    IPAJob job = mappedIOSJob();
    job.status = IPAJobStatus::running;
    const IsoDate::Micros finish = IsoDate::now();
    BuildRecord r = recordFromJob(job, -1, "/h/logs/x.log", finish);
    EXPECT_EQ(r.id, job.id);
    EXPECT_EQ(r.result, BuildRecord::Result::failed);
    EXPECT_FALSE(r.artifactSize);
    EXPECT_FALSE(r.duration);
    EXPECT_EQ(r.finishedAt, finish);
    EXPECT_EQ(r.method, QStringLiteral("ad-hoc"));
    job.status = IPAJobStatus::queued;
    EXPECT_EQ(recordFromJob(job, 0, "", finish).result, BuildRecord::Result::cancelled);
    EXPECT_EQ(recordFromJob(job, 0, "", finish).artifactSize, 0);

    const struct {
        std::chrono::seconds before;
        bool kept;
    } durations[] = {{std::chrono::seconds(2592000), true}, {std::chrono::seconds(2592001), false}, {std::chrono::seconds(-5), false}};
    for (const auto &d : durations) {
        job.startedAt = finish - d.before;
        job.finishedAt = finish;
        EXPECT_EQ(recordFromJob(job, std::nullopt, "", finish).duration.has_value(), d.kept) << d.before.count();
    }
    job.historyRecordID = QUuid::createUuid();
    job.inspectionError = QStringLiteral("  도구 없음 ");
    r = recordFromJob(job, std::nullopt, "", finish);
    EXPECT_EQ(r.id, *job.historyRecordID);
    EXPECT_EQ(r.inspectionSummary.text(), QStringLiteral("검사 실패 · 도구 없음"));
}

// The history keeps what its texts say (the inspection summary, the error, the upload summary and
// the kind of build): a build recorded in Korean reads in the language chosen since, what a tool
// printed stays as it printed it, and a record of words an earlier version wrote reads as it was.
TEST(JobRecordMapping, TheInspectionSummaryReadsInTheLanguageChosenSince) {
    IPAJob inspected = mappedIOSJob();
    inspected.inspection = InspectionSamples::ipa();
    IPAJob failed = mappedIOSJob();
    failed.inspectionError = QStringLiteral("도구 없음");
    IPAJob gradleFailed = mappedIOSJob();
    gradleFailed.status = IPAJobStatus::failed;
    gradleFailed.errorMessage = DovenrikError::storedDescription(
        APKBuildError::gradleFailed(1, {QStringLiteral("Could not resolve com.acme:lib:1.0."), QStringLiteral("Run with --stacktrace.")}));
    IPAJob archiveFailed = mappedIOSJob();
    archiveFailed.status = IPAJobStatus::failed;
    archiveFailed.errorMessage = DovenrikError::storedDescription(IPABuildError::xcodebuildFailed(QStringLiteral("archive"), 65));
    // The inspector's own refusal, in the "check failed" line.
    IPAJob notInspected = mappedIOSJob();
    notInspected.inspectionError = thrown([] {
        ArtifactInspector::inspectAPK(QStringLiteral("/nowhere/app.apk"), {}, {}, {}, std::make_shared<ProcessRunner::RunControl>());
    });
    // The Android engine's copy of the artifact, refused.
    IPAJob notCopied = mappedIOSJob();
    notCopied.status = IPAJobStatus::failed;
    notCopied.errorMessage = thrown([] {
        APKArchiveExporter::Request request;
        request.outputFolder = QStringLiteral("/out");
        request.artifactBaseName = QStringLiteral("../escape");
        APKArchiveExporter::copyMainArtifact(request, QStringLiteral("/out/a.apk"), {});
    });
    // The same copy into a real folder from an artifact that is gone: the system's reason too.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString copyFolder = out.filePath(QStringLiteral("copies"));
    IPAJob copyFailed = mappedIOSJob();
    copyFailed.status = IPAJobStatus::failed;
    copyFailed.errorMessage = thrown([&] {
        APKArchiveExporter::Request request;
        request.outputFolder = copyFolder;
        request.artifactBaseName = QStringLiteral("app");
        APKArchiveExporter::copyMainArtifact(request, out.filePath(QStringLiteral("gone.apk")), {});
    });
    // A tool that is not there, and one that outlives its limit.
    IPAJob notLaunched = mappedIOSJob();
    notLaunched.status = IPAJobStatus::failed;
    notLaunched.errorMessage = thrown([] {
        ProcessRunner::runBlocking(QStringLiteral("/nowhere/tool"), {}, {}, {},
                                   std::make_shared<ProcessRunner::RunControl>());
    });
    IPAJob timedOut = mappedIOSJob();
    timedOut.status = IPAJobStatus::failed;
    timedOut.errorMessage = thrown([] {
        ProcessRunner::Options options;
        options.timeout = std::chrono::milliseconds(100);
        ProcessRunner::runBlocking(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, options, {},
                                   std::make_shared<ProcessRunner::RunControl>());
    });
    // An IPA that is no zip, refused by the inspector's own reader.
    const QString notAZip = out.filePath(QStringLiteral("App.ipa"));
    TestSupport::writeFile(notAZip, QByteArray(100, 'x'));
    IPAJob notUnzipped = mappedIOSJob();
    notUnzipped.inspectionError =
        thrown([&] { ArtifactInspector::unpackArchive(notAZip, out.filePath(QStringLiteral("unpacked"))); });
    // The same IPA handed to a ditto that cannot start: the system's reason, not the unzip's output.
    const QString cannotStart = out.filePath(QStringLiteral("ditto"));
    TestSupport::writeFile(cannotStart, "#!/nowhere/sh\n");
    QFile::setPermissions(cannotStart, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    IPAJob dittoNotStarted = mappedIOSJob();
    {
        const InspectionToolPaths saved = InspectionToolPaths::current();
        InspectionToolPaths paths = saved;
        paths.ditto = cannotStart;
        InspectionToolPaths::setCurrent(paths);
        dittoNotStarted.inspectionError = thrown([&] { ArtifactInspector::inspectIPA(notAZip, {}); });
        InspectionToolPaths::setCurrent(saved);
    }
    // An export whose work folder is gone before its options are written.
    IPAJob notPrepared = mappedIOSJob();
    notPrepared.status = IPAJobStatus::failed;
    notPrepared.errorMessage = thrown([&] {
        IPAArchiveExporter::Request request;
        request.exportMethod = IPAExportMethod::adHoc;
        IPAArchiveExporter::prepareExport(request, out.filePath(QStringLiteral("gone")), [](const StoredText &) {}, {});
    });
    // A re-sign of an archive that is gone.
    IPAJob notResigned = mappedIOSJob();
    notResigned.status = IPAJobStatus::failed;
    notResigned.errorMessage = thrown([] {
        SyncWait::run(IPAArchiveExporter::reexportArchive({}, QStringLiteral("/nowhere/App.xcarchive"), {}, {}));
    });
    IPAJob refused = mappedIOSJob();
    AppStoreUploader::Result refusal;
    refusal.errors = {QStringLiteral("ERROR ITMS-90189: Redundant Binary Upload.")};
    refused.uploadSummary = refusal.storedSummaryTitle();
    IPAJob skipped = mappedIOSJob();
    skipped.uploadSummary = JobPostProcessing::appStoreSkippedNoKeyText();
    // The program's own reasons an upload failed: a tool that is not there, a key file that cannot
    // be read, an altool that failed without a line of its own.
    const QString ipa = out.filePath(QStringLiteral("Upload.ipa"));
    TestSupport::writeFile(ipa, "ipa");
    const auto noLog = [](const StoredText &) {};
    AppStoreUploader::UploadTools noXcrun;
    noXcrun.xcrunPath = QStringLiteral("/nowhere/xcrun");
    const auto credentials = AppStoreUploader::Credentials::make(QStringLiteral("issuer"), QStringLiteral("ABC123"),
                                                                 QStringLiteral("/nowhere/AuthKey_ABC123.p8"));
    IPAJob withoutXcode = mappedIOSJob();
    withoutXcode.uploadSummary =
        SyncWait::run(AppStoreUploader::uploadWithAltool(ipa, credentials, false, false, noLog, {}, {}, {}, noXcrun))
            .storedSummaryTitle();
    AppStoreUploader::XcodebuildUpload keyless;
    keyless.credentials = credentials;
    IPAJob keyUnreadable = mappedIOSJob();
    keyUnreadable.uploadSummary =
        SyncWait::run(AppStoreUploader::uploadWithXcodebuild(keyless, noLog, {}, {})).storedSummaryTitle();
    IPAJob altoolFailed = mappedIOSJob();
    altoolFailed.uploadSummary = AppStoreUploader::evaluateAltoolOutput({}, {}, 1, false).storedSummaryTitle();
    // Google Play uploads that stopped: settings that cannot be used, Google's refusal with the
    // program's advice, a refused token, a server that did not answer.
    PlayPublishConfig noTrack;
    noTrack.serviceAccountPath = ipa;
    noTrack.track = QStringLiteral(" ");
    IPAJob playSkipped = mappedIOSJob();
    playSkipped.uploadSummary = JobPostProcessing::playSkippedText(*PlayPublishConfig().validate());
    const auto playFailed = [](const std::exception &error) {
        IPAJob job = mappedIOSJob();
        job.uploadSummary =
            JobPostProcessing::playFailureText(QStringLiteral("beta"), PlayPublisher::failureSummary(error, QStringLiteral("beta")));
        return job;
    };
    const IPAJob playNoTrack = playFailed(PlayPublisher::InputError::message(*noTrack.validate()));
    const IPAJob playRefused = playFailed(PlayAPIError::fromBody(
        403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"The caller does not have permission"}})"));
    const IPAJob playTokenRefused =
        playFailed(GoogleOAuthTokenProvider::TokenError::invalidGrant(QStringLiteral("Invalid JWT Signature.")));
    const IPAJob playTimedOut =
        playFailed(WebRequest::WebError(WebRequest::WebError::Kind::timedOut, QNetworkReply::TimeoutError, {}));
    // A cancel that reached an inspection as its error.
    IPAJob inspectionCancelled = mappedIOSJob();
    inspectionCancelled.inspectionError = thrown([] { throw CancellationError(); });
    IPAJobSpec inHouse = *mappedIOSJob().spec.ipa();
    inHouse.configuration = QStringLiteral("Release");
    inHouse.exportMethod = IPAExportMethod::enterprise;
    const IPAJob enterprise = IPAJob::make(ArchiveJobSpec(inHouse));
    const IsoDate::Micros finish = IsoDate::now();
    const auto earlier = [&](const IPAJob &job, const char *storedKey) {
        QJsonObject json = recordFromJob(job, 1, "", finish).toJson();
        json.remove(QString::fromLatin1(storedKey));
        return json;
    };
    const struct {
        const char *name;
        QJsonObject stored;
        const char *key; // where the words of the day are
        StoredText BuildRecord::*field;
        QString korean, english;
    } cases[] = {
        {"inspected", recordFromJob(inspected, 1, "", finish).toJson(), "inspectionSummary", &BuildRecord::inspectionSummary,
         "서명 OK · App Store · 만료 D-20", "Signature OK · App Store · Expires in 20 days"},
        {"inspection failed", recordFromJob(failed, 1, "", finish).toJson(), "inspectionSummary", &BuildRecord::inspectionSummary,
         "검사 실패 · 도구 없음", "Check failed — 도구 없음"},
        {"inspector's own error", recordFromJob(notInspected, 1, "", finish).toJson(), "inspectionSummary",
         &BuildRecord::inspectionSummary, "검사 실패 · 산출물 파일이 없습니다: /nowhere/app.apk",
         "Check failed — Artifact file not found: /nowhere/app.apk"},
        {"inspection summary of an earlier version", earlier(failed, "storedInspectionSummary"), "inspectionSummary",
         &BuildRecord::inspectionSummary, "검사 실패 · 도구 없음", "검사 실패 · 도구 없음"},
        {"build failed", recordFromJob(gradleFailed, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "Gradle 빌드 실패 (exit 1): Could not resolve com.acme:lib:1.0. · 로그를 확인하세요.\nRun with --stacktrace.",
         "Gradle build failed (exit 1; see the log): Could not resolve com.acme:lib:1.0.\nRun with --stacktrace."},
        {"archive failed", recordFromJob(archiveFailed, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "xcodebuild archive 실패 (exit 65). 로그를 확인하세요.", "xcodebuild archive failed (exit 65). Check the log."},
        {"copy refused", recordFromJob(notCopied, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: ../escape",
         "An artifact file name can't contain folder separators or '..': ../escape"},
        {"copy failed", recordFromJob(copyFailed, 1, "", finish).toJson(), "error", &BuildRecord::error,
         QStringLiteral("산출물을 복사하지 못했습니다: %1/app.apk (파일이나 폴더가 없습니다)").arg(copyFolder),
         QStringLiteral("Couldn't copy the artifact: %1/app.apk (No such file or folder)").arg(copyFolder)},
        {"tool not launched", recordFromJob(notLaunched, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "프로세스 실행 실패: /nowhere/tool: 파일이나 폴더가 없습니다",
         "Running the process failed: /nowhere/tool: No such file or folder"},
        {"tool timed out", recordFromJob(timedOut, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "sleep 이 1초 안에 끝나지 않아 중단했습니다", "sleep didn't finish within 1 second, so it was stopped"},
        {"not a zip", recordFromJob(notUnzipped, 1, "", finish).toJson(), "inspectionSummary",
         &BuildRecord::inspectionSummary, "검사 실패 · IPA 압축 해제 실패: zip 형식이 아닙니다",
         "Check failed — Unzipping the IPA failed: Not a zip file"},
        {"ditto not started", recordFromJob(dittoNotStarted, 1, "", finish).toJson(), "inspectionSummary",
         &BuildRecord::inspectionSummary, QStringLiteral("검사 실패 · IPA 압축 해제 실패: %1: 파일이나 폴더가 없습니다").arg(cannotStart),
         QStringLiteral("Check failed — Unzipping the IPA failed: %1: No such file or folder").arg(cannotStart)},
        {"export options not written", recordFromJob(notPrepared, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "ExportOptions.plist 를 쓰지 못했습니다: 파일이나 폴더가 없습니다",
         "Couldn't write ExportOptions.plist: No such file or folder"},
        {"re-sign failed", recordFromJob(notResigned, 1, "", finish).toJson(), "error", &BuildRecord::error,
         "아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (/nowhere/App.xcarchive)",
         "Archive not found. If you deleted or moved it, build again. (/nowhere/App.xcarchive)"},
        {"error of an earlier version", earlier(gradleFailed, "storedError"), "error", &BuildRecord::error,
         "Gradle 빌드 실패 (exit 1): Could not resolve com.acme:lib:1.0. · 로그를 확인하세요.\nRun with --stacktrace.",
         "Gradle 빌드 실패 (exit 1): Could not resolve com.acme:lib:1.0. · 로그를 확인하세요.\nRun with --stacktrace."},
        {"upload refused", recordFromJob(refused, 1, "", finish).toJson(), "uploadSummary", &BuildRecord::uploadSummary,
         "업로드 실패 · ERROR ITMS-90189: Redundant Binary Upload.", "Upload failed — ERROR ITMS-90189: Redundant Binary Upload."},
        {"upload skipped", recordFromJob(skipped, 1, "", finish).toJson(), "uploadSummary", &BuildRecord::uploadSummary,
         "App Store 업로드 건너뜀 · API 키 없음", "App Store upload skipped · no API key"},
        {"upload without xcrun", recordFromJob(withoutXcode, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary,
         "업로드 실패 · xcrun 을 찾지 못했습니다 (/nowhere/xcrun). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.",
         "Upload failed — xcrun not found (/nowhere/xcrun). App Store uploads need a Mac with Xcode installed."},
        {"upload key unreadable", recordFromJob(keyUnreadable, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "업로드 실패 · API 키 파일(.p8)을 읽을 수 없습니다: /nowhere/AuthKey_ABC123.p8",
         "Upload failed — Can't read the API key file (.p8): /nowhere/AuthKey_ABC123.p8"},
        {"altool failed silently", recordFromJob(altoolFailed, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "업로드 실패 · altool 종료 코드 1", "Upload failed — altool exit code 1"},
        {"Play upload skipped", recordFromJob(playSkipped, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "Play 업로드 건너뜀 · Play 서비스 계정 JSON 파일을 선택하세요.", "Play upload skipped — Choose the Play service account JSON file."},
        {"Play track missing", recordFromJob(playNoTrack, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "Play beta · 업로드 실패 · Play 트랙을 입력하세요.", "Play beta upload failed — Enter the Play track."},
        {"Play refused", recordFromJob(playRefused, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "Play beta · 업로드 실패 · Google Play API 오류 (403 PERMISSION_DENIED): The caller does not have permission ※ 서비스 "
         "계정을 Play Console > 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 "
         "Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 "
         "있습니다.",
         "Play beta upload failed — Google Play API error (403 PERMISSION_DENIED): The caller does not have permission "
         "※ Invite the service account in Play Console > Users and permissions, give it release permission for this app "
         "(testing tracks/production), and check that the Google Play Android Developer API is enabled in the Cloud "
         "project. New permissions can take up to 24–48 hours to take effect."},
        {"Play token refused", recordFromJob(playTokenRefused, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "Play beta · 업로드 실패 · Google 토큰 발급 실패 (invalid_grant): 이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 "
         "날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 "
         "보세요. — Invalid JWT Signature.",
         "Play beta upload failed — Google token request failed (invalid_grant): This computer's clock is out of sync "
         "with the real time (check that it's set automatically in the system's date and time settings), or the service "
         "account key is wrong or revoked. Try creating a new JSON key file. — Invalid JWT Signature."},
        {"Play timed out", recordFromJob(playTimedOut, 1, "", finish).toJson(), "uploadSummary",
         &BuildRecord::uploadSummary, "Play beta · 업로드 실패 · 서버가 응답하지 않습니다 (시간 초과).", "Play beta upload failed — The server isn't responding (timed out)."},
        {"inspection cancelled", recordFromJob(inspectionCancelled, 1, "", finish).toJson(), "inspectionSummary",
         &BuildRecord::inspectionSummary, "검사 실패 · 취소됨", "Check failed — Canceled"},
        {"in-house build", recordFromJob(enterprise, 1, "", finish).toJson(), "subtitle", &BuildRecord::subtitle,
         "Release · Enterprise (사내 배포)", "Release · Enterprise (in-house)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.stored.value(QString::fromLatin1(c.key)).toString(), c.korean) << c.name;
        // Its catalogue and its locale, as a language chosen in the menu sets them.
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        const std::optional<BuildRecord> read = BuildRecord::fromJson(c.stored);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(((*read).*c.field).text(), c.english) << c.name;
    }
    // A tool's whole output, which an error carries for the log, is cut where a record keeps it.
    IPAJob loud = mappedIOSJob();
    loud.errorMessage = thrown([] { throw APKBuildError::failed(QString(3 * StoredText::maximumOutsideLength, u'x')); });
    EXPECT_EQ(recordFromJob(loud, 1, "", finish).error.text(), StoredText::outside(QString(1000, u'x')).text());
}

TEST(JobRecordMapping, JobRebuiltFromAHistoryRecord) {
    BuildRecord record;
    record.id = QUuid::createUuid();
    record.startedAt = IsoDate::Micros(std::chrono::seconds(1700000000));
    record.finishedAt = IsoDate::Micros(std::chrono::seconds(1700000100));
    record.artifactPath = QStringLiteral(" /out/App.ipa");
    record.artifactSize = 2048;
    record.error = QStringLiteral("xcodebuild export 실패 (exit 70). 로그를 확인하세요.");
    record.archivePath = QStringLiteral("/out/Archives/App.xcarchive");
    record.uploadSucceeded = false;
    record.artifactFingerprint = ArtifactFingerprint{2048, IsoDate::Micros(std::chrono::seconds(1700000050))};
    const ArchiveJobSpec spec(minimalIPA());
    const IsoDate::Micros createdAt(std::chrono::seconds(1600000000));

    const struct {
        BuildRecord::Result result;
        IPAJobStatus status;
        IPABuildPhase phase;
        const char *message;
    } cases[] = {
        {BuildRecord::Result::succeeded, IPAJobStatus::succeeded, IPABuildPhase::done, "완료"},
        {BuildRecord::Result::failed, IPAJobStatus::failed, IPABuildPhase::failed, "실패"},
        {BuildRecord::Result::cancelled, IPAJobStatus::cancelled, IPABuildPhase::cancelled, "취소됨"},
    };
    for (const auto &c : cases) {
        BuildRecord r = record;
        r.result = c.result;
        const IPAJob job = jobFromRecord(r, spec, createdAt, {QStringLiteral("Export 실패")});
        EXPECT_EQ(job.status, c.status) << c.message;
        EXPECT_EQ(job.phase, c.phase) << c.message;
        EXPECT_EQ(job.message, QString::fromUtf8(c.message));
        EXPECT_EQ(job.id, record.id);
        EXPECT_EQ(job.historyRecordID, record.id);
        EXPECT_EQ(job.createdAt, createdAt);
        EXPECT_EQ(StoredText::texts(job.progressLines), QStringList({QStringLiteral("Export 실패")}));
        EXPECT_EQ(job.logText,
                  QStringLiteral("앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다."));
        EXPECT_EQ(job.errorMessage, record.error);
        EXPECT_EQ(job.installAvailability, InstallAvailability::checking());
        EXPECT_EQ(job.artifactFingerprint, record.artifactFingerprint);
        EXPECT_EQ(job.startedAt, record.startedAt);
        EXPECT_EQ(job.finishedAt, record.finishedAt);
        // The size is keyed by the record's path exactly as stored.
        EXPECT_EQ(job.artifactSizes, (QMap<QString, qint64>{{QStringLiteral(" /out/App.ipa"), 2048}}));
    }
    BuildRecord noPath = record;
    noPath.artifactPath.clear();
    EXPECT_TRUE(jobFromRecord(noPath, spec, createdAt, {}).artifactSizes.isEmpty());
}

TEST(JobRecordMapping, EveryFactTheyShareSurvivesTheWayThereAndBack) {
    APKJobSpec spec;
    spec.gradleRootPath = QStringLiteral("/src/android");
    spec.module = QStringLiteral("app");
    spec.flavor = QStringLiteral("free");
    spec.buildType = QStringLiteral("release");
    spec.product = APKBuildProduct::aab;
    spec.outputFolderPath = QStringLiteral("/out");
    IPAJob job = IPAJob::make(ArchiveJobSpec(spec));
    job.status = IPAJobStatus::succeeded;
    job.startedAt = IsoDate::Micros(std::chrono::seconds(1700000000));
    job.finishedAt = IsoDate::Micros(std::chrono::seconds(1700000090));
    job.artifactPath = QStringLiteral("/out/app.aab");
    job.extraArtifactPaths = {QStringLiteral("/out/mapping.txt")};
    job.metadataPath = QStringLiteral("/out/app.json");
    job.archivePath = QStringLiteral("/out/app.xcarchive");
    job.artifactFingerprint = ArtifactFingerprint{4096, IsoDate::Micros(std::chrono::seconds(1700000080))};
    job.errorMessage = QStringLiteral("경고 하나");
    job.resolvedTeamID = QStringLiteral("TEAM123456");
    job.installLink = QStringLiteral("https://example.com/i");
    job.otaManifestURL = QStringLiteral("https://example.com/m.plist");
    job.otaInstallPageURL = QStringLiteral("https://example.com/p");
    job.otaQRPath = QStringLiteral("/out/qr.png");
    job.uploadSummary = QStringLiteral("Play qa · 업로드 완료");
    job.uploadSucceeded = true;

    const BuildRecord record = recordFromJob(job, 4096, QStringLiteral("/h/logs/x.log"), IsoDate::now());
    const struct {
        const char *field;
        bool carried;
    } facts[] = {
        {"artifactPath", record.artifactPath == job.artifactPath},
        {"extraArtifactPaths", record.extraArtifactPaths == job.extraArtifactPaths},
        {"metadataPath", record.metadataPath == job.metadataPath},
        {"archivePath", record.archivePath == job.archivePath},
        {"artifactFingerprint", record.artifactFingerprint == job.artifactFingerprint},
        {"error", record.error == job.errorMessage},
        {"startedAt", record.startedAt == job.startedAt},
        {"finishedAt", record.finishedAt == *job.finishedAt},
        {"resolvedTeamID", record.resolvedTeamID == job.resolvedTeamID},
        {"installLink", record.installLink == job.installLink},
        {"otaManifestURL", record.otaManifestURL == job.otaManifestURL},
        {"otaInstallPageURL", record.otaInstallPageURL == job.otaInstallPageURL},
        {"otaQRPath", record.otaQRPath == job.otaQRPath},
        {"uploadSummary", record.uploadSummary == job.uploadSummary},
        {"uploadSucceeded", record.uploadSucceeded == job.uploadSucceeded},
        {"artifactSize", record.artifactSize == 4096},
        {"duration", record.duration == 90},
    };
    for (const auto &fact : facts)
        EXPECT_TRUE(fact.carried) << fact.field;

    // Rebuilt from that record and written again, the job gives the same record.
    const IPAJob rebuilt = jobFromRecord(record, job.spec, job.createdAt, {});
    const BuildRecord again =
        recordFromJob(rebuilt, rebuilt.artifactSizes.value(rebuilt.artifactPath), record.logFilePath, IsoDate::now());
    EXPECT_EQ(again, record);
}

