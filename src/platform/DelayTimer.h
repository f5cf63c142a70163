#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// A single-shot delay (a debounce, a text shown for a while, a pause before a build) whose time
// tests can take over. In the program it is a QTimer. While a ManualTime exists, delays wait for
// the test to advance that time instead of the clock, so a test checks a debounce at the moment
// it means, however busy the machine is. GUI thread only, as the widgets that use it.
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

signals:
    void timeout();

private:
    friend class ManualTime;
    void fire();

    QTimer m_timer;
    bool m_manualActive = false;
    std::chrono::milliseconds m_manualDue{0};
    quint64 m_order = 0;
    std::function<void()> m_once; // the action of a singleShot on the manual time
};

// The tests' hold on time: while an instance exists, every DelayTimer started waits on it.
// Animations keep the clock; tests wait for their end state. One at a time; the delays still
// waiting when it goes are dropped.
class ManualTime {
public:
    ManualTime();
    ~ManualTime();
    ManualTime(const ManualTime &) = delete;
    ManualTime &operator=(const ManualTime &) = delete;

    // Moves time forward by span, firing in order every delay that falls due on the way, also
    // those that a fired delay starts.
    void advance(std::chrono::milliseconds span);
    std::chrono::milliseconds now() const;
    // Delays waiting to fire.
    int pendingCount() const;
};
