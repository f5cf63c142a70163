#pragma once

#include <QList>
#include <QString>

#include <optional>

// The user's light/dark choice, stored under "appearanceMode".
enum class AppearanceMode { system, light, dark };

namespace VeskAppearance {
inline QList<AppearanceMode> allCases() { return {AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark}; }
QString rawValue(AppearanceMode mode);
// Any stored value other than "light" or "dark" follows the system.
AppearanceMode fromStored(const QString &stored);
// The scheme a stored value forces: false for light, true for dark, nullopt for the system's.
std::optional<bool> forcedDark(const QString &stored);

AppearanceMode mode();
// The effective appearance: the forced one, else the system's preference.
bool isDark();
} // namespace VeskAppearance
