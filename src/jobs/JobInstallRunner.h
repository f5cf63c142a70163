#pragma once

#include "jobs/JobEngineServices.h"

#include <QObject>
#include <QString>
#include <QUuid>

class JobArtifactFacts;
class JobHistoryWriter;
class JobQueueContext;

// Installs a finished job's artifact on a device of its platform when the panel asks: checks
// that the file is still this build's and fits the job, finds the SDK and bundletool an
// Android install needs, runs the installer, and reports the outcome in the job's install
// output and log.
class JobInstallRunner : public QObject {
    Q_OBJECT
public:
    JobInstallRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts);

    void start(const QUuid &jobID, const DeviceInfo &device);

    enum class Outcome { succeeded, cancelled, artifactReplaced, failed };

private:
    void finish(const QUuid &jobID, Outcome outcome, const StoredText &message);

    JobQueueContext &m_context;
    JobHistoryWriter &m_history;
    JobArtifactFacts &m_facts;
};
