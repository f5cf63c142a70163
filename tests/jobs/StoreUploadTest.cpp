#include "JobQueueFakes.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/StoreUpload.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "base/TextRules.h"
#include "play/PlayPublisher.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = JobPostProcessingUploadOutcome::Kind;

// What one altool upload call returns: a result, or an error to throw. cancelDuring cancels
// the upload's token while the call runs, as a user pressing cancel would.
struct AltoolAnswer {
    AppStoreUploader::Result result;
    std::optional<QString> failure;
    bool throwCancellation = false;
    bool cancelDuring = false;
};

struct AltoolCall {
    AppStoreUploader::Credentials credentials;
    bool legacy = false;
    bool validateFirst = false;
    bool hasPath = false;
};

class FakeAltool : public AppStoreAltoolUploader {
public:
    QList<AltoolAnswer> answers;
    QList<AltoolCall> calls;
    // When set, the call runs this shell command through the real process runner first, so a
    // cancel from the panel has a real process to stop.
    QString script;

    QCoro::Task<AppStoreUploader::Result>
    uploadToAppStore(QString ipaPath, AppStoreUploader::Credentials credentials, AppStoreUploader::LogLine log,
                     ProcessRunner::ProcessHolder holder, QMap<QString, QString> environment, bool legacyEngine,
                     bool validateFirst, std::shared_ptr<CancellationToken> cancellation) override {
        calls << AltoolCall{credentials, legacyEngine, validateFirst, environment.contains(QStringLiteral("PATH"))};
        const AltoolAnswer answer = answers.isEmpty() ? AltoolAnswer{} : answers.takeFirst();
        if (!script.isEmpty()) {
            auto running = ProcessRunner::runProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, {},
                                                     nullptr, holder, cancellation);
            const ProcessRunner::Result ran = co_await std::move(running);
            log(QStringLiteral("exit %1").arg(ran.status));
        }
        log(QStringLiteral("altool: ") + ipaPath);
        if (answer.cancelDuring)
            cancellation->cancel();
        if (answer.throwCancellation)
            throw CancellationError();
        if (answer.failure)
            throw DovenrikError(*answer.failure);
        co_return answer.result;
    }
};

class FakePlay : public PlayPublishStep {
public:
    std::optional<PlayPublisher::UploadResult> result;
    std::function<void()> failure; // throws
    QList<APKArchiveExporter::PlayPublishArguments> calls;

    QCoro::Task<PlayPublisher::UploadResult> publishToPlay(APKArchiveExporter::PlayPublishArguments arguments,
                                                           std::shared_ptr<CancellationToken>) override {
        calls << arguments;
        arguments.log(QStringLiteral("· Play 편집 열기"));
        arguments.progress(30, 100);
        arguments.progress(80, 100);
        if (failure)
            failure();
        co_return result.value_or(PlayPublisher::UploadResult{});
    }
};

AppStoreUploader::Result failedWithAdvice() {
    AppStoreUploader::Result r;
    r.errors = {QStringLiteral("The bundle identifier cannot be changed")};
    r.notes = {AppStoreUploader::Result::engineAdviceNote()};
    return r;
}

AppStoreUploader::Result delivered(const QString &id) {
    AppStoreUploader::Result r;
    r.success = true;
    r.deliveryID = id;
    return r;
}

struct UploadFixture {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("defaults.json"))};
    std::shared_ptr<FakeAltool> altool = std::make_shared<FakeAltool>();
    std::shared_ptr<FakePlay> play = std::make_shared<FakePlay>();
    std::shared_ptr<StoreUpload> upload = std::make_shared<StoreUpload>(defaults, altool, play);
    std::shared_ptr<CancellationToken> token = CancellationToken::create();
    QStringList lines;
    QList<StoredText> own; // the program's own lines among them, as the job keeps them

    // A stored key set whose key file exists unless told otherwise.
    AppleConnectCredentials keySet(const QString &keyID, const QString &team, bool withFile = true) {
        AppleConnectCredentials set;
        set.issuerID = QStringLiteral("issuer-") + keyID;
        set.keyID = keyID;
        set.keyPath = dir.filePath(QStringLiteral("AuthKey_%1.p8").arg(keyID));
        set.teamID = team;
        if (withFile)
            TestSupport::writeFile(set.keyPath, "key");
        return set;
    }

    IPAJobSpec ipaSpec() {
        IPAJobSpec s;
        s.exportMethod = IPAExportMethod::appStore;
        return s;
    }

    APKJobSpec aabSpec() {
        APKJobSpec s;
        s.product = APKBuildProduct::aab;
        s.applicationId = QStringLiteral("com.example.app");
        s.play.enabled = true;
        s.play.serviceAccountPath = dir.filePath(QStringLiteral("service.json"));
        s.play.track = QStringLiteral("beta");
        TestSupport::writeFile(s.play.serviceAccountPath, "{}");
        return s;
    }

    JobPostProcessingUploadOutcome run(const ArchiveJobSpec &spec, const QString &resolvedTeam = {},
                                       const QStringList &extras = {}) {
        auto batcher = IPALogBatcher::create();
        batcher->onFlush = [this](const QString &batch) { lines << batch.split(QLatin1Char('\n')); };
        batcher->onOwnLine = [this](const StoredText &line) {
            lines << line.text();
            own << line;
        };
        const QString artifact = dir.filePath(spec.isIPA() ? QStringLiteral("App.ipa") : QStringLiteral("app.aab"));
        auto outcome = SyncWait::run(upload->uploadToStore(artifact, spec, extras, resolvedTeam, batcher,
                                                           [](std::shared_ptr<ProcessRunner::RunControl>) {}, token));
        TestSupport::deliverLog(batcher);
        return outcome;
    }
    int indexOf(const QString &prefix) const {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return i;
        return -1;
    }
};

} // namespace

TEST(StoreUpload, FindsTheUploadKeyInTheDocumentedOrder) {
    struct Case {
        const char *name;
        QList<std::tuple<QString, QString, bool>> stored; // key ID, team, key file present
        QString selected;
        std::optional<AppStoreUploader::Credentials> options;
        QString resolvedTeam;
        QString specTeam;
        std::optional<QString> expectedKey; // none: noAPIKey
        bool fromOptions = false;           // the options' credentials, unchanged
    };
    const auto creds = [](const char *key) {
        return AppStoreUploader::Credentials::make(QStringLiteral("spec-issuer"), QString::fromUtf8(key),
                                                   QStringLiteral("/keys/spec.p8"));
    };
    const QList<Case> cases = {
        {"selected key set when nothing else names a key", {{"K1", "T9", true}}, "K1", std::nullopt, "", "", "K1"},
        {"no key of the resolved team and the selection is another team's",
         {{"K1", "T2", true}}, "K1", std::nullopt, "T1", "", std::nullopt},
        {"unknown options key ID loses to the team's stored key",
         {{"K2", "T1", true}}, "", creds("KX"), "T1", "", "K2"},
        {"options credentials with an empty key ID are used as they are",
         {{"K2", "T2", true}}, "", creds(""), "T1", "", "", true},
        {"options key ID found among the stored sets wins over the team",
         {{"K1", "T1", true}, {"K2", "T2", true}}, "", creds(" K2 "), "T1", "", "K2"},
        {"a blank resolved team falls back to the job spec's team",
         {{"K1", "T1", true}, {"K3", "T3", true}}, "K1", std::nullopt, " \n", "T3", "K3"},
        {"the team's complete key set comes before an incomplete one",
         {{"K4", "T4", false}, {"K5", "T4 ", true}}, "", std::nullopt, "T4", "", "K5"},
        {"a selected key set without a team serves any team",
         {{"K6", "", true}}, "K6", std::nullopt, "T7", "", "K6"},
        {"nothing stored and no options", {}, "", std::nullopt, "T1", "T1", std::nullopt},
    };
    for (const Case &c : cases) {
        UploadFixture f;
        QList<AppleConnectCredentials> sets;
        for (const auto &[key, team, file] : c.stored)
            sets << f.keySet(key, team, file);
        AppleConnectStore::saveKeySets(sets, f.defaults);
        if (!c.selected.isEmpty())
            f.defaults.setString(AppleConnectStore::selectedKeyIDKey, c.selected);
        IPAJobSpec spec = f.ipaSpec();
        spec.teamID = c.specTeam;
        spec.appStoreUpload.credentials = c.options;
        f.altool->answers = {{delivered(QStringLiteral("d")), {}, false, false}};

        const auto outcome = f.run(ArchiveJobSpec(spec), c.resolvedTeam);
        if (!c.expectedKey) {
            EXPECT_EQ(outcome.kind, Kind::noAPIKey) << c.name;
            EXPECT_TRUE(f.altool->calls.isEmpty()) << c.name;
            EXPECT_TRUE(f.lines.isEmpty()) << c.name; // the queue logs the missing-key line
            continue;
        }
        ASSERT_EQ(f.altool->calls.size(), 1) << c.name;
        EXPECT_EQ(f.altool->calls[0].credentials.keyID, *c.expectedKey) << c.name;
        if (c.fromOptions) {
            EXPECT_EQ(f.altool->calls[0].credentials, *c.options) << c.name;
        } else {
            EXPECT_EQ(f.altool->calls[0].credentials.issuerID, QStringLiteral("issuer-") + *c.expectedKey) << c.name;
        }
        EXPECT_EQ(outcome.kind, Kind::appStore) << c.name;
    }
}

TEST(StoreUpload, RetriesOnceOnTheOldEngineOnlyWhenTheNewOneHitItsKnownError) {
    AppStoreUploader::Result markerInOutput = failedWithAdvice();
    markerInOutput.outputLines = {QStringLiteral("No ERRORS Uploading 'App.ipa'")};
    AppStoreUploader::Result withDelivery = failedWithAdvice();
    withDelivery.deliveryID = QStringLiteral("0f1e2d3c-aaaa-bbbb-cccc-000000000000");
    AppStoreUploader::Result plainFailure;
    plainFailure.errors = {QStringLiteral("Invalid provisioning profile")};
    const struct {
        const char *name;
        bool legacyFromStart;
        AppStoreUploader::Result first;
        bool retried;
    } cases[] = {
        {"engine advice on the new engine", false, failedWithAdvice(), true},
        {"legacy engine from the start", true, failedWithAdvice(), false},
        {"success marker in any letter case", false, markerInOutput, false},
        {"delivery id known", false, withDelivery, false},
        {"failure without the advice", false, plainFailure, false},
    };
    for (const auto &c : cases) {
        UploadFixture f;
        AppleConnectStore::saveKeySets({f.keySet(QStringLiteral("K1"), QStringLiteral("T1"))}, f.defaults);
        IPAJobSpec spec = f.ipaSpec();
        spec.appStoreUpload.useLegacyAltool = c.legacyFromStart;
        spec.appStoreUpload.validateFirst = true;
        const AppStoreUploader::Result second = delivered(QStringLiteral("9a8b7c6d-0000-1111-2222-333333333333"));
        f.altool->answers = {{c.first, {}, false, false}, {second, {}, false, false}};

        const auto outcome = f.run(ArchiveJobSpec(spec), QStringLiteral("T1"));
        EXPECT_EQ(f.altool->calls.size(), c.retried ? 2 : 1) << c.name;
        const QString engine = c.legacyFromStart ? QStringLiteral("altool (옛 엔진)") : QStringLiteral("altool");
        EXPECT_EQ(f.lines.value(0), QStringLiteral("업로드: App Store · %1 · 검증 후 업로드…").arg(engine)) << c.name;
        EXPECT_EQ(f.lines.value(1), QStringLiteral("· IPA: ") + f.dir.filePath("App.ipa")) << c.name;
        EXPECT_TRUE(f.altool->calls[0].validateFirst && f.altool->calls[0].hasPath) << c.name;
        EXPECT_EQ(f.altool->calls[0].legacy, c.legacyFromStart) << c.name;
        const int notice = f.indexOf(QStringLiteral("※ altool 새 엔진의 앱 조회 오류라"));
        if (c.retried) {
            EXPECT_TRUE(f.altool->calls[1].legacy) << c.name;
            EXPECT_EQ(outcome.appStoreResult, second) << c.name;
            ASSERT_GT(notice, 0) << c.name;
            EXPECT_LT(f.indexOf(QStringLiteral("❌ 업로드 실패 · The bundle identifier")), notice) << c.name;
            EXPECT_EQ(f.lines.value(notice + 1), QStringLiteral("업로드: App Store · altool (옛 엔진) · 검증 후 업로드…"))
                << c.name;
            EXPECT_EQ(f.lines.value(notice + 2), QStringLiteral("· IPA: ") + f.dir.filePath("App.ipa")) << c.name;
            EXPECT_EQ(f.lines.last(), QStringLiteral("✅ App Store 업로드 완료 · Delivery 9a8b7c6d")) << c.name;
        } else {
            EXPECT_EQ(outcome.appStoreResult, c.first) << c.name;
            EXPECT_EQ(notice, -1) << c.name;
        }
        EXPECT_EQ(outcome.kind, Kind::appStore) << c.name;
    }
}

TEST(StoreUpload, ACancelDuringTheFirstUploadStartsNoRetry) {
    UploadFixture f;
    AppleConnectStore::saveKeySets({f.keySet(QStringLiteral("K1"), QStringLiteral("T1"))}, f.defaults);
    f.altool->answers = {{failedWithAdvice(), {}, false, true}, {delivered("x"), {}, false, false}};
    const auto outcome = f.run(ArchiveJobSpec(f.ipaSpec()), QStringLiteral("T1"));
    EXPECT_EQ(outcome.kind, Kind::cancelled);
    EXPECT_EQ(f.altool->calls.size(), 1);
    EXPECT_GE(f.indexOf(QStringLiteral("❌ 업로드 실패")), 0); // the first result's lines stay
    EXPECT_EQ(f.indexOf(QStringLiteral("※ altool 새 엔진의")), -1);
}

TEST(StoreUpload, ThrownErrorsEndAsCancelledOrAsAFailedResult) {
    const struct {
        const char *name;
        AltoolAnswer answer;
        bool noUploader;
        Kind kind;
        std::optional<QString> lastLine;
        StoredText error; // a tool's failure as it said it, the program's own as what it says
    } cases[] = {
        {"cancellation error", {{}, {}, true, false}, false, Kind::cancelled, "⏹ App Store 업로드를 취소했습니다.", {}},
        {"other error after a cancel", {{}, QStringLiteral("xcrun: killed"), false, true}, false, Kind::cancelled,
         std::nullopt, {}},
        {"other error", {{}, QStringLiteral("프로세스 실행 실패: no xcrun"), false, false}, false, Kind::appStore,
         "❌ App Store 업로드 실패: 프로세스 실행 실패: no xcrun", QStringLiteral("프로세스 실행 실패: no xcrun")},
        {"no altool runner in this program", {}, true, Kind::appStore,
         "❌ App Store 업로드 실패: 이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다",
         StoredText::translated("StoreUpload", "이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다")},
    };
    for (const auto &c : cases) {
        UploadFixture f;
        if (c.noUploader)
            f.upload = std::make_shared<StoreUpload>(f.defaults, nullptr, nullptr);
        AppleConnectStore::saveKeySets({f.keySet(QStringLiteral("K1"), QStringLiteral("T1"))}, f.defaults);
        f.altool->answers = {c.answer};
        const auto outcome = f.run(ArchiveJobSpec(f.ipaSpec()), QStringLiteral("T1"));
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        if (c.lastLine) {
            EXPECT_EQ(f.lines.last(), *c.lastLine) << c.name;
        } else {
            EXPECT_FALSE(f.lines.last().startsWith(QStringLiteral("❌"))) << c.name;
        }
        if (c.kind != Kind::appStore)
            continue;
        AppStoreUploader::Result expected;
        expected.method = AppStoreUploader::Method::altool;
        expected.errors = {c.error};
        EXPECT_EQ(outcome.appStoreResult, expected) << c.name;
        EXPECT_EQ(JobPostProcessing::uploadSummary(outcome, {}, {}, std::nullopt).summary.text(),
                  QStringLiteral("업로드 실패 · ") + c.error.text())
            << c.name;
    }
}

TEST(StoreUpload, PublishesTheAABWithItsMappingAndSymbols) {
    UploadFixture f;
    APKJobSpec spec = f.aabSpec();
    spec.playReleaseNotes = QStringLiteral("고친 점");
    spec.play.packageName = QStringLiteral("  ");
    PlayPublisher::UploadResult published{"edit-1", 42, "beta", "draft", true, false, {"versionCode 42"}};
    f.play->result = published;
    const QStringList extras = {"/out/app.mapping.txt.bak", "/out/x.mapping.txt/other", "/out/app.mapping.txt",
                                "/out/app.native-debug-symbols.zip"};
    const auto outcome = f.run(ArchiveJobSpec(spec), {}, extras);

    EXPECT_EQ(outcome.kind, Kind::play);
    EXPECT_EQ(outcome.playResult, published);
    ASSERT_EQ(f.play->calls.size(), 1);
    const auto &args = f.play->calls[0];
    EXPECT_EQ(args.artifact, f.dir.filePath("app.aab"));
    EXPECT_EQ(args.mappingFile, QStringLiteral("/out/app.mapping.txt"));
    EXPECT_EQ(args.nativeSymbolsFile, QStringLiteral("/out/app.native-debug-symbols.zip"));
    EXPECT_EQ(args.packageName, QStringLiteral("com.example.app"));
    EXPECT_EQ(args.releaseNotes, QStringLiteral("고친 점"));
    EXPECT_EQ(args.config, spec.play);
    EXPECT_EQ(f.lines.value(0), QStringLiteral("업로드: Google Play · beta · com.example.app"));
    EXPECT_EQ(f.lines.value(1), QStringLiteral("· Play 편집 열기"));
    EXPECT_TRUE(f.lines.value(2).startsWith(QStringLiteral("· 업로드 진행 25% ("))) << f.lines.value(2).toStdString();
    EXPECT_TRUE(f.lines.value(3).startsWith(QStringLiteral("· 업로드 진행 75% ("))) << f.lines.value(3).toStdString();
    EXPECT_EQ(JobPostProcessing::uploadSummary(outcome, "beta", {}, std::nullopt).summary.text(),
              QStringLiteral("Play beta · versionCode 42 · draft"));

    UploadFixture none;
    none.run(ArchiveJobSpec(none.aabSpec()), {}, {"/out/app.mapping.txt.zip"});
    ASSERT_EQ(none.play->calls.size(), 1);
    EXPECT_FALSE(none.play->calls[0].mappingFile);
    EXPECT_FALSE(none.play->calls[0].nativeSymbolsFile);
}

TEST(StoreUpload, InvalidPlaySettingsFailWithoutARequest) {
    UploadFixture f;
    APKJobSpec spec = f.aabSpec();
    spec.play.track = QStringLiteral(" ");
    auto outcome = f.run(ArchiveJobSpec(spec));
    EXPECT_TRUE(f.play->calls.isEmpty());
    EXPECT_EQ(outcome.kind, Kind::playFailed);
    EXPECT_EQ(outcome.detail.text(), QStringLiteral("Play 트랙을 입력하세요."));
    EXPECT_EQ(f.lines, QStringList{"⚠️ Play 업로드 건너뜀: Play 트랙을 입력하세요."});
    ASSERT_EQ(f.own.size(), 1); // a line that fits is kept as what it says
    EXPECT_EQ(f.own[0].source(), QStringLiteral("⚠️ Play 업로드 건너뜀: %1"));
    EXPECT_EQ(JobPostProcessing::uploadSummary(outcome, spec.play.track, {}, std::nullopt).summary.text(),
              QStringLiteral("Play · 업로드 실패 · Play 트랙을 입력하세요."));

    // A long problem (a missing key file deep in a folder) is wrapped at 90 characters.
    UploadFixture g;
    spec = g.aabSpec();
    spec.play.serviceAccountPath = QStringLiteral("/Users/someone/Library/Mobile Documents/com~apple~CloudDocs/keys/"
                                                  "play-console-service-account-2026.json");
    outcome = g.run(ArchiveJobSpec(spec));
    EXPECT_TRUE(g.play->calls.isEmpty());
    EXPECT_EQ(outcome.kind, Kind::playFailed);
    EXPECT_TRUE(outcome.detail.text().startsWith(QStringLiteral("Play 서비스 계정 JSON 파일을 찾을 수 없습니다: /Users/")));
    ASSERT_GE(g.lines.size(), 2);
    EXPECT_TRUE(g.lines[0].startsWith(QStringLiteral("⚠️ Play 업로드 건너뜀: Play 서비스 계정")));
    for (int i = 1; i < g.lines.size(); ++i)
        EXPECT_TRUE(g.lines[i].startsWith(QStringLiteral("※ "))) << g.lines[i].toStdString();
    for (const QString &line : g.lines)
        EXPECT_LE(TextRules::graphemeCount(line), 90) << line.toStdString();
    EXPECT_TRUE(g.own.isEmpty()); // wrapped, it can only be the words of the moment
}

TEST(StoreUpload, TellsACancelledPublicationFromAFailedOne) {
    const struct {
        const char *name;
        std::function<void()> failure;
        bool noPlayStep;
        Kind kind;
        QString detail;
    } cases[] = {
        {"task cancellation", [] { throw CancellationError(); }, false, Kind::cancelled, ""},
        {"cancelled Play request", [] { throw PlayAPIError::cancelled(); }, false, Kind::cancelled, ""},
        {"track not found", [] { throw PlayAPIError::trackNotFound({"qa", "production"}); }, false, Kind::playFailed,
         "트랙 ‘beta’ 를 찾지 못했습니다 · 사용 가능: qa, production"},
        {"any other error", [] { throw DovenrikError(QStringLiteral("Google Play API 오류 403")); }, false, Kind::playFailed,
         "Google Play API 오류 403"},
    };
    for (const auto &c : cases) {
        UploadFixture f;
        if (c.noPlayStep)
            f.upload = std::make_shared<StoreUpload>(f.defaults, f.altool, nullptr);
        f.play->failure = c.failure;
        const auto outcome = f.run(ArchiveJobSpec(f.aabSpec()));
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        EXPECT_EQ(outcome.detail.text(), c.detail) << c.name;
        EXPECT_EQ(f.lines.value(0), QStringLiteral("업로드: Google Play · beta · com.example.app")) << c.name;
        if (c.noPlayStep) {
            EXPECT_EQ(f.lines.last(), QStringLiteral("❌ ") + c.detail) << c.name;
        }
    }
}

// ---- through the queue -------------------------------------------------------------------------

namespace {

class RecordingSDKLocator : public AndroidSDKLocator {
public:
    QStringList folders;
    QString answer = QStringLiteral("/opt/android-sdk");
    QString discoverSDK(const QString &projectFolder) override {
        folders << projectFolder;
        return answer;
    }
};

struct PanelFixture : UploadFixture {
    std::shared_ptr<FakeIOSPipeline> ios = std::make_shared<FakeIOSPipeline>();
    std::shared_ptr<FakeAndroidEngine> android = std::make_shared<FakeAndroidEngine>();
    std::shared_ptr<FakeInspector> inspector = std::make_shared<FakeInspector>();
    std::shared_ptr<RecordingSDKLocator> sdk = std::make_shared<RecordingSDKLocator>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::unique_ptr<IPAJobQueue> queue;

    PanelFixture() {
        qputenv("FAKE_TOOL_LOG", dir.filePath("tools.log").toUtf8());
        JobEngineServices services;
        services.iosPipeline = ios;
        services.androidEngine = android;
        services.inspector = inspector;
        services.uploader = upload;
        services.sdkLocator = sdk;
        services.isApplicationActive = [] { return true; };
        services.timers = timers;
        queue = std::make_unique<IPAJobQueue>(services);
    }
    IPAJob jobOf(const QUuid &id) { return *queue->job(id); }
    QUuid finishedStoreBuild() {
        IPAJobSpec s = ipaSpec();
        s.projectFilePath = dir.filePath("App/App.xcodeproj");
        s.projectFolderPath = dir.filePath("App");
        s.scheme = QStringLiteral("App");
        s.configuration = QStringLiteral("Release");
        s.outputFolderPath = dir.filePath("out");
        s.ipaBaseName = QStringLiteral("Store");
        s.revealInFinder = false;
        const QUuid id = queue->enqueue(ArchiveJobSpec(s));
        EXPECT_TRUE(TestSupport::waitUntil(
            [&] { return jobOf(id).status == IPAJobStatus::succeeded && !jobOf(id).isInspecting; }, 10000));
        return id;
    }
};

} // namespace

TEST(StoreUpload, AnUploadStartedFromThePanelLandsInTheJob) {
    PanelFixture f;
    // The fake build resolves this team; its key is stored.
    AppleConnectStore::saveKeySets({f.keySet(QStringLiteral("K1"), QStringLiteral("TEAM123456"))}, f.defaults);
    const QUuid id = f.finishedStoreBuild();
    ASSERT_TRUE(f.jobOf(id).canStartUpload());

    f.altool->answers = {{failedWithAdvice(), {}, false, false},
                         {delivered(QStringLiteral("12345678-90ab-cdef-0000-000000000000")), {}, false, false}};
    f.queue->startUpload(id);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::appStoreUpload);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isUploading; }));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.uploadSucceeded, true);
    EXPECT_EQ(job.uploadSummary.text(), QStringLiteral("App Store 업로드 완료 · Delivery 12345678"));
    EXPECT_EQ(job.phase, IPABuildPhase::done);
    EXPECT_EQ(f.altool->calls.size(), 2);
    EXPECT_EQ(f.altool->calls[0].credentials.keyID, QStringLiteral("K1"));
    EXPECT_TRUE(job.logText.contains(QStringLiteral("업로드: App Store · altool…\n· IPA: ") + job.artifactPath));
    EXPECT_TRUE(job.logText.contains(QStringLiteral("※ altool 새 엔진의 앱 조회 오류라")));
    EXPECT_TRUE(job.logText.contains(QStringLiteral("✅ App Store 업로드 완료 · Delivery 12345678")));
}

TEST(StoreUpload, ACancelFromThePanelStopsTheRunningUploadTool) {
    PanelFixture f;
    AppleConnectStore::saveKeySets({f.keySet(QStringLiteral("K1"), QStringLiteral("TEAM123456"))}, f.defaults);
    const QUuid id = f.finishedStoreBuild();
    f.altool->script = QStringLiteral("sleep 30");
    f.queue->startUpload(id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.altool->calls.size() == 1; }));
    f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::upload});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isUploading; }, 8000));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.uploadSucceeded, std::nullopt);
    EXPECT_TRUE(job.logText.contains(QStringLiteral("⏹ App Store 업로드를 취소했습니다.")));
    EXPECT_EQ(f.altool->calls.size(), 1);
}

TEST(StoreUpload, AndroidSdkPathPrefersTheSpecThenAsksDiscovery) {
    PanelFixture f;
    APKJobSpec spec;
    spec.androidSdkPath = QStringLiteral(" \t/opt/sdk \n");
    spec.gradleRootPath = QStringLiteral("/work/android");
    EXPECT_EQ(f.queue->androidSdkPath(spec), QStringLiteral("/opt/sdk"));
    EXPECT_TRUE(f.sdk->folders.isEmpty());

    spec.androidSdkPath = QStringLiteral("  ");
    EXPECT_EQ(f.queue->androidSdkPath(spec), QStringLiteral("/opt/android-sdk"));
    spec.gradleRootPath.clear();
    f.sdk->answer.clear();
    EXPECT_EQ(f.queue->androidSdkPath(spec), QString());
    EXPECT_EQ(f.sdk->folders, (QStringList{"/work/android", ""})); // discovery runs without a project folder too
}
