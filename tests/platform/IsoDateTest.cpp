#include "platform/IsoDate.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc());
}

} // namespace

// Every form App Store Connect, the developer portal and Google Play send reads, and nothing
// else does: the store listing and the profile readers once gave different answers for the
// portal's "+0000" zone and for an end-of-day "24:00:00".
TEST(IsoDate, InternetDatesReadTheFormsTheServicesSend) {
    const struct {
        const char *text;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"2024-03-04T05:06:07Z", utc(2024, 3, 4, 5, 6, 7)},
        {"2024-03-04T05:06:07.123Z", utc(2024, 3, 4, 5, 6, 7, 123)},
        {"2024-03-04T05:06:07.123456789Z", utc(2024, 3, 4, 5, 6, 7, 123)},
        {"2024-03-04T05:06:07.5Z", utc(2024, 3, 4, 5, 6, 7, 500)},
        {"2024-03-04T14:06:07+09:00", utc(2024, 3, 4, 5, 6, 7)},
        {"2024-03-04T14:06:07+0900", utc(2024, 3, 4, 5, 6, 7)},
        {"2027-01-02T03:04:05.000+0000", utc(2027, 1, 2, 3, 4, 5)},
        {"2024-03-03T21:06:07.250-08:00", utc(2024, 3, 4, 5, 6, 7, 250)},
        {"2024-12-31T23:30:00-01:00", utc(2025, 1, 1, 0, 30, 0)},
        // RFC 3339 has no hour 24 and no leap second, and a service text always names its zone.
        {"2024-03-04T24:00:00Z", std::nullopt},
        {"2024-03-04T23:59:60Z", std::nullopt},
        {"2024-03-04T05:06:07", std::nullopt},
        {"2024-03-04T05:06:07.123", std::nullopt},
        {"2024-03-04", std::nullopt},
        {"", std::nullopt},
        {"2024-03-04T05:06:07.1234567890Z", std::nullopt},
        {"2024-03-04T05:06:07.Z", std::nullopt},
        {"2024-03-04T05:06:07+09", std::nullopt},
        {"2024-03-04T05:06:07+24:00", std::nullopt},
        {"2024-03-04 05:06:07Z", std::nullopt},
        {"2024-02-30T05:06:07Z", std::nullopt},
        {"2024-03-04T05:06:07Z ", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QDateTime> read = IsoDate::internetDate(QString::fromLatin1(c.text));
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch()) << c.text;
        }
    }
}

// The program's own files may leave the zone out (UTC), which a service's text may not.
TEST(IsoDate, OnlyOwnFilesMayLeaveTheZoneOut) {
    EXPECT_TRUE(IsoDate::parse(QStringLiteral("2024-03-04T05:06:07")));
    EXPECT_FALSE(IsoDate::internetDate(QStringLiteral("2024-03-04T05:06:07")));
}
