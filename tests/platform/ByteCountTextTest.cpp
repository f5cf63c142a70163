#include "base/StoredText.h"
#include "platform/ByteCountText.h"

#include "support/DisplayLanguage.h"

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
    for (const auto &c : sizes)
        EXPECT_EQ(ByteCountText::file(c.bytes, korean), QString::fromUtf8(c.korean)) << c.bytes;
    // The words below a kilobyte come from the display language's catalogue, as in the program,
    // where an English locale always comes with English texts.
    const TestSupport::DisplayLanguage shown(QStringLiteral("en"));
    ASSERT_TRUE(shown.installed());
    for (const auto &c : sizes)
        EXPECT_EQ(ByteCountText::file(c.bytes, english), QString::fromUtf8(c.english)) << c.bytes;
}

// Qt 6.4 writes "1 bytes" in English and Spanish and the Mainland "byte" in Taiwan; a kilobyte
// and up it words right. Each display language as start-up sets it: catalogue and locale.
TEST(ByteCountText, CountsBelowAKilobyteAreWordedInEachDisplayLanguage) {
    const struct {
        const char *language;
        const char *zero, *one, *most, *kilobyte;
    } languages[] = {
        {"ko", "0 바이트", "1 바이트", "999 바이트", "1.0 kB"},
        {"en", "0 bytes", "1 byte", "999 bytes", "1.0 kB"},
        {"ja", "0 バイト", "1 バイト", "999 バイト", "1.0 KB"},
        {"zh-Hans", "0 字节", "1 字节", "999 字节", "1.0 kB"},
        {"zh-Hant", "0 位元組", "1 位元組", "999 位元組", "1.0 kB"},
        {"es", "0 bytes", "1 byte", "999 bytes", "1,0 kB"},
    };
    // Kept in Korean by a line shown again later: each reads in the language shown then.
    const StoredText kept[] = {ByteCountText::stored(0), ByteCountText::stored(1), ByteCountText::stored(999)};
    for (const auto &c : languages) {
        const QString code = QString::fromLatin1(c.language);
        const TestSupport::DisplayLanguage shown(code);
        ASSERT_TRUE(shown.installed() || code == QLatin1String("ko")) << c.language;
        const std::pair<qint64, const char *> sizes[] = {{0, c.zero}, {1, c.one}, {999, c.most}, {1000, c.kilobyte}};
        for (const auto &[bytes, text] : sizes)
            EXPECT_EQ(ByteCountText::file(bytes), QString::fromUtf8(text)) << bytes << " in " << c.language;
        EXPECT_EQ(StoredText::texts({std::begin(kept), std::end(kept)}),
                  (QStringList{QString::fromUtf8(c.zero), QString::fromUtf8(c.one), QString::fromUtf8(c.most)}))
            << c.language;
    }
}

TEST(ByteCountText, FileSizesFollowTheProgramsLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    EXPECT_EQ(ByteCountText::file(999), QStringLiteral("999 바이트"));
    QLocale::setDefault(previous);
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    EXPECT_EQ(ByteCountText::file(999), QStringLiteral("999 bytes"));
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
