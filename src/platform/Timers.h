#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QObject;

// Where code that waits before acting gets its timer: the pause before a log batch goes out,
// the debounce of a save, the time-out of a hung tool. The program runs on Qt's timers; a test
// hands the code a ManualTimers (tests/support) and moves the time on itself, so what it checks
// never depends on how busy the machine is.
class Timers {
public:
    // One call waiting for its time.
    class Call {
    public:
        // The call will not run; harmless once it has run.
        void cancel() { m_pending.store(false); }
        // True until the call has run or been cancelled.
        bool isPending() const { return m_pending.load(); }
        // For the timers that run it: true for the one caller that may run the call now.
        bool take() { return m_pending.exchange(false); }

    private:
        std::atomic<bool> m_pending{true};
    };

    virtual ~Timers() = default;

    // Runs fn on context's thread once delay has passed, unless the call is cancelled or the
    // context is destroyed first. Callable from any thread.
    virtual std::shared_ptr<Call> after(std::chrono::milliseconds delay, QObject *context,
                                        std::function<void()> fn) = 0;

    // Qt's own timers; what everything uses unless it was given others.
    static std::shared_ptr<Timers> system();
};
