#include "base/CalendarDay.h"

#include "base/TextRules.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

std::optional<QDate> gregorianDate(qint64 year, qint64 month, qint64 day) {
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max() || month < 1
        || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const QDate date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The locale's long date format without the weekday and the separator that went with it: the
// long date the program shows is "2025년 3월 7일" / "March 7, 2025", while Qt's long format
// also names the day of the week.
QString longFormatWithoutWeekday(const QLocale &locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{3,4}[,.]?\\s*"));
    format.remove(weekday);
    return format;
}

// Separators left dangling at the end once a part of the format was cut away.
QString withoutTrailingSeparators(QString format) {
    format = format.trimmed();
    while (!format.isEmpty() && (format.endsWith(u',') || format.endsWith(u'/') || format.endsWith(u'-')))
        format = format.chopped(1).trimmed();
    return format;
}

} // namespace

std::optional<CalendarDay> CalendarDay::fromString(const QString &text) {
    const QStringList pieces = TextRules::trimmed(text).split(u'-', Qt::KeepEmptyParts);
    if (pieces.size() != 3 || pieces[0].size() != 4 || pieces[1].size() != 2 || pieces[2].size() != 2)
        return std::nullopt;
    const auto year = TextRules::strictInteger(pieces[0], TextRules::IntegerSign::refused);
    const auto month = TextRules::strictInteger(pieces[1], TextRules::IntegerSign::refused);
    const auto day = TextRules::strictInteger(pieces[2], TextRules::IntegerSign::refused);
    if (!year || !month || !day)
        return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    // QDate rejects days that do not exist rather than rolling them into the next month.
    if (!gregorianDate(*year, *month, *day))
        return std::nullopt;
    return CalendarDay{*year, *month, *day};
}

CalendarDay CalendarDay::fromDate(const QDateTime &instant) {
    const QDate date = instant.toUTC().date();
    if (!date.isValid())
        return CalendarDay{1970, 1, 1};
    return CalendarDay{date.year(), date.month(), date.day()};
}

QDateTime CalendarDay::date() const {
    const auto valid = gregorianDate(year, month, day);
    return QDateTime(valid.value_or(QDate(1970, 1, 1)), QTime(0, 0), QTimeZone::utc());
}

QString CalendarDay::formatted(const QLocale &locale) const {
    const QString format = withoutTrailingSeparators(longFormatWithoutWeekday(locale));
    return locale.toString(date().date(), format.isEmpty() ? QStringLiteral("MMMM d, yyyy") : format);
}

QString CalendarDay::shortText(const QLocale &locale) const {
    // Qt has no date-template lookup; derive month-and-day from the locale's long format by
    // dropping the year and the weekday with the separators that belonged to them.
    QString format = longFormatWithoutWeekday(locale);
    static const QRegularExpression year(QStringLiteral("[,.]?\\s*y+\\s*(년|年|г\\.)?[,.]?"));
    format.remove(year);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    format = withoutTrailingSeparators(format);
    if (format.isEmpty())
        format = QStringLiteral("MMM d");
    return locale.toString(date().date(), format);
}

QString CalendarDay::description() const {
    return QString::asprintf("%04lld-%02lld-%02lld", static_cast<long long>(year), static_cast<long long>(month),
                             static_cast<long long>(day));
}
