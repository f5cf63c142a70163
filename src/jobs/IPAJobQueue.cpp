#include "jobs/IPAJobQueue.h"

#include "base/TextRules.h"
#include "history/BuildHistoryStore.h"
#include "jobs/BuildProgress.h"
#include "jobs/JobArtifactFacts.h"
#include "jobs/JobDeviceLists.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobInspectionRunner.h"
#include "jobs/JobInstallRunner.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "jobs/JobRecordMapping.h"
#include "jobs/JobResignRunner.h"
#include "jobs/JobUploadRunner.h"
#include "platform/OffThreadTask.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>

// ---- construction and state ------------------------------------------------------------------

IPAJobQueue::IPAJobQueue(JobEngineServices services, Defaults *defaults, QObject *parent)
    : QObject(parent), m_context(std::make_unique<JobQueueContext>(*this, std::move(services), defaults)) {
    m_historyWriter = std::make_unique<JobHistoryWriter>(*m_context);
    m_file = std::make_unique<JobQueueFile>(*m_context, *m_historyWriter);
    m_facts = std::make_unique<JobArtifactFacts>(*m_context, *m_historyWriter);
    m_inspection = std::make_unique<JobInspectionRunner>(*m_context, *m_historyWriter, *m_facts);
    m_builds = std::make_unique<JobBuildRunner>(*m_context, *m_historyWriter, *m_facts, *m_inspection);
    m_uploads = std::make_unique<JobUploadRunner>(*m_context, *m_historyWriter, *m_facts);
    m_installs = std::make_unique<JobInstallRunner>(*m_context, *m_historyWriter, *m_facts);
    m_resigns = std::make_unique<JobResignRunner>(*m_context, *m_historyWriter, *m_facts, *m_inspection, *m_builds);
    m_devices = std::make_unique<JobDeviceLists>(*m_context);
    connect(m_file.get(), &JobQueueFile::persisted, this, &IPAJobQueue::persisted);
    connect(m_devices.get(), &JobDeviceLists::changed, this, &IPAJobQueue::devicesChanged);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &IPAJobQueue::endForQuit);
}

IPAJobQueue::~IPAJobQueue() {
    // Builds and tools are stopped and the pool drained while every part is still there to
    // take what they report.
    m_context->shutDown();
}

void IPAJobQueue::assertOwnThread() const {
    Q_ASSERT(QThread::currentThread() == thread());
}

int IPAJobQueue::indexOf(const QUuid &id) const {
    for (int i = 0; i < m_jobs.size(); ++i)
        if (m_jobs[i].id == id) return i;
    return -1;
}

void IPAJobQueue::setJobs(QList<IPAJob> jobs) {
    m_jobs = std::move(jobs);
    Q_EMIT jobsChanged();
}

std::optional<IPAJob> IPAJobQueue::job(const QUuid &id) const {
    const int i = indexOf(id);
    return i < 0 ? std::nullopt : std::optional(m_jobs[i]);
}

void IPAJobQueue::setSelectedJobID(std::optional<QUuid> id) {
    assertOwnThread();
    if (m_selectedJobID == id) return;
    m_selectedJobID = id;
    Q_EMIT selectedJobIDChanged();
}

void IPAJobQueue::setQueuePresented(bool presented) {
    assertOwnThread();
    if (m_isQueuePresented == presented) return;
    m_isQueuePresented = presented;
    Q_EMIT isQueuePresentedChanged();
}

std::optional<IPAJob> IPAJobQueue::selectedJob() const {
    if (!m_selectedJobID) return m_jobs.isEmpty() ? std::nullopt : std::optional(m_jobs.last());
    return job(*m_selectedJobID);
}

int IPAJobQueue::runningJobs() const {
    return static_cast<int>(
        std::count_if(m_jobs.begin(), m_jobs.end(), [](const IPAJob &j) { return j.status == IPAJobStatus::running; }));
}

int IPAJobQueue::queuedJobs() const {
    return static_cast<int>(
        std::count_if(m_jobs.begin(), m_jobs.end(), [](const IPAJob &j) { return j.status == IPAJobStatus::queued; }));
}

void IPAJobQueue::setHistory(BuildHistoryStore *history) {
    assertOwnThread();
    m_historyWriter->setHistory(history);
}

BuildHistoryStore *IPAJobQueue::history() const {
    return m_historyWriter->history();
}

std::optional<BuildRecord> IPAJobQueue::historyRecord(const QUuid &jobID) const {
    const JobRun *run = m_context->runs.find(jobID);
    return run ? run->historyRecord : std::nullopt;
}

std::optional<IPAJobQueue::HistoryLogState> IPAJobQueue::historyLogState(const QUuid &jobID) const {
    const JobRun *run = m_context->runs.find(jobID);
    return run ? run->logState : std::nullopt;
}

bool IPAJobQueue::isTruncatedLog(const QUuid &jobID) const {
    const JobRun *run = m_context->runs.find(jobID);
    return run && run->logCut;
}

QSet<QString> IPAJobQueue::busyArtifactPaths() const {
    return m_context->runs.busyArtifactPaths();
}

QString IPAJobQueue::androidSdkPath(const APKJobSpec &spec) const {
    return JobQueueContext::sdkFolder(spec, m_context->services.sdkLocator);
}

QString IPAJobQueue::queueFilePath() const {
    return m_file->path();
}

// ---- list operations -------------------------------------------------------------------------

QUuid IPAJobQueue::enqueue(ArchiveJobSpec spec) {
    assertOwnThread();
    IPAJob job = IPAJob::make(std::move(spec));
    job.status = IPAJobStatus::queued;
    job.phase = IPABuildPhase::queued;
    job.message = tr("대기열에 추가됨");
    const QString target = job.isIOS() ? job.spec.ipa()->scheme : job.spec.apk()->module;
    job.progressLines = {StoredText::translated("IPAJobQueue", QT_TRANSLATE_NOOP("IPAJobQueue", "대기열에 추가 · %1"))
                             .arg(StoredText::outside(target))};
    const QUuid id = job.id;
    QList<IPAJob> jobs = m_jobs;
    jobs.append(std::move(job));
    setJobs(std::move(jobs));
    setSelectedJobID(id);
    startNextIfIdle();
    return id;
}

std::optional<QUuid> IPAJobQueue::ensureJob(const BuildRecord &record) {
    assertOwnThread();
    for (const IPAJob &j : m_jobs)
        if (j.matchesRecord(record.id)) return j.id;
    if (!history() || !record.spec) return std::nullopt;
    IPAJob job =
        JobRecordMapping::jobFromRecord(record, *record.spec, record.startedAt.value_or(record.finishedAt), {});
    QList<IPAJob> jobs = m_jobs;
    int at = static_cast<int>(jobs.size());
    for (int i = 0; i < jobs.size(); ++i)
        if (jobs[i].createdAt > job.createdAt) {
            at = i;
            break;
        }
    jobs.insert(at, job);
    setJobs(std::move(jobs));
    adoptRebuiltJobs({job}, {{job.id, record}});
    return job.id;
}

void IPAJobQueue::adoptRebuiltJobs(const QList<IPAJob> &rebuilt, const QHash<QUuid, BuildRecord> &records) {
    QList<QUuid> ids;
    for (const IPAJob &j : rebuilt) {
        const auto record = records.find(j.id);
        m_historyWriter->adoptRebuiltJob(j.id, record == records.end() ? std::nullopt : std::optional(*record));
        ids << j.id;
    }
    m_facts->checkRestoredArtifacts(ids);
}

namespace {

// The folder a build reads its sources from.
QString jobProjectFolder(const ArchiveJobSpec &spec) {
    if (const APKJobSpec *apk = spec.apk()) return apk->gradleRootPath;
    if (const IPAJobSpec *ipa = spec.ipa()) return ipa->projectFolderPath;
    return {};
}

bool isInside(const QString &path, const QString &root) {
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

void IPAJobQueue::setSwitchingRepositories(const QStringList &roots) {
    assertOwnThread();
    QStringList standardized;
    for (const QString &root : roots)
        if (!TextRules::trimmed(root).isEmpty()) standardized << JobPaths::standardized(root);
    if (standardized == m_switchingRepositories) return;
    m_switchingRepositories = standardized;
    startNextIfIdle();
}

void IPAJobQueue::startNextIfIdle() {
    assertOwnThread();
    if (m_context->quitting) return;
    const QSet<QString> busy = busyArtifactPaths();
    refreshWaitingMessages(busy);
    if (runningJobs() > 0) return;
    QList<IPAJob> startable = m_jobs;
    if (!m_switchingRepositories.isEmpty())
        startable.removeIf([this](const IPAJob &job) {
            const QString folder = JobPaths::standardized(jobProjectFolder(job.spec));
            return std::any_of(m_switchingRepositories.cbegin(), m_switchingRepositories.cend(),
                               [&](const QString &root) { return isInside(folder, root); });
        });
    if (const auto next = JobPostProcessing::nextRunnableJob(startable, busy)) m_builds->run(*next);
}

void IPAJobQueue::refreshWaitingMessages(const QSet<QString> &busy) {
    const QString waiting = JobPostProcessing::waitingText();
    for (const IPAJob &j : QList<IPAJob>(m_jobs)) {
        if (j.status != IPAJobStatus::queued) continue;
        if (!busy.isEmpty() && busy.contains(JobPaths::standardized(j.spec.expectedArtifactPath()))) {
            if (j.message != waiting) {
                updateJob(j.id, [&](IPAJob &job) { job.message = waiting; });
                pushProgressLine(j.id, JobPostProcessing::waitingLine());
            }
        } else if (j.message == waiting) {
            updateJob(j.id, [](IPAJob &job) { job.message = tr("대기 중"); });
        }
    }
}

void IPAJobQueue::appendLog(const QUuid &jobID, const QString &text, bool installOutput, bool toHistory) {
    appendToLog(jobID, text, toHistory,
                [&](IPAJob &job) { return BuildProgress::applyLogChunk(job, text, installOutput); });
}

void IPAJobQueue::appendOwnLine(const QUuid &jobID, const StoredText &line, bool installOutput, bool toHistory) {
    const QString words = line.text();
    appendToLog(jobID, words, toHistory,
                [&](IPAJob &job) { return BuildProgress::applyOwnLine(job, line, installOutput); });
}

void IPAJobQueue::appendToLog(const QUuid &jobID, const QString &words, bool toHistory,
                              const std::function<bool(IPAJob &)> &apply) {
    assertOwnThread();
    const int i = indexOf(jobID);
    if (i < 0) return;
    if (toHistory) m_historyWriter->appendToLog(jobID, words);
    // Changed in place: a copy of the list would share the job's log, and appending to it would
    // then copy the whole log for every batch of output.
    const bool cut = apply(m_jobs[i]);
    Q_EMIT logAppended(jobID);
    if (cut) m_context->runs[jobID].logCut = true;
}

void IPAJobQueue::updateJob(const QUuid &jobID, const std::function<void(IPAJob &)> &change) {
    assertOwnThread();
    const int i = indexOf(jobID);
    if (i < 0) return;
    QList<IPAJob> jobs = m_jobs;
    change(jobs[i]);
    setJobs(std::move(jobs));
}

void IPAJobQueue::pushProgressLine(const QUuid &jobID, const StoredText &line) {
    updateJob(jobID, [&](IPAJob &job) {
        if (job.progressLines.isEmpty() || !BuildProgress::isSameLine(job.progressLines.last(), line))
            job.progressLines.append(line);
        if (job.progressLines.size() > 4) job.progressLines = job.progressLines.mid(job.progressLines.size() - 4);
    });
}

void IPAJobQueue::cancel(const QUuid &jobID) {
    assertOwnThread();
    const auto found = job(jobID);
    if (!found) return;
    if (found->status == IPAJobStatus::running) {
        if (JobRun *run = m_context->runs.find(jobID)) {
            if (run->buildToken) run->buildToken->cancel();
            // The control only signals a tool it has not reaped yet, so a process that already
            // ended is never signalled again.
            if (auto control = std::exchange(run->buildProcess, nullptr)) control->cancel();
        }
        appendOwnLine(jobID,
                      StoredText::translated("IPAJobQueue", QT_TRANSLATE_NOOP("IPAJobQueue", "⏹ 취소 요청…")),
                      false, true);
    } else if (found->status == IPAJobStatus::queued) {
        updateJob(jobID, [](IPAJob &job) {
            job.status = IPAJobStatus::cancelled;
            job.phase = IPABuildPhase::cancelled;
            job.message = tr("취소됨");
            job.progressLines.append(
                StoredText::translated("IPAJobQueue", QT_TRANSLATE_NOOP("IPAJobQueue", "대기 중 취소")));
            if (job.progressLines.size() > 4) job.progressLines = job.progressLines.mid(job.progressLines.size() - 4);
        });
        startNextIfIdle();
    }
}

void IPAJobQueue::finish(const QUuid &jobID, FinishResult result) {
    assertOwnThread();
    m_builds->finish(jobID, std::move(result));
}

void IPAJobQueue::clearFinished() {
    assertOwnThread();
    QList<IPAJob> remaining;
    QList<QUuid> removed;
    for (const IPAJob &j : m_jobs) {
        const bool removable =
            IPAJobStatuses::isFinished(j.status) && !j.isUploading && !j.isInstalling && !j.isResigning;
        if (removable)
            removed << j.id;
        else
            remaining << j;
    }
    if (removed.isEmpty()) return;
    setJobs(std::move(remaining));
    for (const QUuid &id : removed)
        forgetJob(id);
    if (m_selectedJobID && indexOf(*m_selectedJobID) < 0)
        setSelectedJobID(m_jobs.isEmpty() ? std::nullopt : std::optional(m_jobs.last().id));
}

void IPAJobQueue::forgetJob(const QUuid &jobID) {
    // A cleared job does not wait for the delayed write of its log.
    m_historyWriter->writeWaitingLog(jobID);
    if (JobRun *run = m_context->runs.find(jobID)) {
        run->unwrittenLog.reset();
        run->historyLogBytes = 0;
        run->historyLogFull = false;
        run->startedLogID.reset();
        run->logState.reset();
        run->logCut = false;
        run->logCopyGeneration = {};
        run->installabilityGeneration = {};
        run->sizeGeneration = {};
        run->toastGeneration = {};
    }
    m_historyWriter->releaseRecord(jobID);
}

// ---- files, clipboard and toasts -------------------------------------------------------------

void IPAJobQueue::revealJobFiles(const QUuid &jobID) {
    assertOwnThread();
    const auto found = job(jobID);
    if (!found) return;
    const QStringList paths = JobPostProcessing::revealPaths(*found);
    auto revealer = m_context->services.revealer;
    if (paths.isEmpty() || !revealer) return;
    runOffThread(m_context->workers, [paths] {
        QStringList existing;
        for (const QString &p : paths)
            if (QFileInfo::exists(p)) existing << p;
        return existing;
    }).then(this, [revealer](const Outcome<QStringList> &existing) {
        if (existing && !existing->isEmpty()) revealer->reveal(*existing);
    });
}

void IPAJobQueue::revealInFinder(const QString &path) {
    assertOwnThread();
    const QString trimmed = TextRules::trimmed(path);
    auto revealer = m_context->services.revealer;
    if (trimmed.isEmpty() || !revealer) return;
    runOffThread(m_context->workers, [trimmed] {
        return QFileInfo::exists(trimmed);
    }).then(this, [revealer, trimmed](const Outcome<bool> &exists) {
        if (exists.valueOr(false)) revealer->reveal({trimmed});
    });
}

void IPAJobQueue::copyInstallLink(const QUuid &jobID) {
    assertOwnThread();
    const auto found = job(jobID);
    if (!found || found->installLink.isEmpty()) return;
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(found->installLink);
    }
    showToast(jobID, tr("설치 링크 복사됨"));
}

void IPAJobQueue::copyRawOutput(const QUuid &jobID) {
    assertOwnThread();
    const auto found = job(jobID);
    if (!found || !found->inspection || found->inspection->rawOutputs.isEmpty()) return;
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(found->inspection->rawOutputText());
    }
    showToast(jobID, tr("원본 출력 복사됨"));
}

void IPAJobQueue::showToast(const QUuid &jobID, const QString &text) {
    assertOwnThread();
    const quint64 generation = m_context->runs[jobID].toastGeneration.advance();
    updateJob(jobID, [&](IPAJob &job) { job.toastMessage = text; });
    m_context->timers->after(std::chrono::milliseconds(toastDurationMs), this, [this, jobID, generation] {
        const JobRun *run = m_context->runs.find(jobID);
        if (!run || !run->toastGeneration.isCurrent(generation)) return; // a newer toast owns the message now
        updateJob(jobID, [](IPAJob &job) { job.toastMessage.clear(); });
    });
}

void IPAJobQueue::copyLog(const QUuid &jobID) {
    assertOwnThread();
    const auto found = job(jobID);
    if (!found) return;
    JobRun &run = m_context->runs[jobID];
    const bool truncated = run.logCut;
    BuildHistoryStore *store = history();
    if (truncated && run.unwrittenLog) {
        copyLogText(jobID,
                    JobPostProcessing::logCopyText(*run.unwrittenLog, found->errorMessage.text(), found->status, false));
        return;
    }
    // The log's file: the record's, or, for a build still running whose log went to its file
    // before it had a record, the one it was started under.
    std::optional<QString> logFile;
    if (run.logState == HistoryLogState::written && store) {
        if (run.historyRecord)
            logFile = store->logFileURL(*run.historyRecord);
        else if (run.startedLogID)
            logFile = BuildHistoryStore::defaultLogURL(*run.startedLogID, store->directory());
    }
    if (truncated && logFile) {
        const QString file = *logFile;
        const quint64 generation = run.logCopyGeneration.advance();
        [](IPAJobQueue *self, ResultGuard queueGuard, BuildHistoryStore *history, ResultGuard historyGuard,
           QString file, QUuid jobID, quint64 generation) -> QCoro::Task<void> {
            if (historyGuard.stillCurrent()) {
                auto pending = history->waitForPendingWrites();
                co_await std::move(pending);
            }
            auto reading = runOffThread([file] {
                QFile f(file);
                return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
            });
            const QString text = (co_await reading).valueOr(QString());
            const JobRun *current = queueGuard.stillCurrent() ? self->m_context->runs.find(jobID) : nullptr;
            if (!current || !current->logCopyGeneration.isCurrent(generation)) co_return;
            const auto job = self->job(jobID);
            if (!job) co_return;
            self->copyLogText(jobID,
                              text.isEmpty()
                                  ? JobPostProcessing::logCopyText(job->logText, job->errorMessage.text(), job->status, true)
                                  : JobPostProcessing::logCopyText(text, job->errorMessage.text(), job->status, false));
        }(this, ResultGuard(this), store, ResultGuard(store), file, jobID, generation);
        return;
    }
    copyLogText(jobID, JobPostProcessing::logCopyText(found->logText, found->errorMessage.text(), found->status, truncated));
}

void IPAJobQueue::copyLogText(const QUuid &jobID, const QString &text) {
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
    updateJob(jobID, [](IPAJob &job) { job.logCopied = true; });
    m_context->timers->after(std::chrono::milliseconds(logCopiedResetMs), this,
                             [this, jobID] { updateJob(jobID, [](IPAJob &job) { job.logCopied = false; }); });
}

// ---- work that follows a build ---------------------------------------------------------------

void IPAJobQueue::reinspect(const QUuid &jobID) {
    assertOwnThread();
    const auto found = job(jobID);
    if (!found || found->artifactReuseWarning(m_jobs)) return;
    m_inspection->inspect(jobID);
}

void IPAJobQueue::inspectArtifact(const QUuid &jobID) {
    assertOwnThread();
    m_inspection->inspect(jobID);
}

void IPAJobQueue::startUpload(const QUuid &jobID) {
    assertOwnThread();
    m_uploads->start(jobID);
}

void IPAJobQueue::refreshInstallAvailability(const QUuid &jobID) {
    assertOwnThread();
    m_facts->refreshInstallAvailability(jobID);
}

void IPAJobQueue::installOnDevice(const QUuid &jobID, const DeviceInfo &device) {
    assertOwnThread();
    m_installs->start(jobID, device);
}

void IPAJobQueue::cancelPostProcessing(const PostKey &key) {
    assertOwnThread();
    const JobRun *run = m_context->runs.find(key.jobID);
    if (!run || !run->postProcesses.contains(key.kind)) return;
    const JobPostProcess &post = run->postProcesses[key.kind];
    if (post.token) post.token->cancel();
    if (post.handle) post.handle->cancel();
}

std::optional<QString> IPAJobQueue::archiveForResign(const QUuid &jobID) const {
    return m_resigns->archiveProblem(jobID);
}

void IPAJobQueue::resign(const QUuid &jobID, const QString &bundleID, const QString &teamID,
                         const QMap<QString, QString> &profiles) {
    assertOwnThread();
    m_resigns->start(jobID, bundleID, teamID, profiles);
}

QCoro::Task<QList<DeviceInfo>> IPAJobQueue::loadDevices(AppPlatform platform) {
    assertOwnThread();
    return m_devices->load(platform);
}

QList<DeviceInfo> IPAJobQueue::deviceList(AppPlatform platform) const {
    return m_devices->devices(platform);
}

bool IPAJobQueue::isListingDevices(AppPlatform platform) const {
    return m_devices->isListing(platform);
}

std::optional<QString> IPAJobQueue::deviceListError(AppPlatform platform) const {
    return m_devices->error(platform);
}

// ---- the saved list ----------------------------------------------------------------------------

QCoro::Task<void> IPAJobQueue::attachHistory() {
    assertOwnThread();
    if (!history() || m_didRestorePersistedJobs) co_return;
    m_didRestorePersistedJobs = true;
    const ResultGuard guard(this);
    const QString path = queueFilePath();
    auto reading = runOffThread([path] { return JobQueueFile::read(path); });
    const QList<PersistedJob> saved = (co_await reading).valueOr({});
    if (!guard.stillCurrent()) co_return;
    if (!saved.isEmpty() && history()) {
        auto loading = history()->load();
        co_await std::move(loading);
        if (!guard.stillCurrent()) co_return;
        QHash<QUuid, BuildRecord> records;
        if (history())
            for (const BuildRecord &r : history()->records())
                if (!records.contains(r.id)) records.insert(r.id, r);
        QList<IPAJob> restored;
        QSet<QUuid> restoredIDs;
        for (const PersistedJob &entry : saved) {
            const auto record = records.find(entry.recordID);
            if (record == records.end() || !record->spec) continue;
            const bool listed = std::any_of(m_jobs.begin(), m_jobs.end(),
                                            [&](const IPAJob &j) { return j.matchesRecord(entry.recordID); });
            if (listed || restoredIDs.contains(entry.recordID)) continue;
            restored << JobRecordMapping::jobFromRecord(*record, *record->spec, entry.createdAt, entry.progressLines);
            restoredIDs.insert(entry.recordID);
        }
        if (!restored.isEmpty()) {
            setJobs(restored + m_jobs);
            adoptRebuiltJobs(restored, records);
        }
    }
    m_file->startSaving();
}

void IPAJobQueue::endForQuit() {
    assertOwnThread();
    m_context->quitting = true;
    m_builds->endForQuit();
    flushPendingWrites();
}

void IPAJobQueue::flushPendingWrites() {
    assertOwnThread();
    // A log collected in memory would otherwise never reach its file.
    m_file->flush();
    m_historyWriter->writeWaitingLogs();
    if (BuildHistoryStore *store = history()) store->finishPendingWrites();
}
