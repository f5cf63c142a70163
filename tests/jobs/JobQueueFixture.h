#pragma once

#include "JobQueueFakes.h"
#include "platform/SyncWait.h"
#include "support/ManualTimers.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace std::chrono_literals;

// How long a test waits for an event before it gives up: only a failing test ever waits this
// long, so it is generous enough for any machine load.
inline constexpr int eventWaitMs = 60000;

// Waits for an event: processes events until condition holds.
inline bool waitFor(const std::function<bool()> &condition) { return TestSupport::waitUntil(condition, eventWaitMs); }

// Delivers what other threads have already posted to this one (finished reads, batches).
inline void deliverPosted() { QCoreApplication::processEvents(); }

// A queue over the fakes, with a history in a private folder unless asked otherwise. Its
// delays and time-outs run on timers that move only when the test advances them.
struct QueueFixture {
    QTemporaryDir dir;
    std::shared_ptr<FakeIOSPipeline> ios = std::make_shared<FakeIOSPipeline>();
    std::shared_ptr<FakeAndroidEngine> android = std::make_shared<FakeAndroidEngine>();
    // Takes the fake's place when set before makeQueue(): the real exporter over a fake gradlew.
    std::shared_ptr<AndroidBuildEngine> androidEngine;
    std::shared_ptr<FakeInspector> inspector = std::make_shared<FakeInspector>();
    std::shared_ptr<FakeRevealer> revealer = std::make_shared<FakeRevealer>();
    std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
    std::shared_ptr<FakeInstaller> installer = std::make_shared<FakeInstaller>();
    std::shared_ptr<FakeUploader> uploader = std::make_shared<FakeUploader>();
    std::shared_ptr<FakeSDKLocator> sdk = std::make_shared<FakeSDKLocator>();
    std::shared_ptr<bool> active = std::make_shared<bool>(true);
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::unique_ptr<BuildHistoryStore> history;
    std::unique_ptr<IPAJobQueue> queue;
    QString toolLog;

    explicit QueueFixture(bool withHistory = true, std::chrono::milliseconds inspectionTimeout = std::chrono::minutes(5)) {
        toolLog = dir.filePath("tools.log");
        qputenv("FAKE_TOOL_LOG", toolLog.toUtf8());
        if (withHistory)
            history = std::make_unique<BuildHistoryStore>(dir.filePath("history"));
        makeQueue(inspectionTimeout);
    }
    void makeQueue(std::chrono::milliseconds inspectionTimeout = std::chrono::minutes(5)) {
        JobEngineServices services;
        services.iosPipeline = ios;
        services.androidEngine = androidEngine ? androidEngine : std::shared_ptr<AndroidBuildEngine>(android);
        services.inspector = inspector;
        services.revealer = revealer;
        services.notifier = notifier;
        services.installer = installer;
        services.uploader = uploader;
        services.sdkLocator = sdk;
        services.deviceListTimeout = std::chrono::milliseconds(400);
        services.isApplicationActive = [active = active] { return *active; };
        services.inspectionTimeout = inspectionTimeout;
        services.timers = timers;
        queue = std::make_unique<IPAJobQueue>(services);
        queue->persistDebounceMs = 100;
        queue->historyLogDelayMs = 100;
        if (history)
            queue->setHistory(history.get());
    }
    ~QueueFixture() {
        // Held fakes would keep the queue's pool, and with it the queue's end, waiting.
        sdk->gate.release();
        installer->listingGate.release();
        inspector->release();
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
    bool waitFinished(const QUuid &id) {
        return waitFor([&] { return IPAJobStatuses::isFinished(jobOf(id).status); });
    }
    bool waitIdle(const QUuid &id) {
        return waitFor([&] {
            const IPAJob j = jobOf(id);
            return IPAJobStatuses::isFinished(j.status) && !j.isInspecting;
        });
    }
    // Until the check that follows a build (or a restore) has said whether the job installs.
    bool waitInstallChecked(const QUuid &id) {
        return waitFor([&] { return jobOf(id).installAvailability.kind != InstallAvailability::Kind::checking; });
    }
    // Lets the batch interval pass until text shows in the job's log: a running tool's output
    // reaches the log only in batches.
    bool waitForLog(const QUuid &id, const QString &text) {
        return waitFor([&] {
            timers->advance(std::chrono::milliseconds(400));
            return jobOf(id).logText.contains(text);
        });
    }
    // Builds started from now on stop in their archive step until openBuildGate(); one that is
    // never let through stays running until it is cancelled.
    void holdBuilds() { ios->toolSettings.insert(QStringLiteral("FAKE_XCODEBUILD_GATE"), dir.filePath("gate")); }
    void openBuildGate() { TestSupport::writeFile(dir.filePath("gate"), {}); }
    // The delayed first write of the logs of jobs that have settled.
    void writeHistoryLogs() { timers->advance(std::chrono::milliseconds(queue->historyLogDelayMs)); }
    // The debounce of queue.json.
    void passSaveDebounce() { timers->advance(std::chrono::milliseconds(queue->persistDebounceMs)); }
    // A new process over the same files: a fresh history store over historyFolder and a fresh
    // queue, which restores what was saved.
    void restart(const QString &historyFolder = {}) {
        queue.reset();
        history->finishPendingWrites();
        history =
            std::make_unique<BuildHistoryStore>(historyFolder.isEmpty() ? dir.filePath("history") : historyFolder);
        makeQueue();
        SyncWait::run(queue->attachHistory());
    }
};

