#include "ui/VeskSymbol.h"

#include <QGuiApplication>

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

using VeskSymbol::Painter;

QPointF at(const QRectF &box, double x, double y) {
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

QPen strokePen(const QColor &color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void polyline(QPainter &p, const QRectF &box, const QColor &c, double w, std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        const QPointF mapped = at(box, pt.x(), pt.y());
        if (first)
            path.moveTo(mapped);
        else
            path.lineTo(mapped);
        first = false;
    }
    p.setPen(strokePen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QRectF sub(const QRectF &box, double x, double y, double w, double h) {
    return {box.left() + x * box.width(), box.top() + y * box.height(), w * box.width(), h * box.height()};
}

void folderShape(QPainter &p, const QRectF &box, const QColor &c, double w) {
    QPainterPath path;
    path.moveTo(at(box, 0.08, 0.26));
    path.lineTo(at(box, 0.38, 0.26));
    path.lineTo(at(box, 0.46, 0.36));
    path.lineTo(at(box, 0.92, 0.36));
    path.lineTo(at(box, 0.92, 0.80));
    path.lineTo(at(box, 0.08, 0.80));
    path.closeSubpath();
    p.setPen(strokePen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void circleMark(QPainter &p, const QRectF &box, const QColor &c, bool filled, double w) {
    const QRectF circle = sub(box, 0.06, 0.06, 0.88, 0.88);
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(circle);
    } else {
        p.setPen(strokePen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
    }
}

QHash<QString, Painter> builtIns() {
    QHash<QString, Painter> s;
    s.insert(QStringLiteral("checkmark"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        polyline(p, b, c, w * 1.2, {{0.16, 0.54}, {0.40, 0.78}, {0.86, 0.24}});
    });
    s.insert(QStringLiteral("xmark"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        polyline(p, b, c, w * 1.2, {{0.22, 0.22}, {0.78, 0.78}});
        polyline(p, b, c, w * 1.2, {{0.78, 0.22}, {0.22, 0.78}});
    });
    s.insert(QStringLiteral("exclamationmark"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        polyline(p, b, c, w * 1.3, {{0.5, 0.14}, {0.5, 0.62}});
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double d = w * 1.5;
        p.drawEllipse(at(b, 0.5, 0.84), d / 1.6, d / 1.6);
    });
    s.insert(QStringLiteral("checkmark.circle.fill"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        circleMark(p, b, c, true, w);
        polyline(p, sub(b, 0.2, 0.2, 0.6, 0.6), Qt::white, w, {{0.14, 0.54}, {0.40, 0.78}, {0.86, 0.24}});
    });
    s.insert(QStringLiteral("info.circle.fill"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        circleMark(p, b, c, true, w);
        polyline(p, b, Qt::white, w * 1.1, {{0.5, 0.46}, {0.5, 0.74}});
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at(b, 0.5, 0.30), w * 0.75, w * 0.75);
    });
    s.insert(QStringLiteral("folder"), folderShape);
    s.insert(QStringLiteral("folder.badge.plus"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        folderShape(p, sub(b, 0, 0, 0.86, 1), c, w);
        polyline(p, b, c, w, {{0.84, 0.56}, {0.84, 0.92}});
        polyline(p, b, c, w, {{0.66, 0.74}, {1.0, 0.74}});
    });
    s.insert(QStringLiteral("folder.badge.gearshape"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        folderShape(p, sub(b, 0, 0, 0.86, 1), c, w);
        const QPointF centre = at(b, 0.82, 0.76);
        const double r = b.width() * 0.11;
        p.setPen(strokePen(c, w * 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * r * 1.3,
                       centre + QPointF(std::cos(a), std::sin(a)) * r * 1.75);
        }
    });
    s.insert(QStringLiteral("arrow.clockwise"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.setPen(strokePen(c, w));
        p.setBrush(Qt::NoBrush);
        const QRectF circle = sub(b, 0.16, 0.16, 0.68, 0.68);
        p.drawArc(circle, 80 * 16, -300 * 16);
        polyline(p, b, c, w, {{0.50, 0.04}, {0.62, 0.16}, {0.50, 0.28}});
    });
    s.insert(QStringLiteral("ellipsis"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double r = std::max(w * 0.9, b.width() * 0.07);
        for (double x : {0.2, 0.5, 0.8})
            p.drawEllipse(at(b, x, 0.5), r, r);
    });
    s.insert(QStringLiteral("chevron.down"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        polyline(p, b, c, w, {{0.2, 0.36}, {0.5, 0.66}, {0.8, 0.36}});
    });
    s.insert(QStringLiteral("sun.max"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        p.setPen(strokePen(c, w));
        p.setBrush(Qt::NoBrush);
        const QPointF centre = at(b, 0.5, 0.5);
        const double r = b.width() * 0.18;
        p.drawEllipse(centre, r, r);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(centre + dir * b.width() * 0.31, centre + dir * b.width() * 0.43);
        }
    });
    s.insert(QStringLiteral("moon"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        QPainterPath outer;
        outer.addEllipse(sub(b, 0.12, 0.12, 0.72, 0.72));
        QPainterPath bite;
        bite.addEllipse(sub(b, 0.34, 0.02, 0.62, 0.62));
        p.setPen(strokePen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outer.subtracted(bite));
    });
    s.insert(QStringLiteral("circle.lefthalf.filled"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        const QRectF circle = sub(b, 0.1, 0.1, 0.8, 0.8);
        p.setPen(strokePen(c, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPie(circle, 90 * 16, 180 * 16);
    });
    return s;
}

struct Registry {
    QMutex lock;
    QHash<QString, Painter> symbols = builtIns();
};

Registry &registry() {
    static Registry instance;
    return instance;
}

double lineWidthFor(const QRectF &box, QFont::Weight weight) {
    const double base = std::max(1.0, box.width() * 0.085);
    if (weight >= QFont::Bold)
        return base * 1.35;
    if (weight >= QFont::DemiBold)
        return base * 1.2;
    if (weight >= QFont::Medium)
        return base * 1.08;
    return base;
}

} // namespace

namespace VeskSymbol {

void paint(QPainter &painter, const QString &name, const QRectF &box, const QColor &color, QFont::Weight weight) {
    Painter drawing;
    {
        Registry &r = registry();
        QMutexLocker locker(&r.lock);
        drawing = r.symbols.value(name);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = lineWidthFor(box, weight);
    if (drawing) {
        drawing(painter, box, color, width);
    } else {
        painter.setPen(strokePen(color, width));
        painter.setBrush(Qt::NoBrush);
        const QRectF inner = box.adjusted(box.width() * 0.18, box.height() * 0.18, -box.width() * 0.18, -box.height() * 0.18);
        painter.drawRoundedRect(inner, inner.width() * 0.25, inner.width() * 0.25);
    }
    painter.restore();
}

bool has(const QString &name) {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    return r.symbols.contains(name);
}

QIcon icon(const QString &name, const QColor &color, int side) {
    QIcon result;
    for (int ratio : {1, 2}) {
        QPixmap pixmap(side * ratio, side * ratio);
        pixmap.fill(Qt::transparent);
        pixmap.setDevicePixelRatio(ratio);
        QPainter painter(&pixmap);
        paint(painter, name, QRectF(0, 0, side, side), color, QFont::Medium);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

void registerSymbol(const QString &name, Painter painter) {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.symbols.insert(name, std::move(painter));
}

void registerGlyph(const QString &name, const QString &glyph, const QString &family) {
    registerSymbol(name, [glyph, family](QPainter &p, const QRectF &box, const QColor &color, double) {
        p.save();
        QFont font = family.isEmpty() ? QGuiApplication::font() : QFont(family);
        if (!family.isEmpty())
            font.setStyleStrategy(QFont::NoFontMerging);
        font.setPixelSize(std::max(1, int(box.height() * 0.95)));
        p.setFont(font);
        p.setPen(color);
        p.drawText(box, Qt::AlignCenter, glyph);
        p.restore();
    });
}

} // namespace VeskSymbol
