#include "DeviceFakes.h"

#include "jobs/DeviceInstallerService.h"
#include "platform/AppPaths.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/inspection/TestZipWriter.h"

#include <QFileInfo>
#include <QTimer>

#include <mutex>

using namespace DeviceInstaller;

namespace {

// Collects the flow's log lines (they arrive from the runner's thread) and the controls it hands
// to the holder.
struct Sink {
    std::mutex lock;
    QStringList lines;
    QList<StoredText> stored; // the same lines as the log is given them
    int attached = 0;
    int released = 0;
    LogSink log() {
        return [this](const StoredText &line) {
            std::lock_guard guard(lock);
            lines << line.text();
            stored << line;
        };
    }
    ProcessRunner::ProcessHolder holder() {
        return [this](std::shared_ptr<ProcessRunner::RunControl> control) {
            std::lock_guard guard(lock);
            ++(control ? attached : released);
        };
    }
    QString text() {
        std::lock_guard guard(lock);
        return lines.join('\n');
    }
};

// The failure's words; every failure is also read again in English, as a job's failure line is
// after a language change, where no Korean may be left of it: the fake tools print none.
QString failureOf(QCoro::Task<void> task) {
    try {
        SyncWait::run(std::move(task));
    } catch (const DovenrikError &e) {
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        EXPECT_TRUE(english.installed());
        EXPECT_FALSE(ShownTexts::hasHangul(e.storedMessage().text())) << e.storedMessage().text().toStdString();
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

class DeviceInstall : public DeviceToolsFixture {
protected:
    QString artifact(const QString &name, const QList<QString> &entries = {}) {
        const QString path = dir.filePath("out/" + name);
        TestZipWriter zip;
        for (const QString &entry : entries)
            zip.add(entry, "x");
        if (entries.isEmpty())
            zip.add("AndroidManifest.xml", "x");
        TestSupport::writeFile(path, zip.finish());
        return path;
    }
    Sink sink;
};

TEST_F(DeviceInstall, ipaUnpacksAndInstallsTheFirstAppBundle) {
    const QString ipa = artifact("My App.ipa", {"Payload/B.app/Info.plist", "Payload/A.app/Info.plist", "Payload/readme.txt"});
    answer("xcrun.json", R"({"info": {"outcome": "success"}, "result": {"installedApplications": [{"bundleID": "com.example"}]}})");
    SyncWait::run(installIPA(ipa, "DEV-1", sink.log(), sink.holder(), nullptr, tools));

    const auto ditto = calls("ditto");
    ASSERT_EQ(ditto.size(), 1);
    EXPECT_EQ(ditto[0].mid(0, 3), (QStringList{"-x", "-k", ipa}));
    const QString unpacked = ditto[0][3];
    EXPECT_TRUE(QFileInfo(QFileInfo(unpacked).path()).fileName().startsWith("Dovenrik-install-"));
    const auto xcrun = calls("xcrun");
    ASSERT_EQ(xcrun.size(), 1);
    EXPECT_EQ(xcrun[0], devicectlInstallArguments("DEV-1", unpacked + "/Payload/A.app",
                                                  QFileInfo(unpacked).path() + "/install.json"));
    const QString log = sink.text();
    EXPECT_TRUE(log.startsWith("· IPA 압축 해제: My App.ipa\n· 실행: " + tools.ditto + " -x -k"));
    EXPECT_TRUE(log.contains("· 설치: A.app → DEV-1\n· 실행: " + tools.xcrun + " devicectl device install app"));
    EXPECT_TRUE(log.endsWith("✅ 설치 완료: A.app → DEV-1"));
    EXPECT_EQ(sink.attached, 2);
    EXPECT_EQ(sink.released, 2);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DeviceInstall, ipaFailures) {
    // No Payload folder: named after the IPA, and the work folder is gone.
    const QString empty = artifact("Empty.ipa", {"Other/thing.txt"});
    EXPECT_EQ(failureOf(installIPA(empty, "D", sink.log(), {}, nullptr, tools)),
              "IPA 안에서 Payload/*.app 을 찾지 못했습니다: Empty.ipa");
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_TRUE(calls("xcrun").isEmpty());

    // devicectl's verdict with its advice.
    const QString ipa = artifact("App.ipa", {"Payload/App.app/Info.plist"});
    answer("xcrun.json", R"({"info": {"outcome": "failed"}, "error": {"code": 3002, "userInfo": {
        "NSLocalizedDescription": {"string": "Failed to install the app on the device."},
        "NSUnderlyingError": {"error": {"code": -402620395, "userInfo": {"NSLocalizedDescription":
            {"string": "A valid provisioning profile for this executable was not found."}}}}}}})");
    answer("xcrun.exit", "1");
    EXPECT_EQ(failureOf(installIPA(ipa, "D", sink.log(), {}, nullptr, tools)),
              "devicectl 오류: 서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App "
              "Store 서명 빌드는 설치할 수 없습니다) · [3002] Failed to install the app on the device. — [-402620395] A "
              "valid provisioning profile for this executable was not found.");
    EXPECT_TRUE(leftovers().isEmpty());

    // A corrupt file, a missing one, and a system without ditto.
    TestSupport::writeFile(dir.filePath("out/Broken.ipa"), "not a zip");
    EXPECT_TRUE(failureOf(installIPA(dir.filePath("out/Broken.ipa"), "D", sink.log(), {}, nullptr, tools))
                    .startsWith("IPA 압축 해제 실패 (exit "));
    EXPECT_EQ(failureOf(installIPA(dir.filePath("out/Gone.ipa"), "D", sink.log(), {}, nullptr, tools)),
              "파일이 없습니다: " + dir.filePath("out/Gone.ipa"));
    tools.ditto = dir.filePath("no/ditto");
    EXPECT_TRUE(failureOf(installIPA(ipa, "D", sink.log(), {}, nullptr, tools)).startsWith("프로세스 실행 실패: "));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DeviceInstall, apkGoesThroughAdbInstall) {
    const QString apk = artifact("app-release.apk");
    SyncWait::run(installAPK(apk, "R58M12ABCDE", sdk(), sink.log(), sink.holder(), nullptr, tools));
    ASSERT_EQ(calls("adb").size(), 1);
    EXPECT_EQ(calls("adb")[0], (QStringList{"-s", "R58M12ABCDE", "install", "-r", "-t", apk}));
    EXPECT_EQ(sink.text(), "· 설치: app-release.apk → R58M12ABCDE\n· 실행: " + sdk() +
                               "/platform-tools/adb -s R58M12ABCDE install -r -t " + apk +
                               "\nPerforming Streamed Install\nSuccess\n✅ 설치 완료: app-release.apk → R58M12ABCDE");

    answer("adb.install", "adb: failed to install " + apk.toUtf8() +
                              ": Failure [INSTALL_FAILED_UPDATE_INCOMPATIBLE: Existing package com.example signatures "
                              "do not match newer version; ignoring!]\n");
    answer("adb.install.exit", "1");
    EXPECT_EQ(failureOf(installAPK(apk, "R58M12ABCDE", sdk(), sink.log(), {}, nullptr, tools)),
              "같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요 "
              "[INSTALL_FAILED_UPDATE_INCOMPATIBLE]");

    // A tool that a signal ends, outside any cancel.
    answer("adb.install.signal", "9");
    EXPECT_EQ(failureOf(installAPK(apk, "S", sdk(), sink.log(), {}, nullptr, tools)),
              "adb 가 시그널 9 로 끝났습니다 (종료 코드 137) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다");
    EXPECT_EQ(failureOf(installAPK(apk, "S", dir.filePath("no-sdk"), sink.log(), {}, nullptr, tools)),
              "adb (" + dir.filePath("no-sdk") + "/platform-tools/adb) 를 찾지 못했습니다. 설치 경로를 확인하세요.");
}

TEST_F(DeviceInstall, aabBuildsAUniversalApkSignedWithTheGivenKeystore) {
    const QString aab = artifact("app-release.aab");
    const QString keystore = dir.filePath("keys/release.jks");
    TestSupport::writeFile(keystore, "jks");
    const QString jar = dir.filePath("tools/bundletool-all-1.18.3.jar");
    TestSupport::writeFile(jar, "jar");
    const Bundletool::KeystoreConfig config{" " + keystore + "\n", " upload ", "s3cret pass", "k3y"};
    SyncWait::run(installAAB(aab, "emulator-5554", sdk(), jdk(), jar, config, sink.log(), sink.holder(), nullptr, tools));

    const auto java = calls("java");
    ASSERT_EQ(java.size(), 1);
    const QString work = QFileInfo(java[0][4].mid(QStringLiteral("--output=").size())).path();
    EXPECT_TRUE(QFileInfo(work).fileName().startsWith("Dovenrik-aab-install-"));
    EXPECT_EQ(java[0].mid(0, 9), (QStringList{"-jar", jar, "build-apks", "--bundle=" + aab, "--output=" + work + "/app.apks",
                                              "--mode=universal", "--overwrite", "--ks=" + keystore,
                                              "--ks-key-alias=upload"}));
    EXPECT_TRUE(java[0][9].startsWith("--ks-pass=file:"));
    EXPECT_TRUE(java[0][10].startsWith("--key-pass=file:"));
    // The password reaches bundletool through a file only the user can read, never the command line.
    EXPECT_EQ(TestSupport::readFile(control() + "/java.kspass"), "s3cret pass");
    const QString env = QString::fromUtf8(TestSupport::readFile(control() + "/java.env"));
    EXPECT_TRUE(env.contains("JAVA_HOME=" + jdk() + "\n"));
    EXPECT_TRUE(env.contains("PATH0=" + jdk() + "/bin\n"));
    EXPECT_TRUE(env.contains("LANG=en_US.UTF-8"));

    const auto adb = calls("adb");
    ASSERT_EQ(adb.size(), 1);
    EXPECT_EQ(adb[0], (QStringList{"-s", "emulator-5554", "install", "-r", work + "/universal.apk"}));
    const QString log = sink.text();
    EXPECT_FALSE(log.contains("s3cret"));
    EXPECT_FALSE(log.contains("k3y"));
    EXPECT_TRUE(log.startsWith("· 서명: " + keystore + " (alias upload)\n· bundletool build-apks (universal): app-release.aab\n· 실행: " +
                               jdk() + "/bin/java -jar"));
    EXPECT_TRUE(log.contains("--ks-pass=pass:•••• --key-pass=pass:••••"));
    EXPECT_TRUE(log.contains("· 실행: /usr/bin/unzip -o -j " + work + "/app.apks universal.apk -d " + work));
    EXPECT_TRUE(log.contains("· 설치: universal.apk → emulator-5554"));
    EXPECT_TRUE(log.endsWith("✅ 설치 완료: app-release.aab (universal APK) → emulator-5554"));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DeviceInstall, aabWithoutKeystore) {
    const QString aab = artifact("app.aab");
    const QString jar = dir.filePath("bt.jar");
    TestSupport::writeFile(jar, "jar");

    // No keystore and no debug keystore: unsigned, and a certificate failure says so.
    answer("adb.install", "Failure [INSTALL_PARSE_FAILED_NO_CERTIFICATES: Failed collecting certificates]\n");
    answer("adb.install.exit", "1");
    const Bundletool::KeystoreConfig blank{" ", "", "", ""};
    EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), jdk(), jar, blank, sink.log(), {}, nullptr, tools)),
              "APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요 [INSTALL_PARSE_FAILED_NO_CERTIFICATES] (서명되지 "
              "않은 APK · 키스토어를 지정하세요)");
    EXPECT_TRUE(sink.text().startsWith("⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어"));
    EXPECT_EQ(calls("java")[0].size(), 7); // no signing options
    EXPECT_TRUE(leftovers().isEmpty());

    // With the debug keystore bundletool signs by itself.
    TestSupport::writeFile(tools.homeFolder + "/.android/debug.keystore", "debug");
    sink.lines.clear();
    QFile::remove(control() + "/adb.install");
    QFile::remove(control() + "/adb.install.exit");
    SyncWait::run(installAAB(aab, "S", sdk(), jdk(), jar, std::nullopt, sink.log(), {}, nullptr, tools));
    EXPECT_TRUE(sink.text().startsWith("※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다"));
    EXPECT_EQ(calls("java")[1].size(), 7);

    // No Java home: the system's java, which reads the jar itself and reports what is wrong with it.
    if (QFileInfo("/usr/bin/java").isExecutable()) {
        EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), QString(), jar, std::nullopt, sink.log(), {}, nullptr, tools)),
                  "bundletool 실패: Invalid or corrupt jarfile " + jar);
    }

    // bundletool's own error line.
    answer("java.fail", "[BT:1.18.3] Error: The file '/x/app.aab' is not a valid App Bundle.\n");
    EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), jdk(), jar, std::nullopt, sink.log(), {}, nullptr, tools)),
              "bundletool 실패: The file '/x/app.aab' is not a valid App Bundle.");
    answer("java.fail", "Exception in thread main\n");
    EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), jdk(), jar, std::nullopt, sink.log(), {}, nullptr, tools)),
              "bundletool 실패: exit 1");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DeviceInstall, aabChecksComeBeforeAnyTool) {
    const QString aab = artifact("app.aab");
    const QString jar = dir.filePath("bt.jar");
    TestSupport::writeFile(jar, "jar");
    const QString keystore = dir.filePath("release.jks");
    TestSupport::writeFile(keystore, "jks");
    EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), jdk(), jar, Bundletool::KeystoreConfig{keystore, " ", "pw", ""},
                                   sink.log(), {}, nullptr, tools)),
              "키스토어 키 별칭(alias)을 입력하세요");
    EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), jdk(), dir.filePath("none.jar"), std::nullopt, sink.log(), {},
                                   nullptr, tools)),
              "bundletool.jar (" + dir.filePath("none.jar") + ") 를 찾지 못했습니다. 설치 경로를 확인하세요.");
    EXPECT_EQ(failureOf(installAAB(aab, "S", sdk(), dir.filePath("nojdk"), jar, std::nullopt, sink.log(), {}, nullptr,
                                   tools)),
              "java (" + dir.filePath("nojdk") + "/bin/java) 를 찾지 못했습니다. 설치 경로를 확인하세요.");
    EXPECT_TRUE(calls("java").isEmpty());
    EXPECT_TRUE(calls("adb").isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DeviceInstall, cancellingAHungBundletoolEndsTheFlowWithoutInstalling) {
    const QString aab = artifact("app.aab");
    const QString jar = dir.filePath("bt.jar");
    TestSupport::writeFile(jar, "jar");
    answer("java.sleep", "30");
    auto token = CancellationToken::create();
    // The cancel comes once bundletool is known to be running (the fake has written down its
    // call), however long a busy machine takes to start it.
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, [&] {
        if (QFileInfo::exists(control() + "/java.env")) {
            started.stop();
            token->cancel();
        }
    });
    started.start(10);
    EXPECT_THROW(SyncWait::run(installAAB(aab, "S", sdk(), jdk(), jar, std::nullopt, sink.log(), sink.holder(), token,
                                          tools)),
                 CancellationError);
    EXPECT_FALSE(woke("java")) << "the cancel, not the end of its sleep, ended bundletool";
    EXPECT_EQ(calls("java").size(), 1);
    EXPECT_TRUE(calls("adb").isEmpty());
    EXPECT_EQ(sink.attached, sink.released);
    EXPECT_TRUE(leftovers().isEmpty());

    // A hung adb install stops at the tool limit and says so.
    const QString apk = artifact("app.apk");
    answer("adb.install.sleep", "30");
    tools.installToolLimit = std::chrono::milliseconds(500);
    EXPECT_EQ(failureOf(installAPK(apk, "S", sdk(), sink.log(), {}, nullptr, tools)),
              "adb 가 1초 동안 응답하지 않아 중단했습니다");
    EXPECT_FALSE(woke("adb"));
}

TEST_F(DeviceInstall, keystorePasswordsSitInAFolderTheStartUpSweepRemovesAfterAKill) {
    const QString aab = artifact("app.aab");
    const QString jar = dir.filePath("bt.jar");
    TestSupport::writeFile(jar, "jar");
    const QString keystore = dir.filePath("keys/release.jks");
    TestSupport::writeFile(keystore, "jks");
    answer("java.sleep", "30");
    auto token = CancellationToken::create();
    // While bundletool runs, the password files are on disk: this is what a kill would leave,
    // and what the next start's sweep finds.
    QStringList swept;
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, [&] {
        if (QFileInfo::exists(control() + "/java.env")) {
            started.stop();
            swept = AppPaths::sweepLeftoverTemporaryFolders(temp());
            token->cancel();
        }
    });
    started.start(10);
    const Bundletool::KeystoreConfig config{keystore, "upload", "s3cret pass", "k3y"};
    EXPECT_THROW(SyncWait::run(installAAB(aab, "S", sdk(), jdk(), jar, config, sink.log(), sink.holder(), token, tools)),
                 CancellationError);
    // Kept in a variable: a loop over calls("java").first() would walk a list already destroyed.
    const QList<QStringList> javaCalls = calls("java");
    ASSERT_EQ(javaCalls.size(), 1);
    QString passwordFile;
    for (const QString &argument : javaCalls.first())
        if (argument.startsWith("--ks-pass=file:"))
            passwordFile = argument.mid(15);
    ASSERT_FALSE(passwordFile.isEmpty());
    const QString work = QFileInfo(passwordFile).absolutePath();
    EXPECT_TRUE(QFileInfo(work).fileName().startsWith("Dovenrik-aab-install-")) << work.toStdString();
    EXPECT_EQ(swept, QStringList{work});
    EXPECT_FALSE(QFileInfo::exists(passwordFile));
    EXPECT_TRUE(leftovers().isEmpty());
}

// The flows' own lines reach the job's log as what they say, so a finished job's lines read in
// the display language chosen after a restart; what the tools print stays as they printed it.
TEST_F(DeviceInstall, theFlowsOwnLinesAreKeptAsWhatTheySay) {
    answer("xcrun.json", R"({"info": {"outcome": "success"}})");
    const QString keystore = dir.filePath("keys/release.jks");
    TestSupport::writeFile(keystore, "jks");
    const QString jar = dir.filePath("tools/bt.jar");
    TestSupport::writeFile(jar, "jar");
    const Bundletool::KeystoreConfig config{keystore, "upload", "s3cret", ""};
    const QString ipa = artifact("App.ipa", {"Payload/App.app/Info.plist"});
    const QString apk = artifact("app.apk");
    const QString aab = artifact("app.aab");
    const struct {
        const char *name;
        std::function<QCoro::Task<void>(LogSink)> install;
        int ownLines; // the flow's words, the commands it runs among them
    } flows[] = {
        {"IPA", [&](LogSink log) { return installIPA(ipa, "DEV-1", log, {}, nullptr, tools); }, 5},
        {"APK", [&](LogSink log) { return installAPK(apk, "S", sdk(), log, {}, nullptr, tools); }, 3},
        {"AAB", [&](LogSink log) { return installAAB(aab, "S", sdk(), jdk(), jar, config, log, {}, nullptr, tools); },
         7},
    };
    for (const auto &flow : flows) {
        Sink flowSink;
        SyncWait::run(flow.install(flowSink.log()));
        QList<StoredText> own;
        QStringList printed;
        for (const StoredText &line : flowSink.stored) {
            if (line.isVerbatim())
                printed << line.text();
            else
                own << line;
        }
        EXPECT_EQ(own.size(), flow.ownLines) << flow.name << flowSink.text().toStdString();
        // Whatever is handed on as it is came from a tool: the fakes print no Korean.
        for (const QString &line : printed)
            EXPECT_FALSE(ShownTexts::hasHangul(line)) << flow.name << ": " << line.toStdString();
        if (QByteArray(flow.name) == "APK") {
            EXPECT_EQ(printed, (QStringList{"Performing Streamed Install", "Success"}));
        }
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        for (const StoredText &line : own)
            EXPECT_FALSE(ShownTexts::hasHangul(line.text())) << flow.name << ": " << line.text().toStdString();
    }
}

TEST_F(DeviceInstall, serviceChoosesTheFlowByArtifactKind) {
    DeviceInstallerService service(tools);
    const QString apk = artifact("app.apk");
    const DeviceInfo pixel{.name = "Pixel 8", .platform = AppPlatform::android, .isAvailable = true, .udid = "serial-9"};
    SyncWait::run(service.install(apk, pixel, sdk(), QString(), std::nullopt, sink.log(), {}, nullptr));
    EXPECT_EQ(calls("adb")[0].mid(0, 2), (QStringList{"-s", "serial-9"}));
    const QString aab = artifact("app.aab");
    EXPECT_EQ(failureOf(service.install(aab, pixel, sdk(), QString(), std::nullopt, sink.log(), {}, nullptr)),
              "bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기) 를 찾지 못했습니다. 설치 경로를 "
              "확인하세요.");
    EXPECT_EQ(failureOf(service.install(dir.filePath("out/App.xcarchive"), pixel, sdk(), QString(), std::nullopt,
                                        sink.log(), {}, nullptr)),
              "설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)");
    EXPECT_EQ(service.validateArtifact("x.aab", false),
              "AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)");
    EXPECT_EQ(DeviceInstallerService::javaHome(" /opt/jdk \n"), "/opt/jdk");
}
