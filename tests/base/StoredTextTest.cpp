#include "base/StoredText.h"

#include "support/DisplayLanguage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

StoredText storedKept(const char *source, int n = -1) { return StoredText::translated("ArtifactInspector", source, nullptr, n); }

QJsonValue storedJson(const char *json) {
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

} // namespace

// Written under one language and read under another, a kept text is worded in the second: the
// count picks its plural there and every argument is worded there too.
TEST(StoredText, KeepsWhatItSaysAndWordsItInTheLanguageReadIn) {
    const QDateTime expiry(QDate(2026, 3, 4), QTime(12, 0), QTimeZone::utc());
    const struct {
        const char *name;
        StoredText text;
        const char *korean, *english;
    } cases[] = {
        {"verbatim", StoredText(QStringLiteral("com.acme")), "com.acme", "com.acme"},
        {"arguments", storedKept("%1 (기대 %2)").arg(QStringLiteral("com.acme"), QStringLiteral("com.example.app")),
         "com.acme (기대 com.example.app)", "com.acme (expected com.example.app)"},
        {"count", storedKept("문제 %n건", 2), "문제 2건", "2 issues"},
        {"a kept argument", storedKept("%1 (기대 %2)").arg(QStringLiteral("—"), storedKept("없음")), "— (기대 없음)",
         "— (expected None)"},
        {"pieces",
         StoredText::joined({storedKept("만료됨"), QStringLiteral(" ("), StoredText::day(expiry), QStringLiteral(")")}),
         "만료됨 (2026-03-04)", "Expired (2026-03-04)"},
        {"an argument holding a placeholder", storedKept("%1 (기대 %2)").arg(QStringLiteral("%2"), QStringLiteral("x")),
         "%2 (기대 x)", "%2 (expected x)"},
        // The particle follows the noun in Korean only: another language words the bare noun.
        {"a noun with its particle",
         storedKept("%1 오류와 함께 끝났습니다 · %2")
             .arg(StoredText::withParticle(QStringLiteral("aapt2 dump badging"), TextRules::Particle::subject),
                  QStringLiteral("x")),
         "aapt2 dump badging 이 오류와 함께 끝났습니다 · x", "aapt2 dump badging ended with an error — x"},
        {"a kept noun with its particle",
         storedKept("%1 오류와 함께 끝났습니다 · %2")
             .arg(StoredText::withParticle(storedKept("AAB 매니페스트 읽기 (aapt2 대체 경로)"),
                                           TextRules::Particle::subject),
                  QStringLiteral("x")),
         "AAB 매니페스트 읽기 (aapt2 대체 경로)가 오류와 함께 끝났습니다 · x",
         "Reading the AAB manifest (via aapt2) ended with an error — x"},
    };
    for (const auto &c : cases) {
        const QJsonValue stored = c.text.toJson();
        EXPECT_EQ(c.text.text(), QString::fromUtf8(c.korean)) << c.name;
        // Its catalogue and its locale, as a language chosen in the menu sets them.
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        const std::optional<StoredText> read = StoredText::fromJson(stored);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(*read, c.text) << c.name;
        EXPECT_EQ(read->text(), QString::fromUtf8(c.english)) << c.name;
    }
}

TEST(StoredText, RefusesWhatItNeverWrites) {
    const struct {
        const char *name;
        const char *json;
    } cases[] = {
        {"a number", "3"},
        {"no source", R"({"context":"ArtifactInspector"})"},
        {"a count that is a text", R"({"context":"A","source":"%n","n":"2"})"},
        {"a negative count", R"({"context":"A","source":"%n","n":-1})"},
        {"an argument of no form", R"({"context":"A","source":"%1","args":[true]})"},
        {"ten arguments", R"({"context":"A","source":"%1","args":["1","2","3","4","5","6","7","8","9","10"]})"},
        {"a day that is none", R"({"day":"yesterday"})"},
        {"parts that are no list", R"({"join":" ","parts":"a"})"},
        {"a particle of no name", R"({"noun":"aapt2","particle":"dative"})"},
        {"nested past any row", R"({"join":"","parts":[{"join":"","parts":[{"join":"","parts":[{"join":"","parts":[
             {"join":"","parts":[{"join":"","parts":[{"join":"","parts":[{"join":"","parts":[{"join":"","parts":["x"]}]}]}]}]}]}]}]}]})"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(StoredText::fromJson(storedJson(c.json))) << c.name;
    EXPECT_EQ(StoredText::fromJson(storedJson(R"("as it was")"))->text(), QStringLiteral("as it was"));
}

// Outside text is kept as it is, cut where a record would otherwise hold a whole log.
TEST(StoredText, KeepsOutsideTextVerbatimAndBounded) {
    const QString line = QStringLiteral("ERROR: %1 not found").arg(QStringLiteral("x"));
    EXPECT_EQ(StoredText::outside(line), StoredText(line));
    const QString log = QString(StoredText::maximumOutsideLength, u'a') + QStringLiteral("b");
    const StoredText kept = StoredText::outside(log);
    EXPECT_TRUE(kept.isVerbatim());
    EXPECT_EQ(kept.text(), QString(StoredText::maximumOutsideLength - 1, u'a') + QStringLiteral("…"));
    // Counted as a reader counts characters: a long run of accented letters is not cut short.
    const QString accented = QString(StoredText::maximumOutsideLength, u'e').replace(u'e', QStringLiteral("e\u0301"));
    EXPECT_EQ(StoredText::outside(accented).text(), accented);
}

// The first line of a text keeps what it says: read in another language it is that language's
// first line, never the words of the day it was cut.
TEST(StoredText, ItsFirstLineKeepsWhatItSays) {
    const struct {
        const char *name;
        StoredText text;
        const char *korean, *english;
    } cases[] = {
        {"no break", storedKept("문제 %n건", 2), "문제 2건", "2 issues"},
        {"a verbatim text", StoredText(QStringLiteral("one\r\ntwo")), "one", "one"},
        {"lines joined", StoredText::joined({storedKept("만료됨"), QStringLiteral("second")}, QStringLiteral("\n")), "만료됨",
         "Expired"},
        {"a part that breaks",
         StoredText::joined({QStringLiteral("❌ "),
                             StoredText::joined({storedKept("%1 (기대 %2)").arg(QStringLiteral("a"), QStringLiteral("b")),
                                                 QStringLiteral("BUILD FAILED in 2s")},
                                                QStringLiteral("\n"))}),
         "❌ a (기대 b)", "❌ a (expected b)"},
        {"an argument that breaks", storedKept("%1 (기대 %2)").arg(QStringLiteral("a\u2028b"), QStringLiteral("c")),
         "a (기대 c)", "a (expected c)"},
    };
    for (const auto &c : cases) {
        const StoredText line = c.text.firstLine();
        EXPECT_EQ(line.text(), QString::fromUtf8(c.korean)) << c.name;
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_EQ(line.text(), QString::fromUtf8(c.english)) << c.name;
    }
}
