#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The kind of Android artifact; the raw value is also its file extension.
enum class APKBuildProduct { apk, aab };

namespace APKBuildProducts {
inline QList<APKBuildProduct> allCases() { return {APKBuildProduct::apk, APKBuildProduct::aab}; }
inline QString rawValue(APKBuildProduct p) { return p == APKBuildProduct::apk ? QStringLiteral("apk") : QStringLiteral("aab"); }
inline std::optional<APKBuildProduct> fromRawValue(const QString &raw) {
    if (raw == QLatin1String("apk"))
        return APKBuildProduct::apk;
    if (raw == QLatin1String("aab"))
        return APKBuildProduct::aab;
    return std::nullopt;
}
inline QJsonValue toJson(APKBuildProduct p) { return rawValue(p); }
inline std::optional<APKBuildProduct> fromJson(const QJsonValue &v) {
    return v.isString() ? fromRawValue(v.toString()) : std::nullopt;
}
} // namespace APKBuildProducts

inline size_t qHash(APKBuildProduct p, size_t seed = 0) { return ::qHash(APKBuildProducts::rawValue(p), seed); }
