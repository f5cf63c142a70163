#include "base/CodeSignIdentity.h"

#include "support/ScopedTimeZone.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(CodeSignIdentity, TeamIDComesFromTheLastParenthesesOnly) {
    const struct {
        const char *name;
        std::optional<QString> team;
    } names[] = {
        {"Apple Distribution: Acme (ABCDE12345)", QString("ABCDE12345")},
        {"Apple Distribution: Acme ( ABCDE12345\t)", QString("ABCDE12345")},
        {"Apple Distribution: Acme (\nABCDE12345)", std::nullopt},
        {"Apple Distribution: Acme (ABCDE12345) (Q)", std::nullopt},
        {"Apple Distribution: Acme ()", std::nullopt},
        {"Apple Distribution: (ABCDE12345) Acme (", std::nullopt},
        {"Apple Distribution: Acme (ABCDE.2345)", std::nullopt},
        {"Apple Distribution: Acme (ÄBCDE12345)", QString("ÄBCDE12345")},
    };
    for (const auto &n : names)
        EXPECT_EQ(CodeSignIdentity::nameTeamID(QString::fromUtf8(n.name)), n.team) << n.name;
}

TEST(CodeSignIdentity, ExpiryRulesCountCalendarDaysAndCompareInstantsForThePast) {
    const ScopedTimeZone zone("Europe/Berlin");
    const QDateTime now(QDate(2026, 3, 20), QTime(23, 59, 0));
    const struct {
        const char *why;
        QDateTime expiry;
        std::optional<QString> badge;
        bool soon;
    } cases[] = {
        {"one second ago, the same day", now.addSecs(-1), QString("만료됨"), false},
        {"this very instant", now, QString("D-0"), true},
        {"half past midnight tomorrow", QDateTime(QDate(2026, 3, 21), QTime(0, 30)), QString("D-1"), true},
        {"thirty days ahead, across the clock change", now.addDays(30), QString("D-30"), true},
        {"thirty-one days ahead", now.addDays(31), std::nullopt, false},
        {"the last second of the thirtieth day, in UTC",
         QDateTime(QDate(2026, 4, 20), QTime(0, 0)).addSecs(-1).toUTC(), QString("D-30"), true},
        {"the first second of the thirty-first day, in UTC", QDateTime(QDate(2026, 4, 20), QTime(0, 0)).toUTC(),
         std::nullopt, false},
    };
    // A window made once answers as the rule does for each date, with now in local time or UTC.
    const CodeSignIdentity::SoonWindow local(now);
    const CodeSignIdentity::SoonWindow utc(now.toUTC());
    for (const auto &c : cases) {
        EXPECT_EQ(CodeSignIdentity::expiryText(c.expiry, now), c.badge) << c.why;
        EXPECT_EQ(CodeSignIdentity::isExpiringSoon(c.expiry, now), c.soon) << c.why;
        EXPECT_EQ(local.contains(c.expiry), c.soon) << c.why;
        EXPECT_EQ(utc.contains(c.expiry), c.soon) << c.why;
    }
    EXPECT_FALSE(local.contains(std::nullopt));
    EXPECT_FALSE(CodeSignIdentity::expiryText(std::nullopt, now));
    EXPECT_FALSE(CodeSignIdentity::isExpiringSoon(std::nullopt, now));
}

TEST(CodeSignIdentity, EqualityAndHashingCoverEveryField) {
    const CodeSignIdentity a{QStringLiteral("Apple Development: Kim (ABCDE12345)"), QStringLiteral("AB12"),
                             QDateTime(QDate(2027, 1, 1), QTime(0, 0)), std::nullopt, QStringLiteral("ABCDE12345")};
    CodeSignIdentity laterExpiry = a;
    laterExpiry.expiry = laterExpiry.expiry->addDays(1);
    CodeSignIdentity noTeam = a;
    noTeam.teamID.reset();
    EXPECT_NE(a, laterExpiry);
    EXPECT_NE(a, noTeam);
    EXPECT_EQ(QSet<CodeSignIdentity>({a, a, laterExpiry, noTeam}).size(), 3);
}
