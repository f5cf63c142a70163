#include "base/DateText.h"

#include "support/ScopedTimeZone.h"

#include <QTimeZone>

#include <optional>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

#include <gtest/gtest.h>

TEST(DateText, DaysAndMinutesInTheLocalTimeZoneWithWesternDigits) {
    const ScopedTimeZone seoul("Asia/Seoul");
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone utc = QTimeZone::utc();
    const struct {
        QDateTime instant;
        const char *day;
        const char *minute;
    } dates[] = {
        {QDateTime(QDate(2026, 1, 2), QTime(3, 4, 59, 999), utc), "2026-01-02", "2026-01-02 12:04"},
        // 15:30 UTC is already the next day in Seoul.
        {QDateTime(QDate(2025, 12, 31), QTime(15, 30), utc), "2026-01-01", "2026-01-01 00:30"},
    };
    const QLocale previous;
    for (const QLocale &locale : {korean, english, QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        for (const auto &d : dates) {
            const std::string name = d.instant.toString(Qt::ISODateWithMs).toStdString() + " in " + locale.name().toStdString();
            EXPECT_EQ(DateText::day(d.instant), QString::fromLatin1(d.day)) << name;
            EXPECT_EQ(DateText::minute(d.instant), QString::fromLatin1(d.minute)) << name;
        }
    }
    QLocale::setDefault(previous);
}

TEST(DateText, YearsKeepFourDigits) {
    const ScopedTimeZone utc("UTC");
    const QDateTime early(QDate(5, 3, 7), QTime(8, 9), QTimeZone::utc());
    EXPECT_EQ(DateText::day(early), QStringLiteral("0005-03-07"));
    EXPECT_EQ(DateText::minute(early), QStringLiteral("0005-03-07 08:09"));
}

TEST(DateText, MinutesInTheReadersLocale) {
    const ScopedTimeZone seoul("Asia/Seoul");
    const QDateTime instant(QDate(2026, 1, 2), QTime(5, 6, 7), QTimeZone::utc());
    const struct {
        QLocale locale;
        const char *text;
    } locales[] = {
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "2026-01-02 14:06"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2026-01-02 14:06"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), "٢٠٢٦-٠١-٠٢ ١٤:٠٦"},
    };
    for (const auto &l : locales)
        EXPECT_EQ(DateText::minute(instant, l.locale), QString::fromUtf8(l.text)) << l.locale.name().toStdString();
}

// The short forms follow the language of the program's texts (Korean unless start-up names
// another), never the process locale.
TEST(DateText, ShortFormsFollowTheDisplayLanguageNotTheProcessLocale) {
    const ScopedTimeZone seoul("Asia/Seoul");
    const QDateTime instant(QDate(2026, 12, 17), QTime(5, 5), QTimeZone::utc());
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    const struct {
        std::optional<QLocale> display;
        const char *date;
        const char *time;
        const char *both;
        const char *wholeYear;
    } cases[] = {
        {std::nullopt, "26. 12. 17.", "오후 2:05", "26. 12. 17. 오후 2:05", "2026. 12. 17. 오후 2:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/17/26", "2:05 PM", "12/17/26 2:05 PM",
         "12/17/2026 2:05 PM"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2026/12/17", "14:05", "2026/12/17 14:05", "2026/12/17 14:05"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "2026/12/17", "14:05",
         "2026/12/17 14:05", "2026/12/17 14:05"},
        // Taiwan writes the day period in front; its locale data names it with a field of its own.
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "2026/12/17", "下午2:05",
         "2026/12/17 下午2:05", "2026/12/17 下午2:05"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "17/12/26", "14:05", "17/12/26 14:05", "17/12/2026 14:05"},
    };
    for (const auto &c : cases) {
        if (c.display) DateText::setDisplayLocale(*c.display);
        const std::string name = c.display ? c.display->name().toStdString() : "default";
        EXPECT_EQ(DateText::shortDate(QDate(2026, 12, 17)), QString::fromUtf8(c.date)) << name;
        EXPECT_EQ(DateText::shortTime(QTime(14, 5)), QString::fromUtf8(c.time)) << name;
        EXPECT_EQ(DateText::shortDateTime(instant), QString::fromUtf8(c.both)) << name;
        EXPECT_EQ(DateText::abbreviatedDateTime(instant), QString::fromUtf8(c.wholeYear)) << name;
    }
    DateText::setDisplayLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    QLocale::setDefault(previous);
}

// Days inside sentences and decimals in each display language's own form: a numeric ISO day in
// prose or a point where the language writes a comma reads as untranslated.
TEST(DateText, DaysInSentencesAndDecimalsInEachDisplayLanguage) {
    const struct {
        QLocale display;
        const char *day;
        const char *oneDigit;
        const char *twoDigits;
    } cases[] = {
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "2026년 8월 31일", "3.0", "1.28"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "August 31, 2026", "3.0", "1.28"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "31 de agosto de 2026", "3,0", "1,28"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2026年8月31日", "3.0", "1.28"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "2026年8月31日", "3.0", "1.28"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "2026年8月31日", "3.0", "1.28"},
    };
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    for (const auto &c : cases) {
        DateText::setDisplayLocale(c.display);
        const std::string name = c.display.name().toStdString();
        EXPECT_EQ(DateText::dayInText(QDate(2026, 8, 31)), QString::fromUtf8(c.day)) << name;
        EXPECT_EQ(DateText::decimal(3.0, 1), QString::fromUtf8(c.oneDigit)) << name;
        EXPECT_EQ(DateText::decimal(1.2849, 2), QString::fromUtf8(c.twoDigits)) << name;
    }
    DateText::setDisplayLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    QLocale::setDefault(previous);
}
