#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// Dates as the program's own JSON files store them: UTC ISO 8601 with six fraction digits
// ("2026-12-16T20:57:27.123456Z"). File times are kept to the microsecond so that a date read
// back equals the one written.
namespace IsoDate {

using Micros = std::chrono::sys_time<std::chrono::microseconds>;

inline Micros now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

QString format(Micros time);
// With or without a fraction (any number of digits, cut to microseconds), "Z" or an offset.
std::optional<Micros> parse(const QString &text);

QDateTime toDateTime(Micros time); // loses the sub-millisecond part
Micros fromDateTime(const QDateTime &time);

} // namespace IsoDate
