// Lines broken between words only: an address or a name in a list row is never split in two
// ("crash@example.co" over "m"), and one too long for its line is cut at its end.
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(WordLines, NoWordIsSplitAcrossLines) {
    const QFont font = VeskFont::scaled(13 * 1.5, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QString address = QStringLiteral("crash@example.com");
    const double addressWidth = metrics.horizontalAdvance(address);
    const QString title = QStringLiteral("충돌 · ") + address;
    const struct {
        const char *name;
        double width;
        QStringList lines; // empty: the address cut short on the second line
    } cases[] = {
        {"all on one line", metrics.horizontalAdvance(title) + 2, {title}},
        {"the address on a line of its own", addressWidth + 2, {QStringLiteral("충돌 ·"), address}},
        {"the address too long for any line", addressWidth * 0.7, {}},
    };
    for (const auto &c : cases) {
        const QList<VeskLabel::Line> lines = VeskLabel::wordLines(title, font, c.width, 3);
        QStringList texts;
        for (const VeskLabel::Line &line : lines) {
            texts << line.text;
            EXPECT_LE(line.width, c.width + 0.5) << c.name << ": " << line.text.toStdString();
        }
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(texts, c.lines) << c.name;
            continue;
        }
        ASSERT_EQ(texts.size(), 2) << c.name << ": " << texts.join(u'|').toStdString();
        EXPECT_EQ(texts[0], QStringLiteral("충돌 ·"));
        EXPECT_TRUE(texts[1].endsWith(QStringLiteral("…"))) << texts[1].toStdString();
        EXPECT_TRUE(address.startsWith(texts[1].chopped(1))) << texts[1].toStdString();
    }
}

// A wrapped label that keeps its words whole (a device's name) shows every word whole at any width
// a layout may give it: it never asks for less than its longest word.
TEST(WordLines, AWholeWordsLabelShowsEveryWordWholeAtItsNarrowest) {
    for (const char *text : {"QA APPLE_WATCH 테스트 기기 3", "Packages 12 · profiles 36", "APPLE_WATCH"}) {
        VeskLabel label(QString::fromUtf8(text), 12.5 * 1.5, QFont::Normal, VeskColor::ink);
        label.setWrap(true);
        label.setWholeWords(true);
        const int narrowest = label.minimumSizeHint().width();
        for (const int width : {narrowest, narrowest + 7, narrowest * 2}) {
            label.resize(width, label.heightForWidth(width));
            EXPECT_FALSE(label.isCut()) << text << " at " << width;
            const QList<VeskLabel::Line> lines = VeskLabel::wordLines(label.text(), label.currentFont(), width, 0);
            QStringList words;
            for (const VeskLabel::Line &line : lines)
                words << line.text.split(u' ', Qt::SkipEmptyParts);
            EXPECT_EQ(words, label.text().split(u' ', Qt::SkipEmptyParts)) << text << " at " << width;
        }
    }
}
