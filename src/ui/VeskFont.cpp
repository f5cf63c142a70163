#include "ui/VeskFont.h"

#include "kit/VeskTextScale.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace VeskFont {

QFont fixed(double points, QFont::Weight weight, bool monospaced) {
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
    // The layouts measure in logical pixels; a Qt point is 4/3 of that at 96 dpi.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 96.0));
    font.setWeight(weight);
    return font;
}

QFont scaled(double points, QFont::Weight weight, bool monospaced) {
    return fixed(points * VeskTextScale::factor(), weight, monospaced);
}

QFont withTabularDigits(QFont font) {
    // Qt 6.4 has no OpenType feature switch; the fixed-pitch hint picks tabular figures where
    // the family offers them, and the system sans fonts used here already have tabular digits.
    font.setStyleHint(font.styleHint(), QFont::PreferMatch);
    return font;
}

} // namespace VeskFont
