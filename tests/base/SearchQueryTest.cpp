#include "base/SearchQuery.h"

#include <gtest/gtest.h>

// Every search box compares the typed text and the field after the same folding, whichever side
// carries the capital, the sharp s or the decomposed form.
TEST(SearchQuery, BothSidesFoldTheSameWay) {
    const QString nfdKorean = QStringLiteral("가계부").normalized(QString::NormalizationForm_D);
    const struct {
        QString typed, field;
        bool found;
    } cases[] = {
        {QStringLiteral("İstanbul"), QStringLiteral("İstanbul"), true},
        {QStringLiteral("İstanbul"), QStringLiteral("İSTANBUL_3"), true},
        {QStringLiteral("i̇stanbul"), QStringLiteral("İstanbul"), true}, // "İ" lower-cased is i + U+0307
        {QStringLiteral("İ"), QStringLiteral("Izmir"), false},
        {QStringLiteral("ß"), QStringLiteral("Straße"), true},
        {QStringLiteral("ß"), QStringLiteral("STRASSE"), true},
        {QStringLiteral("ẞ"), QStringLiteral("straße"), true},
        {QStringLiteral("strasse"), QStringLiteral("Straße"), true},
        {QStringLiteral("STRAẞE"), QStringLiteral("strasse-1.2.apk"), true},
        {QStringLiteral("가계부"), QStringLiteral("가계부 3.1.0"), true},
        {QStringLiteral("가계부"), nfdKorean + QStringLiteral("-3.1.0.apk"), true},
        {nfdKorean, QStringLiteral("내 가계부"), true},
        {QStringLiteral("계부"), QStringLiteral("가계"), false},
        {QStringLiteral("ERROR"), QStringLiteral("Signing error"), true},
        {QStringLiteral("Ǆ"), QStringLiteral("ǆ"), true},
        {QStringLiteral("ﬁle"), QStringLiteral("Profile"), true},
        {QStringLiteral("k"), QStringLiteral("\u212A"), true}, // the Kelvin sign folds to k
        {QStringLiteral("😀"), QStringLiteral("a😀b"), true},
        {QString(), QStringLiteral("anything"), true},
    };
    for (const auto &c : cases) {
        const SearchQuery query(c.typed);
        EXPECT_EQ(query.foundIn(c.field), c.found) << c.typed.toStdString() << " in " << c.field.toStdString();
        EXPECT_EQ(query.foundInFolded(SearchQuery::folded(c.field)), c.found)
            << c.typed.toStdString() << " in the folded " << c.field.toStdString();
    }
}

// A field from outside can be made to cost what it likes: a library name of 64,000 combining
// marks took seconds to compose and froze the search. What is folded is bounded first, so the
// folded form of any field is at most the read limit long, each run of marks is cut to a letter's
// worth, and what stands before and after the run is still found.
TEST(SearchQuery, HostileFieldsFoldBounded) {
    const auto marks = [](int count, std::initializer_list<char16_t> cycle) {
        QString run;
        run.reserve(count);
        for (int i = 0; i < count; ++i)
            run += QChar(cycle.begin()[i % cycle.size()]);
        return run;
    };
    const QString past = QString(SearchQuery::readLimit, QLatin1Char('x')) + QStringLiteral("tail");
    const struct {
        const char *name;
        QString field;
        qsizetype atMost; // the folded form's length
        QString found, notFound;
    } cases[] = {
        // Marks of two classes, which composing sorts into order.
        {"alternating marks", QStringLiteral("com.acme:lib") + marks(64000, {0x0301, 0x0323}) + QStringLiteral(":1.0"),
         12 + SearchQuery::markRunLimit + 4, QStringLiteral(":1.0"), QString()},
        {"one mark repeated", QStringLiteral("Lib") + marks(64000, {0x0308}) + QStringLiteral("Ü"),
         3 + SearchQuery::markRunLimit + 1, QStringLiteral("ü"), QString()},
        // A letter that decomposes into marks alone counts as marks.
        {"Tibetan vowel signs", QStringLiteral("ཀ") + marks(64000, {0x0F73}), 1 + 2 * SearchQuery::markRunLimit,
         QStringLiteral("ཀ"), QString()},
        {"a long field", past, SearchQuery::readLimit, QStringLiteral("xxx"), QStringLiteral("tail")},
        {"a long field of Hangul", QString(SearchQuery::readLimit + 10, QChar(0xAC00)), SearchQuery::readLimit,
         QStringLiteral("가가"), QString()},
        // The cut never leaves half of a pair.
        {"a pair at the cut", QString(SearchQuery::readLimit - 1, QLatin1Char('a')) + QStringLiteral("😀"),
         SearchQuery::readLimit - 1, QStringLiteral("aaa"), QStringLiteral("😀")},
    };
    for (const auto &c : cases) {
        const QString folded = SearchQuery::folded(c.field);
        EXPECT_LE(folded.size(), c.atMost) << c.name;
        EXPECT_FALSE(folded.isEmpty() || folded.back().isHighSurrogate()) << c.name;
        EXPECT_TRUE(SearchQuery(c.found).foundIn(c.field)) << c.name;
        EXPECT_TRUE(SearchQuery(c.found).foundInFolded(folded)) << c.name;
        if (!c.notFound.isEmpty()) {
            EXPECT_FALSE(SearchQuery(c.notFound).foundIn(c.field)) << c.name;
            EXPECT_FALSE(SearchQuery(c.notFound).foundInFolded(folded)) << c.name;
        }
    }
    // Ordinary marks stay: a letter with its accents is found as typed, composed or not.
    const QString vietnamese = QStringLiteral("Tiếng Việt").normalized(QString::NormalizationForm_D);
    EXPECT_TRUE(SearchQuery(QStringLiteral("VIỆT")).foundIn(vietnamese));
    EXPECT_EQ(SearchQuery::bounded(vietnamese), vietnamese);
}
