#include "base/TextRules.h"

#include <gtest/gtest.h>

using TextRules::TrimSet;

TEST(TextRules, TrimSetsDifferInWhatTheyStrip) {
    const QString text = QStringLiteral("\n\t\u3000 가나 \t\n");
    EXPECT_EQ(TextRules::trimmed(text, TrimSet::spacesAndTabs), text);
    EXPECT_EQ(TextRules::trimmed(QStringLiteral(" \t가나\t "), TrimSet::spacesAndTabs), QStringLiteral("가나"));
    EXPECT_EQ(TextRules::trimmed(QStringLiteral("\u3000가나 "), TrimSet::whitespace), QStringLiteral("가나"));
    EXPECT_EQ(TextRules::trimmed(QStringLiteral("\n가나"), TrimSet::whitespace), QStringLiteral("\n가나"));
    EXPECT_EQ(TextRules::trimmed(text, TrimSet::whitespaceAndNewlines), QStringLiteral("가나"));
    // Control characters other than line breaks stay, unlike QString::trimmed().
    EXPECT_EQ(TextRules::trimmed(QStringLiteral("\x01x")), QStringLiteral("\x01x"));
}

TEST(TextRules, GraphemesCountAsUsersSeeThem) {
    EXPECT_EQ(TextRules::graphemeCount(QString()), 0);
    EXPECT_EQ(TextRules::graphemeCount(QStringLiteral("한글")), 2);
    EXPECT_EQ(TextRules::graphemeCount(QStringLiteral("e\u0301")), 1);
    EXPECT_EQ(TextRules::graphemeCount(QStringLiteral("👍🏽x")), 2);
    EXPECT_EQ(TextRules::graphemePrefix(QStringLiteral("👍🏽ab"), 2), QStringLiteral("👍🏽a"));
    EXPECT_EQ(TextRules::nfc(QStringLiteral("e\u0301")), QStringLiteral("\u00e9"));
}
