#include "jobs/IsoDate.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace IsoDate {

using namespace std::chrono;

QString format(Micros time) {
    const qint64 micros = time.time_since_epoch().count();
    // Floor division keeps dates before 1970 correct.
    qint64 seconds = micros / 1'000'000;
    qint64 fraction = micros % 1'000'000;
    if (fraction < 0) {
        fraction += 1'000'000;
        seconds -= 1;
    }
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('.') +
           QStringLiteral("%1").arg(fraction, 6, 10, QLatin1Char('0')) + QLatin1Char('Z');
}

std::optional<Micros> parse(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2})(?:\\.(\\d{1,9}))?(Z|[+-]\\d{2}:?\\d{2})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QDateTime base = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!base.isValid())
        return std::nullopt;
    base.setTimeZone(QTimeZone::utc());
    qint64 offsetSeconds = 0;
    const QString zone = m.captured(3);
    if (zone != QLatin1String("Z")) {
        QString digits = zone.mid(1);
        digits.remove(QLatin1Char(':'));
        offsetSeconds = (digits.left(2).toInt() * 3600 + digits.mid(2, 2).toInt() * 60) *
                        (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    QString fraction = m.captured(2);
    fraction = fraction.left(6).leftJustified(6, QLatin1Char('0'));
    const qint64 micros = (base.toSecsSinceEpoch() - offsetSeconds) * 1'000'000 + fraction.toLongLong();
    return Micros(microseconds(micros));
}

QDateTime toDateTime(Micros time) {
    return QDateTime::fromMSecsSinceEpoch(duration_cast<milliseconds>(time.time_since_epoch()).count(),
                                          QTimeZone::utc());
}

Micros fromDateTime(const QDateTime &time) {
    return Micros(microseconds(time.toMSecsSinceEpoch() * 1000));
}

} // namespace IsoDate
