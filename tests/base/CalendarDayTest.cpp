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
    // 2025-03-07 is a Friday: neither text names the weekday.
    const CalendarDay day{2025, 3, 7};
    const struct {
        QLocale locale;
        const char *longText, *shortText;
    } cases[] = {
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "2025년 3월 7일", "3월 7일"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "March 7, 2025", "Mar 7"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(day.formatted(c.locale), QString::fromUtf8(c.longText)) << c.locale.name().toStdString();
        EXPECT_EQ(day.shortText(c.locale), QString::fromUtf8(c.shortText)) << c.locale.name().toStdString();
    }
}
