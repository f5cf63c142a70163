#pragma once

#include "platform/Timers.h"

#include <QPointer>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

// Timers whose time moves only when the test says so. Calls may be scheduled from any thread;
// advance() runs the ones that fall due, earliest first, as a real clock reaching them in turn
// would, including calls that the calls it runs schedule on the way. A call runs at once when
// its context lives on the advancing thread, else it is posted to the context's thread.
class ManualTimers : public Timers {
public:
    std::shared_ptr<Call> after(std::chrono::milliseconds delay, QObject *context, std::function<void()> fn) override;

    // Moves the time on by step and runs every call due by then.
    void advance(std::chrono::milliseconds step);
    // Calls still waiting, cancelled ones not counted.
    int pending() const;
    // How far the time has been moved on.
    std::chrono::milliseconds now() const;
    // Cancels every call still waiting.
    void dropAll();

private:
    struct Entry {
        std::chrono::milliseconds due;
        quint64 order;
        QPointer<QObject> context;
        std::function<void()> fn;
        std::shared_ptr<Call> call;
    };

    mutable std::mutex m_lock;
    std::chrono::milliseconds m_now{0};
    quint64 m_nextOrder = 0;
    std::vector<Entry> m_entries;
};

// Timers for waits a test does not mean to sit through (a retry's back-off): every call runs on
// the next pass of its context's event loop, whatever its delay, and the delays asked for are
// kept for the test to check. Never for time-outs, which would then end every request at once.
class InstantTimers : public Timers {
public:
    std::shared_ptr<Call> after(std::chrono::milliseconds delay, QObject *context, std::function<void()> fn) override;
    // The delays asked for, in order.
    std::vector<std::chrono::milliseconds> delays() const;

private:
    mutable std::mutex m_lock;
    std::vector<std::chrono::milliseconds> m_delays;
};

// The tests' hold on the delays of widgets (DelayTimer): while an instance exists, every delay
// they start waits on its manual timers, which a test may also hand to code that takes a Timers,
// so one clock drives both. One at a time; the delays still waiting when it goes are dropped.
// Animations keep the clock; tests wait for their end state.
class ManualTime {
public:
    ManualTime();
    ~ManualTime();
    ManualTime(const ManualTime &) = delete;
    ManualTime &operator=(const ManualTime &) = delete;

    void advance(std::chrono::milliseconds span) { m_timers->advance(span); }
    std::chrono::milliseconds now() const { return m_timers->now(); }
    int pendingCount() const { return m_timers->pending(); }
    const std::shared_ptr<ManualTimers> &timers() const { return m_timers; }

private:
    std::shared_ptr<ManualTimers> m_timers = std::make_shared<ManualTimers>();
};
