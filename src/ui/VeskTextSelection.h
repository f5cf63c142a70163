#pragma once

#include "kit/VeskPalette.h"

#include <QFont>
#include <QLabel>

// Makes a label's text selectable with a neutral grey highlight that follows light and dark
// (not the colour theme): grey 72/255 when dark, 200/255 when light.
namespace VeskTextSelection {
void apply(QLabel *label);
QColor highlight(bool dark);
} // namespace VeskTextSelection

// Selectable, wrapping plain text in a kit font and colour (notices, values, dialog messages).
class VeskSelectableText : public QLabel {
    Q_OBJECT
public:
    VeskSelectableText(const QString &text, double points, QFont::Weight weight, VeskTint color,
                       QWidget *parent = nullptr);
    void setColor(VeskTint color);
    VeskTint color() const { return m_color; }
    void setFontSpec(double points, QFont::Weight weight, bool monospaced = false);
    // At most this many lines are shown (0: all); the label is then clipped at a line boundary.
    void setMaxLines(int lines);
    // One line cut where it does not fit, at the end or in the middle (ElideNone: it wraps). A
    // selection then takes what is shown; fullText() is the whole text.
    void setElide(Qt::TextElideMode mode);
    QString fullText() const { return m_fullText.isNull() ? text() : m_fullText; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elideToWidth();
    void restyle();
    // The height of the first maxLines lines at width, from the glyphs actually used (a Korean
    // fallback font is taller than the primary font's metrics say).
    int limitedHeight(int width) const;

    double m_points;
    QFont::Weight m_weight;
    bool m_monospaced = false;
    VeskTint m_color;
    int m_maxLines = 0;
    Qt::TextElideMode m_elide = Qt::ElideNone;
    QString m_fullText; // null unless the text is cut to fit
};
