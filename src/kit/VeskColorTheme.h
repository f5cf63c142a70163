#pragma once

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

// The CSS colours of the HTML pages the program writes (the install pages). The dark values go
// into a "prefers-color-scheme: dark" block at the end of the style sheet.
struct VeskWebPalette {
    QString pageBackground;
    QString pageBackgroundDark;
    QString card;
    QString cardDark;
    QString button;
    QString buttonText;
    QString buttonDark;
    QString buttonTextDark;
    QString muted;
    QString mutedDark;
    QString line;
    QString lineDark;
    QString code;
    QString codeDark;

    static VeskWebPalette forTheme(VeskColorTheme theme);
    // The palette of the stored theme.
    static VeskWebPalette current() { return forTheme(VeskColorThemes::current()); }

    bool operator==(const VeskWebPalette &) const = default;
};
