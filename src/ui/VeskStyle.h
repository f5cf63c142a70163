#pragma once

#include "kit/VeskPalette.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <optional>

class QWidget;
class QPainter;
class QLabel;

namespace VeskStyle {
// Runs apply now and again whenever the text scale, colour theme or appearance changes, for
// as long as widget lives; then asks the widget to lay out and repaint. Nothing the widget
// holds (typed text, selection) is touched.
void follow(QWidget *widget, std::function<void()> apply = {});
// Runs apply now and again whenever the text scale changes, not on a change of colours alone,
// for as long as widget lives: for what follows the fonts only (a box's font, a list's row
// heights), whose work a theme change would repeat for nothing. A widget hidden at the change
// takes it when it is next shown, so hidden pages and editors cost nothing until then.
void followTextSize(QWidget *widget, std::function<void()> apply);
// As followTextSize, for what leaves the widget's size as it is but costs with what it holds (the
// font of a text box whose height is given): a widget scrolled out of sight takes the change when
// it is next painted, so a page of forty long boxes lays out the few in view.
void followTextSizeInView(QWidget *widget, std::function<void()> apply);

// A box that shows text (a field's frame, a chip, a header bar): points high at the normal text
// size and scaled with it, and taller wherever what it holds needs more at its font's metrics (a
// family with taller lines than DejaVu's). Its height follows its content; none is fixed.
void fitHeight(QWidget *box, double points);

// A cell that shows a fixed number of characters (a count, a version, a byte size, a locale
// code, a fraction typed into a field): at least points wide at the normal text size and scaled
// with it, and as wide as sample in font() plus padding where that is more. Its column stays in
// line, and a wider font widens it rather than cutting the text.
void fitWidth(QWidget *cell, double points, const QString &sample, std::function<QFont()> font, int padding = 0);
// The height a line of text in font takes, padding included: for boxes that draw their text.
int textHeight(const QFont &font, int padding = 0);

// A rounded rectangle; a radius of at least half the height gives a capsule.
QPainterPath rounded(const QRectF &rect, double radius);
QPainterPath capsule(const QRectF &rect);

// A soft drop shadow drawn in layers around shape (its blur radius and offset in points).
void shadow(QPainter &painter, const QPainterPath &shape, const QColor &color, double radius, QPointF offset);
// How far a shadow of this radius and offset reaches beyond its shape on each side.
QMarginsF shadowExtent(double radius, QPointF offset);

// Fills then strokes shape with a hairline of width inside its bounds.
void fillAndStroke(QPainter &painter, const QPainterPath &shape, const QColor &fill, const QColor &stroke,
                   double width = 1);

// Marks a widget that lies over its siblings on purpose (a loading overlay, a focus ring, a
// toast): layout checks leave it out when they look for overlapping or clipped widgets.
void markLayer(QWidget *widget);
bool isLayer(const QWidget *widget);

// A label that shows outside text: plain text, the given colour resolved now.
void setTextColor(QWidget *widget, const QColor &color);

// A Qt control with a text of its own (a check box, a picker) keeps the application font and
// colours; this gives it the display font at points, scaled with the text size, and its text in
// color as the appearance resolves it (none: the palette's), now and whenever either changes.
void followText(QWidget *widget, double points, std::optional<VeskTint> color = VeskTint(VeskColor::ink));
} // namespace VeskStyle
