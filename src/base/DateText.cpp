#include "base/DateText.h"

namespace DateText {

namespace {
QLocale &displayLocaleValue() {
    static QLocale locale(QLocale::Korean, QLocale::SouthKorea);
    return locale;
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

QString shortTime(const QTime &time) { return displayLocale().toString(time, QLocale::ShortFormat); }

QString shortDateTime(const QDateTime &instant) {
    return displayLocale().toString(instant.toLocalTime(), QLocale::ShortFormat);
}

QString abbreviatedDateTime(const QDateTime &instant) {
    const QLocale locale = displayLocale();
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy"))) dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QDateTime local = instant.toLocalTime();
    return locale.toString(local.date(), dateFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

} // namespace DateText
