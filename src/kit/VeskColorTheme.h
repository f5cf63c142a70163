#pragma once

#include "base/VeskWebPalette.h"

#include <QList>
#include <QString>

#include <optional>

// The colour theme of the whole program: brand colours or black and white.
enum class VeskColorTheme { blackWhite, dovenrik };

namespace VeskColorThemes {
inline QList<VeskColorTheme> allCases() { return {VeskColorTheme::blackWhite, VeskColorTheme::dovenrik}; }
QString rawValue(VeskColorTheme theme);
std::optional<VeskColorTheme> fromRawValue(const QString &raw);
// The localized name shown in the theme picker.
QString displayName(VeskColorTheme theme);

// Only the exact string "blackWhite" selects black and white; anything else is the brand theme.
bool isBrandValue(const QString &stored);
// The stored setting, read through a locked cache refreshed after every settings change.
bool isBrand();
inline VeskColorTheme current() { return isBrand() ? VeskColorTheme::dovenrik : VeskColorTheme::blackWhite; }

void invalidate();
} // namespace VeskColorThemes

inline size_t qHash(VeskColorTheme theme, size_t seed = 0) { return ::qHash(VeskColorThemes::rawValue(theme), seed); }

// The web palette of a theme, and of the stored one.
namespace VeskColorThemes {
inline VeskWebPalette webPalette(VeskColorTheme theme) {
    return VeskWebPalette::forBrandTheme(theme == VeskColorTheme::dovenrik);
}
inline VeskWebPalette currentWebPalette() { return webPalette(current()); }
} // namespace VeskColorThemes
