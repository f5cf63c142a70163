#include "history/HistoryCodec.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cmath>

namespace HistoryCodec {

QString dateText(IsoDate::Micros date) { return IsoDate::format(date); }

std::optional<IsoDate::Micros> parseDate(const QString &text) { return IsoDate::parse(text); }

IsoDate::Micros dateFromSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return {};
    double whole = std::floor(seconds);
    double micros = std::round((seconds - whole) * 1'000'000.0); // halves away from zero
    if (micros >= 1'000'000.0) {
        whole += 1;
        micros -= 1'000'000.0;
    }
    return IsoDate::Micros(std::chrono::microseconds(qint64(whole) * 1'000'000 + qint64(micros)));
}

QString dateErrorText(const QString &text) {
    return QCoreApplication::translate("HistoryCodec", "ISO 8601 날짜가 아닙니다: ") + text;
}

std::optional<IsoDate::Micros> dateFromJson(const QJsonValue &value) {
    if (!value.isString())
        return std::nullopt;
    return parseDate(value.toString());
}

QByteArray encodeCompact(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace HistoryCodec
