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
