#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates and numbers as the program writes them for people: dates always in the machine's current
// time zone and the Gregorian calendar. Everything shown beside the program's texts is written
// here in the display language's forms, so a screen never mixes "3.0" with "123,5 kB".
namespace DateText {

// "2026-01-02": the day of an expiry, a validity end, a backup folder or a dated folder. Western
// digits whatever the locale, so the text reads the same in every language and sorts by date.
QString day(const QDateTime &instant);

// "2026-01-02 14:06": a moment to the minute, seconds cut off rather than rounded into the
// minute. The history and the job panel write it with Western digits (the default); the install
// pages take the page reader's locale, whose digits may differ.
QString minute(const QDateTime &instant, const QLocale &locale = QLocale::c());

// The locale of the language the program's texts are shown in: Korean, the language they are
// written in, unless start-up names the locale of another language whose catalogue it installed.
// The process locale never decides: under LANG=C a Korean text would otherwise carry
// "17 Dec 2026". Set once at start-up, before any other thread reads it.
QLocale displayLocale();
void setDisplayLocale(const QLocale &locale);

// The display locale's short forms ("26. 12. 17.", "오후 2:05", both), for a date or a moment
// shown beside the program's texts; a moment in the machine's current time zone.
QString shortDate(const QDate &date);
QString shortTime(const QTime &time);
QString shortDateTime(const QDateTime &instant);
// The short date with the whole year, then the short time ("2026. 12. 17. 오후 2:05"): a moment
// shown on its own, where a two-digit year would leave the century to guess.
QString abbreviatedDateTime(const QDateTime &instant);
// A day inside a sentence, in the display locale's long form without the weekday ("2026년 8월
// 31일", "August 31, 2026", "31 de agosto de 2026"): a numeric date reads as code in prose.
QString dayInText(const QDate &date);

// A number with exactly fractionDigits digits after the display locale's decimal sign ("3.0",
// "3,0"), grouped as the locale groups.
QString decimal(double value, int fractionDigits);

} // namespace DateText
