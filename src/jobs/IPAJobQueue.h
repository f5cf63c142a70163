#pragma once

#include "history/BuildHistoryStore.h"
#include "jobs/IPAJob.h"
#include "jobs/JobBuildRunner.h"
#include "jobs/JobEngineServices.h"
#include "jobs/JobQueueFile.h"
#include "jobs/JobRun.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class BuildHistoryStore;
class Defaults;
class JobArtifactFacts;
class JobDeviceLists;
class JobHistoryWriter;
class JobInspectionRunner;
class JobInstallRunner;
class JobQueueContext;
class JobResignRunner;
class JobUploadRunner;

// The one build queue of the program. Lives on the GUI thread and changes its state only there:
// it holds every job since start (and the finished jobs restored from queue.json), runs one build
// at a time, streams each build's output into its job, records finished jobs in the build
// history and runs the work that follows a build beside the next one.
//
// The queue itself keeps the list, its order and selection, and the actions screens call; the
// work is done by the parts it owns (the build runner, the history writer, the queue file, the
// artifact facts, the inspection, upload, install and re-sign runners, the device lists), which
// change jobs only through the queue.
class IPAJobQueue : public QObject {
    Q_OBJECT
public:
    using PostKind = JobPostKind;
    struct PostKey {
        QUuid jobID;
        PostKind kind = PostKind::install;
        friend bool operator==(const PostKey &, const PostKey &) = default;
    };
    using HistoryLogState = ::HistoryLogState;
    using PersistedJob = JobQueueFile::PersistedJob;
    using FinishResult = JobBuildRunner::FinishResult;

    IPAJobQueue(JobEngineServices services, Defaults *defaults = nullptr, QObject *parent = nullptr);
    ~IPAJobQueue() override;

    // ---- observable state ---------------------------------------------------------------------
    const QList<IPAJob> &jobs() const { return m_jobs; }
    std::optional<QUuid> selectedJobID() const { return m_selectedJobID; }
    void setSelectedJobID(std::optional<QUuid> id);
    bool isQueuePresented() const { return m_isQueuePresented; }
    void setQueuePresented(bool presented);
    std::optional<IPAJob> job(const QUuid &id) const;
    bool hasJob(const QUuid &id) const { return indexOf(id) >= 0; }
    std::optional<IPAJob> selectedJob() const;
    int runningJobs() const;
    int queuedJobs() const;

    // ---- history -------------------------------------------------------------------------------
    void setHistory(BuildHistoryStore *history);
    BuildHistoryStore *history() const;
    // Restores the saved finished jobs once and starts saving the list.
    QCoro::Task<void> attachHistory();

    // ---- operations ---------------------------------------------------------------------------
    QUuid enqueue(ArchiveJobSpec spec);
    std::optional<QUuid> ensureJob(const BuildRecord &record);
    void startNextIfIdle();
    // Repositories whose checkout is being switched: no build of a project inside one starts
    // until the switch is over, so a build never reads a half-switched tree.
    void setSwitchingRepositories(const QStringList &roots);
    // A batch of a tool's output.
    void appendLog(const QUuid &jobID, const QString &text, bool installOutput, bool toHistory);
    // One line the program writes itself: the progress line it makes keeps what it says.
    void appendOwnLine(const QUuid &jobID, const StoredText &line, bool installOutput, bool toHistory);
    void updateJob(const QUuid &jobID, const std::function<void(IPAJob &)> &change);
    void pushProgressLine(const QUuid &jobID, const StoredText &line);
    void cancel(const QUuid &jobID);
    void revealJobFiles(const QUuid &jobID);
    void revealInFinder(const QString &path);
    void copyInstallLink(const QUuid &jobID);
    void copyRawOutput(const QUuid &jobID);
    void showToast(const QUuid &jobID, const QString &text);
    void reinspect(const QUuid &jobID);
    void inspectArtifact(const QUuid &jobID);
    void clearFinished();
    // Closes a build run; the build runner calls it, tests use it to end a run their way.
    void finish(const QUuid &jobID, FinishResult result);

    // Post-processes started from the panel.
    void startUpload(const QUuid &jobID);
    void cancelPostProcessing(const PostKey &key);
    void installOnDevice(const QUuid &jobID, const DeviceInfo &device);
    // Works out off this thread whether the job's artifact can go onto a device; the newest
    // check wins. Returns at once.
    void refreshInstallAvailability(const QUuid &jobID);
    std::optional<QString> archiveForResign(const QUuid &jobID) const;
    void resign(const QUuid &jobID, const QString &bundleID, const QString &teamID,
                const QMap<QString, QString> &profiles);

    // Devices and log copy.
    QCoro::Task<QList<DeviceInfo>> loadDevices(AppPlatform platform);
    QList<DeviceInfo> deviceList(AppPlatform platform) const;
    bool isListingDevices(AppPlatform platform) const;
    std::optional<QString> deviceListError(AppPlatform platform) const;
    void copyLog(const QUuid &jobID);

    // Writes queue.json and every pending history log now.
    void flushPendingWrites();
    // The program quits (connected to the application's quit): a running build is stopped and
    // recorded as cancelled, nothing queued starts, and everything pending is written. Queued
    // jobs are not kept for the next start: a job may go on to upload to a store, and nothing
    // should do that unasked when the program is opened again.
    void endForQuit();

    // ---- used by the post-build steps and tests ----------------------------------------------
    QSet<QString> busyArtifactPaths() const;
    // The job spec's own SDK folder, else the one discovery finds for its Gradle root, else "".
    // Reads the disk.
    QString androidSdkPath(const APKJobSpec &spec) const;
    bool isTruncatedLog(const QUuid &jobID) const;
    std::optional<BuildRecord> historyRecord(const QUuid &jobID) const;
    std::optional<HistoryLogState> historyLogState(const QUuid &jobID) const;
    QString queueFilePath() const;
    QList<PersistedJob> persistedJobs() const { return persistedJobs(m_jobs); }
    static QList<PersistedJob> persistedJobs(const QList<IPAJob> &jobs) { return JobQueueFile::persistedJobs(jobs); }

    // Delays, shortened by tests. They run on the engine's timers (JobEngineServices::timers).
    int persistDebounceMs = 600;
    // The longest a change waits for its save while further changes keep the debounce going.
    int persistMaxDelayMs = 3000;
    int historyLogDelayMs = 400;
    // How much of a job's log waits in memory for its history file before it is written there
    // (and appended to from then on), and the most that file keeps; lowered by tests.
    qint64 historyLogSpillBytes = 4LL * 1024 * 1024;
    qint64 historyLogLimitBytes = BuildHistoryStore::largestLogBytes;
    int toastDurationMs = 1600;
    int logCopiedResetMs = 1600;

signals:
    // The list or a job in it changed, but for its log.
    void jobsChanged();
    // A batch of output reached the job's log (and the progress lines and install output read
    // from it): only what shows those listens, so a tool printing a flood of lines wakes neither
    // the list, the status icon nor the queue file.
    void logAppended(const QUuid &jobID);
    void selectedJobIDChanged();
    void isQueuePresentedChanged();
    // Emitted after every debounced queue.json write; for tests and diagnostics.
    void persisted();
    void devicesChanged();

private:
    int indexOf(const QUuid &id) const;
    // words go to the history's log; apply adds them to the job's own.
    void appendToLog(const QUuid &jobID, const QString &words, bool toHistory,
                     const std::function<bool(IPAJob &)> &apply);
    void setJobs(QList<IPAJob> jobs);
    void refreshWaitingMessages(const QSet<QString> &busy);
    void forgetJob(const QUuid &jobID);
    void adoptRebuiltJobs(const QList<IPAJob> &rebuilt, const QHash<QUuid, BuildRecord> &records);
    void copyLogText(const QUuid &jobID, const QString &text);
    // The public mutators run on the queue's own thread only; checked in debug builds.
    void assertOwnThread() const;

    QList<IPAJob> m_jobs;
    QStringList m_switchingRepositories;
    std::optional<QUuid> m_selectedJobID;
    bool m_isQueuePresented = false;
    bool m_didRestorePersistedJobs = false;

    // The context the parts share comes first, so it goes last; the parts follow in the order
    // they depend on each other.
    std::unique_ptr<JobQueueContext> m_context;
    std::unique_ptr<JobHistoryWriter> m_historyWriter;
    std::unique_ptr<JobQueueFile> m_file;
    std::unique_ptr<JobArtifactFacts> m_facts;
    std::unique_ptr<JobInspectionRunner> m_inspection;
    std::unique_ptr<JobBuildRunner> m_builds;
    std::unique_ptr<JobUploadRunner> m_uploads;
    std::unique_ptr<JobInstallRunner> m_installs;
    std::unique_ptr<JobResignRunner> m_resigns;
    std::unique_ptr<JobDeviceLists> m_devices;
};

inline size_t qHash(const IPAJobQueue::PostKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.jobID, static_cast<int>(key.kind));
}
