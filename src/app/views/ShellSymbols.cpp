#include "app/views/ShellSymbols.h"

#include "ui/VeskSymbol.h"

#include <QApplication>
#include <QPainter>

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
        {"apple.logo", "▯"},
        {"AndroidIcon", "◆"},
        {"globe", "⊕"},
        {"gearshape", "⚙"},
        {"circle", "○"},
    };
    for (const auto &g : glyphs) {
        const QString text = QString::fromUtf8(g.glyph);
        VeskSymbol::registerSymbol(QString::fromLatin1(g.name),
                                   [text](QPainter &p, const QRectF &box, const QColor &color, double) {
                                       p.save();
                                       QFont font = QApplication::font();
                                       font.setPixelSize(std::max(1, int(box.height() * 0.95)));
                                       p.setFont(font);
                                       p.setPen(color);
                                       p.drawText(box, Qt::AlignCenter, text);
                                       p.restore();
                                   });
    }
}

} // namespace ShellSymbols
