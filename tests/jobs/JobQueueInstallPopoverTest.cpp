#include "JobQueueFixture.h"

#include "jobs/JobQueueFormat.h"
#include "jobs/views/JobQueueInstallPopover.h"
#include "jobs/views/JobQueueView.h"
#include "support/jobs/QueuePanelSeeds.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// What the panel shows now, read through its widgets' names.
struct PanelReading {
    JobQueueInstallPanel &panel;

    template <typename T = QWidget>
    T *part(const char *name) const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return panel.findChild<T *>(QString::fromLatin1(name));
    }
    QAbstractButton *install() const { return part<QAbstractButton>("installOnDevice"); }
    QComboBox *picker() const { return part<QComboBox>("devicePicker"); }
    QString text(const char *name) const {
        auto *label = part<VeskLabel>(name);
        return label ? label->text() : QString();
    }
    // Every label's text in the panel, in widget order.
    QStringList texts() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (VeskLabel *label : panel.findChildren<VeskLabel *>())
            out << label->text();
        return out;
    }
};

DeviceInfo popoverDevice(const QString &id, const QString &name, bool available, const QString &state = "device") {
    return {.id = id, .name = name, .platform = AppPlatform::android, .connection = "USB", .isAvailable = available,
            .udid = id, .state = state};
}

IPAJob popoverJob(InstallAvailability availability) {
    IPAJob job;
    APKJobSpec spec;
    spec.product = APKBuildProduct::apk;
    job.spec = ArchiveJobSpec(spec);
    job.status = IPAJobStatus::succeeded;
    job.artifactPath = "/out/app-release.apk";
    job.installAvailability = std::move(availability);
    return job;
}

// One usable phone, chosen, for a job whose artifact installs as given.
JobQueueInstallPanel::Values chosenPhoneValues(InstallAvailability availability) {
    JobQueueInstallPanel::Values v;
    v.platform = AppPlatform::android;
    v.devices = {popoverDevice("C3", "Pixel 8", true)};
    v.selectedDeviceID = "C3";
    v.job = popoverJob(std::move(availability));
    return v;
}

} // namespace

TEST(JobQueueInstallPanel, ShowsEachStateOfTheQueue) {
    JobQueueInstallPanel panel;
    PanelReading read{panel};
    JobQueueInstallPanel::Values v;
    v.platform = AppPlatform::android;

    // The job left the queue: one line under the header, no action row.
    panel.setValues(v);
    EXPECT_EQ(read.text("jobGone"), "작업이 대기열에서 사라졌습니다.");
    EXPECT_FALSE(read.install());

    // Listing with nothing listed yet: the loading row, a spinning and disabled refresh.
    v.job = popoverJob(InstallAvailability::available());
    v.isLoadingDevices = true;
    panel.setValues(v);
    EXPECT_TRUE(read.part("loadingDevices"));
    EXPECT_FALSE(read.part<QAbstractButton>("refreshDevices")->isEnabled());
    EXPECT_FALSE(read.install()->isEnabled());
    EXPECT_EQ(read.install()->toolTip(), "설치할 기기를 선택하세요");
    EXPECT_EQ(read.text("artifactName"), "app-release.apk");

    // A failed listing: the error under "사용 가능한 기기 없음", then the hint; an empty error
    // shows nothing.
    v.isLoadingDevices = false;
    v.deviceListError = "adb devices 실패 (exit 1)";
    panel.setValues(v);
    ASSERT_TRUE(read.part("noDevices"));
    EXPECT_TRUE(read.part<QAbstractButton>("refreshDevices")->isEnabled());
    EXPECT_EQ(read.part<QLabel>("deviceListError")->text(), "adb devices 실패 (exit 1)");
    EXPECT_TRUE(read.texts().contains(JobQueueFormat::noDeviceHint(AppPlatform::android)));
    v.deviceListError = "";
    panel.setValues(v);
    EXPECT_FALSE(read.part("deviceListError"));

    // Devices, none usable: the "choose" entry and only disabled device entries.
    v.devices = {popoverDevice("A1", "Galaxy", false, "unauthorized"), popoverDevice("B2", "Pixel", false, "offline")};
    panel.setValues(v);
    QComboBox *picker = read.picker();
    ASSERT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->itemText(0), "기기를 선택하세요");
    EXPECT_EQ(picker->currentIndex(), 0);
    auto *model = qobject_cast<QStandardItemModel *>(picker->model());
    EXPECT_FALSE(model->item(1)->isEnabled());
    EXPECT_FALSE(model->item(2)->isEnabled());
    EXPECT_EQ(picker->itemText(1), "Galaxy · USB · USB 디버깅 허용 안 됨 (기기에서 승인)");
    EXPECT_TRUE(read.text("allUnavailable").endsWith(JobQueueFormat::noDeviceHint(AppPlatform::android)));
    EXPECT_FALSE(read.install()->isEnabled());

    // An unusable device still chosen: its state hint, and the state as the button's help.
    v.selectedDeviceID = "A1";
    panel.setValues(v);
    EXPECT_EQ(read.picker()->count(), 2) << "no choose entry once a device is chosen";
    EXPECT_EQ(read.text("deviceStateHint"), "기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.");
    EXPECT_EQ(read.install()->toolTip(), "USB 디버깅 허용 안 됨 (기기에서 승인)");

    // A usable device chosen.
    v.devices << popoverDevice("C3", "Pixel 8", true);
    v.selectedDeviceID = "C3";
    panel.setValues(v);
    EXPECT_EQ(read.picker()->currentIndex(), 2);
    EXPECT_TRUE(read.install()->isEnabled());
    EXPECT_EQ(read.install()->toolTip(), "Pixel 8 에 설치합니다");
    EXPECT_EQ(panel.selectedDevice()->id, "C3");
}

TEST(JobQueueInstallPanel, TheButtonWaitsForTheCheckAndTheArtifact) {
    JobQueueInstallPanel panel;
    PanelReading read{panel};
    JobQueueInstallPanel::Values v = chosenPhoneValues(InstallAvailability::checking());
    panel.setValues(v);
    EXPECT_FALSE(read.install()->isEnabled());
    EXPECT_EQ(read.install()->toolTip(), "설치 가능 여부를 확인하는 중입니다");

    v.job = popoverJob(InstallAvailability::unavailable("App Store 서명 IPA 는 기기에 설치할 수 없습니다"));
    panel.setValues(v);
    EXPECT_FALSE(read.install()->isEnabled());
    EXPECT_EQ(read.install()->toolTip(), "App Store 서명 IPA 는 기기에 설치할 수 없습니다");
    EXPECT_TRUE(read.texts().contains("App Store 서명 IPA 는 기기에 설치할 수 없습니다"));

    // The reuse warning outranks everything, and hides only while an install runs.
    v.job = popoverJob(InstallAvailability::available());
    v.artifactWarning = "이 산출물을 다시 만드는 작업이 대기 중입니다";
    panel.setValues(v);
    EXPECT_FALSE(read.install()->isEnabled());
    EXPECT_EQ(read.install()->toolTip(), *v.artifactWarning);
    EXPECT_TRUE(read.texts().contains(*v.artifactWarning));
    v.job->isInstalling = true;
    panel.setValues(v);
    EXPECT_FALSE(read.texts().contains(*v.artifactWarning));

    // An AAB carries its signing note.
    v.artifactWarning.reset();
    v.job->isInstalling = false;
    v.job->artifactPath = "/out/app-release.aab";
    panel.setValues(v);
    EXPECT_EQ(read.text("aabNote"), *JobQueueFormat::aabInstallNote("/out/app-release.aab"));
}

TEST(JobQueueInstallPanel, InstallStateAndLog) {
    JobQueueInstallPanel panel;
    PanelReading read{panel};
    JobQueueInstallPanel::Values v = chosenPhoneValues(InstallAvailability::available());

    // Installing: the picker is locked, cancel takes the install button's place.
    v.job->isInstalling = true;
    v.job->installOutput = "설치: Pixel 8\n· adb install\n";
    panel.setValues(v);
    EXPECT_FALSE(read.picker()->isEnabled());
    EXPECT_EQ(read.picker()->toolTip(), "설치 중에는 기기를 바꿀 수 없습니다");
    EXPECT_FALSE(read.install());
    ASSERT_TRUE(read.part<QAbstractButton>("cancelInstall"));
    EXPECT_TRUE(read.texts().contains("설치 중…"));
    int cancels = 0;
    QObject::connect(&panel, &JobQueueInstallPanel::cancelRequested, [&] { ++cancels; });
    read.part<QAbstractButton>("cancelInstall")->click();
    EXPECT_EQ(cancels, 1);

    // Failed: the mark stays, the last eight lines show, coloured by their marks.
    v.job->isInstalling = false;
    v.job->installSucceeded = false;
    QStringList lines;
    for (int i = 1; i <= 9; ++i)
        lines << QStringLiteral("· 줄 %1").arg(i);
    lines << "⚠️ 디버그 키스토어로 서명합니다" << "❌ 설치 실패: 기기 저장 공간이 부족합니다" << "" << "  ";
    v.job->installOutput = lines.join('\n');
    panel.setValues(v);
    EXPECT_EQ(read.text("installResult"), "설치 실패 · 로그를 확인하세요");
    QWidget *log = read.part("installLog");
    ASSERT_TRUE(log);
    QStringList shown;
    QList<VeskTint> colors;
    for (VeskLabel *label : log->findChildren<VeskLabel *>()) {
        shown << label->text();
        colors << label->color();
    }
    // The marks are drawn as symbols before the text.
    EXPECT_EQ(shown, (QStringList{"· 줄 4", "· 줄 5", "· 줄 6", "· 줄 7", "· 줄 8", "· 줄 9", "디버그 키스토어로 서명합니다",
                                  "설치 실패: 기기 저장 공간이 부족합니다"}));
    EXPECT_EQ(log->findChildren<VeskLabel *>().last()->toolTip(), "❌ 설치 실패: 기기 저장 공간이 부족합니다");
    EXPECT_EQ(colors.first(), VeskTint(VeskColor::inkSecondary));
    EXPECT_EQ(colors[6], VeskTint(VeskColor::warn));
    EXPECT_EQ(colors[7], VeskTint(VeskColor::bad));
    EXPECT_TRUE(read.picker()->isEnabled());

    // Done; and after a cancelled install no mark at all.
    v.job->installSucceeded = true;
    panel.setValues(v);
    EXPECT_EQ(read.text("installResult"), "설치 완료");
    v.job->installSucceeded.reset();
    panel.setValues(v);
    EXPECT_FALSE(read.part("installResult"));
    EXPECT_TRUE(read.install()->isEnabled());
}

// The popover over a real queue whose device tools are fakes.
class InstallPopover : public ::testing::Test {
protected:
    void SetUp() override {
        f.sdk->sdk = f.dir.filePath("sdk");
        seeded = QueuePanelSeeds::addPanelJobs(*f.queue, f.dir.path());
    }
    IPAJob finished() { return f.jobOf(seeded.finished); }

    QueueFixture f;
    QueuePanelSeeds::Seeded seeded;
};

TEST_F(InstallPopover, OpeningListsChoosesChecksAndInstalls) {
    f.installer->listingGate.hold();
    JobQueueInstallPopover popover(*f.queue, seeded.finished, AppPlatform::android);
    PanelReading read{*popover.panel()};
    popover.show();
    // The listing runs: the loading row, and the refresh waits for it.
    EXPECT_TRUE(read.part("loadingDevices"));
    EXPECT_FALSE(read.part<QAbstractButton>("refreshDevices")->isEnabled());
    // The opening asked again whether the artifact installs: the seed said no.
    ASSERT_TRUE(waitFor([&] { return finished().installAvailability == InstallAvailability::available(); }));

    f.installer->listingGate.release();
    ASSERT_TRUE(waitFor([&] { return read.picker() != nullptr; }));
    EXPECT_EQ(popover.panel()->values().selectedDeviceID, "emulator-5554") << "the first usable device";
    ASSERT_TRUE(read.install()->isEnabled());
    EXPECT_EQ(read.install()->toolTip(), "Pixel 8 에 설치합니다");

    f.installer->installScript = "echo Performing Streamed Install; echo Success";
    read.install()->click();
    EXPECT_TRUE(finished().isInstalling);
    ASSERT_TRUE(waitFor([&] { return finished().installSucceeded == true; }));
    ASSERT_TRUE(waitFor([&] { return read.text("installResult") == "설치 완료"; }));
    EXPECT_EQ(f.installer->installedSerials, QStringList{"emulator-5554"});
    EXPECT_TRUE(read.part("installLog"));

    // The job leaves the queue while the popover is open.
    f.queue->clearFinished();
    EXPECT_EQ(read.text("jobGone"), "작업이 대기열에서 사라졌습니다.");
}

TEST_F(InstallPopover, ANewListChoosesAgain) {
    f.installer->androidDevices = {popoverDevice("A1", "Galaxy", true), popoverDevice("B2", "Pixel", true)};
    JobQueueInstallPopover popover(*f.queue, seeded.finished, AppPlatform::android);
    PanelReading read{*popover.panel()};
    popover.show();
    ASSERT_TRUE(waitFor([&] { return read.picker() != nullptr && !f.queue->isListingDevices(AppPlatform::android); }));
    ASSERT_EQ(read.picker()->count(), 2);
    read.picker()->setCurrentIndex(1);
    emit read.picker()->activated(1);
    EXPECT_EQ(popover.panel()->values().selectedDeviceID, "B2");

    // Still listed and still usable: kept.
    f.installer->androidDevices = {popoverDevice("A1", "Galaxy", true), popoverDevice("B2", "Pixel", true, "device"),
                                   popoverDevice("C3", "Tab", true)};
    read.part<QAbstractButton>("refreshDevices")->click();
    ASSERT_TRUE(waitFor([&] { return f.queue->deviceList(AppPlatform::android).size() == 3; }));
    EXPECT_EQ(popover.panel()->values().selectedDeviceID, "B2");
    // Unusable now: the first usable one.
    f.installer->androidDevices = {popoverDevice("A1", "Galaxy", true), popoverDevice("B2", "Pixel", false, "offline")};
    read.part<QAbstractButton>("refreshDevices")->click();
    ASSERT_TRUE(waitFor([&] { return f.queue->deviceList(AppPlatform::android).size() == 2; }));
    EXPECT_EQ(popover.panel()->values().selectedDeviceID, "A1");
    // Gone, with nothing usable left: no choice.
    f.installer->androidDevices = {popoverDevice("D4", "Old", false, "unauthorized")};
    read.part<QAbstractButton>("refreshDevices")->click();
    ASSERT_TRUE(waitFor([&] { return f.queue->deviceList(AppPlatform::android).size() == 1; }));
    EXPECT_EQ(popover.panel()->values().selectedDeviceID, std::nullopt);
    EXPECT_EQ(read.picker()->itemText(0), "기기를 선택하세요");
}

TEST_F(InstallPopover, TheSuccessBoxOpensItAndHidesItsLogButtonMeanwhile) {
    f.queue->updateJob(seeded.finished, [](IPAJob &j) {
        j.installAvailability = InstallAvailability::available();
        j.installOutput = "설치: Pixel 8\n❌ 설치 실패: 기기 저장 공간이 부족합니다\n";
        j.installSucceeded = false;
    });
    f.queue->setSelectedJobID(seeded.finished);
    JobQueueView view(*f.queue);
    view.resize(960, 540);
    view.show();
    auto find = [&view](const char *name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChild<QAbstractButton *>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(find("installLogButton"));
    find("installLogButton")->click();
    ASSERT_TRUE(view.installPopover());
    EXPECT_TRUE(view.installPopover()->isVisible());
    EXPECT_FALSE(find("installLogButton"));
    // The popover lives through the box being drawn anew.
    f.queue->updateJob(seeded.finished, [](IPAJob &j) { j.uploadSummary = QStringLiteral("Play internal · versionCode 41052 · draft"); });
    ASSERT_TRUE(view.installPopover());
    EXPECT_TRUE(PanelReading{*view.installPopover()->panel()}.part("installLog"));

    view.installPopover()->close();
    ASSERT_TRUE(waitFor([&] { return !view.installPopover() && find("installLogButton"); }));
    // The install button opens it too.
    ASSERT_TRUE(waitFor([&] { return find("installButton") && find("installButton")->isEnabled(); }));
    find("installButton")->click();
    EXPECT_TRUE(view.installPopover());
    // Each opening started a device listing: the test ends only after they have.
    ASSERT_TRUE(waitFor([&] { return !f.queue->isListingDevices(AppPlatform::android); }));
}
