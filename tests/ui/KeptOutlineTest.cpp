#include "ui/KeptDrawing.h"
#include "ui/VeskStyle.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Look {
    QRgb stroke = 0;
    double width = 1;
    QRgb ring = 0;
    bool operator==(const Look &) const = default;
};

// A tile's border and the ring inside it, as the outline is drawn from.
void drawLook(QPainter &painter, const QRectF &rect, const Look &look) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF box = rect.adjusted(look.width / 2, look.width / 2, -look.width / 2, -look.width / 2);
    painter.setPen(QPen(QColor::fromRgba(look.stroke), look.width));
    painter.drawPath(VeskStyle::rounded(box, 9));
    if (look.ring) {
        painter.setPen(QPen(QColor::fromRgba(look.ring), 2));
        painter.drawPath(VeskStyle::rounded(rect.adjusted(1, 1, -1, -1), 9));
    }
}

QImage canvas(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The largest difference of one channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

} // namespace

// The outline put together from its kept pieces is the one drawn directly, at every size one
// kept outline is asked for in turn (a window's edge moving), after a change of its look, at
// whole pixel ratios, and where it draws directly: a fractional ratio or a place too small.
TEST(KeptOutline, isTheOutlineDrawnDirectlyAtEverySizeAndLook) {
    const Look plain{qRgba(60, 60, 67, 40), 1, 0};
    const Look staged{qRgb(255, 149, 0), 1.5, 0};
    const Look ringed{qRgb(255, 149, 0), 1.5, qRgb(0, 122, 255)};
    struct Case {
        QSize size;
        qreal ratio;
        Look look;
        QPoint at;
    };
    const Case cases[] = {
        {{180, 390}, 1, plain, {0, 0}},  {{192, 415}, 1, plain, {0, 0}}, {{193, 416}, 1, staged, {0, 0}},
        {{193, 416}, 1, ringed, {3, 5}}, {{60, 25}, 1, ringed, {0, 0}},  {{181, 97}, 2, staged, {2, 1}},
        {{181, 97}, 2, ringed, {0, 0}},  {{181, 97}, 1.5, plain, {0, 0}}, {{20, 20}, 1, staged, {0, 0}},
    };
    KeptOutline<Look> kept;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1×%2 at %3").arg(c.size.width()).arg(c.size.height()).arg(c.ratio).toStdString());
        const QSize room = c.size + QSize(c.at.x(), c.at.y()) + QSize(4, 4);
        QImage direct = canvas(room, c.ratio);
        {
            QPainter painter(&direct);
            drawLook(painter, QRectF(QRect(c.at, c.size)), c.look);
        }
        QImage pieced = canvas(room, c.ratio);
        {
            QPainter painter(&pieced);
            kept.paint(painter, QRect(c.at, c.size), c.ratio, 12, c.look,
                       [&](QPainter &on, const QRectF &box) { drawLook(on, box, c.look); });
        }
        EXPECT_LE(largestDifference(direct, pieced), 2);
        // The inside is never painted over.
        const QPoint middle = (QPoint(c.at) + QPoint(c.size.width() / 2, c.size.height() / 2)) * c.ratio;
        EXPECT_EQ(qAlpha(pieced.pixel(middle)), 0);
    }
}

// A card's shadow is blended from a picture of its layers after its first paint: it is the shadow
// the layers paint, wherever the card stands on the pixel grid, at whole and fractional pixel
// ratios, under a moved painter, painted from the picture again. An opacity a hair under one
// paints the layers themselves (the picture is not used where an opacity would fall on each
// layer) and, at eight bits a channel, is no opacity at all.
TEST(KeptShadow, isTheShadowItsLayersPaintWhereverTheShapeStands) {
    struct Case {
        QPointF at;
        qreal ratio;
        QPointF moved;
    };
    const Case cases[] = {
        {{20, 20}, 1, {0, 0}},       {{20.5, 17.25}, 1, {0, 0}}, {{13.3, 14.7}, 2, {0, 0}},
        {{20, 20}, 1.5, {0, 0}},     {{20, 20}, 1, {5.5, 3}},    {{16.25, 21}, 1.25, {2, 0.5}},
    };
    const QColor color(0, 0, 0, 60);
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("at %1,%2 ×%3").arg(c.at.x()).arg(c.at.y()).arg(c.ratio).toStdString());
        const QPainterPath card = VeskStyle::rounded(QRectF(c.at, QSizeF(140, 90)), 12);
        const auto paint = [&](qreal opacity) {
            QImage image = canvas(QSize(220, 170), c.ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(c.moved);
            painter.setOpacity(opacity);
            VeskStyle::shadow(painter, card, color, 14, QPointF(0, 4));
            return image;
        };
        const QImage layers = paint(0.9999);
        EXPECT_LE(largestDifference(layers, paint(1)), 2) << "the first paint, which makes the picture";
        EXPECT_LE(largestDifference(layers, paint(1)), 2) << "painted from the picture";
        EXPECT_GT(qAlpha(layers.pixel(QPoint(c.at.x() + 70, c.at.y() + 100) * c.ratio)), 0) << "no shadow was painted";
    }
}
