#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QLocale>
#include <QString>

#include <compare>
#include <optional>

// A date without a time of day. Every conversion to and from an instant uses the Gregorian
// calendar in UTC, so a day never shifts with the user's time zone.
struct CalendarDay {
    qint64 year = 1970;
    qint64 month = 1;
    qint64 day = 1;

    // "yyyy-MM-dd" after trimming blanks and line breaks; nullopt for anything else, including
    // days that do not exist (2023-02-29).
    static std::optional<CalendarDay> fromString(const QString &text);
    // The UTC day on which the instant falls.
    static CalendarDay fromDate(const QDateTime &instant);

    // 00:00:00 UTC of the day; 1970-01-01 00:00:00 UTC for a day that cannot exist.
    QDateTime date() const;
    // Long date in the locale without the weekday ("2025년 3월 7일", "March 7, 2025"), no time.
    QString formatted(const QLocale &locale) const;
    // Month and day in the locale's short form ("3월 7일", "Mar 7").
    QString shortText(const QLocale &locale) const;
    // "%04d-%02d-%02d"
    QString description() const;

    friend bool operator==(const CalendarDay &, const CalendarDay &) = default;
    friend auto operator<=>(const CalendarDay &, const CalendarDay &) = default;
};

inline size_t qHash(const CalendarDay &d, size_t seed = 0) { return qHashMulti(seed, d.year, d.month, d.day); }
