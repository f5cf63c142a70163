#include "storeediting/views/StoreAddLanguageSheet.h"
#include "base/DateText.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreListingParts.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
struct Added {
    int calls = 0;
    QString code;
    std::optional<QString> source;
};
std::unique_ptr<StoreAddLanguageSheet>
sheet(Added &added, QStringList available = {QStringLiteral("en-US"), QStringLiteral("ja"), QStringLiteral("fr-FR")},
      std::optional<QString> defaultSource = QStringLiteral("ko")) {
    return std::make_unique<StoreAddLanguageSheet>(available,
                                                   QStringList{QStringLiteral("ko"), QStringLiteral("en-GB")},
                                                   defaultSource, QStringLiteral("새 언어는 적용할 때 만들어집니다."),
                                                   [&added](const QString &code, const std::optional<QString> &source) {
                                                       ++added.calls;
                                                       added.code = code;
                                                       added.source = source;
                                                   });
}
} // namespace

TEST(LanguageChoice, searchIgnoresCaseAndBlanksAndFindsNames) {
    const QStringList codes{QStringLiteral("en-US"), QStringLiteral("ja"), QStringLiteral("fr-FR")};
    EXPECT_EQ(LanguageChoice::filtered(codes, QStringLiteral(" \t")), codes);
    EXPECT_EQ(LanguageChoice::filtered(codes, QStringLiteral("JA")), QStringList{QStringLiteral("ja")});
    // The names searched are the ones shown, in the language the program is shown in.
    EXPECT_EQ(LanguageChoice::filtered(codes, QStringLiteral("일본")), QStringList{QStringLiteral("ja")});
    EXPECT_EQ(LanguageChoice::filtered(codes, QStringLiteral("프랑스")), QStringList{QStringLiteral("fr-FR")});
    EXPECT_TRUE(LanguageChoice::filtered(codes, QStringLiteral("fran")).isEmpty());
    EXPECT_TRUE(LanguageChoice::filtered(codes, QStringLiteral("zz")).isEmpty());
    EXPECT_EQ(LanguageChoice::displayName(QStringLiteral("x-unknown")), QStringLiteral("x-unknown"));
    DateText::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LanguageChoice::filtered(codes, QStringLiteral("fran")), QStringList{QStringLiteral("fr-FR")});
    DateText::setDisplayLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
}

// Names are those of the language the program is shown in, never each language's own.
TEST(LanguageChoice, namesAreInTheDisplayLanguage) {
    const struct {
        const char *code;
        const char *korean;
        const char *english;
    } cases[] = {
        {"ja", "일본어", "Japanese"},
        {"en-US", "영어(미국)", "English (United States)"},
        {"zh-Hans", "중국어(간체)", "Chinese (Simplified)"},
        {"pt_BR", "포르투갈어(브라질)", "Portuguese (Brazil)"},
        {"qq-ZZ", "qq-ZZ", "qq-ZZ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageChoice::displayName(QLatin1String(c.code)), QString::fromUtf8(c.korean)) << c.code;
    DateText::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto &c : cases)
        EXPECT_EQ(LanguageChoice::displayName(QLatin1String(c.code)), QString::fromUtf8(c.english)) << c.code;
    DateText::setDisplayLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
}

// A language row's name that does not fit breaks before its region, never inside a word: Hangul
// may otherwise break between any two syllables ("한국어(대" / "한민국)").
TEST(StoreLanguageRow, aLongNameBreaksBeforeItsRegion) {
    StoreLanguageRow row(QStringLiteral("ko-KR"), true, false, QString(), {});
    row.show();
    VeskLabel *name = nullptr;
    for (VeskLabel *label : row.findChildren<VeskLabel *>())
        if (label->text().startsWith(QStringLiteral("한국어"))) name = label;
    ASSERT_NE(name, nullptr);
    const struct {
        int width;
        const char *shown;
    } cases[] = {{400, "한국어(대한민국)"}, {150, "한국어\n(대한민국)"}, {400, "한국어(대한민국)"}};
    for (const auto &c : cases) {
        row.resize(c.width, row.heightForWidth(c.width));
        QCoreApplication::processEvents();
        EXPECT_EQ(name->text(), QString::fromUtf8(c.shown)) << c.width;
        EXPECT_FALSE(name->isCut()) << c.width;
    }
    // Narrower than its region: the region breaks between syllables, its ")" kept with the last.
    const qreal region = QFontMetricsF(name->currentFont()).horizontalAdvance(QStringLiteral("(대한민국)"));
    for (int width = 200; width > 60 && name->width() >= region; width -= 2) {
        row.resize(width, row.heightForWidth(width));
        QCoreApplication::processEvents();
    }
    ASSERT_LT(name->width(), region);
    const QStringList lines = name->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3) << name->text().toStdString();
    EXPECT_EQ(lines.join(QString()), QStringLiteral("한국어(대한민국)"));
    EXPECT_GE(lines.last().size(), 2) << name->text().toStdString();
    for (const QString &line : lines)
        EXPECT_LE(QFontMetricsF(name->currentFont()).horizontalAdvance(line), name->width()) << line.toStdString();
}

TEST(StoreAddLanguageSheet, addsTheSelectionWithItsCopySource) {
    Added added;
    auto s = sheet(added);
    EXPECT_EQ(s->copyFrom(), QStringLiteral("ko"));
    EXPECT_FALSE(s->addButton()->isEnabled());
    QTest::keyClick(s.get(), Qt::Key_Return);
    EXPECT_EQ(added.calls, 0);
    ASSERT_EQ(s->rows().size(), 3);
    s->show();
    QTest::mouseClick(s->rows()[1], Qt::LeftButton);
    EXPECT_EQ(s->selected(), QStringLiteral("ja"));
    s->setQuery(QStringLiteral("fr"));
    EXPECT_EQ(s->filtered(), QStringList{QStringLiteral("fr-FR")});
    EXPECT_EQ(s->selected(), QStringLiteral("ja")); // the selection does not follow the search
    QTest::keyClick(s.get(), Qt::Key_Return);
    EXPECT_EQ(added.calls, 1);
    EXPECT_EQ(added.code, QStringLiteral("ja"));
    EXPECT_EQ(added.source, QStringLiteral("ko"));
    EXPECT_EQ(s->result(), QDialog::Accepted);
}

TEST(StoreAddLanguageSheet, blankStartAndNothingToAdd) {
    Added added;
    auto s = sheet(added, {QStringLiteral("ja")}, std::nullopt);
    EXPECT_EQ(s->sourcePicker()->count(), 3);
    EXPECT_EQ(s->copyFrom(), QString());
    s->select(QStringLiteral("ja"));
    s->add();
    EXPECT_EQ(added.source, std::nullopt);

    Added none;
    auto empty = sheet(none, {});
    EXPECT_FALSE(empty->emptyLabel()->isHidden());
    EXPECT_EQ(empty->emptyLabel()->text(), QStringLiteral("더 추가할 수 있는 언어가 없습니다."));
    Added searched;
    auto nothing = sheet(searched);
    nothing->setQuery(QStringLiteral("zz"));
    EXPECT_FALSE(nothing->emptyLabel()->isHidden());
    nothing->show();
    QTest::keyClick(nothing.get(), Qt::Key_Escape);
    EXPECT_EQ(nothing->result(), QDialog::Rejected);
    EXPECT_EQ(searched.calls, 0);
}
