#include "base/VeskWebPalette.h"

VeskWebPalette VeskWebPalette::brand() {
    return {QStringLiteral("#F6F5FB"), QStringLiteral("#0B0B1F"), QStringLiteral("#fff"),    QStringLiteral("#15152E"),
            QStringLiteral("#0089C4"), QStringLiteral("#fff"),    QStringLiteral("#FF4FA0"), QStringLiteral("#fff"),
            QStringLiteral("#5C5C74"), QStringLiteral("#A8A8C4"), QStringLiteral("#E4E1F2"), QStringLiteral("#2A2A45"),
            QStringLiteral("#ECEAF5"), QStringLiteral("#20203A")};
}

VeskWebPalette VeskWebPalette::blackWhite() {
    return {QStringLiteral("#f5f5f7"), QStringLiteral("#111"),    QStringLiteral("#fff"),     QStringLiteral("#1c1c1e"),
            QStringLiteral("#111"),    QStringLiteral("#fff"),    QStringLiteral("#f5f5f7"),  QStringLiteral("#111"),
            QStringLiteral("#6e6e73"), QStringLiteral("#9a9a9a"), QStringLiteral("#eee"),     QStringLiteral("#333"),
            QStringLiteral("#eee"),    QStringLiteral("#2a2a2c")};
}
