#include "app/views/ShellSymbols.h"

#include "ui/VeskSymbol.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace ShellSymbols {

void registerAll() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Drawn from glyphs of the fonts the program ships with (DejaVu, Nanum), scaled into the box.
    const struct {
        const char *name;
        const char *glyph;
    } glyphs[] = {
        {"hammer", "⚒"},
        {"arrow.triangle.2.circlepath", "⟳"},
        {"arrow.down.app", "⤓"},
        {"shippingbox", "▣"},
        {"doc.badge.gearshape", "⚙"},
        {"checklist", "☑"},
        {"qrcode", "▦"},
        {"storefront", "⌂"},
        {"key", "⚷"},
        {"books.vertical", "▥"},
        {"trash", "⌫"},
        {"clock.arrow.circlepath", "↺"},
        {"list.bullet.rectangle", "▤"},
        {"arrow.down.circle", "⇩"},
        {"newspaper", "▤"},
        {"AndroidIcon", "◆"},
        {"globe", "⊕"},
        {"gearshape", "⚙"},
        {"circle", "○"},
    };
    // An apple: a round body with a bite taken on the right, and a leaf.
    VeskSymbol::registerSymbol(QStringLiteral("apple.logo"), [](QPainter &p, const QRectF &b, const QColor &c, double) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const auto at = [&b](double x, double y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
        QPainterPath body;
        body.addEllipse(QRectF(at(0.12, 0.28), at(0.88, 0.98)));
        QPainterPath bite;
        bite.addEllipse(QRectF(at(0.72, 0.42), at(1.02, 0.72)));
        QPainterPath leaf;
        leaf.addEllipse(QRectF(at(0.46, 0.02), at(0.66, 0.26)));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(body.subtracted(bite));
        p.drawPath(leaf);
        p.restore();
    });
    // A filled circle with the exclamation mark cut out of it.
    VeskSymbol::registerSymbol(QStringLiteral("exclamationmark.circle.fill"),
                               [](QPainter &p, const QRectF &b, const QColor &c, double) {
                                   p.save();
                                   p.setRenderHint(QPainter::Antialiasing);
                                   QPainterPath circle;
                                   circle.addEllipse(b.adjusted(b.width() * 0.06, b.height() * 0.06, -b.width() * 0.06,
                                                                -b.height() * 0.06));
                                   QPainterPath mark;
                                   const double w = b.width() * 0.13;
                                   mark.addRoundedRect(QRectF(b.center().x() - w / 2, b.top() + b.height() * 0.24, w,
                                                              b.height() * 0.34),
                                                       w / 2, w / 2);
                                   mark.addEllipse(QPointF(b.center().x(), b.top() + b.height() * 0.72), w * 0.6, w * 0.6);
                                   p.setPen(Qt::NoPen);
                                   p.setBrush(c);
                                   p.drawPath(circle.subtracted(mark));
                                   p.restore();
                               });
    for (const auto &g : glyphs)
        VeskSymbol::registerGlyph(QString::fromLatin1(g.name), QString::fromUtf8(g.glyph));
}

} // namespace ShellSymbols
