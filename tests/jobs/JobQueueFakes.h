#pragma once

#include "devices/DeviceInstallError.h"
#include "devices/DeviceInstaller.h"
#include "history/BuildHistoryStore.h"
#include "ios/IPABuildError.h"
#include "jobs/IPAJobQueue.h"
#include "platform/ProcessRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <condition_variable>
#include <mutex>

// Lets a fake's work through at once, or holds it until the test releases it.
class Gate {
public:
    void hold() {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release() {
        std::lock_guard lock(m_mutex);
        m_held = false;
        m_released.notify_all();
    }
    // Blocks the calling (worker) thread while held.
    void pass() {
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return !m_held; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_held = false;
};

// The iOS pipeline reduced to what the queue relies on, driving the fake xcodebuild script
// through the real process runner.
class FakeIOSPipeline : public IOSBuildPipeline {
public:
    QString tool = TestSupport::supportPath(QStringLiteral("jobs/xcodebuild"));
    QStringList cleanedWorkDirs;
    // Settings of the fake tool (FAKE_XCODEBUILD_…), taken by each build when it starts: a
    // change reaches the builds started after it and no other, whenever their tools launch.
    QMap<QString, QString> toolSettings;

    ProcessRunner::Options toolOptions(const QString &label) const {
        ProcessRunner::Options options;
        options.label = label;
        if (!toolSettings.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (auto it = toolSettings.begin(); it != toolSettings.end(); ++it)
                env.insert(it.key(), it.value());
            QMap<QString, QString> all;
            for (const QString &key : env.keys())
                all.insert(key, env.value(key));
            options.environment = all;
        }
        return options;
    }

    QCoro::Task<IPAArchiveExporter::ExportResult> run(IPAArchiveExporter::Request request,
                                                      std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                                      std::function<void(QString)> archiveKept,
                                                      ProcessRunner::ProcessHolder holder,
                                                      std::shared_ptr<CancellationToken> cancellation) override {
        QDir().mkpath(request.workDir);
        const QString archive = request.workDir + QStringLiteral("/App.xcarchive");
        phase(IPABuildPhase::archive);
        ProcessRunner::Options options = toolOptions(QStringLiteral("xcodebuild-archive"));
        const QStringList archiveArgs{"-project", request.projectFilePath, "-scheme", request.scheme, "-archivePath",
                                      archive, "archive"};
        auto archiving = ProcessRunner::runProcess(tool, archiveArgs, options, log, holder, cancellation);
        auto status = co_await std::move(archiving);
        if (status.status != 0)
            throw IPABuildError::xcodebuildFailed(QStringLiteral("archive"), status.status);
        // Like the real pipeline, keep the archive outside the work folder that is cleaned up.
        const QString kept = request.outputFolder + QStringLiteral("/Archives/") + request.ipaBaseName + QStringLiteral(".xcarchive");
        QDir().mkpath(kept);
        QDir(kept).removeRecursively();
        QDir().mkpath(QFileInfo(kept).absolutePath());
        QDir().rename(archive, kept);
        archiveKept(kept);
        phase(IPABuildPhase::exportIPA);
        phase(IPABuildPhase::exportIPA); // pipelines may report a phase again
        const QString exportDir = request.workDir + QStringLiteral("/export");
        options.label = QStringLiteral("xcodebuild-export");
        const QStringList exportArgs{"-exportArchive", "-archivePath", kept, "-exportPath", exportDir};
        auto exporting = ProcessRunner::runProcess(tool, exportArgs, options, log, holder, cancellation);
        status = co_await std::move(exporting);
        if (status.status != 0)
            throw IPABuildError::xcodebuildFailed(QStringLiteral("export"), status.status);
        QDir().mkpath(request.outputFolder);
        const QString ipa = request.outputFolder + QLatin1Char('/') + request.ipaBaseName + QStringLiteral(".ipa");
        QFile::remove(ipa);
        QFile::copy(exportDir + QStringLiteral("/App.ipa"), ipa);
        IPAArchiveExporter::ExportResult result;
        result.ipaPath = ipa;
        result.archivePath = kept;
        result.resolvedTeamID = QStringLiteral("TEAM123456");
        co_return result;
    }

    QStringList resignWorkDirs;

    QCoro::Task<IPAArchiveExporter::ExportResult> exportExistingArchive(
        IPAArchiveExporter::Request request, QString archive, std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
        ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation) override {
        resignWorkDirs << request.workDir;
        if (!QFileInfo::exists(archive + QStringLiteral("/Info.plist")))
            throw IPABuildError::message(QStringLiteral("아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)").arg(archive));
        phase(IPABuildPhase::exportIPA);
        const QString exportDir = request.workDir + QStringLiteral("/export");
        const ProcessRunner::Options options = toolOptions(QStringLiteral("xcodebuild-export"));
        const QStringList exportArgs{"-exportArchive", "-archivePath", archive, "-exportPath", exportDir};
        auto exporting = ProcessRunner::runProcess(tool, exportArgs, options, log, holder, cancellation);
        const auto status = co_await std::move(exporting);
        if (status.status != 0)
            throw IPABuildError::xcodebuildFailed(QStringLiteral("export"), status.status);
        const QString ipa = request.outputFolder + QLatin1Char('/') + request.ipaBaseName + QStringLiteral(".ipa");
        QFile::remove(ipa);
        QFile::copy(exportDir + QStringLiteral("/App.ipa"), ipa);
        IPAArchiveExporter::ExportResult result;
        result.ipaPath = ipa;
        co_return result;
    }

    void cleanBuildFiles(const QString &workDir, std::shared_ptr<IPALogBatcher> log) override {
        cleanedWorkDirs << workDir;
        QDir(workDir).removeRecursively();
        log->append(QStringLiteral("빌드 파일 정리: ") + workDir);
    }
};

// The Android build engine reduced to running the fake Gradle wrapper.
class FakeAndroidEngine : public AndroidBuildEngine {
public:
    QString tool = TestSupport::supportPath(QStringLiteral("jobs/gradlew"));

    QCoro::Task<APKArchiveExporter::ExportResult> exportArtifact(APKArchiveExporter::Request request,
                                                                 std::shared_ptr<IPALogBatcher> log,
                                                                 PhaseCallback phase,
                                                                 ProcessRunner::ProcessHolder holder,
                                                                 std::shared_ptr<CancellationToken> cancellation) override {
        phase(IPABuildPhase::gradleBuild);
        const QString output = request.outputFolder + QLatin1Char('/') + request.artifactBaseName + QLatin1Char('.') +
                               APKBuildProducts::rawValue(request.product);
        const QStringList args{APKArchiveExporter::taskPath(request.module, request.flavor, request.buildType,
                                                            request.product),
                               QStringLiteral("-Pfake.output=") + output};
        ProcessRunner::Options options;
        options.label = QStringLiteral("gradle");
        auto building = ProcessRunner::runProcess(tool, args, options, log, holder, cancellation);
        const auto status = co_await std::move(building);
        if (status.status != 0)
            throw DovenrikError(QStringLiteral("Gradle 빌드 실패 (exit %1). 로그를 확인하세요.").arg(status.status));
        phase(IPABuildPhase::collectingArtifacts);
        APKArchiveExporter::ExportResult result;
        result.artifactPath = output;
        co_return result;
    }
};

// An inspector that answers at once, fails, or hangs until released.
class FakeInspector : public ArtifactInspectorService {
public:
    std::mutex mutex;
    std::condition_variable released;
    bool hang = false;
    bool hangForever = false;
    std::optional<QString> failure;
    std::atomic<int> calls{0};
    // A hung inspection ended by its control (a time-out or the queue going away).
    std::atomic<bool> stoppedByControl{false};

    void release() {
        std::lock_guard lock(mutex);
        hang = false;
        released.notify_all();
    }

    ArtifactInspection answer(AppPlatform platform, const QString &path,
                              const std::shared_ptr<ProcessRunner::RunControl> &control) {
        ++calls;
        std::unique_lock lock(mutex);
        while (hang || hangForever) {
            if (control && control->isCancelled()) {
                stoppedByControl = true;
                throw DovenrikError(QStringLiteral("stopped"));
            }
            released.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (failure)
            throw DovenrikError(*failure);
        ArtifactInspection inspection = ArtifactInspection::create(platform, path, QFileInfo(path).size());
        // A real summary line is the artifact's own facts.
        inspection.summaryLine = QStringLiteral("com.example.app · 1.0 (1)");
        return inspection;
    }

    ArtifactInspection inspectIPA(const QString &path, const InspectionExpectation &,
                                  std::shared_ptr<ProcessRunner::RunControl> control) override {
        return answer(AppPlatform::ios, path, control);
    }
    ArtifactInspection inspectAPK(const QString &path, const QString &, const QString &, const InspectionExpectation &,
                                  std::shared_ptr<ProcessRunner::RunControl> control) override {
        return answer(AppPlatform::android, path, control);
    }
    ArtifactInspection inspectAAB(const QString &path, const QString &, const QString &, const std::optional<QString> &,
                                  const InspectionExpectation &,
                                  std::shared_ptr<ProcessRunner::RunControl> control) override {
        return answer(AppPlatform::android, path, control);
    }
    std::optional<QString> jar = QStringLiteral("/tools/bundletool.jar");
    std::optional<QString> resolveBundletoolJar(const QString &) override { return jar; }
};

class FakeRevealer : public FileRevealService {
public:
    QList<QStringList> revealed;
    // A desktop without a file manager: a reveal nobody asked for says so to its caller.
    bool noFileManager = false;
    void reveal(const QStringList &paths) override { revealed << paths; }
    void revealUnasked(const QStringList &paths, std::function<void(const QString &path)> failed) override {
        revealed << paths;
        if (noFileManager) failed(paths.first());
    }
};

class FakeNotifier : public BuildNotifierService {
public:
    QStringList bodies;
    void postBuildFinished(const QString &, const QString &body, const QVariantMap &, bool) override { bodies << body; }
};

// A device installer that lists fixed devices and "installs" by running a shell command.
class FakeInstaller : public DeviceInstallService {
public:
    QList<DeviceInfo> iosDevices{{.id = "dev-1", .name = "iPhone 15", .platform = AppPlatform::ios,
                                  .osVersion = "17.4", .connection = "USB", .isAvailable = true,
                                  .udid = "00008110-0001"}};
    QList<DeviceInfo> androidDevices{{.id = "emulator-5554", .name = "Pixel 8", .platform = AppPlatform::android,
                                      .connection = "에뮬레이터", .isAvailable = true, .udid = "emulator-5554"}};
    std::atomic<int> listings{0};
    // Listings wait while held, until release().
    Gate listingGate;
    bool hangListing = false;
    QString installScript = QStringLiteral("echo 'Performing Streamed Install'; echo Success");
    QStringList installedSerials;
    // Install tools that have started.
    std::atomic<int> launches{0};

    QList<DeviceInfo> listIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control) override {
        ++listings;
        if (hangListing) {
            // A real tool stand-in: the control stops it.
            ProcessRunner::runBlocking("/bin/sh", {"-c", "sleep 30"}, {}, [](const QString &) {}, control);
        }
        listingGate.pass();
        return iosDevices;
    }
    QList<DeviceInfo> listAndroidDevices(const QString &, std::shared_ptr<ProcessRunner::RunControl>) override {
        ++listings;
        listingGate.pass();
        return androidDevices;
    }
    QCoro::Task<void> install(QString, DeviceInfo device, QString, QString, std::optional<QString>,
                              std::function<void(const StoredText &)> log, ProcessRunner::ProcessHolder holder,
                              std::shared_ptr<CancellationToken> cancellation) override {
        installedSerials << device.id;
        auto batcher = IPALogBatcher::create();
        auto counting = [this, holder](std::shared_ptr<ProcessRunner::RunControl> control) {
            if (control)
                ++launches;
            holder(control);
        };
        ProcessRunner::Options options;
        options.captureStdout = true;
        auto running =
            ProcessRunner::runProcess("/bin/sh", {"-c", installScript}, options, nullptr, counting, cancellation);
        Q_UNUSED(batcher)
        const auto result = co_await std::move(running);
        log(QStringLiteral("exit %1").arg(result.status));
        // An Android install fails as adb's answer is read by the real installer.
        if (device.platform == AppPlatform::android)
            if (const auto failure = DeviceInstaller::adbInstallOutcome(result.standardOutput, result.status))
                throw DeviceInstaller::InstallError::adbFailed(*failure);
        if (result.status != 0)
            throw DovenrikError(QStringLiteral("설치 실패 (exit %1)").arg(result.status));
    }
    std::optional<QString> validateArtifact(const QString &path, bool) override {
        return path.isEmpty() ? std::optional<QString>(QStringLiteral("설치할 산출물이 없습니다")) : std::nullopt;
    }
};

class FakeUploader : public StoreUploadService {
public:
    JobPostProcessingUploadOutcome answer;
    std::atomic<int> calls{0};
    QCoro::Task<JobPostProcessingUploadOutcome> uploadToStore(QString, ArchiveJobSpec, QStringList, QString,
                                                              std::shared_ptr<IPALogBatcher> log,
                                                              ProcessRunner::ProcessHolder,
                                                              std::shared_ptr<CancellationToken>) override {
        ++calls;
        log->append(QStringLiteral("업로드: App Store · altool…"));
        co_return answer;
    }
};

class FakeSDKLocator : public AndroidSDKLocator {
public:
    QString sdk;
    // Lookups wait while held, until release().
    Gate gate;
    QString discoverSDK(const QString &) override {
        gate.pass();
        return sdk;
    }
};
