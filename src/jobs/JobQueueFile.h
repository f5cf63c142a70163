#pragma once

#include "jobs/IPAJob.h"
#include "platform/Timers.h"
#include "platform/WorkQueue.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

class JobHistoryWriter;
class JobQueueContext;

// queue.json beside the history: the finished jobs the list shows, so that a restart brings
// them back. Only what the history record does not hold is saved; the rest comes back from the
// record. Once saving has started, every change of the list is written after a debounce, on a
// thread of its own so the writes reach the disk in order; while changes keep coming, the first
// one waiting is written no later than the queue's longest delay after it.
class JobQueueFile : public QObject {
    Q_OBJECT
public:
    // One saved finished job.
    struct PersistedJob {
        QUuid recordID;
        IsoDate::Micros createdAt{};
        QList<StoredText> progressLines;
        friend bool operator==(const PersistedJob &, const PersistedJob &) = default;
        QJsonObject toJson() const;
        static std::optional<PersistedJob> fromJson(const QJsonValue &json);
    };

    JobQueueFile(JobQueueContext &context, const JobHistoryWriter &history);
    ~JobQueueFile() override;

    // Empty while the queue has no history.
    QString path() const;
    // The last 50 finished jobs that have a history record, in list order.
    static QList<PersistedJob> persistedJobs(const QList<IPAJob> &jobs);
    // Nothing when the file is missing or any entry in it is unreadable.
    static QList<PersistedJob> read(const QString &path);

    // From now on every change of the list is saved; the list as it is counts as saved.
    void startSaving();
    // Writes a change that waits for its debounce now, and waits for every write.
    void flush();

signals:
    // After every debounced write has ended; for tests and diagnostics.
    void persisted();

private:
    void changed();
    void save();
    void write(const QList<PersistedJob> &list, bool wait);

    JobQueueContext &m_context;
    const JobHistoryWriter &m_history;
    QList<PersistedJob> m_lastPersisted;
    std::shared_ptr<Timers::Call> m_debounce;
    // Runs from the first change not yet saved, and is not moved by the ones after it.
    std::shared_ptr<Timers::Call> m_deadline;
    // queue.json writes reach the disk in order; the last one ends before the file object goes.
    WorkQueue m_writes{QStringLiteral("jobs.queueFile")};
};
