#pragma once

#include <QCoreApplication>
#include <QString>

// The two sections of the Profiles page; the raw values appear in the page name.
enum class ProfileSection { library, download };

namespace ProfileSections {
inline QString rawValue(ProfileSection s) {
    return s == ProfileSection::library ? QStringLiteral("library") : QStringLiteral("download");
}
inline QString title(ProfileSection s) {
    return s == ProfileSection::library ? QCoreApplication::translate("ProfileSection", "프로파일 관리")
                                        : QCoreApplication::translate("ProfileSection", "프로파일 다운로드");
}
} // namespace ProfileSections
