#pragma once

#include "kit/VeskPalette.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

// Look of the history screen on top of the kit: font sizes are points before the text scale
// (spacings are not scaled), colours are the kit palette's, resolved when asked, so a restyle
// after an appearance change picks up the new values.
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

// A kit symbol ("magnifyingglass", "clock.arrow.circlepath" …) as a pixmap of side points.
QPixmap symbol(const QString &name, double side, const QColor &color);

// A size change as the screen shows it: the rising or falling arrow as a symbol of the icon set,
// then the rest of BuildRecord::sizeDeltaText ("+1.2 MB"); "±0" has no symbol. The text form
// keeps its arrow character for the Markdown export.
struct DeltaParts {
    QString symbol; // "arrowtriangle.up.fill", "arrowtriangle.down.fill" or empty
    QString text;
};
DeltaParts deltaParts(std::optional<qint64> delta);

// A thin line in the separator colour.
QWidget *divider(Qt::Orientation orientation, QWidget *parent = nullptr);

} // namespace HistoryStyle
