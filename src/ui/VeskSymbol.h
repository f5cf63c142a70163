#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The program's symbols: every screen names a symbol ("checkmark", "folder", "trash"…) and gets
// the icon that resources/symbols/symbol-map.txt binds to that name, an SVG of the vendored
// icon set drawn through Qt Svg in one colour (the caller's palette colour) at the caller's
// size. Callers size a symbol from a point size times the text scale (sideFor), so symbols
// grow and shrink with the text. The weight thickens or thins the icon's strokes.
//
// A new symbol is one line in symbol-map.txt plus scripts/refresh-symbols.sh; nothing is
// registered in code. A name the table does not bind draws a small outlined square and is
// remembered in unknownNames(), which the screen tests check is empty.
namespace VeskSymbol {
// Draws name centred in box (the symbol fills the square that fits in box) in color.
void paint(QPainter &painter, const QString &name, const QRectF &box, const QColor &color,
           QFont::Weight weight = QFont::Medium);
// The symbol as a pixmap of side × side logical pixels for a device pixel ratio (0: the
// application's).
QPixmap pixmap(const QString &name, double side, const QColor &color, QFont::Weight weight = QFont::Medium,
               qreal devicePixelRatio = 0);
// The symbol as an icon for menus and standard buttons, side logical pixels at 1× and 2×.
QIcon icon(const QString &name, const QColor &color, int side = 16);

// The side of a symbol set at points: points × the text scale unless scaled is false.
double sideFor(double points, bool scaled = true);

// Whether the table binds name.
bool has(const QString &name);
// Every bound name, in table order.
QStringList names();
// The icon a name is bound to ("outline/trash"), empty when unbound.
QString iconFor(const QString &name);
// Names asked for that the table does not bind, in order of first asking.
QStringList unknownNames();
// Duplicate or malformed lines of the table.
QStringList tableProblems();
} // namespace VeskSymbol
