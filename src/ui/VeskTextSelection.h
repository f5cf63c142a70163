#pragma once

#include "kit/VeskPalette.h"

#include <QFont>
#include <QLabel>

// Makes a label's text selectable with a neutral grey highlight that follows light and dark
// (not the colour theme): grey 72/255 when dark, 200/255 when light.
class QMessageBox;

namespace VeskTextSelection {
void apply(QLabel *label);
QColor highlight(bool dark);
// The box's text and informative text with Japanese kept together between its phrases, as a
// selectable text breaks it (its label wraps at word boundaries only); called again after either
// is set again. What is copied from the box is the text without the joiners.
void breakAtPhrases(QMessageBox &box);
} // namespace VeskTextSelection

// Selectable, wrapping plain text in a kit font and colour (notices, values, dialog messages).
// Wrapped Japanese breaks between its phrases and a count stays with its noun, as in a VeskLabel
// (LineBreaks): the label is given the text with word joiners inside them, where its width
// leaves room for them. text(), selectedText() and what is copied are the text without them.
class VeskSelectableText : public QLabel {
    Q_OBJECT
public:
    VeskSelectableText(const QString &text, double points, QFont::Weight weight, VeskTint color,
                       QWidget *parent = nullptr);
    // In place of QLabel's own, which a caller holding this type reaches.
    void setText(const QString &text);
    QString text() const;
    QString selectedText() const;
    void setColor(VeskTint color);
    VeskTint color() const { return m_color; }
    void setFontSpec(double points, QFont::Weight weight, bool monospaced = false);
    // At most this many lines are shown (0: all); the label is then clipped at a line boundary.
    void setMaxLines(int lines);
    // One line cut where it does not fit, at the end or in the middle (ElideNone: it wraps). A
    // selection then takes what is shown; fullText() is the whole text.
    void setElide(Qt::TextElideMode mode);
    QString fullText() const { return m_fullText; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Copying and selecting put the text without its joiners on the clipboard and the selection.
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Gives the label the text as this width shows it: cut to one line, or with its phrases
    // joined where they fit.
    void fitToWidth();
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
    QString m_fullText; // the text as given
};
