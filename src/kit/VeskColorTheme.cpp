#include "kit/VeskColorTheme.h"

#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct ThemeCache {
    QMutex lock;
    // 0 black and white, 1 brand, 2 unknown (reload at the next read).
    quint8 state = 2;
};

ThemeCache &cache() {
    static ThemeCache instance;
    return instance;
}
} // namespace

namespace VeskColorThemes {

QString rawValue(VeskColorTheme theme) {
    return theme == VeskColorTheme::blackWhite ? QStringLiteral("blackWhite") : QStringLiteral("dovenrik");
}

std::optional<VeskColorTheme> fromRawValue(const QString &raw) {
    if (raw == QLatin1String("blackWhite"))
        return VeskColorTheme::blackWhite;
    if (raw == QLatin1String("dovenrik"))
        return VeskColorTheme::dovenrik;
    return std::nullopt;
}

QString displayName(VeskColorTheme theme) {
    return theme == VeskColorTheme::blackWhite ? QCoreApplication::translate("VeskColorTheme", "Black & White")
                                               : QCoreApplication::translate("VeskColorTheme", "Dovenrik");
}

bool isBrandValue(const QString &stored) {
    return stored != QLatin1String("blackWhite");
}

bool isBrand() {
    ThemeCache &c = cache();
    {
        QMutexLocker locker(&c.lock);
        if (c.state != 2)
            return c.state == 1;
    }
    const Defaults &store = VeskSettings::instance().store();
    const bool brand = isBrandValue(store.string(VeskSettings::colorThemeKey, QStringLiteral("dovenrik")));
    QMutexLocker locker(&c.lock);
    c.state = brand ? 1 : 0;
    return brand;
}

void invalidate() {
    ThemeCache &c = cache();
    QMutexLocker locker(&c.lock);
    c.state = 2;
}

} // namespace VeskColorThemes
