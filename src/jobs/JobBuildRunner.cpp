#include "jobs/JobBuildRunner.h"

#include "base/TextRules.h"
#include "history/BuildHistoryStore.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobArtifactFacts.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobInspectionRunner.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "platform/SafePath.h"

#include <QDir>
#include <QProcessEnvironment>


#include <mutex>

namespace {

using BuildOutput = std::variant<IPAArchiveExporter::ExportResult, APKArchiveExporter::ExportResult>;

// A refusal, a failure or a line of the job's log kept as what it says: the history record and
// the job's progress lines read in the display language shown later.
StoredText buildRunnerText(const char *source) {
    return StoredText::translated("JobBuildRunner", source);
}

// A run starts afresh: the state a retry leaves behind goes.
void markStarted(IPAJob &job, IPABuildPhase phase, const QString &message) {
    job.status = IPAJobStatus::running;
    job.phase = phase;
    job.message = message;
    job.errorMessage = {};
    job.artifactPath.clear();
    job.startedAt = IsoDate::now();
    job.finishedAt.reset();
}

StoredText orProjectValue(const QString &value) {
    if (!value.isEmpty()) return StoredText::outside(value);
    return StoredText::translated("JobBuildRunner", QT_TRANSLATE_NOOP("JobBuildRunner", "(프로젝트 값)"));
}

// "Version Name: 1.2" and the like: Gradle's and Xcode's own names, then the value.
StoredText versionLine(const QString &name, const QString &value) {
    return StoredText::joined({name + QStringLiteral(": "), orProjectValue(value)});
}

// A line of the program's own with the mark it starts with.
StoredText marked(const QString &mark, const StoredText &text) {
    return StoredText::joined({mark, text});
}

// Trimmed as the busy-file check trims it: with blanks in front the folder would be taken
// relative to wherever the program was started, and the file written where nothing expects it.
QString requestOutputFolder(const QString &path) {
    return TextRules::trimmed(path, TextRules::TrimSet::whitespaceAndNewlines);
}

// The tools' part of each build, awaited through named objects: g++ 12 may destroy a temporary
// task before its result has been moved out of it.
QCoro::Task<BuildOutput> buildIOS(std::shared_ptr<IOSBuildPipeline> pipeline, IPAArchiveExporter::Request request,
                                  std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                  std::function<void(QString)> archiveKept, ProcessRunner::ProcessHolder holder,
                                  std::shared_ptr<CancellationToken> token) {
    auto build = pipeline->run(request, log, phase, archiveKept, holder, token);
    IPAArchiveExporter::ExportResult exported = co_await std::move(build);
    co_return BuildOutput(std::move(exported));
}

QCoro::Task<BuildOutput> buildAndroid(std::shared_ptr<AndroidBuildEngine> engine, APKArchiveExporter::Request request,
                                      std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                      ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> token) {
    auto build = engine->exportArtifact(request, log, phase, holder, token);
    APKArchiveExporter::ExportResult exported = co_await std::move(build);
    co_return BuildOutput(std::move(exported));
}

} // namespace

JobBuildRunner::JobBuildRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts,
                               JobInspectionRunner &inspection)
    : m_context(context), m_history(history), m_facts(facts), m_inspection(inspection) {}

bool JobBuildRunner::isTestHost() {
    return QProcessEnvironment::systemEnvironment().contains(QStringLiteral("XCTestConfigurationFilePath"));
}

IPAArchiveExporter::Request JobBuildRunner::makeExportRequest(const IPAJobSpec &spec, const QString &workDir) {
    IPAArchiveExporter::Request r;
    r.projectFilePath = spec.projectFilePath;
    r.isWorkspace = spec.isWorkspace;
    r.scheme = spec.scheme;
    r.configuration = spec.configuration;
    r.signingStyle = spec.signingStyle;
    r.exportMethod = spec.exportMethod;
    r.teamID = spec.teamID;
    r.identity = spec.identity;
    // A chosen profile goes by its UUID; only a job stored before the UUIDs were kept gives names.
    r.profileUUID = spec.exportProvisioningUUIDs.value(spec.bundleID, spec.profileName);
    r.bundleID = spec.bundleID;
    r.marketingVersion = spec.marketingVersion;
    r.buildVersion = spec.buildVersion;
    r.exportProvisioningMap = spec.exportProvisioningMap;
    for (auto it = spec.exportProvisioningUUIDs.begin(); it != spec.exportProvisioningUUIDs.end(); ++it)
        if (!it.value().isEmpty())
            r.exportProvisioningMap.insert(it.key(), it.value());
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

// ---- starting --------------------------------------------------------------------------------

void JobBuildRunner::run(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!found || found->status != IPAJobStatus::queued) return;
    auto batcher = m_context.logBatcher(jobID, false);
    m_context.runs[jobID].buildBatcher = batcher;
    std::optional<Steps> steps =
        found->spec.ipa() ? startIOS(jobID, *found->spec.ipa()) : startAndroid(jobID, *found->spec.apk());
    if (!steps) return;
    auto token = CancellationToken::create();
    m_context.runs[jobID].buildToken = token;
    body(ResultGuard(this), jobID, std::move(*steps), batcher, token);
}

void JobBuildRunner::refuse(const QUuid &jobID, const StoredText &message) {
    finishLater(jobID, FinishResult::failedWith(message));
}

std::optional<JobBuildRunner::Steps> JobBuildRunner::startIOS(const QUuid &jobID, const IPAJobSpec &spec) {
    IPAJobQueue &queue = m_context.queue;
    queue.updateJob(jobID, [](IPAJob &job) { markStarted(job, IPABuildPhase::archive, tr("Archive 진행 중…")); });
    queue.appendOwnLine(jobID, buildRunnerText("── IPA 빌드 시작 %1 ──").arg(JobQueueContext::timeOfDay()), false,
                        true);
    queue.appendOwnLine(jobID,
                        buildRunnerText("스킴: %1 · 구성: %2 · %3")
                            .arg(StoredText::outside(spec.scheme), StoredText::outside(spec.configuration),
                                 IPAExportMethods::storedDisplayName(spec.exportMethod)),
                        false, true);
    queue.appendOwnLine(jobID, buildRunnerText("서명: %1").arg(IPASigningStyles::storedDisplayName(spec.signingStyle)),
                        false, true);
    queue.pushProgressLine(jobID, StoredText::translated("JobBuildRunner", QT_TRANSLATE_NOOP("JobBuildRunner", "IPA 빌드 시작 · %1"))
                                      .arg(StoredText::outside(spec.scheme)));
    queue.pushProgressLine(jobID,
                           StoredText::translated("JobBuildRunner", QT_TRANSLATE_NOOP("JobBuildRunner", "Archive 준비 중…")));

    // The file name comes from the form or a stored record: it must not reach outside the
    // output folder.
    QString ipaName = spec.resolvedIPABaseName();
    if (!ipaName.endsWith(QLatin1String(".ipa"))) ipaName += QLatin1String(".ipa");
    if (!SafePath::isSingleComponent(ipaName)) {
        refuse(jobID, buildRunnerText("산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: %1")
                          .arg(StoredText::outside(spec.ipaBaseName)));
        return std::nullopt;
    }
    // The work folder is removed after the build, so it must lie inside a real project folder.
    const QString projectFolder = TextRules::trimmed(spec.projectFolderPath);
    if (projectFolder.isEmpty() || !QDir::isAbsolutePath(projectFolder)) {
        refuse(jobID, buildRunnerText("프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1")
                          .arg(StoredText::outside(spec.projectFolderPath)));
        return std::nullopt;
    }
    const QString workDir =
        QDir::cleanPath(projectFolder) + QStringLiteral("/build/Dovenrik/") + JobQueueContext::idPrefix(jobID);
    const IPAArchiveExporter::Request request = makeExportRequest(spec, workDir);

    queue.appendOwnLine(jobID, versionLine(QStringLiteral("Marketing Version"), spec.marketingVersion), false, true);
    queue.appendOwnLine(jobID, versionLine(QStringLiteral("Build Version"), spec.buildVersion), false, true);
    for (auto it = spec.exportProvisioningMap.begin(); it != spec.exportProvisioningMap.end(); ++it)
        queue.appendOwnLine(jobID, buildRunnerText("Export 선택: %1 → %2").arg(it.key(), it.value()), false, true);

    auto pipeline = m_context.services.iosPipeline;
    if (!pipeline) {
        refuse(jobID, buildRunnerText("이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다"));
        return std::nullopt;
    }
    // The last archive the pipeline reported, kept even when the export later fails so the job
    // can still be re-signed.
    auto archive = std::make_shared<std::pair<std::mutex, std::optional<QString>>>();
    Steps steps;
    steps.build = [this, guard = ResultGuard(this), pipeline, request, archive,
                   jobID](std::shared_ptr<IPALogBatcher> log, PhaseCallback phase, ProcessRunner::ProcessHolder holder,
                          std::shared_ptr<CancellationToken> token) {
        auto archiveKept = [this, guard, archive, jobID](QString path) {
            {
                std::lock_guard lock(archive->first);
                archive->second = path;
            }
            guard.post([this, jobID, path] { recordArchive(jobID, path); });
        };
        return buildIOS(pipeline, request, log, phase, archiveKept, holder, token);
    };
    steps.cleanUp = [pipeline, workDir](std::shared_ptr<IPALogBatcher> log) {
        pipeline->cleanBuildFiles(workDir, log);
    };
    steps.keptArchive = [archive] {
        std::lock_guard lock(archive->first);
        return archive->second;
    };
    return steps;
}

std::optional<JobBuildRunner::Steps> JobBuildRunner::startAndroid(const QUuid &jobID, const APKJobSpec &spec) {
    IPAJobQueue &queue = m_context.queue;
    queue.updateJob(jobID,
                    [](IPAJob &job) { markStarted(job, IPABuildPhase::gradleBuild, tr("Gradle 빌드 준비 중…")); });
    const QString label = spec.product == APKBuildProduct::aab ? QStringLiteral("AAB") : QStringLiteral("APK");
    queue.appendOwnLine(jobID, buildRunnerText("── %1 빌드 시작 %2 ──").arg(label, JobQueueContext::timeOfDay()), false,
                        true);
    queue.appendOwnLine(jobID,
                        buildRunnerText("모듈: %1 · 변형: %2 · %3")
                            .arg(StoredText::outside(spec.module), StoredText::outside(spec.variantLabel()), label),
                        false, true);
    queue.appendOwnLine(jobID, buildRunnerText("서명: 프로젝트 signingConfigs 사용"), false, true);
    queue.appendOwnLine(jobID, versionLine(QStringLiteral("Version Name"), spec.versionName), false, true);
    queue.appendOwnLine(jobID, versionLine(QStringLiteral("Version Code"), spec.versionCode), false, true);
    queue.pushProgressLine(jobID, StoredText::translated("JobBuildRunner", QT_TRANSLATE_NOOP("JobBuildRunner", "%1 빌드 시작 · %2"))
                                      .arg(StoredText(label), StoredText::outside(spec.module)));
    queue.pushProgressLine(jobID,
                           StoredText::translated("JobBuildRunner", QT_TRANSLATE_NOOP("JobBuildRunner", "Gradle 준비 중…")));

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
    if (!SafePath::isSingleComponent(r.artifactBaseName + QLatin1Char('.') +
                                     APKBuildProducts::rawValue(spec.product))) {
        refuse(jobID, buildRunnerText("산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: %1")
                          .arg(StoredText::outside(spec.artifactBaseName)));
        return std::nullopt;
    }
    auto engine = m_context.services.androidEngine;
    if (!engine) {
        refuse(jobID, buildRunnerText("Android 빌드 엔진을 쓸 수 없습니다"));
        return std::nullopt;
    }
    Steps steps;
    steps.isAndroid = true;
    steps.task = APKArchiveExporter::taskPath(spec.module, spec.flavor, spec.buildType, spec.product);
    steps.jvmMajor = spec.jvmMajor;
    steps.build = [engine, r](std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                              ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> token) {
        return buildAndroid(engine, r, log, phase, holder, token);
    };
    return steps;
}

QCoro::Task<void> JobBuildRunner::body(ResultGuard guard, QUuid jobID, Steps steps,
                                       std::shared_ptr<IPALogBatcher> batcher,
                                       std::shared_ptr<CancellationToken> token) {
    // A phase's progress line follows the output lines taken before it, as in the log.
    std::weak_ptr<IPALogBatcher> output = batcher;
    auto phase = [this, guard, jobID, output, android = steps.isAndroid, task = steps.task,
                  jvm = steps.jvmMajor](IPABuildPhase p) {
        if (const auto log = output.lock())
            log->afterDelivery([=, this] {
                if (guard.stillCurrent()) applyPhase(jobID, p, android, task, jvm);
            });
    };
    auto holder = [this, guard, jobID](std::shared_ptr<ProcessRunner::RunControl> control) {
        guard.post([this, jobID, control] { setProcess(jobID, control); });
    };
    FinishResult result;
    try {
        auto building = steps.build(batcher, phase, holder, token);
        BuildOutput output = co_await std::move(building);
        batcher->flush();
        const QString path = std::holds_alternative<IPAArchiveExporter::ExportResult>(output)
                                 ? std::get<IPAArchiveExporter::ExportResult>(output).ipaPath
                                 : std::get<APKArchiveExporter::ExportResult>(output).artifactPath;
        auto measuring = runOffThread([path] { return ArtifactFingerprint::ofFile(path); });
        auto fingerprint = (co_await measuring).value();
        if (auto *ipa = std::get_if<IPAArchiveExporter::ExportResult>(&output)) {
            result.kind = FinishResult::Kind::ipa;
            result.ipa = std::move(*ipa);
        } else {
            result.kind = FinishResult::Kind::apk;
            result.apk = std::move(std::get<APKArchiveExporter::ExportResult>(output));
        }
        result.fingerprint = fingerprint;
    } catch (const std::exception &error) {
        if (steps.cleanUp) steps.cleanUp(batcher);
        batcher->flush();
        const bool cancelled = dynamic_cast<const CancellationError *>(&error) || token->isCancelled();
        if (steps.keptArchive && guard.stillCurrent()) {
            const std::optional<QString> archive = steps.keptArchive();
            guard.post([this, jobID, archive] { recordArchive(jobID, archive); });
        }
        result = FinishResult::endedBy(error, cancelled);
    }
    // Behind the batcher's last delivery, so the build's last lines precede the closing ones.
    if (guard.stillCurrent())
        batcher->afterDelivery([this, guard, jobID, result = std::move(result)] {
            if (guard.stillCurrent()) finish(jobID, result);
        });
}

void JobBuildRunner::finishLater(const QUuid &jobID, FinishResult result) {
    QMetaObject::invokeMethod(
        this, [this, jobID, result = std::move(result)] { finish(jobID, result); }, Qt::QueuedConnection);
}

void JobBuildRunner::applyPhase(const QUuid &jobID, IPABuildPhase phase, bool isAndroid, const QString &task,
                                int jvmMajor) {
    const auto texts = JobPostProcessing::phaseTexts(phase, isAndroid, task, jvmMajor);
    m_context.queue.updateJob(jobID, [&](IPAJob &job) {
        job.phase = phase;
        job.message = texts.message;
    });
    if (texts.progressLine) m_context.queue.pushProgressLine(jobID, *texts.progressLine);
}

void JobBuildRunner::recordArchive(const QUuid &jobID, const std::optional<QString> &path) {
    if (!path) return;
    const auto found = m_context.queue.job(jobID);
    if (found && found->archivePath != *path)
        m_context.queue.updateJob(jobID, [&](IPAJob &job) { job.archivePath = *path; });
}

void JobBuildRunner::setProcess(const QUuid &jobID, std::shared_ptr<ProcessRunner::RunControl> control) {
    if (control)
        m_context.runs[jobID].buildProcess = control;
    else if (JobRun *run = m_context.runs.find(jobID))
        run->buildProcess.reset();
}

// ---- finishing -------------------------------------------------------------------------------

void JobBuildRunner::finish(const QUuid &jobID, FinishResult result) {
    IPAJobQueue &queue = m_context.queue;
    if (JobRun *run = m_context.runs.find(jobID)) {
        run->buildProcess.reset();
        run->buildToken.reset();
        run->buildBatcher.reset();
    }
    const auto found = queue.job(jobID);
    if (!found) {
        m_context.runs.dropIfEmpty(jobID);
        queue.startNextIfIdle();
        return;
    }
    // Closed already (as the program quit): the build's own end, should it still come, changes
    // nothing and records nothing twice.
    if (found->status != IPAJobStatus::running) return;
    const IsoDate::Micros finishTime = IsoDate::now();
    const std::optional<QUuid> recordID =
        m_history.history() ? std::optional(found->historyRecordID.value_or(found->id)) : std::nullopt;

    auto applyFailure = [&](const StoredText &message) {
        queue.updateJob(jobID, [&](IPAJob &job) {
            job.status = IPAJobStatus::failed;
            job.phase = IPABuildPhase::failed;
            job.message = tr("실패");
            job.errorMessage = message;
            job.finishedAt = finishTime;
            job.historyRecordID = recordID;
        });
        queue.appendOwnLine(jobID, marked(QStringLiteral("❌ "), message), false, true);
        queue.appendOwnLine(jobID, buildRunnerText("── 실패 %1 ──").arg(JobQueueContext::timeOfDay()), false, true);
    };

    bool succeeded = false;
    switch (result.kind) {
    case FinishResult::Kind::failed:
        applyFailure(result.errorMessage);
        break;
    case FinishResult::Kind::cancelled:
        queue.updateJob(jobID, [&](IPAJob &job) {
            job.status = IPAJobStatus::cancelled;
            job.phase = IPABuildPhase::cancelled;
            job.message = tr("취소됨");
            job.finishedAt = finishTime;
            job.historyRecordID = recordID;
        });
        queue.appendOwnLine(jobID,
                            result.byQuit
                                ? buildRunnerText("⏹ 프로그램을 종료해 빌드를 취소했습니다.")
                                : buildRunnerText("⏹ 사용자가 빌드를 취소했습니다."),
                            false, true);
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
            applyFailure(buildRunnerText("작업 종류와 빌드 결과가 맞지 않습니다"));
            break;
        }
        queue.updateJob(jobID, [&](IPAJob &job) {
            JobPostProcessing::applySuccess(job, *fields);
            job.metadataPath.clear();
            job.finishedAt = finishTime;
            job.historyRecordID = recordID;
            job.installAvailability = InstallAvailability::checking();
            job.artifactFingerprint = result.fingerprint;
            job.artifactReplaced = false;
        });
        if (fields->warningLine) queue.pushProgressLine(jobID, *fields->warningLine);
        queue.appendOwnLine(
            jobID, buildRunnerText("✅ %1 생성: %2").arg(kind, StoredText::outside(fields->artifactPath)), false, true);
        queue.appendOwnLine(jobID, buildRunnerText("── 완료 %1 ──").arg(JobQueueContext::timeOfDay()), false, true);
        succeeded = true;
        break;
    }
    }

    m_history.recordFinishedJob(jobID);
    if (!m_context.quitting) postFinishedNotification(jobID);
    if (succeeded) {
        revealAfterFinish(jobID);
        if (const auto done = queue.job(jobID)) {
            const bool inspect =
                done->isIOS() ? done->spec.ipa()->inspectAfterBuild : done->spec.apk()->inspectAfterBuild;
            if (inspect) m_inspection.inspect(jobID);
        }
        m_facts.measureArtifactSizes(jobID);
        m_facts.refreshInstallAvailability(jobID);
    }
    m_facts.recheckOverwrittenArtifacts(jobID);
    queue.startNextIfIdle();
}

void JobBuildRunner::endForQuit() {
    for (const IPAJob &job : QList<IPAJob>(m_context.queue.jobs())) {
        if (job.status != IPAJobStatus::running) continue;
        if (JobRun *run = m_context.runs.find(job.id)) {
            if (run->buildToken) run->buildToken->cancel();
            if (auto control = std::exchange(run->buildProcess, nullptr)) control->cancel();
        }
        FinishResult result;
        result.kind = FinishResult::Kind::cancelled;
        result.byQuit = true;
        finish(job.id, result);
    }
}

void JobBuildRunner::postFinishedNotification(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!found || !m_context.services.notifier) return;
    const bool notify = found->isIOS() ? found->spec.ipa()->notify : found->spec.apk()->notify;
    if (!notify || isTestHost()) return;
    m_context.services.notifier->postBuildFinished(found->spec.displayTitle(),
                                                   JobPostProcessing::notificationBody(*found),
                                                   JobPostProcessing::notificationUserInfo(*found), true);
}

void JobBuildRunner::revealAfterFinish(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!found || found->status != IPAJobStatus::succeeded || found->artifactPath.isEmpty()) return;
    const bool reveal = found->isIOS() ? found->spec.ipa()->revealInFinder : found->spec.apk()->revealInFinder;
    if (!reveal || isTestHost()) return;
    const auto &services = m_context.services;
    const bool active = services.isApplicationActive ? services.isApplicationActive() : true;
    if (m_context.queue.queuedJobs() > 0 || !active || !services.revealer) return;
    QStringList paths{found->artifactPath};
    if (!found->metadataPath.isEmpty()) paths << found->metadataPath;
    // Nobody pressed anything for this one: a desktop without a file manager gets a line in the
    // job, never a dialog after every build.
    IPAJobQueue &queue = m_context.queue;
    const ResultGuard guard(&queue);
    services.revealer->revealUnasked(paths, [&queue, guard, jobID](const QString &path) {
        if (!guard.stillCurrent()) return;
        //: %1 is the artifact's path.
        queue.appendOwnLine(jobID,
                            buildRunnerText("⚠️ 파일 관리자를 열지 못해 산출물을 보여 주지 못했습니다: %1")
                                .arg(StoredText::outside(path)),
                            false, true);
    });
}
