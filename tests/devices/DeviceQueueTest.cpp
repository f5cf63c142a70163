#include "DeviceFakes.h"

#include "jobs/DeviceInstallerService.h"
#include "jobs/JobQueueFixture.h"
#include "jobs/views/JobQueueInstallPopover.h"
#include "ui/VeskLabel.h"
#include "platform/SyncWait.h"
#include "support/ManualTimers.h"

#include <QAbstractButton>
#include <QComboBox>

// The queue with the real installer behind its device seam, over the fake adb: what a user sees
// after picking a device in the install popover.
class DeviceQueue : public DeviceToolsFixture {
protected:
    void SetUp() override {
        DeviceToolsFixture::SetUp();
        qputenv("FAKE_TOOL_LOG", dir.filePath("tools.log").toUtf8());
        sdkLocator->sdk = sdk();
        JobEngineServices services;
        services.androidEngine = std::make_shared<FakeAndroidEngine>();
        services.installer = std::make_shared<DeviceInstallerService>(tools);
        services.sdkLocator = sdkLocator;
        services.timers = timers;
        queue = std::make_unique<IPAJobQueue>(services);
    }
    void TearDown() override {
        queue.reset();
        qunsetenv("FAKE_TOOL_LOG");
        DeviceToolsFixture::TearDown();
    }
    IPAJob job(const QUuid &id) { return *queue->job(id); }
    QUuid finishedApkJob() {
        APKJobSpec spec;
        spec.gradleRootPath = dir.filePath("android");
        spec.module = "app";
        spec.buildType = "release";
        spec.product = APKBuildProduct::apk;
        spec.outputFolderPath = dir.filePath("out");
        spec.artifactBaseName = "app-release";
        spec.revealInFinder = false;
        spec.inspectAfterBuild = false;
        const QUuid id = queue->enqueue(ArchiveJobSpec(spec));
        EXPECT_TRUE(waitFor(
            [&] { return job(id).installAvailability.kind == InstallAvailability::Kind::available; }));
        return id;
    }

    std::shared_ptr<FakeSDKLocator> sdkLocator = std::make_shared<FakeSDKLocator>();
    // The queue's delays and time-outs wait for the test; none of these tests moves the time.
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::unique_ptr<IPAJobQueue> queue;
};

TEST_F(DeviceQueue, listsAndInstallsOnAnAndroidDevice) {
    answer("adb.devices", "List of devices attached\n"
                          "R58M12ABCDE device usb:1-1 product:beyond1 model:SM_G973F device:beyond1 transport_id:3\n");
    answer("getprop.R58M12ABCDE", "12\n");
    const QUuid id = finishedApkJob();
    const QList<DeviceInfo> devices = SyncWait::run(queue->loadDevices(AppPlatform::android));
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(queue->deviceListError(AppPlatform::android), std::nullopt);

    queue->installOnDevice(id, devices.first());
    ASSERT_TRUE(waitFor([&] { return !job(id).isInstalling; }));
    const IPAJob done = job(id);
    EXPECT_EQ(done.installSucceeded, true);
    EXPECT_TRUE(done.installOutput.startsWith("설치: SM G973F · Android 12 · USB\n· 설치: app-release.apk → R58M12ABCDE"));
    EXPECT_TRUE(done.installOutput.contains("✅ 설치 완료: app-release.apk → R58M12ABCDE"));

    // A failed install shows the advice in the job's log.
    answer("adb.install", "Failure [INSTALL_FAILED_VERSION_DOWNGRADE]\n");
    answer("adb.install.exit", "1");
    queue->installOnDevice(id, devices.first());
    ASSERT_TRUE(waitFor([&] { return !job(id).isInstalling; }));
    EXPECT_EQ(job(id).installSucceeded, false);
    EXPECT_TRUE(job(id).installOutput.endsWith(
        "❌ 설치 실패: 기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode "
        "를 올리세요 [INSTALL_FAILED_VERSION_DOWNGRADE]"));
}

TEST_F(DeviceQueue, cancellingAHungInstallStopsAdb) {
    answer("adb.devices", "List of devices attached\nemulator-5554 device product:sdk model:Pixel_8 transport_id:1\n");
    answer("adb.install.sleep", "30");
    const QUuid id = finishedApkJob();
    const QList<DeviceInfo> devices = SyncWait::run(queue->loadDevices(AppPlatform::android));
    ASSERT_EQ(devices.size(), 1);
    queue->installOnDevice(id, devices.first());
    ASSERT_TRUE(waitFor([&] {
        const auto adb = calls("adb");
        return !adb.isEmpty() && adb.last().contains("install");
    }));
    queue->cancelPostProcessing({id, IPAJobQueue::PostKind::install});
    ASSERT_TRUE(waitFor([&] { return !job(id).isInstalling; }));
    EXPECT_EQ(job(id).installSucceeded, std::nullopt);
    EXPECT_TRUE(job(id).installOutput.endsWith("⏹ 설치를 취소했습니다."));
}

TEST_F(DeviceQueue, thePopoverListsTheFakeAdbDevicesAndShowsWhyAnInstallFailed) {
    answer("adb.devices", "List of devices attached\n"
                          "0A1B2C unauthorized usb:1-2 transport_id:4\n"
                          "R58M12ABCDE device usb:1-1 product:beyond1 model:SM_G973F device:beyond1 transport_id:3\n");
    answer("getprop.R58M12ABCDE", "12\n");
    answer("adb.install", "adb: failed to install app-release.apk: Failure "
                          "[INSTALL_FAILED_UPDATE_INCOMPATIBLE: Existing package com.example signatures do not match]\n");
    answer("adb.install.exit", "1");
    const QUuid id = finishedApkJob();
    JobQueueInstallPopover popover(*queue, id, AppPlatform::android);
    popover.show();
    auto part = [&popover](const char *name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popover.panel()->findChild<QWidget *>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(waitFor([&] { return !queue->isListingDevices(AppPlatform::android) && part("devicePicker"); }));
    auto *picker = static_cast<QComboBox *>(part("devicePicker"));
    ASSERT_EQ(picker->count(), 2) << "the unauthorised phone is listed but cannot be chosen";
    EXPECT_EQ(picker->itemText(0), "0A1B2C · USB · USB 디버깅 허용 안 됨 (기기에서 승인)");
    EXPECT_EQ(picker->currentText(), "SM G973F · Android 12 · USB");

    auto *install = static_cast<QAbstractButton *>(part("installOnDevice"));
    ASSERT_TRUE(install->isEnabled());
    install->click();
    ASSERT_TRUE(waitFor([&] { return job(id).installSucceeded == false && part("installResult"); }));
    EXPECT_EQ(static_cast<VeskLabel *>(part("installResult"))->text(), "설치 실패 · 로그를 확인하세요");
    const QList<VeskLabel *> lines = part("installLog")->findChildren<VeskLabel *>();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last()->toolTip(), "❌ 설치 실패: 같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 "
                                    "뒤 다시 시도하세요 [INSTALL_FAILED_UPDATE_INCOMPATIBLE]");
    EXPECT_EQ(lines.last()->color(), VeskTint(VeskColor::bad));
    EXPECT_EQ(calls("adb").last().mid(0, 3), (QStringList{"-s", "R58M12ABCDE", "install"}));
}
