#pragma once

#include "base/StoredText.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// How an archive is exported. Stored as its raw value in job specifications and settings.
enum class IPAExportMethod { enterprise, development, adHoc, appStore };

namespace IPAExportMethods {
inline QList<IPAExportMethod> allCases() {
    return {IPAExportMethod::enterprise, IPAExportMethod::development, IPAExportMethod::adHoc, IPAExportMethod::appStore};
}
inline QString rawValue(IPAExportMethod m) {
    switch (m) {
    case IPAExportMethod::enterprise: return QStringLiteral("enterprise");
    case IPAExportMethod::development: return QStringLiteral("development");
    case IPAExportMethod::adHoc: return QStringLiteral("ad-hoc");
    case IPAExportMethod::appStore: return QStringLiteral("app-store");
    }
    return {};
}
inline std::optional<IPAExportMethod> fromRawValue(const QString &raw) {
    for (auto m : allCases())
        if (rawValue(m) == raw)
            return m;
    return std::nullopt;
}
// Only the enterprise label is translated; the others are Apple's own names. Kept as what it says
// where the history stores it.
inline StoredText storedDisplayName(IPAExportMethod m) {
    switch (m) {
    case IPAExportMethod::enterprise:
        return StoredText::translated("IPAExportMethod", QT_TRANSLATE_NOOP("IPAExportMethod", "Enterprise (사내 배포)"));
    case IPAExportMethod::development: return QStringLiteral("Development");
    case IPAExportMethod::adHoc: return QStringLiteral("Ad Hoc");
    case IPAExportMethod::appStore: return QStringLiteral("App Store");
    }
    return {};
}
inline QString displayName(IPAExportMethod m) { return storedDisplayName(m).text(); }
} // namespace IPAExportMethods

inline size_t qHash(IPAExportMethod m, size_t seed = 0) { return ::qHash(IPAExportMethods::rawValue(m), seed); }
