#pragma once

#include "kit/VeskPalette.h"

#include <QFont>
#include <QString>

#include <functional>

class QLabel;
class QPainterPath;
class QRectF;
class QWidget;

// Small helpers the shell's own widgets share: fonts at a point size times the text scale, plain
// text labels in palette colours, and restyling in place when the appearance settings change.
namespace ShellStyle {

// A rounded rectangle whose radius is half its height.
QPainterPath capsule(const QRectF &rect);
QPainterPath rounded(const QRectF &rect, double radius);

QFont font(double points, QFont::Weight weight = QFont::Normal);
// A plain-text label; its font and colour are re-applied whenever the style changes.
QLabel *label(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent = nullptr);
// Runs apply now and on every change of text scale, theme or appearance while widget lives.
void follow(QWidget *widget, std::function<void()> apply);
// The application-wide appearance of "appearanceMode": forced dark, forced light or the system's,
// and the font of every pop-up menu at the current text size. Run again on every style change.
void applyAppearance(const QString &appearanceMode);
// The application's widget style, set before the first window is made: the platform's own, with
// the toolbar's overflow arrows drawn from the symbol table.
void installStyle();

} // namespace ShellStyle
