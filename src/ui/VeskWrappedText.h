#pragma once

#include "kit/VeskPalette.h"

#include <QTextEdit>

// Selectable plain text that wraps at word boundaries and, where one word is longer than the
// line (an address, a UUID, a bundle ID), anywhere inside it, so a long identifier takes a
// second line instead of pushing its column past the window. A label cannot break a word;
// this is a read-only text view without frame, scroll bars or background.
class VeskWrappedText : public QTextEdit {
    Q_OBJECT
public:
    // maxLines: at most this many lines are shown (0: all).
    VeskWrappedText(const QString &text, double points, bool monospaced, VeskTint color, int maxLines = 0,
                    QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_points;
    bool m_monospaced;
    VeskTint m_color;
    int m_maxLines;
};
