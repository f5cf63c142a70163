#include "jobs/JobQueueFormat.h"

#include <gtest/gtest.h>

using namespace JobQueueFormat;

namespace {

IPAJob queuedIOSJob(IPAExportMethod method = IPAExportMethod::adHoc) {
    IPAJobSpec s;
    s.projectFilePath = "/src/App.xcodeproj";
    s.scheme = "App";
    s.exportMethod = method;
    s.outputFolderPath = "/out";
    return IPAJob::make(ArchiveJobSpec(s));
}

IPAJob androidJob(APKBuildProduct product, bool playEnabled, const QString &track = "qa") {
    APKJobSpec s;
    s.gradleRootPath = "/src/android";
    s.module = "app";
    s.product = product;
    s.outputFolderPath = "/out";
    s.play.enabled = playEnabled;
    s.play.track = track;
    return IPAJob::make(ArchiveJobSpec(s));
}

IsoDate::Micros at(int h, int m, int s) {
    return IsoDate::fromDateTime(QDateTime(QDate(2026, 3, 4), QTime(h, m, s), QTimeZone::utc()));
}

DeviceInstaller::Device device(const QString &id, bool available, AppPlatform platform = AppPlatform::android,
                               const QString &state = {}, const QString &pairing = {}) {
    DeviceInstaller::Device d;
    d.id = id;
    d.isAvailable = available;
    d.platform = platform;
    d.state = state;
    d.pairingState = pairing;
    return d;
}

} // namespace

TEST(JobQueueFormat, FileKindsAndEntries) {
    EXPECT_EQ(fileKind("/o/App.dSYMs.zip"), std::make_pair(QString("dSYM"), QString("ladybug")));
    EXPECT_EQ(fileKind("/o/app-release.mapping.txt").first, "mapping");
    EXPECT_EQ(fileKind("/o/NOTES.TXT").first, "메타데이터");
    EXPECT_EQ(fileKind("/o/report.json"), std::make_pair(QString(), QString("doc")));
    EXPECT_EQ(fileKind("/o/App.qr.png").second, "qrcode");

    const QList<FileEntry> entries =
        fileEntries("/o/App.ipa", "  ", {" /o/App.ipa ", "/o/App.dSYMs.zip"}, {{"/o/App.ipa", 2'500'000}});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, "App.ipa");
    EXPECT_EQ(entries[0].kind, "IPA");
    EXPECT_NE(entries[0].sizeText, "—");
    EXPECT_EQ(entries[1].path, "/o/App.dSYMs.zip");
    EXPECT_EQ(entries[1].sizeText, "—");
}

TEST(JobQueueFormat, StripStatusPrefixAndLastLines) {
    EXPECT_EQ(stripStatusPrefix("  ⚠️  서명 확인"), "서명 확인");
    EXPECT_EQ(stripStatusPrefix("✅"), "✅");
    EXPECT_EQ(stripStatusPrefix("── 업로드 ──"), "업로드");
    EXPECT_EQ(stripStatusPrefix("────"), "────");
    EXPECT_EQ(stripStatusPrefix(" plain "), " plain ");
    EXPECT_EQ(stripStatusPrefix("⏹ 취소 요청…"), "취소 요청…");

    EXPECT_EQ(lastLines("a\nb\n\n  \n", 5), (QStringList{"a", "b"}));
    EXPECT_EQ(lastLines("a\r\nb\u2028c", 2), (QStringList{"b", "c"}));
    EXPECT_TRUE(lastLines("a\nb", 0).isEmpty());
}

TEST(JobQueueFormat, TimesOfTheJobList) {
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(clockText(at(7, 5, 3), utc), "07:05:03");
    EXPECT_EQ(clockText(at(7, 5, 3), QTimeZone("Asia/Seoul")), "16:05:03");
    EXPECT_FALSE(timeRangeText(std::nullopt, at(1, 0, 0), IPAJobStatus::succeeded, utc));
    EXPECT_EQ(timeRangeText(at(9, 0, 0), std::nullopt, IPAJobStatus::running, utc), "09:00:00 → 진행 중");
    EXPECT_EQ(timeRangeText(at(9, 0, 0), std::nullopt, IPAJobStatus::cancelled, utc), "09:00:00 시작");
    EXPECT_EQ(timeRangeText(at(9, 0, 0), at(9, 2, 5), IPAJobStatus::succeeded, utc), "09:00:00 → 09:02:05 · 소요 2:05");
    EXPECT_EQ(timeRangeText(at(9, 0, 0), at(8, 0, 0), IPAJobStatus::failed, utc), "09:00:00 → 08:00:00 · 소요 0:00");
}

TEST(JobQueueFormat, ActivityAndClearing) {
    IPAJob running = queuedIOSJob();
    running.status = IPAJobStatus::running;
    running.isInspecting = true;
    EXPECT_EQ(activityText(running), "실행 중");

    IPAJob resigning = queuedIOSJob();
    resigning.status = IPAJobStatus::failed;
    resigning.isResigning = true;
    EXPECT_FALSE(hasClearableJobs({running, resigning}));
    EXPECT_EQ(clearFinishedLabel({running, resigning}), "끝난 작업이 없습니다");

    IPAJob installing = queuedIOSJob();
    installing.status = IPAJobStatus::succeeded;
    installing.isInstalling = true;
    EXPECT_EQ(clearFinishedLabel({installing}), "설치 · 업로드 중인 작업은 지우지 않습니다");
    IPAJob done = queuedIOSJob();
    done.status = IPAJobStatus::cancelled;
    EXPECT_EQ(clearFinishedLabel({installing, done}), "끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)");
    EXPECT_EQ(clearFinishedLabel({done}), "끝난 작업을 목록에서 지웁니다");
}

TEST(JobQueueFormat, UploadRowFollowsTargetAndState) {
    for (IPAExportMethod m : {IPAExportMethod::enterprise, IPAExportMethod::development, IPAExportMethod::adHoc})
        EXPECT_FALSE(uploadRow(queuedIOSJob(m)));
    EXPECT_FALSE(uploadRow(androidJob(APKBuildProduct::apk, true)));
    EXPECT_FALSE(uploadRow(androidJob(APKBuildProduct::aab, false)));

    IPAJob aab = androidJob(APKBuildProduct::aab, true, " internal ");
    aab.status = IPAJobStatus::succeeded;
    aab.artifactPath = "/out/app.aab";
    auto row = uploadRow(aab);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->state, UploadState::notUploaded);
    EXPECT_EQ(row->summary, "업로드 안 함");
    EXPECT_EQ(row->actionTitle, "업로드");
    EXPECT_EQ(row->targetDescription, "Google Play internal 트랙에 AAB 를 업로드합니다");

    aab.uploadSucceeded = false;
    aab.uploadSummary = QStringLiteral("Play internal · versionCode 3 · completed");
    row = uploadRow(aab);
    EXPECT_EQ(row->state, UploadState::failed);
    EXPECT_EQ(row->actionTitle, "다시 업로드");
    EXPECT_EQ(row->summary, "internal 트랙 · versionCode 3 · 완료");

    aab.isUploading = true;
    row = uploadRow(aab);
    EXPECT_EQ(row->state, UploadState::uploading);
    EXPECT_FALSE(row->actionTitle);
    EXPECT_EQ(row->summary, "업로드 중…");
}

TEST(JobQueueFormat, InspectionDisplayStates) {
    IPAJob job = queuedIOSJob();
    job.spec = [&] {
        IPAJobSpec s = *job.spec.ipa();
        s.inspectAfterBuild = false;
        return ArchiveJobSpec(s);
    }();
    EXPECT_EQ(inspectionDisplay(job).text, "빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.");
    job.inspectionError = QStringLiteral("  aapt2 실패 \n");
    EXPECT_EQ(inspectionDisplay(job).kind, InspectionDisplay::Kind::failed);
    EXPECT_EQ(inspectionDisplay(job).text, "aapt2 실패");
    EXPECT_FALSE(reinspectFailureText(job));
    job.inspection = ArtifactInspection::create(AppPlatform::ios, "/out/App.ipa", 10);
    EXPECT_EQ(reinspectFailureText(job), "다시 검사 실패 · aapt2 실패 (아래는 이전 검사 결과)");
    job.isInspecting = true;
    EXPECT_TRUE(inspectionDisplay(job).rerunning);
    EXPECT_FALSE(reinspectFailureText(job));
    job.inspection.reset();
    EXPECT_EQ(inspectionDisplay(job).kind, InspectionDisplay::Kind::inspecting);
}

TEST(JobQueueFormat, InstallTextsAndDeviceChoice) {
    IPAJob job = androidJob(APKBuildProduct::apk, false);
    job.status = IPAJobStatus::succeeded;
    EXPECT_EQ(installHelpText(job, std::nullopt), "설치 가능 여부를 확인하는 중입니다");
    job.installAvailability = InstallAvailability::unavailable("없음");
    EXPECT_EQ(installHelpText(job, std::nullopt), "없음");
    EXPECT_EQ(installHelpText(job, QString("덮어씀")), "덮어씀");
    job.installAvailability = InstallAvailability::available();
    EXPECT_TRUE(canInstall(job, device("a", true), std::nullopt));
    EXPECT_FALSE(canInstall(job, device("a", false), std::nullopt));
    EXPECT_FALSE(canInstall(job, device("a", true), QString("덮어씀")));
    job.isInstalling = true;
    EXPECT_EQ(installHelpText(job, QString("덮어씀")), "기기에 설치하는 중입니다");
    EXPECT_FALSE(canInstall(job, device("a", true), std::nullopt));

    const QList<DeviceInstaller::Device> list{device("a", true), device("b", false), device("c", true)};
    EXPECT_EQ(preferredDeviceID(QString("b"), list), "a");
    EXPECT_EQ(preferredDeviceID(QString("c"), list), "c");
    EXPECT_FALSE(preferredDeviceID(std::nullopt, {device("b", false)}));

    EXPECT_FALSE(deviceStateHint(device("a", true)));
    EXPECT_EQ(deviceStateHint(device("a", false, AppPlatform::android, "unauthorized")),
              "기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.");
    EXPECT_EQ(deviceStateHint(device("a", false, AppPlatform::ios, "", "")),
              "기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.");
    EXPECT_EQ(deviceStateHint(device("a", false, AppPlatform::ios, "", "unpaired")),
              "기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.");
    EXPECT_TRUE(aabInstallNote("/o/App.AAB"));
    EXPECT_FALSE(aabInstallNote("/o/App.apk"));
}
