#pragma once

#include "base/StoredText.h"
#include "platform/Timers.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Sits between tools printing thousands of lines a second on background threads and a job log
// that lives on the GUI thread: any thread appends single lines, and the GUI thread receives
// them in batches, at most about every 0.4 s and at once when 5000 lines are pending. A batch
// is the lines joined with "\n", without a trailing line feed, and holds at most 5000 lines.
// Batches reach onFlush in the order they were taken, whichever thread took them, one per pass
// of the GUI thread's event loop: when a tool prints faster than the GUI takes its batches in,
// they wait here rather than as a row of posted events that Qt would deliver in one go, and
// timers and input keep running between them. What waits is bounded by the reader, not here: a
// tool can print faster than the GUI thread takes lines in (`yes` does, at several times its
// rate), so the process runner stops reading a tool's pipes while hasRoom() is false and the tool
// then waits on its own writes; nothing is dropped. A taken batch is delivered even when its
// batcher is released first. The pause before a batch goes out runs on the timers it was created
// with (Qt's when none are given).
class IPALogBatcher : public std::enable_shared_from_this<IPALogBatcher> {
public:
    static std::shared_ptr<IPALogBatcher> create(std::shared_ptr<Timers> timers = {}) {
        return std::shared_ptr<IPALogBatcher>(new IPALogBatcher(timers ? std::move(timers) : Timers::system()));
    }

    // Set once by the owner before the first append; called on the GUI thread.
    std::function<void(const QString &batch)> onFlush;
    // The lines of appendOwn, each in its place among the batches; set with onFlush. Without it
    // they reach onFlush as their words.
    std::function<void(const StoredText &line)> onOwnLine;
    int flushIntervalMs = 400;
    int flushLineThreshold = 5000;
    // The most characters of lines that may be held, pending or taken, before hasRoom() says no:
    // about 32 MB of text, a few tenths of a second of the GUI thread's work.
    qsizetype heldCharacterLimit = 16 << 20;

    void append(const QString &line);
    // count lines already joined with "\n"; the same as appending them one by one, at the cost
    // of one append. count must be at least 1.
    void appendLines(const QString &lines, qsizetype count);
    // A line the program writes itself, kept as what it says (a job shows its progress lines
    // again after a restart, in the display language chosen since). It goes out on its own,
    // after every line appended before it.
    void appendOwn(const StoredText &line);
    // A verbatim line as a tool's (append), any other as the program's own (appendOwn).
    void appendLine(const StoredText &line);
    // A log callback that gives each line to batcher's appendLine, and drops it without one.
    static std::function<void(const StoredText &)> lineSink(std::shared_ptr<IPALogBatcher> batcher);
    // Delivers the pending lines now (asynchronously on the GUI thread); nothing when none are pending.
    void flush();
    // Runs fn on the GUI thread, as an event of its own, once every batch taken so far has
    // reached onFlush. What closes a tool's output (its job's last lines, its result) goes this
    // way so that it follows the tool's last lines; dropped when there is no application.
    void afterDelivery(std::function<void()> fn);
    // Batches and afterDelivery calls taken but not yet run.
    qsizetype undeliveredBatches() const;
    // Characters of lines appended and not yet delivered.
    qsizetype heldCharacters() const;
    // Whether the held lines are under heldCharacterLimit; always while nothing delivers them
    // (no onFlush or no application), since then nothing would ever make room.
    bool hasRoom() const;
    // Waits up to timeout for room, on any thread but the GUI thread (which makes the room);
    // whether there is room now.
    bool waitForRoom(std::chrono::milliseconds timeout) const;

private:
    explicit IPALogBatcher(std::shared_ptr<Timers> timers) : m_timers(std::move(timers)) {}
    void scheduleDelayedFlush();
    void postDelivery();
    void deliverOne();
    // Takes the pending lines into the queue of batches; m_delivery is held.
    void takePending();

    const std::shared_ptr<Timers> m_timers;

    mutable std::mutex m_lock; // guards everything below
    mutable std::condition_variable m_delivered;
    std::mutex m_delivery;     // held from taking a batch until it is queued, so the queue keeps the take order
    // The pending lines already joined: a flush hands the text over without another pass.
    QString m_pending;
    qsizetype m_lineCount = 0;
    bool m_flushScheduled = false;
    // Taken batches (or calls to run in their place), oldest first, and whether an event to
    // deliver the oldest is on its way.
    struct Taken {
        QString batch;
        std::function<void()> call;
        std::optional<StoredText> own;
    };
    void queueTaken(std::vector<Taken> taken);
    std::deque<Taken> m_taken;
    bool m_deliveryPosted = false;
    qsizetype m_heldCharacters = 0;
};
