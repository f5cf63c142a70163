#include "jobs/IPALogBatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <utility>

void IPALogBatcher::append(const QString &line) { appendLines(line, 1); }

void IPALogBatcher::appendLines(const QString &lines, qsizetype count) {
    qsizetype pending = 0;
    bool schedule = false;
    {
        std::lock_guard lock(m_lock);
        if (m_lineCount > 0)
            m_pending += QLatin1Char('\n');
        m_pending += lines;
        m_lineCount += count;
        pending = m_lineCount;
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
    QString pending;
    qsizetype count = 0;
    {
        std::lock_guard lock(m_lock);
        m_flushScheduled = false;
        if (m_lineCount == 0)
            return;
        pending = std::exchange(m_pending, QString());
        count = std::exchange(m_lineCount, 0);
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!onFlush || !app)
        return;
    auto post = [&](QString batch) {
        QMetaObject::invokeMethod(app, [sink = onFlush, batch = std::move(batch)] { sink(batch); },
                                  Qt::QueuedConnection);
    };
    const qsizetype limit = std::max(1, flushLineThreshold);
    if (count <= limit) {
        post(std::move(pending));
        return;
    }
    // A block of lines from one large read can hold far more lines than the threshold; the GUI
    // thread works through each batch line by line, so it gets them in threshold-sized pieces
    // with its event loop running between them.
    const QStringView text(pending);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start - 1;
        for (qsizetype n = 0; n < limit && end < text.size(); ++n) {
            end = text.indexOf(u'\n', end + 1);
            if (end < 0)
                end = text.size();
        }
        post(text.sliced(start, std::min(end, text.size()) - start).toString());
        start = end + 1;
    }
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
