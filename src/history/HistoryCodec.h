#pragma once

#include "jobs/IsoDate.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The JSON form of the history's lines: compact output with keys in ascending order at every
// level, slashes written as they are, and dates as UTC texts with exactly six fraction digits,
// held to the microsecond (the same text as IsoDate's, which the job queue's file uses).
namespace HistoryCodec {

// "2024-03-04T05:06:07.000123Z".
QString dateText(IsoDate::Micros date);
// Reads "yyyy-MM-ddTHH:mm:ss.ffffffZ", the same without a fraction, and (for files written by
// hand or by other tools) 1 to 9 fraction digits, rounded to the microsecond, and "+hhmm" or
// "+hh:mm" offsets; a text without a zone is UTC. Nothing when the text is none of these.
std::optional<IsoDate::Micros> parseDate(const QString &text);
// A date given as seconds since 1970 in a float, rounded to the nearest microsecond with halves
// away from zero (a fraction that rounds to a whole second carries into the next second).
IsoDate::Micros dateFromSeconds(double seconds);

// The localized description of a date that did not read.
QString dateErrorText(const QString &text);

inline QJsonValue dateValue(IsoDate::Micros date) { return dateText(date); }
// Nothing for a missing value, a non-text or a text that is not a date.
std::optional<IsoDate::Micros> dateFromJson(const QJsonValue &value);

// One JSON object as compact UTF-8 without a trailing line feed. QJsonObject keeps its keys
// sorted, so this is the sorted-key form; control characters in texts are escaped, so the result
// never spans two lines.
QByteArray encodeCompact(const QJsonObject &object);

} // namespace HistoryCodec
