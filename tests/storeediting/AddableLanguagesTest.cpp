#include "base/DateText.h"
#include "storeediting/LanguageChoice.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {
// The names follow the language the program is shown in, not the process locale: each test
// sets it and puts the old one back.
struct InLanguage {
    QLocale before = DateText::displayLocale();
    explicit InLanguage(const char *name) { DateText::setDisplayLocale(QLocale(QString::fromLatin1(name))); }
    ~InLanguage() { DateText::setDisplayLocale(before); }
};

const QStringList candidates{QStringLiteral("ja"), QStringLiteral("de-DE"), QStringLiteral("en-US"),
                             QStringLiteral("fr-FR"), QStringLiteral("ko")};
} // namespace

TEST(AddableLanguages, leavesOutWhatTheListingHasWhateverItsCase) {
    InLanguage english("en_US");
    EXPECT_EQ(LanguageChoice::addable(candidates, {QStringLiteral("EN-us"), QStringLiteral("ko")}),
              (QStringList{QStringLiteral("fr-FR"), QStringLiteral("de-DE"), QStringLiteral("ja")}));
    EXPECT_EQ(LanguageChoice::addable(candidates, candidates), QStringList());
    EXPECT_EQ(LanguageChoice::addable({}, {QStringLiteral("ko")}), QStringList());
}

TEST(AddableLanguages, theOrderFollowsTheUsersLanguage) {
    {
        InLanguage english("en_US"); // English, French, German, Japanese, Korean
        EXPECT_EQ(LanguageChoice::addable(candidates, {}),
                  (QStringList{QStringLiteral("en-US"), QStringLiteral("fr-FR"), QStringLiteral("de-DE"),
                               QStringLiteral("ja"), QStringLiteral("ko")}));
    }
    InLanguage korean("ko_KR"); // 독일어, 영어, 일본어, 프랑스어, 한국어
    EXPECT_EQ(LanguageChoice::addable(candidates, {}),
              (QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("ja"),
                           QStringLiteral("fr-FR"), QStringLiteral("ko")}));
}

TEST(AddableLanguages, aCodeWithoutANameSortsByItselfAndDuplicatesStay) {
    InLanguage english("en_US");
    EXPECT_EQ(LanguageChoice::addable({QStringLiteral("zz"), QStringLiteral("ja"), QStringLiteral("Hungarian-x"),
                                       QStringLiteral("ja")},
                                      {}),
              (QStringList{QStringLiteral("Hungarian-x"), QStringLiteral("ja"), QStringLiteral("ja"),
                           QStringLiteral("zz")}));
}
