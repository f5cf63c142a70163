#include "base/CodeSignIdentity.h"
#include "base/ProfileCertKind.h"
#include "ios/SigningTeam.h"
#include "support/ios/QtPrinters.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

TEST(IPAModelTypes, TeamLabelsAndKindOrder) {
    const struct {
        SigningTeam team;
        const char *label;
    } teams[] = {
        {{"ABCDE12345", "", false}, "ABCDE12345 · AppStore"},
        {{"ABCDE12345", "Acme Corp", true}, "Acme Corp (ABCDE12345) · Enterprise"},
    };
    for (const auto &t : teams)
        EXPECT_EQ(t.team.displayName(), QString::fromUtf8(t.label));

    QList<ProfileCertKind> kinds{ProfileCertKind::wildcard, ProfileCertKind::enterprise, ProfileCertKind::distribution,
                                 ProfileCertKind::adHoc, ProfileCertKind::development};
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, ProfileCertKinds::allCases());
    for (ProfileCertKind kind : ProfileCertKinds::allCases())
        EXPECT_EQ(ProfileCertKinds::fromRawValue(ProfileCertKinds::rawValue(kind)), kind);
    EXPECT_EQ(ProfileCertKinds::rawValue(ProfileCertKind::adHoc), "adHoc");
    EXPECT_FALSE(ProfileCertKinds::fromRawValue("AdHoc"));
}

TEST(IPAModelTypes, IdentityTeamsAndExpiry) {
    const struct {
        const char *name;
        std::optional<QString> team;
    } names[] = {
        {"Apple Distribution: Acme Corp (ABCDE12345)", QString("ABCDE12345")},
        {"iPhone Developer: Jane (Q1W2E3R4T5) ", QString("Q1W2E3R4T5")},
        {"Apple Development: (Jane) Doe (TOOSHORT)", std::nullopt},
        {"No team", std::nullopt},
        {"Broken (ABCDE12345", std::nullopt},
        {"Mixed (AB-DE12345)", std::nullopt},
    };
    for (const auto &n : names)
        EXPECT_EQ(CodeSignIdentity::nameTeamID(n.name), n.team) << n.name;

    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0));
    EXPECT_FALSE(CodeSignIdentity::isExpiringSoon(std::nullopt, now));
    EXPECT_FALSE(CodeSignIdentity::isExpiringSoon(now.addSecs(-1), now));
    EXPECT_TRUE(CodeSignIdentity::isExpiringSoon(now.addDays(30), now));
    EXPECT_FALSE(CodeSignIdentity::isExpiringSoon(now.addDays(31), now));
    EXPECT_EQ(CodeSignIdentity::expiryText(now.addDays(-2), now), "만료됨");
    EXPECT_EQ(CodeSignIdentity::expiryText(now.addDays(3), now), "D-3");
    EXPECT_FALSE(CodeSignIdentity::expiryText(now.addDays(90), now));
    EXPECT_EQ(CodeSignIdentity::expiryDateText(QDateTime(QDate(2026, 1, 2), QTime(12, 0))), "2026-01-02");
}
