#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

// A widget's drawing kept between its paints, made again only when the widget's size, its screen's
// pixel ratio or what it is drawn from changes (From: any value with ==). For widgets many of which
// repaint together on a scroll or a resize, and whose drawing costs more than a copy of pixels.
template <typename From>
class KeptDrawing {
public:
    // Draws into the kept pixmap with draw(QPainter &) when it is out of date, then paints it.
    template <typename Draw>
    void paint(QWidget &widget, const From &from, Draw draw) {
        QPainter painter(&widget);
        paint(painter, widget.rect(), widget.devicePixelRatioF(), from, draw);
    }

    // The same for a part of a widget: kept at place's size, painted at its corner.
    template <typename Draw>
    void paint(QPainter &painter, const QRect &place, qreal ratio, const From &from, Draw draw) {
        if (m_pixmap.isNull() || m_size != place.size() || m_ratio != ratio || !(m_from == from)) {
            m_size = place.size();
            m_ratio = ratio;
            m_from = from;
            m_pixmap = QPixmap(m_size * ratio);
            m_pixmap.setDevicePixelRatio(ratio);
            m_pixmap.fill(Qt::transparent);
            QPainter kept(&m_pixmap);
            draw(kept);
        }
        painter.drawPixmap(place.topLeft(), m_pixmap);
    }

private:
    QSize m_size;
    qreal m_ratio = 0;
    From m_from{};
    QPixmap m_pixmap;
};

// A rounded outline at any size from one small kept drawing: the four corners as they were drawn,
// the straight sides stretched from a one-point slice between them, the inside never touched.
// It is made again only when what it is drawn from or the pixel ratio changes, never for a new
// size: tiles that all take a new width at each step of a window's edge otherwise drew and
// blended the whole of each again. reach is how far the outline's corners reach in from the
// edge (the radius with the pens). On a screen of a fractional ratio, where the pieces would not
// meet on whole pixels, and in a rectangle too small for the pieces, it is drawn directly.
template <typename From>
class KeptOutline {
public:
    // draw(QPainter &, const QRectF &box) draws the outline of box.
    template <typename Draw>
    void paint(QPainter &painter, const QRect &place, qreal ratio, int reach, const From &from, Draw draw) {
        const int side = 2 * reach + 1;
        if (ratio != std::floor(ratio) || place.width() < side || place.height() < side) {
            painter.save();
            draw(painter, QRectF(place));
            painter.restore();
            return;
        }
        if (m_pixmap.isNull() || m_ratio != ratio || m_reach != reach || !(m_from == from)) {
            m_ratio = ratio;
            m_reach = reach;
            m_from = from;
            m_pixmap = QPixmap(QSize(side, side) * ratio);
            m_pixmap.setDevicePixelRatio(ratio);
            m_pixmap.fill(Qt::transparent);
            QPainter kept(&m_pixmap);
            draw(kept, QRectF(0, 0, side, side));
        }
        // Source rectangles are in the pixmap's own pixels.
        const auto piece = [&](int x, int y, int w, int h) { return QRectF(x * ratio, y * ratio, w * ratio, h * ratio); };
        const int c = reach;
        const int left = place.left(), top = place.top();
        const int right = left + place.width() - c, bottom = top + place.height() - c;
        const int across = place.width() - 2 * c, down = place.height() - 2 * c;
        painter.drawPixmap(QRectF(left, top, c, c), m_pixmap, piece(0, 0, c, c));
        painter.drawPixmap(QRectF(right, top, c, c), m_pixmap, piece(c + 1, 0, c, c));
        painter.drawPixmap(QRectF(left, bottom, c, c), m_pixmap, piece(0, c + 1, c, c));
        painter.drawPixmap(QRectF(right, bottom, c, c), m_pixmap, piece(c + 1, c + 1, c, c));
        painter.drawPixmap(QRectF(left + c, top, across, c), m_pixmap, piece(c, 0, 1, c));
        painter.drawPixmap(QRectF(left + c, bottom, across, c), m_pixmap, piece(c, c + 1, 1, c));
        painter.drawPixmap(QRectF(left, top + c, c, down), m_pixmap, piece(0, c, c, 1));
        painter.drawPixmap(QRectF(right, top + c, c, down), m_pixmap, piece(c + 1, c, c, 1));
    }

private:
    qreal m_ratio = 0;
    int m_reach = 0;
    From m_from{};
    QPixmap m_pixmap;
};
