#pragma once

#include <QString>

#include <optional>

// The store a finished artifact is destined for.
enum class JobUploadTarget { appStore, play };

namespace JobUploadTargets {
inline QString rawValue(JobUploadTarget t) {
    return t == JobUploadTarget::appStore ? QStringLiteral("appStore") : QStringLiteral("play");
}
inline std::optional<JobUploadTarget> fromRawValue(const QString &raw) {
    if (raw == QLatin1String("appStore"))
        return JobUploadTarget::appStore;
    if (raw == QLatin1String("play"))
        return JobUploadTarget::play;
    return std::nullopt;
}
} // namespace JobUploadTargets
