#include "jobs/IPAJobQueue.h"

#include "jobs/BuildProgress.h"
#include "jobs/JobRecordMapping.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Defaults.h"
#include "platform/SafePath.h"
#include "base/TextRules.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcessEnvironment>
#include <QThread>
#include <QTime>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>

namespace {

// A run starts afresh: the state a retry leaves behind goes.
void markStarted(IPAJob &job, IPABuildPhase phase, const QString &message) {
    job.status = IPAJobStatus::running;
    job.phase = phase;
    job.message = message;
    job.errorMessage.clear();
    job.artifactPath.clear();
    job.startedAt = IsoDate::now();
    job.finishedAt.reset();
}

QString orProjectValue(const QString &value) {
    return value.isEmpty() ? QStringLiteral("(프로젝트 값)") : value;
}

// Trimmed as the busy-file check trims it: with blanks in front the folder would be taken
// relative to wherever the program was started, and the file written where nothing expects it.
QString requestOutputFolder(const QString &path) {
    return TextRules::trimmed(path, TextRules::TrimSet::whitespaceAndNewlines);
}

QString timeOfDay() { return QLocale(QLocale::C).toString(QTime::currentTime(), QStringLiteral("HH:mm:ss")); }

QString idPrefix(const QUuid &id) { return BuildRecord::idText(id).left(8); }

// The job's own SDK folder, else the one found for its project. The lookup reads the file
// system, so the post-processes call it off the GUI thread.
QString sdkFolder(const APKJobSpec &spec, const std::shared_ptr<AndroidSDKLocator> &locator) {
    const QString own = TextRules::trimmed(spec.androidSdkPath);
    if (!own.isEmpty())
        return own;
    return locator ? locator->discoverSDK(spec.gradleRootPath) : QString();
}

} // namespace

// ---- PersistedJob ----------------------------------------------------------------------------

QJsonObject IPAJobQueue::PersistedJob::toJson() const {
    return QJsonObject{{QStringLiteral("recordID"), BuildRecord::idText(recordID)},
                       {QStringLiteral("createdAt"), BuildHistoryStore::dateText(createdAt)},
                       {QStringLiteral("progressLines"), QJsonArray::fromStringList(progressLines)}};
}

std::optional<IPAJobQueue::PersistedJob> IPAJobQueue::PersistedJob::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    const QJsonValue id = o.value(QStringLiteral("recordID"));
    const QJsonValue created = o.value(QStringLiteral("createdAt"));
    const QJsonValue lines = o.value(QStringLiteral("progressLines"));
    if (!id.isString() || !SafePath::isCanonicalUuid(id.toString()) || !created.isString() || !lines.isArray())
        return std::nullopt;
    // queue.json is written and read with the history's date form, like history.jsonl beside it.
    const auto date = BuildHistoryStore::parseDate(created.toString());
    if (!date)
        return std::nullopt;
    PersistedJob job{QUuid::fromString(id.toString()), *date, {}};
    for (const QJsonValue &line : lines.toArray()) {
        if (!line.isString())
            return std::nullopt;
        job.progressLines << line.toString();
    }
    return job;
}

// ---- construction and state ------------------------------------------------------------------

IPAJobQueue::IPAJobQueue(JobEngineServices services, Defaults *defaults, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_defaults(defaults) {
    m_persistQueue.setMaxThreadCount(1); // queue.json writes reach the disk in order
    m_workPool.setMaxThreadCount(8);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &IPAJobQueue::flushPendingWrites);
}

IPAJobQueue::~IPAJobQueue() {
    for (const auto &token : std::as_const(m_tasks))
        token->cancel();
    for (const auto &control : std::as_const(m_processes))
        if (control)
            control->cancel();
    // Their time-outs need the event loop, which no longer runs here: without this a hung
    // inspection or device tool would keep the program from quitting.
    for (const auto &tool : std::as_const(m_workerTools))
        if (const auto control = tool.lock())
            control->cancel();
    m_persistQueue.waitForDone();
    m_workPool.waitForDone();
}

void IPAJobQueue::trackWorkerTool(const std::shared_ptr<ProcessRunner::RunControl> &control) {
    m_workerTools.erase(std::remove_if(m_workerTools.begin(), m_workerTools.end(),
                                       [](const auto &tool) { return tool.expired(); }),
                        m_workerTools.end());
    m_workerTools.push_back(control);
}

QString IPAJobQueue::readerKey(const PostKey &key) {
    return key.jobID.toString() + QLatin1Char('/') + QString::number(static_cast<int>(key.kind));
}

int IPAJobQueue::indexOf(const QUuid &id) const {
    for (int i = 0; i < m_jobs.size(); ++i)
        if (m_jobs[i].id == id)
            return i;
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
    if (m_selectedJobID == id)
        return;
    m_selectedJobID = id;
    Q_EMIT selectedJobIDChanged();
}

void IPAJobQueue::setQueuePresented(bool presented) {
    if (m_isQueuePresented == presented)
        return;
    m_isQueuePresented = presented;
    Q_EMIT isQueuePresentedChanged();
}

std::optional<IPAJob> IPAJobQueue::selectedJob() const {
    if (!m_selectedJobID)
        return m_jobs.isEmpty() ? std::nullopt : std::optional(m_jobs.last());
    return job(*m_selectedJobID);
}

int IPAJobQueue::runningJobs() const {
    return static_cast<int>(std::count_if(m_jobs.begin(), m_jobs.end(),
                                          [](const IPAJob &j) { return j.status == IPAJobStatus::running; }));
}

int IPAJobQueue::queuedJobs() const {
    return static_cast<int>(std::count_if(m_jobs.begin(), m_jobs.end(),
                                          [](const IPAJob &j) { return j.status == IPAJobStatus::queued; }));
}

std::optional<BuildRecord> IPAJobQueue::historyRecord(const QUuid &jobID) const {
    const auto it = m_historyRecords.find(jobID);
    return it == m_historyRecords.end() ? std::nullopt : std::optional(*it);
}

std::optional<IPAJobQueue::HistoryLogState> IPAJobQueue::historyLogState(const QUuid &jobID) const {
    const auto it = m_historyLogStates.find(jobID);
    return it == m_historyLogStates.end() ? std::nullopt : std::optional(*it);
}

bool IPAJobQueue::isTestHost() const {
    return QProcessEnvironment::systemEnvironment().contains(QStringLiteral("XCTestConfigurationFilePath"));
}

// ---- list operations -------------------------------------------------------------------------

QUuid IPAJobQueue::enqueue(ArchiveJobSpec spec) {
    IPAJob job = IPAJob::make(std::move(spec));
    job.status = IPAJobStatus::queued;
    job.phase = IPABuildPhase::queued;
    job.message = tr("대기열에 추가됨");
    const QString target = job.isIOS() ? job.spec.ipa()->scheme : job.spec.apk()->module;
    job.progressLines = {tr("대기열에 추가 · %1").arg(target)};
    const QUuid id = job.id;
    QList<IPAJob> jobs = m_jobs;
    jobs.append(std::move(job));
    setJobs(std::move(jobs));
    setSelectedJobID(id);
    startNextIfIdle();
    return id;
}

std::optional<QUuid> IPAJobQueue::ensureJob(const BuildRecord &record) {
    for (const IPAJob &j : m_jobs)
        if (j.matchesRecord(record.id))
            return j.id;
    if (!m_history || !record.spec)
        return std::nullopt;
    IPAJob job = JobRecordMapping::jobFromRecord(record, *record.spec, record.startedAt.value_or(record.finishedAt), {});
    QList<IPAJob> jobs = m_jobs;
    int at = static_cast<int>(jobs.size());
    for (int i = 0; i < jobs.size(); ++i)
        if (jobs[i].createdAt > job.createdAt) {
            at = i;
            break;
        }
    const QUuid id = job.id;
    jobs.insert(at, std::move(job));
    setJobs(std::move(jobs));
    adoptRebuiltJob(id, record);
    checkRestoredArtifacts({id});
    return id;
}

QSet<QString> IPAJobQueue::busyArtifactPaths() const {
    QSet<QString> busy;
    for (const QString &path : m_artifactReaders)
        busy.insert(path);
    return busy;
}

void IPAJobQueue::startNextIfIdle() {
    const QSet<QString> busy = busyArtifactPaths();
    refreshWaitingMessages(busy);
    if (runningJobs() > 0)
        return;
    if (const auto next = JobPostProcessing::nextRunnableJob(m_jobs, busy))
        run(*next);
}

void IPAJobQueue::appendLog(const QUuid &jobID, const QString &text, bool installOutput, bool toHistory) {
    const int i = indexOf(jobID);
    if (i < 0)
        return;
    if (toHistory && m_history)
        appendToHistoryLog(jobID, text);
    QList<IPAJob> jobs = m_jobs;
    const bool cut = BuildProgress::applyLogChunk(jobs[i], text, installOutput);
    setJobs(std::move(jobs));
    if (cut)
        m_truncatedLogIDs.insert(jobID);
}

void IPAJobQueue::updateJob(const QUuid &jobID, const std::function<void(IPAJob &)> &change) {
    const int i = indexOf(jobID);
    if (i < 0)
        return;
    QList<IPAJob> jobs = m_jobs;
    change(jobs[i]);
    setJobs(std::move(jobs));
}

void IPAJobQueue::pushProgressLine(const QUuid &jobID, const QString &line) {
    updateJob(jobID, [&](IPAJob &job) {
        if (job.progressLines.isEmpty() || job.progressLines.last() != line)
            job.progressLines.append(line);
        if (job.progressLines.size() > 4)
            job.progressLines = job.progressLines.mid(job.progressLines.size() - 4);
    });
}

void IPAJobQueue::cancel(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found)
        return;
    if (found->status == IPAJobStatus::running) {
        if (auto token = m_tasks.value(jobID))
            token->cancel();
        // The control only signals a tool it has not reaped yet, so a process that already
        // ended is never signalled again.
        if (auto control = m_processes.take(jobID))
            control->cancel();
        appendLog(jobID, tr("⏹ 취소 요청…"), false, true);
    } else if (found->status == IPAJobStatus::queued) {
        updateJob(jobID, [](IPAJob &job) {
            job.status = IPAJobStatus::cancelled;
            job.phase = IPABuildPhase::cancelled;
            job.message = tr("취소됨");
            job.progressLines.append(tr("대기 중 취소"));
            if (job.progressLines.size() > 4)
                job.progressLines = job.progressLines.mid(job.progressLines.size() - 4);
        });
        startNextIfIdle();
    }
}

void IPAJobQueue::revealJobFiles(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found)
        return;
    const QStringList paths = JobPostProcessing::revealPaths(*found);
    if (paths.isEmpty() || !m_services.revealer)
        return;
    auto revealer = m_services.revealer;
    QPointer<IPAJobQueue> self(this);
    auto future = QtConcurrent::run(&m_workPool, [paths] {
        QStringList existing;
        for (const QString &p : paths)
            if (QFileInfo::exists(p))
                existing << p;
        return existing;
    });
    future.then(this, [revealer](const QStringList &existing) {
        if (!existing.isEmpty())
            revealer->reveal(existing);
    });
}

void IPAJobQueue::revealInFinder(const QString &path) {
    const QString trimmed = TextRules::trimmed(path);
    if (trimmed.isEmpty() || !m_services.revealer)
        return;
    auto revealer = m_services.revealer;
    QtConcurrent::run(&m_workPool, [trimmed] { return QFileInfo::exists(trimmed); }).then(this, [revealer, trimmed](bool exists) {
        if (exists)
            revealer->reveal({trimmed});
    });
}

void IPAJobQueue::copyInstallLink(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || found->installLink.isEmpty())
        return;
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(found->installLink);
    }
    showToast(jobID, tr("설치 링크 복사됨"));
}

void IPAJobQueue::copyRawOutput(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || !found->inspection || found->inspection->rawOutputs.isEmpty())
        return;
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(found->inspection->rawOutputText());
    }
    showToast(jobID, tr("원본 출력 복사됨"));
}

void IPAJobQueue::showToast(const QUuid &jobID, const QString &text) {
    const int generation = m_toastGenerations.value(jobID, 0) + 1;
    m_toastGenerations.insert(jobID, generation);
    updateJob(jobID, [&](IPAJob &job) { job.toastMessage = text; });
    QTimer::singleShot(toastDurationMs, this, [this, jobID, generation] {
        if (m_toastGenerations.value(jobID, 0) != generation)
            return; // a newer toast owns the message now
        updateJob(jobID, [](IPAJob &job) { job.toastMessage.clear(); });
    });
}

void IPAJobQueue::reinspect(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || found->artifactReuseWarning(m_jobs))
        return;
    inspectArtifact(jobID);
}

void IPAJobQueue::clearFinished() {
    QList<IPAJob> remaining;
    QList<QUuid> removed;
    for (const IPAJob &j : m_jobs) {
        const bool removable = IPAJobStatuses::isFinished(j.status) && !j.isUploading && !j.isInstalling && !j.isResigning;
        if (removable)
            removed << j.id;
        else
            remaining << j;
    }
    if (removed.isEmpty())
        return;
    setJobs(std::move(remaining));
    for (const QUuid &id : removed)
        forgetJob(id);
    if (m_selectedJobID && indexOf(*m_selectedJobID) < 0)
        setSelectedJobID(m_jobs.isEmpty() ? std::nullopt : std::optional(m_jobs.last().id));
}

void IPAJobQueue::forgetJob(const QUuid &jobID) {
    if (QTimer *timer = m_logWriteTasks.take(jobID)) {
        timer->stop();
        timer->deleteLater();
        flushHistoryLog(jobID);
    }
    m_fullLogs.remove(jobID);
    m_historyLogStates.remove(jobID);
    m_truncatedLogIDs.remove(jobID);
    m_logCopyGenerations.remove(jobID);
    m_installabilityGenerations.remove(jobID);
    m_sizeGenerations.remove(jobID);
    m_toastGenerations.remove(jobID);
    releaseHistoryRecord(jobID);
}

void IPAJobQueue::releaseHistoryRecord(const QUuid &jobID) {
    if (indexOf(jobID) >= 0 || m_pendingInspections.contains(jobID) || m_sizeMeasurementsInFlight.value(jobID, 0) > 0)
        return;
    m_historyRecords.remove(jobID);
}

// ---- running builds --------------------------------------------------------------------------

void IPAJobQueue::refreshWaitingMessages(const QSet<QString> &busy) {
    const QString waiting = JobPostProcessing::waitingText();
    for (const IPAJob &j : QList<IPAJob>(m_jobs)) {
        if (j.status != IPAJobStatus::queued)
            continue;
        if (!busy.isEmpty() && busy.contains(JobPaths::standardized(j.spec.expectedArtifactPath()))) {
            if (j.message != waiting) {
                updateJob(j.id, [&](IPAJob &job) { job.message = waiting; });
                pushProgressLine(j.id, QStringLiteral("※ ") + waiting);
            }
        } else if (j.message == waiting) {
            updateJob(j.id, [](IPAJob &job) { job.message = tr("대기 중"); });
        }
    }
}

void IPAJobQueue::run(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || found->status != IPAJobStatus::queued)
        return;
    auto batcher = IPALogBatcher::create();
    QPointer<IPAJobQueue> self(this);
    batcher->onFlush = [self, jobID](const QString &batch) {
        if (self)
            self->appendLog(jobID, batch, false, true);
    };
    m_batchers.insert(jobID, batcher);
    if (const IPAJobSpec *s = found->spec.ipa())
        runIPAJob(jobID, *s, batcher);
    else
        runAPKJob(jobID, *found->spec.apk(), batcher);
}

IPAArchiveExporter::Request IPAJobQueue::makeExportRequest(const IPAJobSpec &spec, const QString &workDir) {
    IPAArchiveExporter::Request r;
    r.projectFilePath = spec.projectFilePath;
    r.isWorkspace = spec.isWorkspace;
    r.scheme = spec.scheme;
    r.configuration = spec.configuration;
    r.signingStyle = spec.signingStyle;
    r.exportMethod = spec.exportMethod;
    r.teamID = spec.teamID;
    r.identity = spec.identity;
    r.profileUUID = spec.profileName;
    r.bundleID = spec.bundleID;
    r.marketingVersion = spec.marketingVersion;
    r.buildVersion = spec.buildVersion;
    r.exportProvisioningMap = spec.exportProvisioningMap;
    r.outputFolder = requestOutputFolder(spec.outputFolderPath);
    r.workDir = workDir;
    r.ipaBaseName = spec.resolvedIPABaseName();
    r.keepDSYMs = spec.keepDSYMs;
    r.keepArchive = true;
    r.archivesFolder.reset();
    r.ota = spec.ota;
    r.appStoreUpload = spec.appStoreUpload;
    r.appName = spec.metadata.appName;
    return r;
}

void IPAJobQueue::runIPAJob(const QUuid &jobID, const IPAJobSpec &spec, std::shared_ptr<IPALogBatcher> batcher) {
    updateJob(jobID, [](IPAJob &job) { markStarted(job, IPABuildPhase::archive, tr("Archive 진행 중…")); });
    appendLog(jobID, tr("── IPA 빌드 시작 %1 ──").arg(timeOfDay()), false, true);
    appendLog(jobID,
              tr("스킴: %1 · 구성: %2 · %3")
                  .arg(spec.scheme, spec.configuration, IPAExportMethods::displayName(spec.exportMethod)),
              false, true);
    appendLog(jobID, tr("서명: %1").arg(IPASigningStyles::displayName(spec.signingStyle)), false, true);
    pushProgressLine(jobID, tr("IPA 빌드 시작 · %1").arg(spec.scheme));
    pushProgressLine(jobID, tr("Archive 준비 중…"));

    // The file name comes from the form or a stored record: it must not reach outside the
    // output folder.
    QString ipaName = spec.resolvedIPABaseName();
    if (!ipaName.endsWith(QLatin1String(".ipa")))
        ipaName += QLatin1String(".ipa");
    if (!SafePath::isSingleComponent(ipaName)) {
        finishLater(jobID,
                    FinishResult::failedWith(
                        tr("산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: %1").arg(spec.ipaBaseName)));
        return;
    }
    // The work folder is removed after the build, so it must lie inside a real project folder.
    const QString projectFolder = TextRules::trimmed(spec.projectFolderPath);
    if (projectFolder.isEmpty() || !QDir::isAbsolutePath(projectFolder)) {
        finishLater(jobID, FinishResult::failedWith(
                               tr("프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1")
                                   .arg(spec.projectFolderPath)));
        return;
    }
    const QString workDir = QDir::cleanPath(projectFolder) + QStringLiteral("/build/Dovenrik/") + idPrefix(jobID);
    const IPAArchiveExporter::Request request = makeExportRequest(spec, workDir);

    appendLog(jobID, QStringLiteral("Marketing Version: ") + orProjectValue(spec.marketingVersion), false, true);
    appendLog(jobID, QStringLiteral("Build Version: ") + orProjectValue(spec.buildVersion), false, true);
    for (auto it = spec.exportProvisioningMap.begin(); it != spec.exportProvisioningMap.end(); ++it)
        appendLog(jobID, tr("Export 선택: %1 → %2").arg(it.key(), it.value()), false, true);

    if (!m_services.iosPipeline) {
        finishLater(jobID, FinishResult::failedWith(tr("이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다")));
        return;
    }
    auto token = CancellationToken::create();
    m_tasks.insert(jobID, token);
    iosBuildBody(QPointer<IPAJobQueue>(this), jobID, request, batcher, workDir, token, m_services.iosPipeline);
}

QCoro::Task<void> IPAJobQueue::iosBuildBody(QPointer<IPAJobQueue> self, QUuid jobID,
                                            IPAArchiveExporter::Request request,
                                            std::shared_ptr<IPALogBatcher> batcher, QString workDir,
                                            std::shared_ptr<CancellationToken> token,
                                            std::shared_ptr<IOSBuildPipeline> pipeline) {
    // The last archive the pipeline reported, kept even when the export later fails so the job
    // can still be re-signed.
    auto archive = std::make_shared<std::pair<std::mutex, std::optional<QString>>>();
    auto phase = [self, jobID](IPABuildPhase p) {
        QMetaObject::invokeMethod(
            self, [self, jobID, p] { if (self) self->applyPhase(jobID, p, false, {}, 0); }, Qt::QueuedConnection);
    };
    auto archiveKept = [self, jobID, archive](QString path) {
        {
            std::lock_guard lock(archive->first);
            archive->second = path;
        }
        QMetaObject::invokeMethod(
            self, [self, jobID, path] { if (self) self->recordArchive(jobID, path); }, Qt::QueuedConnection);
    };
    auto holder = [self, jobID](std::shared_ptr<ProcessRunner::RunControl> control) {
        QMetaObject::invokeMethod(
            self, [self, jobID, control] { if (self) self->setProcess(jobID, control); }, Qt::QueuedConnection);
    };

    FinishResult result;
    try {
        // Awaited through named objects: g++ 12 may destroy a temporary task before its
        // result has been moved out of it.
        auto build = pipeline->run(request, batcher, phase, archiveKept, holder, token);
        IPAArchiveExporter::ExportResult exported = co_await std::move(build);
        batcher->flush();
        const QString ipaPath = exported.ipaPath;
        auto measuring = QtConcurrent::run([ipaPath] { return ArtifactFingerprint::ofFile(ipaPath); });
        auto fingerprint = co_await measuring;
        result.kind = FinishResult::Kind::ipa;
        result.ipa = std::move(exported);
        result.fingerprint = fingerprint;
    } catch (const std::exception &error) {
        pipeline->cleanBuildFiles(workDir, batcher);
        batcher->flush();
        const bool cancelled = dynamic_cast<const CancellationError *>(&error) || token->isCancelled();
        std::optional<QString> archivePath;
        {
            std::lock_guard lock(archive->first);
            archivePath = archive->second;
        }
        if (self)
            QMetaObject::invokeMethod(
                self, [self, jobID, archivePath] { if (self) self->recordArchive(jobID, archivePath); },
                Qt::QueuedConnection);
        result = FinishResult::endedBy(error, cancelled);
    }
    if (self)
        self->finishLater(jobID, std::move(result));
}

void IPAJobQueue::runAPKJob(const QUuid &jobID, const APKJobSpec &spec, std::shared_ptr<IPALogBatcher> batcher) {
    updateJob(jobID, [](IPAJob &job) { markStarted(job, IPABuildPhase::gradleBuild, tr("Gradle 빌드 준비 중…")); });
    const QString label = spec.product == APKBuildProduct::aab ? QStringLiteral("AAB") : QStringLiteral("APK");
    appendLog(jobID, tr("── %1 빌드 시작 %2 ──").arg(label, timeOfDay()), false, true);
    appendLog(jobID, tr("모듈: %1 · 변형: %2 · %3").arg(spec.module, spec.variantLabel(), label), false, true);
    appendLog(jobID, tr("서명: 프로젝트 signingConfigs 사용"), false, true);
    appendLog(jobID, QStringLiteral("Version Name: ") + orProjectValue(spec.versionName), false, true);
    appendLog(jobID, QStringLiteral("Version Code: ") + orProjectValue(spec.versionCode), false, true);
    pushProgressLine(jobID, tr("%1 빌드 시작 · %2").arg(label, spec.module));
    pushProgressLine(jobID, tr("Gradle 준비 중…"));

    APKArchiveExporter::Request r;
    r.gradleRoot = spec.gradleRootPath;
    r.module = spec.module;
    r.flavor = spec.flavor;
    r.buildType = spec.buildType;
    r.product = spec.product;
    r.versionName = spec.versionName;
    r.versionCode = spec.versionCode;
    r.javaHome = spec.javaHome;
    r.jvmMajor = spec.jvmMajor;
    r.forceJvmToolchain = spec.forceJvmToolchain;
    r.cleanBeforeBuild = spec.cleanBeforeBuild;
    r.offlineMode = spec.offlineMode;
    r.noDaemon = spec.noDaemon;
    r.jvmMaxHeapMB = spec.jvmMaxHeapMB;
    r.androidSdkPath = spec.androidSdkPath;
    r.outputFolder = requestOutputFolder(spec.outputFolderPath);
    r.artifactBaseName = spec.resolvedArtifactBaseName();
    r.keepDebugArtifacts = spec.keepDebugArtifacts;
    r.applicationId = spec.applicationId;
    r.play = spec.play;
    r.releaseNotes = spec.effectiveReleaseNotes();
    const QString task = APKArchiveExporter::taskPath(spec.module, spec.flavor, spec.buildType, spec.product);
    if (!SafePath::isSingleComponent(r.artifactBaseName + QLatin1Char('.') + APKBuildProducts::rawValue(spec.product))) {
        finishLater(jobID,
                    FinishResult::failedWith(
                        tr("산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: %1").arg(spec.artifactBaseName)));
        return;
    }

    if (!m_services.androidEngine) {
        finishLater(jobID, FinishResult::failedWith(tr("Android 빌드 엔진을 쓸 수 없습니다")));
        return;
    }
    auto token = CancellationToken::create();
    m_tasks.insert(jobID, token);
    androidBuildBody(QPointer<IPAJobQueue>(this), jobID, r, batcher, task, spec.jvmMajor, token,
                     m_services.androidEngine);
}

QCoro::Task<void> IPAJobQueue::androidBuildBody(QPointer<IPAJobQueue> self, QUuid jobID,
                                                APKArchiveExporter::Request request,
                                                std::shared_ptr<IPALogBatcher> batcher, QString task, int jvmMajor,
                                                std::shared_ptr<CancellationToken> token,
                                                std::shared_ptr<AndroidBuildEngine> engine) {
    auto phase = [self, jobID, task, jvmMajor](IPABuildPhase p) {
        QMetaObject::invokeMethod(
            self, [=] { if (self) self->applyPhase(jobID, p, true, task, jvmMajor); }, Qt::QueuedConnection);
    };
    auto holder = [self, jobID](std::shared_ptr<ProcessRunner::RunControl> control) {
        QMetaObject::invokeMethod(
            self, [self, jobID, control] { if (self) self->setProcess(jobID, control); }, Qt::QueuedConnection);
    };
    FinishResult result;
    try {
        auto build = engine->exportArtifact(request, batcher, phase, holder, token);
        APKArchiveExporter::ExportResult exported = co_await std::move(build);
        batcher->flush();
        const QString path = exported.artifactPath;
        auto measuring = QtConcurrent::run([path] { return ArtifactFingerprint::ofFile(path); });
        auto fingerprint = co_await measuring;
        result.kind = FinishResult::Kind::apk;
        result.apk = std::move(exported);
        result.fingerprint = fingerprint;
    } catch (const std::exception &error) {
        batcher->flush();
        result = FinishResult::endedBy(error, dynamic_cast<const CancellationError *>(&error) || token->isCancelled());
    }
    if (self)
        self->finishLater(jobID, std::move(result));
}

void IPAJobQueue::finishLater(const QUuid &jobID, FinishResult result) {
    // Queued behind the batcher's last delivery, so the build's last lines precede the closing ones.
    QMetaObject::invokeMethod(
        this, [this, jobID, result = std::move(result)] { finish(jobID, result); }, Qt::QueuedConnection);
}

void IPAJobQueue::applyPhase(const QUuid &jobID, IPABuildPhase phase, bool isAndroid, const QString &task,
                             int jvmMajor) {
    const auto texts = JobPostProcessing::phaseTexts(phase, isAndroid, task, jvmMajor);
    updateJob(jobID, [&](IPAJob &job) {
        job.phase = phase;
        job.message = texts.message;
    });
    if (texts.progressLine)
        pushProgressLine(jobID, *texts.progressLine);
}

void IPAJobQueue::recordArchive(const QUuid &jobID, const std::optional<QString> &path) {
    if (!path)
        return;
    const auto found = job(jobID);
    if (found && found->archivePath != *path)
        updateJob(jobID, [&](IPAJob &job) { job.archivePath = *path; });
}

void IPAJobQueue::setProcess(const QUuid &jobID, std::shared_ptr<ProcessRunner::RunControl> control) {
    if (control)
        m_processes.insert(jobID, control);
    else
        m_processes.remove(jobID);
}

// ---- finishing -------------------------------------------------------------------------------

void IPAJobQueue::finish(const QUuid &jobID, FinishResult result) {
    m_processes.remove(jobID);
    m_tasks.remove(jobID);
    m_batchers.remove(jobID);
    const auto found = job(jobID);
    if (!found) {
        startNextIfIdle();
        return;
    }
    const IsoDate::Micros finishTime = IsoDate::now();
    const std::optional<QUuid> recordID =
        m_history ? std::optional(found->historyRecordID.value_or(found->id)) : std::nullopt;

    auto applyFailure = [&](const QString &message) {
        updateJob(jobID, [&](IPAJob &job) {
            job.status = IPAJobStatus::failed;
            job.phase = IPABuildPhase::failed;
            job.message = tr("실패");
            job.errorMessage = message;
            job.finishedAt = finishTime;
            job.historyRecordID = recordID;
        });
        appendLog(jobID, QStringLiteral("❌ ") + message, false, true);
        appendLog(jobID, tr("── 실패 %1 ──").arg(timeOfDay()), false, true);
    };

    bool succeeded = false;
    switch (result.kind) {
    case FinishResult::Kind::failed:
        applyFailure(result.errorMessage);
        break;
    case FinishResult::Kind::cancelled:
        updateJob(jobID, [&](IPAJob &job) {
            job.status = IPAJobStatus::cancelled;
            job.phase = IPABuildPhase::cancelled;
            job.message = tr("취소됨");
            job.finishedAt = finishTime;
            job.historyRecordID = recordID;
        });
        appendLog(jobID, tr("⏹ 사용자가 빌드를 취소했습니다."), false, true);
        break;
    case FinishResult::Kind::ipa:
    case FinishResult::Kind::apk: {
        std::optional<JobPostProcessing::SuccessFields> fields;
        QString kind;
        if (result.kind == FinishResult::Kind::ipa && found->spec.ipa() && result.ipa) {
            fields = JobPostProcessing::iosSuccessFields(*found->spec.ipa(), *result.ipa);
            kind = QStringLiteral("IPA");
        } else if (result.kind == FinishResult::Kind::apk && found->spec.apk() && result.apk) {
            fields = JobPostProcessing::androidSuccessFields(*found->spec.apk(), *result.apk);
            kind = APKBuildProducts::rawValue(found->spec.apk()->product).toUpper();
        }
        if (!fields) {
            applyFailure(tr("작업 종류와 빌드 결과가 맞지 않습니다"));
            break;
        }
        updateJob(jobID, [&](IPAJob &job) {
            JobPostProcessing::applySuccess(job, *fields);
            job.metadataPath.clear();
            job.finishedAt = finishTime;
            job.historyRecordID = recordID;
            job.installAvailability = InstallAvailability::checking();
            job.artifactFingerprint = result.fingerprint;
            job.artifactReplaced = false;
        });
        if (fields->warningLine)
            pushProgressLine(jobID, *fields->warningLine);
        appendLog(jobID, tr("✅ %1 생성: %2").arg(kind, fields->artifactPath), false, true);
        appendLog(jobID, tr("── 완료 %1 ──").arg(timeOfDay()), false, true);
        succeeded = true;
        break;
    }
    }

    recordInHistory(jobID);
    postFinishedNotification(jobID);
    if (succeeded) {
        revealAfterFinish(jobID);
        if (const auto done = job(jobID)) {
            const bool inspect = done->isIOS() ? done->spec.ipa()->inspectAfterBuild : done->spec.apk()->inspectAfterBuild;
            if (inspect)
                inspectArtifact(jobID);
        }
        measureArtifactSizes(jobID);
        refreshInstallAvailability(jobID);
    }
    recheckOverwrittenArtifacts(jobID);
    startNextIfIdle();
}

QMap<QString, qint64> IPAJobQueue::measureSizes(const QStringList &paths, const QMap<QString, qint64> &known) {
    QMap<QString, qint64> sizes;
    for (const QString &path : paths) {
        // exists() and isDir() follow a link, so a dangling link counts as nothing there.
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (info.isDir())
            sizes.insert(path, known.contains(path) ? known.value(path) : directorySize(path));
        else
            sizes.insert(path, info.size());
    }
    return sizes;
}

qint64 IPAJobQueue::directorySize(const QString &folder) {
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink())
            total += info.size();
    }
    return total;
}

// ---- history record and log ------------------------------------------------------------------

bool IPAJobQueue::historyHoldsRecord(const QUuid &recordID) const {
    if (!m_history)
        return false;
    for (const BuildRecord &r : m_history->records())
        if (r.id == recordID)
            return true;
    return false;
}

void IPAJobQueue::recordInHistory(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!m_history || !found)
        return;
    const QUuid recordID = found->historyRecordID.value_or(found->id);
    const QString logPath = BuildHistoryStore::defaultLogURL(recordID, m_history->directory());
    const BuildRecord record = JobRecordMapping::recordFromJob(*found, std::nullopt, logPath, IsoDate::now());
    m_historyRecords.insert(jobID, record);
    m_history->add(record);
    scheduleHistoryLogWrite(jobID);
}

void IPAJobQueue::scheduleHistoryLogWrite(const QUuid &jobID) {
    if (!m_history || !m_historyRecords.contains(jobID) || m_historyLogStates.contains(jobID))
        return;
    QTimer *timer = m_logWriteTasks.value(jobID);
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, jobID] { flushHistoryLog(jobID); });
        m_logWriteTasks.insert(jobID, timer);
    }
    timer->start(historyLogDelayMs); // a restart: a burst of end-of-job changes gives one write
}

void IPAJobQueue::flushHistoryLog(const QUuid &jobID) {
    if (QTimer *timer = m_logWriteTasks.take(jobID)) {
        timer->stop();
        timer->deleteLater();
    }
    if (!m_history || !m_historyRecords.contains(jobID) || m_historyLogStates.contains(jobID))
        return;
    const auto text = m_fullLogs.find(jobID);
    if (text == m_fullLogs.end())
        return;
    QPointer<IPAJobQueue> self(this);
    const bool known = m_history->writeLog(m_historyRecords.value(jobID).id, *text, [self, jobID](const QString &message) {
        QMetaObject::invokeMethod(
            self, [self, jobID, message] { if (self) self->reportHistoryLogFailure(jobID, message); },
            Qt::QueuedConnection);
    });
    m_fullLogs.remove(jobID);
    m_historyLogStates.insert(jobID, known ? HistoryLogState::written : HistoryLogState::failed);
}

void IPAJobQueue::appendToHistoryLog(const QUuid &jobID, const QString &chunk) {
    const auto state = historyLogState(jobID);
    if (state == HistoryLogState::failed)
        return;
    if (state == HistoryLogState::written) {
        if (m_history && m_historyRecords.contains(jobID)) {
            QPointer<IPAJobQueue> self(this);
            m_history->appendToLog(m_historyRecords.value(jobID).id, chunk, [self, jobID](const QString &message) {
                QMetaObject::invokeMethod(
                    self, [self, jobID, message] { if (self) self->reportHistoryLogFailure(jobID, message); },
                    Qt::QueuedConnection);
            });
        }
        return;
    }
    QString &log = m_fullLogs[jobID];
    if (log.isEmpty())
        log = chunk;
    else
        log += QLatin1Char('\n') + chunk;
}

void IPAJobQueue::reportHistoryLogFailure(const QUuid &jobID, const QString &message) {
    if (historyLogState(jobID) == HistoryLogState::failed)
        return;
    m_historyLogStates.insert(jobID, HistoryLogState::failed);
    appendLog(jobID, tr("⚠️ 이력 로그 저장 실패: %1").arg(message), false, false);
}

void IPAJobQueue::updateHistoryRecord(const QUuid &jobID, const std::function<void(BuildRecord &)> &change) {
    if (!m_history || !m_historyRecords.contains(jobID))
        return;
    BuildRecord record = m_historyRecords.value(jobID);
    change(record);
    if (record == m_historyRecords.value(jobID))
        return;
    m_historyRecords.insert(jobID, record);
    if (historyHoldsRecord(record.id))
        m_history->update(record);
}

void IPAJobQueue::revealAfterFinish(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || found->status != IPAJobStatus::succeeded || found->artifactPath.isEmpty())
        return;
    const bool reveal = found->isIOS() ? found->spec.ipa()->revealInFinder : found->spec.apk()->revealInFinder;
    if (!reveal || isTestHost())
        return;
    const bool active = m_services.isApplicationActive ? m_services.isApplicationActive() : true;
    if (queuedJobs() > 0 || !active || !m_services.revealer)
        return;
    QStringList paths{found->artifactPath};
    if (!found->metadataPath.isEmpty())
        paths << found->metadataPath;
    m_services.revealer->reveal(paths);
}

void IPAJobQueue::recordArtifactSize(const QUuid &jobID, const QMap<QString, qint64> &sizes) {
    updateHistoryRecord(jobID, [&](BuildRecord &record) {
        const auto it = sizes.find(record.artifactPath);
        if (it != sizes.end() && *it >= 0)
            record.artifactSize = *it;
    });
}

void IPAJobQueue::recordInspectionFailure(const QUuid &jobID, const QString &error) {
    updateHistoryRecord(jobID, [&](BuildRecord &record) {
        if (record.inspectionSummary.isEmpty())
            record.inspectionSummary = JobPostProcessing::inspectionFailureSummary(error);
    });
}

// ---- facts after a build ---------------------------------------------------------------------

void IPAJobQueue::syncHistoryRecord(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!m_history || !m_historyRecords.contains(jobID) || !found)
        return;
    const BuildRecord old = m_historyRecords.value(jobID);
    std::optional<qint64> size = old.artifactSize;
    if (found->artifactSizes.contains(found->artifactPath))
        size = found->artifactSizes.value(found->artifactPath);
    const BuildRecord record = JobRecordMapping::recordFromJob(*found, size, old.logFilePath, old.finishedAt);
    if (record == old)
        return;
    m_historyRecords.insert(jobID, record);
    if (historyHoldsRecord(record.id))
        m_history->update(record);
}

void IPAJobQueue::postFinishedNotification(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || !m_services.notifier)
        return;
    const bool notify = found->isIOS() ? found->spec.ipa()->notify : found->spec.apk()->notify;
    if (!notify || isTestHost())
        return;
    m_services.notifier->postBuildFinished(found->spec.displayTitle(), JobPostProcessing::notificationBody(*found),
                                           JobPostProcessing::notificationUserInfo(*found), true);
}

void IPAJobQueue::measureArtifactSizes(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found)
        return;
    const QStringList paths = JobPostProcessing::revealPaths(*found);
    const QMap<QString, qint64> known = found->artifactSizes;
    const int generation = m_sizeGenerations.value(jobID, 0) + 1;
    m_sizeGenerations.insert(jobID, generation);
    m_sizeMeasurementsInFlight[jobID] += 1;
    QPointer<IPAJobQueue> self(this);
    QtConcurrent::run(&m_workPool, [paths, known] { return measureSizes(paths, known); })
        .then(this, [self, jobID, generation](const QMap<QString, qint64> &sizes) {
            if (self)
                self->applyArtifactSizes(jobID, generation, sizes);
        });
}

void IPAJobQueue::applyArtifactSizes(const QUuid &jobID, int generation, const QMap<QString, qint64> &sizes) {
    const int count = m_sizeMeasurementsInFlight.value(jobID, 1) - 1;
    if (count <= 0)
        m_sizeMeasurementsInFlight.remove(jobID);
    else
        m_sizeMeasurementsInFlight.insert(jobID, count);
    if (indexOf(jobID) >= 0) {
        if (m_sizeGenerations.value(jobID, -1) != generation)
            return; // a newer measurement was started
        updateJob(jobID, [&](IPAJob &job) { job.artifactSizes = sizes; });
        syncHistoryRecord(jobID);
    } else {
        recordArtifactSize(jobID, sizes);
        releaseHistoryRecord(jobID);
    }
}

void IPAJobQueue::refreshInstallAvailability(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found)
        return;
    const int generation = m_installabilityGenerations.value(jobID, 0) + 1;
    m_installabilityGenerations.insert(jobID, generation);
    const IPAJob copy = *found;
    auto installer = m_services.installer;
    auto inspector = m_services.inspector;
    struct Check {
        InstallAvailability availability;
        bool replaced = false;
    };
    QPointer<IPAJobQueue> self(this);
    QtConcurrent::run(&m_workPool,
                      [copy, installer, inspector] {
                          bool exists = false;
                          bool bundletoolReady = false;
                          bool replaced = false;
                          if (copy.status == IPAJobStatus::succeeded && !copy.artifactPath.isEmpty()) {
                              exists = QFileInfo::exists(copy.artifactPath);
                              bundletoolReady = JobPostProcessing::artifactKind(copy.artifactPath) ==
                                                    JobPostProcessing::ArtifactKind::aab &&
                                                copy.isAndroid() && inspector &&
                                                inspector->resolveBundletoolJar(copy.spec.apk()->bundletoolJarPath);
                              replaced = !copy.artifactReplaced && copy.artifactFingerprint &&
                                         ArtifactFingerprint::hasChanged(copy.artifactFingerprint,
                                                                         ArtifactFingerprint::ofFile(copy.artifactPath)) == true;
                          }
                          const InstallAvailability availability = JobPostProcessing::installAvailability(
                              copy, exists, bundletoolReady,
                              [installer](const QString &path, bool ready) -> std::optional<QString> {
                                  return installer ? installer->validateArtifact(path, ready) : std::nullopt;
                              });
                          return Check{availability, replaced};
                      })
        .then(this, [self, jobID, generation, fingerprint = copy.artifactFingerprint](const Check &check) {
            if (!self)
                return;
            if (self->m_installabilityGenerations.value(jobID, 0) == generation)
                self->updateJob(jobID, [&](IPAJob &job) { job.installAvailability = check.availability; });
            // A replacement found by a stale check is still real.
            if (check.replaced)
                self->markArtifactReplaced(jobID, fingerprint, false);
        });
}

void IPAJobQueue::recheckOverwrittenArtifacts(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found)
        return;
    QList<ArtifactCheckTarget> targets;
    for (const IPAJob &other : JobPostProcessing::overwrittenJobs(*found, m_jobs))
        targets << ArtifactCheckTarget{other.id, other.artifactPath, other.artifactFingerprint};
    if (!targets.isEmpty())
        checkReplacedArtifacts(targets);
}

void IPAJobQueue::checkReplacedArtifacts(const QList<ArtifactCheckTarget> &targets) {
    QPointer<IPAJobQueue> self(this);
    QtConcurrent::run(&m_workPool,
                      [targets] {
                          QList<ArtifactCheckTarget> replaced;
                          for (const ArtifactCheckTarget &t : targets)
                              if (ArtifactFingerprint::hasChanged(t.fingerprint, ArtifactFingerprint::ofFile(t.path)) == true)
                                  replaced << t;
                          return replaced;
                      })
        .then(this, [self](const QList<ArtifactCheckTarget> &replaced) {
            if (!self)
                return;
            for (const ArtifactCheckTarget &t : replaced)
                self->markArtifactReplaced(t.jobID, t.fingerprint, false);
        });
}

void IPAJobQueue::markArtifactReplaced(const QUuid &jobID, const std::optional<ArtifactFingerprint> &fingerprint,
                                       bool quiet) {
    const auto found = job(jobID);
    // Only the file this job recorded: a re-sign may have given the job a new one meanwhile.
    if (!found || found->artifactReplaced || found->artifactFingerprint != fingerprint)
        return;
    updateJob(jobID, [](IPAJob &job) { job.artifactReplaced = true; });
    if (!quiet)
        appendLog(jobID, QStringLiteral("⚠️ ") + IPAJob::artifactReplacedText(), false, true);
}

// ---- inspection ------------------------------------------------------------------------------

int IPAJobQueue::playMinTargetSdk() const {
    if (!m_defaults)
        return 36;
    const qint64 value = m_defaults->integer(QStringLiteral("Dovenrik.inspect.playMinTargetSdk"), 0);
    return value < 1 || value > INT_MAX ? 36 : static_cast<int>(value);
}

QString IPAJobQueue::androidSdkPath(const APKJobSpec &spec) const { return sdkFolder(spec, m_services.sdkLocator); }

void IPAJobQueue::inspectArtifact(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || found->status != IPAJobStatus::succeeded || found->artifactPath.isEmpty() || found->isInspecting)
        return;
    const QString previousError = found->inspectionError;
    const InspectionExpectation expectation =
        JobPostProcessing::inspectionExpectation(found->spec, found->resolvedTeamID, playMinTargetSdk());
    updateJob(jobID, [](IPAJob &job) {
        job.isInspecting = true;
        job.inspectionError.clear();
        job.phase = JobPostProcessing::phase(job);
    });
    m_pendingInspections.insert(jobID);
    m_artifactReaders.insert(readerKey({jobID, PostKind::inspection}), JobPaths::standardized(found->artifactPath));
    appendLog(jobID, tr("검사: %1").arg(QFileInfo(found->artifactPath).fileName()), false, true);

    const QString path = found->artifactPath;
    const auto fingerprint = found->artifactFingerprint;
    const ArchiveJobSpec spec = found->spec;
    auto locator = m_services.sdkLocator;
    auto inspector = m_services.inspector;
    const auto timeout = m_services.inspectionTimeout;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    trackWorkerTool(control);
    QPointer<IPAJobQueue> self(this);

    auto work = [=]() -> InspectionOutcome {
        InspectionOutcome outcome;
        if (fingerprint && ArtifactFingerprint::hasChanged(fingerprint, ArtifactFingerprint::ofFile(path)) == true) {
            outcome.kind = InspectionOutcome::Kind::replaced;
            outcome.message = previousError;
            return outcome;
        }
        const auto kind = JobPostProcessing::artifactKind(path);
        try {
            if (!inspector)
                throw DovenrikError(tr("산출물 검사 도구를 쓸 수 없습니다"));
            std::optional<ArtifactInspection> inspection;
            const bool android = spec.apk() && (kind == JobPostProcessing::ArtifactKind::apk ||
                                                kind == JobPostProcessing::ArtifactKind::aab);
            const QString sdk = android ? sdkFolder(*spec.apk(), locator) : QString();
            if (kind == JobPostProcessing::ArtifactKind::apk && spec.apk())
                inspection = inspector->inspectAPK(path, sdk, spec.apk()->javaHome, expectation, control);
            else if (kind == JobPostProcessing::ArtifactKind::aab && spec.apk())
                inspection = inspector->inspectAAB(path, sdk, spec.apk()->javaHome,
                                                   inspector->resolveBundletoolJar(spec.apk()->bundletoolJarPath),
                                                   expectation, control);
            else if (kind == JobPostProcessing::ArtifactKind::ipa && spec.ipa())
                inspection = inspector->inspectIPA(path, expectation, control);
            else {
                outcome.message = tr("검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)");
                return outcome;
            }
            if (control->isCancelled()) {
                outcome.message = tr("산출물 검사가 %1초 안에 끝나지 않아 중단했습니다")
                                      .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count());
                return outcome;
            }
            outcome.kind = InspectionOutcome::Kind::inspected;
            outcome.inspection = inspection;
            try {
                outcome.jsonPath = inspection->writeJSON(path);
            } catch (const DovenrikError &e) {
                outcome.writeError = e.message();
            }
        } catch (const DovenrikError &e) {
            outcome.message = control->isCancelled()
                                  ? tr("산출물 검사가 %1초 안에 끝나지 않아 중단했습니다")
                                        .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count())
                                  : e.message();
        } catch (const std::exception &e) {
            outcome.message = QString::fromUtf8(e.what());
        }
        return outcome;
    };
    // A hung inspector must not hold back a queued build of the same file forever: after the
    // time-out its tools are stopped and the inspection counts as failed.
    auto *guard = new QTimer(this);
    guard->setSingleShot(true);
    connect(guard, &QTimer::timeout, guard, [control] { control->cancel(); });
    guard->start(static_cast<int>(std::min<qint64>(timeout.count(), INT_MAX)));
    QtConcurrent::run(&m_workPool, work).then(this, [self, jobID, guard](const InspectionOutcome &outcome) {
        guard->stop();
        guard->deleteLater();
        if (self)
            self->applyInspectionOutcome(jobID, outcome);
    });
}

void IPAJobQueue::applyInspectionOutcome(const QUuid &jobID, const InspectionOutcome &outcome) {
    m_pendingInspections.remove(jobID);
    m_artifactReaders.remove(readerKey({jobID, PostKind::inspection}));
    if (indexOf(jobID) < 0) {
        if (outcome.kind == InspectionOutcome::Kind::inspected) {
            updateHistoryRecord(jobID, [&](BuildRecord &record) {
                record.inspectionSummary = outcome.inspection->summaryLine;
                if (outcome.jsonPath && !outcome.jsonPath->isEmpty())
                    record.extraArtifactPaths = JobPostProcessing::appendUnique(record.extraArtifactPaths, *outcome.jsonPath);
            });
        } else if (outcome.kind == InspectionOutcome::Kind::failed) {
            recordInspectionFailure(jobID, outcome.message);
        }
        releaseHistoryRecord(jobID);
        startNextIfIdle();
        return;
    }
    switch (outcome.kind) {
    case InspectionOutcome::Kind::replaced: {
        updateJob(jobID, [&](IPAJob &job) {
            job.isInspecting = false;
            job.inspectionError = outcome.message;
            job.phase = JobPostProcessing::phase(job);
        });
        appendLog(jobID, JobPostProcessing::notDoneLine(tr("검사")), false, true);
        const auto current = job(jobID);
        markArtifactReplaced(jobID, current ? current->artifactFingerprint : std::nullopt, true);
        break;
    }
    case InspectionOutcome::Kind::failed:
        updateJob(jobID, [&](IPAJob &job) {
            job.isInspecting = false;
            job.inspectionError = outcome.message;
            job.phase = JobPostProcessing::phase(job);
        });
        appendLog(jobID, tr("⚠️ 검사 실패: %1").arg(outcome.message), false, true);
        syncHistoryRecord(jobID);
        measureArtifactSizes(jobID);
        break;
    case InspectionOutcome::Kind::inspected: {
        updateJob(jobID, [&](IPAJob &job) {
            job.inspection = outcome.inspection;
            job.inspectionError.clear();
            job.isInspecting = false;
            if (outcome.jsonPath)
                job.extraArtifactPaths = JobPostProcessing::appendUnique(job.extraArtifactPaths, *outcome.jsonPath);
            job.phase = JobPostProcessing::phase(job);
        });
        const QStringList lines =
            JobPostProcessing::inspectionLogLines(*outcome.inspection, outcome.jsonPath, outcome.writeError);
        if (!lines.isEmpty())
            appendLog(jobID, lines.join(QLatin1Char('\n')), false, true);
        syncHistoryRecord(jobID);
        measureArtifactSizes(jobID);
        break;
    }
    }
    scheduleHistoryLogWrite(jobID);
    startNextIfIdle();
}

// ---- persistence -----------------------------------------------------------------------------

QString IPAJobQueue::queueFilePath() const {
    return m_history ? m_history->directory() + QStringLiteral("/queue.json") : QString();
}

QList<IPAJobQueue::PersistedJob> IPAJobQueue::persistedJobs(const QList<IPAJob> &jobs) {
    QList<PersistedJob> out;
    for (const IPAJob &j : jobs)
        if (IPAJobStatuses::isFinished(j.status) && j.historyRecordID)
            out << PersistedJob{*j.historyRecordID, j.createdAt, j.progressLines};
    if (out.size() > 50)
        out = out.mid(out.size() - 50);
    return out;
}

QList<IPAJobQueue::PersistedJob> IPAJobQueue::readQueueFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isArray())
        return {};
    QList<PersistedJob> out;
    for (const QJsonValue &entry : doc.array()) {
        const auto job = PersistedJob::fromJson(entry);
        if (!job)
            return {};
        out << *job;
    }
    return out;
}

void IPAJobQueue::writeQueueFile(const QList<PersistedJob> &list, bool wait) {
    const QString path = queueFilePath();
    if (path.isEmpty())
        return;
    QJsonArray array;
    for (const PersistedJob &j : list)
        array.append(j.toJson());
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
    QPointer<IPAJobQueue> self(this);
    auto future = QtConcurrent::run(&m_persistQueue, [path, bytes] {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return AtomicFile::write(path, bytes);
    });
    if (wait) {
        future.waitForFinished();
        return;
    }
    future.then(this, [self](bool) {
        if (self)
            Q_EMIT self->persisted();
    });
}

void IPAJobQueue::persistJobs() {
    if (!m_history)
        return;
    const QList<PersistedJob> list = persistedJobs(m_jobs);
    if (list == m_lastPersistedJobs)
        return;
    m_lastPersistedJobs = list;
    writeQueueFile(list, false);
}

void IPAJobQueue::flushPendingWrites() {
    // A change made just before quitting would otherwise miss its debounced save, and a log
    // collected in memory would never reach its file.
    if (m_persistTimer && m_persistTimer->isActive()) {
        m_persistTimer->stop();
        const QList<PersistedJob> list = persistedJobs(m_jobs);
        if (m_history && list != m_lastPersistedJobs) {
            m_lastPersistedJobs = list;
            writeQueueFile(list, true);
        }
    }
    m_persistQueue.waitForDone();
    for (const QUuid &id : m_logWriteTasks.keys())
        flushHistoryLog(id);
    if (m_history)
        m_history->finishPendingWrites();
}

void IPAJobQueue::adoptRebuiltJob(const QUuid &id, const std::optional<BuildRecord> &record) {
    if (record)
        m_historyRecords.insert(id, *record);
    else
        m_historyRecords.remove(id);
    m_historyLogStates.insert(id, HistoryLogState::written);
    m_truncatedLogIDs.insert(id);
}

QCoro::Task<void> IPAJobQueue::attachHistory() {
    if (!m_history || m_didRestorePersistedJobs)
        co_return;
    m_didRestorePersistedJobs = true;
    QPointer<IPAJobQueue> self(this);
    const QString path = queueFilePath();
    auto reading = QtConcurrent::run([path] { return readQueueFile(path); });
    const QList<PersistedJob> saved = co_await reading;
    if (!self)
        co_return;
    if (!saved.isEmpty() && m_history) {
        auto loading = m_history->load();
        co_await std::move(loading);
        if (!self)
            co_return;
        QHash<QUuid, BuildRecord> records;
        if (m_history)
            for (const BuildRecord &r : m_history->records())
                if (!records.contains(r.id))
                    records.insert(r.id, r);
        QList<IPAJob> restored;
        QSet<QUuid> restoredIDs;
        for (const PersistedJob &entry : saved) {
            const auto record = records.find(entry.recordID);
            if (record == records.end() || !record->spec)
                continue;
            const bool listed = std::any_of(m_jobs.begin(), m_jobs.end(),
                                            [&](const IPAJob &j) { return j.matchesRecord(entry.recordID); });
            if (listed || restoredIDs.contains(entry.recordID))
                continue;
            restored << JobRecordMapping::jobFromRecord(*record, *record->spec, entry.createdAt, entry.progressLines);
            restoredIDs.insert(entry.recordID);
        }
        if (!restored.isEmpty()) {
            setJobs(restored + m_jobs);
            QList<QUuid> ids;
            for (const IPAJob &j : restored) {
                adoptRebuiltJob(j.id, records.value(j.id));
                ids << j.id;
            }
            checkRestoredArtifacts(ids);
        }
    }
    m_lastPersistedJobs = persistedJobs(m_jobs);
    m_persistTimer = new QTimer(this);
    m_persistTimer->setSingleShot(true);
    connect(m_persistTimer, &QTimer::timeout, this, &IPAJobQueue::persistJobs);
    connect(this, &IPAJobQueue::jobsChanged, m_persistTimer, [this] { m_persistTimer->start(persistDebounceMs); });
}

void IPAJobQueue::checkRestoredArtifacts(const QList<QUuid> &ids) {
    QList<ArtifactCheckTarget> targets;
    for (const IPAJob &j : m_jobs)
        if (ids.contains(j.id) && j.status == IPAJobStatus::succeeded && !j.artifactPath.isEmpty())
            targets << ArtifactCheckTarget{j.id, j.artifactPath, j.artifactFingerprint};
    if (targets.isEmpty())
        return;
    struct Detail {
        QUuid jobID;
        std::optional<ArtifactInspection> inspection;
        bool replaced = false;
    };
    QPointer<IPAJobQueue> self(this);
    QtConcurrent::run(&m_workPool,
                      [targets] {
                          QList<Detail> details;
                          for (const ArtifactCheckTarget &t : targets) {
                              if (t.fingerprint) {
                                  const auto current = ArtifactFingerprint::ofFile(t.path);
                                  if (current && *current != *t.fingerprint) {
                                      details << Detail{t.jobID, std::nullopt, true};
                                      continue;
                                  }
                              }
                              details << Detail{t.jobID, ArtifactInspection::readSidecar(t.path), false};
                          }
                          return details;
                      })
        .then(this, [self](const QList<Detail> &details) {
            if (!self)
                return;
            for (const Detail &d : details) {
                const auto found = self->job(d.jobID);
                if (!found)
                    continue;
                if (d.replaced)
                    self->markArtifactReplaced(d.jobID, found->artifactFingerprint, true);
                if (d.inspection && !found->inspection && !found->isInspecting)
                    self->updateJob(d.jobID, [&](IPAJob &job) { job.inspection = d.inspection; });
                self->refreshInstallAvailability(d.jobID);
            }
        });
}

// ---- post-processes --------------------------------------------------------------------------

void IPAJobQueue::PostProcessHandle::attach(std::shared_ptr<ProcessRunner::RunControl> control) {
    bool cancelled = false;
    {
        std::lock_guard lock(m_lock);
        m_process = control;
        cancelled = m_cancelled;
    }
    // A cancel that came before the tool started still stops it.
    if (control && cancelled)
        control->cancel();
}

void IPAJobQueue::PostProcessHandle::cancel() {
    std::shared_ptr<ProcessRunner::RunControl> process;
    {
        std::lock_guard lock(m_lock);
        m_cancelled = true;
        process = m_process;
    }
    if (process)
        process->cancel();
}

bool IPAJobQueue::PostProcessHandle::isCancelled() const {
    std::lock_guard lock(m_lock);
    return m_cancelled;
}

void IPAJobQueue::appendPostProcessOutput(const QUuid &jobID, const QString &text, bool installOutput) {
    Q_ASSERT(QThread::currentThread() == thread());
    appendLog(jobID, text, installOutput, true);
}

std::shared_ptr<IPALogBatcher> IPAJobQueue::postProcessBatcher(const QUuid &jobID, bool installOutput) {
    auto batcher = IPALogBatcher::create();
    QPointer<IPAJobQueue> self(this);
    batcher->onFlush = [self, jobID, installOutput](const QString &batch) {
        if (self)
            self->appendPostProcessOutput(jobID, batch, installOutput);
    };
    return batcher;
}

void IPAJobQueue::removePostProcess(const PostKey &key) {
    const QString k = readerKey(key);
    m_postTasks.remove(k);
    m_postProcesses.remove(k);
    m_artifactReaders.remove(k);
}

void IPAJobQueue::cancelPostProcessing(const PostKey &key) {
    const QString k = readerKey(key);
    if (auto token = m_postTasks.value(k))
        token->cancel();
    if (auto handle = m_postProcesses.value(k))
        handle->cancel();
}

void IPAJobQueue::startUpload(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found || !found->canStartUpload() || found->artifactReuseWarning(m_jobs))
        return;
    const auto target = found->uploadTarget();
    if (!target || !m_services.uploader)
        return;
    const PostKey key{jobID, PostKind::upload};
    if (m_postTasks.contains(readerKey(key)))
        return;
    updateJob(jobID, [&](IPAJob &job) {
        job.isUploading = true;
        job.phase = job.isInstalling ? IPABuildPhase::deviceInstall
                    : *target == JobUploadTarget::appStore ? IPABuildPhase::appStoreUpload
                                                           : IPABuildPhase::playUpload;
    });
    pushProgressLine(jobID, *target == JobUploadTarget::appStore ? JobPostProcessing::appStoreUploadProgressLine()
                                                                 : JobPostProcessing::playUploadProgressLine());
    auto batcher = postProcessBatcher(jobID, false);
    auto handle = std::make_shared<PostProcessHandle>();
    auto token = CancellationToken::create();
    m_postProcesses.insert(readerKey(key), handle);
    m_artifactReaders.insert(readerKey(key), JobPaths::standardized(found->artifactPath));
    m_postTasks.insert(readerKey(key), token);

    const IPAJob copy = *found;
    auto uploader = m_services.uploader;
    QPointer<IPAJobQueue> self(this);
    [](QPointer<IPAJobQueue> self, IPAJob copy, PostKey key, std::shared_ptr<StoreUploadService> uploader,
       std::shared_ptr<IPALogBatcher> batcher, std::shared_ptr<PostProcessHandle> handle,
       std::shared_ptr<CancellationToken> token) -> QCoro::Task<void> {
        JobPostProcessing::RetryUploadOutcome outcome;
        const QString path = copy.artifactPath;
        const auto recorded = copy.artifactFingerprint;
        auto checking = QtConcurrent::run([path, recorded] {
            return ArtifactFingerprint::hasChanged(recorded, ArtifactFingerprint::ofFile(path)) == true;
        });
        const bool changed = co_await checking;
        if (changed) {
            outcome.kind = JobPostProcessing::RetryUploadOutcome::Kind::artifactChanged;
        } else {
            auto uploading = uploader->uploadToStore(
                path, copy.spec, copy.extraArtifactPaths, copy.resolvedTeamID, batcher,
                [handle](std::shared_ptr<ProcessRunner::RunControl> control) { handle->attach(control); }, token);
            outcome = co_await std::move(uploading);
        }
        batcher->flush();
        if (self)
            QMetaObject::invokeMethod(
                self, [self, key, outcome] { if (self) self->finishUpload(key.jobID, key, outcome); },
                Qt::QueuedConnection);
    }(self, copy, key, uploader, batcher, handle, token);
}

void IPAJobQueue::finishUpload(const QUuid &jobID, const PostKey &key,
                               const JobPostProcessing::RetryUploadOutcome &outcome) {
    removePostProcess(key);
    const auto found = job(jobID);
    if (!found) {
        startNextIfIdle();
        return;
    }
    using K = JobPostProcessing::RetryUploadOutcome::Kind;
    if (outcome.kind == K::noAPIKey) {
        appendLog(jobID, JobPostProcessing::missingKeyLogLine(), false, true);
    } else if (outcome.kind == K::artifactChanged) {
        appendLog(jobID, JobPostProcessing::notDoneLine(tr("업로드")), false, true);
        markArtifactReplaced(jobID, found->artifactFingerprint, true);
    }
    const QString track = found->isAndroid() ? found->spec.apk()->play.track : QString();
    const auto current = job(jobID);
    const auto summary = JobPostProcessing::uploadSummary(outcome, track, current->uploadSummary, current->uploadSucceeded);
    updateJob(jobID, [&](IPAJob &job) {
        job.uploadSummary = summary.summary;
        job.uploadSucceeded = summary.succeeded;
        job.isUploading = false;
        job.phase = JobPostProcessing::phase(job);
    });
    if (summary.progressLine)
        pushProgressLine(jobID, *summary.progressLine);
    syncHistoryRecord(jobID);
    scheduleHistoryLogWrite(jobID);
    startNextIfIdle();
}

void IPAJobQueue::installOnDevice(const QUuid &jobID, const DeviceInfo &device) {
    const auto found = job(jobID);
    if (!found || !m_services.installer)
        return;
    const PostKey key{jobID, PostKind::install};
    const AppPlatform platform = found->isAndroid() ? AppPlatform::android : AppPlatform::ios;
    if (found->installAvailability.kind != InstallAvailability::Kind::available || found->isInstalling ||
        found->artifactPath.isEmpty() || found->artifactReuseWarning(m_jobs) || device.platform != platform ||
        m_postTasks.contains(readerKey(key)))
        return;
    updateJob(jobID, [](IPAJob &job) {
        job.installOutput.clear();
        job.installSucceeded.reset();
        job.isInstalling = true;
        job.phase = IPABuildPhase::deviceInstall;
    });
    appendLog(jobID, tr("설치: %1").arg(device.label()), true, true);
    auto batcher = postProcessBatcher(jobID, true);
    auto handle = std::make_shared<PostProcessHandle>();
    auto token = CancellationToken::create();
    m_postProcesses.insert(readerKey(key), handle);
    m_artifactReaders.insert(readerKey(key), JobPaths::standardized(found->artifactPath));
    m_postTasks.insert(readerKey(key), token);

    const IPAJob copy = *found;
    auto installer = m_services.installer;
    auto locator = m_services.sdkLocator;
    auto inspector = m_services.inspector;
    QPointer<IPAJobQueue> self(this);
    [](QPointer<IPAJobQueue> self, IPAJob copy, DeviceInfo device, PostKey key,
       std::shared_ptr<DeviceInstallService> installer, std::shared_ptr<AndroidSDKLocator> locator,
       std::shared_ptr<ArtifactInspectorService> inspector, std::shared_ptr<IPALogBatcher> batcher,
       std::shared_ptr<PostProcessHandle> handle, std::shared_ptr<CancellationToken> token) -> QCoro::Task<void> {
        InstallOutcome outcome = InstallOutcome::succeeded;
        QString message;
        const QString path = copy.artifactPath;
        const auto recorded = copy.artifactFingerprint;
        const auto kind = JobPostProcessing::artifactKind(path);
        const bool fits = (kind == JobPostProcessing::ArtifactKind::ipa && copy.isIOS()) ||
                          ((kind == JobPostProcessing::ArtifactKind::apk || kind == JobPostProcessing::ArtifactKind::aab) &&
                           copy.isAndroid());
        struct Preparation {
            bool changed = false;
            QString sdk;
            std::optional<QString> jar;
        };
        // The fingerprint, the SDK lookup and the jar lookup all read the file system.
        auto preparing = QtConcurrent::run([path, recorded, kind, fits, copy, locator, inspector] {
            Preparation p;
            p.changed = ArtifactFingerprint::hasChanged(recorded, ArtifactFingerprint::ofFile(path)) == true;
            if (!p.changed && fits && copy.isAndroid()) {
                p.sdk = sdkFolder(*copy.spec.apk(), locator);
                if (kind == JobPostProcessing::ArtifactKind::aab && inspector)
                    p.jar = inspector->resolveBundletoolJar(copy.spec.apk()->bundletoolJarPath);
            }
            return p;
        });
        const Preparation prepared = co_await preparing;
        // A device the listing knows only by its hardware UDID is addressed by that.
        if (device.id.isEmpty())
            device.id = device.udid;
        if (prepared.changed) {
            outcome = InstallOutcome::artifactReplaced;
        } else if (!fits) {
            outcome = InstallOutcome::failed;
            message = tr("설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)");
        } else if (copy.isAndroid() && prepared.sdk.isEmpty()) {
            outcome = InstallOutcome::failed;
            message = JobPostProcessing::sdkMissingText();
        } else if (kind == JobPostProcessing::ArtifactKind::aab && !prepared.jar) {
            outcome = InstallOutcome::failed;
            message = tr("%1 을(를) 찾지 못했습니다. 설치 경로를 확인하세요.")
                          .arg(tr("bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)"));
        } else if (copy.isAndroid() && token->isCancelled()) {
            // Cancelled while the SDK and the jar were looked up: adb never starts.
            outcome = InstallOutcome::cancelled;
        } else {
            try {
                auto installing = installer->install(
                    path, device, prepared.sdk, copy.isAndroid() ? copy.spec.apk()->javaHome : QString(),
                    prepared.jar, [batcher](const QString &line) { batcher->append(line); },
                    [handle](std::shared_ptr<ProcessRunner::RunControl> control) { handle->attach(control); }, token);
                co_await std::move(installing);
            } catch (const CancellationError &) {
                outcome = token->isCancelled() ? InstallOutcome::cancelled : InstallOutcome::failed;
                message = JobPostProcessing::installToolStoppedText();
            } catch (const DovenrikError &e) {
                outcome = InstallOutcome::failed;
                message = e.message();
            } catch (const std::exception &e) {
                outcome = InstallOutcome::failed;
                message = QString::fromUtf8(e.what());
            }
        }
        batcher->flush();
        if (self)
            QMetaObject::invokeMethod(
                self, [self, key, outcome, message] { if (self) self->finishInstall(key.jobID, key, outcome, message); },
                Qt::QueuedConnection);
    }(self, copy, device, key, installer, locator, inspector, batcher, handle, token);
}

void IPAJobQueue::finishInstall(const QUuid &jobID, const PostKey &key, InstallOutcome outcome, const QString &message) {
    removePostProcess(key);
    if (indexOf(jobID) < 0) {
        startNextIfIdle();
        return;
    }
    switch (outcome) {
    case InstallOutcome::succeeded: break;
    case InstallOutcome::cancelled: appendLog(jobID, JobPostProcessing::installCancelledLine(), true, true); break;
    case InstallOutcome::artifactReplaced: appendLog(jobID, JobPostProcessing::notDoneLine(tr("설치")), true, true); break;
    case InstallOutcome::failed: appendLog(jobID, JobPostProcessing::installFailurePrefix() + message, true, true); break;
    }
    updateJob(jobID, [&](IPAJob &job) {
        job.installSucceeded = outcome == InstallOutcome::succeeded ? std::optional(true)
                               : outcome == InstallOutcome::failed  ? std::optional(false)
                                                                    : std::nullopt;
        job.isInstalling = false;
        job.phase = JobPostProcessing::phase(job);
    });
    if (outcome == InstallOutcome::artifactReplaced)
        markArtifactReplaced(jobID, job(jobID)->artifactFingerprint, true);
    scheduleHistoryLogWrite(jobID);
    startNextIfIdle();
}

// ---- re-sign ---------------------------------------------------------------------------------

std::optional<QString> IPAJobQueue::archiveForResign(const QUuid &jobID) const {
    const auto found = job(jobID);
    if (!found)
        return std::nullopt;
    if (found->archivePath.isEmpty() || !QFileInfo::exists(found->archivePath))
        return tr("아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.");
    const QString mine = JobPaths::standardized(found->spec.expectedArtifactPath());
    for (const IPAJob &other : m_jobs)
        if (other.id != jobID &&
            (other.status == IPAJobStatus::running || other.status == IPAJobStatus::queued) &&
            JobPaths::standardized(other.spec.expectedArtifactPath()) == mine)
            return tr("같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.");
    return std::nullopt;
}

void IPAJobQueue::resign(const QUuid &jobID, const QString &bundleID, const QString &teamID,
                         const QMap<QString, QString> &profiles) {
    const auto found = job(jobID);
    if (!found || !found->canResign() || !found->spec.ipa() || profiles.isEmpty() || archiveForResign(jobID))
        return;
    if (!m_services.iosPipeline)
        return;
    const PostKey key{jobID, PostKind::resign};
    if (m_postTasks.contains(readerKey(key)))
        return;
    IPAJobSpec spec = *found->spec.ipa();
    spec.exportProvisioningMap = profiles;
    if (!bundleID.isEmpty()) {
        spec.bundleID = bundleID;
        if (profiles.contains(bundleID))
            spec.profileName = profiles.value(bundleID);
    }
    if (!teamID.isEmpty())
        spec.teamID = teamID;
    const QString archivePath = found->archivePath;
    updateJob(jobID, [&](IPAJob &job) {
        job.spec = ArchiveJobSpec(spec);
        job.isResigning = true;
        job.errorMessage.clear();
        job.phase = IPABuildPhase::exportIPA;
        job.message = tr("다시 서명 중…");
    });
    appendLog(jobID, tr("── 다시 서명 %1 ──").arg(timeOfDay()), false, true);
    for (auto it = profiles.begin(); it != profiles.end(); ++it)
        appendLog(jobID, tr("Export 선택: %1 → %2").arg(it.key(), it.value()), false, true);
    pushProgressLine(jobID, tr("아카이브로 다시 서명 · 프로파일 %1개").arg(profiles.size()));

    // A private folder with a unique name: the export writes signing material into it.
    const QString workDir = AppPaths::makePrivateTemporaryFolder(QStringLiteral("resign-") + idPrefix(jobID));
    if (workDir.isEmpty()) {
        ResignOutcome failure;
        failure.kind = ResignOutcome::Kind::failed;
        failure.message = tr("임시 폴더를 만들지 못했습니다");
        QMetaObject::invokeMethod(this, [this, jobID, key, failure] { applyResignOutcome(jobID, key, failure); },
                                  Qt::QueuedConnection);
        return;
    }
    auto batcher = postProcessBatcher(jobID, false);
    auto handle = std::make_shared<PostProcessHandle>();
    auto token = CancellationToken::create();
    m_postProcesses.insert(readerKey(key), handle);
    m_artifactReaders.insert(readerKey(key), JobPaths::standardized(ArchiveJobSpec(spec).expectedArtifactPath()));
    m_postTasks.insert(readerKey(key), token);
    const IPAArchiveExporter::Request request = makeExportRequest(spec, workDir);
    auto pipeline = m_services.iosPipeline;
    QPointer<IPAJobQueue> self(this);
    [](QPointer<IPAJobQueue> self, QUuid jobID, PostKey key, IPAArchiveExporter::Request request, QString archive,
       QString workDir, std::shared_ptr<IOSBuildPipeline> pipeline, std::shared_ptr<IPALogBatcher> batcher,
       std::shared_ptr<PostProcessHandle> handle, std::shared_ptr<CancellationToken> token) -> QCoro::Task<void> {
        ResignOutcome outcome;
        try {
            auto exporting = pipeline->exportExistingArchive(
                request, archive, batcher,
                [self, jobID](IPABuildPhase phase) {
                    QMetaObject::invokeMethod(
                        self, [self, jobID, phase] { if (self) self->applyResignPhase(jobID, phase); },
                        Qt::QueuedConnection);
                },
                [handle](std::shared_ptr<ProcessRunner::RunControl> control) { handle->attach(control); }, token);
            IPAArchiveExporter::ExportResult result = co_await std::move(exporting);
            batcher->flush();
            const QString ipa = result.ipaPath;
            auto measuring = QtConcurrent::run([ipa] { return ArtifactFingerprint::ofFile(ipa); });
            outcome.fingerprint = co_await measuring;
            outcome.kind = ResignOutcome::Kind::succeeded;
            outcome.result = std::move(result);
        } catch (const std::exception &error) {
            batcher->flush();
            if (dynamic_cast<const CancellationError *>(&error) || token->isCancelled()) {
                outcome.kind = ResignOutcome::Kind::cancelled;
            } else {
                outcome.kind = ResignOutcome::Kind::failed;
                outcome.message = DovenrikError::describe(error);
            }
        }
        // The folder held the export's signing files; nothing in it is kept.
        QDir(workDir).removeRecursively();
        if (self)
            QMetaObject::invokeMethod(
                self, [self, jobID, key, outcome] { if (self) self->applyResignOutcome(jobID, key, outcome); },
                Qt::QueuedConnection);
    }(self, jobID, key, request, archivePath, workDir, pipeline, batcher, handle, token);
}

void IPAJobQueue::applyResignPhase(const QUuid &jobID, IPABuildPhase phase) {
    const auto found = job(jobID);
    if (!found || !found->isResigning)
        return;
    applyPhase(jobID, phase, false, {}, 0);
}

void IPAJobQueue::applyResignOutcome(const QUuid &jobID, const PostKey &key, const ResignOutcome &outcome) {
    removePostProcess(key);
    const auto found = job(jobID);
    if (!found || !found->spec.ipa()) {
        startNextIfIdle();
        return;
    }
    switch (outcome.kind) {
    case ResignOutcome::Kind::succeeded: {
        const auto fields = JobPostProcessing::iosSuccessFields(*found->spec.ipa(), *outcome.result);
        updateJob(jobID, [&](IPAJob &job) {
            JobPostProcessing::applySuccess(job, fields);
            job.isResigning = false;
            job.errorMessage.clear();
            job.metadataPath.clear();
            job.installAvailability = InstallAvailability::checking();
            job.artifactFingerprint = outcome.fingerprint;
            job.artifactReplaced = false;
            job.inspection.reset();
            job.inspectionError.clear();
        });
        if (fields.warningLine)
            pushProgressLine(jobID, *fields.warningLine);
        appendLog(jobID, tr("✅ IPA 생성 (다시 서명): %1").arg(fields.artifactPath), false, true);
        pushProgressLine(jobID, tr("✅ 다시 서명 완료 · %1").arg(QFileInfo(fields.artifactPath).fileName()));
        syncHistoryRecord(jobID);
        postFinishedNotification(jobID);
        if (found->spec.ipa()->inspectAfterBuild)
            inspectArtifact(jobID);
        measureArtifactSizes(jobID);
        refreshInstallAvailability(jobID);
        recheckOverwrittenArtifacts(jobID);
        break;
    }
    case ResignOutcome::Kind::failed:
        updateJob(jobID, [&](IPAJob &job) {
            job.isResigning = false;
            job.status = IPAJobStatus::failed;
            job.phase = IPABuildPhase::failed;
            job.message = tr("다시 서명 실패");
            job.errorMessage = outcome.message;
        });
        appendLog(jobID, QStringLiteral("❌ ") + outcome.message, false, true);
        pushProgressLine(jobID, tr("❌ 다시 서명 실패"));
        syncHistoryRecord(jobID);
        break;
    case ResignOutcome::Kind::cancelled:
        updateJob(jobID, [](IPAJob &job) {
            job.isResigning = false;
            const bool cancelled = job.status == IPAJobStatus::cancelled;
            job.phase = cancelled ? IPABuildPhase::cancelled : IPABuildPhase::failed;
            job.message = cancelled ? tr("취소됨") : tr("실패");
        });
        appendLog(jobID, tr("⏹ 다시 서명을 취소했습니다."), false, true);
        break;
    }
    scheduleHistoryLogWrite(jobID);
    startNextIfIdle();
}

// ---- device lists and log copy ---------------------------------------------------------------

std::optional<QString> IPAJobQueue::deviceListError(AppPlatform platform) const {
    const auto it = m_deviceListErrors.find(platform);
    return it == m_deviceListErrors.end() ? std::nullopt : std::optional(*it);
}

QCoro::Task<QList<DeviceInfo>> IPAJobQueue::loadDevices(AppPlatform platform) {
    if (m_deviceListTasks.contains(platform)) {
        // Every caller shares the listing that already runs.
        auto running = m_deviceListTasks.value(platform);
        co_return co_await running;
    }
    m_listingDevices.insert(platform);
    Q_EMIT devicesChanged();
    const QString hint = JobPostProcessing::androidSdkHint(m_jobs);
    auto installer = m_services.installer;
    auto locator = m_services.sdkLocator;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    trackWorkerTool(control);
    const auto timeout = m_services.deviceListTimeout;
    struct Listing {
        QList<DeviceInfo> devices;
        std::optional<QString> error;
    };
    auto listing = QtConcurrent::run(&m_workPool, [platform, hint, installer, locator, control, timeout]() -> Listing {
        try {
            if (!installer)
                return {{}, tr("기기 설치 도구를 쓸 수 없습니다")};
            if (platform == AppPlatform::ios)
                return {installer->listIOSDevices(control), std::nullopt};
            QString sdk = hint;
            if (sdk.isEmpty() && locator)
                sdk = locator->discoverSDK(QString());
            if (sdk.isEmpty())
                return {{}, JobPostProcessing::sdkMissingText()};
            return {installer->listAndroidDevices(sdk, control), std::nullopt};
        } catch (const DovenrikError &e) {
            if (control->isCancelled())
                return {{}, tr("기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.")
                                .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count())};
            return {{}, e.message()};
        } catch (const std::exception &e) {
            return {{}, QString::fromUtf8(e.what())};
        }
    });
    // A hung device tool must not leave the popover listing forever.
    auto *guard = new QTimer(this);
    guard->setSingleShot(true);
    connect(guard, &QTimer::timeout, guard, [control] { control->cancel(); });
    guard->start(static_cast<int>(std::min<qint64>(timeout.count(), INT_MAX)));
    QPointer<IPAJobQueue> self(this);
    QFuture<QList<DeviceInfo>> shared = listing.then(this, [self, platform, guard](const Listing &result) {
        guard->stop();
        guard->deleteLater();
        if (self)
            self->applyDeviceList(platform, result.devices, result.error);
        return result.devices;
    });
    // A listing that already ended published itself while the continuation was attached; it
    // must not be left behind as the running one.
    if (m_listingDevices.contains(platform))
        m_deviceListTasks.insert(platform, shared);
    co_return co_await shared;
}

void IPAJobQueue::applyDeviceList(AppPlatform platform, const QList<DeviceInfo> &devices,
                                  const std::optional<QString> &error) {
    m_deviceLists.insert(platform, devices);
    if (error)
        m_deviceListErrors.insert(platform, *error);
    else
        m_deviceListErrors.remove(platform);
    m_listingDevices.remove(platform);
    m_deviceListTasks.remove(platform);
    Q_EMIT devicesChanged();
}

void IPAJobQueue::copyLog(const QUuid &jobID) {
    const auto found = job(jobID);
    if (!found)
        return;
    bool truncated = m_truncatedLogIDs.contains(jobID);
    if (truncated) {
        if (m_fullLogs.contains(jobID)) {
            copyLogText(jobID, JobPostProcessing::logCopyText(m_fullLogs.value(jobID), found->errorMessage,
                                                              found->status, false));
            return;
        }
        if (historyLogState(jobID) == HistoryLogState::written && m_history && m_historyRecords.contains(jobID)) {
            const QString file = m_history->logFileURL(m_historyRecords.value(jobID));
            const int generation = m_logCopyGenerations.value(jobID, 0) + 1;
            m_logCopyGenerations.insert(jobID, generation);
            [](QPointer<IPAJobQueue> self, QPointer<BuildHistoryStore> history, QString file, QUuid jobID,
               int generation) -> QCoro::Task<void> {
                if (history) {
                    auto pending = history->waitForPendingWrites();
                    co_await std::move(pending);
                }
                auto reading = QtConcurrent::run([file] {
                    QFile f(file);
                    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
                });
                const QString text = co_await reading;
                if (!self || self->m_logCopyGenerations.value(jobID, 0) != generation)
                    co_return;
                const auto current = self->job(jobID);
                if (!current)
                    co_return;
                self->copyLogText(jobID, text.isEmpty() ? JobPostProcessing::logCopyText(current->logText,
                                                                                         current->errorMessage,
                                                                                         current->status, true)
                                                        : JobPostProcessing::logCopyText(text, current->errorMessage,
                                                                                         current->status, false));
            }(QPointer<IPAJobQueue>(this), m_history, file, jobID, generation);
            return;
        }
    }
    copyLogText(jobID, JobPostProcessing::logCopyText(found->logText, found->errorMessage, found->status, truncated));
}

void IPAJobQueue::copyLogText(const QUuid &jobID, const QString &text) {
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
    updateJob(jobID, [](IPAJob &job) { job.logCopied = true; });
    QTimer::singleShot(logCopiedResetMs, this, [this, jobID] { updateJob(jobID, [](IPAJob &job) { job.logCopied = false; }); });
}
