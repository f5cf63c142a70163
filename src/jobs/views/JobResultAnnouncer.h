#pragma once

#include "jobs/IPAJob.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>

class IPAJobQueue;
class QWidget;

// Says each job's end to a screen reader as it comes, on whatever page the user is: the queue's
// icon, the form's status and the tab's badge change without the focus going to any of them.
// Jobs that had ended before it started watching say nothing.
class JobResultAnnouncer : public QObject {
    Q_OBJECT
public:
    JobResultAnnouncer(IPAJobQueue &queue, QWidget *window);

    // The words for a job that ended: its title, how it ended, and the file it made or why it
    // failed.
    static QString announcement(const IPAJob &job);

private:
    void jobsChanged();

    IPAJobQueue &m_queue;
    QPointer<QWidget> m_window;
    QHash<QUuid, IPAJobStatus> m_seen;
};
