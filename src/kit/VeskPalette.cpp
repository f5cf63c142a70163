#include "kit/VeskPalette.h"

#include "kit/VeskAppearance.h"
#include "kit/VeskColorTheme.h"

#include <array>

namespace {
struct Entry {
    QRgb brandLight, brandDark, bwLight, bwDark;
    bool themed;
};

constexpr QRgb rgb(unsigned value) { return 0xFF000000u | value; }
constexpr QRgb rgba(unsigned value, double opacity) { return (unsigned(opacity * 255 + 0.5) << 24) | value; }

// Order follows VeskColor. Fixed colours repeat their brand values in the black-and-white columns.
constexpr std::array<Entry, VeskPalette::colorCount> table{{
    {rgb(0xF6F5FB), rgb(0x0B0B1F), rgb(0xF4F4F4), rgb(0x111111), true},                                 // canvas
    {rgb(0xFFFFFF), rgb(0x15152E), rgb(0xFFFFFF), rgb(0x1C1C1C), true},                                 // surface
    {rgb(0xECEAF5), rgb(0x07071A), rgb(0xEBEBEB), rgb(0x0A0A0A), true},                                 // sunken
    {rgb(0x14142B), rgb(0xF4F4F4), rgb(0x111111), rgb(0xF4F4F4), true},                                 // ink
    {rgb(0x5C5C74), rgb(0xA8A8C4), rgb(0x5C5C5C), rgb(0xA8A8A8), true},                                 // inkSecondary
    {rgb(0x8A8A9E), rgb(0x76768E), rgb(0x8A8A8A), rgb(0x737373), true},                                 // inkTertiary
    {rgba(0x14142B, 0.08), rgba(0xFFFFFF, 0.08), rgba(0x000000, 0.08), rgba(0xFFFFFF, 0.08), true},     // hairline
    {rgba(0x14142B, 0.16), rgba(0xFFFFFF, 0.16), rgba(0x000000, 0.16), rgba(0xFFFFFF, 0.16), true},     // hairlineStrong
    {rgb(0x0089C4), rgb(0xFF4FA0), rgb(0x111111), rgb(0xF4F4F4), true},                                 // accent
    {rgb(0xDFF6FE), rgb(0x3A1526), rgb(0xE8E8E8), rgb(0x2A2A2A), true},                                 // accentSoft
    {rgb(0x006996), rgb(0xFF7EBB), rgb(0x2A2A2A), rgb(0xFFFFFF), true},                                 // accentPressed
    {rgb(0xFFFFFF), rgb(0xFFFFFF), rgb(0xFFFFFF), rgb(0x111111), true},                                 // onAccent
    {rgb(0x1F8A4C), rgb(0x4CC38A), rgb(0x1F8A4C), rgb(0x4CC38A), false},                                // ok
    {rgb(0xE5484D), rgb(0xFF7B7B), rgb(0xE5484D), rgb(0xFF7B7B), false},                                // warn
    {rgb(0xC0392B), rgb(0xE07070), rgb(0xC0392B), rgb(0xE07070), false},                                // bad
    {rgb(0xB7790A), rgb(0xF2B544), rgb(0xB7790A), rgb(0xF2B544), false},                                // star
    {rgb(0x3D7300), rgb(0x8FE23A), rgb(0x1F7A4C), rgb(0x4ECF8C), true},                                 // lime
    {rgb(0x6F01C8), rgb(0xB87AFF), rgb(0x2B5EA7), rgb(0x6EA8FF), true},                                 // violet
    {rgb(0xC23A00), rgb(0xFF8A4D), rgb(0xC47A1A), rgb(0xE0A85C), true},                                 // orange
    {rgb(0xE0126B), rgb(0xFF7EBB), rgb(0x6B4BA1), rgb(0xB08AE6), true},                                 // magenta
    {rgb(0x6B6B8A), rgb(0x9A9AC0), rgb(0x6B7280), rgb(0x9CA3AF), true},                                 // slate
}};
} // namespace

namespace VeskPalette {

bool isThemed(VeskColor color) {
    return table[size_t(color)].themed;
}

QColor value(VeskColor color, bool dark, bool brand) {
    const Entry &e = table[size_t(color)];
    if (!e.themed)
        brand = true;
    const QRgb v = brand ? (dark ? e.brandDark : e.brandLight) : (dark ? e.bwDark : e.bwLight);
    return QColor::fromRgba(v);
}

QColor resolve(VeskColor color) {
    const bool dark = VeskAppearance::isDark();
    // Fixed colours never consult the theme cache.
    return value(color, dark, isThemed(color) ? VeskColorThemes::isBrand() : true);
}

} // namespace VeskPalette
