#pragma once

#include "jobs/JobPostProcessing.h"

#include <QObject>
#include <QUuid>

class JobArtifactFacts;
class JobHistoryWriter;
class JobQueueContext;

// Uploads a finished job's artifact to App Store Connect or Google Play when the panel asks,
// unless the file has been replaced since the build, and puts the outcome into the job and its
// history record.
class JobUploadRunner : public QObject {
    Q_OBJECT
public:
    JobUploadRunner(JobQueueContext &context, JobHistoryWriter &history, JobArtifactFacts &facts);

    void start(const QUuid &jobID);

private:
    void finish(const QUuid &jobID, const JobPostProcessing::RetryUploadOutcome &outcome);

    JobQueueContext &m_context;
    JobHistoryWriter &m_history;
    JobArtifactFacts &m_facts;
};
