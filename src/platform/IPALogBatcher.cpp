#include "platform/IPALogBatcher.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

namespace {

constexpr std::array<unsigned char, 256> bitsSet = [] {
    std::array<unsigned char, 256> table{};
    for (unsigned i = 0; i < 256; ++i)
        table[i] = static_cast<unsigned char>((i & 1) + table[i / 2]);
    return table;
}();

// The index of the n-th line feed at or after from (n >= 1), or -1 when there are fewer. Cutting
// a block of short lines into batches visits every character, so eight are compared at a time.
qsizetype nthLineFeed(QStringView text, qsizetype from, qsizetype n) {
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i lineFeeds = _mm_set1_epi16('\n');
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // One mask bit per character, counted by table: without a popcount instruction in the
        // baseline instruction set, the builtin is a library call.
        const __m128i matches = _mm_packs_epi16(_mm_cmpeq_epi16(v, lineFeeds), _mm_setzero_si128());
        const int found = bitsSet[static_cast<unsigned>(_mm_movemask_epi8(matches)) & 0xFFu];
        if (found >= n)
            break; // the n-th is in these eight
        n -= found;
    }
#endif
    for (; i < size; ++i)
        if (data[i] == u'\n' && --n == 0)
            return i;
    return -1;
}

} // namespace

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
        qsizetype end = nthLineFeed(text, start, limit);
        if (end < 0)
            end = text.size();
        post(text.sliced(start, end - start).toString());
        start = end + 1;
    }
}

void IPALogBatcher::scheduleDelayedFlush() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    std::weak_ptr<IPALogBatcher> weak = weak_from_this();
    // The timer runs on the GUI thread, the only thread here sure to run an event loop; the
    // flush itself is only a join of the pending lines.
    m_timers->after(std::chrono::milliseconds(flushIntervalMs), app, [weak] {
        if (auto batcher = weak.lock())
            batcher->flush();
    });
}
