#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The kind of a provisioning profile or signing certificate.
enum class ProfileCertKind { enterprise, development, adHoc, distribution, wildcard };

namespace ProfileCertKinds {
inline QList<ProfileCertKind> allCases() {
    return {ProfileCertKind::enterprise, ProfileCertKind::development, ProfileCertKind::adHoc,
            ProfileCertKind::distribution, ProfileCertKind::wildcard};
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
} // namespace ProfileCertKinds
