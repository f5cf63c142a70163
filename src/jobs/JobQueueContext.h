#pragma once

#include "jobs/JobEngineServices.h"
#include "jobs/JobRun.h"

#include "platform/ResultGuard.h"
#include "platform/WorkQueue.h"


#include <memory>
#include <vector>

class Defaults;
class IPAJobQueue;

// What the queue and the parts it is made of share: the queue itself (its list and the changes
// to it), the run record of each job, the neighbours that do the work, the timers, and the queue
// that file reads and blocking tools run on. The queue owns it; every part keeps a reference.
// Lives on the GUI thread, as the queue does.
class JobQueueContext {
public:
    JobQueueContext(IPAJobQueue &queue, JobEngineServices services, Defaults *defaults);
    ~JobQueueContext() { shutDown(); }

    // Stops every build and every tool still running for inspections and device lists, and
    // waits for the workers; the queue is going away.
    void shutDown();

    IPAJobQueue &queue;
    // The program quits: nothing more starts.
    bool quitting = false;
    const JobEngineServices services;
    Defaults *const defaults;
    const std::shared_ptr<Timers> timers;
    JobRuns runs;
    // Inspections and device listings hold a worker for as long as their tools run: on workers of
    // their own, they never keep the rest of the program's background work waiting.
    WorkQueue workers{QStringLiteral("jobs"), 8};

    // A batcher whose batches reach the job's log and its history file.
    std::shared_ptr<IPALogBatcher> logBatcher(const QUuid &jobID, bool installOutput);

    // An upload, install or re-sign that starts now and reads artifactPath (a build of that
    // file waits for it), with what the panel's cancel reaches and where its output goes.
    struct PostProcessStart {
        std::shared_ptr<IPALogBatcher> batcher;
        std::shared_ptr<PostProcessHandle> handle;
        std::shared_ptr<CancellationToken> token;
    };
    PostProcessStart beginPostProcess(const QUuid &jobID, JobPostKind kind, const QString &artifactPath,
                                      bool installOutput);
    bool isPostProcessRunning(const QUuid &jobID, JobPostKind kind) const;
    void endPostProcess(const QUuid &jobID, JobPostKind kind);
    // Awaits a post-process's work, sends its last output lines, and then hands its result to
    // finish on the receiver's thread as an event of its own; nothing once the receiver is gone.
    template <typename Receiver, typename Result, typename Finish>
    static QCoro::Task<void> finishWhenDone(Receiver *receiver, QCoro::Task<Result> work,
                                            std::shared_ptr<IPALogBatcher> batcher, Finish finish) {
        const ResultGuard guard(receiver);
        const Result result = co_await std::move(work);
        batcher->flush();
        if (guard.stillCurrent())
            batcher->afterDelivery([receiver, guard, result, finish] {
                if (guard.stillCurrent()) finish(*receiver, result);
            });
    }

    // A tool that runs on the pool for an inspection or a device list: it is stopped once it
    // outlives limit (the returned call is to be cancelled when it ends), and when the queue
    // goes away, whose end would otherwise wait for it.
    std::shared_ptr<Timers::Call> watchWorkerTool(const std::shared_ptr<ProcessRunner::RunControl> &control,
                                                  std::chrono::milliseconds limit);

    // The job spec's own SDK folder, else the one found for its project, else "". Reads the
    // disk: called off the GUI thread.
    static QString sdkFolder(const APKJobSpec &spec, const std::shared_ptr<AndroidSDKLocator> &locator);
    // "HH:mm:ss" of now, for the lines that open and close a run in a log.
    static QString timeOfDay();
    // The first eight characters of the job's id, naming its work folders.
    static QString idPrefix(const QUuid &jobID);

private:
    std::vector<std::weak_ptr<ProcessRunner::RunControl>> m_workerTools;
};
