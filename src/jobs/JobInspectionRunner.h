#pragma once

#include "inspection/ArtifactInspection.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

class JobArtifactFacts;
class JobHistoryWriter;
class JobQueueContext;

// Inspects a finished job's artifact against what its job spec asked for, on the pool, and
// puts the result into the job, its log, its sidecar file and its history record. A hung
// inspector is stopped after the engine's inspection time-out, so a queued build of the same
// file does not wait for it forever.
class JobInspectionRunner : public QObject {
    Q_OBJECT
public:
    JobInspectionRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts);

    // Does nothing for a job that has no artifact or is already being inspected.
    void inspect(const QUuid &jobID);

private:
    struct Result {
        enum class Kind { inspected, failed, replaced };
        Kind kind = Kind::failed;
        std::optional<ArtifactInspection> inspection;
        std::optional<QString> jsonPath;
        std::optional<QString> writeError;
        StoredText message;
    };
    void apply(const QUuid &jobID, const Result &outcome);
    int playMinTargetSdk() const;

    JobQueueContext &m_context;
    JobHistoryWriter &m_history;
    JobArtifactFacts &m_facts;
};
