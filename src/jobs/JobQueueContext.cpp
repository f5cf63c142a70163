#include "jobs/JobQueueContext.h"

#include "base/TextRules.h"
#include "jobs/IPAJobQueue.h"

#include <QLocale>
#include <QTime>

#include <algorithm>

JobQueueContext::JobQueueContext(IPAJobQueue &queue, JobEngineServices services, Defaults *defaults)
    : queue(queue), services(std::move(services)), defaults(defaults),
      timers(this->services.timers ? this->services.timers : Timers::system()) {}

void JobQueueContext::shutDown() {
    runs.cancelBuilds();
    // Their time-outs need the event loop, which no longer runs here: without this a hung
    // inspection or device tool would keep the program from quitting.
    for (const auto &tool : std::as_const(m_workerTools))
        if (const auto control = tool.lock()) control->cancel();
    workers.waitForDone();
}

std::shared_ptr<IPALogBatcher> JobQueueContext::logBatcher(const QUuid &jobID, bool installOutput) {
    auto batcher = IPALogBatcher::create(timers);
    batcher->onFlush = [owner = &queue, guard = ResultGuard(&queue), jobID, installOutput](const QString &batch) {
        if (guard.stillCurrent()) owner->appendLog(jobID, batch, installOutput, true);
    };
    batcher->onOwnLine = [owner = &queue, guard = ResultGuard(&queue), jobID, installOutput](const StoredText &line) {
        if (guard.stillCurrent()) owner->appendOwnLine(jobID, line, installOutput, true);
    };
    return batcher;
}

JobQueueContext::PostProcessStart JobQueueContext::beginPostProcess(const QUuid &jobID, JobPostKind kind,
                                                                    const QString &artifactPath, bool installOutput) {
    PostProcessStart start{logBatcher(jobID, installOutput), std::make_shared<PostProcessHandle>(),
                           CancellationToken::create()};
    runs[jobID].postProcesses.insert(kind, {start.token, start.handle, JobPaths::standardized(artifactPath)});
    return start;
}

bool JobQueueContext::isPostProcessRunning(const QUuid &jobID, JobPostKind kind) const {
    const JobRun *run = runs.find(jobID);
    return run && run->postProcesses.contains(kind);
}

void JobQueueContext::endPostProcess(const QUuid &jobID, JobPostKind kind) {
    if (JobRun *run = runs.find(jobID)) run->postProcesses.remove(kind);
}

std::shared_ptr<Timers::Call>
JobQueueContext::watchWorkerTool(const std::shared_ptr<ProcessRunner::RunControl> &control,
                                 std::chrono::milliseconds limit) {
    m_workerTools.erase(
        std::remove_if(m_workerTools.begin(), m_workerTools.end(), [](const auto &tool) { return tool.expired(); }),
        m_workerTools.end());
    m_workerTools.push_back(control);
    return timers->after(limit, &queue, [control] { control->cancel(); });
}

QString JobQueueContext::sdkFolder(const APKJobSpec &spec, const std::shared_ptr<AndroidSDKLocator> &locator) {
    const QString own = TextRules::trimmed(spec.androidSdkPath);
    if (!own.isEmpty()) return own;
    return locator ? locator->discoverSDK(spec.gradleRootPath) : QString();
}

QString JobQueueContext::timeOfDay() {
    return QLocale(QLocale::C).toString(QTime::currentTime(), QStringLiteral("HH:mm:ss"));
}

QString JobQueueContext::idPrefix(const QUuid &jobID) {
    return BuildRecord::idText(jobID).left(8);
}
