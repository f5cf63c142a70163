#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates as the program writes them for people, always in the machine's current time zone and
// the Gregorian calendar.
namespace DateText {

// "2026-01-02": the day of an expiry, a validity end, a backup folder or a dated folder. Western
// digits whatever the locale, so the text reads the same in every language and sorts by date.
QString day(const QDateTime &instant);

// "2026-01-02 14:06": a moment to the minute, seconds cut off rather than rounded into the
// minute. The history and the job panel write it with Western digits (the default); the install
// pages take the page reader's locale, whose digits may differ.
QString minute(const QDateTime &instant, const QLocale &locale = QLocale::c());

} // namespace DateText
