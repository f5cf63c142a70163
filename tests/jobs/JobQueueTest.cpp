#include "JobQueueFakes.h"

#include "platform/SyncWait.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct QueueFixture {
    QTemporaryDir dir;
    std::shared_ptr<FakeIOSPipeline> ios = std::make_shared<FakeIOSPipeline>();
    std::shared_ptr<FakeAndroidEngine> android = std::make_shared<FakeAndroidEngine>();
    std::shared_ptr<FakeInspector> inspector = std::make_shared<FakeInspector>();
    std::shared_ptr<FakeRevealer> revealer = std::make_shared<FakeRevealer>();
    std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
    std::shared_ptr<FakeInstaller> installer = std::make_shared<FakeInstaller>();
    std::shared_ptr<FakeUploader> uploader = std::make_shared<FakeUploader>();
    std::shared_ptr<FakeSDKLocator> sdk = std::make_shared<FakeSDKLocator>();
    std::shared_ptr<bool> active = std::make_shared<bool>(true);
    std::unique_ptr<BuildHistoryStore> history;
    std::unique_ptr<IPAJobQueue> queue;
    QString toolLog;

    explicit QueueFixture(bool withHistory = true, std::chrono::milliseconds inspectionTimeout = std::chrono::minutes(5)) {
        toolLog = dir.filePath("tools.log");
        qputenv("FAKE_TOOL_LOG", toolLog.toUtf8());
        qunsetenv("FAKE_XCODEBUILD_SLEEP");
        qunsetenv("FAKE_XCODEBUILD_FAIL");
        qunsetenv("FAKE_GRADLE_SLEEP");
        if (withHistory)
            history = std::make_unique<BuildHistoryStore>(dir.filePath("history"));
        makeQueue(inspectionTimeout);
    }
    void makeQueue(std::chrono::milliseconds inspectionTimeout = std::chrono::minutes(5)) {
        JobEngineServices services;
        services.iosPipeline = ios;
        services.androidEngine = android;
        services.inspector = inspector;
        services.revealer = revealer;
        services.notifier = notifier;
        services.installer = installer;
        services.uploader = uploader;
        services.sdkLocator = sdk;
        services.deviceListTimeout = std::chrono::milliseconds(400);
        services.isApplicationActive = [active = active] { return *active; };
        services.inspectionTimeout = inspectionTimeout;
        queue = std::make_unique<IPAJobQueue>(services);
        queue->persistDebounceMs = 100;
        queue->historyLogDelayMs = 100;
        if (history)
            queue->setHistory(history.get());
    }
    ~QueueFixture() {
        queue.reset();
        if (history)
            history->finishPendingWrites();
    }

    IPAJobSpec iosSpec(const QString &name, const QString &out = {}) {
        IPAJobSpec s;
        s.projectFilePath = dir.filePath("App/App.xcodeproj");
        s.projectFolderPath = dir.filePath("App");
        s.scheme = QStringLiteral("App");
        s.configuration = QStringLiteral("Release");
        s.exportMethod = IPAExportMethod::adHoc;
        s.outputFolderPath = out.isEmpty() ? dir.filePath("out") : out;
        s.ipaBaseName = name;
        s.revealInFinder = false;
        return s;
    }
    APKJobSpec apkSpec(const QString &name) {
        APKJobSpec s;
        s.gradleRootPath = dir.filePath("android");
        s.module = QStringLiteral("app");
        s.buildType = QStringLiteral("release");
        s.product = APKBuildProduct::aab;
        s.outputFolderPath = dir.filePath("out");
        s.artifactBaseName = name;
        s.revealInFinder = false;
        return s;
    }
    IPAJob jobOf(const QUuid &id) { return *queue->job(id); }
    bool waitFinished(const QUuid &id, int ms = 10000) {
        return TestSupport::waitUntil([&] { return IPAJobStatuses::isFinished(jobOf(id).status); }, ms);
    }
    bool waitIdle(const QUuid &id, int ms = 10000) {
        return TestSupport::waitUntil(
            [&] {
                const IPAJob j = jobOf(id);
                return IPAJobStatuses::isFinished(j.status) && !j.isInspecting;
            },
            ms);
    }
};

} // namespace

TEST(IPAJobQueue, BuildsAnIPAAndRecordsItInTheHistory) {
    QueueFixture f;
    IPAJobSpec spec = f.iosSpec("Nightly");
    spec.exportProvisioningMap = {{"com.b.widget", "Widget AdHoc"}, {"com.a.app", "App AdHoc"}};
    int exportLines = 0;
    QObject::connect(f.queue.get(), &IPAJobQueue::jobsChanged, [&] {
        for (const IPAJob &j : f.queue->jobs())
            exportLines = std::max<int>(exportLines, j.progressLines.count(QStringLiteral("Archive 완료 · IPA Export 중…")));
    });
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    EXPECT_EQ(f.queue->selectedJobID(), id);
    ASSERT_TRUE(f.waitIdle(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::succeeded);
    EXPECT_EQ(job.phase, IPABuildPhase::done);
    EXPECT_EQ(job.artifactPath, f.dir.filePath("out/Nightly.ipa"));
    EXPECT_TRUE(job.artifactFingerprint);
    EXPECT_EQ(job.resolvedTeamID, QStringLiteral("TEAM123456"));
    EXPECT_TRUE(job.archivePath.endsWith(".xcarchive"));
    ASSERT_TRUE(job.inspection);
    EXPECT_TRUE(job.extraArtifactPaths.contains(f.dir.filePath("out/Nightly.inspection.json")));
    EXPECT_EQ(job.historyRecordID, id);
    // The export phase, reported twice, left its progress line once.
    EXPECT_EQ(exportLines, 1);

    // Header lines first, tool output next, closing lines last.
    const QStringList lines = job.logText.split('\n');
    const auto at = [&](const QString &prefix) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return i;
        return -1;
    };
    EXPECT_EQ(at("── IPA 빌드 시작 "), 0);
    EXPECT_EQ(lines[1], QStringLiteral("스킴: App · 구성: Release · Ad Hoc"));
    EXPECT_LT(at("Export 선택: com.a.app → App AdHoc"), at("Export 선택: com.b.widget → Widget AdHoc"));
    EXPECT_GT(at("$ " + f.ios->tool), at("Build Version: (프로젝트 값)"));
    EXPECT_GT(at("✅ IPA 생성: " + job.artifactPath), at("** EXPORT SUCCEEDED **"));
    EXPECT_EQ(at("── 완료 "), at("✅ IPA 생성: ") + 1);
    EXPECT_GT(at("검사: Nightly.ipa"), at("── 완료 "));

    // The history holds the record, and its log file the whole log once written.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.queue->historyLogState(id).has_value(); }));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    f.history->finishPendingWrites();
    ASSERT_EQ(f.history->records().size(), 1);
    const BuildRecord record = f.history->records().first();
    EXPECT_EQ(record.id, id);
    EXPECT_EQ(record.result, BuildRecord::Result::succeeded);
    EXPECT_EQ(record.spec, ArchiveJobSpec(spec));
    EXPECT_EQ(record.inspectionSummary, QStringLiteral("검사 통과"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.history->records().first().artifactSize.has_value(); }));
    EXPECT_EQ(*f.history->records().first().artifactSize, 2048);
    const QString logFile = TestSupport::readFile(record.logFilePath);
    EXPECT_TRUE(logFile.startsWith("── IPA 빌드 시작 "));
    EXPECT_TRUE(logFile.contains("✅ IPA 생성: "));
    EXPECT_EQ(f.notifier->bodies, QStringList({"✅ Nightly.ipa"}));
}

TEST(IPAJobQueue, ABusyArtifactHoldsBackOnlyTheBuildOfTheSameFile) {
    QueueFixture f;
    f.inspector->hang = true;
    const QUuid first = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Same")));
    ASSERT_TRUE(f.waitFinished(first));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(first).isInspecting; }));

    // The same file written through another spelling of the path, then an unrelated build.
    const QUuid same = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Same", "  " + f.dir.filePath("x/../out"))));
    const QUuid twin = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Same")));
    const QUuid other = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Other")));
    const QString waiting = QStringLiteral("같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다");
    // Post-processing of the first build runs beside the next one.
    ASSERT_TRUE(f.waitFinished(other));
    for (const QUuid &id : {same, twin}) {
        const IPAJob held = f.jobOf(id);
        EXPECT_EQ(held.status, IPAJobStatus::queued);
        EXPECT_EQ(held.message, waiting);
        EXPECT_EQ(held.progressLines.count(QStringLiteral("※ ") + waiting), 1) << held.progressLines.join(" | ").toStdString();
    }
    EXPECT_TRUE(f.jobOf(first).isInspecting);

    // Once the file is free both wait as usual again; the twin waits behind the running build.
    qputenv("FAKE_XCODEBUILD_SLEEP", "2");
    f.inspector->release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(same).status == IPAJobStatus::running; }));
    qunsetenv("FAKE_XCODEBUILD_SLEEP");
    EXPECT_EQ(f.jobOf(twin).message, QStringLiteral("대기 중"));
    ASSERT_TRUE(f.waitFinished(same));
    EXPECT_EQ(f.jobOf(same).status, IPAJobStatus::succeeded);
    // The blanks in front of the folder do not make it relative to the working folder.
    EXPECT_EQ(QDir::cleanPath(f.jobOf(same).artifactPath), f.dir.filePath("out/Same.ipa"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("  ")));
}

TEST(IPAJobQueue, AHungInspectionTimesOutAndFreesTheArtifact) {
    QueueFixture f(true, std::chrono::milliseconds(300));
    f.inspector->hangForever = true;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Hung")));
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_TRUE(f.jobOf(id).inspectionError.contains("안에 끝나지 않아")) << f.jobOf(id).inspectionError.toStdString();
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
    EXPECT_TRUE(f.queue->busyArtifactPaths().isEmpty());
    f.inspector->hangForever = false;
}

TEST(IPAJobQueue, QuittingStopsAHungInspection) {
    QueueFixture f; // the time-out is minutes away
    f.inspector->hangForever = true;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Stuck")));
    ASSERT_TRUE(f.waitFinished(id));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(id).isInspecting; }));
    QElapsedTimer clock;
    clock.start();
    f.queue.reset();
    EXPECT_LT(clock.elapsed(), 5000);
    f.inspector->hangForever = false;
}

TEST(IPAJobQueue, CancelQueuedRunningAndFinishedJobs) {
    QueueFixture f;
    qputenv("FAKE_XCODEBUILD_SLEEP", "30");
    const QUuid running = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Slow")));
    EXPECT_EQ(f.jobOf(running).status, IPAJobStatus::running); // an idle queue starts it at once
    const QUuid queued = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Later")));
    EXPECT_EQ(f.jobOf(queued).status, IPAJobStatus::queued);
    EXPECT_EQ(f.jobOf(queued).message, QStringLiteral("대기열에 추가됨"));
    EXPECT_EQ(f.jobOf(queued).progressLines, QStringList({"대기열에 추가 · App"}));
    EXPECT_EQ(f.queue->selectedJobID(), queued);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(running).logText.contains("Resolve Package Graph"); }));

    f.queue->cancel(queued);
    EXPECT_EQ(f.jobOf(queued).status, IPAJobStatus::cancelled);
    EXPECT_EQ(f.jobOf(queued).progressLines.last(), QStringLiteral("대기 중 취소"));
    EXPECT_FALSE(f.jobOf(queued).finishedAt);

    f.queue->cancel(running);
    EXPECT_EQ(f.jobOf(running).status, IPAJobStatus::running);
    EXPECT_TRUE(f.jobOf(running).logText.endsWith("⏹ 취소 요청…"));
    ASSERT_TRUE(f.waitFinished(running, 8000));
    const IPAJob cancelled = f.jobOf(running);
    EXPECT_EQ(cancelled.status, IPAJobStatus::cancelled);
    EXPECT_TRUE(cancelled.logText.endsWith("⏹ 사용자가 빌드를 취소했습니다."));
    EXPECT_FALSE(cancelled.logText.contains("── 실패"));
    ASSERT_EQ(f.ios->cleanedWorkDirs.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(f.ios->cleanedWorkDirs.first()));
    EXPECT_TRUE(f.ios->cleanedWorkDirs.first().contains("/App/build/Dovenrik/"));

    const QString before = f.jobOf(running).logText;
    f.queue->cancel(running);
    EXPECT_EQ(f.jobOf(running).logText, before);
}

TEST(IPAJobQueue, FailuresKeepTheArchiveAndCloseTheLog) {
    QueueFixture f;
    qputenv("FAKE_XCODEBUILD_FAIL", "export");
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Broken")));
    ASSERT_TRUE(f.waitFinished(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::failed);
    EXPECT_EQ(job.phase, IPABuildPhase::failed);
    EXPECT_EQ(job.errorMessage, QStringLiteral("xcodebuild export 실패 (exit 70). 로그를 확인하세요."));
    EXPECT_TRUE(job.archivePath.endsWith(".xcarchive"));
    EXPECT_TRUE(job.canResign());
    const QStringList lines = job.logText.split('\n');
    EXPECT_TRUE(lines.last().startsWith("── 실패 "));
    EXPECT_EQ(lines[lines.size() - 2], "❌ " + job.errorMessage);
    EXPECT_TRUE(lines.contains("** EXPORT FAILED **"));
    EXPECT_TRUE(job.progressLines.contains("Export 실패"));

    // A project folder that is empty or relative is refused before anything is created or removed.
    IPAJobSpec relative = f.iosSpec("Rel");
    relative.projectFolderPath = "App";
    const QUuid refused = f.queue->enqueue(ArchiveJobSpec(relative));
    ASSERT_TRUE(f.waitFinished(refused));
    EXPECT_EQ(f.jobOf(refused).status, IPAJobStatus::failed);
    EXPECT_EQ(f.ios->cleanedWorkDirs.size(), 1);

    // A file name that would leave the output folder is refused before any tool runs.
    for (const char *name : {"../escape", "sub/App"}) {
        const QUuid bad = f.queue->enqueue(ArchiveJobSpec(f.iosSpec(name)));
        ASSERT_TRUE(f.waitFinished(bad));
        EXPECT_TRUE(f.jobOf(bad).errorMessage.startsWith("산출물 파일 이름에")) << name;
    }
    APKJobSpec badAPK = f.apkSpec("../x");
    const QUuid badAndroid = f.queue->enqueue(ArchiveJobSpec(badAPK));
    ASSERT_TRUE(f.waitFinished(badAndroid));
    EXPECT_EQ(f.jobOf(badAndroid).status, IPAJobStatus::failed);
    EXPECT_FALSE(TestSupport::readFile(f.toolLog).contains("gradlew"));
}

TEST(IPAJobQueue, AndroidBuildAndMismatchedResult) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("store")));
    ASSERT_TRUE(f.waitIdle(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::succeeded);
    EXPECT_TRUE(job.logText.contains("✅ AAB 생성: " + f.dir.filePath("out/store.aab")));
    EXPECT_TRUE(job.logText.startsWith("── AAB 빌드 시작 "));
    EXPECT_TRUE(job.logText.contains("모듈: app · 변형: release · AAB\n서명: 프로젝트 signingConfigs 사용\n"
                                     "Version Name: (프로젝트 값)\nVersion Code: (프로젝트 값)\n"));
    EXPECT_TRUE(job.logText.contains("BUILD SUCCESSFUL in 4s"));
    EXPECT_TRUE(TestSupport::readFile(f.toolLog).contains("gradlew :app:bundleRelease"));

    // A result of the other kind fails the job.
    const QUuid other = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("other")));
    ASSERT_TRUE(f.waitFinished(other));
    IPAJobQueue::FinishResult wrong;
    wrong.kind = IPAJobQueue::FinishResult::Kind::ipa;
    wrong.ipa = IPAArchiveExporter::ExportResult{};
    f.queue->updateJob(other, [](IPAJob &j) { j.status = IPAJobStatus::running; });
    f.queue->finish(other, wrong);
    EXPECT_EQ(f.jobOf(other).status, IPAJobStatus::failed);
    EXPECT_EQ(f.jobOf(other).errorMessage, QStringLiteral("작업 종류와 빌드 결과가 맞지 않습니다"));
}

TEST(IPAJobQueue, QueueFileRestoresFinishedJobsAfterARestart) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Kept")));
    SyncWait::run(f.queue->attachHistory());
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFileInfo::exists(f.queue->queueFilePath()); }));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return f.queue->persistedJobs() == IPAJobQueue::persistedJobs(f.queue->jobs()) &&
                     TestSupport::readFile(f.queue->queueFilePath()).contains("progressLines"); }));
    f.queue->flushPendingWrites();
    const QByteArray saved = TestSupport::readFile(f.queue->queueFilePath());
    EXPECT_TRUE(saved.startsWith("[{\"createdAt\":\"")) << saved.constData();
    const QStringList progress = f.jobOf(id).progressLines;

    // A new process: fresh store and queue over the same folder.
    f.queue.reset();
    f.history->finishPendingWrites();
    f.history = std::make_unique<BuildHistoryStore>(f.dir.filePath("history"));
    f.makeQueue();
    SyncWait::run(f.queue->attachHistory());
    ASSERT_EQ(f.queue->jobs().size(), 1) << saved.constData() << " records " << f.history->records().size();
    const IPAJob restored = f.queue->jobs().first();
    EXPECT_EQ(restored.id, id);
    EXPECT_EQ(restored.status, IPAJobStatus::succeeded);
    EXPECT_EQ(restored.progressLines, progress);
    EXPECT_EQ(restored.logText, QStringLiteral("앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다."));
    EXPECT_TRUE(f.queue->isTruncatedLog(id));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    // The sidecar brings the inspection back.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.queue->jobs().first().inspection.has_value(); }));
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] { return f.queue->jobs().first().installAvailability.kind == InstallAvailability::Kind::available; }));

    // Broken files restore nothing and do not stop the program.
    f.queue.reset();
    TestSupport::writeFile(f.dir.filePath("history/queue.json"), "[{\"recordID\": 5}");
    f.makeQueue();
    SyncWait::run(f.queue->attachHistory());
    EXPECT_TRUE(f.queue->jobs().isEmpty());
    // The next change of the saved selection writes a readable file again.
    QSignalSpy writes(f.queue.get(), &IPAJobQueue::persisted);
    ASSERT_TRUE(f.queue->ensureJob(f.history->records().first()));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return writes.count() == 1; }));
    const QJsonDocument rewritten = QJsonDocument::fromJson(TestSupport::readFile(f.queue->queueFilePath()));
    ASSERT_EQ(rewritten.array().size(), 1);
    EXPECT_EQ(rewritten.array().first().toObject().value("recordID").toString(), BuildRecord::idText(id));
}

TEST(IPAJobQueue, SelectionClearingToastsAndEnsureJob) {
    QueueFixture f;
    const QUuid a = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("A")));
    ASSERT_TRUE(f.waitIdle(a));
    const QUuid b = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("B")));
    ASSERT_TRUE(f.waitIdle(b));
    f.queue->updateJob(a, [](IPAJob &j) { j.isUploading = true; });
    f.queue->setSelectedJobID(b);
    f.queue->clearFinished();
    ASSERT_EQ(f.queue->jobs().size(), 1);
    EXPECT_EQ(f.queue->selectedJobID(), a);
    f.queue->setSelectedJobID(QUuid::createUuid());
    EXPECT_FALSE(f.queue->selectedJob());

    // A history record opened again becomes one job, however often it is asked for.
    f.history->finishPendingWrites();
    std::optional<BuildRecord> recordB;
    for (const BuildRecord &r : f.history->records())
        if (r.id == b)
            recordB = r;
    ASSERT_TRUE(recordB);
    const auto first = f.queue->ensureJob(*recordB);
    const auto second = f.queue->ensureJob(*recordB);
    EXPECT_EQ(first, second);
    EXPECT_EQ(f.queue->jobs().size(), 2);
    BuildRecord noSpec = *recordB;
    noSpec.id = QUuid::createUuid();
    noSpec.spec.reset();
    EXPECT_FALSE(f.queue->ensureJob(noSpec));

    // A second toast outlives the first one's timer.
    f.queue->toastDurationMs = 300;
    f.queue->showToast(a, "one");
    QTest::qWait(150);
    f.queue->showToast(a, "two");
    QTest::qWait(200);
    EXPECT_EQ(f.jobOf(a).toastMessage, QStringLiteral("two"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(a).toastMessage.isEmpty(); }, 2000));
}

TEST(IPAJobQueue, InstallsOnADeviceOfTheJobsPlatformOnly) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Dev")));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));

    f.queue->installOnDevice(id, f.installer->androidDevices.first()); // wrong platform: refused silently
    EXPECT_FALSE(f.jobOf(id).isInstalling);
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    EXPECT_TRUE(f.jobOf(id).isInstalling);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::deviceInstall);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, true);
    EXPECT_TRUE(f.jobOf(id).installOutput.startsWith("설치: iPhone 15 · iOS 17.4 · USB"));
    EXPECT_TRUE(f.jobOf(id).installOutput.contains("exit 0"));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);

    // A failing installer, then a file replaced by another build of the same name.
    f.installer->installScript = "echo boom >&2; exit 3";
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, false);
    EXPECT_TRUE(f.jobOf(id).logText.contains("❌ 설치 실패: 설치 실패 (exit 3)"));

    TestSupport::writeFile(f.jobOf(id).artifactPath, "another build");
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isInstalling; }));
    EXPECT_EQ(f.jobOf(id).installSucceeded, std::nullopt);
    EXPECT_TRUE(f.jobOf(id).artifactReplaced);
    EXPECT_TRUE(f.jobOf(id).logText.contains("❌ 설치하지 않았습니다: 같은 파일 이름으로"));
    EXPECT_EQ(f.installer->installedSerials.size(), 2);
}

TEST(IPAJobQueue, CancellingAnInstallStopsItsTool) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Cancel")));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));
    f.installer->installScript = "sleep 30";
    f.queue->installOnDevice(id, f.installer->iosDevices.first());
    QTest::qWait(300);
    f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::install});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isInstalling; }, 6000));
    EXPECT_EQ(f.jobOf(id).installSucceeded, std::nullopt);
    EXPECT_TRUE(f.jobOf(id).logText.contains("⏹ 설치를 취소했습니다."));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
}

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
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, false);
    EXPECT_EQ(f.jobOf(id).uploadSummary, QStringLiteral("App Store 업로드 실패 · API 키 없음"));
    EXPECT_TRUE(f.jobOf(id).logText.contains("업로드: App Store · altool…\n❌ App Store API 키가 없습니다"));

    AppStoreUploader::Result ok;
    ok.success = true;
    ok.deliveryID = "abc-123";
    f.uploader->answer = {JobPostProcessingUploadOutcome::Kind::appStore, ok, std::nullopt, {}};
    f.queue->startUpload(id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, true);
    EXPECT_EQ(f.jobOf(id).uploadSummary, QStringLiteral("App Store 업로드 완료 · Delivery abc-123"));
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
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(second).isUploading; }));
    EXPECT_EQ(f.uploader->calls, calls);
    EXPECT_TRUE(f.jobOf(second).artifactReplaced);
    EXPECT_TRUE(f.jobOf(second).logText.contains("❌ 업로드하지 않았습니다: "));
}

TEST(IPAJobQueue, ResignExportsTheKeptArchiveAgain) {
    QueueFixture f;
    qputenv("FAKE_XCODEBUILD_FAIL", "export");
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Resign")));
    ASSERT_TRUE(f.waitFinished(id));
    ASSERT_TRUE(f.jobOf(id).canResign());
    EXPECT_FALSE(f.queue->archiveForResign(id));
    qunsetenv("FAKE_XCODEBUILD_FAIL");

    f.queue->resign(id, "com.a.app", "TEAM9", {{"com.b.ext", "Ext Profile"}, {"com.a.app", "App Profile"}});
    EXPECT_TRUE(f.jobOf(id).isResigning);
    EXPECT_EQ(f.jobOf(id).spec.ipa()->profileName, QStringLiteral("App Profile"));
    EXPECT_EQ(f.jobOf(id).spec.ipa()->teamID, QStringLiteral("TEAM9"));
    EXPECT_EQ(f.jobOf(id).progressLines.last(), QStringLiteral("아카이브로 다시 서명 · 프로파일 2개"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isResigning && !f.jobOf(id).isInspecting; }));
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

TEST(IPAJobQueue, DeviceListsAreSharedAndReportMissingTools) {
    QueueFixture f;
    f.installer->listDelayMs = 200;
    // Two callers while one listing runs share it.
    std::optional<QList<DeviceInfo>> a, b;
    auto first = [&]() -> QCoro::Task<void> { a = co_await f.queue->loadDevices(AppPlatform::ios); };
    auto second = [&]() -> QCoro::Task<void> { b = co_await f.queue->loadDevices(AppPlatform::ios); };
    auto t1 = first();
    auto t2 = second();
    EXPECT_TRUE(f.queue->isListingDevices(AppPlatform::ios));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return a && b; }));
    EXPECT_EQ(*a, f.installer->iosDevices);
    EXPECT_EQ(*b, f.installer->iosDevices);
    EXPECT_EQ(f.installer->listings, 1);
    EXPECT_FALSE(f.queue->isListingDevices(AppPlatform::ios));

    // No SDK anywhere: nothing runs, the reason is published.
    const auto android = SyncWait::run(f.queue->loadDevices(AppPlatform::android));
    EXPECT_TRUE(android.isEmpty());
    EXPECT_EQ(f.queue->deviceListError(AppPlatform::android),
              QStringLiteral("Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요."));
    EXPECT_EQ(f.installer->listings, 1);
    f.sdk->sdk = "/opt/sdk";
    EXPECT_EQ(SyncWait::run(f.queue->loadDevices(AppPlatform::android)), f.installer->androidDevices);
    EXPECT_FALSE(f.queue->deviceListError(AppPlatform::android));

    // A hung device tool is given up after the time-out.
    f.installer->hangListing = true;
    f.installer->listDelayMs = 0;
    EXPECT_TRUE(SyncWait::run(f.queue->loadDevices(AppPlatform::ios)).isEmpty());
    EXPECT_TRUE(f.queue->deviceListError(AppPlatform::ios)->contains("안에 받지 못했습니다"));
}

TEST(IPAJobQueue, CopiesTheWholeLogOfARestoredJobFromItsFile) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Copy")));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.queue->historyLogState(id).has_value(); }));
    f.queue->copyLog(id);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("── IPA 빌드 시작 "));
    EXPECT_TRUE(f.jobOf(id).logCopied);

    f.history->finishPendingWrites();
    const BuildRecord record = f.history->records().first();
    f.queue.reset();
    f.makeQueue();
    f.queue->logCopiedResetMs = 100;
    const auto rebuilt = f.queue->ensureJob(record);
    ASSERT_TRUE(rebuilt);
    QGuiApplication::clipboard()->clear();
    f.queue->copyLog(*rebuilt);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QGuiApplication::clipboard()->text().startsWith("── IPA 빌드 시작 "); }));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("✅ IPA 생성: "));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(*rebuilt).logCopied; }, 2000));
}

TEST(IPAJobQueue, QuittingWritesTheQueueFileAndPendingLogsAtOnce) {
    QueueFixture f;
    SyncWait::run(f.queue->attachHistory());
    f.queue->persistDebounceMs = 60000;
    f.queue->historyLogDelayMs = 60000;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Quit")));
    ASSERT_TRUE(f.waitFinished(id));
    EXPECT_FALSE(f.queue->historyLogState(id));
    EXPECT_FALSE(QFileInfo::exists(f.queue->queueFilePath()));
    f.queue->flushPendingWrites();
    EXPECT_TRUE(TestSupport::readFile(f.queue->queueFilePath()).contains(BuildRecord::idText(id).toUtf8()));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    EXPECT_TRUE(QString::fromUtf8(TestSupport::readFile(f.queue->historyRecord(id)->logFilePath)).contains("✅ IPA 생성: "));
}

TEST(IPAJobQueue, RevealsAndNotifiesOnlyAsTheSpecAsksAndWhenNothingWaits) {
    QueueFixture f;
    IPAJobSpec first = f.iosSpec("First");
    first.revealInFinder = true;
    first.inspectAfterBuild = false;
    IPAJobSpec second = f.iosSpec("Second");
    second.revealInFinder = true;
    second.inspectAfterBuild = false;
    second.notify = false;
    const QUuid a = f.queue->enqueue(ArchiveJobSpec(first));
    const QUuid b = f.queue->enqueue(ArchiveJobSpec(second));
    ASSERT_TRUE(f.waitFinished(b));
    // The first finished while the second still waited: only the last one is shown.
    EXPECT_EQ(f.revealer->revealed, QList<QStringList>{{f.jobOf(b).artifactPath}});
    EXPECT_EQ(f.notifier->bodies, QStringList{"✅ First.ipa"});
    EXPECT_EQ(f.jobOf(a).status, IPAJobStatus::succeeded);

    // In the background, or after a failure, nothing is revealed; a failure is still notified.
    *f.active = false;
    IPAJobSpec third = f.iosSpec("Third");
    third.revealInFinder = true;
    ASSERT_TRUE(f.waitIdle(f.queue->enqueue(ArchiveJobSpec(third))));
    *f.active = true;
    qputenv("FAKE_XCODEBUILD_FAIL", "archive");
    IPAJobSpec broken = f.iosSpec("Broken");
    broken.revealInFinder = true;
    ASSERT_TRUE(f.waitFinished(f.queue->enqueue(ArchiveJobSpec(broken))));
    qunsetenv("FAKE_XCODEBUILD_FAIL");
    EXPECT_EQ(f.revealer->revealed.size(), 1);
    ASSERT_EQ(f.notifier->bodies.size(), 3);
    EXPECT_TRUE(f.notifier->bodies.last().startsWith("❌ xcodebuild archive")) << f.notifier->bodies.last().toStdString();
}

TEST(IPAJobQueue, InspectionRequestsFollowTheSpecAndTheFile) {
    QueueFixture f;
    IPAJobSpec spec = f.iosSpec("Manual");
    spec.inspectAfterBuild = false;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitFinished(id));
    EXPECT_FALSE(f.jobOf(id).isInspecting);
    EXPECT_FALSE(f.jobOf(id).logText.contains("검사: "));

    // "다시 검사" still inspects; a second press while it runs does nothing.
    f.inspector->hang = true;
    f.queue->reinspect(id);
    EXPECT_TRUE(f.jobOf(id).isInspecting);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::inspecting);
    f.queue->reinspect(id);
    f.inspector->release();
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_EQ(f.inspector->calls, 1);
    EXPECT_EQ(f.jobOf(id).logText.count("검사: Manual.ipa"), 1);
    ASSERT_TRUE(f.jobOf(id).inspection);

    // A file the inspector cannot read fails without running it and keeps the former result.
    const QString ipa = f.jobOf(id).artifactPath;
    f.queue->updateJob(id, [&](IPAJob &j) { j.artifactPath = f.dir.filePath("out/Manual.zip"); });
    f.queue->reinspect(id);
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_EQ(f.jobOf(id).inspectionError, QStringLiteral("검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)"));
    EXPECT_TRUE(f.jobOf(id).logText.endsWith("⚠️ 검사 실패: 검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)"));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
    EXPECT_TRUE(f.jobOf(id).inspection);
    EXPECT_EQ(f.inspector->calls, 1);

    // A file overwritten since the build is not inspected; the earlier error comes back.
    f.queue->updateJob(id, [&](IPAJob &j) {
        j.artifactPath = ipa;
        j.inspectionError = QStringLiteral("이전 오류");
    });
    TestSupport::writeFile(ipa, "a later build");
    f.queue->reinspect(id);
    EXPECT_TRUE(f.jobOf(id).inspectionError.isEmpty());
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_EQ(f.inspector->calls, 1);
    EXPECT_EQ(f.jobOf(id).inspectionError, QStringLiteral("이전 오류"));
    EXPECT_TRUE(f.jobOf(id).artifactReplaced);
    EXPECT_TRUE(f.jobOf(id).logText.endsWith("❌ 검사하지 않았습니다: " + IPAJob::artifactReplacedText()));
    EXPECT_TRUE(f.queue->busyArtifactPaths().isEmpty());
}

TEST(IPAJobQueue, AJobClearedDuringItsInspectionStillFillsItsRecord) {
    QueueFixture f;
    f.inspector->hang = true;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Cleared")));
    ASSERT_TRUE(f.waitFinished(id));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(id).isInspecting; }));
    f.queue->clearFinished();
    EXPECT_TRUE(f.queue->jobs().isEmpty());
    EXPECT_TRUE(f.queue->historyRecord(id));
    f.inspector->release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.queue->historyRecord(id); }));
    f.history->finishPendingWrites();
    ASSERT_EQ(f.history->records().size(), 1);
    const BuildRecord record = f.history->records().first();
    EXPECT_EQ(record.inspectionSummary, QStringLiteral("검사 통과"));
    EXPECT_TRUE(record.extraArtifactPaths.contains(f.dir.filePath("out/Cleared.inspection.json")));
    EXPECT_TRUE(f.queue->busyArtifactPaths().isEmpty());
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
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }, 10000));
    const DeviceInfo pixel = f.installer->androidDevices.first();
    auto install = [&](const QUuid &id, const DeviceInfo &device) {
        f.queue->installOnDevice(id, device);
        EXPECT_TRUE(f.jobOf(id).isInstalling);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isInstalling; }));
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
    f.sdk->delayMs = 300;
    f.queue->installOnDevice(apkJob, pixel);
    f.queue->cancelPostProcessing({apkJob, IPAJobQueue::PostKind::install});
    f.sdk->delayMs = 0;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(apkJob).isInstalling; }));
    EXPECT_EQ(f.jobOf(apkJob).installSucceeded, std::nullopt);
    EXPECT_TRUE(f.jobOf(apkJob).logText.endsWith("⏹ 설치를 취소했습니다."));
    EXPECT_EQ(f.installer->installedSerials.size(), 1);

    // An AAB without a bundletool jar, and an Android job whose file is no APK or AAB.
    f.inspector->jar.reset();
    job = install(aabJob, pixel);
    EXPECT_TRUE(job.logText.endsWith("❌ 설치 실패: bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기) "
                                     "을(를) 찾지 못했습니다. 설치 경로를 확인하세요."));
    f.queue->updateJob(aabJob, [&](IPAJob &j) { j.artifactPath = f.dir.filePath("out/bundle.ipa"); });
    job = install(aabJob, pixel);
    EXPECT_TRUE(job.logText.endsWith("❌ 설치 실패: 설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)"));
    EXPECT_EQ(job.installSucceeded, false);
    EXPECT_EQ(job.phase, IPABuildPhase::done);
    EXPECT_EQ(f.installer->installedSerials.size(), 1);
}

TEST(IPAJobQueue, AnUploadBesideAnInstallOrInspectionKeepsTheirPhase) {
    QueueFixture f;
    f.sdk->sdk = "/opt/sdk";
    APKJobSpec spec = f.apkSpec("play");
    spec.play.enabled = true;
    spec.inspectAfterBuild = false;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }, 10000));
    EXPECT_EQ(f.jobOf(id).uploadSummary, QStringLiteral("Play qa · 업로드 실패"));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, false);

    // An upload that ends while an inspection runs leaves the inspection's phase.
    f.uploader->answer = {JobPostProcessingUploadOutcome::Kind::playFailed, std::nullopt, std::nullopt, "권한 없음"};
    f.inspector->hang = true;
    f.queue->reinspect(id);
    f.queue->startUpload(id);
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::playUpload);
    EXPECT_EQ(f.jobOf(id).progressLines.last(), QStringLiteral("업로드: Google Play 업로드 중…"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::inspecting);
    EXPECT_EQ(f.jobOf(id).uploadSummary, QStringLiteral("Play qa · 업로드 실패 · 권한 없음"));
    EXPECT_EQ(f.jobOf(id).progressLines.last(), QStringLiteral("⚠️ Play 업로드 실패"));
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
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isUploading; }));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::deviceInstall);
    EXPECT_EQ(f.jobOf(id).uploadSummary, PlayPublisher::summaryLine(published));
    EXPECT_EQ(f.jobOf(id).uploadSucceeded, true);
    f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::install});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isInstalling; }, 6000));
    EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::done);
}

TEST(IPAJobQueue, MeasuresFilesAndFoldersAndSkipsWhatIsNotThere) {
    QTemporaryDir dir;
    const QString ipa = dir.filePath("App.ipa");
    const QString archive = dir.filePath("App.xcarchive");
    TestSupport::writeFile(ipa, "0123456789");
    TestSupport::writeFile(archive + "/Info.plist", "<plist>");
    TestSupport::writeFile(archive + "/.hidden/dSYM", "12345");
    ASSERT_TRUE(QDir().mkpath(archive + "/Products"));
    ASSERT_TRUE(QFile::link(ipa, archive + "/Products/linked.ipa"));
    ASSERT_TRUE(QFile::link(dir.filePath("missing.ipa"), dir.filePath("Dangling.ipa")));
    const auto sizes = IPAJobQueue::measureSizes(
        {ipa, archive, dir.filePath("nothing.ipa"), dir.filePath("Dangling.ipa")}, {});
    EXPECT_EQ(sizes, (QMap<QString, qint64>{{ipa, 10}, {archive, 12}}));
    // A folder measured before is not walked again.
    EXPECT_EQ(IPAJobQueue::measureSizes({archive}, {{archive, 999}}), (QMap<QString, qint64>{{archive, 999}}));
}

TEST(IPAJobQueue, APostProcessHandleStopsAToolStartedAfterTheCancel) {
    IPAJobQueue::PostProcessHandle early;
    early.cancel();
    auto control = std::make_shared<ProcessRunner::RunControl>();
    early.attach(control);
    EXPECT_TRUE(control->isCancelled());

    IPAJobQueue::PostProcessHandle handle;
    auto first = std::make_shared<ProcessRunner::RunControl>();
    handle.attach(first);
    EXPECT_FALSE(first->isCancelled());
    handle.attach(nullptr); // the tool ended
    handle.cancel();
    EXPECT_FALSE(first->isCancelled());
    EXPECT_TRUE(handle.isCancelled());
}

TEST(IPAJobQueue, ResignRefusalsFailuresAndCancels) {
    QueueFixture f;
    qputenv("FAKE_XCODEBUILD_FAIL", "export");
    IPAJobSpec spec = f.iosSpec("Again");
    spec.bundleID = "com.a.app";
    spec.profileName = "Old Profile";
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitFinished(id));
    qunsetenv("FAKE_XCODEBUILD_FAIL");
    f.history->finishPendingWrites();
    const BuildRecord before = f.history->records().first();
    const auto resignAndCancel = [&](const QString &bundleID, const QMap<QString, QString> &profiles) {
        f.queue->resign(id, bundleID, {}, profiles);
        EXPECT_TRUE(f.jobOf(id).isResigning);
        EXPECT_EQ(f.jobOf(id).phase, IPABuildPhase::exportIPA);
        f.queue->cancelPostProcessing({id, IPAJobQueue::PostKind::resign});
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isResigning; }));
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
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.jobOf(id).isResigning; }));
    job = f.jobOf(id);
    const QString error = "아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (" + job.archivePath + ")";
    EXPECT_EQ(job.status, IPAJobStatus::failed);
    EXPECT_EQ(job.phase, IPABuildPhase::failed);
    EXPECT_EQ(job.message, QStringLiteral("다시 서명 실패"));
    EXPECT_EQ(job.errorMessage, error);
    EXPECT_TRUE(job.logText.endsWith("❌ " + error));
    EXPECT_EQ(job.progressLines.last(), QStringLiteral("❌ 다시 서명 실패"));
    f.history->finishPendingWrites();
    EXPECT_EQ(f.history->records().first().error, error);
    ASSERT_TRUE(QFile::rename(plist + ".moved", plist));

    // A build that will write the same IPA, however its folder is spelled, blocks a re-sign.
    qputenv("FAKE_XCODEBUILD_SLEEP", "30");
    const QUuid rival = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Again", " " + f.dir.filePath("out/."))));
    EXPECT_EQ(f.queue->archiveForResign(id),
              QStringLiteral("같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요."));
    const QString log = f.jobOf(id).logText;
    f.queue->resign(id, {}, {}, {{"com.a.app", "App"}});
    EXPECT_FALSE(f.jobOf(id).isResigning);
    EXPECT_EQ(f.jobOf(id).logText, log);
    f.queue->cancel(rival);
    ASSERT_TRUE(f.waitFinished(rival, 8000));
    qunsetenv("FAKE_XCODEBUILD_SLEEP");

    // A missing archive is named.
    EXPECT_FALSE(f.queue->archiveForResign(id));
    QDir(job.archivePath).removeRecursively();
    EXPECT_EQ(f.queue->archiveForResign(id), QStringLiteral("아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요."));
}

TEST(IPAJobQueue, HistoryLogFailuresAreReportedOnceAndLaterLinesDropped) {
    QueueFixture f;
    TestSupport::writeFile(f.dir.filePath("history/logs"), "a file where the folder belongs");
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("NoLog")));
    ASSERT_TRUE(f.waitIdle(id));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.jobOf(id).logText.contains("⚠️ 이력 로그 저장 실패: "); }));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::failed);
    f.queue->reinspect(id);
    ASSERT_TRUE(f.waitIdle(id));
    f.history->finishPendingWrites();
    QTest::qWait(50);
    EXPECT_EQ(f.jobOf(id).logText.count("⚠️ 이력 로그 저장 실패: "), 1);
    QFile::remove(f.dir.filePath("history/logs"));

    // A record the history no longer holds gets no file and no message.
    f.queue->historyLogDelayMs = 60000;
    const QUuid gone = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Gone")));
    ASSERT_TRUE(f.waitIdle(gone));
    f.history->remove({gone}, false, false);
    f.queue->flushPendingWrites();
    QTest::qWait(50);
    EXPECT_EQ(f.queue->historyLogState(gone), IPAJobQueue::HistoryLogState::failed);
    EXPECT_FALSE(QFileInfo::exists(BuildHistoryStore::defaultLogURL(gone, f.history->directory())));
    EXPECT_FALSE(f.jobOf(gone).logText.contains("이력 로그"));
}

TEST(IPAJobQueue, ACutLogIsCopiedWholeFromMemoryAndAClearedJobWritesItsLogAtOnce) {
    QueueFixture f;
    f.queue->historyLogDelayMs = 60000;
    IPAJobSpec spec = f.iosSpec("Long");
    spec.inspectAfterBuild = false;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitFinished(id));
    f.queue->appendLog(id, QString(410000, QLatin1Char('x')), false, true);
    ASSERT_TRUE(f.queue->isTruncatedLog(id));
    EXPECT_FALSE(f.jobOf(id).logText.startsWith("── IPA 빌드 시작 "));
    QGuiApplication::clipboard()->clear();
    f.queue->copyLog(id);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("── IPA 빌드 시작 ")) << copied.left(80).toStdString();
    EXPECT_TRUE(copied.endsWith(QString(410000, QLatin1Char('x'))));

    // Clearing the job does not wait for the delayed write.
    const QString logFile = BuildHistoryStore::defaultLogURL(id, f.history->directory());
    f.queue->clearFinished();
    f.history->finishPendingWrites();
    EXPECT_EQ(QString::fromUtf8(TestSupport::readFile(logFile)), copied);
}

TEST(IPAJobQueue, SavesTheLastFiftyFinishedJobsThatHaveARecord) {
    IPAJobSpec spec;
    spec.projectFilePath = QStringLiteral("/src/App.xcodeproj");
    spec.scheme = QStringLiteral("App");
    spec.outputFolderPath = QStringLiteral("/out");
    const IPAJobStatus finished[] = {IPAJobStatus::succeeded, IPAJobStatus::failed, IPAJobStatus::cancelled};
    QList<IPAJob> jobs;
    QList<QUuid> saved;
    for (int i = 0; i < 60; ++i) {
        IPAJob job = IPAJob::make(ArchiveJobSpec(spec));
        job.status = finished[i % 3];
        job.historyRecordID = QUuid::createUuid();
        job.progressLines = {QString::number(i)};
        saved << *job.historyRecordID;
        jobs << job;
        if (i % 10 == 5) {
            // Neither a running nor a queued job is saved, nor a finished one the history never got.
            for (IPAJobStatus status : {IPAJobStatus::running, IPAJobStatus::queued, IPAJobStatus::succeeded}) {
                IPAJob other = IPAJob::make(ArchiveJobSpec(spec));
                other.status = status;
                if (status != IPAJobStatus::succeeded)
                    other.historyRecordID = QUuid::createUuid();
                jobs << other;
            }
        }
    }
    const QList<IPAJobQueue::PersistedJob> persisted = IPAJobQueue::persistedJobs(jobs);
    ASSERT_EQ(persisted.size(), 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(persisted[i].recordID, saved[i + 10]) << i;
        EXPECT_EQ(persisted[i].progressLines, QStringList({QString::number(i + 10)})) << i;
    }
}

TEST(IPAJobQueue, RestoreSkipsWhatIsListedAndChecksTheArtifactsItBringsBack) {
    QueueFixture f;
    f.queue->persistDebounceMs = 300;
    auto makeRecord = [&](BuildRecord::Result result, const QString &artifact) {
        BuildRecord r;
        r.id = QUuid::createUuid();
        r.finishedAt = IsoDate::now();
        r.result = result;
        r.error = result == BuildRecord::Result::failed ? QStringLiteral("빌드 실패") : QString();
        r.artifactPath = artifact;
        r.artifactFingerprint = ArtifactFingerprint::ofFile(artifact);
        r.spec = ArchiveJobSpec(f.iosSpec(QStringLiteral("R")));
        return r;
    };
    // One artifact untouched since its build, one rebuilt under the same name while the program was closed.
    const QString kept = f.dir.filePath("out/Kept.ipa");
    const QString rebuilt = f.dir.filePath("out/Rebuilt.ipa");
    TestSupport::writeFile(kept, "kept build");
    TestSupport::writeFile(rebuilt, "old build");
    for (const QString &path : {kept, rebuilt})
        ASSERT_FALSE(ArtifactInspection::create(AppPlatform::ios, path, 9).writeJSON(path).isEmpty());
    const BuildRecord keptRecord = makeRecord(BuildRecord::Result::succeeded, kept);
    const BuildRecord rebuiltRecord = makeRecord(BuildRecord::Result::succeeded, rebuilt);
    TestSupport::writeFile(rebuilt, "a newer and longer build");
    const BuildRecord failedRecord = makeRecord(BuildRecord::Result::failed, {});
    BuildRecord noSpec = makeRecord(BuildRecord::Result::succeeded, {});
    noSpec.spec.reset();
    const BuildRecord listedRecord = makeRecord(BuildRecord::Result::cancelled, {});
    for (const BuildRecord &r : {keptRecord, rebuiltRecord, failedRecord, noSpec, listedRecord})
        f.history->add(r);
    f.history->finishPendingWrites();
    const auto listed = f.queue->ensureJob(listedRecord);
    ASSERT_TRUE(listed);

    // A date with a seventh fraction digit reads as the history's own date reader reads it.
    const QString roundedDate = QStringLiteral("2026-01-02T03:04:05.1234567Z");
    QJsonArray entries;
    const auto entry = [&](const QUuid &id, const QString &date, const QString &line) {
        entries.append(QJsonObject{{"recordID", BuildRecord::idText(id)},
                                   {"createdAt", date},
                                   {"progressLines", QJsonArray{line}}});
    };
    const QString now = BuildHistoryStore::dateText(IsoDate::now());
    entry(keptRecord.id, now, QStringLiteral("kept"));
    entry(keptRecord.id, now, QStringLiteral("kept again"));
    entry(rebuiltRecord.id, now, QStringLiteral("rebuilt"));
    entry(failedRecord.id, roundedDate, QStringLiteral("Export 실패"));
    entry(noSpec.id, now, QStringLiteral("no spec"));
    entry(QUuid::createUuid(), now, QStringLiteral("gone from the history"));
    entry(listedRecord.id, now, QStringLiteral("listed"));
    const QByteArray file = QJsonDocument(entries).toJson(QJsonDocument::Compact);
    TestSupport::writeFile(f.queue->queueFilePath(), file);

    QSignalSpy writes(f.queue.get(), &IPAJobQueue::persisted);
    SyncWait::run(f.queue->attachHistory());
    QList<QUuid> ids;
    for (const IPAJob &j : f.queue->jobs())
        ids << j.id;
    ASSERT_EQ(ids, (QList<QUuid>{keptRecord.id, rebuiltRecord.id, failedRecord.id, *listed}));
    EXPECT_EQ(f.jobOf(keptRecord.id).progressLines, QStringList({"kept"}));
    const IPAJob failed = f.jobOf(failedRecord.id);
    EXPECT_EQ(failed.status, IPAJobStatus::failed);
    EXPECT_EQ(failed.phase, IPABuildPhase::failed);
    EXPECT_EQ(failed.message, QStringLiteral("실패"));
    EXPECT_EQ(failed.errorMessage, QStringLiteral("빌드 실패"));
    EXPECT_EQ(failed.progressLines, QStringList({"Export 실패"}));
    EXPECT_EQ(failed.createdAt, *BuildHistoryStore::parseDate(roundedDate));

    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return f.jobOf(keptRecord.id).inspection.has_value() && f.jobOf(rebuiltRecord.id).artifactReplaced;
    }));
    const IPAJob replaced = f.jobOf(rebuiltRecord.id);
    EXPECT_FALSE(replaced.inspection);
    EXPECT_EQ(replaced.logText,
              QStringLiteral("앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다."));

    // The restored list is not written back; a burst of changes to a saved job is written once.
    QTest::qWait(500);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(TestSupport::readFile(f.queue->queueFilePath()), file);
    for (int i = 0; i < 5; ++i)
        f.queue->pushProgressLine(failedRecord.id, QStringLiteral("burst %1").arg(i));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return writes.count() == 1; }));
    QTest::qWait(400);
    EXPECT_EQ(writes.count(), 1);
    const QByteArray written = TestSupport::readFile(f.queue->queueFilePath());
    EXPECT_TRUE(written.contains("burst 4")) << written.constData();
    EXPECT_FALSE(written.contains("no spec"));
    EXPECT_EQ(IPAJobQueue::persistedJobs(f.queue->jobs()).size(), 4);
}

TEST(IPAJobQueue, ClearingKeepsJobsWithWorkInFlightAndRebuiltJobsGoByCreationTime) {
    QueueFixture f;
    const auto rebuild = [&](BuildRecord::Result result, int startedAtSeconds) {
        BuildRecord r;
        r.id = QUuid::createUuid();
        r.startedAt = IsoDate::Micros(std::chrono::seconds(startedAtSeconds));
        r.finishedAt = IsoDate::Micros(std::chrono::seconds(startedAtSeconds + 60));
        r.result = result;
        r.spec = ArchiveJobSpec(f.iosSpec(QStringLiteral("R")));
        const auto id = f.queue->ensureJob(r);
        EXPECT_EQ(id, r.id);
        return r.id;
    };
    // Inserted by creation time whatever order they are opened in.
    const QUuid inspecting = rebuild(BuildRecord::Result::succeeded, 1700000500);
    const QUuid uploading = rebuild(BuildRecord::Result::succeeded, 1700000100);
    const QUuid resigning = rebuild(BuildRecord::Result::failed, 1700000300);
    const QUuid installing = rebuild(BuildRecord::Result::succeeded, 1700000200);
    const QUuid plain = rebuild(BuildRecord::Result::cancelled, 1700000400);
    QList<QUuid> order;
    for (const IPAJob &j : f.queue->jobs())
        order << j.id;
    EXPECT_EQ(order, (QList<QUuid>{uploading, installing, resigning, plain, inspecting}));

    f.queue->updateJob(uploading, [](IPAJob &j) { j.isUploading = true; });
    f.queue->updateJob(installing, [](IPAJob &j) { j.isInstalling = true; });
    f.queue->updateJob(resigning, [](IPAJob &j) { j.isResigning = true; });
    f.queue->updateJob(inspecting, [](IPAJob &j) { j.isInspecting = true; }); // does not hold a job back
    f.queue->setSelectedJobID(inspecting);
    f.queue->clearFinished();
    order.clear();
    for (const IPAJob &j : f.queue->jobs())
        order << j.id;
    EXPECT_EQ(order, (QList<QUuid>{uploading, installing, resigning}));
    EXPECT_EQ(f.queue->selectedJobID(), resigning);

    // Nothing to copy: the clipboard and the toast stay as they were.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.queue->copyInstallLink(uploading);
    f.queue->copyRawOutput(uploading);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(f.jobOf(uploading).toastMessage.isEmpty());
    f.queue->updateJob(uploading, [](IPAJob &j) { j.installLink = QStringLiteral("https://example.com/i"); });
    f.queue->copyInstallLink(uploading);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.com/i"));
    EXPECT_EQ(f.jobOf(uploading).toastMessage, QStringLiteral("설치 링크 복사됨"));

    for (const QUuid &id : {uploading, installing, resigning})
        f.queue->updateJob(id, [](IPAJob &j) { j.isUploading = j.isInstalling = j.isResigning = false; });
    f.queue->clearFinished();
    EXPECT_TRUE(f.queue->jobs().isEmpty());
    EXPECT_EQ(f.queue->selectedJobID(), std::nullopt);
    EXPECT_FALSE(f.queue->historyRecord(uploading));
}
