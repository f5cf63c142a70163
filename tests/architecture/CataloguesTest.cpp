#include "CatalogueRefresh.h"
#include "support/TranslationCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QSet>
#include <QRegularExpression>

#include <algorithm>

// Every display language the menu offers is a promise: a catalogue entry left unfinished shows
// Korean in the middle of another language, a translation that drops a placeholder or a tag
// loses the name or the link it carried (or prints "%2"), and a catalogue behind the sources
// leaves their newest texts untranslated.
namespace {

const QDir translations(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations"));

QStringList catalogueNames() {
    return translations.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

// The plural forms a language has in Qt's numerus entries.
int pluralForms(const QString &language) {
    return language.startsWith(QLatin1String("ja")) || language.startsWith(QLatin1String("zh")) ? 1 : 2;
}

using Counts = QMap<QString, int>;

Counts countOf(const QRegularExpression &pattern, const QString &text, bool foldBlanks = false) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Counts counts;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        QString token = it.next().captured(0);
        if (foldBlanks) token.replace(blanks, QStringLiteral(" "));
        ++counts[token];
    }
    return counts;
}

// What a translation must carry over from its source, each as often: placeholders (their order
// may change), HTML tags as written (attributes included) and entities. Only known tag names
// count, so "<Key ID>" or "<파일>" are plain text.
QString differences(const QString &source, const QString &translation) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    static const QRegularExpression tag(QStringLiteral(
        "</?(?:a|abbr|address|b|big|blockquote|body|br|center|cite|code|dd|del|div|dl|dt|em|font|h[1-6]|head|hr|"
        "html|i|img|ins|kbd|li|nobr|ol|p|pre|qt|s|samp|small|span|strong|style|sub|sup|table|tbody|td|th|thead|"
        "title|tr|tt|u|ul|var)\\b(?:\\s[^<>]*)?/?>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entity(QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#x[0-9A-Fa-f]+);"));
    QStringList found;
    const auto compare = [&](const char *what, const Counts &want, const Counts &got) {
        if (want != got)
            found << QStringLiteral("%1 %2 → %3")
                         .arg(QLatin1String(what), QStringList(want.keys()).join(u' '), QStringList(got.keys()).join(u' '));
    };
    compare("placeholders", countOf(placeholder, source), countOf(placeholder, translation));
    compare("tags", countOf(tag, source, true), countOf(tag, translation, true));
    compare("entities", countOf(entity, source), countOf(entity, translation));
    return found.join(QStringLiteral("; "));
}

bool hasHangul(const QString &text) {
    static const QRegularExpression hangul(QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{A960}-\\x{A97F}"
                                                          "\\x{AC00}-\\x{D7A3}\\x{D7B0}-\\x{D7FF}]"));
    return hangul.match(text).hasMatch();
}

QString describe(const CatalogueMessage &m) {
    return m.context + QStringLiteral(": ") + QString(m.source).replace(u'\n', QStringLiteral("\\n"));
}

// A count shown in a sentence takes the plural form of each language, which only a numerus entry
// (%n) gives: "%1개의 키를 저장했습니다" as "Saved %1 keys" reads "Saved 1 keys", as "Se han
// guardado %1 claves" reads "Se han guardado 1 claves". The sign is a placeholder the Korean
// follows with a counter word and the translation puts before a plural noun (one word, an
// adjective or a number, may stand between them).
struct PluralNouns {
    QString between, plural; // as regular expressions: the word that may stand between, the noun
    QStringList notPlural;   // words ending like a plural that are not a plural noun
};

const PluralNouns &pluralNounsOf(const QString &language) {
    static const PluralNouns english{QStringLiteral("[A-Za-z0-9-]+"), QStringLiteral("[A-Za-z]+s"),
                                     {QStringLiteral("is"), QStringLiteral("was"), QStringLiteral("has"),
                                      QStringLiteral("does"), QStringLiteral("as"), QStringLiteral("its"),
                                      QStringLiteral("this"), QStringLiteral("status")}};
    // Spanish plurals end in -s or -es, and so do a few adverbs, verbs and determiners that can
    // follow a figure ("%1 más", "%1 es", "%1 tras").
    static const PluralNouns spanish{QStringLiteral("[\\p{L}0-9-]+"), QStringLiteral("\\p{L}+s"),
                                     {QStringLiteral("más"), QStringLiteral("menos"), QStringLiteral("es"),
                                      QStringLiteral("tras"), QStringLiteral("pues"), QStringLiteral("mientras"),
                                      QStringLiteral("después"), QStringLiteral("antes"), QStringLiteral("sus"),
                                      QStringLiteral("los"), QStringLiteral("las"), QStringLiteral("atrás")}};
    return language.startsWith(QLatin1String("es")) ? spanish : english;
}

bool countReadsAsPlural(const QString &source, const QString &translation, const QString &language) {
    static const QRegularExpression counted(QStringLiteral("%L?([1-9])\\s?(?:개|장|명|건|곳|대|줄|자|일|쪽|회|번)"));
    const PluralNouns &nouns = pluralNounsOf(language);
    for (auto it = counted.globalMatch(source); it.hasNext();) {
        const QRegularExpression before(QStringLiteral("%L?%1 (?:(%2) )?(%3)\\b").arg(it.next().captured(1), nouns.between, nouns.plural),
                                        QRegularExpression::UseUnicodePropertiesOption);
        for (auto found = before.globalMatch(translation); found.hasNext();) {
            const QRegularExpressionMatch m = found.next();
            if (!nouns.notPlural.contains(m.captured(2).toLower()) && !nouns.notPlural.contains(m.captured(1).toLower()))
                return true;
        }
    }
    return false;
}

// The texts allowed a count before a plural noun outside a numerus entry, in the languages named
// (a translation that words the count another way needs no exception).
struct CountException {
    QStringList languages;
    const char *context, *source, *why;
};

const QList<CountException> &countExceptions() {
    const QStringList both{QStringLiteral("en"), QStringLiteral("es")};
    static const QList<CountException> exceptions{
        {both, "APKExportFormView", "변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)",
         "shown for two variants or more, each its own job"},
        {both, "APKFormController", "선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).",
         "shown for two variants or more"},
        {both, "DependencyUpdater", " (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)",
         "shown for two places or more"},
        {both, "ProfileLibraryController", "파일 %1개를 추가하지 못했습니다: %2",
         "one failure shows its own reason instead"},
        {both, "StoreFitNotice", "%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.",
         "one image shows its own note instead"},
        {both, "AppleConnectClient", "%1쪽을 넘음",
         "the fixed page limit"},
        {both, "AppleDevicesView", "Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.",
         "Apple's fixed device limit"},
        {both, "JobPostProcessing", "… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)",
         "the fixed length the log keeps"},
        {both, "StoreImageImportMenu", "뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.",
         "the fixed image limit"},
        {both, "TestFlightController", ": 「테스트할 내용」은 %1자까지 쓸 수 있습니다.",
         "the fixed length limit"},
        {both, "PlayAPI", "답변은 %1자까지 쓸 수 있습니다 (지금 %2자).",
         "the noun counts the fixed reply limit"},
        {both, "PlayAPI", "%1 · %2: %3 / %4 자로 한도를 넘었습니다.",
         "the noun counts the fixed field limit"},
        {both, "StoreEditing", "%1 · %2: %3 / %4 자로 한도를 넘었습니다.",
         "the noun counts the fixed field limit"},
        {both, "StoreSync", "심사 노트: %1 / %2 자로 한도를 넘었습니다.",
         "the noun counts the fixed field limit"},
        {both, "ReviewDetail", "%1 / %2자",
         "the noun counts the fixed field limit"},
    };
    return exceptions;
}

// The entries of a catalogue that show a count before a plural noun outside a numerus entry and
// are not among the language's exceptions, and the exceptions that no longer match an entry.
QStringList countsLeftOutOfThePluralForms(const QString &catalogue, const QString &language) {
    QSet<std::pair<QString, QString>> excepted;
    for (const CountException &e : countExceptions())
        if (e.languages.contains(language)) excepted.insert({QString::fromUtf8(e.context), QString::fromUtf8(e.source)});
    QStringList faults;
    for (const CatalogueMessage &m : catalogueMessages(translations.filePath(catalogue))) {
        if (!m.active() || m.numerus || !countReadsAsPlural(m.source, m.translation, language)) continue;
        if (!excepted.remove({m.context, m.source})) faults << describe(m) + QStringLiteral(" → ") + m.translation;
    }
    // An exception whose text changed, became a numerus entry or reads right now leaves the list.
    for (const auto &[context, source] : excepted)
        faults << QStringLiteral("no longer needs its exception: ") + context + u' ' + source;
    return faults;
}

// Korean joins the items of a list with " · " ("방화벽 · 프록시 · VPN"); a translation that keeps
// it inside a sentence reads as Korean ("Check your firewall · proxy · VPN settings"). Each
// language joins them its own way (", " and "and"/"or", "y"/"o", 、 and 和/或), and the spaced dot
// stays only between the parts of a label: status and log lines ("Running %1 · waiting %2",
// "App Store upload skipped · no API key"), a fact beside its count ("%4 种语言 · 屏幕截图 %5 张"),
// the program's own names quoted or in a menu path ("“Android SDK · bundletool”").
// A dot counts as sitting in a sentence when words stand on both sides of it and it lies inside
// parentheses or before the end of a sentence (". ", "。", or a closing "…" of a menu item or a
// progress line that is not a "Label: value" line).
bool isFact(const QString &part) {
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9][0-9]?|%n"));
    // A word in katakana counts as one, as a Latin word does ("スクリーンショット%5枚").
    static const QRegularExpression cjk(
        QStringLiteral("[\\x{30A0}-\\x{30FF}]+|[\\x{3040}-\\x{309F}\\x{3400}-\\x{9FFF}\\x{AC00}-\\x{D7A3}]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z0-9]+"));
    if (!placeholder.match(part).hasMatch()) return false;
    const QString rest = QString(part).remove(placeholder);
    // QString::count(QRegularExpression) counts overlapping matches, which would count a word's letters.
    const auto matches = [&rest](const QRegularExpression &pattern) {
        qsizetype n = 0;
        for (auto it = pattern.globalMatch(rest); it.hasNext(); it.next()) ++n;
        return n;
    };
    return matches(cjk) <= 5 && matches(latinWord) <= 2;
}

// What both readings of the dot go by: the characters a word may end or begin with beside it,
// and the places a dot stands in a name rather than between words (a placeholder beside it,
// inside quotes, in a menu path).
namespace DotSigns {
const QString dot = QStringLiteral(" · ");
const QString endsAWord = QStringLiteral(")）」”’'\"+_>"), startsAWord = QStringLiteral("(（「“‘'\"._-<*");
const QRegularExpression placeholderBefore(QStringLiteral("(?:%L?[1-9][0-9]?|%n)$"));
const QRegularExpression placeholderAfter(QStringLiteral("^(?:%L?[1-9]|%n)"));

qsizetype occurrences(const QString &in, const QString &chars) {
    qsizetype n = 0;
    for (const QChar c : chars) n += in.count(c);
    return n;
}

// Whether what comes before a dot leaves it inside a quoted name or a menu path.
bool inANameBefore(const QString &before) {
    static const QRegularExpression menuPath(QStringLiteral("›[^.!?。！？()（）,，;；:：]*$"));
    return occurrences(before, QStringLiteral("“«「『")) > occurrences(before, QStringLiteral("”»」』")) ||
           menuPath.match(before).hasMatch();
}
} // namespace DotSigns

QList<qsizetype> listJoinersInSentences(const QString &text) {
    using namespace DotSigns;
    static const QRegularExpression partBefore(QStringLiteral(" · |[.!?](?=\\s)|[。！？]|\\n"));
    static const QRegularExpression partAfter(QStringLiteral(" · |[.!?](?=\\s|$)|[。！？]|\\n"));
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](?=\\s|$|[\"”»)’])|[。！？]|…\\s*$"));
    static const QRegularExpression labelHead(QStringLiteral("^[^\\s:：]+(?: [^\\s:：]+)?[:：]"));
    QList<qsizetype> found;
    for (qsizetype at = text.indexOf(dot); at >= 0; at = text.indexOf(dot, at + 1)) {
        const QString before = text.left(at), after = text.mid(at + dot.size());
        if (before.isEmpty() || after.isEmpty()) continue;
        const QChar last = before.back(), first = after.front();
        if (!last.isLetterOrNumber() && !endsAWord.contains(last)) continue;
        if (!first.isLetterOrNumber() && !startsAWord.contains(first)) continue;
        if (placeholderBefore.match(before).hasMatch() || placeholderAfter.match(after).hasMatch()) continue;
        if (inANameBefore(before)) continue;
        if (isFact(before.split(partBefore).constLast()) || isFact(after.split(partAfter).constFirst())) continue;
        if (occurrences(before, QStringLiteral("(（")) > occurrences(before, QStringLiteral(")）"))) {
            found << at;
            continue;
        }
        const QRegularExpressionMatch end = sentenceEnd.match(after.section(u'\n', 0, 0));
        if (!end.hasMatch() || (end.captured(0).startsWith(u'…') && labelHead.match(text).hasMatch())) continue;
        found << at;
    }
    return found;
}

// Korean also glues a whole sentence to a label, a clause or another sentence with the dot
// ("설치 실패 · 로그를 확인하세요.", "디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고 …",
// a piece " · 무엇을 받았는지는 …" put after another text); in a translation that reads as Korean
// ("Install failed · Check the log."). Each language writes the sentence whole, or the label as a
// line of its own. The dots that count are those a word stands beside on both sides, outside
// quotes and menu paths, and not between two names ("%1 · %2").
struct SpacedDot {
    qsizetype at;
    QString before, clause; // the text before the dot; what follows it up to the next dot or line
};

QList<SpacedDot> spacedDots(const QString &text) {
    using namespace DotSigns;
    QList<SpacedDot> dots;
    for (qsizetype at = text.indexOf(dot); at >= 0; at = text.indexOf(dot, at + 1)) {
        const QString before = text.left(at), after = text.mid(at + dot.size());
        QString clause = after.section(u'\n', 0, 0);
        if (const qsizetype next = clause.indexOf(dot); next >= 0) clause.truncate(next);
        if (clause.isEmpty()) continue;
        if (const QChar first = clause.front(); !first.isLetterOrNumber() && !startsAWord.contains(first)) continue;
        // A piece that begins with the dot is put after some other text.
        if (!before.trimmed().isEmpty()) {
            if (const QChar last = before.back(); !last.isLetterOrNumber() && !endsAWord.contains(last)) continue;
            if (placeholderBefore.match(before).hasMatch() && placeholderAfter.match(after).hasMatch()) continue;
            if (inANameBefore(before)) continue;
        }
        dots << SpacedDot{at, before, clause};
    }
    return dots;
}

// The dots of a translation that glue something to a sentence: what follows the dot ends a
// sentence that is neither a fact ("%2 waiting.", "スクリーンショット%5枚。") nor after a label of
// its own ("%1 · %2: it changed on Google Play too."); or, in Japanese, which may leave a
// sentence in a line without its 「。」, a polite ending stands before the dot or ends what
// follows it ("署名されています · …").
QList<qsizetype> clausesGluedToASentence(const QString &text) {
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](?=\\s|$|[\"”»)’])|[。！？]"));
    static const QRegularExpression labelHead(QStringLiteral("^[^\\s:：]+(?: [^\\s:：]+)?[:：]"));
    static const QRegularExpression politeEnd(QStringLiteral("(?:ます|ません|ました|です|でした|ください)\\s*$"));
    QList<qsizetype> found;
    for (const SpacedDot &dot : spacedDots(text)) {
        const QRegularExpressionMatch end = sentenceEnd.match(dot.clause);
        const QString sentence = end.hasMatch() ? dot.clause.left(end.capturedEnd()) : dot.clause;
        if (isFact(sentence) || labelHead.match(sentence).hasMatch()) continue;
        if (end.hasMatch() || politeEnd.match(dot.before).hasMatch() || politeEnd.match(dot.clause).hasMatch())
            found << dot.at;
    }
    return found;
}

// Whether a translation keeps a dot where its Korean source glues two whole sentences with one
// ("…서명됐습니다 · Google Play 에 올릴 수 없고 … 설치되지 않습니다"), which Korean may write
// without a full stop and a translation then carries over unnoticed: it must have fewer counted
// dots than the source by as many as the source glues so.
bool keepsTheDotBetweenTwoSentences(const QString &source, const QString &translation) {
    static const QRegularExpression endsASentence(QStringLiteral("(?:니다|세요)\\)?[.!?]?$"));
    const QList<SpacedDot> dots = spacedDots(source);
    const auto glued = std::count_if(dots.begin(), dots.end(), [](const SpacedDot &dot) {
        return endsASentence.match(dot.before.trimmed()).hasMatch() && endsASentence.match(dot.clause.trimmed()).hasMatch() &&
               !isFact(dot.clause);
    });
    return glued > 0 && spacedDots(translation).size() > dots.size() - glued;
}

} // namespace

TEST(Catalogues, EveryOfferedLanguageHasAWholeCatalogue) {
    const QStringList names = catalogueNames();
    ASSERT_GE(names.size(), 5);
    for (const QString &name : names) {
        const Catalogue catalogue = readCatalogue(translations.filePath(name));
        ASSERT_FALSE(catalogue.language.isEmpty()) << name.toStdString();
        QStringList unfinished, wrongForms;
        int active = 0;
        for (const CatalogueMessage &m : catalogue.messages) {
            if (!m.active()) continue;
            ++active;
            if (!m.finished) unfinished << describe(m);
            if (m.numerus && m.forms.size() != pluralForms(catalogue.language))
                wrongForms << QStringLiteral("%1 (%2 forms)").arg(describe(m)).arg(m.forms.size());
        }
        EXPECT_GT(active, 0) << name.toStdString();
        EXPECT_TRUE(unfinished.isEmpty()) << name.toStdString() << ": " << unfinished.size() << " of " << active
                                          << " unfinished or empty, e.g.\n"
                                          << unfinished.mid(0, 20).join(u'\n').toStdString();
        EXPECT_TRUE(wrongForms.isEmpty()) << name.toStdString() << " numerus entries need " << pluralForms(catalogue.language)
                                          << " forms:\n"
                                          << wrongForms.join(u'\n').toStdString();
    }
}

TEST(Catalogues, TranslationsKeepThePlaceholdersAndMarkupOfTheirSourceAndNoKorean) {
    for (const QString &name : catalogueNames()) {
        QStringList faults;
        for (const CatalogueMessage &m : catalogueMessages(translations.filePath(name))) {
            if (!m.active() || m.translation.isEmpty()) continue;
            const QStringList texts = m.texts();
            for (qsizetype i = 0; i < texts.size(); ++i) {
                const QString form = m.numerus ? QStringLiteral(" (form %1)").arg(i + 1) : QString();
                if (const QString d = differences(m.source, texts.at(i)); !d.isEmpty())
                    faults << describe(m) + form + QStringLiteral(": ") + d;
                if (hasHangul(texts.at(i))) faults << describe(m) + form + QStringLiteral(": Korean in ") + texts.at(i);
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    }
}

TEST(Catalogues, FindsWhatATranslationLosesOrAdds) {
    const struct {
        const char *source, *translation;
        bool sound;
    } cases[] = {
        {"%1 중 %2", "%2 of %1", true},
        {"%L1개 · %n", "%n · %L1", true},
        {"%1 중 %2", "%1 of %1", false},
        {"%L1개", "%1 items", false},
        {"<b>%1</b> 을 지웁니다", "Deletes <b>%1</b>", true},
        {"<a href=\"https://example.com\">도움말</a>", "<a href=\"https://example.org\">Help</a>", false},
        {"첫 줄<br>둘째 줄", "First line<br/>second", false},
        {"A&nbsp;B", "A B", false},
        {"<Key ID> 를 넣으세요", "Enter the Key ID", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(differences(QString::fromUtf8(c.source), QString::fromUtf8(c.translation)).isEmpty(), c.sound)
            << c.source << " → " << c.translation;
}

// lupdate over the sources as the catalogue target runs it changes nothing: every text the
// program asks for has its entry, and no entry waits for a text that is gone.
TEST(Catalogues, AreUpToDateWithTheSources) {
    const CatalogueRefresh::Refreshed &refreshed = CatalogueRefresh::refreshed(CatalogueRefresh::Kind::asTheTargetWrites);
    ASSERT_TRUE(refreshed.ran) << refreshed.log.toStdString();
    for (const QString &name : refreshed.names) {
        const QList<CatalogueMessage> before = catalogueMessages(translations.filePath(name));
        const QList<CatalogueMessage> after = catalogueMessages(QDir(refreshed.folder).filePath(name));
        const auto keyed = [](const QList<CatalogueMessage> &messages) {
            QMap<QString, QString> entries;
            for (const CatalogueMessage &m : messages)
                entries.insert(describe(m) + (m.comment.isEmpty() ? QString() : QStringLiteral(" (") + m.comment + u')'),
                               m.type + (m.numerus ? QStringLiteral(" numerus") : QString()));
            return entries;
        };
        const QMap<QString, QString> was = keyed(before), is = keyed(after);
        QStringList changes;
        for (auto it = is.cbegin(); it != is.cend(); ++it) {
            if (!was.contains(it.key()))
                changes << QStringLiteral("new: ") + it.key();
            else if (was.value(it.key()) != it.value())
                changes << QStringLiteral("%1 → %2: %3").arg(was.value(it.key()), it.value(), it.key());
        }
        for (auto it = was.cbegin(); it != was.cend(); ++it)
            if (!is.contains(it.key())) changes << QStringLiteral("dropped: ") + it.key();
        EXPECT_TRUE(changes.isEmpty()) << name.toStdString() << " is behind the sources; run `ninja update_translations`"
                                       << " and translate what it adds:\n"
                                       << changes.mid(0, 60).join(u'\n').toStdString()
                                       << (changes.size() > 60 ? "\n…" : "");
        // Whatever the entries, the file is written as lupdate writes it.
        if (changes.isEmpty()) {
            EXPECT_EQ(CatalogueRefresh::readText(QDir(refreshed.folder).filePath(name)).toStdString(),
                      CatalogueRefresh::readText(translations.filePath(name)).toStdString())
                << name.toStdString();
        }
    }
}

TEST(Catalogues, FindsACountLeftOutOfThePluralForms) {
    const struct {
        const char *language, *source, *translation;
        bool plural;
    } cases[] = {
        {"en", "%1개의 키를 저장했습니다", "Saved %1 keys", true},
        {"en", "선택한 변형 %1개를 업로드합니다", "Uploads the %1 selected variants", true},
        {"en", "%1 에서 %2장을 가져왔습니다", "Imported %2 images from %1", true},
        {"en", "변경 %1개", "Changes: %1", false},
        {"en", "%1 의 파일", "%1 files", false},
        {"en", "%1개가 남았습니다", "%1 is left", false},
        {"es", "%1개의 키를 저장했습니다", "Se han guardado %1 claves", true},
        {"es", "%1 · %2 이미지 %3장을 모두 뺄까요?", "¿Quitar las %3 imágenes de %1 · %2?", true},
        {"es", "선택한 변형 %1개를 업로드합니다", "Sube las %1 variantes seleccionadas", true},
        {"es", "%1 · %2: %3 / %4 자로 한도를 넘었습니다.", "%1 · %2: %3 / %4 caracteres", true},
        {"es", "변경 %1개", "Cambios: %1", false},
        {"es", "외 %1개 더 있음", "%1 más", false},
        {"es", "%1 의 파일", "%1 archivos", false},
        {"es", "%1개는 이미 있어서 건너뛰었습니다", "Omitidas porque ya existían: %1", false},
        {"es", "%1개가 남았습니다", "%1 es lo que queda", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countReadsAsPlural(QString::fromUtf8(c.source), QString::fromUtf8(c.translation), QString::fromLatin1(c.language)),
                  c.plural)
            << c.language << ": " << c.source << " → " << c.translation;
}

// The English and Spanish catalogues have no count before a plural noun outside a numerus entry,
// but for texts whose count is never one (or counts a fixed limit), each with its reason.
TEST(Catalogues, CountsInEnglishSentencesUseThePluralForms) {
    const QStringList faults = countsLeftOutOfThePluralForms(QStringLiteral("dovenrik_en.ts"), QStringLiteral("en"));
    EXPECT_TRUE(faults.isEmpty()) << "these show a count as %1; give them tr(source, nullptr, n) with %n, or say why not:\n"
                                  << faults.join(u'\n').toStdString();
}

TEST(Catalogues, CountsInSpanishSentencesUseThePluralForms) {
    const QStringList faults = countsLeftOutOfThePluralForms(QStringLiteral("dovenrik_es.ts"), QStringLiteral("es"));
    EXPECT_TRUE(faults.isEmpty()) << "these show a count as %1; give them tr(source, nullptr, n) with %n, or say why not:\n"
                                  << faults.join(u'\n').toStdString();
}

// Texts glued from pieces read as the language they were written in: "D-10" is the Korean way
// to count days down, and an English article before a placeholder ("Drop a %1 file" with "IPA")
// cannot know the sound of what fills it. Neither stands in a translation.
TEST(Catalogues, NoCountdownNotationOrArticleBeforeAPlaceholder) {
    static const QRegularExpression countdown(QStringLiteral("(?<![A-Za-z])D-(?:%L?[0-9n]|[0-9])"));
    static const QRegularExpression article(QStringLiteral("\\b[Aa]n? %L?[1-9]"));
    for (const QString &name : catalogueNames()) {
        QStringList faults;
        for (const CatalogueMessage &m : catalogueMessages(translations.filePath(name))) {
            if (!m.active()) continue;
            for (const QString &text : m.texts()) {
                if (countdown.match(text).hasMatch()) faults << describe(m) + QStringLiteral(" → ") + text;
                if (name == QLatin1String("dovenrik_en.ts") && article.match(text).hasMatch())
                    faults << describe(m) + QStringLiteral(" → ") + text;
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    }
}

// A few words each language settled on, which a translation made from the Korean piece by piece
// missed: Apple's state as Apple writes it in English ("In Review"), days counted in whole
// Spanish words ("Caduca en 3 días", never "3 d"), and the Simplified Chinese "apply" (应用)
// never left where it reads as "the app" ("应用在完成前停止": "the app stopped before finishing").
TEST(Catalogues, KeepTheWordsTheirLanguageSettledOn) {
    const struct {
        const char *catalogue, *rule;
        QRegularExpression source, wrong;
    } rules[] = {
        {"dovenrik_en.ts", "Apple's state is “In Review”", QRegularExpression(QStringLiteral("^심사 중(?:입니다)?$")),
         QRegularExpression(QStringLiteral("^(?!In Review$)"))},
        {"dovenrik_es.ts", "days are “día” and “días”", QRegularExpression(QStringLiteral("D-%n|%n일")),
         QRegularExpression(QStringLiteral("%n d(?!\\p{L})"))},
        {"dovenrik_zh_Hans.ts", "an apply written as a bare 应用 reads as “the app”", QRegularExpression(QStringLiteral("적용")),
         QRegularExpression(QStringLiteral("^应用(?:在|期间)|应用后的|的应用$"))},
    };
    for (const auto &r : rules) {
        QStringList faults;
        for (const CatalogueMessage &m : catalogueMessages(translations.filePath(QString::fromLatin1(r.catalogue)))) {
            if (!m.active() || !r.source.match(m.source).hasMatch()) continue;
            for (const QString &text : m.texts())
                if (r.wrong.match(text).hasMatch()) faults << describe(m) + QStringLiteral(" → ") + text;
        }
        EXPECT_TRUE(faults.isEmpty()) << r.catalogue << ": " << r.rule << ":\n" << faults.join(u'\n').toStdString();
    }
}

TEST(Catalogues, FindsTheKoreanListJoinerInsideASentence) {
    const struct {
        const char *text;
        bool joinsASentence;
    } cases[] = {
        {"Couldn't connect to Apple's server. Check your firewall · proxy · VPN settings, then load again.", true},
        {"Apps on closed · open testing or production must fill it in even if they collect no data.", true},
        {"This key can't see reviews. It needs the Admin · App Manager · Customer Support role.", true},
        {"Deletes only the activity records kept %1. Profiles · devices stay.", true},
        {"Checking signature · version · permissions…", true},
        {"Outlook (work · school)", true},
        {"Envía incidencias · solicitudes de funciones con un formato estructurado.", true},
        {"Enviar consultas · sugerencias…", true},
        {"无法连接到 Apple 服务器。请检查防火墙 · 代理 · VPN 设置后重新加载。", true},
        {"回答是否有健康 · 健身 · 医疗功能。", true},
        {"設定應用程式名稱、預設語言、應用程式 · 遊戲類別、免費 · 付費，並同意相關政策。", true},
        {"请为每个 App · 扩展选择 %1 描述文件。", true},
        {"%1 track · versionCode %2", false},
        {"Expires %1 · can't choose", false},
        {"App Store upload skipped · no API key", false},
        {"Several zip entries point to the same data · tools may read different files", false},
        {"Running %1 · waiting %2", false},
        {"Jobs in the queue: %1 running · %2 waiting. They go on when you switch platforms.", false},
        {"Gradle build failed (exit %1): %2 · Check the log.", false},
        {"Upload: App Store · xcodebuild…", false},
        {"%1 not found. Choose the SDK folder in “Android SDK · bundletool” on the Android build screen.", false},
        {"bundletool.jar (download it in App build › Tools › Android SDK · bundletool)", false},
        {"%1  ·  %2  ·  current version is the latest", false},
        {"Project · variants", false},
        {"%1 %2 · 构建版本 %3 · %4 种语言 · 屏幕截图 %5 张。提交后，在审核结束前无法修改文字。", false},
        {"已注册 · %1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!listJoinersInSentences(QString::fromUtf8(c.text)).isEmpty(), c.joinsASentence) << c.text;
}

// A sentence glued with the dot, found in the translation itself, or where the translation keeps
// a dot its source puts between two whole sentences (source empty: the translation alone).
TEST(Catalogues, FindsASentenceGluedWithTheDot) {
    const struct {
        const char *source, *translation;
        bool glued;
    } cases[] = {
        {"", "Gradle build failed (exit %1): %2 · Check the log.", true},
        {"", "Install failed · Check the log.", true},
        {"", " · See what was downloaded in the “Activity” tab.", true},
        {"", "%1 · it's safest to delete with Xcode closed.\n", true},
        {"", "Languages sent in the edit: %1 · failed: %2 · not committed, so nothing changed on Google Play.", true},
        {"", "Gradleビルド失敗 (exit %1): %2 · ログを確認してください。", true},
        {"", "デバッグキーで署名されています · Google Playにアップロードできません。", true},
        {"", "デバッグキーで署名されています · Google Playにアップロードできません", true},
        {"", "%n個をインストールしました: %1%2 · すべては「アクティビティ」タブで確認できます", true},
        {"", "実行中 %1 · 待機中 %2", false},
        {"", "実行中%1件 · 待機中%2件のジョブが停止します。", true},
        {"", "v2: Android 7.0以降 · ファイル全体に署名するため、より高速で安全です。", true},
        {"", "Jobs in the queue: %1 running · %2 waiting. They go on when you switch platforms.", false},
        {"", "%1 · %2: it changed on Google Play too. Choose which to use.", false},
        {"", "Remove the %n image of %1 · %2?", false},
        {"", "Submitted · %1. Waiting for review.", false},
        {"", "%1 %2 · build %3 · languages: %4 · screenshots: %5. After submitting, the text can't be edited.", false},
        {"", "%1 %2 · ビルド %3 · %4言語 · スクリーンショット%5枚。提出すると、審査が終わるまでテキストを編集できません。", false},
        {"", "提出済み · %1。審査を待っています。", false},
        {"", "%1 · %2の画像%n枚をすべて外しますか?", false},
        {"", "Running %1 · waiting %2", false},
        {"", "Choose it in “Android SDK · bundletool”. Then build again.", false},
        {"", "Open App build › Tools › Android SDK · bundletool.", false},
        {"디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없습니다", "Signed with a debug key · can't be uploaded to Google Play", true},
        {"디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없습니다", "Signed with a debug key, so it can't be uploaded to Google Play", false},
        {"❌ API 키가 없습니다 · 팀 키를 추가하세요", "❌ No API key · add a team key", true},
        {"%1 · %2: 어느 쪽을 쓸지 고르세요.", "%1 · %2: choose which to use.", false},
        {"키를 삭제했습니다 · %1", "Key deleted · %1", false},
        {"대기 %1 · 실행 %2", "Waiting %1 · running %2", false},
    };
    for (const auto &c : cases) {
        const QString translation = QString::fromUtf8(c.translation);
        EXPECT_EQ(!clausesGluedToASentence(translation).isEmpty() ||
                      keepsTheDotBetweenTwoSentences(QString::fromUtf8(c.source), translation),
                  c.glued)
            << c.source << " → " << c.translation;
    }
}

// Japanese joins the items of a list with 「・」, which its glossary asks for; the spaced dot it
// keeps between the parts of a label, never inside or before a sentence, as the others do.
TEST(Catalogues, SentencesJoinListsTheWayTheirLanguageDoes) {
    for (const QString &name : catalogueNames()) {
        QStringList faults;
        for (const CatalogueMessage &m : catalogueMessages(translations.filePath(name))) {
            if (!m.active()) continue;
            for (const QString &text : m.texts())
                if (!listJoinersInSentences(text).isEmpty() || !clausesGluedToASentence(text).isEmpty() ||
                    keepsTheDotBetweenTwoSentences(m.source, text))
                    faults << describe(m) + QStringLiteral(" → ") + text;
        }
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ": " << faults.size()
                                      << " keep Korean's \" · \" between the items of a list in a sentence, or glue a "
                                         "sentence to a label with it; join them as the language does, or write the "
                                         "sentence whole (the glossary says where a label keeps it):\n"
                                      << faults.join(u'\n').toStdString();
    }
}
