#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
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

// The names of the functions in text that translate their first `const char *` argument, directly
// or through another such function (`tr` counts as one).
QSet<QString> translatingHelpers(const QString &text) {
    static const QRegularExpression definition(QStringLiteral(
        "QString\\s+(\\w+)\\s*\\(\\s*const\\s+char\\s*\\*\\s*(\\w+)[^)]*\\)\\s*(?:const\\s*)?\\{"));
    struct Candidate {
        QString name;
        QString parameter;
        QString body;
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
        candidates.append({m.captured(1), m.captured(2), text.mid(m.capturedEnd(), end - m.capturedEnd())});
    }
    QSet<QString> helpers{QStringLiteral("tr")};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Candidate &c : candidates) {
            if (helpers.contains(c.name))
                continue;
            const QString parameter = QRegularExpression::escape(c.parameter);
            const QRegularExpression direct(QStringLiteral("translate\\(\\s*\"[^\"]*\"\\s*,\\s*%1\\b").arg(parameter));
            const QRegularExpression forwarded(QStringLiteral("\\b(\\w+)\\(\\s*%1\\b").arg(parameter));
            bool translates = direct.match(c.body).hasMatch();
            for (auto it = forwarded.globalMatch(c.body); !translates && it.hasNext();)
                translates = helpers.contains(it.next().captured(1));
            if (translates) {
                helpers.insert(c.name);
                grew = true;
            }
        }
    }
    return helpers;
}

QSet<QString> listedTranslationHelpers(const QString &text) {
    QSet<QString> names;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
            names.insert(name);
    }
    return names;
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
)");
    EXPECT_EQ(translatingHelpers(source), (QSet<QString>{"tr", "fooText", "barText", "page", "twice"}));
}
