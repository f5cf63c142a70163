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

VeskWebPalette VeskWebPalette::forTheme(VeskColorTheme theme) {
    if (theme == VeskColorTheme::dovenrik) {
        return {QStringLiteral("#F6F5FB"), QStringLiteral("#0B0B1F"), QStringLiteral("#fff"),    QStringLiteral("#15152E"),
                QStringLiteral("#0089C4"), QStringLiteral("#fff"),    QStringLiteral("#FF4FA0"), QStringLiteral("#fff"),
                QStringLiteral("#5C5C74"), QStringLiteral("#A8A8C4"), QStringLiteral("#E4E1F2"), QStringLiteral("#2A2A45"),
                QStringLiteral("#ECEAF5"), QStringLiteral("#20203A")};
    }
    return {QStringLiteral("#f5f5f7"), QStringLiteral("#111"),    QStringLiteral("#fff"),     QStringLiteral("#1c1c1e"),
            QStringLiteral("#111"),    QStringLiteral("#fff"),    QStringLiteral("#f5f5f7"),  QStringLiteral("#111"),
            QStringLiteral("#6e6e73"), QStringLiteral("#9a9a9a"), QStringLiteral("#eee"),     QStringLiteral("#333"),
            QStringLiteral("#eee"),    QStringLiteral("#2a2a2c")};
}
