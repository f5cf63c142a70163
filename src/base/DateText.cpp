#include "base/DateText.h"

namespace DateText {

namespace {
QLocale &displayLocaleValue() {
    static QLocale locale(QLocale::Korean, QLocale::SouthKorea);
    return locale;
}

// Qt 6.4 takes some locales' time formats from CLDR with its flexible day period, "B"
// (Traditional Chinese: "Bh:mm"), which its own formatter does not know: it wrote the letter
// and a 24-hour hour, "B15:07". Its AM/PM marker is the nearest form it knows: "下午3:07".
QString withKnownDayPeriod(QString format) {
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && format[i] == QLatin1Char('B')) {
            qsizetype end = i;
            while (end < format.size() && format[end] == QLatin1Char('B')) ++end;
            format.replace(i, end - i, QStringLiteral("AP"));
            ++i;
        }
    }
    return format;
}

QString shortTimeFormat(const QLocale &locale) { return withKnownDayPeriod(locale.timeFormat(QLocale::ShortFormat)); }
} // namespace

QString day(const QDateTime &instant) {
    return QLocale::c().toString(instant.toLocalTime().date(), QStringLiteral("yyyy-MM-dd"));
}

QString minute(const QDateTime &instant, const QLocale &locale) {
    return locale.toString(instant.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
}

QLocale displayLocale() { return displayLocaleValue(); }

void setDisplayLocale(const QLocale &locale) { displayLocaleValue() = locale; }

QString shortDate(const QDate &date) { return displayLocale().toString(date, QLocale::ShortFormat); }

QString shortTime(const QTime &time) {
    const QLocale locale = displayLocale();
    return locale.toString(time, shortTimeFormat(locale));
}

QString shortDateTime(const QDateTime &instant) {
    const QLocale locale = displayLocale();
    return locale.toString(instant.toLocalTime(), withKnownDayPeriod(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString abbreviatedDateTime(const QDateTime &instant) {
    const QLocale locale = displayLocale();
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy"))) dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QDateTime local = instant.toLocalTime();
    return locale.toString(local.date(), dateFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), shortTimeFormat(locale));
}

} // namespace DateText
