#pragma once

#include "base/StoredText.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// How signing is chosen for a build. Stored as its raw value (capitalised, as written).
enum class IPASigningStyle { project, automatic, manual };

namespace IPASigningStyles {
inline QList<IPASigningStyle> allCases() {
    return {IPASigningStyle::project, IPASigningStyle::automatic, IPASigningStyle::manual};
}
inline QString rawValue(IPASigningStyle s) {
    switch (s) {
    case IPASigningStyle::project: return QStringLiteral("Project");
    case IPASigningStyle::automatic: return QStringLiteral("Automatic");
    case IPASigningStyle::manual: return QStringLiteral("Manual");
    }
    return {};
}
inline std::optional<IPASigningStyle> fromRawValue(const QString &raw) {
    for (auto s : allCases())
        if (rawValue(s) == raw)
            return s;
    return std::nullopt;
}
// Kept as what it says where a job's log lines are shown again.
inline StoredText storedDisplayName(IPASigningStyle s) {
    switch (s) {
    case IPASigningStyle::project:
        return StoredText::translated("IPASigningStyle",
                                      QT_TRANSLATE_NOOP("IPASigningStyle", "프로젝트 설정 사용 (권장)"));
    case IPASigningStyle::automatic:
        return StoredText::translated("IPASigningStyle",
                                      QT_TRANSLATE_NOOP("IPASigningStyle", "Automatic (Xcode 관리)"));
    case IPASigningStyle::manual:
        return StoredText::translated("IPASigningStyle",
                                      QT_TRANSLATE_NOOP("IPASigningStyle", "Manual (인증서·프로필 지정)"));
    }
    return {};
}
inline QString displayName(IPASigningStyle s) {
    return storedDisplayName(s).text();
}
inline bool needsTeam(IPASigningStyle s) { return s != IPASigningStyle::project; }
} // namespace IPASigningStyles

inline size_t qHash(IPASigningStyle s, size_t seed = 0) { return ::qHash(IPASigningStyles::rawValue(s), seed); }
