#pragma once

#include "base/AppPlatform.h"
#include "devices/DeviceInstallerDevice.h"
#include "inspection/ArtifactInspection.h"
#include "jobspec/IPABuildPhase.h"
#include "ios/IPAExportTypes.h"
#include "android/APKExportTypes.h"
#include "jobspec/ArchiveJobSpec.h"
#include "platform/CancellationToken.h"
#include "platform/IPALogBatcher.h"
#include "platform/ProcessRunner.h"
#include "platform/Timers.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The seams between the job engine and the neighbours that do the real work (the build
// pipelines, the inspector, the store uploads, device installs, notifications, the file
// manager). The queue only talks to these; the application plugs in the real ones and the
// tests plug in fakes.

using PhaseCallback = std::function<void(IPABuildPhase)>;

// How a store upload started from the panel ended (JobPostProcessing::RetryUploadOutcome).
struct JobPostProcessingUploadOutcome {
    enum class Kind { appStore, play, playFailed, noAPIKey, cancelled, artifactChanged };
    Kind kind = Kind::cancelled;
    std::optional<AppStoreUploader::Result> appStoreResult;
    std::optional<PlayPublisher::UploadResult> playResult;
    StoredText detail; // why a Play upload failed, worded when shown
    friend bool operator==(const JobPostProcessingUploadOutcome &, const JobPostProcessingUploadOutcome &) = default;
};

class IOSBuildPipeline {
public:
    virtual ~IOSBuildPipeline() = default;
    // Archives, exports and runs the post-export steps. Throws CancellationError when the token
    // is cancelled, any DovenrikError on failure. archiveKept receives the .xcarchive path.
    virtual QCoro::Task<IPAArchiveExporter::ExportResult> run(IPAArchiveExporter::Request request,
                                                              std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                                              std::function<void(QString)> archiveKept,
                                                              ProcessRunner::ProcessHolder holder,
                                                              std::shared_ptr<CancellationToken> cancellation) = 0;
    // Exports an existing archive again (re-sign).
    virtual QCoro::Task<IPAArchiveExporter::ExportResult> exportExistingArchive(
        IPAArchiveExporter::Request request, QString archivePath, std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
        ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation) = 0;
    // Removes the build's work folder and logs what it did; never throws.
    virtual void cleanBuildFiles(const QString &workDir, std::shared_ptr<IPALogBatcher> log) = 0;
};

class AndroidBuildEngine {
public:
    virtual ~AndroidBuildEngine() = default;
    virtual QCoro::Task<APKArchiveExporter::ExportResult> exportArtifact(APKArchiveExporter::Request request,
                                                                         std::shared_ptr<IPALogBatcher> log,
                                                                         PhaseCallback phase,
                                                                         ProcessRunner::ProcessHolder holder,
                                                                         std::shared_ptr<CancellationToken> cancellation) = 0;
};

// What an inspection checks the artifact against.
struct InspectionExpectation {
    std::optional<QString> bundleID;
    std::optional<QString> version;
    std::optional<QString> build;
    std::optional<QString> methodOrBuildType;
    std::optional<QString> teamID;
    std::optional<int> minTargetSdk;
    friend bool operator==(const InspectionExpectation &, const InspectionExpectation &) = default;
};

class ArtifactInspectorService {
public:
    virtual ~ArtifactInspectorService() = default;
    // Blocking; called off the GUI thread. Throws DovenrikError. The control stops the tools
    // when the queue gives up on a hung inspection.
    virtual ArtifactInspection inspectIPA(const QString &path, const InspectionExpectation &expect,
                                          std::shared_ptr<ProcessRunner::RunControl> control) = 0;
    virtual ArtifactInspection inspectAPK(const QString &path, const QString &sdk, const QString &javaHome,
                                          const InspectionExpectation &expect,
                                          std::shared_ptr<ProcessRunner::RunControl> control) = 0;
    virtual ArtifactInspection inspectAAB(const QString &path, const QString &sdk, const QString &javaHome,
                                          const std::optional<QString> &bundletoolJar,
                                          const InspectionExpectation &expect,
                                          std::shared_ptr<ProcessRunner::RunControl> control) = 0;
    // The bundletool jar to use for a job's custom path, or none.
    virtual std::optional<QString> resolveBundletoolJar(const QString &customPath) = 0;
};

// One connected device, as the device installer lists it.
using DeviceInfo = DeviceInstaller::Device;

class DeviceInstallService {
public:
    virtual ~DeviceInstallService() = default;
    // Blocking, off the GUI thread; throw DovenrikError.
    virtual QList<DeviceInfo> listIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control) = 0;
    virtual QList<DeviceInfo> listAndroidDevices(const QString &sdk, std::shared_ptr<ProcessRunner::RunControl> control) = 0;
    // The install's lines go to log: a tool's as it printed them, the installer's own kept as
    // what they say.
    virtual QCoro::Task<void> install(QString artifactPath, DeviceInfo device, QString sdk, QString javaHome,
                                      std::optional<QString> bundletoolJar, std::function<void(const StoredText &)> log,
                                      ProcessRunner::ProcessHolder holder,
                                      std::shared_ptr<CancellationToken> cancellation) = 0;
    // A message why the artifact cannot be installed, or none.
    virtual std::optional<QString> validateArtifact(const QString &path, bool bundletoolReady) = 0;
};

class AndroidSDKLocator {
public:
    virtual ~AndroidSDKLocator() = default;
    // The SDK folder for a project folder (empty: none), or empty when no usable SDK is found.
    virtual QString discoverSDK(const QString &projectFolder) = 0;
};

class BuildNotifierService {
public:
    virtual ~BuildNotifierService() = default;
    virtual void postBuildFinished(const QString &title, const QString &body, const QVariantMap &info, bool sound) = 0;
};

class FileRevealService {
public:
    virtual ~FileRevealService() = default;
    // Selects the files in the file manager, as the user asked just now.
    virtual void reveal(const QStringList &paths) = 0;
    // The same for a reveal the user did not ask for at that moment: when nothing could show
    // them, failed is called with the path (on the engine's thread), and no window is told.
    virtual void revealUnasked(const QStringList &paths, std::function<void(const QString &path)> failed) = 0;
};

class StoreUploadService {
public:
    virtual ~StoreUploadService() = default;
    // Uploads a finished artifact to App Store Connect or Google Play (by the job's kind) and
    // reports how it ended; never throws. Tool processes go to holder, output lines to log.
    virtual QCoro::Task<JobPostProcessingUploadOutcome> uploadToStore(QString artifactPath, ArchiveJobSpec spec,
                                                                      QStringList extraArtifactPaths,
                                                                      QString resolvedTeamID,
                                                                      std::shared_ptr<IPALogBatcher> log,
                                                                      ProcessRunner::ProcessHolder holder,
                                                                      std::shared_ptr<CancellationToken> cancellation) = 0;
};

struct JobEngineServices {
    std::shared_ptr<IOSBuildPipeline> iosPipeline;
    std::shared_ptr<AndroidBuildEngine> androidEngine;
    std::shared_ptr<ArtifactInspectorService> inspector;
    std::shared_ptr<DeviceInstallService> installer;
    std::shared_ptr<AndroidSDKLocator> sdkLocator;
    std::shared_ptr<BuildNotifierService> notifier;
    std::shared_ptr<FileRevealService> revealer;
    std::shared_ptr<StoreUploadService> uploader;
    std::function<bool()> isApplicationActive;
    // A hung inspection or device listing gives up after these.
    std::chrono::milliseconds inspectionTimeout{std::chrono::minutes(5)};
    std::chrono::milliseconds deviceListTimeout{std::chrono::seconds(30)};
    // Every delay and time-out of the engine runs on these; Qt's timers when none are given.
    std::shared_ptr<Timers> timers;
};
