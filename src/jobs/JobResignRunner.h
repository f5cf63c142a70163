#pragma once

#include "jobs/JobEngineServices.h"
#include "jobspec/ArtifactFingerprint.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

class JobArtifactFacts;
class JobBuildRunner;
class JobHistoryWriter;
class JobInspectionRunner;
class JobQueueContext;

// Exports the archive a failed or cancelled iOS build kept once more, with the profiles the
// user picked: the job turns into the successful build it would have been, or fails again with
// the exporter's reason. The export writes signing material, so it works in a private
// temporary folder that is removed afterwards.
class JobResignRunner : public QObject {
    Q_OBJECT
public:
    JobResignRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts,
                    JobInspectionRunner &inspection, JobBuildRunner &builds);

    // Why the job's archive cannot be re-signed now, or nothing when it can.
    std::optional<QString> archiveProblem(const QUuid &jobID) const;
    void start(const QUuid &jobID, const QString &bundleID, const QString &teamID,
               const QMap<QString, QString> &profiles);

    struct Outcome {
        enum class Kind { succeeded, failed, cancelled };
        Kind kind = Kind::cancelled;
        std::optional<IPAArchiveExporter::ExportResult> result;
        std::optional<ArtifactFingerprint> fingerprint;
        StoredText message; // kept as what it says: the history record holds it
    };

private:
    void applyPhase(const QUuid &jobID, IPABuildPhase phase);
    void finish(const QUuid &jobID, const Outcome &outcome);

    JobQueueContext &m_context;
    JobHistoryWriter &m_history;
    JobArtifactFacts &m_facts;
    JobInspectionRunner &m_inspection;
    JobBuildRunner &m_builds;
};
