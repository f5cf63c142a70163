#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The two workspaces of the program. The raw values are stored in history, queue and settings.
enum class AppPlatform { ios, android };

namespace AppPlatforms {
inline QList<AppPlatform> allCases() { return {AppPlatform::ios, AppPlatform::android}; }
inline QString rawValue(AppPlatform p) { return p == AppPlatform::ios ? QStringLiteral("ios") : QStringLiteral("android"); }
// Exact, case-sensitive: "iOS" is not a platform.
inline std::optional<AppPlatform> fromRawValue(const QString &raw) {
    if (raw == QLatin1String("ios"))
        return AppPlatform::ios;
    if (raw == QLatin1String("android"))
        return AppPlatform::android;
    return std::nullopt;
}
inline QJsonValue toJson(AppPlatform p) { return rawValue(p); }
inline std::optional<AppPlatform> fromJson(const QJsonValue &v) {
    return v.isString() ? fromRawValue(v.toString()) : std::nullopt;
}
} // namespace AppPlatforms

inline size_t qHash(AppPlatform p, size_t seed = 0) { return ::qHash(AppPlatforms::rawValue(p), seed); }
