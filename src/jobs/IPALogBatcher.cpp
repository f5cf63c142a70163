#include "jobs/IPALogBatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

void IPALogBatcher::append(const QString &line) {
    qsizetype pending = 0;
    bool schedule = false;
    {
        std::lock_guard lock(m_lock);
        m_lines.append(line);
        pending = m_lines.size();
        if (!m_flushScheduled) {
            m_flushScheduled = true;
            schedule = pending < flushLineThreshold;
        }
    }
    if (pending >= flushLineThreshold)
        flush();
    else if (schedule)
        scheduleDelayedFlush();
}

void IPALogBatcher::flush() {
    // Without the delivery lock a threshold flush on a pipe thread and the timer's flush could
    // post their batches in the opposite order from the one they were taken in.
    std::lock_guard delivery(m_delivery);
    QString batch;
    {
        std::lock_guard lock(m_lock);
        m_flushScheduled = false;
        if (m_lines.isEmpty())
            return;
        batch = m_lines.join(QLatin1Char('\n'));
        m_lines.clear();
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!onFlush || !app)
        return;
    QMetaObject::invokeMethod(app, [sink = onFlush, batch = std::move(batch)] { sink(batch); }, Qt::QueuedConnection);
}

void IPALogBatcher::scheduleDelayedFlush() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    std::weak_ptr<IPALogBatcher> weak = weak_from_this();
    const int interval = flushIntervalMs;
    // The timer lives on the GUI thread, the only thread here sure to run an event loop; the
    // flush itself is only a join of the pending lines.
    QMetaObject::invokeMethod(
        app,
        [weak, interval, app] {
            QTimer::singleShot(interval, app, [weak] {
                if (auto batcher = weak.lock())
                    batcher->flush();
            });
        },
        Qt::QueuedConnection);
}
