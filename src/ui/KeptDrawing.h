#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

// A widget's drawing kept between its paints, made again only when the widget's size, its screen's
// pixel ratio or what it is drawn from changes (From: any value with ==). For widgets many of which
// repaint together on a scroll or a resize, and whose drawing costs more than a copy of pixels.
template <typename From>
class KeptDrawing {
public:
    // Draws into the kept pixmap with draw(QPainter &) when it is out of date, then paints it.
    template <typename Draw>
    void paint(QWidget &widget, const From &from, Draw draw) {
        const qreal ratio = widget.devicePixelRatioF();
        if (m_pixmap.isNull() || m_size != widget.size() || m_ratio != ratio || !(m_from == from)) {
            m_size = widget.size();
            m_ratio = ratio;
            m_from = from;
            m_pixmap = QPixmap(m_size * ratio);
            m_pixmap.setDevicePixelRatio(ratio);
            m_pixmap.fill(Qt::transparent);
            QPainter painter(&m_pixmap);
            draw(painter);
        }
        QPainter(&widget).drawPixmap(0, 0, m_pixmap);
    }

private:
    QSize m_size;
    qreal m_ratio = 0;
    From m_from{};
    QPixmap m_pixmap;
};
