#include "platform/PlatformWords.h"

#include <QDirIterator>
#include <QFile>
#include <QTranslator>
#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

using PlatformWords::Desktop;

TEST(PlatformWords, TheMacKeepsItsWordsAndSignsAndLinuxUsesItsMenusWords) {
    EXPECT_EQ(PlatformWords::revealInFileManager(Desktop::mac), QStringLiteral("Finder에서 보기"));
    EXPECT_EQ(PlatformWords::revealInFileManager(Desktop::other), QStringLiteral("파일 관리자에서 보기"));
    EXPECT_EQ(PlatformWords::fileManagerName(Desktop::mac), QStringLiteral("Finder"));
    EXPECT_EQ(PlatformWords::fileManagerName(Desktop::other), QStringLiteral("파일 관리자"));
    EXPECT_EQ(PlatformWords::thisComputer(Desktop::mac), QStringLiteral("이 Mac"));
    EXPECT_EQ(PlatformWords::thisComputer(Desktop::other), QStringLiteral("이 컴퓨터"));
    EXPECT_TRUE(PlatformWords::gradleInstallHint(Desktop::mac).startsWith(QStringLiteral("brew install gradle")));
    EXPECT_FALSE(PlatformWords::gradleInstallHint(Desktop::other).contains(QStringLiteral("brew")));
    EXPECT_TRUE(PlatformWords::certificateMakingPlace(Desktop::mac).startsWith(QStringLiteral("Xcode ›")));
    EXPECT_FALSE(PlatformWords::certificateMakingPlace(Desktop::other).contains(QStringLiteral("Xcode")));
    const struct {
        QKeySequence keys;
        const char *mac;
        const char *other;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_1), "⌘1", "Ctrl+1"},
        {QKeySequence(Qt::ALT | Qt::Key_3), "⌥3", "Alt+3"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "⌘+", "Ctrl++"},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), "⌘-", "Ctrl+-"},
        {QKeySequence(Qt::CTRL | Qt::Key_O), "⌘O", "Ctrl+O"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PlatformWords::shortcut(c.keys, Desktop::mac), QString::fromUtf8(c.mac)) << c.other;
        EXPECT_EQ(PlatformWords::shortcut(c.keys, Desktop::other), QString::fromUtf8(c.other)) << c.other;
    }
#ifndef Q_OS_MACOS
    EXPECT_EQ(PlatformWords::current(), Desktop::other);
    EXPECT_EQ(PlatformWords::revealInFileManager(), QStringLiteral("파일 관리자에서 보기"));
#endif
}

// A sentence its catalogue has not translated is still Korean, and a translated name inside it
// would read "File Manager에서": the name follows the sentence's language.
TEST(PlatformWords, TheFileManagerIsNamedInTheLanguageOfItsSentence) {
    struct English : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override {
            return QByteArray(context) == "PlatformWords" && QString::fromUtf8(source) == QStringLiteral("파일 관리자")
                       ? QStringLiteral("File Manager")
                       : QString();
        }
    } english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(PlatformWords::fileManagerName(Desktop::other), QStringLiteral("File Manager"));
    EXPECT_EQ(PlatformWords::fileManagerNameIn(QStringLiteral("틀을 누르거나 %1에서 끌어다 놓으세요"), Desktop::other),
              QStringLiteral("파일 관리자"));
    EXPECT_EQ(PlatformWords::fileManagerNameIn(QStringLiteral("Click the frame or drag from %1"), Desktop::other),
              QStringLiteral("File Manager"));
    EXPECT_EQ(PlatformWords::fileManagerNameIn(QStringLiteral("틀을 누르거나 %1에서"), Desktop::mac), QStringLiteral("Finder"));
    QCoreApplication::removeTranslator(&english);
}

// The particle after the machine: joined to the Hangul noun on Linux, set off from the Latin
// name as the Mac's texts have it.
TEST(PlatformWords, TheMachinesParticleIsWrittenAsEachDesktopWritesIt) {
    using PlatformWords::Particle;
    const struct {
        Particle particle;
        const char *mac;
        const char *other;
    } cases[] = {
        {Particle::at, "이 Mac 에", "이 컴퓨터에"},
        {Particle::onlyAt, "이 Mac 에만", "이 컴퓨터에만"},
        {Particle::from, "이 Mac 에서", "이 컴퓨터에서"},
        {Particle::of, "이 Mac 의", "이 컴퓨터의"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PlatformWords::thisComputer(c.particle, Desktop::mac), QString::fromUtf8(c.mac));
        EXPECT_EQ(PlatformWords::thisComputer(c.particle, Desktop::other), QString::fromUtf8(c.other));
    }
#ifndef Q_OS_MACOS
    EXPECT_EQ(PlatformWords::thisComputer(Particle::at), QStringLiteral("이 컴퓨터에"));
#endif
}

namespace {

// Every string literal of a source text, with the line it starts on; comments are skipped.
struct Literal {
    int line;
    QString text;
};

QList<Literal> stringLiterals(const QString &source) {
    QList<Literal> result;
    int line = 1;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'\n') {
            ++line;
        } else if (c == u'/' && i + 1 < source.size() && source.at(i + 1) == u'/') {
            while (i < source.size() && source.at(i) != u'\n')
                ++i;
            --i;
        } else if (c == u'/' && i + 1 < source.size() && source.at(i + 1) == u'*') {
            for (i += 2; i + 1 < source.size() && !(source.at(i) == u'*' && source.at(i + 1) == u'/'); ++i)
                line += source.at(i) == u'\n';
            ++i;
        } else if (c == u'\'' && i > 0 && source.at(i - 1).isDigit()) {
            // A digit separator (1'000'000), not a character literal.
        } else if (c == u'\'') {
            for (++i; i < source.size() && source.at(i) != u'\''; ++i)
                i += source.at(i) == u'\\';
        } else if (c == u'"') {
            const int start = line;
            QString text;
            for (++i; i < source.size() && source.at(i) != u'"'; ++i) {
                if (source.at(i) == u'\\' && i + 1 < source.size())
                    text += source.at(i++);
                text += source.at(i);
            }
            result.append({start, text});
        }
    }
    return result;
}

bool isUserText(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x1100; });
}

// A Latin word of the Mac's standing on its own in a literal ("Finder", not "FinderSync" or a
// key such as "finderTag"): a button's text need not hold any Hangul to be shown.
bool holdsWholeWord(const QString &text, const QString &word) {
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !isWordChar(text.at(at - 1))) && (end == text.size() || !isWordChar(text.at(end))))
            return true;
    }
    return false;
}

} // namespace

// A Linux build shows none of the Mac's own words: every user text that holds one is in the
// table of words that differ between desktops (or the key store's own name table), or in the
// explanations of what an iOS artifact carries, which describe Apple's signing itself.
TEST(PlatformWords, MacOnlyWordsStayInTheDesktopTables) {
    const QStringList allowed{QStringLiteral("src/platform/PlatformWords.cpp"), QStringLiteral("src/platform/Keychain.cpp"),
                              QStringLiteral("src/inspection/ExplanationIOSCatalogues.cpp"),
                              QStringLiteral("src/inspection/ExplanationRowCatalogues.cpp")};
    const QStringList words = PlatformWords::macOnlyWords();
    EXPECT_TRUE(words.contains(QStringLiteral("Finder")));
    const QString root = QStringLiteral(DOVENRIK_SOURCE_DIR);
    QStringList found;
    int files = 0;
    QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        ++files;
        if (allowed.contains(relative))
            continue;
        for (const Literal &literal : stringLiterals(QString::fromUtf8(file.readAll()))) {
            const bool userText = isUserText(literal.text);
            for (const QString &word : words) {
                const bool sign = word.size() == 1;
                const bool latinWord = std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
                if (literal.text.contains(word) && (userText || sign || (latinWord && holdsWholeWord(literal.text, word))))
                    found << QStringLiteral("%1:%2: %3").arg(relative).arg(literal.line).arg(literal.text);
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The scan above sees through comments and escapes, so it neither misses nor invents a text.
TEST(PlatformWords, ALatinMacWordCountsOnlyAsAWholeWord) {
    EXPECT_TRUE(holdsWholeWord(QStringLiteral("Finder"), QStringLiteral("Finder")));
    EXPECT_TRUE(holdsWholeWord(QStringLiteral("Open in Finder."), QStringLiteral("Finder")));
    EXPECT_FALSE(holdsWholeWord(QStringLiteral("FinderSync"), QStringLiteral("Finder")));
    EXPECT_FALSE(holdsWholeWord(QStringLiteral("com.apple.finder_tag"), QStringLiteral("Finder")));
    EXPECT_FALSE(holdsWholeWord(QStringLiteral("my_Finder"), QStringLiteral("Finder")));
}

TEST(PlatformWords, TheLiteralScanSkipsComments) {
    const auto literals =
        stringLiterals(QStringLiteral("// \"Finder에서\"\nx(\"a\\\"b\"); /* \"c\" */ y('\"', 1'000);\nz(\"이 Mac\");"));
    ASSERT_EQ(literals.size(), 2);
    EXPECT_EQ(literals[0].text, QStringLiteral("a\\\"b"));
    EXPECT_EQ(literals[1].line, 3);
    EXPECT_EQ(literals[1].text, QStringLiteral("이 Mac"));
}
