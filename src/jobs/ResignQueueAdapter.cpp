#include "jobs/ResignQueueAdapter.h"

#include "jobs/BuildProgress.h"
#include "jobs/IPAJobQueue.h"

ResignQueueAdapter::ResignQueueAdapter(IPAJobQueue &queue, QObject *parent) : ResignQueue(parent), m_queue(&queue) {
    connect(&queue, &IPAJobQueue::jobsChanged, this, &ResignQueue::jobsChanged);
    // The re-sign sheet shows the job's progress lines, which its log brings.
    connect(&queue, &IPAJobQueue::logAppended, this, &ResignQueue::jobsChanged);
}

std::optional<ResignJob> ResignQueueAdapter::job(const QUuid &id) const {
    if (!m_queue)
        return std::nullopt;
    const auto found = m_queue->job(id);
    if (!found)
        return std::nullopt;
    ResignJob job;
    job.id = found->id;
    if (const IPAJobSpec *spec = found->spec.ipa()) {
        job.isIOS = true;
        job.exportMethod = spec->exportMethod;
        job.exportProvisioningMap = spec->exportProvisioningMap;
    }
    job.displayTitle = found->spec.displayTitle();
    job.status = found->status;
    job.message = found->message;
    job.progressLines = BuildProgress::shownLines(found->progressLines);
    job.artifactPath = found->artifactPath;
    job.errorMessage = found->errorMessage.text();
    job.archivePath = found->archivePath;
    job.isResigning = found->isResigning;
    job.canResign = found->canResign();
    return job;
}

std::optional<QString> ResignQueueAdapter::archiveForResign(const QUuid &id) const {
    return m_queue ? m_queue->archiveForResign(id) : std::nullopt;
}

void ResignQueueAdapter::resign(const QUuid &id, const QString &bundleID, const QString &teamID,
                                const QMap<QString, QString> &profileNames) {
    if (m_queue)
        m_queue->resign(id, bundleID, teamID, profileNames);
}

void ResignQueueAdapter::cancelResign(const QUuid &id) {
    if (m_queue)
        m_queue->cancelPostProcessing({id, IPAJobQueue::PostKind::resign});
}
