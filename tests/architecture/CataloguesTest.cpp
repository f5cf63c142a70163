#include "CatalogueRefresh.h"
#include "support/TranslationCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QRegularExpression>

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
