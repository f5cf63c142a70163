#include "credentials/views/CredentialSymbols.h"

#include "ui/VeskSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace CredentialSymbols {
namespace {

void stroke(QPainter &p, const QColor &c, double w) {
    QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

QRectF inset(const QRectF &b, double f) { return b.adjusted(b.width() * f, b.height() * f, -b.width() * f, -b.height() * f); }

void registerIfMissing(const QString &name, VeskSymbol::Painter painter) {
    if (!VeskSymbol::has(name))
        VeskSymbol::registerSymbol(name, std::move(painter));
}

} // namespace

void registerAll() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerIfMissing(QStringLiteral("plus.circle"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        p.drawEllipse(inset(b, 0.06));
        const QPointF m = b.center();
        const double r = b.width() * 0.24;
        p.drawLine(QPointF(m.x() - r, m.y()), QPointF(m.x() + r, m.y()));
        p.drawLine(QPointF(m.x(), m.y() - r), QPointF(m.x(), m.y() + r));
    });
    registerIfMissing(QStringLiteral("xmark.circle"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        p.drawEllipse(inset(b, 0.06));
        const QRectF x = inset(b, 0.32);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    });
    registerIfMissing(QStringLiteral("chevron.right"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w * 1.2);
        const QRectF r = inset(b, 0.22);
        p.drawPolyline(QPolygonF{QPointF(r.left() + r.width() * 0.3, r.top()), QPointF(r.right() - r.width() * 0.2, r.center().y()),
                                 QPointF(r.left() + r.width() * 0.3, r.bottom())});
    });
    registerIfMissing(QStringLiteral("arrow.up.right.square"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        const QRectF r = inset(b, 0.08);
        QPainterPath frame;
        frame.addRoundedRect(r, r.width() * 0.2, r.width() * 0.2);
        p.drawPath(frame);
        const QRectF a = inset(b, 0.32);
        p.drawLine(a.bottomLeft(), a.topRight());
        p.drawPolyline(QPolygonF{QPointF(a.left() + a.width() * 0.35, a.top()), a.topRight(),
                                 QPointF(a.right(), a.top() + a.height() * 0.65)});
    });
    registerIfMissing(QStringLiteral("questionmark.circle"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        p.drawEllipse(inset(b, 0.06));
        QFont font = p.font();
        font.setPixelSize(qMax(1, int(b.height() * 0.62)));
        font.setBold(true);
        p.setFont(font);
        p.drawText(b, Qt::AlignCenter, QStringLiteral("?"));
    });
    registerIfMissing(QStringLiteral("lock.rotation"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        p.drawArc(inset(b, 0.04), 40 * 16, 300 * 16);
        const QRectF body(b.left() + b.width() * 0.33, b.top() + b.height() * 0.48, b.width() * 0.34, b.height() * 0.26);
        p.setBrush(c);
        p.drawRoundedRect(body, 1, 1);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(body.left() + body.width() * 0.18, body.top() - body.height() * 0.7, body.width() * 0.64,
                         body.height() * 1.2),
                  0, 180 * 16);
    });
    registerIfMissing(QStringLiteral("key"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        const double r = b.width() * 0.2;
        const QPointF ring(b.left() + b.width() * 0.3, b.center().y());
        p.drawEllipse(ring, r, r);
        const QPointF end(b.right() - b.width() * 0.06, ring.y());
        p.drawLine(QPointF(ring.x() + r, ring.y()), end);
        p.drawLine(QPointF(end.x() - b.width() * 0.12, ring.y()), QPointF(end.x() - b.width() * 0.12, ring.y() + b.height() * 0.18));
        p.drawLine(QPointF(end.x() - b.width() * 0.26, ring.y()), QPointF(end.x() - b.width() * 0.26, ring.y() + b.height() * 0.14));
    });
    registerIfMissing(QStringLiteral("doc.text"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        const QRectF r(b.left() + b.width() * 0.2, b.top() + b.height() * 0.08, b.width() * 0.6, b.height() * 0.84);
        p.drawRoundedRect(r, 1.5, 1.5);
        for (double f : {0.35, 0.55, 0.75})
            p.drawLine(QPointF(r.left() + r.width() * 0.22, r.top() + r.height() * f),
                       QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * f));
    });
    registerIfMissing(QStringLiteral("checklist"), [](QPainter &p, const QRectF &b, const QColor &c, double w) {
        stroke(p, c, w);
        for (double f : {0.28, 0.72}) {
            const double y = b.top() + b.height() * f;
            p.drawPolyline(QPolygonF{QPointF(b.left() + b.width() * 0.08, y), QPointF(b.left() + b.width() * 0.16, y + b.height() * 0.08),
                                     QPointF(b.left() + b.width() * 0.3, y - b.height() * 0.1)});
            p.drawLine(QPointF(b.left() + b.width() * 0.42, y), QPointF(b.right() - b.width() * 0.06, y));
        }
    });
}

} // namespace CredentialSymbols
