#pragma once

#include "history/BuildRecord.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>

class BuildHistoryStore;
class JobQueueContext;
struct JobRun;

// Keeps the build history up to date with the queue's jobs: adds a job's record when it
// finishes and rewrites it as facts arrive later (sizes, inspections, uploads, re-signs), and
// takes the job's log to its file. The log is collected in memory until the job settles and
// written once, after a short delay that a burst of end-of-job changes restarts, or as soon as
// it grows past what may wait in memory; from then on new lines are appended to the file, up to
// the file's limit. A write that fails is reported in the job's log once.
class JobHistoryWriter : public QObject {
    Q_OBJECT
public:
    explicit JobHistoryWriter(JobQueueContext &context);

    void setHistory(BuildHistoryStore *history);
    BuildHistoryStore *history() const;

    // Adds the record of a job that has just finished and schedules the first write of its log.
    void recordFinishedJob(const QUuid &jobID);
    // (Re)starts the delay before the job's log is first written.
    void scheduleLogWrite(const QUuid &jobID);
    // Writes the job's log now if it waits for its delay.
    void writeWaitingLog(const QUuid &jobID);
    // Writes every log that waits for its delay.
    void writeWaitingLogs();
    // A chunk of the job's log on its way to the history file.
    void appendToLog(const QUuid &jobID, const QString &chunk);

    // Changes the job's record and stores it when it changed.
    void updateRecord(const QUuid &jobID, const std::function<void(BuildRecord &)> &change);
    // The job's record written again from the job as it is now.
    void syncRecord(const QUuid &jobID);
    void recordArtifactSize(const QUuid &jobID, const QMap<QString, qint64> &sizes);
    void recordInspectionFailure(const QUuid &jobID, const StoredText &error);
    // A job rebuilt from its record: the record is known, and its log was written long ago.
    void adoptRebuiltJob(const QUuid &jobID, const std::optional<BuildRecord> &record);
    // Drops the record of a job that has left the list, once nothing for it is in flight.
    void releaseRecord(const QUuid &jobID);

private:
    void writeLog(const QUuid &jobID);
    // The chunk on its way: into memory until the log is first written, into the file after.
    void keepInLog(const QUuid &jobID, JobRun &run, const QString &chunk);
    // The first write of a log that grew past what waits in memory.
    void startLog(const QUuid &jobID, JobRun &run);
    void reportLogFailure(const QUuid &jobID, const StoredText &message);
    bool historyHoldsRecord(const QUuid &recordID) const;
    // Reports a failed log write of the job on the GUI thread, from whichever thread it failed on.
    std::function<void(const StoredText &)> failureReporter(const QUuid &jobID);

    JobQueueContext &m_context;
    QPointer<BuildHistoryStore> m_history;
};
