#pragma once

#include "history/BuildRecord.h"
#include "platform/CancellationToken.h"
#include "platform/IPALogBatcher.h"
#include "platform/ProcessRunner.h"
#include "platform/ResultGuard.h"
#include "platform/Timers.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>

// The work that can follow a finished build, each at most once per job at a time.
enum class JobPostKind { install, upload, inspection, resign };

// How far a job's log got into its history file.
enum class HistoryLogState { written, failed };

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

// One post-process while it runs.
struct JobPostProcess {
    // How the panel stops it; an inspection has neither and stops only by its time-out.
    std::shared_ptr<CancellationToken> token;
    std::shared_ptr<PostProcessHandle> handle;
    // The file it reads, standardized: a build that would write that file waits for it.
    QString artifactPath;
};

// What the queue keeps about one job beside the IPAJob that screens see: the handles of the
// work running for it, its history record and the log on its way to the history file, and the
// counters that tell a late answer whether a newer request has replaced it. A job that leaves
// the list keeps its record only while work for it is still in flight.
struct JobRun {
    // The build, while it runs.
    std::shared_ptr<CancellationToken> buildToken;
    std::shared_ptr<ProcessRunner::RunControl> buildProcess;
    std::shared_ptr<IPALogBatcher> buildBatcher;

    QMap<JobPostKind, JobPostProcess> postProcesses;

    std::optional<BuildRecord> historyRecord;
    // The log, collected until it is first written to the history file: when the job settles,
    // or earlier once it passes the queue's historyLogSpillBytes.
    std::optional<QString> unwrittenLog;
    // The bytes of the log the history file has or will have; none past the file's limit.
    qint64 historyLogBytes = 0;
    // The history file reached its limit: the rest of the output is not written.
    bool historyLogFull = false;
    // The record the log was first written under while the job still ran, before it had one.
    std::optional<QUuid> startedLogID;
    std::optional<HistoryLogState> logState;
    // The delayed first write of the log: a burst of end-of-job changes gives one write.
    std::shared_ptr<Timers::Call> logWrite;
    // logText lost its beginning to the length limit: a copy takes the whole log from elsewhere.
    bool logCut = false;

    Generation toastGeneration;
    Generation logCopyGeneration;
    Generation installabilityGeneration;
    Generation sizeGeneration;
    int sizeMeasurementsInFlight = 0;

    bool isInspecting() const { return postProcesses.contains(JobPostKind::inspection); }
    // Nothing runs for the job and nothing about it is kept.
    bool isEmpty() const;
};

// The run records of all jobs, by job id.
class JobRuns {
public:
    // The job's record, made empty when it has none.
    JobRun &operator[](const QUuid &jobID) { return m_runs[jobID]; }
    const JobRun *find(const QUuid &jobID) const;
    JobRun *find(const QUuid &jobID);
    QList<QUuid> ids() const { return m_runs.keys(); }
    // Drops the record once nothing is left in it.
    void dropIfEmpty(const QUuid &jobID);
    // The files that post-processes are reading.
    QSet<QString> busyArtifactPaths() const;
    // Stops every build still running; the queue is going away.
    void cancelBuilds();

private:
    QHash<QUuid, JobRun> m_runs;
};
