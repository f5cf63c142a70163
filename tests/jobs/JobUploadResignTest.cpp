// Store uploads and re-signing started from the queue panel.
#include "JobQueueFixture.h"

#include <gtest/gtest.h>

TEST(IPAJobQueue, UploadOutcomesReachTheJob) {
    QueueFixture f;
    IPAJobSpec spec = f.iosSpec("Store");
    spec.exportMethod = IPAExportMethod::appStore;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(f.jobOf(id).canStartUpload());

    f.uploader->answer.kind = JobPostProcessingUploadOutcome::Kind::noAPIKey;
    f.queue->startUpload(id);
    EXPECT_TRUE(f.jobOf(id).isUploading);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::appStoreUpload);
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, false);
    EXPECT_EQ(f.jobOf(id).uploadSummary.text(), QStringLiteral("App Store 업로드 실패 · API 키 없음"));
    EXPECT_TRUE(f.jobOf(id).logText.contains("업로드: App Store · altool…\n❌ App Store API 키가 없습니다"));

    AppStoreUploader::Result ok;
    ok.success = true;
    ok.deliveryID = "abc-123";
    f.uploader->answer = {JobPostProcessingUploadOutcome::Kind::appStore, ok, std::nullopt, {}};
    f.queue->startUpload(id);
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, true);
    EXPECT_EQ(f.jobOf(id).uploadSummary.text(), QStringLiteral("App Store 업로드 완료 · Delivery abc-123"));
    EXPECT_FALSE(f.jobOf(id).canStartUpload());
    f.history->finishPendingWrites();
    EXPECT_EQ(f.history->records().first().uploadSucceeded, true);

    // An artifact replaced since the build is not uploaded.
    IPAJobSpec other = f.iosSpec("Store2");
    other.exportMethod = IPAExportMethod::appStore;
    const QUuid second = f.queue->enqueue(ArchiveJobSpec(other));
    ASSERT_TRUE(f.waitIdle(second));
    TestSupport::writeFile(f.jobOf(second).artifactPath, "changed");
    const int calls = f.uploader->calls;
    f.queue->startUpload(second);
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(second).isUploading; }));
    EXPECT_EQ(f.uploader->calls, calls);
    EXPECT_TRUE(f.jobOf(second).artifactReplaced);
    EXPECT_TRUE(f.jobOf(second).logText.contains("❌ 업로드하지 않았습니다: "));
}

TEST(IPAJobQueue, AnUploadBesideAnInstallOrInspectionKeepsTheirPhase) {
    QueueFixture f;
    f.sdk->sdk = "/opt/sdk";
    APKJobSpec spec = f.apkSpec("play");
    spec.play.enabled = true;
    spec.inspectAfterBuild = false;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(waitFor(
        [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));
    EXPECT_EQ(f.jobOf(id).uploadSummary.text(), QStringLiteral("Play qa · 업로드 실패"));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, false);

    // An upload that ends while an inspection runs leaves the inspection's phase.
    f.uploader->answer = {JobPostProcessingUploadOutcome::Kind::playFailed, std::nullopt, std::nullopt, QStringLiteral("권한 없음")};
    f.inspector->hang = true;
    f.queue->reinspect(id);
    f.queue->startUpload(id);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::playUpload);
    EXPECT_EQ(f.jobOf(id).progressLines.last().text(), QStringLiteral("업로드: Google Play 업로드 중…"));
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::inspecting);
    EXPECT_EQ(f.jobOf(id).uploadSummary.text(), QStringLiteral("Play qa · 업로드 실패 · 권한 없음"));
    EXPECT_EQ(f.jobOf(id).progressLines.last().text(), QStringLiteral("⚠️ Play 업로드 실패"));
    f.inspector->release();
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);

    // Beside a running install the phase stays with the install, also after the upload.
    f.installer->installScript = "sleep 30";
    f.queue->installOnDevice(id, f.installer->androidDevices.first());
    PlayPublisher::UploadResult published;
    published.track = "qa";
    published.versionCode = 7;
    published.status = "completed";
    f.uploader->answer = {JobPostProcessingUploadOutcome::Kind::play, std::nullopt, published, {}};
    f.queue->startUpload(id);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::deviceInstall);
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::deviceInstall);
    EXPECT_EQ(f.jobOf(id).uploadSummary.text(), PlayPublisher::summaryLine(published));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, true);
    f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::install});
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
}

TEST(IPAJobQueue, ResignExportsTheKeptArchiveAgain) {
    QueueFixture f;
    f.ios->toolSettings.insert("FAKE_XCODEBUILD_FAIL", "export");
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Resign")));
    ASSERT_TRUE(f.waitFinished(id));
    ASSERT_TRUE(f.jobOf(id).canResign());
    EXPECT_FALSE(f.queue->archiveForResign(id));
    f.ios->toolSettings.clear();

    f.queue->resign(id, "com.a.app", "TEAM9", {{"com.b.ext", "Ext Profile"}, {"com.a.app", "App Profile"}});
    EXPECT_TRUE(f.jobOf(id).isResigning);
    EXPECT_EQ(f.jobOf(id).spec.ipa()->profileName, QStringLiteral("App Profile"));
    EXPECT_EQ(f.jobOf(id).spec.ipa()->teamID, QStringLiteral("TEAM9"));
    EXPECT_EQ(f.jobOf(id).progressLines.last().text(), QStringLiteral("아카이브로 다시 서명 · 프로파일 2개"));
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isResigning && !f.jobOf(id).isInspecting; }));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::succeeded);
    EXPECT_TRUE(job.logText.contains("✅ IPA 생성 (다시 서명): " + f.dir.filePath("out/Resign.ipa")));
    EXPECT_LT(job.logText.indexOf("Export 선택: com.a.app"), job.logText.indexOf("Export 선택: com.b.ext"));
    EXPECT_TRUE(job.artifactFingerprint);
    ASSERT_EQ(f.ios->resignWorkDirs.size(), 1);
    EXPECT_TRUE(f.ios->resignWorkDirs.first().contains("Dovenrik-resign-" + BuildRecord::idText(id).left(8)));
    EXPECT_FALSE(QFileInfo::exists(f.ios->resignWorkDirs.first()));
    f.history->finishPendingWrites();
    EXPECT_EQ(f.history->records().first().result, BuildRecord::Result::succeeded);
    EXPECT_FALSE(f.jobOf(id).canResign());
}

TEST(IPAJobQueue, ResignRefusalsFailuresAndCancels) {
    QueueFixture f;
    f.ios->toolSettings.insert("FAKE_XCODEBUILD_FAIL", "export");
    IPAJobSpec spec = f.iosSpec("Again");
    spec.bundleID = "com.a.app";
    spec.profileName = "Old Profile";
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitFinished(id));
    f.ios->toolSettings.clear();
    f.history->finishPendingWrites();
    const BuildRecord before = f.history->records().first();
    const auto resignAndCancel = [&](const QString &bundleID, const QMap<QString, QString> &profiles) {
        f.queue->resign(id, bundleID, {}, profiles);
        EXPECT_TRUE(f.jobOf(id).isResigning);
        EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::exportIPA);
        f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::resign});
        EXPECT_TRUE(waitFor([&] { return !f.jobOf(id).isResigning; }));
        return f.jobOf(id);
    };

    // An empty bundle ID keeps the job spec's own; a cancel leaves a failed job failed.
    IPAJob job = resignAndCancel({}, {{"com.b.ext", "Ext"}});
    EXPECT_EQ(job.status, IPAJobStatus::failed);
    EXPECT_EQ(job.phase, IPABuildPhase::failed);
    EXPECT_EQ(job.message, QStringLiteral("실패"));
    EXPECT_TRUE(job.logText.endsWith("⏹ 다시 서명을 취소했습니다."));
    EXPECT_EQ(job.spec.ipa()->bundleID, QStringLiteral("com.a.app"));
    EXPECT_EQ(job.spec.ipa()->profileName, QStringLiteral("Old Profile"));
    EXPECT_EQ(job.spec.ipa()->exportProvisioningMap, (QMap<QString, QString>{{"com.b.ext", "Ext"}}));

    // A bundle ID without a profile in the map changes the bundle ID only; a cancelled job stays cancelled.
    f.queue->updateJob(id, [](IPAJob &j) { j.status = IPAJobStatus::cancelled; });
    job = resignAndCancel("com.c.app", {{"com.b.ext", "Ext"}});
    EXPECT_EQ(job.status, IPAJobStatus::cancelled);
    EXPECT_EQ(job.phase, IPABuildPhase::cancelled);
    EXPECT_EQ(job.message, QStringLiteral("취소됨"));
    EXPECT_EQ(job.spec.ipa()->bundleID, QStringLiteral("com.c.app"));
    EXPECT_EQ(job.spec.ipa()->profileName, QStringLiteral("Old Profile"));
    f.history->finishPendingWrites();
    EXPECT_EQ(f.history->records().first(), before);

    // The exporter's own error fails the job and reaches its record.
    const QString plist = job.archivePath + "/Info.plist";
    ASSERT_TRUE(QFile::rename(plist, plist + ".moved"));
    f.queue->resign(id, {}, {}, {{"com.a.app", "App"}});
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isResigning; }));
    job = f.jobOf(id);
    const QString error = "아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (" + job.archivePath + ")";
    EXPECT_EQ(job.status, IPAJobStatus::failed);
    EXPECT_EQ(job.phase, IPABuildPhase::failed);
    EXPECT_EQ(job.message, QStringLiteral("다시 서명 실패"));
    EXPECT_EQ(job.errorMessage.text(), error);
    EXPECT_TRUE(job.logText.endsWith("❌ " + error));
    EXPECT_EQ(job.progressLines.last().text(), QStringLiteral("❌ 다시 서명 실패"));
    f.history->finishPendingWrites();
    EXPECT_EQ(f.history->records().first().error.text(), error);
    ASSERT_TRUE(QFile::rename(plist + ".moved", plist));

    // A build that will write the same IPA, however its folder is spelled, blocks a re-sign.
    f.holdBuilds();
    const QUuid rival = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Again", " " + f.dir.filePath("out/."))));
    EXPECT_EQ(f.queue->archiveForResign(id),
              QStringLiteral("같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요."));
    const QString log = f.jobOf(id).logText;
    f.queue->resign(id, {}, {}, {{"com.a.app", "App"}});
    EXPECT_FALSE(f.jobOf(id).isResigning);
    EXPECT_EQ(f.jobOf(id).logText, log);
    f.queue->cancel(rival);
    ASSERT_TRUE(f.waitFinished(rival));
    f.ios->toolSettings.clear();

    // A missing archive is named.
    EXPECT_FALSE(f.queue->archiveForResign(id));
    QDir(job.archivePath).removeRecursively();
    EXPECT_EQ(f.queue->archiveForResign(id), QStringLiteral("아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요."));
}
