#include "news/views/NewsSymbols.h"

#include "ui/VeskSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void stroke(QPainter &p, const QRectF &b, const QColor &c, double w, std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        const QPointF mapped(b.left() + pt.x() * b.width(), b.top() + pt.y() * b.height());
        first ? path.moveTo(mapped) : path.lineTo(mapped);
        first = false;
    }
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void registerIfMissing(const QString &name, VeskSymbol::Painter painter) {
    if (!VeskSymbol::has(name))
        VeskSymbol::registerSymbol(name, std::move(painter));
}

} // namespace

void NewsSymbols::registerAll() {
    // A rounded square with an arrow leaving it at the top right: "opens elsewhere".
    registerIfMissing(QStringLiteral("arrow.up.right.square"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        stroke(p, b, c, w, {{0.46, 0.14}, {0.18, 0.14}, {0.14, 0.18}, {0.14, 0.82}, {0.18, 0.86}, {0.82, 0.86}, {0.86, 0.82}, {0.86, 0.54}});
        stroke(p, b, c, w, {{0.44, 0.56}, {0.86, 0.14}});
        stroke(p, b, c, w, {{0.60, 0.14}, {0.86, 0.14}, {0.86, 0.40}});
        p.restore();
    });
    // A circle with an arrow pointing down: "download".
    registerIfMissing(QStringLiteral("arrow.down.circle"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(c, w);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(b.left() + 0.08 * b.width(), b.top() + 0.08 * b.height(), 0.84 * b.width(), 0.84 * b.height()));
        stroke(p, b, c, w, {{0.5, 0.28}, {0.5, 0.70}});
        stroke(p, b, c, w, {{0.34, 0.54}, {0.5, 0.70}, {0.66, 0.54}});
        p.restore();
    });
}
