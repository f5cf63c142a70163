#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// The kit's symbols, named as the screens name them ("checkmark", "folder", "arrow.clockwise"…)
// and drawn as vector paths so they follow the text colour and scale. A name without a drawing
// falls back to a small rounded square, so a missing symbol never leaves a hole in a layout.
namespace VeskSymbol {
// Draws name centred in box (a square of the symbol's point size) in color; weight thickens strokes.
void paint(QPainter &painter, const QString &name, const QRectF &box, const QColor &color,
           QFont::Weight weight = QFont::Medium);
bool has(const QString &name);
// The symbol as an icon for menus and standard buttons.
QIcon icon(const QString &name, const QColor &color, int side = 16);

// Adds or replaces a drawing (screens with symbols of their own register them at start-up).
// The painter is set up so that box is the unit square's image; strokes use the given pen width.
using Painter = std::function<void(QPainter &painter, const QRectF &box, const QColor &color, double lineWidth)>;
void registerSymbol(const QString &name, Painter painter);
// Registers a symbol drawn as one font glyph scaled into the box, in the pen colour. An empty
// family takes the application font with its fallbacks; a named one is used alone, so a set of
// symbols keeps one weight.
void registerGlyph(const QString &name, const QString &glyph, const QString &family = {});
} // namespace VeskSymbol
