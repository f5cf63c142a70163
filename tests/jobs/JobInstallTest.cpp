// Device installs started from the queue panel.
#include "JobQueueFixture.h"

#include <gtest/gtest.h>

TEST(IPAJobQueue, InstallsOnADeviceOfTheJobsPlatformOnly) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Dev")));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(waitFor(
        [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));

    f.queue->installOnDevice(id, f.installer->androidDevices.first()); // wrong platform: refused silently
    EXPECT_FALSE(f.jobOf(id).isInstalling);
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    EXPECT_TRUE(f.jobOf(id).isInstalling);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::deviceInstall);
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, true);
    EXPECT_TRUE(f.jobOf(id).installOutput.startsWith("설치: iPhone 15 · iOS 17.4 · USB"));
    EXPECT_TRUE(f.jobOf(id).installOutput.contains("exit 0"));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);

    // A failing installer, then a file replaced by another build of the same name.
    f.installer->installScript = "echo boom >&2; exit 3";
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, false);
    EXPECT_TRUE(f.jobOf(id).logText.contains("❌ 설치 실패: 설치 실패 (exit 3)"));

    TestSupport::writeFile(f.jobOf(id).artifactPath, "another build");
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, std::nullopt);
    EXPECT_TRUE(f.jobOf(id).artifactReplaced);
    EXPECT_TRUE(f.jobOf(id).logText.contains("❌ 설치하지 않았습니다: 같은 파일 이름으로"));
    EXPECT_EQ(f.installer->installedSerials.size(), 2);
}

TEST(IPAJobQueue, CancellingAnInstallStopsItsTool) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Cancel")));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(waitFor(
        [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));
    f.installer->installScript = "sleep 30";
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    ASSERT_TRUE(waitFor([&] { return f.installer->launches == 1; }));
    f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::install});
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, std::nullopt);
    EXPECT_TRUE(f.jobOf(id).logText.contains("⏹ 설치를 취소했습니다."));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
}

TEST(IPAJobQueue, AndroidInstallsNeedAnSDKAJarAndAFittingFile) {
    QueueFixture f;
    APKJobSpec apk = f.apkSpec("dev");
    apk.product = APKBuildProduct::apk;
    apk.inspectAfterBuild = false;
    APKJobSpec aab = f.apkSpec("bundle");
    aab.inspectAfterBuild = false;
    const QUuid apkJob = f.queue->enqueue(ArchiveJobSpec(apk));
    const QUuid aabJob = f.queue->enqueue(ArchiveJobSpec(aab));
    for (const QUuid &id : {apkJob, aabJob})
        ASSERT_TRUE(waitFor(
            [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));
    const DeviceInfo pixel = f.installer->androidDevices.first();
    auto install = [&](const QUuid &id, const DeviceInfo &device) {
        f.queue->installOnDevice(id, device);
        EXPECT_TRUE(f.jobOf(id).isInstalling);
        EXPECT_TRUE(waitFor([&] { return !f.jobOf(id).isInstalling; }));
        return f.jobOf(id);
    };

    // No SDK in the job spec and none found: no tool runs.
    IPAJob job = install(apkJob, pixel);
    EXPECT_EQ(job.installSucceeded, false);
    EXPECT_TRUE(job.logText.endsWith("❌ 설치 실패: Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요."));
    EXPECT_TRUE(f.installer->installedSerials.isEmpty());

    // A device the listing knows only by its UDID is addressed by it.
    f.sdk->sdk = "/opt/sdk";
    job = install(apkJob, DeviceInfo{.name = "Pixel 7", .platform = AppPlatform::android, .isAvailable = true, .udid = "serial-9"});
    EXPECT_EQ(job.installSucceeded, true);
    EXPECT_EQ(f.installer->installedSerials, QStringList{"serial-9"});

    // Cancelled while the SDK is looked up: adb never starts.
    f.sdk->gate.hold();
    f.queue->installOnDevice(apkJob, pixel);
    f.queue->cancelPostProcessing({apkJob, IPAJobQueue::PostKind::install});
    f.sdk->gate.release();
    ASSERT_TRUE(waitFor([&] { return !f.jobOf(apkJob).isInstalling; }));
    EXPECT_EQ(f.jobOf(apkJob).installSucceeded, std::nullopt);
    EXPECT_TRUE(f.jobOf(apkJob).logText.endsWith("⏹ 설치를 취소했습니다."));
    EXPECT_EQ(f.installer->installedSerials.size(), 1);

    // An AAB without a bundletool jar, and an Android job whose file is no APK or AAB.
    f.inspector->jar.reset();
    job = install(aabJob, pixel);
    EXPECT_TRUE(job.logText.endsWith("❌ 설치 실패: bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기) "
                                     "를 찾지 못했습니다. 설치 경로를 확인하세요."));
    f.queue->updateJob(aabJob, [&](IPAJob &j) { j.artifactPath = f.dir.filePath("out/bundle.ipa"); });
    job = install(aabJob, pixel);
    EXPECT_TRUE(job.logText.endsWith("❌ 설치 실패: 설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)"));
    EXPECT_EQ(job.installSucceeded, false);
    EXPECT_EQ(job.phase, IPABuildPhase::done);
    EXPECT_EQ(f.installer->installedSerials.size(), 1);
}

TEST(IPAJobQueue, APostProcessHandleStopsAToolStartedAfterTheCancel) {
    PostProcessHandle early;
    early.cancel();
    auto control = std::make_shared<ProcessRunner::RunControl>();
    early.attach(control);
    EXPECT_TRUE(control->isCancelled());

    PostProcessHandle handle;
    auto first = std::make_shared<ProcessRunner::RunControl>();
    handle.attach(first);
    EXPECT_FALSE(first->isCancelled());
    handle.attach(nullptr); // the tool ended
    handle.cancel();
    EXPECT_FALSE(first->isCancelled());
    EXPECT_TRUE(handle.isCancelled());
}
