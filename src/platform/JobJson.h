#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <cmath>
#include <optional>

// Readers for stored job documents. Optional keys are read leniently (a missing, null or
// mistyped value quietly takes its default); required keys are strict and name the key that
// failed, so a damaged record can be reported and kept aside.
namespace JobJson {

inline bool isAbsent(const QJsonValue &v) { return v.isUndefined() || v.isNull(); }


inline bool flag(const QJsonObject &o, const char *key, bool fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

inline QString text(const QJsonObject &o, const char *key, const QString &fallback = QString()) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

// A JSON number that is a whole number inside the int range.
inline std::optional<qint64> wholeNumber(const QJsonValue &v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(d);
}

inline int integer(const QJsonObject &o, const char *key, int fallback) {
    const auto n = wholeNumber(o.value(QLatin1String(key)));
    if (!n || *n < INT_MIN || *n > INT_MAX)
        return fallback;
    return static_cast<int>(*n);
}

// A JSON object whose every value is text; anything else gives the fallback.
inline QMap<QString, QString> textMap(const QJsonObject &o, const char *key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isObject())
        return {};
    QMap<QString, QString> out;
    const QJsonObject map = v.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().isString())
            return {};
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

inline QJsonObject fromTextMap(const QMap<QString, QString> &map) {
    QJsonObject o;
    for (auto it = map.begin(); it != map.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

inline QString missingKeyMessage(const char *key) {
    return QCoreApplication::translate("JobJson", "필수 키 \"%1\" 이(가) 없습니다").arg(QLatin1String(key));
}
inline QString wrongTypeMessage(const char *key) {
    return QCoreApplication::translate("JobJson", "키 \"%1\" 의 값 형식이 맞지 않습니다").arg(QLatin1String(key));
}
inline QString unknownValueMessage(const char *key, const QString &value) {
    return QCoreApplication::translate("JobJson", "키 \"%1\" 의 값을 알 수 없습니다: %2").arg(QLatin1String(key), value);
}

// A required text; on failure sets *error (when given and not yet set) and returns nullopt.
inline std::optional<QString> requiredText(const QJsonObject &o, const char *key, QString *error) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (isAbsent(v)) {
        if (error)
            *error = missingKeyMessage(key);
        return std::nullopt;
    }
    if (!v.isString()) {
        if (error)
            *error = wrongTypeMessage(key);
        return std::nullopt;
    }
    return v.toString();
}

// A required enumeration given by its raw text.
template <typename Enum, typename Parse>
std::optional<Enum> requiredEnum(const QJsonObject &o, const char *key, Parse parse, QString *error) {
    const auto raw = requiredText(o, key, error);
    if (!raw)
        return std::nullopt;
    const std::optional<Enum> value = parse(*raw);
    if (!value && error)
        *error = unknownValueMessage(key, *raw);
    return value;
}

// An optional enumeration: the fallback for anything but a listed raw text.
template <typename Enum, typename Parse>
Enum lenientEnum(const QJsonObject &o, const char *key, Parse parse, Enum fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return fallback;
    return parse(v.toString()).value_or(fallback);
}

} // namespace JobJson
