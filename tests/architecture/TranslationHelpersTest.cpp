#include "CatalogueRefresh.h"
#include "support/TranslationCatalogue.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

// lupdate reads the texts of a file's own translating helper (`QString fooText(const char *text)`
// that hands text on to QCoreApplication::translate) only when the helper is named in
// translations/tr-functions.txt; a helper missing there leaves its texts out of the catalogues
// without any error.
namespace {

QString translationHelpersSource(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The functions in text that translate their first `const char *` argument, directly or through
// another such function, each with the context it translates under (empty where that is the
// calling class's own: `tr` counts as a helper even where the class's tr() is meant).
QHash<QString, QString> helperContexts(const QString &text) {
    // A function, or a lambda kept in a local that translates its argument itself (lupdate reads
    // one as blindly as the other). A lambda that hands a label on to a helper only looks a text
    // up that is filed where the helper is used elsewhere.
    static const QRegularExpression definition(QStringLiteral(
        "(?:(?:QString|StoredText)\\s+(\\w+)\\s*|auto\\s+(\\w+)\\s*=\\s*\\[[^\\]]*\\]\\s*)"
        "\\(\\s*const\\s+char\\s*\\*\\s*(\\w+)[^)]*\\)\\s*(?:const\\s*)?(?:->\\s*QString\\s*)?\\{"));
    struct Candidate {
        QString name;
        QString parameter;
        QString body;
        bool lambda;
    };
    QList<Candidate> candidates;
    for (auto it = definition.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        qsizetype end = m.capturedEnd();
        for (int depth = 1; depth > 0 && end < text.size(); ++end) {
            if (text.at(end) == QLatin1Char('{'))
                ++depth;
            else if (text.at(end) == QLatin1Char('}'))
                --depth;
        }
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        candidates.append({name, m.captured(3), text.mid(m.capturedEnd(), end - m.capturedEnd()), m.captured(1).isEmpty()});
    }
    QHash<QString, QString> contexts{{QStringLiteral("tr"), QString()}};
    QSet<QString> known;
    // Direct ones first, so a helper that forwards to a file's own tr gets that tr's context.
    for (const Candidate &c : candidates) {
        const QRegularExpression direct(
            QStringLiteral("translated?\\(\\s*\"([^\"]*)\"\\s*,\\s*%1\\b").arg(QRegularExpression::escape(c.parameter)));
        if (const auto m = direct.match(c.body); m.hasMatch()) {
            contexts.insert(c.name, m.captured(1));
            known.insert(c.name);
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const Candidate &c : candidates) {
            if (c.lambda || known.contains(c.name)) continue;
            const QRegularExpression forwarded(
                QStringLiteral("\\b(\\w+)\\(\\s*%1\\b").arg(QRegularExpression::escape(c.parameter)));
            for (auto it = forwarded.globalMatch(c.body); it.hasNext();) {
                const QString callee = it.next().captured(1);
                if (callee != c.name && contexts.contains(callee)) {
                    contexts.insert(c.name, contexts.value(callee));
                    known.insert(c.name);
                    grew = true;
                    break;
                }
            }
        }
    }
    return contexts;
}

QSet<QString> translatingHelpers(const QString &text) {
    const auto contexts = helperContexts(text);
    return QSet<QString>(contexts.keyBegin(), contexts.keyEnd());
}

QSet<QString> listedTranslationHelpers(const QString &text) {
    const QStringList names = CatalogueRefresh::listedTranslationHelpers(text);
    return QSet<QString>(names.cbegin(), names.cend());
}

} // namespace

TEST(TranslationHelpers, EveryHelperInTheSourcesIsNamedForLupdate) {
    const QSet<QString> listed = listedTranslationHelpers(
        translationHelpersSource(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations/tr-functions.txt")));
    ASSERT_FALSE(listed.isEmpty());
    QSet<QString> used;
    QStringList missing;
    const QString srcRoot = QStringLiteral(DOVENRIK_SOURCE_DIR "/src");
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (const QString &name : translatingHelpers(translationHelpersSource(path))) {
            if (name == QLatin1String("tr"))
                continue;
            used.insert(name);
            if (!listed.contains(name))
                missing << path.mid(srcRoot.size() + 1) + QStringLiteral(": ") + name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "add to translations/tr-functions.txt:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
    QStringList stale = (listed - used).values();
    stale.sort();
    EXPECT_TRUE(stale.isEmpty()) << "no longer in the sources: " << stale.join(QStringLiteral(", ")).toStdString();
}

TEST(TranslationHelpers, FindsHelpersByWhatTheyDoNotByTheirName) {
    const QString source = QStringLiteral(R"(
QString tr(const char *text) { return QCoreApplication::translate("A", text); }
QString fooText(const char *text) { return QCoreApplication::translate("Foo", text); }
QString barText(const char *source, int n)
{
    return HTMLText::escape(QCoreApplication::translate("Bar",
                                                        source)).arg(n);
}
QString page(const char *text) { return HTMLText::escape(tr(text)); }
QString twice(const char *text) { return page(text) + page(text); }
QString plain(const char *path) { return QString::fromUtf8(path); }
QString literal(const char *path) { return QCoreApplication::translate("A", "x") + path; }
void f() {
    const auto reason = [](const char *source) { return QCoreApplication::translate("R", source); };
    auto typed = [&](const char *key) -> QString { return QCoreApplication::translate("T", key); };
    const auto has = [&m](const char *phrase) { return m.contains(QLatin1String(phrase)); };
    const auto row = [&](const char *label) { return rowValue(inspection, fooText(label)); };
}
)");
    EXPECT_EQ(translatingHelpers(source), (QSet<QString>{"tr", "fooText", "barText", "page", "twice", "reason", "typed"}));
}

TEST(TranslationHelpers, KnowsTheContextEachHelperTranslatesUnder) {
    const QString source = QStringLiteral(R"(
QString page(const char *text) { return HTMLText::escape(tr(text)); }
QString tr(const char *text) { return QCoreApplication::translate("A", text); }
QString fooText(const char *text) { return QCoreApplication::translate("Foo", text); }
QString loud(const char *text) { return fooText(text).toUpper(); }
StoredText keptText(const char *text, int n = -1) { return StoredText::translated("Kept", text, nullptr, n); }
)");
    const QHash<QString, QString> expected{
        {"tr", "A"}, {"page", "A"}, {"fooText", "Foo"}, {"loud", "Foo"}, {"keptText", "Kept"}};
    EXPECT_EQ(helperContexts(source), expected);
    // Without a tr of the file's own, tr is the calling class's.
    EXPECT_EQ(helperContexts(QStringLiteral("QString page(const char *t) { return tr(t); }")).value("page"), QString());
}

// A text is found at run time only under the context the program asks with. lupdate files a
// helper's text under the class or namespace around the call, and drops it outside any: each
// translated text must survive a catalogue refresh, and each helper call must land where its
// helper looks it up.
TEST(TranslationHelpers, TheCataloguesFileEveryTextWhereTheProgramLooksItUp) {
    const CatalogueRefresh::Refreshed &refreshed = CatalogueRefresh::refreshed(CatalogueRefresh::Kind::withSourceLines);
    ASSERT_TRUE(refreshed.ran) << refreshed.log.toStdString();
    ASSERT_FALSE(refreshed.names.isEmpty());

    QStringList dropped;
    static const QRegularExpression noContext(QStringLiteral("^(.*): tr\\(\\) cannot be called without context$"),
                                              QRegularExpression::MultilineOption);
    for (auto it = noContext.globalMatch(refreshed.log); it.hasNext();)
        dropped << it.next().captured(1);
    EXPECT_TRUE(dropped.isEmpty()) << "texts lupdate files under no context:\n"
                                   << dropped.join(QLatin1Char('\n')).toStdString();

    // Every translation the catalogues hold is still asked for, under the same context.
    const QDir translations(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations"));
    for (const QString &name : refreshed.names) {
        QSet<QString> kept;
        for (const CatalogueMessage &m : catalogueMessages(QDir(refreshed.folder).filePath(name)))
            kept.insert(m.context + QChar(0) + m.source + QChar(0) + m.comment);
        QStringList lost;
        for (const CatalogueMessage &m : catalogueMessages(translations.filePath(name))) {
            if (m.finished && !kept.contains(m.context + QChar(0) + m.source + QChar(0) + m.comment))
                lost << m.context + QStringLiteral(": ") + m.source;
        }
        EXPECT_TRUE(lost.isEmpty()) << name.toStdString() << " loses on refresh:\n"
                                    << lost.join(QLatin1Char('\n')).toStdString();
    }

    // Classes lupdate files texts under although they have no tr() of their own: a tr() call there
    // is a file helper's, which translates under its own fixed context.
    QSet<QString> withoutOwnTr;
    static const QRegularExpression lacksQObject(QStringLiteral("Class '([^']+)' lacks Q_OBJECT macro"));
    for (auto it = lacksQObject.globalMatch(refreshed.log); it.hasNext();)
        withoutOwnTr.insert(it.next().captured(1));

    QHash<QString, QHash<QString, QString>> helpersByFile;
    QHash<QString, QStringList> linesByFile;
    const QString srcRoot = QDir::cleanPath(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    QStringList misfiled;
    const QDir folder(refreshed.folder);
    for (const CatalogueMessage &m : catalogueMessages(folder.filePath(refreshed.names.first()))) {
        for (const auto &[written, line] : m.locations) {
            const QString path = QDir::cleanPath(folder.absoluteFilePath(written));
            if (!helpersByFile.contains(path)) {
                const QString text = translationHelpersSource(path);
                helpersByFile.insert(path, helperContexts(text));
                linesByFile.insert(path, text.split(QLatin1Char('\n')));
            }
            const QString code = linesByFile.value(path).value(line - 1);
            const auto helpers = helpersByFile.value(path);
            for (auto h = helpers.cbegin(); h != helpers.cend(); ++h) {
                if (h.value().isEmpty() || (h.key() == QLatin1String("tr") && !withoutOwnTr.contains(m.context)))
                    continue;
                const QRegularExpression call(
                    QStringLiteral("(?<![\\w:.>])%1\\(\\s*\"([^\"\\\\]*)").arg(QRegularExpression::escape(h.key())));
                for (auto c = call.globalMatch(code); c.hasNext();) {
                    if (m.source.startsWith(c.next().captured(1)) && m.context != h.value())
                        misfiled << path.mid(srcRoot.size() + 1) + QLatin1Char(':') + QString::number(line) +
                                        QStringLiteral(": ") + h.key() + QStringLiteral(" looks up \"") + h.value() +
                                        QStringLiteral("\", lupdate files \"") + m.context + QLatin1Char('"');
                }
            }
        }
    }
    misfiled.removeDuplicates();
    EXPECT_TRUE(misfiled.isEmpty()) << "texts filed under another context than their helper's:\n"
                                    << misfiled.join(QLatin1Char('\n')).toStdString();
}

// lupdate reads `Holder::tr("…")` under the holder's context, but not through another name for
// it: a text called as `Alias::tr` after `using Alias = Holder;` lands under no context at all,
// where the program never looks it up. The aliases in text whose tr() is called.
static QStringList aliasedTrCalls(const QString &text) {
    static const QRegularExpression alias(
        QStringLiteral("\\busing\\s+(\\w+)\\s*=\\s*[\\w:]+\\s*;|\\btypedef\\s+[\\w:]+\\s+(\\w+)\\s*;"));
    QStringList names;
    for (auto m = alias.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        const QRegularExpression call(QStringLiteral("(?<![\\w:])%1::tr\\s*\\(").arg(name));
        if (call.match(text).hasMatch()) names << name;
    }
    return names;
}

TEST(TranslationHelpers, NoTextIsLookedUpThroughAnAlias) {
    EXPECT_EQ(aliasedTrCalls(QStringLiteral("struct FooTexts { Q_DECLARE_TR_FUNCTIONS(Foo) };\n"
                                            "using T = FooTexts;\ntypedef FooTexts U;\nusing V = Other;\n"
                                            "T::tr(\"가\"); U::tr(\"나\"); FooTexts::tr(\"다\"); V::name();")),
              (QStringList{QStringLiteral("T"), QStringLiteral("U")}));
    QStringList found;
    const QString srcRoot = QStringLiteral(DOVENRIK_SOURCE_DIR "/src");
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (const QString &name : aliasedTrCalls(translationHelpersSource(path)))
            found << path.mid(srcRoot.size() + 1) + QStringLiteral(": ") + name + QStringLiteral("::tr");
    }
    found.sort();
    EXPECT_TRUE(found.isEmpty()) << "call the holder by its own name:\n" << found.join(QLatin1Char('\n')).toStdString();
}
