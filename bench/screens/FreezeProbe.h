#pragma once

// How long the GUI thread could not answer while an action ran: a precise 1 ms timer ticks on the
// thread, and the longest lateness of a tick is the freeze the user sees (a frame is 16 ms).
// The action runs from the event loop, as a click or a key press would, and the loop keeps
// running for a while afterwards, so what the action only queued (a redraw, a model reset) is
// measured too.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace FreezeProbe {

// The longest freeze, in milliseconds, while action and what it queued ran, from the action
// until done() holds (checked at each tick) and settle after it. done() has limit to come true.
inline double measureUntil(const std::function<void()> &action, const std::function<bool()> &done,
                           std::chrono::milliseconds settle = std::chrono::milliseconds(400),
                           std::chrono::milliseconds limit = std::chrono::minutes(2)) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    bool started = false;
    bool settling = false;
    QEventLoop loop;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (started)
            longest = std::max(longest, now - last - 1'000'000);
        last = now;
        if (started && !settling && done && done()) {
            settling = true;
            QTimer::singleShot(settle, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        }
    });
    ticks.start();
    // A few ticks before the action, so the first gap measured is one of the action's.
    QTimer::singleShot(20, Qt::PreciseTimer, &loop, [&] {
        started = true;
        last = clock.nsecsElapsed();
        action();
        if (!done) {
            settling = true;
            QTimer::singleShot(settle, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
    ticks.stop();
    return double(std::max<qint64>(longest, 0)) / 1e6;
}

// The longest freeze, in milliseconds, while action and what it queued ran.
inline double measure(const std::function<void()> &action,
                      std::chrono::milliseconds settle = std::chrono::milliseconds(400)) {
    return measureUntil(action, {}, settle);
}

// Runs what showing or changing a screen queued (layouts, deferred content), so the next action
// starts from a screen at rest.
inline void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Whether a benchmark's part named on the command line should run: all of them when none is named.
inline bool runs(const char *part) {
    const QStringList only = QCoreApplication::arguments().mid(1);
    return only.isEmpty() || only.contains(QLatin1String(part));
}

// One row of a screen benchmark's table: what was done, on how much data, and the freeze.
inline void print(const char *screen, const char *action, int size, double freezeMs) {
    std::printf("%-28s %-28s %8d %10.1f ms\n", screen, action, size, freezeMs);
    std::fflush(stdout);
}

} // namespace FreezeProbe
