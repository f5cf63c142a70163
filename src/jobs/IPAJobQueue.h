#pragma once

#include "history/BuildHistoryStore.h"
#include "jobs/IPAJob.h"
#include "jobs/JobEngineServices.h"
#include "jobs/JobPostProcessing.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class Defaults;

// The one build queue of the program. Lives on the GUI thread and changes its state only there:
// it holds every job since start (and the finished jobs restored from queue.json), runs one build
// at a time, streams each build's output into its job, records finished jobs in the build
// history and runs the work that follows a build beside the next one.
class IPAJobQueue : public QObject {
    Q_OBJECT
public:
    enum class PostKind { install, upload, inspection, resign };
    struct PostKey {
        QUuid jobID;
        PostKind kind = PostKind::install;
        friend bool operator==(const PostKey &, const PostKey &) = default;
    };
    enum class HistoryLogState { written, failed };

    // One saved finished job: the rest comes back from its history record.
    struct PersistedJob {
        QUuid recordID;
        IsoDate::Micros createdAt{};
        QStringList progressLines;
        friend bool operator==(const PersistedJob &, const PersistedJob &) = default;
        QJsonObject toJson() const;
        static std::optional<PersistedJob> fromJson(const QJsonValue &json);
    };

    // How a build run ended.
    struct FinishResult {
        enum class Kind { ipa, apk, failed, cancelled };
        Kind kind = Kind::cancelled;
        std::optional<IPAArchiveExporter::ExportResult> ipa;
        std::optional<APKArchiveExporter::ExportResult> apk;
        std::optional<ArtifactFingerprint> fingerprint;
        QString errorMessage;

        static FinishResult failedWith(QString message) {
            FinishResult result;
            result.kind = Kind::failed;
            result.errorMessage = std::move(message);
            return result;
        }
        // How a build that threw ends: cancelled when it was, else failed with the error's text.
        static FinishResult endedBy(const std::exception &error, bool cancelled) {
            if (cancelled) {
                FinishResult result;
                result.kind = Kind::cancelled;
                return result;
            }
            return failedWith(DovenrikError::describe(error));
        }
    };

    // The child process of a post-process, reachable by a cancel before or after it starts.
    class PostProcessHandle {
    public:
        void attach(std::shared_ptr<ProcessRunner::RunControl> control);
        void cancel();
        bool isCancelled() const;

    private:
        mutable std::mutex m_lock;
        std::shared_ptr<ProcessRunner::RunControl> m_process;
        bool m_cancelled = false;
    };

    struct ArtifactCheckTarget {
        QUuid jobID;
        QString path;
        std::optional<ArtifactFingerprint> fingerprint;
    };

    IPAJobQueue(JobEngineServices services, Defaults *defaults = nullptr, QObject *parent = nullptr);
    ~IPAJobQueue() override;

    // ---- observable state ---------------------------------------------------------------------
    const QList<IPAJob> &jobs() const { return m_jobs; }
    std::optional<QUuid> selectedJobID() const { return m_selectedJobID; }
    void setSelectedJobID(std::optional<QUuid> id);
    bool isQueuePresented() const { return m_isQueuePresented; }
    void setQueuePresented(bool presented);
    std::optional<IPAJob> job(const QUuid &id) const;
    std::optional<IPAJob> selectedJob() const;
    int runningJobs() const;
    int queuedJobs() const;

    // ---- history -------------------------------------------------------------------------------
    void setHistory(BuildHistoryStore *history) { m_history = history; }
    BuildHistoryStore *history() const { return m_history.data(); }
    // Restores the saved finished jobs once and starts saving the list.
    QCoro::Task<void> attachHistory();

    // ---- operations ---------------------------------------------------------------------------
    QUuid enqueue(ArchiveJobSpec spec);
    std::optional<QUuid> ensureJob(const BuildRecord &record);
    void startNextIfIdle();
    void appendLog(const QUuid &jobID, const QString &text, bool installOutput, bool toHistory);
    void updateJob(const QUuid &jobID, const std::function<void(IPAJob &)> &change);
    void pushProgressLine(const QUuid &jobID, const QString &line);
    void cancel(const QUuid &jobID);
    void revealJobFiles(const QUuid &jobID);
    void revealInFinder(const QString &path);
    void copyInstallLink(const QUuid &jobID);
    void copyRawOutput(const QUuid &jobID);
    void showToast(const QUuid &jobID, const QString &text);
    void reinspect(const QUuid &jobID);
    void clearFinished();

    // Post-processes started from the panel.
    void startUpload(const QUuid &jobID);
    void cancelPostProcessing(const PostKey &key);
    void installOnDevice(const QUuid &jobID, const DeviceInfo &device);
    std::optional<QString> archiveForResign(const QUuid &jobID) const;
    void resign(const QUuid &jobID, const QString &bundleID, const QString &teamID, const QMap<QString, QString> &profiles);

    // Devices and log copy.
    QCoro::Task<QList<DeviceInfo>> loadDevices(AppPlatform platform);
    QList<DeviceInfo> deviceList(AppPlatform platform) const { return m_deviceLists.value(platform); }
    bool isListingDevices(AppPlatform platform) const { return m_listingDevices.contains(platform); }
    std::optional<QString> deviceListError(AppPlatform platform) const;
    void copyLog(const QUuid &jobID);
    int logCopiedResetMs = 1600;

    // Writes queue.json and every pending history log now; connected to the application's quit.
    void flushPendingWrites();

    // ---- used by the post-build steps and tests ----------------------------------------------
    QSet<QString> busyArtifactPaths() const;
    // The job spec's own SDK folder, else the one discovery finds for its Gradle root, else "".
    // Reads the disk: the inspection calls it off the GUI thread.
    QString androidSdkPath(const APKJobSpec &spec) const;
    bool isTruncatedLog(const QUuid &jobID) const { return m_truncatedLogIDs.contains(jobID); }
    std::optional<BuildRecord> historyRecord(const QUuid &jobID) const;
    std::optional<HistoryLogState> historyLogState(const QUuid &jobID) const;
    QString queueFilePath() const;
    QList<PersistedJob> persistedJobs() const { return persistedJobs(m_jobs); }
    static QList<PersistedJob> persistedJobs(const QList<IPAJob> &jobs);
    static QMap<QString, qint64> measureSizes(const QStringList &paths, const QMap<QString, qint64> &known);
    static qint64 directorySize(const QString &folder);
    static IPAArchiveExporter::Request makeExportRequest(const IPAJobSpec &spec, const QString &workDir);

    // Timings, shortened by tests.
    int persistDebounceMs = 600;
    int historyLogDelayMs = 400;
    int toastDurationMs = 1600;

signals:
    void jobsChanged();
    void selectedJobIDChanged();
    void isQueuePresentedChanged();
    // Emitted after every queue.json write, with whether it succeeded; for tests and diagnostics.
    void persisted();
    void devicesChanged();

private:
    int indexOf(const QUuid &id) const;
    void setJobs(QList<IPAJob> jobs);

    // running builds
    void run(const QUuid &jobID);
    void runIPAJob(const QUuid &jobID, const IPAJobSpec &spec, std::shared_ptr<IPALogBatcher> batcher);
    void runAPKJob(const QUuid &jobID, const APKJobSpec &spec, std::shared_ptr<IPALogBatcher> batcher);
    void refreshWaitingMessages(const QSet<QString> &busy);
    void applyPhase(const QUuid &jobID, IPABuildPhase phase, bool isAndroid, const QString &task, int jvmMajor);
    void recordArchive(const QUuid &jobID, const std::optional<QString> &path);
    void setProcess(const QUuid &jobID, std::shared_ptr<ProcessRunner::RunControl> control);
    static QCoro::Task<void> iosBuildBody(QPointer<IPAJobQueue> self, QUuid jobID, IPAArchiveExporter::Request request,
                                          std::shared_ptr<IPALogBatcher> batcher, QString workDir,
                                          std::shared_ptr<CancellationToken> token,
                                          std::shared_ptr<IOSBuildPipeline> pipeline);
    static QCoro::Task<void> androidBuildBody(QPointer<IPAJobQueue> self, QUuid jobID,
                                              APKArchiveExporter::Request request,
                                              std::shared_ptr<IPALogBatcher> batcher, QString task, int jvmMajor,
                                              std::shared_ptr<CancellationToken> token,
                                              std::shared_ptr<AndroidBuildEngine> engine);
    void finishLater(const QUuid &jobID, FinishResult result);

public:
    void finish(const QUuid &jobID, FinishResult result);

private:
    void forgetJob(const QUuid &jobID);
    void releaseHistoryRecord(const QUuid &jobID);

    // history log and record
    void recordInHistory(const QUuid &jobID);
    void scheduleHistoryLogWrite(const QUuid &jobID);
    void flushHistoryLog(const QUuid &jobID);
    void appendToHistoryLog(const QUuid &jobID, const QString &chunk);
    void reportHistoryLogFailure(const QUuid &jobID, const QString &message);
    void updateHistoryRecord(const QUuid &jobID, const std::function<void(BuildRecord &)> &change);
    void revealAfterFinish(const QUuid &jobID);
    void recordArtifactSize(const QUuid &jobID, const QMap<QString, qint64> &sizes);
    void recordInspectionFailure(const QUuid &jobID, const QString &error);
    bool historyHoldsRecord(const QUuid &recordID) const;

    // facts after a build
    void syncHistoryRecord(const QUuid &jobID);
    void postFinishedNotification(const QUuid &jobID);
    void measureArtifactSizes(const QUuid &jobID);
    void applyArtifactSizes(const QUuid &jobID, int generation, const QMap<QString, qint64> &sizes);
    void refreshInstallAvailability(const QUuid &jobID);
    void recheckOverwrittenArtifacts(const QUuid &jobID);
    void checkReplacedArtifacts(const QList<ArtifactCheckTarget> &targets);
    void markArtifactReplaced(const QUuid &jobID, const std::optional<ArtifactFingerprint> &fingerprint, bool quiet);

    // inspection
public:
    void inspectArtifact(const QUuid &jobID);

private:
    struct InspectionOutcome {
        enum class Kind { inspected, failed, replaced };
        Kind kind = Kind::failed;
        std::optional<ArtifactInspection> inspection;
        std::optional<QString> jsonPath;
        std::optional<QString> writeError;
        QString message;
    };
    void applyInspectionOutcome(const QUuid &jobID, const InspectionOutcome &outcome);
    int playMinTargetSdk() const;

    // post-processes
    void finishUpload(const QUuid &jobID, const PostKey &key, const JobPostProcessing::RetryUploadOutcome &outcome);
    void appendPostProcessOutput(const QUuid &jobID, const QString &text, bool installOutput);
    std::shared_ptr<IPALogBatcher> postProcessBatcher(const QUuid &jobID, bool installOutput);
    void removePostProcess(const PostKey &key);
    enum class InstallOutcome { succeeded, cancelled, artifactReplaced, failed };
    void finishInstall(const QUuid &jobID, const PostKey &key, InstallOutcome outcome, const QString &message);
    struct ResignOutcome {
        enum class Kind { succeeded, failed, cancelled };
        Kind kind = Kind::cancelled;
        std::optional<IPAArchiveExporter::ExportResult> result;
        std::optional<ArtifactFingerprint> fingerprint;
        QString message;
    };
    void applyResignPhase(const QUuid &jobID, IPABuildPhase phase);
    void applyResignOutcome(const QUuid &jobID, const PostKey &key, const ResignOutcome &outcome);
    void applyDeviceList(AppPlatform platform, const QList<DeviceInfo> &devices, const std::optional<QString> &error);
    void copyLogText(const QUuid &jobID, const QString &text);

    // persistence
    void adoptRebuiltJob(const QUuid &id, const std::optional<BuildRecord> &record);
    void checkRestoredArtifacts(const QList<QUuid> &ids);
    void persistJobs();
    void writeQueueFile(const QList<PersistedJob> &list, bool wait);
    static QList<PersistedJob> readQueueFile(const QString &path);

    bool isTestHost() const;
    void trackWorkerTool(const std::shared_ptr<ProcessRunner::RunControl> &control);

    JobEngineServices m_services;
    Defaults *m_defaults = nullptr;
    QList<IPAJob> m_jobs;
    std::optional<QUuid> m_selectedJobID;
    bool m_isQueuePresented = false;
    QHash<QUuid, std::shared_ptr<CancellationToken>> m_tasks;
    QHash<QUuid, std::shared_ptr<ProcessRunner::RunControl>> m_processes;
    QHash<QUuid, std::shared_ptr<IPALogBatcher>> m_batchers;
    QPointer<BuildHistoryStore> m_history;
    QHash<QUuid, QString> m_fullLogs;
    QHash<QUuid, HistoryLogState> m_historyLogStates;
    QHash<QUuid, BuildRecord> m_historyRecords;
    QSet<QUuid> m_pendingInspections;
    QHash<QUuid, QTimer *> m_logWriteTasks;
    QHash<QUuid, int> m_installabilityGenerations;
    QHash<QUuid, int> m_sizeGenerations;
    QHash<QUuid, int> m_sizeMeasurementsInFlight;
    QHash<QUuid, int> m_toastGenerations;
    QSet<QUuid> m_truncatedLogIDs;
    QHash<QString, QString> m_artifactReaders; // "jobID/kind" -> standardized path
    QHash<QString, std::shared_ptr<CancellationToken>> m_postTasks;
    QHash<QString, std::shared_ptr<PostProcessHandle>> m_postProcesses;
    QHash<AppPlatform, QList<DeviceInfo>> m_deviceLists;
    QSet<AppPlatform> m_listingDevices;
    QHash<AppPlatform, QString> m_deviceListErrors;
    QHash<AppPlatform, QFuture<QList<DeviceInfo>>> m_deviceListTasks;
    QHash<QUuid, int> m_logCopyGenerations;
    bool m_didRestorePersistedJobs = false;
    QList<PersistedJob> m_lastPersistedJobs;
    QTimer *m_persistTimer = nullptr;
    QThreadPool m_persistQueue;
    // The tools of running inspections and device listings, stopped when the queue goes away.
    std::vector<std::weak_ptr<ProcessRunner::RunControl>> m_workerTools;
    QThreadPool m_workPool;

    static QString readerKey(const PostKey &key);
};

inline size_t qHash(const IPAJobQueue::PostKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.jobID, static_cast<int>(key.kind));
}
