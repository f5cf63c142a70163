#include "platform/ByteCountText.h"

#include <gtest/gtest.h>

#include <limits>

// Literal texts: a switch to 1024-based units (1,000,000 bytes as "976.6 KB"), another precision
// or a locale's wording that stops following the user's shows here, where comparing the helper
// with itself could not see it.
TEST(ByteCountText, FileSizesInDecimalUnitsWithOneFractionDigit) {
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        qint64 bytes;
        const char *korean;
        const char *english;
    } sizes[] = {
        {0, "0 바이트", "0 bytes"},
        {999, "999 바이트", "999 bytes"},
        {1000, "1.0 kB", "1.0 kB"},
        {1024, "1.0 kB", "1.0 kB"},
        {1500, "1.5 kB", "1.5 kB"},
        {1'000'000, "1.0 MB", "1.0 MB"},
        {1'200'000, "1.2 MB", "1.2 MB"},
        {5'242'880, "5.2 MB", "5.2 MB"},
        {5'000'000'000, "5.0 GB", "5.0 GB"},
        {-2500, "-2.5 kB", "-2.5 kB"},
        {std::numeric_limits<qint64>::max(), "9.2 EB", "9.2 EB"},
    };
    for (const auto &c : sizes) {
        EXPECT_EQ(ByteCountText::file(c.bytes, korean), QString::fromUtf8(c.korean)) << c.bytes;
        EXPECT_EQ(ByteCountText::file(c.bytes, english), QString::fromUtf8(c.english)) << c.bytes;
    }
}

TEST(ByteCountText, FileSizesFollowTheProgramsLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    EXPECT_EQ(ByteCountText::file(999), QStringLiteral("999 바이트"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ByteCountText::file(999), QStringLiteral("999 bytes"));
    QLocale::setDefault(previous);
}

TEST(ByteCountText, AlignmentsInWholeKilobytesOrBytes) {
    const struct {
        uint64_t bytes;
        const char *text;
    } alignments[] = {
        {16384, "16KB"}, {4096, "4KB"}, {65536, "64KB"}, {1024, "1KB"},
        {1025, "1025B"}, {1500, "1500B"}, {512, "512B"}, {0, "0B"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615B"},
    };
    const QLocale previous;
    for (const QLocale &locale : {QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        for (const auto &c : alignments)
            EXPECT_EQ(ByteCountText::alignment(c.bytes), QString::fromLatin1(c.text)) << c.bytes << " in " << locale.name().toStdString();
    }
    QLocale::setDefault(previous);
}
