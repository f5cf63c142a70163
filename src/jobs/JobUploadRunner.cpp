#include "jobs/JobUploadRunner.h"

#include "jobs/IPAJobQueue.h"
#include "jobs/JobArtifactFacts.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobQueueContext.h"
#include "platform/OffThreadTask.h"


namespace {

QCoro::Task<JobPostProcessing::RetryUploadOutcome> upload(IPAJob copy, std::shared_ptr<StoreUploadService> uploader,
                                                          JobQueueContext::PostProcessStart run) {
    const QString path = copy.artifactPath;
    const auto recorded = copy.artifactFingerprint;
    auto checking = runOffThread([path, recorded] {
        return ArtifactFingerprint::hasChanged(recorded, ArtifactFingerprint::ofFile(path)) == true;
    });
    const bool changed = (co_await checking).value();
    if (changed) {
        JobPostProcessing::RetryUploadOutcome outcome;
        outcome.kind = JobPostProcessing::RetryUploadOutcome::Kind::artifactChanged;
        co_return outcome;
    }
    auto handle = run.handle;
    auto uploading = uploader->uploadToStore(
        path, copy.spec, copy.extraArtifactPaths, copy.resolvedTeamID, run.batcher,
        [handle](std::shared_ptr<ProcessRunner::RunControl> control) { handle->attach(control); }, run.token);
    co_return co_await std::move(uploading);
}

} // namespace

JobUploadRunner::JobUploadRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts)
    : m_context(context), m_history(history), m_facts(facts) {}

void JobUploadRunner::start(const QUuid &jobID) {
    IPAJobQueue &queue = m_context.queue;
    const auto found = queue.job(jobID);
    if (!found || !found->canStartUpload() || found->artifactReuseWarning(queue.jobs())) return;
    const auto target = found->uploadTarget();
    if (!target || !m_context.services.uploader || m_context.isPostProcessRunning(jobID, JobPostKind::upload)) return;
    queue.updateJob(jobID, [&](IPAJob &job) {
        job.isUploading = true;
        job.phase = job.isInstalling                       ? IPABuildPhase::deviceInstall
                    : *target == JobUploadTarget::appStore ? IPABuildPhase::appStoreUpload
                                                           : IPABuildPhase::playUpload;
    });
    queue.pushProgressLine(jobID, *target == JobUploadTarget::appStore ? JobPostProcessing::appStoreUploadProgressLine()
                                                                       : JobPostProcessing::playUploadProgressLine());
    const auto run = m_context.beginPostProcess(jobID, JobPostKind::upload, found->artifactPath, false);
    JobQueueContext::finishWhenDone(
        this, upload(*found, m_context.services.uploader, run), run.batcher,
        [jobID](JobUploadRunner &runner, const JobPostProcessing::RetryUploadOutcome &outcome) {
            runner.finish(jobID, outcome);
        });
}

void JobUploadRunner::finish(const QUuid &jobID, const JobPostProcessing::RetryUploadOutcome &outcome) {
    IPAJobQueue &queue = m_context.queue;
    m_context.endPostProcess(jobID, JobPostKind::upload);
    const auto found = queue.job(jobID);
    if (!found) {
        queue.startNextIfIdle();
        return;
    }
    using K = JobPostProcessing::RetryUploadOutcome::Kind;
    if (outcome.kind == K::noAPIKey) {
        queue.appendOwnLine(jobID, JobPostProcessing::missingKeyLogLine(), false, true);
    } else if (outcome.kind == K::artifactChanged) {
        queue.appendOwnLine(jobID, JobPostProcessing::notDoneLine(JobPostProcessing::SkippedStep::upload), false, true);
        m_facts.markArtifactReplaced(jobID, found->artifactFingerprint, true);
    }
    const QString track = found->isAndroid() ? found->spec.apk()->play.track : QString();
    const auto current = queue.job(jobID);
    const auto summary =
        JobPostProcessing::uploadSummary(outcome, track, current->uploadSummary, current->uploadSucceeded);
    queue.updateJob(jobID, [&](IPAJob &job) {
        job.uploadSummary = summary.summary;
        job.uploadSucceeded = summary.succeeded;
        job.isUploading = false;
        job.phase = JobPostProcessing::phase(job);
    });
    if (summary.progressLine) queue.pushProgressLine(jobID, *summary.progressLine);
    m_history.syncRecord(jobID);
    m_history.scheduleLogWrite(jobID);
    queue.startNextIfIdle();
}
