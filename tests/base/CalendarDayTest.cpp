#include "base/CalendarDay.h"

#include <QTimeZone>

#include <gtest/gtest.h>

TEST(CalendarDay, ParsesOnlyRealDaysInTheExactForm) {
    EXPECT_EQ(CalendarDay::fromString(QStringLiteral("2025-03-07")), (CalendarDay{2025, 3, 7}));
    EXPECT_EQ(CalendarDay::fromString(QStringLiteral(" 2025-03-07\n")), (CalendarDay{2025, 3, 7}));
    EXPECT_EQ(CalendarDay::fromString(QStringLiteral("2024-02-29")), (CalendarDay{2024, 2, 29}));
    for (const char *bad : {"2025-3-7", "25-03-07", "2025-03-07-01", "2025/03/07", "2025-03-7", "2025-13-01",
                            "2025-00-10", "2025-01-32", "2023-02-29", "2025-04-31", "20a5-03-07", "+025-03-07", ""})
        EXPECT_FALSE(CalendarDay::fromString(QString::fromUtf8(bad))) << bad;
}

TEST(CalendarDay, TextAndOrder) {
    EXPECT_EQ(CalendarDay({2025, 3, 7}).description(), QStringLiteral("2025-03-07"));
    EXPECT_EQ(CalendarDay({5, 3, 7}).description(), QStringLiteral("0005-03-07"));
    EXPECT_LT((CalendarDay{2024, 12, 31}), (CalendarDay{2025, 1, 1}));
    EXPECT_GT((CalendarDay{2025, 2, 1}), (CalendarDay{2025, 1, 31}));
}

TEST(CalendarDay, InstantsAreReadInUtc) {
    const QTimeZone seoul(9 * 3600);
    EXPECT_EQ(CalendarDay::fromDate(QDateTime(QDate(2025, 3, 6), QTime(23, 30), seoul)), (CalendarDay{2025, 3, 6}));
    EXPECT_EQ(CalendarDay::fromDate(QDateTime(QDate(2025, 3, 7), QTime(0, 30), seoul)), (CalendarDay{2025, 3, 6}));
    const QDateTime start = CalendarDay{2025, 3, 7}.date();
    EXPECT_EQ(start, QDateTime(QDate(2025, 3, 7), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(CalendarDay::fromDate(start), (CalendarDay{2025, 3, 7}));
    EXPECT_EQ(CalendarDay({2025, 2, 30}).date(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()));
}

TEST(CalendarDay, LocalisedTexts) {
    const CalendarDay day{2025, 3, 7};
    EXPECT_EQ(day.shortText(QLocale(QLocale::Korean, QLocale::SouthKorea)), QStringLiteral("3월 7일"));
    EXPECT_EQ(day.shortText(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("Mar 7"));
    EXPECT_TRUE(day.formatted(QLocale(QLocale::Korean, QLocale::SouthKorea)).contains(QStringLiteral("2025")));
}
