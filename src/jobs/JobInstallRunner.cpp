#include "jobs/JobInstallRunner.h"

#include "base/TextRules.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobArtifactFacts.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "platform/OffThreadTask.h"


namespace {

struct Ended {
    JobInstallRunner::Outcome outcome = JobInstallRunner::Outcome::succeeded;
    StoredText message; // kept in the job's failure line as what it says
};

QCoro::Task<Ended> install(IPAJob copy, DeviceInfo device, std::shared_ptr<DeviceInstallService> installer,
                           std::shared_ptr<AndroidSDKLocator> locator,
                           std::shared_ptr<ArtifactInspectorService> inspector, JobQueueContext::PostProcessStart run) {
    using Outcome = JobInstallRunner::Outcome;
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
    auto preparing = runOffThread([path, recorded, kind, fits, copy, locator, inspector] {
        Preparation p;
        p.changed = ArtifactFingerprint::hasChanged(recorded, ArtifactFingerprint::ofFile(path)) == true;
        if (!p.changed && fits && copy.isAndroid()) {
            p.sdk = JobQueueContext::sdkFolder(*copy.spec.apk(), locator);
            if (kind == JobPostProcessing::ArtifactKind::aab && inspector)
                p.jar = inspector->resolveBundletoolJar(copy.spec.apk()->bundletoolJarPath);
        }
        return p;
    });
    const Preparation prepared = (co_await preparing).value();
    // A device the listing knows only by its hardware UDID is addressed by that.
    if (device.id.isEmpty()) device.id = device.udid;
    if (prepared.changed) co_return Ended{Outcome::artifactReplaced, {}};
    if (!fits)
        co_return Ended{Outcome::failed, StoredText::translated(
                                             "JobInstallRunner",
                                             QT_TRANSLATE_NOOP("JobInstallRunner",
                                                               "설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)"))};
    if (copy.isAndroid() && prepared.sdk.isEmpty())
        co_return Ended{Outcome::failed, JobPostProcessing::sdkMissingText()};
    if (kind == JobPostProcessing::ArtifactKind::aab && !prepared.jar)
        co_return Ended{
            Outcome::failed,
            //: %1 is the tool with its particle: "bundletool.jar (…) 를".
            StoredText::translated("JobInstallRunner",
                                   QT_TRANSLATE_NOOP("JobInstallRunner", "%1 찾지 못했습니다. 설치 경로를 확인하세요."))
                .arg(StoredText::withParticle(
                    StoredText::translated(
                        "JobInstallRunner",
                        QT_TRANSLATE_NOOP("JobInstallRunner",
                                          "bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)")),
                    TextRules::Particle::object))};
    // Cancelled while the SDK and the jar were looked up: adb never starts.
    if (copy.isAndroid() && run.token->isCancelled()) co_return Ended{Outcome::cancelled, {}};
    Ended ended;
    try {
        auto handle = run.handle;
        auto installing = installer->install(
            path, device, prepared.sdk, copy.isAndroid() ? copy.spec.apk()->javaHome : QString(), prepared.jar,
            IPALogBatcher::lineSink(run.batcher),
            [handle](std::shared_ptr<ProcessRunner::RunControl> control) { handle->attach(control); }, run.token);
        co_await std::move(installing);
    } catch (const CancellationError &) {
        ended = {run.token->isCancelled() ? Outcome::cancelled : Outcome::failed,
                 JobPostProcessing::installToolStoppedText()};
    } catch (const std::exception &e) {
        ended = {Outcome::failed, DovenrikError::storedDescription(e)};
    }
    co_return ended;
}

} // namespace

JobInstallRunner::JobInstallRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts)
    : m_context(context), m_history(history), m_facts(facts) {}

void JobInstallRunner::start(const QUuid &jobID, const DeviceInfo &device) {
    IPAJobQueue &queue = m_context.queue;
    const auto found = queue.job(jobID);
    if (!found || !m_context.services.installer) return;
    const AppPlatform platform = found->isAndroid() ? AppPlatform::android : AppPlatform::ios;
    if (found->installAvailability.kind != InstallAvailability::Kind::available || found->isInstalling ||
        found->artifactPath.isEmpty() || found->artifactReuseWarning(queue.jobs()) || device.platform != platform ||
        m_context.isPostProcessRunning(jobID, JobPostKind::install))
        return;
    queue.updateJob(jobID, [](IPAJob &job) {
        job.installOutput.clear();
        job.installSucceeded.reset();
        job.isInstalling = true;
        job.phase = IPABuildPhase::deviceInstall;
    });
    queue.appendOwnLine(jobID,
                        StoredText::translated("JobInstallRunner", QT_TRANSLATE_NOOP("JobInstallRunner", "설치: %1"))
                            .arg(device.storedLabel()),
                        true, true);
    const auto run = m_context.beginPostProcess(jobID, JobPostKind::install, found->artifactPath, true);
    const auto &services = m_context.services;
    JobQueueContext::finishWhenDone(
        this, install(*found, device, services.installer, services.sdkLocator, services.inspector, run), run.batcher,
        [jobID](JobInstallRunner &runner, const Ended &ended) { runner.finish(jobID, ended.outcome, ended.message); });
}

void JobInstallRunner::finish(const QUuid &jobID, Outcome outcome, const StoredText &message) {
    IPAJobQueue &queue = m_context.queue;
    m_context.endPostProcess(jobID, JobPostKind::install);
    if (!queue.hasJob(jobID)) {
        queue.startNextIfIdle();
        return;
    }
    switch (outcome) {
    case Outcome::succeeded:
        break;
    case Outcome::cancelled:
        queue.appendOwnLine(jobID, JobPostProcessing::installCancelledLine(), true, true);
        break;
    case Outcome::artifactReplaced:
        queue.appendOwnLine(jobID, JobPostProcessing::notDoneLine(JobPostProcessing::SkippedStep::install), true, true);
        break;
    case Outcome::failed:
        queue.appendOwnLine(jobID, JobPostProcessing::installFailureLine(message), true, true);
        break;
    }
    queue.updateJob(jobID, [&](IPAJob &job) {
        job.installSucceeded = outcome == Outcome::succeeded ? std::optional(true)
                               : outcome == Outcome::failed  ? std::optional(false)
                                                             : std::nullopt;
        job.isInstalling = false;
        job.phase = JobPostProcessing::phase(job);
    });
    if (outcome == Outcome::artifactReplaced)
        m_facts.markArtifactReplaced(jobID, queue.job(jobID)->artifactFingerprint, true);
    m_history.scheduleLogWrite(jobID);
    queue.startNextIfIdle();
}
