#pragma once

#include "jobs/IPAJob.h"
#include "kit/KeyedListModel.h"
#include "kit/VeskPalette.h"

#include <QListView>
#include <QStyledItemDelegate>

class IPAJobQueue;

// One job as its row shows it: the job, and whether the panel highlights it.
struct JobQueueRow {
    IPAJob job;
    bool highlighted = false;
    QUuid key() const { return job.id; }
    friend bool operator==(const JobQueueRow &, const JobQueueRow &) = default;
};

// The queue's jobs, newest first, as list rows. A change updates the rows it touched in place
// (progress, status, the highlight moving) and inserts or removes only the jobs that came or went
// (a new job at the top, the finished ones cleared): the list keeps its scroll position, and
// nothing is rebuilt.
class JobQueueListModel : public KeyedListModel<JobQueueRow> {
    Q_OBJECT
public:
    enum Role { jobRole = Qt::UserRole + 1, selectedRole };

    explicit JobQueueListModel(IPAJobQueue &queue, QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role) const override;
    const IPAJob *jobAt(int row) const;
    // The row the panel highlights: the selected job, or the newest when nothing is selected.
    std::optional<QUuid> highlightedID() const { return m_highlighted; }

private:
    void sync();

    IPAJobQueue &m_queue;
    std::optional<QUuid> m_highlighted;
};

// Paints one job row: status mark, platform badge, title, kind and phase on a rounded card.
class JobQueueRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The phase line of a job and its palette colour.
    static QString phaseText(const IPAJob &job);
    static VeskColor phaseColor(const IPAJob &job);
    static VeskColor statusColor(IPAJobStatus status);
    static bool showsBusyMark(const IPAJob &job);
};

// The job list of the panel: clicking a row selects its job in the queue.
class JobQueueListView : public QListView {
    Q_OBJECT
public:
    explicit JobQueueListView(IPAJobQueue &queue, QWidget *parent = nullptr);
    JobQueueListModel *jobModel() const { return m_model; }

private:
    JobQueueListModel *m_model;
};
