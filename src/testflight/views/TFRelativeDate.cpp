#include "testflight/views/TFRelativeDate.h"

#include <QCoreApplication>

#include <algorithm>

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

QString relativeDateText(const std::optional<QDateTime> &date, const QDateTime &now) {
    if (!date || !date->isValid() || !now.isValid()) return QString();
    const QDateTime then = date->toLocalTime();
    const QDateTime here = now.toLocalTime();
    const bool past = then <= here;
    const QDateTime from = past ? then : here;
    const QDateTime to = past ? here : then;
    using T = TFRelativeDateTexts;

    if (const qint64 months = tfWholeMonths(from, to); months >= 12) {
        const int years = int(std::min<qint64>(months / 12, 100'000));
        if (years == 1) return past ? T::tr("작년") : T::tr("내년");
        return past ? T::tr("%1년 전").arg(years) : T::tr("%1년 후").arg(years);
    } else if (months >= 1) {
        if (months == 1) return past ? T::tr("지난달") : T::tr("다음 달");
        return past ? T::tr("%1개월 전").arg(months) : T::tr("%1개월 후").arg(months);
    }
    const qint64 seconds = from.secsTo(to);
    const qint64 days = seconds / 86'400;
    if (days >= 7) {
        const qint64 weeks = days / 7;
        if (weeks == 1) return past ? T::tr("지난주") : T::tr("다음 주");
        return past ? T::tr("%1주 전").arg(weeks) : T::tr("%1주 후").arg(weeks);
    }
    if (days >= 1) {
        if (days == 1) return past ? T::tr("어제") : T::tr("내일");
        if (days == 2) return past ? T::tr("그저께") : T::tr("모레");
        return past ? T::tr("%1일 전").arg(days) : T::tr("%1일 후").arg(days);
    }
    if (const qint64 hours = seconds / 3600; hours >= 1)
        return past ? T::tr("%1시간 전").arg(hours) : T::tr("%1시간 후").arg(hours);
    if (const qint64 minutes = seconds / 60; minutes >= 1)
        return past ? T::tr("%1분 전").arg(minutes) : T::tr("%1분 후").arg(minutes);
    if (seconds >= 1) return past ? T::tr("%1초 전").arg(seconds) : T::tr("%1초 후").arg(seconds);
    return T::tr("지금");
}
