#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QtGlobal>

#include <compare>

// A point in time held to the microsecond. QDateTime keeps only milliseconds, which would make
// a record read back from history.jsonl differ from the one that was written.
class Timestamp {
public:
    constexpr Timestamp() = default;
    static constexpr Timestamp fromMicroseconds(qint64 microseconds) { return Timestamp(microseconds); }
    // Seconds since 1970 as a float, rounded to the nearest microsecond (halves away from zero).
    static Timestamp fromSecondsSince1970(double seconds);
    static Timestamp fromDateTime(const QDateTime &dateTime);
    static Timestamp now();

    constexpr qint64 microsecondsSince1970() const { return m_microseconds; }
    double secondsSince1970() const { return double(m_microseconds) / 1'000'000.0; }
    // Millisecond precision only: for display and calendar arithmetic, never for storage.
    QDateTime toDateTime() const;

    Timestamp addSeconds(double seconds) const;
    // Seconds from other to this one.
    double secondsSince(Timestamp other) const { return double(m_microseconds - other.m_microseconds) / 1'000'000.0; }

    constexpr auto operator<=>(const Timestamp &) const = default;

private:
    constexpr explicit Timestamp(qint64 microseconds) : m_microseconds(microseconds) {}
    qint64 m_microseconds = 0;
};

inline size_t qHash(Timestamp t, size_t seed = 0) { return ::qHash(t.microsecondsSince1970(), seed); }
