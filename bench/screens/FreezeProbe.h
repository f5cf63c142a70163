#pragma once

// What the user feels of an action, seen from the GUI thread itself: a precise 1 ms timer ticks
// on the thread, and the lateness of a tick is a freeze (a frame is 16 ms). The action runs from
// the event loop, as a click or a key press would, and the measurement goes on until the page is
// quiet: the action's own end (an answer arrived, a list filled) has come, and then the thread
// has done no work of its own for a while. Everything the action only queued counts: a list
// view's batched layouts, editors filled in later turns, fade-ins, layout requests and redraws.
//
// Work is told from idling by the thread's own CPU time between two ticks, not by the clock: on
// a machine with other work running the thread may wait for a core, which makes ticks late (the
// user feels that too, so it stays in the freeze) but is no work of the page's, and must not keep
// the page from being quiet. So there are two figures of the longest freeze: by the clock, with
// the machine's waits, and by the thread's own CPU time between two ticks, which is what the
// freeze would be on an idle machine and what the program's code decides.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace FreezeProbe {

using namespace std::chrono_literals;

struct Figures {
    double workMs = 0;     // the longest stretch of the thread's own work: its CPU time between two ticks
    double stallMs = 0;    // the longest lateness of a tick: the longest freeze, the machine's waits included
    double stallCpuMs = 0; // the GUI thread's CPU time within that freeze
    double quietMs = 0;    // from the action until the last work it caused had ended
    double busyMs = 0;     // the GUI thread's CPU time in all of that work
    bool quiet = false;    // false: still busy, or not done, when the limit came
};

// When an action counts as over.
struct Until {
    // done: the action's own end, asked at every tick (keep it cheap: its time is not counted);
    // none: the action ends with the work it caused. calm: how long the thread stays idle after
    // the last work before the page counts as quiet, longer than any pause between turns of work
    // a page schedules.
    Until(std::function<bool()> done = {}, std::chrono::milliseconds calm = 400ms,
          std::chrono::milliseconds limit = 60s)
        : done(std::move(done)), calm(calm), limit(limit) {}
    std::function<bool()> done;
    std::chrono::milliseconds calm;
    std::chrono::milliseconds limit;
};

inline qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A gap between two ticks in which the thread spent more than this of its own time did work:
// a tick alone costs some microseconds.
constexpr qint64 workNs = 300'000;

// With DOVENRIK_BENCH_TRACE set, which events the work of a measurement went to: the thread's
// CPU time from the start of one event to the start of the next is put down to the first, and
// the longest are printed (to find what to mend, not a figure of the benchmark).
class EventTrace : public QObject {
public:
    EventTrace() {
        if (qEnvironmentVariableIsEmpty("DOVENRIK_BENCH_TRACE")) return;
        m_on = true;
        QCoreApplication::instance()->installEventFilter(this);
        m_lastCpu = threadCpuNs();
    }
    ~EventTrace() override {
        if (!m_on) return;
        note(QString());
        std::sort(m_longest.begin(), m_longest.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (int i = 0; i < m_longest.size() && i < 8; ++i)
            std::fprintf(stderr, "    %7.1f ms  %s\n", double(m_longest[i].first) / 1e6, qPrintable(m_longest[i].second));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        QString what = QString::fromLatin1(watched->metaObject()->className());
        if (!watched->objectName().isEmpty()) what += QLatin1Char('#') + watched->objectName();
        for (QObject *up = watched->parent(), *count = nullptr; up && !count; up = up->parent())
            if (!up->objectName().isEmpty() || up->metaObject()->className() != QByteArray("QWidget")) {
                what += QStringLiteral(" in ") + QString::fromLatin1(up->metaObject()->className());
                if (!up->objectName().isEmpty()) what += QLatin1Char('#') + up->objectName();
                count = up;
            }
        note(what + QStringLiteral(" · ") + QString::number(int(event->type())));
        return false;
    }

private:
    void note(const QString &next) {
        const qint64 cpu = threadCpuNs();
        if (!m_current.isEmpty() && cpu - m_lastCpu > 200'000) {
            m_longest.append({cpu - m_lastCpu, m_current});
            if (m_longest.size() > 64) {
                std::sort(m_longest.begin(), m_longest.end(),
                          [](const auto &a, const auto &b) { return a.first > b.first; });
                m_longest.resize(16);
            }
        }
        m_current = next;
        m_lastCpu = threadCpuNs();
    }

    bool m_on = false;
    qint64 m_lastCpu = 0;
    QString m_current;
    QList<std::pair<qint64, QString>> m_longest;
};

inline Figures measure(const std::function<void()> &action, const Until &until = {}, bool traced = true) {
    const std::unique_ptr<EventTrace> trace = traced ? std::make_unique<EventTrace>() : nullptr;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 lastCpu = threadCpuNs();
    qint64 startedAt = 0;
    qint64 lastWorkAt = 0;
    bool started = false;
    bool done = false;
    Figures figures;
    qint64 longest = 0;
    qint64 longestCpu = 0;
    qint64 longestWork = 0;
    qint64 busy = 0;
    QEventLoop loop;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (started) {
            const qint64 late = now - last - 1'000'000;
            if (late > longest) {
                longest = late;
                longestCpu = cpu - lastCpu;
            }
            longestWork = std::max(longestWork, cpu - lastCpu);
            if (cpu - lastCpu > workNs) {
                lastWorkAt = now;
                busy += cpu - lastCpu;
            }
            if (!done) done = !until.done || until.done();
            if (done && now - lastWorkAt >= std::chrono::nanoseconds(until.calm).count()) {
                figures.quiet = true;
                loop.quit();
            }
        }
        // What the check itself cost belongs to neither the next gap nor the page.
        last = clock.nsecsElapsed();
        lastCpu = threadCpuNs();
    });
    // A few ticks before the action, so the first gap measured is one of the action's.
    QTimer start;
    start.setSingleShot(true);
    start.setTimerType(Qt::PreciseTimer);
    QObject::connect(&start, &QTimer::timeout, [&] {
        started = true;
        startedAt = clock.nsecsElapsed();
        lastWorkAt = startedAt;
        last = startedAt;
        lastCpu = threadCpuNs();
        action();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    ticks.start();
    start.start(20);
    limit.start(until.limit + 20ms);
    loop.exec();
    ticks.stop();
    figures.workMs = double(longestWork) / 1e6;
    figures.stallMs = double(std::max<qint64>(longest, 0)) / 1e6;
    figures.stallCpuMs = double(longestCpu) / 1e6;
    figures.quietMs = double(std::max<qint64>(lastWorkAt - startedAt, 0)) / 1e6;
    figures.busyMs = double(busy) / 1e6;
    return figures;
}

// Waits until what showing or changing a screen queued has run, so the next action starts from a
// screen at rest.
inline void settle(std::chrono::milliseconds calm = 200ms) {
    measure([] {}, Until({}, calm, 30s), false);
}

// Whether a benchmark's part named on the command line should run: all of them when none is named.
inline bool runs(const char *part) {
    QStringList only;
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        if (!argument.startsWith(QLatin1String("--"))) only << argument;
    return only.isEmpty() || only.contains(QLatin1String(part));
}

} // namespace FreezeProbe
