#include "ui/ReviewList.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

// A card's height comes from one measure of its text's first line; the lines it counts are the
// lines the card paints, whatever the text.
TEST(ReviewCardHeight, TheLinesCountedAreTheLinesPainted) {
    const QFont font = VeskFont::scaled(12.5);
    const QFontMetricsF metrics(font);
    const QString sentence = QStringLiteral("Sync is fast and the screens are clean.");
    const int fits = int(std::ceil(metrics.horizontalAdvance(sentence)));
    const struct {
        const char *name;
        QString body;
    } cases[] = {
        {"empty", QString()},
        {"blanks only", QStringLiteral("   ")},
        {"one short line", QStringLiteral("좋아요")},
        {"the sentence", sentence},
        {"the sentence with trailing blanks", sentence + QStringLiteral("     ")},
        {"two sentences", sentence + QLatin1Char(' ') + sentence},
        {"a long review", QStringLiteral("사진 정리가 정말 편해졌어요. ").repeated(40)},
        {"one long word", QStringLiteral("a").repeated(400)},
        {"narrow letters", QStringLiteral("i").repeated(300)},
        {"a line break", QStringLiteral("좋아요\n최고")},
        {"a trailing line break", QStringLiteral("좋아요\n")},
        {"a line separator", QStringLiteral("좋아요") + QChar::LineSeparator + QStringLiteral("최고")},
        {"combining marks", QStringLiteral("e") + QString(200, QChar(0x0301))},
    };
    for (const int width : {40, fits - 1, fits, fits + 1, 300, 900}) {
        for (const auto &c : cases) {
            const int painted =
                int(VeskLabel::shownLines(c.body, font, width, true, 2, Qt::ElideRight).size());
            EXPECT_EQ(ReviewCardDelegate::bodyLineCount(c.body, font, width), painted)
                << c.name << " at " << width;
        }
    }
}
