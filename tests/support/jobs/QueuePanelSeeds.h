#pragma once

// Jobs for the job-queue panel's tests and pictures: put into a queue through its history (a
// record becomes a finished job) and then moved to the state a test needs, so no build runs.

#include "history/BuildHistoryStore.h"
#include "ios/IPABuildError.h"
#include "jobs/BuildProgress.h"
#include "jobs/IPAJobQueue.h"
#include "platform/QRCodeRenderer.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <QDir>

namespace QueuePanelSeeds {

inline IsoDate::Micros minutesAgo(int minutes) { return IsoDate::now() - std::chrono::minutes(minutes); }

// A finished job made from a record of the given platform (the queue needs its history); change
// moves it on from there.
inline QUuid add(IPAJobQueue &queue, AppPlatform platform, const QString &title,
                 const std::function<void(IPAJob &)> &change) {
    BuildRecord r;
    r.id = QUuid::createUuid();
    r.platform = platform;
    r.title = title;
    r.target = title;
    r.projectIdentity = QStringLiteral("/p/") + title;
    r.finishedAt = minutesAgo(1);
    if (platform == AppPlatform::ios) {
        IPAJobSpec s;
        s.scheme = title;
        s.projectFilePath = QStringLiteral("/p/%1/%1.xcodeproj").arg(title);
        s.marketingVersion = QStringLiteral("2.3.0");
        s.buildVersion = QStringLiteral("41");
        s.exportMethod = IPAExportMethod::adHoc;
        s.outputFolderPath = QStringLiteral("/p/%1/out").arg(title);
        s.ipaBaseName = title;
        r.spec = ArchiveJobSpec(s);
    } else {
        APKJobSpec s;
        s.gradleRootPath = QStringLiteral("/p/") + title;
        s.module = QStringLiteral("app");
        s.buildType = QStringLiteral("release");
        s.product = APKBuildProduct::aab;
        s.versionName = QStringLiteral("4.11.0");
        s.versionCode = QStringLiteral("41052");
        s.play.enabled = true;
        s.play.track = QStringLiteral("internal");
        r.spec = ArchiveJobSpec(s);
    }
    const std::optional<QUuid> id = queue.ensureJob(r);
    if (!id)
        qFatal("the queue has no history to take the seed from");
    queue.updateJob(*id, change);
    return *id;
}

struct Seeded {
    QUuid finished;
    QUuid failed;
    QUuid running;
};

// A finished Android build with its files, OTA link, QR image and a failed Play upload, a
// failed iOS build and a running iOS build (the newest, so the one detailed first). Files go
// under folder.
inline Seeded addPanelJobs(IPAJobQueue &queue, const QString &folder) {
    Seeded s;
    const QString out = QDir(folder).filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const QString aab = out + QStringLiteral("/Sprout_4.11.0_41052.aab");
    const QString qr = out + QStringLiteral("/Sprout_4.11.0_41052.qr.png");
    TestSupport::writeFile(aab, "aab");
    TestSupport::writeFile(qr, QRCodeRenderer::pngData(QStringLiteral("https://example.com/ota/sprout/index.html"), 144,
                                                       QStringLiteral("M")));
    s.finished = add(queue, AppPlatform::android, QStringLiteral("Sprout"), [&](IPAJob &j) {
        j.status = IPAJobStatus::succeeded;
        j.phase = IPABuildPhase::done;
        j.startedAt = minutesAgo(9);
        j.finishedAt = minutesAgo(2);
        j.artifactPath = aab;
        j.metadataPath = out + QStringLiteral("/Sprout_4.11.0_41052.txt");
        j.extraArtifactPaths = {out + QStringLiteral("/Sprout_4.11.0_41052.mapping.txt"), qr,
                                out + QStringLiteral("/Sprout_4.11.0_41052.install.html")};
        j.artifactSizes = {{aab, 48'213'004}, {j.metadataPath, 1'204}};
        j.installLink = QStringLiteral("https://example.com/ota/sprout/index.html");
        j.otaInstallPageURL = j.installLink;
        j.otaQRPath = qr;
        j.uploadSummary = QStringLiteral("Play internal · versionCode 41052 · completed");
        j.uploadSucceeded = false;
        j.installAvailability = InstallAvailability::unavailable(QStringLiteral("연결된 Android 기기가 없습니다"));
        j.progressLines = {QStringLiteral("· bundleRelease"), QStringLiteral("✅ AAB 생성 완료"),
                           QStringLiteral("※ native-debug-symbols.zip 없음: app/build/outputs/native-debug-symbols/release/"
                                          "native-debug-symbols.zip"),
                           QStringLiteral("⚠️ Play 업로드 실패: 403")};
        j.logText = QStringLiteral("BUILD SUCCESSFUL\n");
        ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, aab, 48'213'004);
        inspection.summaryLine = QStringLiteral("com.example.sprout · 4.11.0 (41052) · targetSdk 35");
        // Rows as an older version stored them, in its own words, which the queue shows as they are.
        inspection.rows = {{QStringLiteral("업로드 서명"), QStringLiteral("업로드 키 · SHA-256 3F:A2:…"), FindingTone::ok, false},
                           {QStringLiteral("16 KB 페이지 정렬"), QStringLiteral("맞춰짐"), FindingTone::ok, false}};
        inspection.warnings = {QStringLiteral("디버그 가능(debuggable) 설정이 켜져 있습니다.")};
        inspection.rawOutputs = {{QStringLiteral("aapt2"), QStringLiteral("package: name='com.example.sprout'")}};
        j.inspection = inspection;
    });
    s.failed = add(queue, AppPlatform::ios, QStringLiteral("Mosaic"), [&](IPAJob &j) {
        j.status = IPAJobStatus::failed;
        j.phase = IPABuildPhase::failed;
        j.startedAt = minutesAgo(6);
        j.finishedAt = minutesAgo(4);
        // What the build writes when its export fails: the program's own error and the lines it
        // makes of xcodebuild's output.
        j.errorMessage = IPABuildError::xcodebuildFailed(QStringLiteral("-exportArchive"), 70).message();
        j.progressLines.clear();
        for (const char *line : {"$ xcodebuild -exportArchive -archivePath Mosaic.xcarchive", "** EXPORT FAILED **"})
            if (auto progress = BuildProgress::parseXcodebuildProgress(QString::fromLatin1(line), false))
                j.progressLines << *progress;
        j.archivePath = QDir(folder).filePath(QStringLiteral("Archives/Mosaic.xcarchive"));
        j.logText = QStringLiteral("error: exportArchive\n");
        QDir().mkpath(j.archivePath);
    });
    s.running = add(queue, AppPlatform::ios, QStringLiteral("Ledger"), [&](IPAJob &j) {
        j.status = IPAJobStatus::running;
        j.phase = IPABuildPhase::archive;
        j.startedAt = minutesAgo(1);
        j.finishedAt.reset();
        j.progressLines = {QStringLiteral("· 의존성 확인"), QStringLiteral("· Compile Swift sources (42/180)"),
                           QStringLiteral("※ 경고 3개"), QStringLiteral("· Linking Ledger")};
        j.logText = QStringLiteral("Compiling…\n");
    });
    queue.setSelectedJobID(std::nullopt);
    return s;
}

} // namespace QueuePanelSeeds
