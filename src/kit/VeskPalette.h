#pragma once

#include <QColor>

#include <optional>

// The 21 colours of the UI kit. A themed colour has four values (brand and black-and-white,
// each light and dark); a fixed colour has light and dark only.
enum class VeskColor {
    canvas,
    surface,
    sunken,
    ink,
    inkSecondary,
    inkTertiary,
    hairline,
    hairlineStrong,
    accent,
    accentSoft,
    accentPressed,
    onAccent,
    ok,
    warn,
    bad,
    star,
    lime,
    violet,
    orange,
    magenta,
    slate,
};

namespace VeskPalette {
inline constexpr int colorCount = 21;

bool isThemed(VeskColor color);
// The table value for one appearance and theme.
QColor value(VeskColor color, bool dark, bool brand);
// The value for the current appearance and theme; views call it while painting, so a change of
// either shows at the next redraw.
QColor resolve(VeskColor color);
inline QColor resolve(VeskColor color, double opacity) {
    QColor c = resolve(color);
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

inline QColor canvas() { return resolve(VeskColor::canvas); }
inline QColor surface() { return resolve(VeskColor::surface); }
inline QColor sunken() { return resolve(VeskColor::sunken); }
inline QColor ink() { return resolve(VeskColor::ink); }
inline QColor inkSecondary() { return resolve(VeskColor::inkSecondary); }
inline QColor inkTertiary() { return resolve(VeskColor::inkTertiary); }
inline QColor hairline() { return resolve(VeskColor::hairline); }
inline QColor hairlineStrong() { return resolve(VeskColor::hairlineStrong); }
inline QColor accent() { return resolve(VeskColor::accent); }
inline QColor accentSoft() { return resolve(VeskColor::accentSoft); }
inline QColor accentPressed() { return resolve(VeskColor::accentPressed); }
inline QColor onAccent() { return resolve(VeskColor::onAccent); }
inline QColor ok() { return resolve(VeskColor::ok); }
inline QColor warn() { return resolve(VeskColor::warn); }
inline QColor bad() { return resolve(VeskColor::bad); }
inline QColor star() { return resolve(VeskColor::star); }
inline QColor lime() { return resolve(VeskColor::lime); }
inline QColor violet() { return resolve(VeskColor::violet); }
inline QColor orange() { return resolve(VeskColor::orange); }
inline QColor magenta() { return resolve(VeskColor::magenta); }
inline QColor slate() { return resolve(VeskColor::slate); }
} // namespace VeskPalette

// A colour a caller hands to a kit view: either a palette colour, resolved each time the view
// paints (so it follows the appearance and theme), or a fixed colour.
struct VeskTint {
    std::optional<VeskColor> role;
    QColor fixed;

    VeskTint() = default;
    VeskTint(VeskColor color) : role(color) {}      // NOLINT: a palette colour is a tint
    VeskTint(const QColor &color) : fixed(color) {} // NOLINT
    QColor resolve() const { return role ? VeskPalette::resolve(*role) : fixed; }
    QColor resolve(double opacity) const {
        QColor c = resolve();
        c.setAlphaF(c.alphaF() * opacity);
        return c;
    }
    bool operator==(const VeskTint &other) const { return role == other.role && fixed == other.fixed; }
};
