#pragma once

#include <QString>

#include <optional>

// The life of one job in the queue. The raw values are stored in queue.json.
enum class IPAJobStatus { queued, running, succeeded, failed, cancelled };

namespace IPAJobStatuses {
inline QString rawValue(IPAJobStatus s) {
    switch (s) {
    case IPAJobStatus::queued: return QStringLiteral("queued");
    case IPAJobStatus::running: return QStringLiteral("running");
    case IPAJobStatus::succeeded: return QStringLiteral("succeeded");
    case IPAJobStatus::failed: return QStringLiteral("failed");
    case IPAJobStatus::cancelled: return QStringLiteral("cancelled");
    }
    return {};
}
inline std::optional<IPAJobStatus> fromRawValue(const QString &raw) {
    for (auto s : {IPAJobStatus::queued, IPAJobStatus::running, IPAJobStatus::succeeded, IPAJobStatus::failed,
                   IPAJobStatus::cancelled})
        if (rawValue(s) == raw)
            return s;
    return std::nullopt;
}
// A job that will not run again.
inline bool isFinished(IPAJobStatus s) {
    return s == IPAJobStatus::succeeded || s == IPAJobStatus::failed || s == IPAJobStatus::cancelled;
}
} // namespace IPAJobStatuses
