#pragma once

#include "kit/VeskPalette.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// The plain building blocks the library's panes are stacked from. Colours are palette roles:
// the page background is canvas, the panes surface, inset wells sunken; text ink, secondary and
// tertiary; success ok, attention warn and expired bad.

// A widget on a palette fill, optionally a rounded rectangle with an outline.
class LibraryFill : public QWidget {
    Q_OBJECT
public:
    explicit LibraryFill(VeskTint fill, QWidget *parent = nullptr);
    void setShape(double radius, std::optional<VeskTint> stroke = std::nullopt, double strokeWidth = 1);
    void setFill(VeskTint fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTint m_fill;
    double m_radius = 0;
    std::optional<VeskTint> m_stroke;
    double m_strokeWidth = 1;
};

namespace LibraryParts {
// A one-point line in the hairline colour.
QWidget *divider(QWidget *parent = nullptr);
// The kit's box layouts with the margin the library's columns use on every side.
QVBoxLayout *column(QWidget *owner, int spacing, int margin = 0);
QHBoxLayout *row(int spacing);
// The header bar of a column on the surface, 52 points high where what it holds takes one line:
// the leading items at its left, the trailing ones at its right. Where the trailing ones do not
// show whole beside the leading ones they take a line of their own under them, and the bar grows
// with what it holds at its width.
struct HeaderBar {
    QWidget *bar = nullptr;
    QHBoxLayout *leading = nullptr;
    QHBoxLayout *trailing = nullptr;
};
HeaderBar headerBar(QWidget *parent, const QString &name, int spacing);
// A label column 88 points wide, or as wide as the widest word or phrase of the column's labels
// (column: every label of the rows that stand under each other; label alone when empty), and the
// value, selectable and wrapping, beside it.
QWidget *infoRow(const QString &label, const QString &value, bool monospaced, VeskTint color,
                 QWidget *parent = nullptr, const QStringList &column = {});
} // namespace LibraryParts
