#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <chrono>
#include <optional>

// Dates as the program's own files store them (the history, the job queue, fingerprints):
// UTC ISO 8601 with exactly six fraction digits ("2026-12-16T20:57:27.123456Z"), held to the
// microsecond so that a date read back equals the one written; and the one reader of the dates
// web services send.
namespace IsoDate {

using Micros = std::chrono::sys_time<std::chrono::microseconds>;

inline Micros now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// "2024-03-04T05:06:07.000123Z".
QString format(Micros time);
// "2024-03-04T05:06:07Z": whole seconds, the fraction dropped, as the inspection files store them.
QString formatWholeSeconds(Micros time);
// Reads "yyyy-MM-ddTHH:mm:ss.ffffffZ", the same without a fraction, and (for files written by
// hand or by other tools) 1 to 9 fraction digits, rounded to the microsecond, and "+hhmm" or
// "+hh:mm" offsets; a text without a zone is UTC. Nothing when the text is none of these.
std::optional<Micros> parse(const QString &text);
// A date-time as App Store Connect, the developer portal and Google Play send it: the form above
// with 1 to 9 fraction digits or none, and a zone that must be there, "Z", "+hh:mm" or "+hhmm"
// (the portal writes "+0000"). Nothing for any other text, an empty one included.
std::optional<QDateTime> internetDate(const QString &text);
// A date given as seconds since 1970 in a float, rounded to the nearest microsecond with halves
// away from zero (a fraction that rounds to a whole second carries into the next second).
Micros fromSeconds(double seconds);

// The localized description of a date that did not read.
QString errorText(const QString &text);

inline QJsonValue toJson(Micros time) { return format(time); }
// Nothing for a missing value, a non-text or a text that is not a date.
std::optional<Micros> fromJson(const QJsonValue &value);

QDateTime toDateTime(Micros time); // loses the sub-millisecond part
Micros fromDateTime(const QDateTime &time);

} // namespace IsoDate
