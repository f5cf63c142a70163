#include "jobs/JobHistoryWriter.h"

#include "history/BuildHistoryStore.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "jobs/JobRecordMapping.h"
#include "base/TextRules.h"
#include "platform/ByteCountText.h"
#include "platform/ResultGuard.h"
#include "platform/TextLines.h"

JobHistoryWriter::JobHistoryWriter(JobQueueContext &context) : m_context(context) {}

void JobHistoryWriter::setHistory(BuildHistoryStore *history) {
    m_history = history;
}

BuildHistoryStore *JobHistoryWriter::history() const {
    return m_history.data();
}

bool JobHistoryWriter::historyHoldsRecord(const QUuid &recordID) const {
    if (!m_history) return false;
    for (const BuildRecord &r : m_history->records())
        if (r.id == recordID) return true;
    return false;
}

void JobHistoryWriter::recordFinishedJob(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!m_history || !found) return;
    const QUuid recordID = found->historyRecordID.value_or(found->id);
    const QString logPath = BuildHistoryStore::defaultLogURL(recordID, m_history->directory());
    const BuildRecord record = JobRecordMapping::recordFromJob(*found, std::nullopt, logPath, IsoDate::now());
    m_context.runs[jobID].historyRecord = record;
    m_history->add(record);
    scheduleLogWrite(jobID);
}

void JobHistoryWriter::scheduleLogWrite(const QUuid &jobID) {
    JobRun *run = m_context.runs.find(jobID);
    if (!m_history || !run || !run->historyRecord || run->logState) return;
    if (run->logWrite) run->logWrite->cancel();
    run->logWrite = m_context.timers->after(std::chrono::milliseconds(m_context.queue.historyLogDelayMs), this,
                                            [this, jobID] { writeLog(jobID); });
}

void JobHistoryWriter::writeWaitingLog(const QUuid &jobID) {
    const JobRun *run = m_context.runs.find(jobID);
    if (run && run->logWrite) writeLog(jobID);
}

void JobHistoryWriter::writeWaitingLogs() {
    for (const QUuid &id : m_context.runs.ids())
        writeWaitingLog(id);
}

void JobHistoryWriter::writeLog(const QUuid &jobID) {
    JobRun *run = m_context.runs.find(jobID);
    if (!run) return;
    if (run->logWrite) {
        run->logWrite->cancel();
        run->logWrite.reset();
    }
    if (!m_history || !run->historyRecord || run->logState || !run->unwrittenLog) return;
    const bool known = m_history->writeLog(run->historyRecord->id, *run->unwrittenLog, failureReporter(jobID));
    run->unwrittenLog.reset();
    run->logState = known ? HistoryLogState::written : HistoryLogState::failed;
}

void JobHistoryWriter::appendToLog(const QUuid &jobID, const QString &chunk) {
    if (!m_history) return;
    JobRun &run = m_context.runs[jobID];
    if (run.logState == HistoryLogState::failed || run.historyLogFull) return;
    const qint64 bytes = TextLines::utf8Length(chunk) + 1;
    if (run.historyLogBytes + bytes > m_context.queue.historyLogLimitBytes) {
        // A tool that prints without end keeps the start of its log, and a line says the rest
        // is missing.
        run.historyLogFull = true;
        keepInLog(jobID, run,
                  tr("… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)")
                      .arg(TextRules::withParticle(ByteCountText::file(m_context.queue.historyLogLimitBytes),
                                                   TextRules::Particle::object)));
        return;
    }
    run.historyLogBytes += bytes;
    keepInLog(jobID, run, chunk);
}

void JobHistoryWriter::keepInLog(const QUuid &jobID, JobRun &run, const QString &chunk) {
    if (run.logState == HistoryLogState::written) {
        const std::optional<QUuid> logID = run.historyRecord ? std::optional(run.historyRecord->id) : run.startedLogID;
        if (logID) m_history->appendToLog(*logID, chunk, failureReporter(jobID));
        return;
    }
    if (!run.unwrittenLog || run.unwrittenLog->isEmpty()) {
        run.unwrittenLog = chunk;
    } else {
        // Two appends: joining the line feed to the chunk first would copy every chunk once more.
        run.unwrittenLog->append(QLatin1Char('\n'));
        run.unwrittenLog->append(chunk);
    }
    if (run.historyLogBytes > m_context.queue.historyLogSpillBytes) startLog(jobID, run);
}

void JobHistoryWriter::startLog(const QUuid &jobID, JobRun &run) {
    const auto found = m_context.queue.job(jobID);
    if (!found) return;
    // Under the record the job will have when it finishes, so its first write finds the file
    // there and only appends.
    const QUuid recordID = run.historyRecord ? run.historyRecord->id : found->historyRecordID.value_or(found->id);
    if (run.logWrite) {
        run.logWrite->cancel();
        run.logWrite.reset();
    }
    m_history->startLog(recordID, *run.unwrittenLog, failureReporter(jobID));
    run.unwrittenLog.reset();
    run.startedLogID = recordID;
    run.logState = HistoryLogState::written;
}

std::function<void(const StoredText &)> JobHistoryWriter::failureReporter(const QUuid &jobID) {
    return [this, guard = ResultGuard(this), jobID](const StoredText &message) {
        guard.post([this, jobID, message] { reportLogFailure(jobID, message); });
    };
}

void JobHistoryWriter::reportLogFailure(const QUuid &jobID, const StoredText &message) {
    JobRun &run = m_context.runs[jobID];
    if (run.logState == HistoryLogState::failed) return;
    run.logState = HistoryLogState::failed;
    m_context.queue.appendOwnLine(
        jobID,
        StoredText::translated("JobHistoryWriter",
                               QT_TRANSLATE_NOOP("JobHistoryWriter", "⚠️ 이력 로그 저장 실패: %1"))
            .arg(message.bounded()),
        false, false);
}

void JobHistoryWriter::updateRecord(const QUuid &jobID, const std::function<void(BuildRecord &)> &change) {
    JobRun *run = m_context.runs.find(jobID);
    if (!m_history || !run || !run->historyRecord) return;
    BuildRecord record = *run->historyRecord;
    change(record);
    if (record == *run->historyRecord) return;
    run->historyRecord = record;
    if (historyHoldsRecord(record.id)) m_history->update(record);
}

void JobHistoryWriter::syncRecord(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    JobRun *run = m_context.runs.find(jobID);
    if (!m_history || !run || !run->historyRecord || !found) return;
    const BuildRecord old = *run->historyRecord;
    std::optional<qint64> size = old.artifactSize;
    if (found->artifactSizes.contains(found->artifactPath)) size = found->artifactSizes.value(found->artifactPath);
    const BuildRecord record = JobRecordMapping::recordFromJob(*found, size, old.logFilePath, old.finishedAt);
    if (record == old) return;
    run->historyRecord = record;
    if (historyHoldsRecord(record.id)) m_history->update(record);
}

void JobHistoryWriter::recordArtifactSize(const QUuid &jobID, const QMap<QString, qint64> &sizes) {
    updateRecord(jobID, [&](BuildRecord &record) {
        const auto it = sizes.find(record.artifactPath);
        if (it != sizes.end() && *it >= 0) record.artifactSize = *it;
    });
}

void JobHistoryWriter::recordInspectionFailure(const QUuid &jobID, const StoredText &error) {
    updateRecord(jobID, [&](BuildRecord &record) {
        if (record.inspectionSummary.isEmpty())
            record.inspectionSummary = JobPostProcessing::inspectionFailureSummary(error);
    });
}

void JobHistoryWriter::adoptRebuiltJob(const QUuid &jobID, const std::optional<BuildRecord> &record) {
    JobRun &run = m_context.runs[jobID];
    run.historyRecord = record;
    run.logState = HistoryLogState::written;
    run.logCut = true;
}

void JobHistoryWriter::releaseRecord(const QUuid &jobID) {
    JobRun *run = m_context.runs.find(jobID);
    if (!run || m_context.queue.hasJob(jobID) || run->isInspecting() || run->sizeMeasurementsInFlight > 0) return;
    run->historyRecord.reset();
    m_context.runs.dropIfEmpty(jobID);
}
