#pragma once

#include "jobs/IPAJob.h"
#include "kit/VeskPalette.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class IPAJobQueue;
class JobQueueInstallPopover;
class JobQueueListView;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class VeskLabel;
class VeskOutlineButton;

// The job-queue panel: counts and the clear button on top, then the jobs (newest first) beside
// the detail of the selected job. It changes no job itself: a row click selects, every button
// is a queue operation, and the panel redraws from what the queue publishes.
class JobQueueView : public QWidget {
    Q_OBJECT
public:
    explicit JobQueueView(IPAJobQueue &queue, QWidget *parent = nullptr);
    ~JobQueueView() override;

    JobQueueListView *list() const { return m_list; }
    // The job the detail shows now, if any.
    std::optional<QUuid> detailedJobID() const;
    // Colour of a progress line's dot: by the status mark the program puts before the line.
    static VeskColor lineColor(const QString &line);
    // Opens the re-sign sheet for a job over parent; set by whoever owns the sheet's services.
    // Without it the re-sign button stays hidden.
    using ResignOpener = std::function<void(const QUuid &jobID, QWidget *parent)>;
    void setResignOpener(ResignOpener opener);
    // The device-install popover while it is open.
    JobQueueInstallPopover *installPopover() const;

private:
    void refresh();
    void refreshHeader();
    void refreshDetail();
    QWidget *emptyState(QWidget *parent) const;
    QWidget *detailHeader(const IPAJob &job, QWidget *parent);
    QWidget *detailBody(const IPAJob &job, QWidget *parent);
    QWidget *progressBox(const IPAJob &job, QWidget *parent) const;
    QWidget *failureBox(const IPAJob &job, QWidget *parent);
    QWidget *resignSection(const IPAJob &job, QWidget *parent);
    void openInstallPopover(const IPAJob &job, QWidget *anchor);

    IPAJobQueue &m_queue;
    VeskLabel *m_running;
    VeskLabel *m_queued;
    VeskOutlineButton *m_clear;
    QStackedWidget *m_body;
    QSplitter *m_split;
    JobQueueListView *m_list;
    QStackedWidget *m_detailStack;
    QWidget *m_detailEmpty;
    QWidget *m_detail = nullptr;
    QScrollArea *m_detailScroll = nullptr;
    std::optional<IPAJob> m_shownJob;
    bool m_shownWithPopover = false;
    QPointer<JobQueueInstallPopover> m_installPopover;
    std::optional<std::pair<QUuid, QString>> m_installCheckKey;
    ResignOpener m_resignOpener;
};
