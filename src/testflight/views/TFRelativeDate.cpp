#include "testflight/views/TFRelativeDate.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>
#include <chrono>

namespace {
struct TFRelativeDateTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTestFlightSection)
};

// Whole calendar months from one local date-time to a later one, counting a month only once its
// day and time of day are reached.
qint64 tfWholeMonths(const QDateTime &from, const QDateTime &to) {
    qint64 months = qint64(to.date().year() - from.date().year()) * 12 + (to.date().month() - from.date().month());
    if (months > 0 && from.addMonths(int(std::min<qint64>(months, 1'000'000))) > to) --months;
    return std::max<qint64>(0, months);
}
} // namespace

QDateTime zonedNow(const QDateTime &now) {
    return now.toTimeZone(QTimeZone::systemTimeZone());
}

QDateTime inZoneOf(const QDateTime &date, const QDateTime &now) {
    return now.timeSpec() == Qt::TimeZone ? date.toTimeZone(now.timeZone()) : date.toLocalTime();
}

QString relativeDateText(const std::optional<QDateTime> &date, const QDateTime &now) {
    if (!date || !date->isValid() || !now.isValid()) return QString();
    const QDateTime here = now.timeSpec() == Qt::TimeZone ? now : now.toLocalTime();
    const QDateTime then = inZoneOf(*date, here);
    const bool past = then <= here;
    const QDateTime from = past ? then : here;
    const QDateTime to = past ? here : then;

    if (const qint64 months = tfWholeMonths(from, to); months >= 12) {
        const int years = int(std::min<qint64>(months / 12, 100'000));
        if (years == 1) return past ? TFRelativeDateTexts::tr("작년") : TFRelativeDateTexts::tr("내년");
        return past ? TFRelativeDateTexts::tr("%n년 전", nullptr, int(years))
                    : TFRelativeDateTexts::tr("%n년 후", nullptr, int(years));
    } else if (months >= 1) {
        if (months == 1) return past ? TFRelativeDateTexts::tr("지난달") : TFRelativeDateTexts::tr("다음 달");
        return past ? TFRelativeDateTexts::tr("%n개월 전", nullptr, int(months))
                    : TFRelativeDateTexts::tr("%n개월 후", nullptr, int(months));
    }
    const qint64 seconds = from.secsTo(to);
    const qint64 days = seconds / 86'400;
    if (days >= 7) {
        const qint64 weeks = days / 7;
        if (weeks == 1) return past ? TFRelativeDateTexts::tr("지난주") : TFRelativeDateTexts::tr("다음 주");
        return past ? TFRelativeDateTexts::tr("%n주 전", nullptr, int(weeks))
                    : TFRelativeDateTexts::tr("%n주 후", nullptr, int(weeks));
    }
    if (days >= 1) {
        if (days == 1) return past ? TFRelativeDateTexts::tr("어제") : TFRelativeDateTexts::tr("내일");
        if (days == 2) return past ? TFRelativeDateTexts::tr("그저께") : TFRelativeDateTexts::tr("모레");
        return past ? TFRelativeDateTexts::tr("%n일 전", nullptr, int(days))
                    : TFRelativeDateTexts::tr("%n일 후", nullptr, int(days));
    }
    if (const qint64 hours = seconds / 3600; hours >= 1)
        return past ? TFRelativeDateTexts::tr("%n시간 전", nullptr, int(hours))
                    : TFRelativeDateTexts::tr("%n시간 후", nullptr, int(hours));
    if (const qint64 minutes = seconds / 60; minutes >= 1)
        return past ? TFRelativeDateTexts::tr("%n분 전", nullptr, int(minutes))
                    : TFRelativeDateTexts::tr("%n분 후", nullptr, int(minutes));
    if (seconds >= 1)
        return past ? TFRelativeDateTexts::tr("%n초 전", nullptr, int(seconds))
                    : TFRelativeDateTexts::tr("%n초 후", nullptr, int(seconds));
    return TFRelativeDateTexts::tr("지금");
}

TFRelativeClock::TFRelativeClock(QObject *context, std::function<void()> ticked,
                                 std::function<bool(const QDateTime &)> fresh)
    : m_context(context), m_ticked(std::move(ticked)), m_fresh(std::move(fresh)), m_now(zonedNow()) {}

void TFRelativeClock::read() {
    m_now = zonedNow(m_clock());
    if (m_next) m_next->cancel();
    m_next = m_timers->after(m_fresh(m_now) ? std::chrono::seconds(1) : std::chrono::minutes(1), m_context, [this] {
        read();
        m_ticked();
    });
}

void TFRelativeClock::use(std::function<QDateTime()> now, std::shared_ptr<Timers> timers) {
    m_clock = std::move(now);
    m_timers = std::move(timers);
    read();
    m_ticked();
}
