#pragma once

#include <QString>

// The CSS colours of the HTML pages the program writes (the install pages), one set per colour
// theme. The dark values go into a "prefers-color-scheme: dark" block at the end of the style
// sheet. Kept here because the kit, which knows the chosen theme, and the page writers, which
// may not include the kit, both need them.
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

    static VeskWebPalette brand();
    static VeskWebPalette blackWhite();
    static VeskWebPalette forBrandTheme(bool brandTheme) { return brandTheme ? brand() : blackWhite(); }

    bool operator==(const VeskWebPalette &) const = default;
};
