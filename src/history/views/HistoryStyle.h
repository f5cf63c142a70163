#pragma once

#include "kit/VeskPalette.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Look of the history screen: font sizes are points before the text scale (the scale is applied
// here, spacings are not scaled), colours are resolved from the kit's palette when asked, so a
// restyle after an appearance change picks up the new values.
namespace HistoryStyle {

QFont font(double size, QFont::Weight weight = QFont::Normal, bool monospaced = false);

// Palette roles the screen uses.
inline QColor background() { return VeskPalette::canvas(); }
inline QColor surface() { return VeskPalette::surface(); }
inline QColor surfaceSunken() { return VeskPalette::sunken(); }
inline QColor textPrimary() { return VeskPalette::ink(); }
inline QColor textSecondary() { return VeskPalette::inkSecondary(); }
inline QColor textTertiary() { return VeskPalette::inkTertiary(); }
inline QColor separator() { return VeskPalette::hairline(); }
inline QColor border() { return VeskPalette::hairlineStrong(); }
inline QColor accent() { return VeskPalette::accent(); }
inline QColor accentSoft() { return VeskPalette::accentSoft(); }
inline QColor onAccent() { return VeskPalette::onAccent(); }
inline QColor success() { return VeskPalette::ok(); }
inline QColor danger() { return VeskPalette::bad(); }
inline QColor dangerStrong() { return VeskPalette::bad(); }

QString rgba(const QColor &color);

// A label that shows outside text as plain text, never as rich text.
void setText(QLabel *label, const QString &text, const QFont &font, const QColor &color);

// Capsule buttons of the kit's two styles; height in points before the text scale.
void styleOutlineButton(QAbstractButton *button, double height, bool destructive = false);
void styleFilledButton(QAbstractButton *button, double height);

// An icon for one of the symbol names the screen uses ("folder", "doc.text", "trash" …).
QIcon symbol(const QString &name);

// A thin line in the separator colour.
QWidget *divider(Qt::Orientation orientation, QWidget *parent = nullptr);

} // namespace HistoryStyle
