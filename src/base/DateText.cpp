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

} // namespace DateText
