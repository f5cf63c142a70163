#include "devices/DeviceInstaller.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace DeviceInstaller;

namespace {

QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }

} // namespace

TEST(DeviceTexts, labelsAndStateTexts) {
    struct Case {
        Device device;
        QString label;
        std::optional<QString> state;
    };
    const Device iphone{.id = "X", .name = "Jiwoo의 iPhone", .platform = AppPlatform::ios, .osVersion = "17.4.1",
                        .connection = "USB", .isAvailable = true, .state = "connected", .pairingState = "paired"};
    Device unpaired = iphone;
    unpaired.isAvailable = false;
    unpaired.pairingState = "unpaired";
    Device noTunnel = iphone;
    noTunnel.isAvailable = false;
    Device disconnected = iphone;
    disconnected.isAvailable = false;
    disconnected.state = "disconnected";
    disconnected.connection.clear();
    Device unavailable = disconnected;
    unavailable.state = "unavailable";
    unavailable.osVersion.clear();
    const Device pixel{.id = "R58M", .name = "SM G973F", .platform = AppPlatform::android, .connection = "USB",
                       .state = "unauthorized"};
    Device offline = pixel;
    offline.state = "offline";
    Device noPermissions = pixel;
    noPermissions.state = "no permissions";
    Device recovery = pixel;
    recovery.state = "recovery";
    Device ready = pixel;
    ready.isAvailable = true;
    ready.osVersion = "14";
    ready.state = "device";

    const Case cases[] = {
        {iphone, "Jiwoo의 iPhone · iOS 17.4.1 · USB", std::nullopt},
        {unpaired, "Jiwoo의 iPhone · iOS 17.4.1 · USB · 페어링 안 됨 (기기에서 신뢰 허용)", "페어링 안 됨 (기기에서 신뢰 허용)"},
        {noTunnel, "Jiwoo의 iPhone · iOS 17.4.1 · USB · 설치할 수 없는 기기", "설치할 수 없는 기기"},
        {disconnected, "Jiwoo의 iPhone · iOS 17.4.1 · 페어링됨 · 연결 끊김", "페어링됨 · 연결 끊김"},
        {unavailable, "Jiwoo의 iPhone · 연결 안 됨", "연결 안 됨"},
        {pixel, "SM G973F · USB · USB 디버깅 허용 안 됨 (기기에서 승인)", "USB 디버깅 허용 안 됨 (기기에서 승인)"},
        {offline, "SM G973F · USB · 오프라인 (응답 없음)", "오프라인 (응답 없음)"},
        {noPermissions, "SM G973F · USB · USB 접근 권한 없음", "USB 접근 권한 없음"},
        {recovery, "SM G973F · USB · 사용 불가 (recovery)", "사용 불가 (recovery)"},
        {ready, "SM G973F · Android 14 · USB", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.device.label(), c.label);
        EXPECT_EQ(c.device.stateText(), c.state) << c.label.toStdString();
    }

    Device devModeOff = iphone;
    devModeOff.developerModeStatus = "disabled";
    EXPECT_EQ(devModeOff.unavailableReason(),
              "개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 > 개인정보 보호 및 보안 > 개발자 모드를 켜야 "
              "설치됩니다.");
    EXPECT_EQ(iphone.unavailableReason(), std::nullopt);
    Device androidOff = ready;
    androidOff.developerModeStatus = "disabled";
    EXPECT_EQ(androidOff.unavailableReason(), std::nullopt);
    EXPECT_NE(qHash(iphone), qHash(unpaired));
}

TEST(DeviceTexts, devicectlErrorText) {
    EXPECT_EQ(devicectlErrorText(std::nullopt), std::nullopt);
    EXPECT_EQ(devicectlErrorText(QJsonObject()), std::nullopt);
    EXPECT_EQ(devicectlErrorText(object(R"({"code": 1000})")), "[1000] CoreDeviceError");
    // Two levels of underlying errors, one of them wrapped in an "error" member.
    const auto nested = object(R"({
        "code": 3002, "domain": "com.apple.dt.CoreDeviceError",
        "userInfo": {
            "NSLocalizedDescription": {"string": "Failed to install the app on the device."},
            "NSLocalizedFailureReason": {"string": "The app could not be verified."},
            "NSUnderlyingError": {"error": {
                "code": -402620395, "domain": "com.apple.dt.MobileDeviceErrorDomain",
                "userInfo": {
                    "NSLocalizedDescription": {"string": "A valid provisioning profile for this executable was not found."},
                    "NSUnderlyingError": {"code": 7, "userInfo": {"NSLocalizedDescription": {"string": "Deepest."}}}
                }}}
        }})");
    EXPECT_EQ(devicectlErrorText(nested),
              "[3002] Failed to install the app on the device. — The app could not be verified. — [-402620395] A valid "
              "provisioning profile for this executable was not found. — [7] Deepest.");
    // Values of the wrong JSON type count as absent.
    EXPECT_EQ(devicectlErrorText(object(R"({"code": "12", "userInfo": {"NSLocalizedDescription": "plain"}})")),
              std::nullopt);
}

TEST(DeviceTexts, devicectlInstallVerdicts) {
    const DevicectlInstallResult ok = parseDevicectlInstallResult(R"({"info": {"outcome": "success"}})", 0);
    EXPECT_TRUE(ok.succeeded);
    EXPECT_TRUE(ok.message.isEmpty());

    const DevicectlInstallResult unreadable = parseDevicectlInstallResult("", 1);
    EXPECT_FALSE(unreadable.succeeded);
    EXPECT_EQ(unreadable.message.text(), "설치 결과 JSON 을 읽지 못했습니다 (exit 1)");

    const DevicectlInstallResult quiet = parseDevicectlInstallResult(R"({"info": {"outcome": "failed"}})", 0);
    EXPECT_FALSE(quiet.succeeded);
    EXPECT_EQ(quiet.message.text(), "outcome=failed · exit 0");

    const DevicectlInstallResult notFound = parseDevicectlInstallResult(R"({"info": {"outcome": "failed"}, "error": {"code": 1000}})", 1);
    EXPECT_EQ(notFound.code, 1000);
    EXPECT_EQ(installFailureText(notFound).text(),
              "기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요 · [1000] CoreDeviceError");

    const auto devMode = parseDevicectlInstallResult(
        R"({"info": {"outcome": "failed"}, "error": {"code": 1000, "userInfo": {"NSLocalizedDescription": {"string": "Developer Mode is disabled"}}}})",
        1);
    EXPECT_EQ(StoredText::textOf(devMode.advice),
              "기기에서 개발자 모드를 켜세요 (설정 > 개인정보 보호 및 보안 > 개발자 모드)");
    EXPECT_EQ(
        installFailureText(DevicectlInstallResult{false, std::nullopt, QStringLiteral("plain"), std::nullopt}).text(),
        "plain");

    struct Advice {
        const char *message;
        std::optional<int> code;
        std::optional<QString> advice;
    };
    const QString signing = "서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App "
                            "Store 서명 빌드는 설치할 수 없습니다)";
    const Advice table[] = {
        {"The device was not found.", std::nullopt, "기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요"},
        {"Not a valid bundle", std::nullopt, "올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)"},
        {"The device is Locked.", std::nullopt, "기기 잠금을 해제한 뒤 다시 시도하세요"},
        {"ApplicationVerificationFailed", std::nullopt, signing},
        {"No provisioning profile found", std::nullopt, signing},
        {"The profile does not include this device", std::nullopt, signing},
        {"invalid code signature", std::nullopt, signing},
        {"Something else", 3002, std::nullopt},
    };
    for (const Advice &a : table)
        EXPECT_EQ(StoredText::textOf(devicectlFailureAdvice(a.message, a.code)), a.advice) << a.message;
}

TEST(DeviceTexts, adbInstallOutcomes) {
    struct Case {
        const char *output;
        int status;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"Performing Streamed Install\nSuccess\n", 0, std::nullopt},
        {"Performing Streamed Install\r\nadb: failed to install app.apk: Failure [INSTALL_FAILED_UPDATE_INCOMPATIBLE: "
         "Existing package com.example signatures do not match newer version; ignoring!]\n",
         1,
         "같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요 "
         "[INSTALL_FAILED_UPDATE_INCOMPATIBLE]"},
        {"Failure [INSTALL_FAILED_TEST_ONLY]", 1,
         "android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 "
         "허용) [INSTALL_FAILED_TEST_ONLY]"},
        {"adb: failed to install x.apk: Failure [INSTALL_FAILED_ABORTED: User rejected permissions]", 1,
         "failed to install x.apk: Failure [INSTALL_FAILED_ABORTED: User rejected permissions]"},
        {"adb: device 'R58M123' not found\n", 1, "기기를 찾지 못했습니다 · device 'R58M123' not found"},
        {"adb: no devices/emulators found", 1, "연결된 기기가 없습니다 · no devices/emulators found"},
        {"something\nerror: closed\nadb: last words\ntrailing", 1, "adb: last words"},
        {" \n", 0, "adb install 실패 (exit 0)"},
        {"Performing Streamed Install\nhmm", 255, "adb install 실패 (exit 255) · hmm"},
        {"Success", 1, "adb install 실패 (exit 1) · Success"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoredText::textOf(adbInstallOutcome(c.output, c.status)), c.text) << c.output;

    EXPECT_EQ(adbFailureCode("Failure [INSTALL_FAILED_OLDER_SDK]"), "INSTALL_FAILED_OLDER_SDK");
    EXPECT_EQ(adbFailureCode("x Failure [CODE with words]"), "CODE");
    EXPECT_EQ(adbFailureCode("Failure []"), std::nullopt);
    EXPECT_EQ(adbFailureCode("Failure"), std::nullopt);
    EXPECT_EQ(installFailureAdvice("INSTALL_PARSE_FAILED_NO_CERTIFICATES"), installFailureAdvice("INSTALL_FAILED_INVALID_APK"));
    EXPECT_EQ(installFailureAdvice("install_failed_older_sdk"), std::nullopt);
}

TEST(DeviceTexts, bundletoolErrors) {
    EXPECT_EQ(bundletoolErrorText("[BT:1.18.3] Error: The APKs cannot be signed.\nmore"), "The APKs cannot be signed.");
    EXPECT_EQ(bundletoolErrorText("[BT:1.18.3] Warning: x\n  Error: Keystore file not found"), "Keystore file not found");
    EXPECT_EQ(bundletoolErrorText("INFO: nothing\n"), std::nullopt);
}

TEST(DeviceTexts, commandLinesAndSignals) {
    EXPECT_EQ(commandLineText("/usr/bin/java", {"-jar", "/t/bt.jar", "--ks=/k/release.jks", "--ks-pass=pass:hunter2",
                                                "--key-pass=pass:k3y"})
                  .text(),
              "· 실행: /usr/bin/java -jar /t/bt.jar --ks=/k/release.jks --ks-pass=pass:•••• --key-pass=pass:••••");
    EXPECT_EQ(terminationText("/sdk/platform-tools/adb", {"-s", "X", "install"}, 9).text(),
              "adb 가 시그널 9 로 끝났습니다 (종료 코드 137) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다");
    EXPECT_TRUE(terminationText("/usr/bin/xcrun", {"devicectl", "device"}, 15)
                    .text()
                    .startsWith("xcrun devicectl 이 시그널 15 "));
    EXPECT_TRUE(terminationText("/usr/bin/xcrun", {"--sdk", "x"}, 15).text().startsWith("xcrun 이"));
    EXPECT_TRUE(
        terminationText("/jdk/bin/java", {"-jar", "/t/bt.jar"}, 6).text().startsWith("java (bundletool) 가 시그널 6 "));
}

TEST(DeviceTexts, artifactAndKeystoreChecks) {
    EXPECT_EQ(validateArtifact("  /out/App.APK \n", false), std::nullopt);
    EXPECT_EQ(validateArtifact("/out/App.ipa", false), std::nullopt);
    EXPECT_EQ(validateArtifact("/out/App.aab", true), std::nullopt);
    EXPECT_EQ(validateArtifact("/out/App.aab", false),
              "AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)");
    EXPECT_EQ(validateArtifact("/out/App.xcarchive", true), "설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)");
    EXPECT_EQ(validateArtifact(" \n", true), "설치할 산출물이 없습니다");
    EXPECT_EQ(artifactMissingText(), "산출물 파일을 찾을 수 없습니다");

    EXPECT_EQ(StoredText::textOf(validateKeystore({" \n", "", "", ""})), std::nullopt);
    EXPECT_EQ(StoredText::textOf(validateKeystore({"/nowhere/release.jks ", "key", "pw", ""})),
              "키스토어 파일이 없습니다: /nowhere/release.jks");
    const QString existing = QStringLiteral(DOVENRIK_SOURCE_DIR "/CMakeLists.txt");
    EXPECT_EQ(StoredText::textOf(validateKeystore({existing, " ", "pw", ""})), "키스토어 키 별칭(alias)을 입력하세요");
    EXPECT_EQ(StoredText::textOf(validateKeystore({existing, "key", "", ""})), "키스토어 비밀번호를 입력하세요");
    EXPECT_EQ(StoredText::textOf(validateKeystore({existing, "key", "pw", ""})), std::nullopt);
    EXPECT_EQ(javaPath(""), "/usr/bin/java");
    EXPECT_EQ(javaPath("/opt/jdk-17"), "/opt/jdk-17/bin/java");

    EXPECT_EQ(adbInstallArguments("S", "/a.apk", true), (QStringList{"-s", "S", "install", "-r", "-t", "/a.apk"}));
    EXPECT_EQ(adbInstallArguments("S", "/a.apk", false), (QStringList{"-s", "S", "install", "-r", "/a.apk"}));
    EXPECT_EQ(devicectlInstallArguments("D", "/w/A.app", "/w/install.json"),
              (QStringList{"devicectl", "device", "install", "app", "--device", "D", "/w/A.app", "--json-output",
                           "/w/install.json"}));
    const QStringList base{"-jar", "/bt.jar", "build-apks", "--bundle=/a.aab", "--output=/w/app.apks", "--mode=universal",
                           "--overwrite"};
    EXPECT_EQ(bundletoolArguments("/bt.jar", "/a.aab", "/w/app.apks", std::nullopt, {}), base);
    const Bundletool::KeystoreConfig blankPath{" ", "a", "p", "k"};
    EXPECT_EQ(bundletoolArguments("/bt.jar", "/a.aab", "/w/app.apks", blankPath, {}), base);
    const Bundletool::KeystoreConfig release{" /k/r.jks\n", " upload ", "p", "k"};
    const KeystorePasswordFiles files{"/w/ks", "/w/key"};
    const QStringList signing{"--ks=/k/r.jks", "--ks-key-alias=upload", "--ks-pass=file:/w/ks", "--key-pass=file:/w/key"};
    EXPECT_EQ(bundletoolArguments("/bt.jar", "/a.aab", "/w/app.apks", release, files), base + signing);
}
