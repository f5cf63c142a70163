#include "base/DateText.h"

namespace DateText {

namespace {
QLocale &displayLocaleValue() {
    static QLocale locale(QLocale::Korean, QLocale::SouthKorea);
    return locale;
}

// A locale's own format, in fields QLocale knows. Taiwan's short forms carry CLDR's day period
// "B" ("上午", "下午"), which QLocale does not read and would print as a letter: "B2:05".
// Outside quotes it becomes Qt's morning/afternoon field, which says the same thing there.
QString knownFields(const QString &format) {
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u'B')
            kept += QLatin1String("AP");
        else
            kept += c;
    }
    return kept;
}

// A long date format without its weekday field and the separator that joins it to the rest:
// "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy", "yyyy년 M월 d일 dddd" becomes "yyyy년 M월 d일".
QString withoutWeekday(const QString &format) {
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u'd' && format.mid(i, 4) == QLatin1String("dddd")) {
            i += 3;
            continue;
        }
        kept += c;
    }
    // What joined the weekday is left at either end: ", " before the month, " " after the day.
    qsizetype start = 0, end = kept.size();
    const auto joiner = [](QChar c) { return c == u' ' || c == u',' || c == u'\u3001' || c == u'\uFF0C'; };
    while (start < end && joiner(kept.at(start))) ++start;
    while (end > start && joiner(kept.at(end - 1))) --end;
    return kept.mid(start, end - start);
}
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
    return locale.toString(time, knownFields(locale.timeFormat(QLocale::ShortFormat)));
}

QString shortDateTime(const QDateTime &instant) {
    const QLocale locale = displayLocale();
    return locale.toString(instant.toLocalTime(), knownFields(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString abbreviatedDateTime(const QDateTime &instant) {
    const QLocale locale = displayLocale();
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy"))) dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QDateTime local = instant.toLocalTime();
    return locale.toString(local.date(), dateFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), knownFields(locale.timeFormat(QLocale::ShortFormat)));
}

QString dayInText(const QDate &date) {
    const QLocale locale = displayLocale();
    return locale.toString(date, withoutWeekday(locale.dateFormat(QLocale::LongFormat)));
}

QString decimal(double value, int fractionDigits) { return displayLocale().toString(value, 'f', fractionDigits); }

} // namespace DateText
