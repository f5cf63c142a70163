#include "jobs/views/JobResultAnnouncer.h"

#include "jobs/IPAJobQueue.h"
#include "ui/VeskAccessible.h"

#include <QFileInfo>
#include <QWidget>

JobResultAnnouncer::JobResultAnnouncer(IPAJobQueue &queue, QWidget *window)
    : QObject(window), m_queue(queue), m_window(window) {
    for (const IPAJob &job : m_queue.jobs())
        m_seen.insert(job.id, job.status);
    connect(&m_queue, &IPAJobQueue::jobsChanged, this, &JobResultAnnouncer::jobsChanged);
}

QString JobResultAnnouncer::announcement(const IPAJob &job) {
    const QString title = job.spec.displayTitle();
    switch (job.status) {
    case IPAJobStatus::succeeded: {
        const QString file = QFileInfo(job.artifactPath).fileName();
        return file.isEmpty() ? tr("%1 완료").arg(title) : tr("%1 완료 · %2").arg(title, file);
    }
    case IPAJobStatus::failed: {
        const QString reason = job.errorMessage.text();
        return reason.isEmpty() ? tr("%1 실패").arg(title) : tr("%1 실패 · %2").arg(title, reason);
    }
    case IPAJobStatus::cancelled:
        return tr("%1 취소됨").arg(title);
    case IPAJobStatus::queued:
    case IPAJobStatus::running:
        break;
    }
    return {};
}

void JobResultAnnouncer::jobsChanged() {
    QHash<QUuid, IPAJobStatus> now;
    QStringList ended;
    for (const IPAJob &job : m_queue.jobs()) {
        now.insert(job.id, job.status);
        const auto before = m_seen.constFind(job.id);
        const bool wasOpen = before == m_seen.constEnd() || !IPAJobStatuses::isFinished(*before);
        if (wasOpen && IPAJobStatuses::isFinished(job.status))
            ended << announcement(job);
    }
    m_seen = std::move(now);
    if (m_window)
        for (const QString &words : std::as_const(ended))
            VeskAccessible::announce(m_window, words);
}
