#include "inspection/JsonFields.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

namespace JsonFields {

QString dateText(const QDateTime &date) {
    QDateTime utc = date.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

std::optional<QDateTime> parseDate(const QString &text) {
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

void Reader::fail(const QString &message) {
    if (m_error.isEmpty())
        m_error = message;
}

bool Reader::has(const QString &key) const {
    const QJsonValue v = m_object.value(key);
    return !v.isUndefined() && !v.isNull();
}

namespace {

// JSON numbers arrive as doubles; only whole numbers inside the 64-bit range are integers.
std::optional<qint64> integerOf(const QJsonValue &v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d)
        return std::nullopt;
    const qint64 exact = v.toInteger(std::numeric_limits<qint64>::min());
    if (exact != std::numeric_limits<qint64>::min() || d == -9223372036854775808.0)
        return exact;
    return std::nullopt;
}

} // namespace

QString Reader::requiredString(const QString &key) {
    if (!has(key)) {
        fail(QStringLiteral("missing %1").arg(key));
        return {};
    }
    return optionalString(key).value_or(QString());
}

bool Reader::requiredBool(const QString &key) {
    if (!has(key)) {
        fail(QStringLiteral("missing %1").arg(key));
        return false;
    }
    return optionalBool(key).value_or(false);
}

qint64 Reader::requiredInt(const QString &key) {
    if (!has(key)) {
        fail(QStringLiteral("missing %1").arg(key));
        return 0;
    }
    return optionalInt(key).value_or(0);
}

std::optional<QString> Reader::optionalString(const QString &key) {
    if (!has(key))
        return std::nullopt;
    const QJsonValue v = value(key);
    if (!v.isString()) {
        fail(QStringLiteral("%1 is not a string").arg(key));
        return std::nullopt;
    }
    return v.toString();
}

std::optional<bool> Reader::optionalBool(const QString &key) {
    if (!has(key))
        return std::nullopt;
    const QJsonValue v = value(key);
    if (!v.isBool()) {
        fail(QStringLiteral("%1 is not a boolean").arg(key));
        return std::nullopt;
    }
    return v.toBool();
}

std::optional<qint64> Reader::optionalInt(const QString &key) {
    if (!has(key))
        return std::nullopt;
    const std::optional<qint64> n = integerOf(value(key));
    if (!n)
        fail(QStringLiteral("%1 is not an integer").arg(key));
    return n;
}

std::optional<quint64> Reader::optionalUInt(const QString &key) {
    const std::optional<qint64> n = optionalInt(key);
    if (!n)
        return std::nullopt;
    if (*n < 0) {
        fail(QStringLiteral("%1 is negative").arg(key));
        return std::nullopt;
    }
    return static_cast<quint64>(*n);
}

std::optional<QDateTime> Reader::optionalDate(const QString &key) {
    const std::optional<QString> text = optionalString(key);
    if (!text)
        return std::nullopt;
    std::optional<QDateTime> date = parseDate(*text);
    if (!date)
        fail(QStringLiteral("%1 is not an ISO 8601 date").arg(key));
    return date;
}

QStringList Reader::stringList(const QString &key) {
    QStringList result;
    if (!has(key))
        return result;
    const QJsonValue v = value(key);
    if (!v.isArray()) {
        fail(QStringLiteral("%1 is not an array").arg(key));
        return result;
    }
    for (const QJsonValue &element : v.toArray()) {
        if (!element.isString()) {
            fail(QStringLiteral("%1 holds a non-string").arg(key));
            return {};
        }
        result.append(element.toString());
    }
    return result;
}

QStringList Reader::requiredStringList(const QString &key) {
    if (!has(key)) {
        fail(QStringLiteral("missing %1").arg(key));
        return {};
    }
    return stringList(key);
}

QMap<QString, QString> Reader::stringMap(const QString &key) {
    return typedMap<QString>(key, &QJsonValue::isString, [](const QJsonValue &v) { return v.toString(); }, "a string");
}

QMap<QString, bool> Reader::boolMap(const QString &key) {
    return typedMap<bool>(key, &QJsonValue::isBool, [](const QJsonValue &v) { return v.toBool(); }, "a boolean");
}

QJsonArray toArray(const QStringList &list) {
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

QJsonObject toObject(const QMap<QString, QString> &map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject toObject(const QMap<QString, bool> &map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace JsonFields
