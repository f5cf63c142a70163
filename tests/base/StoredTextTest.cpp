#include "base/StoredText.h"

#include "support/ScopedCatalogue.h"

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
        {"a kept argument", storedKept("%1 (기대 %2)").arg(QStringLiteral("—"), storedKept("없음")), "— (기대 없음)", "— (expected None)"},
        {"pieces", StoredText::joined({storedKept("만료됨"), QStringLiteral(" ("), StoredText::day(expiry), QStringLiteral(")")}),
         "만료됨 (2026-03-04)", "Expired (2026-03-04)"},
        {"an argument holding a placeholder", storedKept("%1 (기대 %2)").arg(QStringLiteral("%2"), QStringLiteral("x")),
         "%2 (기대 x)", "%2 (expected x)"},
    };
    for (const auto &c : cases) {
        const QJsonValue stored = c.text.toJson();
        EXPECT_EQ(c.text.text(), QString::fromUtf8(c.korean)) << c.name;
        const ScopedCatalogue english("dovenrik_en");
        ASSERT_TRUE(english.holds("dovenrik_en"));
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
        {"nested past any row", R"({"join":"","parts":[{"join":"","parts":[{"join":"","parts":[{"join":"","parts":[
             {"join":"","parts":[{"join":"","parts":[{"join":"","parts":[{"join":"","parts":[{"join":"","parts":["x"]}]}]}]}]}]}]}]}]})"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(StoredText::fromJson(storedJson(c.json))) << c.name;
    EXPECT_EQ(StoredText::fromJson(storedJson(R"("as it was")"))->text(), QStringLiteral("as it was"));
}
