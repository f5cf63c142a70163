#pragma once

#include "base/StoredText.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// The kind of a provisioning profile or signing certificate.
enum class ProfileCertKind { enterprise, development, adHoc, distribution, wildcard };

namespace ProfileCertKinds {
inline QList<ProfileCertKind> allCases() {
    return {ProfileCertKind::enterprise, ProfileCertKind::development, ProfileCertKind::adHoc,
            ProfileCertKind::distribution, ProfileCertKind::wildcard};
}
// Raw values are plain strings other parts key on (the profile library's filters).
inline QString rawValue(ProfileCertKind kind) {
    switch (kind) {
    case ProfileCertKind::enterprise:
        return QStringLiteral("enterprise");
    case ProfileCertKind::development:
        return QStringLiteral("development");
    case ProfileCertKind::adHoc:
        return QStringLiteral("adHoc");
    case ProfileCertKind::distribution:
        return QStringLiteral("distribution");
    case ProfileCertKind::wildcard:
        break;
    }
    return QStringLiteral("wildcard");
}
inline std::optional<ProfileCertKind> fromRawValue(const QString &raw) {
    for (ProfileCertKind kind : allCases())
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}
// The four English labels are product terms, not translated; only the wildcard label is.
inline QString displayName(ProfileCertKind kind) {
    switch (kind) {
    case ProfileCertKind::enterprise:
        return QStringLiteral("Enterprise");
    case ProfileCertKind::development:
        return QStringLiteral("Developer");
    case ProfileCertKind::adHoc:
        return QStringLiteral("Ad Hoc");
    case ProfileCertKind::distribution:
        return QStringLiteral("Distribution");
    case ProfileCertKind::wildcard:
        break;
    }
    return QCoreApplication::translate("ProfileCertKind", "와일드카드");
}
// displayName() as a record keeps it, worded when shown.
inline StoredText storedDisplayName(ProfileCertKind kind) {
    if (kind == ProfileCertKind::wildcard)
        return StoredText::translated("ProfileCertKind", QT_TRANSLATE_NOOP("ProfileCertKind", "와일드카드"));
    return StoredText(displayName(kind));
}
} // namespace ProfileCertKinds
