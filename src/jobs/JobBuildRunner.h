#pragma once

#include "base/DovenrikError.h"
#include "jobs/JobEngineServices.h"
#include "jobspec/ArtifactFingerprint.h"
#include "platform/ResultGuard.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

class JobArtifactFacts;
class JobHistoryWriter;
class JobInspectionRunner;
class JobQueueContext;

// Runs a queued job's build and closes it: the header lines of its log, the build through the
// iOS pipeline or the Android engine, the artifact's fingerprint, and then the job's end state,
// its history record, the notification and what follows a successful build (reveal,
// inspection, sizes, installability). iOS and Android builds differ only in how they are asked
// for and what they leave behind; everything from the start of the tool to the end of the job
// is one path.
class JobBuildRunner : public QObject {
    Q_OBJECT
public:
    // How a build run ended.
    struct FinishResult {
        enum class Kind { ipa, apk, failed, cancelled };
        Kind kind = Kind::cancelled;
        std::optional<IPAArchiveExporter::ExportResult> ipa;
        std::optional<APKArchiveExporter::ExportResult> apk;
        std::optional<ArtifactFingerprint> fingerprint;
        StoredText errorMessage;
        bool byQuit = false; // cancelled because the program quit

        static FinishResult failedWith(StoredText message) {
            FinishResult result;
            result.kind = Kind::failed;
            result.errorMessage = std::move(message);
            return result;
        }
        // How a build that threw ends: cancelled when it was, else failed with the error's text.
        static FinishResult endedBy(const std::exception &error, bool cancelled) {
            if (cancelled) {
                FinishResult result;
                result.kind = Kind::cancelled;
                return result;
            }
            return failedWith(DovenrikError::storedDescription(error));
        }
    };

    JobBuildRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts,
                   JobInspectionRunner &inspection);

    // Starts the build of a queued job.
    void run(const QUuid &jobID);
    // Closes a build run and starts the next queued build.
    void finish(const QUuid &jobID, FinishResult result);
    // The program quits: every running build is stopped and closed as cancelled at once, while
    // the history still takes its record; the event loop that would bring the build's own end
    // runs no more.
    void endForQuit();

    // A phase the tools reached, as the job's message and progress line.
    void applyPhase(const QUuid &jobID, IPABuildPhase phase, bool isAndroid, const QString &task, int jvmMajor);
    void postFinishedNotification(const QUuid &jobID);
    static IPAArchiveExporter::Request makeExportRequest(const IPAJobSpec &spec, const QString &workDir);

private:
    using Output = std::variant<IPAArchiveExporter::ExportResult, APKArchiveExporter::ExportResult>;
    // What sets an iOS build apart from an Android one once the job has started.
    struct Steps {
        // How the phases read in the job.
        bool isAndroid = false;
        QString task;
        int jvmMajor = 0;
        // Runs the tools and returns what they built.
        std::function<QCoro::Task<Output>(std::shared_ptr<IPALogBatcher>, PhaseCallback, ProcessRunner::ProcessHolder,
                                          std::shared_ptr<CancellationToken>)>
            build;
        // After a failure, before the log's last lines go out: the work files go.
        std::function<void(std::shared_ptr<IPALogBatcher>)> cleanUp;
        // The archive a failed build leaves behind for a re-sign.
        std::function<std::optional<QString>()> keptArchive;
    };

    std::optional<Steps> startIOS(const QUuid &jobID, const IPAJobSpec &spec);
    std::optional<Steps> startAndroid(const QUuid &jobID, const APKJobSpec &spec);
    QCoro::Task<void> body(ResultGuard guard, QUuid jobID, Steps steps, std::shared_ptr<IPALogBatcher> batcher,
                           std::shared_ptr<CancellationToken> token);
    void finishLater(const QUuid &jobID, FinishResult result);
    void refuse(const QUuid &jobID, const StoredText &message);
    void recordArchive(const QUuid &jobID, const std::optional<QString> &path);
    void setProcess(const QUuid &jobID, std::shared_ptr<ProcessRunner::RunControl> control);
    void revealAfterFinish(const QUuid &jobID);
    static bool isTestHost();

    JobQueueContext &m_context;
    JobHistoryWriter &m_history;
    JobArtifactFacts &m_facts;
    JobInspectionRunner &m_inspection;
};
