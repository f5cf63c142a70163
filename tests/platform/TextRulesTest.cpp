#include "base/TextRules.h"
#include "base/DateText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>

using TextRules::TrimSet;

TEST(TextRules, TrimSetsDifferInWhatTheyStrip) {
    const QString text = QStringLiteral("\n\t\u3000 가나 \t\n");
    EXPECT_EQ(TextRules::trimmed(text, TrimSet::spacesAndTabs), text);
    EXPECT_EQ(TextRules::trimmed(QStringLiteral(" \t가나\t "), TrimSet::spacesAndTabs), QStringLiteral("가나"));
    EXPECT_EQ(TextRules::trimmed(QStringLiteral("\u3000가나 "), TrimSet::whitespace), QStringLiteral("가나"));
    EXPECT_EQ(TextRules::trimmed(QStringLiteral("\n가나"), TrimSet::whitespace), QStringLiteral("\n가나"));
    EXPECT_EQ(TextRules::trimmed(text, TrimSet::whitespaceAndNewlines), QStringLiteral("가나"));
    // Control characters other than line breaks stay, unlike QString::trimmed().
    EXPECT_EQ(TextRules::trimmed(QStringLiteral("\x01x")), QStringLiteral("\x01x"));
}

// A text with nothing to strip at either end comes back as it is; otherwise each end counts.
TEST(TextRules, TrimmingLooksAtEachEndAndAtWholeCodePoints) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral(" "), QString()},
        {QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("a b"), QStringLiteral("a b")},
        {QStringLiteral("a "), QStringLiteral("a")},
        {QStringLiteral("\u3000a"), QStringLiteral("a")},
        {QStringLiteral("😀 a 😀"), QStringLiteral("😀 a 😀")},
        {QStringLiteral(" 😀\t"), QStringLiteral("😀")},
        // A lone surrogate is no blank and stays as it was, not turned into a replacement character.
        {QString(QChar(0xD800)) + QStringLiteral("a "), QString(QChar(0xD800)) + QStringLiteral("a")},
        {QStringLiteral(" a") + QString(QChar(0xDC00)), QStringLiteral("a") + QString(QChar(0xDC00))},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextRules::trimmed(c.text, TrimSet::whitespace), c.expected) << c.text.toStdString();
        // The view form keeps the same part of the text.
        EXPECT_EQ(TextRules::trimmed(QStringView(c.text), TrimSet::whitespace), c.expected) << c.text.toStdString();
    }
}

TEST(TextRules, TrimmedOrFallsBackWhenNothingIsLeft) {
    EXPECT_EQ(TextRules::trimmedOr(QStringLiteral(" \n\t \r\n"), QStringLiteral("—")), QStringLiteral("—"));
    EXPECT_EQ(TextRules::trimmedOr(QStringLiteral(" x "), QStringLiteral("—")), QStringLiteral("x"));
    EXPECT_EQ(TextRules::trimmedOr(QStringLiteral("\u2028a b\u00A0"), QStringLiteral("—")), QStringLiteral("a b"));
}

// A format's own characters (a Gradle path's colons, a CSV field's quotes and blanks) go at both
// ends only, each as often as it stands there, and nothing else does.
TEST(TextRules, AFormatsCharactersAreTrimmedAtBothEnds) {
    const struct {
        QString text, characters, expected;
    } cases[] = {
        {QStringLiteral("::app:core:"), QStringLiteral(":"), QStringLiteral("app:core")},
        {QStringLiteral(" \t\"Kim\" "), QStringLiteral(" \t\""), QStringLiteral("Kim")},
        {QStringLiteral("\"a, b\""), QStringLiteral("\""), QStringLiteral("a, b")},
        {QStringLiteral("::"), QStringLiteral(":"), QString()},
        {QStringLiteral("\n\r\nlines\n\n"), QStringLiteral("\r\n"), QStringLiteral("lines")},
        // No other blank counts: the set is the caller's.
        {QStringLiteral("\u3000:x: "), QStringLiteral(":"), QStringLiteral("\u3000:x: ")},
        {QStringLiteral(":x:"), QString(), QStringLiteral(":x:")},
        // A character beyond the first plane is whole: its halves match nothing.
        {QStringLiteral(":😀:"), QStringLiteral(":"), QStringLiteral("😀")},
        {QString(QChar(0xD83D)) + QStringLiteral("x"), QString(QChar(0xD83D)), QString(QChar(0xD83D)) + QStringLiteral("x")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextRules::trimmed(c.text, c.characters), c.expected) << c.text.toStdString();
}

TEST(TextRules, GraphemesCountAsUsersSeeThem) {
    EXPECT_EQ(TextRules::graphemeCount(QString()), 0);
    EXPECT_EQ(TextRules::graphemeCount(QStringLiteral("한글")), 2);
    EXPECT_EQ(TextRules::graphemeCount(QStringLiteral("e\u0301")), 1);
    EXPECT_EQ(TextRules::graphemeCount(QStringLiteral("👍🏽x")), 2);
    EXPECT_EQ(TextRules::graphemePrefix(QStringLiteral("👍🏽ab"), 2), QStringLiteral("👍🏽a"));
    EXPECT_EQ(TextRules::nfc(QStringLiteral("e\u0301")), QStringLiteral("\u00e9"));
}

TEST(TextRules, ANameFromOutsideIsShownWithItsControlsVisibleAndItsDirectionKept) {
    const struct {
        const char *name;
        const char *shown;
    } cases[] = {
        {"App Ad Hoc", "App Ad Hoc"},
        {"invoice\u202Egpj.exe", "invoicegpj.exe"}, // an override inside the name is dropped
        {"a\u2066b\u2069c\u202Dd\u202C", "abcd"},
        {"two\nlines\r", "two\\nlines\\r"},
        {"bell\a", "bell\\x07"},
        {"tab\tend\x1B", "tab\\tend\\x1B"},
        {"del\x7F", "del\\x7F"},
        {"c1\u0085", "c1\\u0085"},
        {"\u05E9\u05DC\u05D5\u05DD.png", "\u2068\u05E9\u05DC\u05D5\u05DD.png\u2069"}, // right-to-left letters are isolated
        {"\u0645\u0644\u0641\u202E.txt", "\u2068\u0645\u0644\u0641.txt\u2069"},
        {"프로파일 (1)", "프로파일 (1)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextRules::shownName(QString::fromUtf8(c.name)), QString::fromUtf8(c.shown)) << c.name;
    EXPECT_EQ(TextRules::shownName(QString(QChar(0))), QStringLiteral("\\x00"));
    // A run of marks longer than any script stacks is cut before it is drawn (shaping 60,000
    // marks froze a list for seconds); accents as languages write them stay.
    const auto run = [](int count) {
        QString marks;
        for (int i = 0; i < count; ++i)
            marks += QChar(i % 2 ? 0x0323 : 0x0301);
        return marks;
    };
    EXPECT_EQ(TextRules::shownName(QStringLiteral("lib") + run(60000) + QStringLiteral(":1.0")),
              QStringLiteral("lib") + run(30) + QStringLiteral(":1.0"));
    EXPECT_EQ(TextRules::shownName(QStringLiteral("Tie\u0302\u0301ng Vie\u0323\u0302t")),
              QStringLiteral("Tie\u0302\u0301ng Vie\u0323\u0302t"));
    EXPECT_EQ(TextRules::marksCut(QStringLiteral("a\u0301\u0301\u0301b\u0301\u0301"), 2),
              QStringLiteral("a\u0301\u0301b\u0301\u0301"));
}

// Every reader of a typed or stored whole number holds it to the same form: a sign at most, ASCII
// digits only, and the whole 64-bit range, its smallest value included.
TEST(TextRules, StrictIntegersTakeASignAndAsciiDigitsWithin64Bits) {
    const struct {
        const char *text;
        std::optional<qint64> expected;
    } cases[] = {
        {"0", 0},
        {"007", 7},
        {"+35", 35},
        {"-3", -3},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 35", std::nullopt},
        {"35 ", std::nullopt},
        {"3.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // ARABIC-INDIC DIGIT THREE
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextRules::strictInteger(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Digits only: a date's or a version's parts take no sign.
    const struct {
        const char *text;
        std::optional<qint64> expected;
    } unsignedCases[] = {
        {"007", 7}, {"9223372036854775807", std::numeric_limits<qint64>::max()}, {"9223372036854775808", std::nullopt},
        {"+35", std::nullopt}, {"-3", std::nullopt}, {"", std::nullopt}, {"\xd9\xa3", std::nullopt},
    };
    for (const auto &c : unsignedCases)
        EXPECT_EQ(TextRules::strictInteger(QString::fromUtf8(c.text), TextRules::IntegerSign::refused), c.expected)
            << c.text;
}

TEST(TextRules, ParticlesFollowTheLastSoundOfTheNoun) {
    using P = TextRules::Particle;
    const struct {
        const char *noun;
        P particle;
        const char *expected;
    } cases[] = {
        {"휴대전화 스크린샷", P::topic, "휴대전화 스크린샷은"},
        {"TV 배너", P::topic, "TV 배너는"},
        {"아이콘", P::subject, "아이콘이"},
        {"특징 그래픽", P::object, "특징 그래픽을"},
        {"시스템 키링", P::toward, "시스템 키링으로"},
        {"파일", P::toward, "파일로"},
        {"xcrun", P::object, "xcrun 을"},
        {"gradle", P::object, "gradle 을"},
        {"AAB", P::object, "AAB 를"},
        {"URL", P::toward, "URL 로"},
        // A bracketed note after the name leaves the particle to the name.
        {"10인치 스크린샷 (3)", P::topic, "10인치 스크린샷 (3)은"},
        {"adb (/opt/sdk/platform-tools/adb)", P::object, "adb (/opt/sdk/platform-tools/adb) 를"},
        {"xcrun devicectl (Xcode 15 이상 필요)", P::object, "xcrun devicectl (Xcode 15 이상 필요) 을"},
        {"(설명)", P::subject, "(설명)이"},
        {"「빌드」", P::object, "「빌드」를"},
        {"‘beta’", P::object, "‘beta’ 를"},
        {"v1", P::with, "v1 과"},
        {"v2", P::with, "v2 와"},
        {"…", P::object, "… 를"},
        {"", P::subject, " 가"},
        // Numbers as they are read: the last digit, or the unit the trailing zeros make.
        {"1.2", P::subject, "1.2 가"},
        {"빌드 1.2 (45)", P::object, "빌드 1.2 (45) 를"},
        {"1000×1000", P::topic, "1000×1000 은"},
        {"1024×500", P::topic, "1024×500 은"},
        {"2.0", P::toward, "2.0 으로"},
        {"10", P::toward, "10 으로"},
        {"7", P::toward, "7 로"},
        {"3", P::subject, "3 이"},
        {"1000000000000", P::object, "1000000000000 를"},
        {"150 %", P::topic, "150 % 는"},
        {"1024px", P::toward, "1024px 로"},
        // Latin names and paths, as loanwords or letter by letter.
        {"retrofit", P::object, "retrofit 을"},
        {"/usr/bin/xcrun", P::object, "/usr/bin/xcrun 을"},
        {"com.example.app", P::subject, "com.example.app 이"},
        {"okhttp", P::object, "okhttp 를"},
        {"icon.png", P::topic, "icon.png 는"},
        {"strings.xml", P::toward, "strings.xml 로"},
        {"Xcode", P::subject, "Xcode 가"},
        {"iPhone", P::subject, "iPhone 이"},
        {"Google", P::with, "Google 과"},
        {"Slack", P::object, "Slack 을"},
        {"Facebook", P::object, "Facebook 을"},
        {"sleep", P::subject, "sleep 이"},
        {"sh", P::subject, "sh 가"},
        {"script", P::object, "script 를"},
        {"Chrome", P::toward, "Chrome 으로"},
        {"Ctrl+V", P::toward, "Ctrl+V 로"},
        {"iOS", P::topic, "iOS 는"},
        {"Dovenrik", P::topic, "Dovenrik 은"},
        // Other scripts and signs: the form after a vowel, or the kana's own sound.
        {"アプリ", P::object, "アプリ 를"},
        {"ダウンロード", P::topic, "ダウンロード 는"},
        {"ボタン", P::topic, "ボタン 은"},
        {"应用", P::object, "应用 를"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextRules::withParticle(QString::fromUtf8(c.noun), c.particle), QString::fromUtf8(c.expected))
            << c.noun;
}

// In another display language the sentence around the noun is translated whole: a Korean particle
// there would read "Couldn't find xcrun 을".
TEST(TextRules, ParticlesAreKoreanOnly) {
    const QLocale korean = DateText::displayLocale();
    for (const QLocale &other : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Japanese),
                                 QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)}) {
        DateText::setDisplayLocale(other);
        EXPECT_EQ(TextRules::withParticle(QStringLiteral("xcrun"), TextRules::Particle::object), QStringLiteral("xcrun"));
        EXPECT_EQ(TextRules::withParticle(QStringLiteral("아이콘"), TextRules::Particle::topic), QStringLiteral("아이콘"));
    }
    DateText::setDisplayLocale(korean);
    EXPECT_EQ(TextRules::withParticle(QStringLiteral("xcrun"), TextRules::Particle::object), QStringLiteral("xcrun 을"));
}

// Names inside a sentence are joined as the language shown joins a list: the Korean " · " would
// read as a label's parts in "Applied the description · keywords".
TEST(TextRules, NamesInASentenceAreJoinedAsTheLanguageShownJoinsThem) {
    const QLocale korean = DateText::displayLocale();
    const QStringList three = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const struct {
        QLocale locale;
        QString three, two;
    } cases[] = {
        {korean, "A · B · C", "A · B"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "A, B, and C", "A and B"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "A, B y C", "A y B"},
        {QLocale(QLocale::Japanese), "A、B、C", "A、B"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "A、B和C", "A和B"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "A、B和C", "A和B"},
    };
    for (const auto &c : cases) {
        DateText::setDisplayLocale(c.locale);
        EXPECT_EQ(TextRules::listInSentence(three), c.three) << c.locale.name().toStdString();
        EXPECT_EQ(TextRules::listInSentence(three.mid(0, 2)), c.two) << c.locale.name().toStdString();
        EXPECT_EQ(TextRules::listInSentence({QStringLiteral("A")}), QStringLiteral("A"));
    }
    DateText::setDisplayLocale(korean);
}

// A label and its value are one text of the language shown, its punctuation and all: Chinese
// writes the full-width colon. Whatever label or value hold is put in as it is.
TEST(TextRules, ALabelAndItsValueAreOneTextOfTheLanguageShown) {
    EXPECT_EQ(TextRules::labelled(QStringLiteral("서명"), QStringLiteral("업로드 키")), QStringLiteral("서명: 업로드 키"));
    EXPECT_EQ(TextRules::labelled(QStringLiteral("%2 키"), QStringLiteral("%1")), QStringLiteral("%2 키: %1"));
    class Chinese : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override {
            return qstrcmp(context, "TextRules") == 0 && qstrcmp(source, "%1: %2") == 0 ? QStringLiteral("%1：%2") : QString();
        }
    } chinese;
    QCoreApplication::installTranslator(&chinese);
    EXPECT_EQ(TextRules::labelled(QStringLiteral("签名"), QStringLiteral("上传密钥")), QStringLiteral("签名：上传密钥"));
    QCoreApplication::removeTranslator(&chinese);
}
