#include "platform/LocaleNames.h"

#include <gtest/gtest.h>

// The names are kept once looked up, each for the language it was asked in: asking in turn in
// two languages gives each its own, and a code the data does not know stays without a name.
TEST(LocaleNames, KeptNamesAnswerForTheLanguageTheyWereAskedIn) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(LocaleNames::regionName(QStringLiteral("US"), QStringLiteral("ko_KR")), QStringLiteral("미국"));
        EXPECT_EQ(LocaleNames::regionName(QStringLiteral("US"), QStringLiteral("en_US")), QStringLiteral("United States"));
        EXPECT_EQ(LocaleNames::displayName(QStringLiteral("ja"), QStringLiteral("ko_KR")), QStringLiteral("일본어"));
        EXPECT_EQ(LocaleNames::displayName(QStringLiteral("ja"), QStringLiteral("en_US")), QStringLiteral("Japanese"));
        EXPECT_EQ(LocaleNames::regionName(QStringLiteral("QQ"), QStringLiteral("ko_KR")), std::nullopt);
        EXPECT_EQ(LocaleNames::regionName(QString(70, QLatin1Char('A')), QStringLiteral("ko_KR")), std::nullopt);
    }
}
