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

// A label of a few lines lays out only what they can hold of a long text, and shows the lines the
// whole text gives: the lines before the last as the text laid out whole breaks them, the last
// one the rest of the text, cut with "…" where it does not fit.
TEST(WordLines, TheFirstLinesOfALongTextAreTheLinesOfTheWholeText) {
    const QFont font = VeskFont::scaled(12);
    QString korean;
    QString latin;
    for (int i = 0; korean.size() < 4000; ++i)
        korean += QStringLiteral("사진 앨범 정리 편집 공유 동기화 백업 필터 ").split(u' ').at(i % 8) + u' ';
    for (int i = 0; latin.size() < 4000; ++i)
        latin += QStringLiteral("photo album edit share sync backup filter quick ").split(u' ').at(i % 8) + u' ';
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"korean paragraph", korean},
        {"latin paragraph", latin},
        {"blanks longer than a line", QStringLiteral("앞 ") + QString(400, u' ') + QStringLiteral("뒤 말 ").repeated(80)},
        {"line breaks", QStringLiteral("첫 줄\n둘째 줄\n\n넷째 줄\n") + korean.left(600)},
        {"a long word", QStringLiteral("짧은 말 ") + QString(300, u'w') + QStringLiteral(" 끝").repeated(100)},
        {"combining marks", QStringLiteral("e") + QString(3000, QChar(0x0301)) + QStringLiteral(" 끝")},
        {"short", QStringLiteral("짧은 글")},
    };
    for (const auto &c : cases)
        for (const double width : {120.0, 360.0, 517.0})
            for (const bool wholeWords : {false, true}) {
                const auto lines = [&](int maxLines) {
                    QStringList texts;
                    for (const VeskLabel::Line &line :
                         wholeWords ? VeskLabel::wordLines(c.text, font, width, maxLines)
                                    : VeskLabel::shownLines(c.text, font, width, true, maxLines, Qt::ElideRight))
                        texts << line.text;
                    return texts;
                };
                const QStringList whole = lines(0);
                const QStringList shown = lines(3);
                const std::string where = std::string(c.name) + " at " + std::to_string(int(width)) +
                                          (wholeWords ? " in whole words" : "");
                ASSERT_FALSE(shown.isEmpty()) << where;
                EXPECT_EQ(shown.mid(0, shown.size() - 1), whole.mid(0, shown.size() - 1)) << where;
                if (whole.size() <= 3) {
                    EXPECT_EQ(shown, whole) << where;
                    continue;
                }
                // The last line holds the start of the rest, and is cut.
                QString last = shown.last();
                ASSERT_TRUE(last.endsWith(QStringLiteral("…"))) << where << ": " << last.toStdString();
                last.chop(1);
                EXPECT_TRUE(whole.mid(2).join(u' ').simplified().startsWith(last.simplified().left(8))) << where;
            }
}
