#pragma once

#include "JobQueueFakes.h"

#include <QTemporaryDir>

// A queue over the fakes, with a history in a private folder unless asked otherwise.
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

