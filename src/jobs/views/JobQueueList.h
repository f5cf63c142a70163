#pragma once

#include "jobs/IPAJob.h"
#include "kit/VeskPalette.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

class IPAJobQueue;

// The queue's jobs, newest first, as list rows. A change that keeps the jobs and their order
// (progress, status, post-processing) updates the changed rows in place; the list keeps its
// scroll position and nothing is rebuilt.
class JobQueueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { jobRole = Qt::UserRole + 1, selectedRole };

    explicit JobQueueListModel(IPAJobQueue &queue, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const IPAJob *jobAt(int row) const;
    int rowOf(const QUuid &jobID) const;
    // The row the panel highlights: the selected job, or the newest when nothing is selected.
    std::optional<QUuid> highlightedID() const;

private:
    void sync();

    IPAJobQueue &m_queue;
    QList<IPAJob> m_rows; // newest first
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
