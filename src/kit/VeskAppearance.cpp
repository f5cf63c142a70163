#include "kit/VeskAppearance.h"

#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

namespace VeskAppearance {

QString rawValue(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::light:
        return QStringLiteral("light");
    case AppearanceMode::dark:
        return QStringLiteral("dark");
    case AppearanceMode::system:
        break;
    }
    return QStringLiteral("system");
}

AppearanceMode fromStored(const QString &stored) {
    if (stored == QLatin1String("light"))
        return AppearanceMode::light;
    if (stored == QLatin1String("dark"))
        return AppearanceMode::dark;
    return AppearanceMode::system;
}

std::optional<bool> forcedDark(const QString &stored) {
    switch (fromStored(stored)) {
    case AppearanceMode::light:
        return false;
    case AppearanceMode::dark:
        return true;
    case AppearanceMode::system:
        break;
    }
    return std::nullopt;
}

AppearanceMode mode() {
    return fromStored(VeskSettings::instance().store().string(VeskSettings::appearanceModeKey, QStringLiteral("system")));
}

bool isDark() {
    VeskSettings &settings = VeskSettings::instance();
    const auto forced = forcedDark(settings.store().string(VeskSettings::appearanceModeKey, QStringLiteral("system")));
    return forced ? *forced : settings.systemPrefersDark();
}

} // namespace VeskAppearance
