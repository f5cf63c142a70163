#include "platform/IsoDate.h"

#include <QCoreApplication>
#include <QDate>
#include <QTimeZone>

#include <cmath>

namespace IsoDate {

using namespace std::chrono;

namespace {

constexpr qint64 microsPerSecond = 1'000'000;

qint64 floorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Reads exactly count ASCII digits at pos; -1 when anything else is there.
int digits(const QString &text, qsizetype pos, int count) {
    if (pos < 0 || text.size() - pos < count)
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text.at(pos + i);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

// Both directions by hand on whole microseconds: QDateTime's parser asks the system time zone
// on every call (a file lookup each), which made reading a full history ten times slower.
namespace {

QString formatted(Micros date, bool withFraction) {
    const qint64 micros = date.time_since_epoch().count();
    const qint64 seconds = floorDiv(micros, microsPerSecond);
    const qint64 fraction = micros - seconds * microsPerSecond;
    const qint64 days = floorDiv(seconds, 86400);
    const qint64 secondOfDay = seconds - days * 86400;
    const QDate day = QDate(1970, 1, 1).addDays(days);
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", day.year(), day.month(), day.day(),
                                     int(secondOfDay / 3600), int(secondOfDay / 60 % 60), int(secondOfDay % 60));
    if (withFraction)
        text += QString::asprintf(".%06d", int(fraction));
    return text + QLatin1Char('Z');
}

} // namespace

QString format(Micros date) { return formatted(date, true); }

QString formatWholeSeconds(Micros date) { return formatted(date, false); }

namespace {

// The one reader of date texts; a service's text must name its zone, a file's may leave it out.
std::optional<Micros> read(const QString &text, bool zoneRequired) {
    // yyyy-MM-ddTHH:mm:ss
    if (text.size() < 19 || text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u'T' || text.at(13) != u':' ||
        text.at(16) != u':')
        return std::nullopt;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), dayOfMonth = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // "24:00:00" is refused: RFC 3339, the form every one of the services documents, has hours
    // 00 to 23 only, none of them sends the end-of-day form, and a refused date shows as none
    // rather than as midnight of another day. Leap seconds ("60") are refused for the same reason.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QDate day(year, month, dayOfMonth);
    if (!day.isValid())
        return std::nullopt;

    qsizetype pos = 19;
    qint64 fraction = 0;
    if (pos < text.size() && text.at(pos) == u'.') {
        ++pos;
        int count = 0;
        qint64 scaled = 0;
        int roundDigit = 0;
        while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
            const int d = text.at(pos).unicode() - u'0';
            if (count < 6)
                scaled = scaled * 10 + d;
            else if (count == 6)
                roundDigit = d;
            ++count;
            ++pos;
        }
        if (count == 0 || count > 9)
            return std::nullopt;
        for (int i = count; i < 6; ++i)
            scaled *= 10;
        if (roundDigit >= 5)
            ++scaled;
        fraction = scaled;
    }

    qint64 offsetSeconds = 0;
    if (zoneRequired && pos == text.size()) return std::nullopt;
    if (pos < text.size()) {
        const QChar zone = text.at(pos);
        if (zone == u'Z') {
            ++pos;
        } else if (zone == u'+' || zone == u'-') {
            const int oh = digits(text, pos + 1, 2);
            qsizetype next = pos + 3;
            if (next < text.size() && text.at(next) == u':')
                ++next;
            const int om = digits(text, next, 2);
            if (oh < 0 || om < 0 || oh > 23 || om > 59)
                return std::nullopt;
            offsetSeconds = (oh * 3600 + om * 60) * (zone == u'-' ? -1 : 1);
            pos = next + 2;
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size())
        return std::nullopt;

    const qint64 days = QDate(1970, 1, 1).daysTo(day);
    const qint64 seconds = days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
    return Micros(std::chrono::microseconds(seconds * microsPerSecond + fraction));
}

} // namespace

std::optional<Micros> parse(const QString &text) {
    return read(text, false);
}

std::optional<QDateTime> internetDate(const QString &text) {
    const std::optional<Micros> date = read(text, true);
    return date ? std::optional<QDateTime>(toDateTime(*date)) : std::nullopt;
}

Micros fromSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return {};
    double whole = std::floor(seconds);
    double micros = std::round((seconds - whole) * 1'000'000.0); // halves away from zero
    if (micros >= 1'000'000.0) {
        whole += 1;
        micros -= 1'000'000.0;
    }
    return Micros(std::chrono::microseconds(qint64(whole) * 1'000'000 + qint64(micros)));
}

QString errorText(const QString &text) {
    return QCoreApplication::translate("IsoDate", "ISO 8601 날짜가 아닙니다: ") + text;
}

std::optional<Micros> fromJson(const QJsonValue &value) {
    if (!value.isString())
        return std::nullopt;
    return parse(value.toString());
}

QDateTime toDateTime(Micros time) {
    return QDateTime::fromMSecsSinceEpoch(duration_cast<milliseconds>(time.time_since_epoch()).count(),
                                          QTimeZone::utc());
}

Micros fromDateTime(const QDateTime &time) {
    return Micros(microseconds(time.toMSecsSinceEpoch() * 1000));
}

} // namespace IsoDate
