#include "appstoreconnect/AppleConnectStore.h"
#include "ios/AltoolAppStoreUploader.h"
#include "jobs/StoreUpload.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using AppStoreUploader::Result;

namespace {

const QByteArray keyBody = "-----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49\n-----END PRIVATE KEY-----\n";

// One run of the fake xcrun as it recorded itself.
struct XcrunRun {
    QStringList args;
    QMap<QString, QString> seen;
};

using TestSupport::ScopedEnv;

struct AltoolFixture {
    QTemporaryDir dir;
    // Key folders are made in the system's temporary folder: a private one shows what is left.
    ScopedEnv tmp{"TMPDIR", QFile::encodeName(dir.filePath("tmp"))};
    QString ipa = dir.filePath("App.ipa");
    QString keyPath = dir.filePath("AuthKey_ABC123.p8");
    QString record = dir.filePath("xcrun.log");
    AppStoreUploader::Credentials credentials{"69a6de7e-0000-47e3-e053-5b8c7c11a4d1", "ABC123", keyPath};
    QMap<QString, QString> environment;
    AppStoreUploader::UploadTools tools;
    std::shared_ptr<CancellationToken> token = CancellationToken::create();
    QStringList log;
    QList<bool> holderCalls; // true for a control, false for the reset
    std::mutex logLock;

    AltoolFixture() {
        QDir().mkpath(dir.filePath("tmp"));
        TestSupport::writeFile(ipa, "PK\x03\x04 fake ipa");
        TestSupport::writeFile(keyPath, keyBody);
        environment.insert("PATH", QProcessEnvironment::systemEnvironment().value("PATH"));
        environment.insert("LANG", "C");
        environment.insert("FAKE_XCRUN_LOG", record);
        tools.xcrunPath = TestSupport::supportPath("appstoreconnect/xcrun");
        tools.killGrace = std::chrono::milliseconds(500);
    }

    QCoro::Task<Result> start(bool validateFirst, bool legacy) {
        const AppStoreUploader::LogLine sink = [this](const StoredText &line) {
            std::lock_guard lock(logLock);
            log << line.text();
        };
        const auto holder = [this](std::shared_ptr<ProcessRunner::RunControl> control) { holderCalls << bool(control); };
        return AppStoreUploader::uploadWithAltool(ipa, credentials, validateFirst, legacy, sink,
                                                  AppStoreUploader::lineRunner(sink, holder, token, tools.killGrace),
                                                  environment, token, tools);
    }
    Result upload(bool validateFirst = false, bool legacy = false) { return SyncWait::run(start(validateFirst, legacy)); }

    QList<XcrunRun> runs() const {
        QList<XcrunRun> result;
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        XcrunRun current;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line == "end") {
                result << current;
                current = {};
            } else if (line.startsWith("arg:")) {
                current.args << line.mid(4);
            } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
                current.seen.insert(line.left(colon), line.mid(colon + 1));
            }
        }
        return result;
    }
    QStringList leftKeyFolders() const {
        return QDir(dir.filePath("tmp")).entryList({"Dovenrik-altool-key-*"}, QDir::AllEntries | QDir::Hidden);
    }
    QStringList expectedArgs(const char *action, bool legacy) const {
        QStringList args{"altool", action, "-f", ipa, "-t", "ios", "--apiKey", "ABC123", "--apiIssuer",
                         credentials.issuerID, "--output-format", "json"};
        if (legacy)
            args << "--use-old-altool";
        return args;
    }
};

} // namespace

TEST(AltoolUpload, RunsXcrunWithTheKeyInAPrivateFolderThatIsRemovedAfterwards) {
    const struct {
        bool validateFirst, legacy;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &c : cases) {
        const std::string name = "validate " + std::to_string(c.validateFirst) + " legacy " + std::to_string(c.legacy);
        AltoolFixture f;
        const Result result = f.upload(c.validateFirst, c.legacy);
        EXPECT_TRUE(result.success) << name << " " << result.summaryTitle().toStdString();
        EXPECT_EQ(result.deliveryID, QStringLiteral("6b0f3c9e-8d8a-4c57-9b8e-2a7f1e0d4c31")) << name;

        const QList<XcrunRun> runs = f.runs();
        ASSERT_EQ(runs.size(), c.validateFirst ? 2 : 1) << name;
        if (c.validateFirst) {
            EXPECT_EQ(runs[0].args, f.expectedArgs("--validate-app", c.legacy)) << name;
        }
        EXPECT_EQ(runs.last().args, f.expectedArgs("--upload-app", c.legacy)) << name;
        for (const XcrunRun &run : runs) {
            EXPECT_EQ(run.seen.value("lang"), "en_US.UTF-8") << name;
            EXPECT_EQ(run.seen.value("dirmode"), "700") << name;
            EXPECT_EQ(run.seen.value("filemode"), "600") << name;
            EXPECT_EQ(run.seen.value("key"), QString::fromUtf8(keyBody).replace('\n', '|')) << name;
            EXPECT_TRUE(run.seen.value("keysdir").startsWith(f.dir.filePath("tmp/Dovenrik-altool-key-"))) << name;
            EXPECT_FALSE(QFileInfo::exists(run.seen.value("keysdir"))) << name;
        }
        EXPECT_TRUE(f.leftKeyFolders().isEmpty()) << name;

        EXPECT_EQ(f.log.contains("업로드: 검증 중…"), c.validateFirst) << name;
        EXPECT_EQ(f.log.contains("· App Store 검증 통과 · 업로드를 시작합니다"), c.validateFirst) << name;
        EXPECT_TRUE(f.log.contains("· 실행: " + f.tools.xcrunPath + " " + runs.last().args.join(' '))) << name;
        EXPECT_TRUE(f.log.contains("UPLOAD SUCCEEDED with no errors")) << name; // tool output streams to the log
        EXPECT_FALSE(f.log.join('\n').contains("MIGTAgEAMBMGByqGSM49")) << name;
        EXPECT_EQ(f.holderCalls, (c.validateFirst ? QList<bool>{true, false, true, false} : QList<bool>{true, false}))
            << name;
    }
}

TEST(AltoolUpload, AFailedValidationEndsTheRunWithoutAnUpload) {
    AltoolFixture f;
    f.environment.insert("FAKE_XCRUN_VALIDATE", "failure");
    const Result result = f.upload(true);
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.validatedOnly);
    // The tool's long error line is cut at 160 characters in the title.
    const QString error = "Validation failed (90161) Invalid Provisioning Profile. The provisioning profile included in "
                          "the bundle com.example.app [Payload/App.app] is invalid. [Missing code-signing certificate].";
    EXPECT_EQ(result.errors.value(0).text(), error);
    EXPECT_EQ(result.summaryTitle(), "검증 실패 · " + error.left(160) + "…");
    ASSERT_EQ(f.runs().size(), 1);
    EXPECT_EQ(f.runs()[0].args.value(1), "--validate-app");
    EXPECT_FALSE(f.log.contains("· App Store 검증 통과 · 업로드를 시작합니다"));
    EXPECT_TRUE(f.leftKeyFolders().isEmpty());
}

TEST(AltoolUpload, KnownEngineErrorsCarryTheAdviceAndOtherFailuresDoNot) {
    const struct {
        const char *mode;
        bool legacy;
        QString firstError;
        bool advice;
    } cases[] = {
        {"bundleid409", false,
         "The bundle identifier cannot be changed from the current value, 'com.example.app'. If you want to change your "
         "bundle identifier, you will need to create a new application in App Store Connect. (409)",
         true},
        {"appleid", false, "Failed to determine the appleID for bundle com.example.app (-19237)", true},
        {"bundleid409", true,
         "The bundle identifier cannot be changed from the current value, 'com.example.app'. If you want to change your "
         "bundle identifier, you will need to create a new application in App Store Connect. (409)",
         false},
        {"failure", false,
         "Redundant Binary Upload. You've already uploaded a build with build number '42' for version number '1.0'. "
         "(90189)",
         false},
    };
    for (const auto &c : cases) {
        AltoolFixture f;
        f.environment.insert("FAKE_XCRUN_UPLOAD", c.mode);
        const Result result = f.upload(false, c.legacy);
        EXPECT_FALSE(result.success) << c.mode;
        EXPECT_EQ(result.errors.value(0).text(), c.firstError) << c.mode;
        EXPECT_EQ(result.notes.contains(Result::engineAdviceNote()), c.advice) << c.mode << " legacy " << c.legacy;
        EXPECT_FALSE(result.outputTail.isEmpty()) << c.mode;
        EXPECT_TRUE(f.leftKeyFolders().isEmpty()) << c.mode;
    }
}

TEST(AltoolUpload, FailsWithAClearTextBeforeRunningAnything) {
    const struct {
        const char *name;
        std::function<void(AltoolFixture &)> arrange;
        std::function<QString(const AltoolFixture &)> error;
    } cases[] = {
        {"IPA gone", [](AltoolFixture &f) { QFile::remove(f.ipa); },
         [](const AltoolFixture &f) { return "업로드할 IPA 파일이 없습니다: " + f.ipa; }},
        {"no xcrun on this machine", [](AltoolFixture &f) { f.tools.xcrunPath = f.dir.filePath("no/xcrun"); },
         [](const AltoolFixture &f) {
             return "xcrun 을 찾지 못했습니다 (" + f.dir.filePath("no/xcrun") +
                    "). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.";
         }},
        {"key file gone and no vault", [](AltoolFixture &f) { QFile::remove(f.keyPath); },
         [](const AltoolFixture &f) { return "API 키 파일(.p8)을 읽을 수 없습니다: " + f.keyPath; }},
        {"bad key ID", [](AltoolFixture &f) { f.credentials.keyID = "../ABC"; },
         [](const AltoolFixture &) { return QStringLiteral("App Store Connect API 키 ID 형식을 확인하세요: ../ABC"); }},
    };
    for (const auto &c : cases) {
        AltoolFixture f;
        c.arrange(f);
        const Result result = f.upload(true);
        EXPECT_FALSE(result.success) << c.name;
        EXPECT_FALSE(result.validatedOnly) << c.name;
        EXPECT_EQ(StoredText::texts(result.errors), QStringList{c.error(f)}) << c.name;
        EXPECT_EQ(result.summaryTitle(), "업로드 실패 · " + c.error(f)) << c.name;
        EXPECT_TRUE(f.runs().isEmpty()) << c.name;
        EXPECT_TRUE(f.leftKeyFolders().isEmpty()) << c.name;
    }
}

TEST(AltoolUpload, ACancelStopsTheRunningToolAndRemovesTheKey) {
    AltoolFixture f;
    f.environment.insert("FAKE_XCRUN_UPLOAD", "hang");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (f.runs().size() == 2) // the upload after the validation, which hangs
            f.token->cancel();
    });
    poll.start(20);
    EXPECT_THROW(f.upload(true), CancellationError);
    EXPECT_FALSE(QFileInfo::exists(f.record + ".woke")) << "the cancel, not the end of its sleep, ended the upload";
    const QList<XcrunRun> runs = f.runs();
    ASSERT_EQ(runs.size(), 2); // validated, then cancelled during the upload
    const pid_t pid = runs.last().seen.value("pid").toInt();
    ASSERT_GT(pid, 0);
    EXPECT_NE(::kill(pid, 0), 0); // reaped, not left running
    EXPECT_TRUE(f.leftKeyFolders().isEmpty());
    EXPECT_EQ(f.holderCalls.last(), false);
}

TEST(AltoolUpload, ACancelBeforeTheFirstRunStartsNothing) {
    AltoolFixture f;
    f.token->cancel();
    EXPECT_THROW(f.upload(true), CancellationError);
    EXPECT_TRUE(f.runs().isEmpty());
    EXPECT_TRUE(f.leftKeyFolders().isEmpty());
}

// The whole road of an upload started from a finished job: the team's stored key, the new
// engine's known lookup error, and the one retry on the old engine that delivers the build.
TEST(AltoolUpload, StoreUploadRetriesOnTheOldEngineThroughTheRealUploader) {
    AltoolFixture f;
    ScopedEnv log("FAKE_XCRUN_LOG", QFile::encodeName(f.record));
    ScopedEnv upload("FAKE_XCRUN_UPLOAD", "bundleid409");
    ScopedEnv legacy("FAKE_XCRUN_LEGACY", "success");
    Defaults defaults(f.dir.filePath("defaults.json"));
    AppleConnectCredentials set;
    set.issuerID = f.credentials.issuerID;
    set.keyID = "ABC123";
    set.keyPath = f.keyPath;
    set.teamID = "TEAM123456";
    AppleConnectStore::saveKeySets({set}, defaults);
    StoreUpload store(defaults, std::make_shared<AltoolAppStoreUploader>(f.tools), nullptr);

    IPAJobSpec spec;
    spec.exportMethod = IPAExportMethod::appStore;
    spec.appStoreUpload.enabled = true;
    spec.appStoreUpload.method = AppStoreUploader::Method::altool;
    spec.appStoreUpload.validateFirst = true;
    auto batcher = IPALogBatcher::create();
    QStringList lines;
    QList<StoredText> own; // the program's own lines, as the job keeps them
    batcher->onFlush = [&](const QString &batch) { lines << batch.split('\n'); };
    batcher->onOwnLine = [&](const StoredText &line) {
        lines << line.text();
        own << line;
    };
    const auto outcome = SyncWait::run(store.uploadToStore(f.ipa, ArchiveJobSpec(spec), {}, "TEAM123456", batcher,
                                                           [](std::shared_ptr<ProcessRunner::RunControl>) {}, f.token));
    batcher->flush();
    TestSupport::waitUntil([&] { return lines.contains("✅ App Store 업로드 완료 · Delivery 6b0f3c9e"); });

    EXPECT_EQ(outcome.kind, JobPostProcessingUploadOutcome::Kind::appStore);
    ASSERT_TRUE(outcome.appStoreResult);
    EXPECT_TRUE(outcome.appStoreResult->success);
    const QList<XcrunRun> runs = f.runs();
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[1].args, f.expectedArgs("--upload-app", false));
    EXPECT_EQ(runs[3].args, f.expectedArgs("--upload-app", true));
    const auto at = [&](const QString &line) { return lines.indexOf(line); };
    EXPECT_EQ(lines.value(0), "업로드: App Store · altool · 검증 후 업로드…");
    EXPECT_GE(at("※ " + Result::engineAdviceNote().text()), 0);
    EXPECT_GT(at("※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다"),
              at("※ " + Result::engineAdviceNote().text()));
    EXPECT_GT(at("✅ App Store 업로드 완료 · Delivery 6b0f3c9e"), at("UPLOAD SUCCEEDED with no errors"));
    EXPECT_TRUE(f.leftKeyFolders().isEmpty());

    // Every line the uploaders word themselves is kept as what it says, so a finished job's lines
    // read in the display language chosen after a restart; the tools' lines stay as they printed
    // them, and a line with no words of the program's (the IPA's path) needs nothing kept.
    const QStringList failures = lines.filter(QRegularExpression("^❌ 업로드 실패 · .*bundle identifier"));
    ASSERT_EQ(failures.size(), 1);
    const QStringList ownWords = {"업로드: App Store · altool · 검증 후 업로드…",
                                  "업로드: 검증 중…",
                                  "· App Store 검증 통과 · 업로드를 시작합니다",
                                  failures[0],
                                  "※ " + Result::engineAdviceNote().text(),
                                  "※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다",
                                  "업로드: App Store · altool (옛 엔진) · 검증 후 업로드…",
                                  "업로드: 검증 중…",
                                  "· App Store 검증 통과 · 업로드를 시작합니다",
                                  "✅ App Store 업로드 완료 · Delivery 6b0f3c9e"};
    // The process runner's echo of each xcrun run is kept as what it says too.
    const QStringList ownShown = StoredText::texts(own);
    EXPECT_EQ(ownShown.filter(QRegularExpression("^· 실행: .*xcrun")).size(), runs.size());
    QStringList ownUploaderWords = ownShown;
    ownUploaderWords.removeIf([](const QString &line) { return line.startsWith("· 실행: "); });
    EXPECT_EQ(ownUploaderWords, ownWords);
    for (const StoredText &line : own)
        EXPECT_FALSE(line.isVerbatim()) << line.text().toStdString();
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    for (const StoredText &line : own)
        EXPECT_FALSE(ShownTexts::hasHangul(line.text())) << line.text().toStdString();
    EXPECT_EQ(own.last().text(), "✅ App Store upload complete · Delivery 6b0f3c9e");
}

// The program's own uploader on a machine without Xcode (its xcrun is not there, whatever this
// machine has) ends in a failure that says why.
TEST(AltoolUpload, WithoutXcodeTheAppsUploaderFailsWithAKoreanReason) {
    AltoolFixture f;
    AppStoreUploader::UploadTools tools;
    tools.xcrunPath = f.dir.filePath("Xcode.app/usr/bin/xcrun");
    AltoolAppStoreUploader uploader(tools);
    const Result result = SyncWait::run(uploader.uploadToAppStore(f.ipa, f.credentials, {}, {}, f.environment, false,
                                                                  false, f.token));
    EXPECT_EQ(StoredText::texts(result.errors), QStringList{"xcrun 을 찾지 못했습니다 (" + tools.xcrunPath +
                                                            "). App Store 업로드에는 Xcode 가 "
                                                            "설치된 Mac 이 필요합니다."});
}
