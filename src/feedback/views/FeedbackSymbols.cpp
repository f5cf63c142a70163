#include "feedback/views/FeedbackSymbols.h"

#include "ui/VeskSymbol.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QPointF at(const QRectF &b, double x, double y) { return {b.left() + x * b.width(), b.top() + y * b.height()}; }

QPen pen(const QColor &c, double w) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void lines(QPainter &p, const QRectF &b, const QColor &c, double w, std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        first ? path.moveTo(at(b, pt.x(), pt.y())) : path.lineTo(at(b, pt.x(), pt.y()));
        first = false;
    }
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void dot(QPainter &p, const QRectF &b, const QColor &c, double x, double y, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at(b, x, y), r * b.width(), r * b.height());
}

void add(const char *name, VeskSymbol::Painter painter) {
    const QString key = QString::fromLatin1(name);
    if (!VeskSymbol::has(key))
        VeskSymbol::registerSymbol(key, [painter](QPainter &p, const QRectF &b, const QColor &c, double w) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            painter(p, b, c, w);
            p.restore();
        });
}

} // namespace

void FeedbackSymbols::registerAll() {
    // A heavy "B": a stem and two bowls.
    add("bold", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        QPainterPath path;
        path.moveTo(at(b, 0.28, 0.14));
        path.lineTo(at(b, 0.28, 0.86));
        path.moveTo(at(b, 0.28, 0.14));
        path.lineTo(at(b, 0.52, 0.14));
        path.cubicTo(at(b, 0.74, 0.14), at(b, 0.74, 0.48), at(b, 0.52, 0.48));
        path.lineTo(at(b, 0.28, 0.48));
        path.moveTo(at(b, 0.52, 0.48));
        path.cubicTo(at(b, 0.80, 0.48), at(b, 0.80, 0.86), at(b, 0.54, 0.86));
        path.lineTo(at(b, 0.28, 0.86));
        p.setPen(pen(c, w * 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
    // A slanted stem with a bar at the top and the bottom.
    add("italic", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        lines(p, b, c, w, {{0.58, 0.16}, {0.42, 0.84}});
        lines(p, b, c, w, {{0.44, 0.16}, {0.74, 0.16}});
        lines(p, b, c, w, {{0.26, 0.84}, {0.56, 0.84}});
    });
    // A "U" over a line.
    add("underline", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        QPainterPath path;
        path.moveTo(at(b, 0.28, 0.12));
        path.lineTo(at(b, 0.28, 0.50));
        path.cubicTo(at(b, 0.28, 0.78), at(b, 0.72, 0.78), at(b, 0.72, 0.50));
        path.lineTo(at(b, 0.72, 0.12));
        p.setPen(pen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        lines(p, b, c, w, {{0.22, 0.90}, {0.78, 0.90}});
    });
    // An "S" crossed by a line.
    add("strikethrough", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        QPainterPath path;
        path.moveTo(at(b, 0.72, 0.22));
        path.cubicTo(at(b, 0.62, 0.08), at(b, 0.28, 0.10), at(b, 0.30, 0.30));
        path.cubicTo(at(b, 0.32, 0.48), at(b, 0.70, 0.48), at(b, 0.70, 0.68));
        path.cubicTo(at(b, 0.70, 0.90), at(b, 0.34, 0.92), at(b, 0.26, 0.76));
        p.setPen(pen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        lines(p, b, c, w, {{0.16, 0.50}, {0.84, 0.50}});
    });
    add("list.bullet", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        for (double y : {0.24, 0.50, 0.76}) {
            dot(p, b, c, 0.18, y, 0.065);
            lines(p, b, c, w, {{0.36, y}, {0.88, y}});
        }
    });
    // Three lines with short tally marks standing for 1, 2 and 3.
    add("list.number", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        const double ys[] = {0.24, 0.50, 0.76};
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k <= i; ++k)
                lines(p, b, c, w * 0.8, {{0.10 + k * 0.07, ys[i] - 0.08}, {0.10 + k * 0.07, ys[i] + 0.08}});
            lines(p, b, c, w, {{0.40, ys[i]}, {0.88, ys[i]}});
        }
    });
    // A framed picture: a mountain and a sun.
    add("photo", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.setPen(pen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(at(b, 0.10, 0.18), at(b, 0.90, 0.82)), 0.08 * b.width(), 0.08 * b.height());
        lines(p, b, c, w, {{0.16, 0.74}, {0.40, 0.48}, {0.56, 0.64}, {0.66, 0.54}, {0.84, 0.74}});
        dot(p, b, c, 0.68, 0.36, 0.06);
    });
    // An "A" with a small "a": clearing text formats.
    add("textformat", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        lines(p, b, c, w, {{0.08, 0.80}, {0.30, 0.20}, {0.52, 0.80}});
        lines(p, b, c, w, {{0.16, 0.58}, {0.44, 0.58}});
        p.setPen(pen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(at(b, 0.60, 0.50), at(b, 0.84, 0.80)));
        lines(p, b, c, w, {{0.86, 0.46}, {0.86, 0.80}});
    });
    add("minus", [](QPainter &p, const QRectF &b, const QColor &c, double w) { lines(p, b, c, w, {{0.22, 0.5}, {0.78, 0.5}}); });
    add("plus", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        lines(p, b, c, w, {{0.22, 0.5}, {0.78, 0.5}});
        lines(p, b, c, w, {{0.5, 0.22}, {0.5, 0.78}});
    });
    add("envelope", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.setPen(pen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(at(b, 0.08, 0.22), at(b, 0.92, 0.78)), 0.06 * b.width(), 0.06 * b.height());
        lines(p, b, c, w, {{0.10, 0.26}, {0.50, 0.56}, {0.90, 0.26}});
    });
    add("globe", [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.setPen(pen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(at(b, 0.08, 0.08), at(b, 0.92, 0.92)));
        p.drawEllipse(QRectF(at(b, 0.32, 0.08), at(b, 0.68, 0.92)));
        lines(p, b, c, w, {{0.08, 0.5}, {0.92, 0.5}});
        lines(p, b, c, w * 0.8, {{0.16, 0.28}, {0.84, 0.28}});
        lines(p, b, c, w * 0.8, {{0.16, 0.72}, {0.84, 0.72}});
    });
}
