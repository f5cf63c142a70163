#pragma once

#include "ios/IPABuildError.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/ProcessRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <mutex>

// The iOS pipeline reduced to what the queue relies on, driving the fake xcodebuild script
// through the real process runner.
class FakeIOSPipeline : public IOSBuildPipeline {
public:
    QString tool = TestSupport::supportPath(QStringLiteral("jobs/xcodebuild"));
    QStringList cleanedWorkDirs;

    QCoro::Task<IPAArchiveExporter::ExportResult> run(IPAArchiveExporter::Request request,
                                                      std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                                      std::function<void(QString)> archiveKept,
                                                      ProcessRunner::ProcessHolder holder,
                                                      std::shared_ptr<CancellationToken> cancellation) override {
        QDir().mkpath(request.workDir);
        const QString archive = request.workDir + QStringLiteral("/App.xcarchive");
        phase(IPABuildPhase::archive);
        ProcessRunner::Options options;
        options.label = QStringLiteral("xcodebuild-archive");
        const QStringList archiveArgs{"-project", request.projectFilePath, "-scheme", request.scheme, "-archivePath",
                                      archive, "archive"};
        auto archiving = ProcessRunner::runProcess(tool, archiveArgs, options, log, holder, cancellation);
        auto status = co_await std::move(archiving);
        if (status.status != 0)
            throw IPABuildError::xcodebuildFailed(QStringLiteral("archive"), status.status);
        archiveKept(archive);
        phase(IPABuildPhase::exportIPA);
        const QString exportDir = request.workDir + QStringLiteral("/export");
        options.label = QStringLiteral("xcodebuild-export");
        const QStringList exportArgs{"-exportArchive", "-archivePath", archive, "-exportPath", exportDir};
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
        result.archivePath = archive;
        result.resolvedTeamID = QStringLiteral("TEAM123456");
        co_return result;
    }

    QCoro::Task<IPAArchiveExporter::ExportResult> exportExistingArchive(IPAArchiveExporter::Request, QString,
                                                                        std::shared_ptr<IPALogBatcher>, PhaseCallback,
                                                                        ProcessRunner::ProcessHolder,
                                                                        std::shared_ptr<CancellationToken>) override {
        throw IPABuildError::message(QStringLiteral("not used"));
        co_return {};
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
            if (control && control->isCancelled())
                throw DovenrikError(QStringLiteral("stopped"));
            released.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (failure)
            throw DovenrikError(*failure);
        ArtifactInspection inspection = ArtifactInspection::create(platform, path, QFileInfo(path).size());
        inspection.summaryLine = QStringLiteral("검사 통과");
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
    std::optional<QString> resolveBundletoolJar(const QString &) override { return QStringLiteral("/tools/bundletool.jar"); }
};

class FakeRevealer : public FileRevealService {
public:
    QList<QStringList> revealed;
    void reveal(const QStringList &paths) override { revealed << paths; }
};

class FakeNotifier : public BuildNotifierService {
public:
    QStringList bodies;
    void postBuildFinished(const QString &, const QString &body, const QVariantMap &, bool) override { bodies << body; }
};
