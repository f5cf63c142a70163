#pragma once

#include <QWidget>

// Holds one widget at most maxWidth wide at its leading edge. Layouts ask a child's height for
// the width they have, not for the child's capped width, so a capped panel of wrapping texts
// would get too little height; this asks for the capped width. The child is in no layout of the
// cap, so the cap listens for the child's own re-layouts (a text-size change, an opened step)
// and passes them on to the layout around it.
class WidthCap : public QWidget {
public:
    WidthCap(QWidget *child, int maxWidth, QWidget *parent);

    QWidget *child() const { return m_child; }
    int capWidth() const { return m_maxWidth; }
    void setCapWidth(int maxWidth);
    // Whether the cap is no narrower than its child can be (up to the cap); off, the layout
    // around may squeeze the child below its own minimum.
    void setKeepsChildMinimum(bool keep);
    // The narrowest the cap lets a layout make it, even where its child could go narrower. Given
    // as the cap's minimum hint rather than a fixed minimum, so a child that needs more (larger
    // text) still has its own minimum kept.
    void setFloorWidth(int width);
    int floorWidth() const { return m_floorWidth; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeChild();
    int childHeight(int width) const;

    QWidget *m_child;
    int m_maxWidth;
    bool m_keepsChildMinimum = false;
    int m_floorWidth = 0;
};
