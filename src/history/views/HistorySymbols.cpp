#include "history/views/HistorySymbols.h"

#include "ui/VeskSymbol.h"

#include <QFont>
#include <QPainter>

namespace HistorySymbols {

void registerAll() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Glyphs of the fonts the program ships with (DejaVu, Nanum), scaled into the symbol's box.
    // One family without fallback, so every symbol has the same weight and takes the pen colour.
    const struct {
        const char *name;
        const char *glyph;
        const char *family;
    } glyphs[] = {
        {"doc.on.doc", "❐", "DejaVu Sans"},          {"checkmark.circle", "✓", "DejaVu Sans"},
        {"doc.text", "≣", "DejaVu Sans"},            {"link", "⚯", "DejaVu Sans"},
        {"trash", "⌫", "DejaVu Sans"},               {"trash.slash", "⌧", "DejaVu Sans"},
        {"archivebox", "⊟", "DejaVu Sans"},          {"signature", "✎", "DejaVu Sans"},
        {"magnifyingglass", "⌕", "DejaVu Sans Mono"}, {"checklist", "☑", "DejaVu Sans"},
        {"clock.arrow.circlepath", "↺", "DejaVu Sans"},
    };
    for (const auto &g : glyphs) {
        const QString name = QString::fromLatin1(g.name);
        if (VeskSymbol::has(name))
            continue;
        VeskSymbol::registerGlyph(name, QString::fromUtf8(g.glyph), QString::fromLatin1(g.family));
    }
}

} // namespace HistorySymbols
