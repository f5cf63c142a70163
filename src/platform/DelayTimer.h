#pragma once

#include "platform/Timers.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// A single-shot delay (a debounce, a text shown for a while, a pause before a build) for widgets
// that cannot be handed a Timers of their own. It runs on the timers installed with useTimers(),
// Qt's own unless a test installed manual ones (ManualTime in tests/support), so a test checks a
// debounce at the moment it means, however busy the machine is. GUI thread only, as the widgets
// that use it.
class DelayTimer : public QObject {
    Q_OBJECT
public:
    explicit DelayTimer(QObject *parent = nullptr);
    ~DelayTimer() override;

    // Starts the delay, or starts it again from now when it is running.
    void start(std::chrono::milliseconds delay);
    void stop();
    bool isActive() const;

    // Runs action once after delay, unless context is destroyed first (QTimer::singleShot's form).
    static void singleShot(std::chrono::milliseconds delay, QObject *context, std::function<void()> action);

    // The timers that delays started from now on wait on; null gives back Qt's own.
    static void useTimers(std::shared_ptr<Timers> timers);

signals:
    void timeout();

private:
    std::shared_ptr<Timers::Call> m_call;
};
