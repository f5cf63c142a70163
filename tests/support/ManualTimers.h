#pragma once

#include "platform/Timers.h"

#include <QPointer>

#include <chrono>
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
