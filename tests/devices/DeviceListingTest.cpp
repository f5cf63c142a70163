#include "DeviceFakes.h"

#include "jobs/DeviceInstallerService.h"
#include "jobs/IPAJobQueue.h"
#include "platform/SyncWait.h"

#include <QFileInfo>

using namespace DeviceInstaller;

namespace {

// What `xcrun devicectl list devices --json-output` writes with an iPhone on USB, an iPad paired
// over Wi-Fi but asleep, a watch, a simulator and an entry without hardware properties.
const char *devicectlList = R"({
  "info" : {
    "arguments" : ["devicectl", "list", "devices", "--timeout", "10", "--json-output", "/tmp/x.json"],
    "commandType" : "devicectl.list.devices",
    "environment" : {"TERM" : "xterm-256color"},
    "jsonVersion" : 2,
    "outcome" : "success",
    "version" : "355.28"
  },
  "result" : {
    "devices" : [
      {
        "capabilities" : [{"featureIdentifier" : "com.apple.coredevice.feature.installapp", "name" : "Install Application"}],
        "connectionProperties" : {"authenticationType" : "manualPairing", "isMobileDeviceOnly" : false,
          "pairingState" : "paired", "transportType" : "localNetwork", "tunnelState" : "disconnected"},
        "deviceProperties" : {"ddiServicesAvailable" : false, "developerModeStatus" : "enabled", "name" : "b iPad",
          "osBuildUpdate" : "21E236", "osVersionNumber" : "17.4"},
        "hardwareProperties" : {"deviceType" : "iPad", "marketingName" : "iPad Air", "platform" : "iOS",
          "productType" : "iPad13,16", "reality" : "physical", "udid" : "00008103-000A1B2C3D4E001E"},
        "identifier" : "1C2D3E4F-0000-4000-8000-00000000000B",
        "visibilityClass" : "default"
      },
      {
        "connectionProperties" : {"pairingState" : "paired", "transportType" : "wired", "tunnelState" : "connected"},
        "deviceProperties" : {"developerModeStatus" : "disabled", "name" : "b", "osVersionNumber" : "17.4.1"},
        "hardwareProperties" : {"marketingName" : "iPhone 15 Pro", "platform" : "iOS", "reality" : "physical",
          "udid" : "00008130-001A2B3C4D5E001C"},
        "identifier" : "5B0E8E2C-3F4A-4D6B-9C1E-2A7F0D3C9B11"
      },
      {
        "connectionProperties" : {"pairingState" : "paired", "transportType" : "wired", "tunnelState" : "connected"},
        "deviceProperties" : {"osVersionNumber" : "16.7"},
        "hardwareProperties" : {"marketingName" : "A", "platform" : "iOS", "reality" : "physical", "udid" : "u-A"},
        "identifier" : "ID-A"
      },
      {
        "connectionProperties" : {"pairingState" : "unpaired", "transportType" : "wired", "tunnelState" : "connected"},
        "deviceProperties" : {"name" : "a"},
        "hardwareProperties" : {"platform" : "iOS", "reality" : "physical"},
        "identifier" : "ID-a"
      },
      {
        "connectionProperties" : {"tunnelState" : "connected"},
        "deviceProperties" : {"name" : "Watch"},
        "hardwareProperties" : {"platform" : "watchOS", "reality" : "physical"},
        "identifier" : "ID-watch"
      },
      {
        "deviceProperties" : {"name" : "iPhone 15 Simulator"},
        "hardwareProperties" : {"platform" : "iOS", "reality" : "virtual"},
        "identifier" : "ID-sim"
      },
      {"deviceProperties" : {"name" : "no hardware"}, "identifier" : "ID-nohw"},
      {"hardwareProperties" : {"platform" : "iOS"}, "identifier" : ""},
      {"hardwareProperties" : {"platform" : "iOS"}, "identifier" : "ID-noreality", "connectionProperties" : {"tunnelState" : "connected"}}
    ]
  }
})";

QStringList names(const QList<Device> &devices) {
    QStringList out;
    for (const Device &d : devices)
        out << d.name;
    return out;
}

} // namespace

TEST(DeviceListing, devicectlDocument) {
    const QList<Device> devices = parseDevicectlDevices(devicectlList, 0);
    // Available first (A before b, case-insensitive), then the rest by name in devicectl's order.
    ASSERT_EQ(names(devices), (QStringList{"A", "b", "a", "b iPad", "ID-noreality"}));
    const Device &phone = devices[1];
    EXPECT_EQ(phone.id, "5B0E8E2C-3F4A-4D6B-9C1E-2A7F0D3C9B11");
    EXPECT_EQ(phone.udid, "00008130-001A2B3C4D5E001C");
    EXPECT_EQ(phone.connection, "USB");
    EXPECT_TRUE(phone.isAvailable);
    EXPECT_TRUE(phone.unavailableReason().has_value()); // developer mode off, still listed as available
    EXPECT_EQ(devices[0].name, "A"); // marketing name when the device has no name
    EXPECT_EQ(devices[2].stateText(), "페어링 안 됨 (기기에서 신뢰 허용)");
    const Device &ipad = devices[3];
    EXPECT_FALSE(ipad.isAvailable);
    EXPECT_EQ(ipad.label(), "b iPad · iOS 17.4 · Wi-Fi · 페어링됨 · 연결 끊김");
    EXPECT_FALSE(devices[4].isAvailable); // no reality: listed, never available
    EXPECT_TRUE(devices[4].transportID.isEmpty());

    EXPECT_TRUE(parseDevicectlDevices(R"({"info": {"outcome": "success"}})", 0).isEmpty());
}

TEST(DeviceListing, devicectlFailures) {
    struct Case {
        const char *json;
        int status;
        QString message;
    };
    const Case cases[] = {
        {"not json", 0, "devicectl 오류: 기기 목록 JSON 형식을 읽지 못했습니다 (exit 0)"},
        {"[1, 2]", 3, "devicectl 오류: 기기 목록 JSON 형식을 읽지 못했습니다 (exit 3)"},
        {R"({"info": {"outcome": "failed"}, "error": {"userInfo": {}}})", 1, "devicectl 오류: outcome=failed · exit 1"},
        {R"({"info": {"outcome": "failed"}, "error": {"code": 4, "userInfo": {"NSLocalizedDescription": {"string": "Timed out."}}}})",
         0, "devicectl 오류: [4] Timed out."},
        {R"({"info": {"outcome": "success"}})", 2, "devicectl 오류: 기기 목록 실패 (exit 2) · outcome=success"},
        {R"({"info": {}})", 2, "devicectl 오류: 기기 목록 실패 (exit 2) · outcome=?"},
    };
    for (const Case &c : cases) {
        try {
            parseDevicectlDevices(c.json, c.status);
            ADD_FAILURE() << c.json;
        } catch (const InstallError &e) {
            EXPECT_EQ(e.kind(), InstallError::Kind::devicectlFailed);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(DeviceListing, adbText) {
    const QString output = "* daemon not running; starting now at tcp:5037\n"
                           "* daemon started successfully\n"
                           "List of devices attached\r\n"
                           "R58M12ABCDE            device usb:1-1 product:beyond1 model:SM_G973F device:beyond1 transport_id:3\r\n"
                           "emulator-5554          device product:sdk_gphone64_arm64 model:sdk_gphone64_arm64 device:emu64a transport_id:1\n"
                           "192.168.0.12:5555      offline transport_id:4\n"
                           "adb-R5CT-abc._adb-tls-connect._tcp\tdevice product:a model:Pixel_8 transport_id:7\n"
                           "0123456789ABCDEF       no permissions (user in plugdev group; are your udev rules wrong?); see "
                           "[http://developer.android.com/tools/device.html] usb:1-2 transport_id:5\n"
                           "ZX1:abc                unauthorized usb:1-3 transport_id:6\n"
                           ":5555                  device\n"
                           "lonely\n"
                           "adb server version (40) doesn't match this client (41); killing...\n";
    const QList<Device> devices = parseAdbDevices(output);
    ASSERT_EQ(devices.size(), 7);
    EXPECT_EQ(devices[0].name, "SM G973F");
    EXPECT_EQ(devices[0].connection, "USB");
    EXPECT_EQ(devices[0].transportID, "3");
    EXPECT_TRUE(devices[0].isAvailable);
    EXPECT_EQ(devices[0].udid, "R58M12ABCDE");
    EXPECT_EQ(devices[1].connection, "에뮬레이터");
    EXPECT_EQ(devices[2].connection, "Wi-Fi");
    EXPECT_EQ(devices[2].name, "192.168.0.12:5555");
    EXPECT_FALSE(devices[2].isAvailable);
    EXPECT_EQ(devices[3].connection, "Wi-Fi");
    EXPECT_EQ(devices[3].name, "Pixel 8");
    EXPECT_EQ(devices[4].state, "no permissions");
    EXPECT_EQ(devices[4].stateText(), "USB 접근 권한 없음");
    EXPECT_EQ(devices[4].transportID, "5");
    EXPECT_EQ(devices[5].connection, "USB"); // a letter after the colon: not a port
    EXPECT_EQ(devices[5].label(), "ZX1:abc · USB · USB 디버깅 허용 안 됨 (기기에서 승인)");
    EXPECT_EQ(devices[6].connection, "USB"); // the only colon is the first character

    EXPECT_TRUE(parseAdbDevices("List of devices attached\n\n").isEmpty());
    EXPECT_EQ(firstAdbValueLine("adb: warning\n* x\n\n  14 \n15"), "14");
    EXPECT_EQ(firstAdbValueLine("error: closed\n"), std::nullopt);
}

// The UDIDs are read from what idevice_id printed as it is: a UDID spelt in other letter case is
// the same device, and only a line of 20 to 64 hexadecimal digits and hyphens is one.
TEST(DeviceListing, libimobiledeviceText) {
    const QString twenty(20, 'a'), sixtyFour(64, 'F');
    const std::optional<QStringList> udids = parseIdeviceIDList(
        {0, "  00008130-000a1b2c3d4e5f60\r\n00008130-000A1B2C3D4E5F60\n" + twenty + "\n" + twenty.chopped(1) + "\n" +
                sixtyFour + "\n" + sixtyFour + "0\n0000-gggg-0000-0000-0000\n"});
    EXPECT_EQ(udids, (QStringList{"00008130-000a1b2c3d4e5f60", twenty, sixtyFour}));
    EXPECT_EQ(parseIdeviceIDList({1, "ERROR: Unable to retrieve device list!\n"}), std::nullopt);
    try {
        parseIdeviceIDList({2, "ERROR: something else\n"});
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.message(), "연결된 기기 목록을 읽지 못했습니다 (exit 2)\nERROR: something else");
    }

    const USBDeviceAnswer named = parseIdeviceInfo(twenty, {0, "  Sora's iPhone \nsecond line\n"});
    ASSERT_TRUE(named.device);
    EXPECT_EQ(named.device->name, "Sora's iPhone");
    EXPECT_EQ(named.device->udid, twenty);
    EXPECT_EQ(named.device->connection, "USB");
    EXPECT_EQ(parseIdeviceInfo(twenty, {0, "\n"}).device->name, twenty) << "a device without a name is named by its UDID";
    const USBDeviceAnswer untrusted = parseIdeviceInfo(twenty, {255, "ERROR: Could not connect to lockdownd: Password protected (-17)\n"});
    EXPECT_TRUE(untrusted.untrusted && !untrusted.device);
    const USBDeviceAnswer gone = parseIdeviceInfo(twenty, {1, "ERROR: Device " + twenty + " not found!\n"});
    EXPECT_TRUE(!gone.untrusted && !gone.device);
    try {
        parseIdeviceInfo(twenty, {3, "ERROR: lockdownd crashed (-256)\n"});
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.message(), "기기 정보를 읽지 못했습니다 (exit 3)\nERROR: lockdownd crashed (-256)");
    }
}

class DeviceListingTools : public DeviceToolsFixture {};

TEST_F(DeviceListingTools, iosListingThroughDevicectl) {
    answer("xcrun.json", devicectlList);
    const QList<Device> devices = listIOSDevices(nullptr, tools);
    EXPECT_EQ(devices.size(), 5);
    const auto call = calls("xcrun");
    ASSERT_EQ(call.size(), 1);
    ASSERT_EQ(call[0].size(), 7);
    EXPECT_EQ(call[0].mid(0, 6), (QStringList{"devicectl", "list", "devices", "--timeout", "10", "--json-output"}));
    EXPECT_TRUE(QFileInfo(call[0][6]).fileName().startsWith("quorvane-devicectl-"));
    EXPECT_TRUE(call[0][6].endsWith(".json"));
    EXPECT_TRUE(leftovers().isEmpty()); // the JSON file is gone

    // No JSON written: the utility is missing, or devicectl failed with some output.
    QFile::remove(control() + "/xcrun.json");
    answer("xcrun.stdout", "xcrun: error: unable to find utility \"devicectl\", not a developer tool or in PATH\n");
    answer("xcrun.exit", "72");
    try {
        listIOSDevices(nullptr, tools);
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.message(), "xcrun devicectl (Xcode 15 이상 필요) 을 찾지 못했습니다. 설치 경로를 확인하세요.");
    }
    answer("xcrun.stdout", QByteArray(700, 'x') + "\nERROR: CoreDevice crashed\n");
    answer("xcrun.exit", "1");
    try {
        listIOSDevices(nullptr, tools);
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_TRUE(e.message().startsWith("devicectl 오류: 기기 목록 JSON 이 만들어지지 않았습니다 (exit 1)\n"));
        EXPECT_TRUE(e.message().endsWith("xxx\nERROR: CoreDevice crashed"));
        EXPECT_EQ(e.payload().section('\n', 1).size(), 600);
    }
    EXPECT_TRUE(leftovers().isEmpty());

    tools.xcrun = dir.filePath("nowhere/xcrun");
    try {
        listIOSDevices(nullptr, tools);
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.kind(), InstallError::Kind::toolNotFound);
        EXPECT_EQ(e.payload(), tools.xcrun);
    }
}

// Where there is no Xcode, libimobiledevice reads the devices on USB; its tools are faked here as
// no device is attached to the machine that runs the tests.
TEST_F(DeviceListingTools, iosDevicesOnUSBThroughLibimobiledevice) {
    tools.ideviceID = TestSupport::supportPath(QStringLiteral("devices/idevice_id"));
    tools.ideviceInfo = TestSupport::supportPath(QStringLiteral("devices/ideviceinfo"));
    useDeviceService();
    const auto failureOf = [&]() -> QString {
        try {
            listUSBIOSDevices(nullptr, tools);
        } catch (const InstallError &e) {
            return e.message();
        }
        return QStringLiteral("no failure");
    };

    // usbmuxd runs only while a device is plugged in: without it, nothing is connected.
    EXPECT_TRUE(listUSBIOSDevices(nullptr, tools).isEmpty());
    answer("idevice.list", "");
    EXPECT_TRUE(listUSBIOSDevices(nullptr, tools).isEmpty());

    // Two devices, one of them listed twice, and a line that is no UDID.
    answer("idevice.list", "00008130-000A1B2C3D4E5F60\nnot a device\n0123456789abcdef0123456789abcdef01234567\n"
                           "00008130-000A1B2C3D4E5F60\n");
    answer("ideviceinfo.00008130-000A1B2C3D4E5F60", "Sora's iPhone\n");
    answer("ideviceinfo.0123456789abcdef0123456789abcdef01234567", "QA iPad\n");
    const QList<Device> devices = listUSBIOSDevices(nullptr, tools);
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].udid, "00008130-000A1B2C3D4E5F60");
    EXPECT_EQ(devices[0].name, "Sora's iPhone");
    EXPECT_EQ(devices[1].name, "QA iPad");
    EXPECT_EQ(calls("ideviceinfo").first(), (QStringList{"-u", "00008130-000A1B2C3D4E5F60", "-k", "DeviceName"}));

    // A device that has not accepted this computer: its trust dialog is up, or it was declined.
    // Beside a device that trusts it, the other is passed over; alone, it is said plainly.
    QFile::remove(control() + "/ideviceinfo.0123456789abcdef0123456789abcdef01234567");
    answer("ideviceinfo.0123456789abcdef0123456789abcdef01234567.lockdown", "Pairing dialog response pending (-19)");
    EXPECT_EQ(listUSBIOSDevices(nullptr, tools).size(), 1);
    answer("idevice.list", "0123456789abcdef0123456789abcdef01234567\n");
    const QString untrusted = QStringLiteral("기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 "
                                             "누른 뒤 다시 읽으세요.");
    EXPECT_EQ(failureOf(), untrusted);
    answer("ideviceinfo.0123456789abcdef0123456789abcdef01234567.lockdown", "User denied pairing (-18)");
    EXPECT_EQ(failureOf(), untrusted);
    // Unplugged between the two reads: nothing is connected any more.
    answer("idevice.list", "00008130-FFFFFFFFFFFFFFFF\n");
    EXPECT_TRUE(listUSBIOSDevices(nullptr, tools).isEmpty());

    // Without the tools, the message names the package to install.
    tools.ideviceID = dir.filePath("nowhere/idevice_id");
    EXPECT_EQ(failureOf(), QStringLiteral("연결된 기기를 읽을 도구(idevice_id)가 없습니다. libimobiledevice-utils 패키지를 설치한 "
                                          "뒤 다시 시도하세요."));
}

// idevice_id says "Unable to retrieve device list" whenever usbmuxd is not running, which is also
// how a computer with nothing plugged in is: the daemon missing, or an iPhone on USB that it did
// not start for, is said with what to do.
TEST_F(DeviceListingTools, aDeviceServiceThatIsNotRunningIsToldApartFromNoDevice) {
    tools.ideviceID = TestSupport::supportPath(QStringLiteral("devices/idevice_id"));
    tools.ideviceInfo = TestSupport::supportPath(QStringLiteral("devices/ideviceinfo"));
    const QString notRunning = QStringLiteral(
        "기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 "
        "터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.");
    const QString notInstalled = QStringLiteral("iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. "
                                                "터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.");
    const struct {
        const char *why;
        bool daemon;
        QList<std::pair<QByteArray, QByteArray>> usb; // vendor and product IDs as the kernel lists them
        QString failure;                             // empty: no device
    } cases[] = {
        {"nothing plugged in", true, {{"1d6b", "0002"}}, {}},
        {"an Apple keyboard is no iPhone", true, {{"05ac", "024f"}}, {}},
        {"an iPhone the daemon did not start for", true, {{"1d6b", "0002"}, {"05ac", "12a8"}}, notRunning},
        {"an iPad", true, {{"05AC", "129A"}}, notRunning},
        {"no daemon", false, {}, notInstalled},
        {"no daemon, an iPhone on USB", false, {{"05ac", "12a8"}}, notInstalled},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        QDir(dir.filePath("usb")).removeRecursively();
        useDeviceService(c.daemon);
        for (int i = 0; i < c.usb.size(); ++i) {
            const QString entry = QStringLiteral("usb/1-%1/").arg(i + 1);
            TestSupport::writeFile(dir.filePath(entry + "idVendor"), c.usb[i].first + "\n");
            TestSupport::writeFile(dir.filePath(entry + "idProduct"), c.usb[i].second + "\n");
        }
        QString failure;
        try {
            EXPECT_TRUE(listUSBIOSDevices(nullptr, tools).isEmpty());
        } catch (const InstallError &e) {
            failure = e.message();
        }
        EXPECT_EQ(failure, c.failure);
    }
}

// A tool gone wrong prints without end: what the listing keeps is capped and the tool stopped;
// a list of thousands of devices reads a name for the first 64 only, and the listing as a whole
// ends at its limit, however many devices answer slowly.
TEST_F(DeviceListingTools, aUSBListingIsBoundedInWhatItKeepsAndHowLongItTakes) {
    tools.ideviceID = TestSupport::supportPath(QStringLiteral("devices/idevice_id"));
    tools.ideviceInfo = TestSupport::supportPath(QStringLiteral("devices/ideviceinfo"));
    useDeviceService();
    const QString cut = QStringLiteral("idevice_id 의 출력이 256 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 "
                                       "뒤 다시 시도하세요.");
    for (const char *endless : {"line", "lines"}) {
        SCOPED_TRACE(endless);
        answer("idevice.endless", endless);
        try {
            listUSBIOSDevices(nullptr, tools);
            ADD_FAILURE() << "an endless output was read to its end";
        } catch (const InstallError &e) {
            EXPECT_EQ(e.message(), cut);
        }
    }
    QFile::remove(control() + "/idevice.endless");

    QByteArray many;
    for (int i = 0; i < 5000; ++i)
        many += QByteArray("00008130-") + QByteArray::number(i).rightJustified(16, '0') + "\n";
    answer("idevice.list", many);
    EXPECT_TRUE(listUSBIOSDevices(nullptr, tools).isEmpty()); // none of them answers: all gone
    EXPECT_EQ(calls("ideviceinfo").size(), maxUSBDevices);

    QFile::remove(control() + "/ideviceinfo.calls");
    answer("ideviceinfo.sleep", "30");
    tools.usbListingLimit = std::chrono::seconds(1);
    try {
        listUSBIOSDevices(nullptr, tools);
        ADD_FAILURE() << "the listing outlived its limit";
    } catch (const InstallError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("연결된 기기를 1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요."));
    }
    EXPECT_LE(calls("ideviceinfo").size(), 1);
}

TEST_F(DeviceListingTools, androidListingAsksEachReadyDeviceForItsVersion) {
    answer("adb.devices", "List of devices attached\n"
                          "R58M12ABCDE   device usb:1-1 product:beyond1 model:SM_G973F device:beyond1 transport_id:3\n"
                          "emulator-5554 device product:sdk_gphone64 model:sdk_gphone64_arm64 transport_id:1\n"
                          "ZX1G22        unauthorized usb:1-3 transport_id:6\n");
    answer("getprop.R58M12ABCDE", "adb: warning: something\n12\n");
    const QList<Device> devices = listAndroidDevices(sdk(), nullptr, tools);
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices[0].osVersion, "12");
    EXPECT_EQ(devices[0].label(), "SM G973F · Android 12 · USB");
    EXPECT_EQ(devices[1].osVersion, ""); // getprop failed: kept as it was
    EXPECT_EQ(devices[2].osVersion, "");
    const auto call = calls("adb");
    ASSERT_EQ(call.size(), 3); // no getprop for the unauthorized one
    EXPECT_EQ(call[0], (QStringList{"devices", "-l"}));
    EXPECT_EQ(call[1], (QStringList{"-s", "R58M12ABCDE", "shell", "getprop", "ro.build.version.release"}));
    EXPECT_EQ(call[2][1], "emulator-5554");

    answer("adb.devices", "adb: cannot connect to daemon\n");
    answer("adb.devices.exit", "1");
    try {
        listAndroidDevices(sdk(), nullptr, tools);
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.message(), "adb devices 실패 (exit 1)\nadb: cannot connect to daemon");
    }
    try {
        listAndroidDevices(dir.filePath("no-sdk"), nullptr, tools);
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.message(), "adb (" + dir.filePath("no-sdk") + "/platform-tools/adb) 를 찾지 못했습니다. 설치 경로를 확인하세요.");
    }
}

TEST_F(DeviceListingTools, hungListingStopsOnCancelAndOnItsLimit) {
    answer("xcrun.sleep", "30");
    auto control = std::make_shared<ProcessRunner::RunControl>();
    // The cancel comes once devicectl is running (the fake has written down its call).
    const std::exception_ptr thrown = TestSupport::cancelOnceStarted(
        [&] { listIOSDevices(control, tools); }, [&] { return !calls("xcrun").isEmpty(); }, [&] { control->cancel(); });
    ASSERT_TRUE(thrown);
    EXPECT_THROW(std::rethrow_exception(thrown), CancellationError);
    EXPECT_FALSE(woke("xcrun")) << "the cancel, not the end of its sleep, ended the listing";
    EXPECT_TRUE(leftovers().isEmpty());

    // The blocking runner's own limit: SIGTERM, then the error names the tool and whole seconds.
    // The tool is a sleep that leaves a mark when it ran to its end.
    const QString sleeper = dir.filePath("bin/sleep");
    TestSupport::writeFile(sleeper, "#!/bin/sh\n/bin/sleep \"$1\" && : > \"$0.woke\"\n");
    ASSERT_TRUE(QFile::setPermissions(sleeper, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    try {
        run(sleeper, {"30"}, std::nullopt, 0.6, nullptr, std::chrono::milliseconds(500));
        ADD_FAILURE();
    } catch (const InstallError &e) {
        EXPECT_EQ(e.kind(), InstallError::Kind::timedOut);
        EXPECT_EQ(e.message(), "sleep 이 1초 동안 응답하지 않아 중단했습니다");
    }
    EXPECT_FALSE(QFileInfo::exists(sleeper + ".woke")) << "the limit, not the end of its sleep, ended the run";
    // A limit on one run does not cancel the caller's control for the runs after it.
    auto shared = std::make_shared<ProcessRunner::RunControl>();
    EXPECT_THROW(run("/bin/sleep", {"5"}, std::nullopt, 0.2, shared, std::chrono::milliseconds(200)), InstallError);
    EXPECT_EQ(run("/bin/echo", {"still runs"}, std::nullopt, 5, shared).output, "still runs");
}

// The queue's iOS list is read as the device registration reads it: on USB through
// libimobiledevice where there is no Xcode, never through an xcrun that is not there.
TEST_F(DeviceListingTools, queueListsUSBDevicesAndSaysWhatIsMissing) {
    tools.xcrun = dir.filePath("no/xcrun");
    tools.ideviceID = TestSupport::supportPath(QStringLiteral("devices/idevice_id"));
    tools.ideviceInfo = TestSupport::supportPath(QStringLiteral("devices/ideviceinfo"));
    tools.usbmuxd = dir.filePath("no/usbmuxd");
    JobEngineServices services;
    services.installer = std::make_shared<DeviceInstallerService>(tools);
    IPAJobQueue queue(services);
    EXPECT_TRUE(SyncWait::run(queue.loadDevices(AppPlatform::ios)).isEmpty());
    EXPECT_EQ(queue.deviceListError(AppPlatform::ios),
              QStringLiteral("iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo "
                             "apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요."));

    answer("idevice.list", "00008130-000A1B2C3D4E5F60\n");
    answer("ideviceinfo.00008130-000A1B2C3D4E5F60", "Sora's iPhone\n");
    const QList<DeviceInfo> listed = SyncWait::run(queue.loadDevices(AppPlatform::ios));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().name, "Sora's iPhone");
    EXPECT_FALSE(queue.deviceListError(AppPlatform::ios));
    EXPECT_TRUE(calls("xcrun").isEmpty());
}
