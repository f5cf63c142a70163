#pragma once

#include "kit/VeskPalette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <array>
#include <cmath>

class QPainter;

// A kit text: always plain text (outside text never becomes markup), its font a point size ×
// the text scale, its colour a palette colour resolved when painted. It can wrap, stop after a
// number of lines (the last one ends in "…", or with the middle elision the text keeps its start
// and end and loses its middle), or stay on one line cut at the end or middle.
class VeskLabel : public QWidget {
    Q_OBJECT
public:
    VeskLabel(const QString &text, double points, QFont::Weight weight, VeskTint color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColor(VeskTint color);
    VeskTint color() const { return m_color; }
    void setFontSpec(double points, QFont::Weight weight, bool monospaced = false);
    // Sizes that do not follow the text scale.
    void setScaled(bool scaled);
    void setWrap(bool wrap);
    // Wrapped lines broken between words only (see wordLines), for a name that reads wrong split.
    void setWholeWords(bool wholeWords);
    void setMaxLines(int lines); // 0: as many as needed
    int maxLines() const { return m_maxLines; }
    void setElide(Qt::TextElideMode mode);
    void setAlignment(Qt::Alignment alignment);
    void setLetterSpacing(double points);
    void setOpacity(double opacity);
    void setLineSpacing(double extra);

    QFont currentFont() const;
    // The lines a text takes at width, as a label with these settings shows them; what a row
    // painted by a list delegate uses, so it reads as the label would.
    struct Line {
        QString text;
        double width;
    };
    static QList<Line> shownLines(const QString &text, const QFont &font, double width, bool wrap, int maxLines,
                                  Qt::TextElideMode elide);
    // Wrapped lines broken between words only, for a text holding a name or an address that reads
    // wrong split in two ("crash@example.co" over "m"): a word wider than the line stands on a
    // line of its own, cut at its end.
    static QList<Line> wordLines(const QString &text, const QFont &font, double width, int maxLines);
    // A label's line height in font: its lines are this far apart.
    static double lineHeight(const QFont &font) { return std::ceil(QFontMetricsF(font).height()); }
    // Paints lines in area as the label does: each line lineHeight(font) high, aligned as asked.
    static void paintLines(QPainter &painter, const QRectF &area, const QList<Line> &lines, const QFont &font,
                           const QColor &color, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    // Whether the text shows cut at the label's current size (an ellipsis, or lines left out).
    bool isCut() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QList<Line> layoutLines(double width) const;
    // A screen reader keeps the name it read until told it changed; told only while it can see
    // the text, and once more when a text changed out of sight shows.
    void textChangedForReaders();
    double lineHeight() const;

    QString m_text;
    double m_points;
    QFont::Weight m_weight;
    bool m_monospaced = false;
    bool m_scaled = true;
    VeskTint m_color;
    bool m_wrap = false;
    bool m_wholeWords = false;
    int m_maxLines = 0;
    Qt::TextElideMode m_elide = Qt::ElideNone;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double m_letterSpacing = 0;
    double m_opacity = 1;
    double m_lineSpacing = 0;
    bool m_changedUnseen = false;
    struct LaidOut {
        double width = -1;
        bool wrap = false;
        bool wholeWords = false;
        int maxLines = 0;
        Qt::TextElideMode elide = Qt::ElideNone;
        QString text;
        QFont font;
        QList<Line> lines;
    };
    mutable std::array<LaidOut, 3> m_laidOut;
    mutable size_t m_nextLaidOut = 0;
};
