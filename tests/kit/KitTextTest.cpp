#include "kit/KitText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using KitText::TextRun;

TEST(KitText, CodeTokensAreSixOrMoreAsciiCapitalsAndDigits) {
    const struct {
        const char *text;
        QList<TextRun> runs;
    } cases[] = {
        {"Build ABCDEF12 (ref 123456)",
         {{QStringLiteral("Build "), false},
          {QStringLiteral("ABCDEF12"), true},
          {QStringLiteral(" (ref "), false},
          {QStringLiteral("123456"), true},
          {QStringLiteral(")"), false}}},
        {"ABCDE", {{QStringLiteral("ABCDE"), false}}},
        {"ABCDEF", {{QStringLiteral("ABCDEF"), true}}},
        {"ABC-DEF1 AbCDEF12", {{QStringLiteral("ABC-DEF1 AbCDEF12"), false}}},
        {"[ABCDEF],", {{QStringLiteral("["), false}, {QStringLiteral("ABCDEF"), true}, {QStringLiteral("],"), false}}},
        {"()", {{QStringLiteral("()"), false}}},
        {"a  b", {{QStringLiteral("a  b"), false}}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KitText::codeTokenRuns(QString::fromUtf8(c.text)), c.runs) << c.text;
    // Not ASCII: stays plain.
    EXPECT_EQ(KitText::codeTokenRuns(QStringLiteral("ÄBCDEFG")), (QList<TextRun>{{QStringLiteral("ÄBCDEFG"), false}}));
}

TEST(KitText, MenuTextKeepsEveryAmpersand) {
    EXPECT_EQ(KitText::menuText(QStringLiteral("Black & White")), QStringLiteral("Black && White"));
    EXPECT_EQ(KitText::menuText(QStringLiteral("R&&D")), QStringLiteral("R&&&&D"));
    EXPECT_EQ(KitText::menuText(QStringLiteral("한국어")), QStringLiteral("한국어"));
}

// Outside text in a tooltip reads as it is: markup is not taken as markup, an "&" stays one
// (an escaped tip without a "<" is shown by Qt as plain text, entities and all), and a line
// break stays a line break.
TEST(KitText, AToolTipShowsItsTextExactly) {
    for (const char *text : {"okhttp 4.12.0", "<img src=x><h1>Big</h1>", "R&D Kit", "a & <b>\nsecond line", ""}) {
        const QString given = QString::fromUtf8(text);
        EXPECT_EQ(TestSupport::shownToolTip(KitText::toolTipText(given)), given) << text;
    }
    EXPECT_EQ(KitText::toolTipText(QStringLiteral("okhttp 4.12.0")), QStringLiteral("okhttp 4.12.0")) << "plain text stays as it is";
}
