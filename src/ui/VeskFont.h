#pragma once

#include <QFont>

// Every kit font comes from here: a size in points (the unit the layouts are drawn in, one
// point per logical pixel) times the text scale, in the system font.
namespace VeskFont {
// size × VeskTextScale::factor().
QFont scaled(double points, QFont::Weight weight = QFont::Normal, bool monospaced = false);
// A size that does not follow the text scale (symbols the layout pins).
QFont fixed(double points, QFont::Weight weight = QFont::Normal, bool monospaced = false);
// A length drawn for text of designPoints at 100 %, as the same number of ems of font: it grows
// and shrinks with the text size (and with a font given another size), where a number of pixels
// would stay put while its text grows past it. Rounded to a whole pixel.
int lengthFor(const QFont &font, double length, double designPoints);
// Digits of equal width for counts and progress figures.
QFont withTabularDigits(QFont font);

// The family that draws Han characters (and kana or Hangul beside them) in the shapes of the
// display language (DateText::displayLocale): Japanese, Simplified or Traditional Chinese, and
// Korean for every other language. Empty when the machine has no font for that script.
QString hanFamily();
} // namespace VeskFont
