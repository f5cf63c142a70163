#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// How long ago (or until when) a date is, in words: "지금", "5분 전", "어제", "3주 전", "작년",
// "2일 후"… The largest calendar unit that differs is named, as the system's relative date
// format does with named days, in local time: in now's time zone when now is in one (see
// zonedNow). No date gives the empty text.
QString relativeDateText(const std::optional<QDateTime> &date, const QDateTime &now = QDateTime::currentDateTime());

// now in the machine's time zone, its rules read once: a list words its rows' dates from it, and
// moving a date into it costs no look-up of the system's zone, as moving one into local time
// does at each date.
QDateTime zonedNow(const QDateTime &now = QDateTime::currentDateTimeUtc());
// date at the same instant in now's time zone, or in local time for a now that has none.
QDateTime inZoneOf(const QDateTime &date, const QDateTime &now);
