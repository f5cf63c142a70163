#include "jobs/JobInspectionRunner.h"

#include "inspection/InspectionSettings.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobArtifactFacts.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"

#include <QFileInfo>

JobInspectionRunner::JobInspectionRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts)
    : m_context(context), m_history(history), m_facts(facts) {}

int JobInspectionRunner::playMinTargetSdk() const {
    const IntSetting &minimum = InspectionSettings::playMinTargetSdk;
    return int(m_context.defaults ? minimum.read(*m_context.defaults) : minimum.fallback);
}

void JobInspectionRunner::inspect(const QUuid &jobID) {
    IPAJobQueue &queue = m_context.queue;
    const auto found = queue.job(jobID);
    if (!found || found->status != IPAJobStatus::succeeded || found->artifactPath.isEmpty() || found->isInspecting)
        return;
    const StoredText previousError = found->inspectionError;
    const InspectionExpectation expectation =
        JobPostProcessing::inspectionExpectation(found->spec, found->resolvedTeamID, playMinTargetSdk());
    queue.updateJob(jobID, [](IPAJob &job) {
        job.isInspecting = true;
        job.inspectionError = {};
        job.phase = JobPostProcessing::phase(job);
    });
    m_context.runs[jobID].postProcesses.insert(JobPostKind::inspection,
                                               {{}, {}, JobPaths::standardized(found->artifactPath)});
    queue.appendOwnLine(
        jobID,
        StoredText::translated("JobInspectionRunner", QT_TRANSLATE_NOOP("JobInspectionRunner", "검사: %1"))
            .arg(StoredText::outside(QFileInfo(found->artifactPath).fileName())),
        false, true);

    const QString path = found->artifactPath;
    const auto fingerprint = found->artifactFingerprint;
    const ArchiveJobSpec spec = found->spec;
    auto locator = m_context.services.sdkLocator;
    auto inspector = m_context.services.inspector;
    const auto timeout = m_context.services.inspectionTimeout;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    const auto timedOutText = [timeout] {
        const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(timeout).count());
        return StoredText::translated("JobInspectionRunner",
                                      QT_TRANSLATE_N_NOOP("JobInspectionRunner", "산출물 검사가 %n초 안에 끝나지 않아 중단했습니다"),
                                      nullptr, seconds);
    };

    auto work = [=]() -> Result {
        Result outcome;
        if (fingerprint && ArtifactFingerprint::hasChanged(fingerprint, ArtifactFingerprint::ofFile(path)) == true) {
            outcome.kind = Result::Kind::replaced;
            outcome.message = previousError;
            return outcome;
        }
        const auto kind = JobPostProcessing::artifactKind(path);
        try {
            if (!inspector)
                throw DovenrikError(StoredText::translated(
                    "JobInspectionRunner", QT_TRANSLATE_NOOP("JobInspectionRunner", "산출물 검사 도구를 쓸 수 없습니다")));
            std::optional<ArtifactInspection> inspection;
            const bool android = spec.apk() && (kind == JobPostProcessing::ArtifactKind::apk ||
                                                kind == JobPostProcessing::ArtifactKind::aab);
            const QString sdk = android ? JobQueueContext::sdkFolder(*spec.apk(), locator) : QString();
            if (kind == JobPostProcessing::ArtifactKind::apk && spec.apk())
                inspection = inspector->inspectAPK(path, sdk, spec.apk()->javaHome, expectation, control);
            else if (kind == JobPostProcessing::ArtifactKind::aab && spec.apk())
                inspection = inspector->inspectAAB(path, sdk, spec.apk()->javaHome,
                                                   inspector->resolveBundletoolJar(spec.apk()->bundletoolJarPath),
                                                   expectation, control);
            else if (kind == JobPostProcessing::ArtifactKind::ipa && spec.ipa())
                inspection = inspector->inspectIPA(path, expectation, control);
            else {
                outcome.message = StoredText::translated(
                    "JobInspectionRunner",
                    QT_TRANSLATE_NOOP("JobInspectionRunner", "검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)"));
                return outcome;
            }
            if (control->isCancelled()) {
                outcome.message = timedOutText();
                return outcome;
            }
            outcome.kind = Result::Kind::inspected;
            outcome.inspection = inspection;
            try {
                outcome.jsonPath = inspection->writeJSON(path);
            } catch (const DovenrikError &e) {
                outcome.writeError = e.message();
            }
        } catch (const DovenrikError &e) {
            outcome.message = control->isCancelled() ? timedOutText() : e.storedMessage();
        } catch (const std::exception &e) {
            outcome.message = DovenrikError::storedDescription(e);
        }
        return outcome;
    };
    auto limit = m_context.watchWorkerTool(control, timeout);
    runOffThread(m_context.workers, work).then(this, [this, jobID, limit](const Outcome<Result> &outcome) {
        limit->cancel();
        Result failed;
        failed.message = StoredText::outside(outcome.errorText());
        apply(jobID, outcome.valueOr(failed));
    });
}

void JobInspectionRunner::apply(const QUuid &jobID, const Result &outcome) {
    IPAJobQueue &queue = m_context.queue;
    if (JobRun *run = m_context.runs.find(jobID)) run->postProcesses.remove(JobPostKind::inspection);
    if (!queue.hasJob(jobID)) {
        if (outcome.kind == Result::Kind::inspected) {
            m_history.updateRecord(jobID, [&](BuildRecord &record) {
                record.inspectionSummary = outcome.inspection->summaryLine;
                if (outcome.jsonPath && !outcome.jsonPath->isEmpty())
                    record.extraArtifactPaths =
                        JobPostProcessing::appendUnique(record.extraArtifactPaths, *outcome.jsonPath);
            });
        } else if (outcome.kind == Result::Kind::failed) {
            m_history.recordInspectionFailure(jobID, outcome.message);
        }
        m_history.releaseRecord(jobID);
        queue.startNextIfIdle();
        return;
    }
    switch (outcome.kind) {
    case Result::Kind::replaced: {
        queue.updateJob(jobID, [&](IPAJob &job) {
            job.isInspecting = false;
            job.inspectionError = outcome.message;
            job.phase = JobPostProcessing::phase(job);
        });
        queue.appendOwnLine(jobID, JobPostProcessing::notDoneLine(JobPostProcessing::SkippedStep::inspection), false,
                            true);
        const auto current = queue.job(jobID);
        m_facts.markArtifactReplaced(jobID, current ? current->artifactFingerprint : std::nullopt, true);
        break;
    }
    case Result::Kind::failed:
        queue.updateJob(jobID, [&](IPAJob &job) {
            job.isInspecting = false;
            job.inspectionError = outcome.message;
            job.phase = JobPostProcessing::phase(job);
        });
        queue.appendOwnLine(jobID,
                            StoredText::translated("JobInspectionRunner",
                                                   QT_TRANSLATE_NOOP("JobInspectionRunner", "⚠️ 검사 실패: %1"))
                                .arg(outcome.message),
                            false, true);
        m_history.syncRecord(jobID);
        m_facts.measureArtifactSizes(jobID);
        break;
    case Result::Kind::inspected: {
        queue.updateJob(jobID, [&](IPAJob &job) {
            job.inspection = outcome.inspection;
            job.inspectionError = {};
            job.isInspecting = false;
            if (outcome.jsonPath)
                job.extraArtifactPaths = JobPostProcessing::appendUnique(job.extraArtifactPaths, *outcome.jsonPath);
            job.phase = JobPostProcessing::phase(job);
        });
        for (const StoredText &line :
             JobPostProcessing::inspectionLogLines(*outcome.inspection, outcome.jsonPath, outcome.writeError))
            queue.appendOwnLine(jobID, line, false, true);
        m_history.syncRecord(jobID);
        m_facts.measureArtifactSizes(jobID);
        break;
    }
    }
    m_history.scheduleLogWrite(jobID);
    queue.startNextIfIdle();
}
