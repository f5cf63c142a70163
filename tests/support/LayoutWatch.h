#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>

// The layout requests every object of the application receives while it lives, counted from an
// application-wide event filter. A widget that answers its own layout request with another (a
// refit that invalidates its layout, a fixed size set from a resize) never lets the count rest.
class LayoutWatch : public QObject {
public:
    LayoutWatch();
    ~LayoutWatch() override;

    int requests() const { return m_requests; }
    // Who received them, by class (and object name where there is one), most first.
    QString receivers() const;

    // Turns the event loop until three turns in a row deliver no layout request and no resize;
    // false when the layouts still move at the timeout.
    bool settle(int timeoutMs = 30000);

    // One second of the event loop with nothing asked of it: the layout requests it delivered,
    // the timer events (an animation that ticks where nobody sees it wakes the program sixty
    // times a second for a percent of a core, far below what the processor time can tell from
    // a machine's noise) and the processor time the whole process (every thread) took meanwhile.
    struct Idle {
        int requests = 0;
        int timerEvents = 0;
        std::chrono::milliseconds processorTime{0};
        QString receivers;
        QString timerReceivers;
    };
    // Fewer timer events than a second of one ticking animation delivers, more than a still
    // program's own clocks (a minute label, a poll of a few seconds) do.
    static constexpr int restingTimerEvents = 20;
    Idle idleSecond();
    // Far more processor time than a still program takes in a second, far less than a loop does.
    static constexpr int restingProcessorMs = 100;
    // Idle seconds one after another until one delivers no layout request, fewer than
    // restingTimerEvents timer events and takes less than restingProcessorMs, at most tries of
    // them; the last one measured. Work that ends (a page's
    // files read in the background, a clock label's turn of the minute) lets one second rest; a
    // layout that answers itself never does.
    Idle restingSecond(int tries = 5);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_requests = 0;
    int m_resizes = 0;
    int m_timerEvents = 0;
    QMap<QString, int> m_receivers;
    QMap<QString, int> m_timerReceivers;
};
