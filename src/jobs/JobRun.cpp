#include "jobs/JobRun.h"

void PostProcessHandle::attach(std::shared_ptr<ProcessRunner::RunControl> control) {
    bool cancelled = false;
    {
        std::lock_guard lock(m_lock);
        m_process = control;
        cancelled = m_cancelled;
    }
    // A cancel that came before the tool started still stops it.
    if (control && cancelled) control->cancel();
}

void PostProcessHandle::cancel() {
    std::shared_ptr<ProcessRunner::RunControl> process;
    {
        std::lock_guard lock(m_lock);
        m_cancelled = true;
        process = m_process;
    }
    if (process) process->cancel();
}

bool PostProcessHandle::isCancelled() const {
    std::lock_guard lock(m_lock);
    return m_cancelled;
}

bool JobRun::isEmpty() const {
    return !buildToken && !buildProcess && !buildBatcher && postProcesses.isEmpty() && !historyRecord &&
           !unwrittenLog && historyLogBytes == 0 && !historyLogFull && !startedLogID && !logState && !logWrite &&
           !logCut && toastGeneration.current() == 0 &&
           logCopyGeneration.current() == 0 && installabilityGeneration.current() == 0 &&
           sizeGeneration.current() == 0 && sizeMeasurementsInFlight == 0;
}

const JobRun *JobRuns::find(const QUuid &jobID) const {
    const auto it = m_runs.constFind(jobID);
    return it == m_runs.cend() ? nullptr : &*it;
}

JobRun *JobRuns::find(const QUuid &jobID) {
    const auto it = m_runs.find(jobID);
    return it == m_runs.end() ? nullptr : &*it;
}

void JobRuns::dropIfEmpty(const QUuid &jobID) {
    const auto it = m_runs.find(jobID);
    if (it != m_runs.end() && it->isEmpty()) m_runs.erase(it);
}

QSet<QString> JobRuns::busyArtifactPaths() const {
    QSet<QString> busy;
    for (const JobRun &run : m_runs)
        for (const JobPostProcess &post : run.postProcesses)
            busy.insert(post.artifactPath);
    return busy;
}

void JobRuns::cancelBuilds() {
    for (const JobRun &run : std::as_const(m_runs)) {
        if (run.buildToken) run.buildToken->cancel();
        if (run.buildProcess) run.buildProcess->cancel();
    }
}
