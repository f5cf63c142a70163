#include "jobs/JobResignRunner.h"

#include "jobs/IPAJobQueue.h"
#include "jobs/JobArtifactFacts.h"
#include "jobs/JobBuildRunner.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobInspectionRunner.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "platform/AppPaths.h"
#include "platform/OffThreadTask.h"
#include "platform/SafePath.h"

#include <QDir>
#include <QFileInfo>

namespace {

QCoro::Task<JobResignRunner::Outcome> exportAgain(std::shared_ptr<IOSBuildPipeline> pipeline,
                                                  IPAArchiveExporter::Request request, QString archive,
                                                  PhaseCallback phase, JobQueueContext::PostProcessStart run) {
    using Kind = JobResignRunner::Outcome::Kind;
    JobResignRunner::Outcome outcome;
    try {
        auto handle = run.handle;
        auto exporting = pipeline->exportExistingArchive(
            request, archive, run.batcher, phase,
            [handle](std::shared_ptr<ProcessRunner::RunControl> control) { handle->attach(control); }, run.token);
        IPAArchiveExporter::ExportResult result = co_await std::move(exporting);
        run.batcher->flush();
        const QString ipa = result.ipaPath;
        auto measuring = runOffThread([ipa] { return ArtifactFingerprint::ofFile(ipa); });
        outcome.fingerprint = (co_await measuring).value();
        outcome.kind = Kind::succeeded;
        outcome.result = std::move(result);
    } catch (const std::exception &error) {
        run.batcher->flush();
        if (dynamic_cast<const CancellationError *>(&error) || run.token->isCancelled()) {
            outcome.kind = Kind::cancelled;
        } else {
            outcome.kind = Kind::failed;
            outcome.message = DovenrikError::storedDescription(error);
        }
    }
    // The folder held the export's signing files; nothing in it is kept.
    SafePath::removeTree(request.workDir);
    co_return outcome;
}

} // namespace

JobResignRunner::JobResignRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts,
                                 JobInspectionRunner &inspection, JobBuildRunner &builds)
    : m_context(context), m_history(history), m_facts(facts), m_inspection(inspection), m_builds(builds) {}

std::optional<QString> JobResignRunner::archiveProblem(const QUuid &jobID) const {
    const auto found = m_context.queue.job(jobID);
    if (!found) return std::nullopt;
    if (found->archivePath.isEmpty() || !QFileInfo::exists(found->archivePath))
        return tr("아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.");
    const QString mine = JobPaths::standardized(found->spec.expectedArtifactPath());
    for (const IPAJob &other : m_context.queue.jobs())
        if (other.id != jobID && (other.status == IPAJobStatus::running || other.status == IPAJobStatus::queued) &&
            JobPaths::standardized(other.spec.expectedArtifactPath()) == mine)
            return tr("같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.");
    return std::nullopt;
}

void JobResignRunner::start(const QUuid &jobID, const QString &bundleID, const QString &teamID,
                            const QMap<QString, QString> &profiles) {
    IPAJobQueue &queue = m_context.queue;
    const auto found = queue.job(jobID);
    if (!found || !found->canResign() || !found->spec.ipa() || profiles.isEmpty() || archiveProblem(jobID)) return;
    auto pipeline = m_context.services.iosPipeline;
    if (!pipeline || m_context.isPostProcessRunning(jobID, JobPostKind::resign)) return;
    IPAJobSpec spec = *found->spec.ipa();
    spec.exportProvisioningMap = profiles;
    if (!bundleID.isEmpty()) {
        spec.bundleID = bundleID;
        if (profiles.contains(bundleID)) spec.profileName = profiles.value(bundleID);
    }
    if (!teamID.isEmpty()) spec.teamID = teamID;
    const QString archivePath = found->archivePath;
    queue.updateJob(jobID, [&](IPAJob &job) {
        job.spec = ArchiveJobSpec(spec);
        job.isResigning = true;
        job.errorMessage = {};
        job.phase = IPABuildPhase::exportIPA;
        job.message = tr("다시 서명 중…");
    });
    queue.appendOwnLine(
        jobID,
        StoredText::translated("JobResignRunner", QT_TRANSLATE_NOOP("JobResignRunner", "── 다시 서명 %1 ──"))
            .arg(JobQueueContext::timeOfDay()),
        false, true);
    for (auto it = profiles.begin(); it != profiles.end(); ++it)
        queue.appendOwnLine(
            jobID,
            StoredText::translated("JobResignRunner", QT_TRANSLATE_NOOP("JobResignRunner", "Export 선택: %1 → %2"))
                .arg(it.key(), it.value()),
            false, true);
    queue.pushProgressLine(jobID, StoredText::translated("JobResignRunner",
                                                         QT_TRANSLATE_N_NOOP("JobResignRunner", "아카이브로 다시 서명 · 프로파일 %n개"),
                                                         nullptr, int(profiles.size())));

    // A private folder with a unique name: the export writes signing material into it.
    const QString workDir =
        AppPaths::makePrivateTemporaryFolder(QStringLiteral("resign-") + JobQueueContext::idPrefix(jobID));
    if (workDir.isEmpty()) {
        Outcome failure;
        failure.kind = Outcome::Kind::failed;
        failure.message =
            StoredText::translated("JobResignRunner", QT_TRANSLATE_NOOP("JobResignRunner", "임시 폴더를 만들지 못했습니다"));
        QMetaObject::invokeMethod(
            this, [this, jobID, failure] { finish(jobID, failure); }, Qt::QueuedConnection);
        return;
    }
    const auto run =
        m_context.beginPostProcess(jobID, JobPostKind::resign, ArchiveJobSpec(spec).expectedArtifactPath(), false);
    // A phase's progress line follows the output lines taken before it, as in the log.
    std::weak_ptr<IPALogBatcher> output = run.batcher;
    auto phase = [this, guard = ResultGuard(this), jobID, output](IPABuildPhase phase) {
        if (const auto log = output.lock())
            log->afterDelivery([this, guard, jobID, phase] {
                if (guard.stillCurrent()) applyPhase(jobID, phase);
            });
    };
    JobQueueContext::finishWhenDone(
        this, exportAgain(pipeline, JobBuildRunner::makeExportRequest(spec, workDir), archivePath, phase, run),
        run.batcher, [jobID](JobResignRunner &runner, const Outcome &outcome) { runner.finish(jobID, outcome); });
}

void JobResignRunner::applyPhase(const QUuid &jobID, IPABuildPhase phase) {
    const auto found = m_context.queue.job(jobID);
    if (!found || !found->isResigning) return;
    m_builds.applyPhase(jobID, phase, false, {}, 0);
}

void JobResignRunner::finish(const QUuid &jobID, const Outcome &outcome) {
    IPAJobQueue &queue = m_context.queue;
    m_context.endPostProcess(jobID, JobPostKind::resign);
    const auto found = queue.job(jobID);
    if (!found || !found->spec.ipa()) {
        queue.startNextIfIdle();
        return;
    }
    switch (outcome.kind) {
    case Outcome::Kind::succeeded: {
        const auto fields = JobPostProcessing::iosSuccessFields(*found->spec.ipa(), *outcome.result);
        queue.updateJob(jobID, [&](IPAJob &job) {
            JobPostProcessing::applySuccess(job, fields);
            job.isResigning = false;
            job.errorMessage = {};
            job.metadataPath.clear();
            job.installAvailability = InstallAvailability::checking();
            job.artifactFingerprint = outcome.fingerprint;
            job.artifactReplaced = false;
            job.inspection.reset();
            job.inspectionError = {};
        });
        if (fields.warningLine) queue.pushProgressLine(jobID, *fields.warningLine);
        queue.appendOwnLine(jobID,
                            StoredText::translated("JobResignRunner",
                                                   QT_TRANSLATE_NOOP("JobResignRunner", "✅ IPA 생성 (다시 서명): %1"))
                                .arg(StoredText::outside(fields.artifactPath)),
                            false, true);
        queue.pushProgressLine(
            jobID, StoredText::translated("JobResignRunner", QT_TRANSLATE_NOOP("JobResignRunner", "✅ 다시 서명 완료 · %1"))
                       .arg(StoredText::outside(QFileInfo(fields.artifactPath).fileName())));
        m_history.syncRecord(jobID);
        m_builds.postFinishedNotification(jobID);
        if (found->spec.ipa()->inspectAfterBuild) m_inspection.inspect(jobID);
        m_facts.measureArtifactSizes(jobID);
        m_facts.refreshInstallAvailability(jobID);
        m_facts.recheckOverwrittenArtifacts(jobID);
        break;
    }
    case Outcome::Kind::failed:
        queue.updateJob(jobID, [&](IPAJob &job) {
            job.isResigning = false;
            job.status = IPAJobStatus::failed;
            job.phase = IPABuildPhase::failed;
            job.message = tr("다시 서명 실패");
            job.errorMessage = outcome.message;
        });
        queue.appendOwnLine(jobID, StoredText::joined({QStringLiteral("❌ "), outcome.message}), false, true);
        queue.pushProgressLine(
            jobID, StoredText::translated("JobResignRunner", QT_TRANSLATE_NOOP("JobResignRunner", "❌ 다시 서명 실패")));
        m_history.syncRecord(jobID);
        break;
    case Outcome::Kind::cancelled:
        queue.updateJob(jobID, [](IPAJob &job) {
            job.isResigning = false;
            const bool cancelled = job.status == IPAJobStatus::cancelled;
            job.phase = cancelled ? IPABuildPhase::cancelled : IPABuildPhase::failed;
            job.message = cancelled ? tr("취소됨") : tr("실패");
        });
        queue.appendOwnLine(
            jobID,
            StoredText::translated("JobResignRunner",
                                   QT_TRANSLATE_NOOP("JobResignRunner", "⏹ 다시 서명을 취소했습니다.")),
            false, true);
        break;
    }
    m_history.scheduleLogWrite(jobID);
    queue.startNextIfIdle();
}
