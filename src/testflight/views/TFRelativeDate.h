#pragma once

#include "platform/Timers.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// How long ago (or until when) a date is, in words: "지금", "5분 전", "어제", "3주 전", "작년",
// "2일 후"… The largest calendar unit that differs is named, as the system's relative date
// format does with named days, in local time: in now's time zone when now is in one (see
// zonedNow). No date gives the empty text.
QString relativeDateText(const std::optional<QDateTime> &date, const QDateTime &now = QDateTime::currentDateTime());

// now in the machine's time zone, its rules read once: a list words its rows' dates from it, and
// moving a date into it costs no look-up of the system's zone, as moving one into local time
// does at each date.
QDateTime zonedNow(const QDateTime &now = QDateTime::currentDateTimeUtc());
// date at the same instant in now's time zone, or in local time for a now that has none.
QDateTime inZoneOf(const QDateTime &date, const QDateTime &now);

// The moment a list words its rows' dates as, so the rows are measured and drawn from texts made
// once for it rather than from the clock and the time zone at each: now in the machine's time
// zone, read when the list's rows change and at each tick, which comes a second on while one of
// the rows' dates is under a minute from now (its wording moves on by the second) and a minute
// on otherwise.
class TFRelativeClock {
public:
    // ticked: what the list does when the clock has moved on (words its rows anew, draws the
    // rows in sight again); fresh: whether a date of its rows is under a minute from a moment.
    TFRelativeClock(QObject *context, std::function<void()> ticked, std::function<bool(const QDateTime &)> fresh);
    const QDateTime &now() const { return m_now; }
    // Reads the clock, and sets the next tick from it.
    void read();
    // The clock and the timers that tick it: the system's unless a test gives its own. Reads the
    // clock and ticks.
    void use(std::function<QDateTime()> now, std::shared_ptr<Timers> timers);

private:
    QObject *m_context;
    std::function<void()> m_ticked;
    std::function<bool(const QDateTime &)> m_fresh;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    std::shared_ptr<Timers> m_timers = Timers::system();
    std::shared_ptr<Timers::Call> m_next;
    QDateTime m_now;
};
