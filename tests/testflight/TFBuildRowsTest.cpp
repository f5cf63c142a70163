#include "support/ScopedTimeZone.h"
#include "testflight/views/TFBuildRows.h"

#include <gtest/gtest.h>

namespace {
QDateTime at(const char *iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }
} // namespace

TEST(TFBuildRows, DaysUntilCountsWholeLocalDaysTowardZero) {
    const ScopedTimeZone seoul("Asia/Seoul");
    const QDateTime now = at("2026-12-17T10:00:00+09:00");
    struct Case {
        const char *date;
        std::optional<int> days;
    };
    const QList<Case> cases{
        {"2026-12-17T23:00:00+09:00", 0},  {"2026-12-18T09:59:00+09:00", 0}, {"2026-12-18T10:00:00+09:00", 1},
        {"2027-03-16T12:00:00+09:00", 89}, {"2026-12-16T11:00:00+09:00", 0}, {"2026-12-15T10:00:00+09:00", -2},
    };
    for (const Case &c : cases) EXPECT_EQ(TFBuildRows::daysUntil(at(c.date), now), c.days) << c.date;
    EXPECT_EQ(TFBuildRows::daysUntil(std::nullopt, now), std::nullopt);
}

TEST(TFBuildRows, DetailNamesGroupsAndDaysLeft) {
    const ScopedTimeZone seoul("Asia/Seoul");
    const QDateTime now = at("2026-12-17T10:00:00+09:00");
    TFBuild live;
    live.processingState = QStringLiteral("VALID");
    TFBuild expired = live;
    expired.expired = true;
    struct Case {
        TFBuild build;
        std::optional<QDateTime> expires;
        int groups;
        QString text;
    };
    const QList<Case> cases{
        {live, at("2027-01-06T12:00:00+09:00"), 2, QStringLiteral("그룹 2 · 만료 D-20")},
        {live, at("2027-01-06T12:00:00+09:00"), 0, QStringLiteral("배포한 그룹 없음 · 만료 D-20")},
        {live, std::nullopt, 1, QStringLiteral("그룹 1")},
        {live, at("2026-12-10T10:00:00+09:00"), 0, QStringLiteral("배포한 그룹 없음 · 만료 D-0")}, // passed, not yet marked
        {expired, at("2027-01-06T12:00:00+09:00"), 1, QStringLiteral("그룹 1")},
    };
    for (Case c : cases) {
        c.build.expirationDate = c.expires;
        EXPECT_EQ(TFBuildRows::detailText(c.build, c.groups, now), c.text);
    }
    EXPECT_EQ(expired.status(), TFBuildStatus::expired);
    EXPECT_NE(live.status(), TFBuildStatus::expired);
}
