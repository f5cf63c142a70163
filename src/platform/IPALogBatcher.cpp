#include "platform/IPALogBatcher.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>
#include <vector>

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
        if (m_lineCount > 0) {
            m_pending += QLatin1Char('\n');
            ++m_heldCharacters;
        }
        m_pending += lines;
        m_lineCount += count;
        m_heldCharacters += lines.size();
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
    // queue their batches in the opposite order from the one they were taken in.
    std::lock_guard delivery(m_delivery);
    takePending();
}

void IPALogBatcher::appendOwn(const StoredText &line) {
    std::lock_guard delivery(m_delivery);
    takePending();
    if (!onFlush || !QCoreApplication::instance()) return;
    std::vector<Taken> own;
    own.push_back({QString(), {}, line});
    queueTaken(std::move(own));
}

void IPALogBatcher::appendLine(const StoredText &line) {
    if (line.isVerbatim())
        append(line.text());
    else
        appendOwn(line);
}

std::function<void(const StoredText &)> IPALogBatcher::lineSink(std::shared_ptr<IPALogBatcher> batcher) {
    return [batcher = std::move(batcher)](const StoredText &line) {
        if (batcher) batcher->appendLine(line);
    };
}

void IPALogBatcher::takePending() {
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
    if (!onFlush || !QCoreApplication::instance()) {
        std::lock_guard lock(m_lock);
        m_heldCharacters -= pending.size();
        return;
    }
    std::vector<Taken> batches;
    const qsizetype limit = std::max(1, flushLineThreshold);
    if (count <= limit) {
        batches.push_back({std::move(pending), {}, {}});
    } else {
        // A block of lines from one large read can hold far more lines than the threshold; the
        // GUI thread works through each batch line by line, so it gets them in threshold-sized
        // pieces with its event loop running between them.
        const QStringView text(pending);
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = nthLineFeed(text, start, limit);
            if (end < 0)
                end = text.size();
            batches.push_back({text.sliced(start, end - start).toString(), {}, {}});
            start = end + 1;
        }
        // The line feeds between the pieces are not delivered.
        std::lock_guard lock(m_lock);
        m_heldCharacters -= qsizetype(batches.size()) - 1;
    }
    queueTaken(std::move(batches));
}

void IPALogBatcher::afterDelivery(std::function<void()> fn) {
    // Behind whatever an earlier flush is still queueing.
    std::lock_guard delivery(m_delivery);
    if (!QCoreApplication::instance())
        return;
    std::vector<Taken> call;
    call.push_back({QString(), std::move(fn), {}});
    queueTaken(std::move(call));
}

void IPALogBatcher::queueTaken(std::vector<Taken> taken) {
    bool post = false;
    {
        std::lock_guard lock(m_lock);
        for (Taken &entry : taken)
            m_taken.push_back(std::move(entry));
        post = !std::exchange(m_deliveryPosted, true);
    }
    if (post)
        postDelivery();
}

qsizetype IPALogBatcher::undeliveredBatches() const {
    std::lock_guard lock(m_lock);
    return static_cast<qsizetype>(m_taken.size());
}

qsizetype IPALogBatcher::heldCharacters() const {
    std::lock_guard lock(m_lock);
    return m_heldCharacters;
}

bool IPALogBatcher::hasRoom() const {
    if (!onFlush || !QCoreApplication::instance())
        return true;
    std::lock_guard lock(m_lock);
    return m_heldCharacters < heldCharacterLimit;
}

bool IPALogBatcher::waitForRoom(std::chrono::milliseconds timeout) const {
    if (!onFlush || !QCoreApplication::instance())
        return true;
    std::unique_lock lock(m_lock);
    return m_delivered.wait_for(lock, timeout, [this] { return m_heldCharacters < heldCharacterLimit; });
}

void IPALogBatcher::postDelivery() {
    // The event holds the batcher: what was taken is delivered even if its owner lets go first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [self = shared_from_this()] { self->deliverOne(); },
                              Qt::QueuedConnection);
}

void IPALogBatcher::deliverOne() {
    Taken next;
    {
        std::lock_guard lock(m_lock);
        if (m_taken.empty()) {
            m_deliveryPosted = false;
            return;
        }
        next = std::move(m_taken.front());
        m_taken.pop_front();
    }
    if (next.call)
        next.call();
    else if (next.own && onOwnLine)
        onOwnLine(*next.own);
    else if (next.own)
        onFlush(next.own->text());
    else
        onFlush(next.batch);
    bool more = false;
    {
        std::lock_guard lock(m_lock);
        more = !m_taken.empty();
        m_deliveryPosted = more;
        if (!next.call)
            m_heldCharacters -= next.batch.size();
    }
    if (!next.call)
        m_delivered.notify_all();
    // Posted only now, so it waits for the event loop's next pass: Qt delivers the events
    // posted before a pass began in one go, without running timers in between.
    if (more)
        postDelivery();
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
