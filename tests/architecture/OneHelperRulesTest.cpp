#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// Pieces that the kit, the platform and the base hold once and that keep being written again
// beside them: a loop that empties a layout or takes widgets out of it and deletes them, or a
// holder emptied by deleting the children findChildren lists (LayoutEmptying knows which widgets
// may go at once and which only once the click that led there is done, and leaves the children
// that are no part of the layout, such as a focus ring, alone), a list model of Qt's own
// (KeyedListModel lays a new list over the shown one without a reset), a test of whether a file
// may be run (ProcessRunner::isExecutableFile) and a text trimmed by a file's own function or by
// hand (TextRules::trimmed names the set).
namespace {

struct Waiting {
    const char *file;
    const char *line;
};

// The hits of a rule less the lines still waiting for their owners; a waiting line that is gone
// is reported too, so the list only shrinks.
QStringList unexpected(const QStringList &found, std::initializer_list<Waiting> waiting) {
    QStringList left = found;
    QStringList gone;
    for (const Waiting &w : waiting) {
        const QString prefix = QString::fromUtf8(w.file) + QLatin1Char(':');
        const auto hit = std::find_if(left.begin(), left.end(), [&](const QString &line) {
            return line.startsWith(prefix) && line.section(QStringLiteral(": "), 1) == QString::fromUtf8(w.line);
        });
        if (hit == left.end())
            gone << QStringLiteral("no longer there, take it off the list: %1: %2")
                        .arg(prefix, QString::fromUtf8(w.line));
        else
            left.erase(hit);
    }
    return left + gone;
}

bool isCommentedOut(const QString &line) {
    return line.startsWith(QLatin1String("//")) || line.startsWith(QLatin1Char('*'));
}

// Every loop that takes a layout's items out one by one from the front (the take on the loop's
// line or the line after it), but in LayoutEmptying and in a layout emptying itself (a bare
// takeAt in its destructor).
QStringList emptyingLoops(const QString &srcRoot) {
    static const QRegularExpression take(QStringLiteral("(?:->|\\.)\\s*takeAt\\s*\\(\\s*0\\s*\\)"));
    static const QRegularExpression loop(QStringLiteral("^(?:\\}\\s*)?(?:while|for|do)\\b"));
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (file.relative.startsWith(QLatin1String("ui/LayoutEmptying."))) continue;
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString text = QString::fromUtf8(file.lines.at(i)).trimmed();
            if (isCommentedOut(text) || !take.match(text).hasMatch()) continue;
            bool inLoop = false;
            for (qsizetype back = i; back >= 0 && back >= i - 1 && !inLoop; --back)
                inLoop = loop.match(QString::fromUtf8(file.lines.at(back)).trimmed()).hasMatch();
            if (inLoop) found << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(text);
        }
    }
    found.sort();
    return found;
}

// A line with its string and character literals emptied and its trailing comment cut off, for
// the rules that count braces.
QString codeOf(const QByteArray &line) {
    static const QRegularExpression literal(QStringLiteral(R"("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')"));
    QString text = QString::fromUtf8(line);
    text.replace(literal, QStringLiteral("\"\""));
    const qsizetype comment = text.indexOf(QLatin1String("//"));
    return comment < 0 ? text : text.left(comment);
}

// Whether the code before column `at` of line `index` lies inside a loop's body: the blocks
// around it are walked outwards, up to the function's own, and one whose opening line (or, for a
// brace on a line of its own or under a loop without braces, the line before it) heads a loop
// counts.
bool insideLoop(const QStringList &code, const QList<QByteArray> &raw, qsizetype index, qsizetype at) {
    static const QRegularExpression loop(QStringLiteral(R"(^(?:\}\s*)?(?:for|while|do)\b|\b(?:for|while)\s*\()"));
    int depth = 0;
    QString text = code.at(index).left(at);
    for (qsizetype line = index; line >= 0;) {
        for (qsizetype k = text.size() - 1; k >= 0; --k) {
            if (text.at(k) == u'}') {
                ++depth;
            } else if (text.at(k) == u'{' && depth > 0) {
                --depth;
            } else if (text.at(k) == u'{') {
                const QString head = text.left(k).trimmed();
                if (loop.match(head).hasMatch()) return true;
                for (qsizetype before = line - 1; before >= 0; --before) {
                    const QString previous = code.at(before).trimmed();
                    if (previous.isEmpty()) continue;
                    const bool open = !previous.endsWith(u';') && !previous.endsWith(u'{') && !previous.endsWith(u'}');
                    if (open && loop.match(previous).hasMatch()) return true;
                    break;
                }
                // A block opened at the left margin is the function's own: the walk ends there.
                if (!raw.at(line).startsWith(' ') && !raw.at(line).startsWith('\t')) return false;
            }
        }
        if (--line >= 0) text = code.at(line);
    }
    return false;
}

// Every widget taken out of a layout and deleted (at once or later) within the next lines, in a
// loop, but in LayoutEmptying.
QStringList removingLoops(const QString &srcRoot) {
    static const QRegularExpression remove(QStringLiteral(R"((?:->|\.)\s*removeWidget\s*\()"));
    static const QRegularExpression deletes(QStringLiteral(R"(deleteLater\s*\(|\bdelete\s+[\w(*])"));
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (file.relative.startsWith(QLatin1String("ui/LayoutEmptying."))) continue;
        QStringList code;
        for (const QByteArray &line : file.lines) code << codeOf(line);
        for (qsizetype i = 0; i < code.size(); ++i) {
            const QRegularExpressionMatch call = remove.match(code.at(i));
            if (!call.hasMatch()) continue;
            QString after = code.at(i).mid(call.capturedEnd());
            for (qsizetype next = i + 1; next < code.size() && next <= i + 3; ++next) after += u'\n' + code.at(next);
            if (!deletes.match(after).hasMatch() || !insideLoop(code, file.lines, i, call.capturedStart())) continue;
            found << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(QString::fromUtf8(file.lines.at(i)).trimmed());
        }
    }
    found.sort();
    return found;
}

// Every walk back from a text's end over blanks and tabs: the comparison with both written on the
// loop's line, or a predicate of the file that tests for exactly those two. TextRules itself and
// trims of other sets (quotes too, every Unicode space) are not hits.
QStringList handTrims(const QString &srcRoot) {
    static const QString quoted = QStringLiteral(R"((?:u|QLatin1Char\s*\(\s*|QChar\s*\(\s*)?)");
    static const QRegularExpression blankPair(QStringLiteral(R"(==\s*)") + quoted + QStringLiteral(R"(' '\s*\)?\s*\|\|[^|&]*==\s*)") +
                                              quoted + QStringLiteral(R"('\\t'\s*\)?(?!\s*\)?\s*\|\|))"));
    static const QRegularExpression predicate(QStringLiteral(
        R"(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*(?:const\s+)?QChar\s*&?\s*\w+\s*\)\s*(?:->\s*bool\s*)?\{\s*return\b)"));
    static const QRegularExpression walkBack(QStringLiteral(R"(^while\s*\(\s*(\w+)\s*>\s*\w+\s*&&(.*)\b\1\s*-\s*1\b)"));
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (file.relative.startsWith(QLatin1String("base/TextRules."))) continue;
        QStringList blanks;
        for (const QByteArray &raw : file.lines) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (const QRegularExpressionMatch named = predicate.match(line); named.hasMatch() && blankPair.match(line).hasMatch())
                blanks << named.captured(1);
        }
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString line = QString::fromUtf8(file.lines.at(i)).trimmed();
            const QRegularExpressionMatch walk = walkBack.match(line);
            if (isCommentedOut(line) || !walk.hasMatch()) continue;
            const QString test = walk.captured(2);
            const bool byPredicate = std::any_of(blanks.cbegin(), blanks.cend(), [&](const QString &name) {
                return QRegularExpression(QStringLiteral("\\b%1\\s*\\(").arg(name)).match(test).hasMatch();
            });
            if (byPredicate || blankPair.match(line).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(line);
        }
    }
    found.sort();
    return found;
}

// The text of a block that starts at `open` (a "(" or a "{") in code, up to its closing partner;
// the rest of code when it is not closed.
QString blockFrom(const QString &code, qsizetype open) {
    const QChar opening = code.at(open);
    const QChar closing = opening == u'(' ? u')' : u'}';
    int depth = 0;
    for (qsizetype k = open; k < code.size(); ++k) {
        if (code.at(k) == opening)
            ++depth;
        else if (code.at(k) == closing && --depth == 0)
            return code.mid(open + 1, k - open - 1);
    }
    return code.mid(open + 1);
}

// Every holder emptied by deleting its children as findChildren lists them, but in
// LayoutEmptying: qDeleteAll over findChildren (the call inside it, or a list the file took from
// it), or a loop over findChildren that deletes what it visits. Matched by the names, over the
// file's code as one text, so the form a call is written in does not matter.
QStringList childDeletions(const QString &srcRoot) {
    static const QRegularExpression deleteAll(QStringLiteral(R"(\bqDeleteAll\s*\()"));
    static const QRegularExpression rangeFor(QStringLiteral(R"(\bfor\s*\()"));
    static const QRegularExpression loopVariable(QStringLiteral(R"((\w+)\s*:(?!:))"));
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (file.relative.startsWith(QLatin1String("ui/LayoutEmptying."))) continue;
        QStringList lines;
        for (const QByteArray &line : file.lines)
            lines << codeOf(line);
        const QString code = lines.join(u'\n');
        const auto hit = [&](qsizetype at) {
            const qsizetype line = code.left(at).count(u'\n');
            found << QStringLiteral("%1:%2: %3")
                         .arg(file.relative)
                         .arg(line + 1)
                         .arg(QString::fromUtf8(file.lines.at(line)).trimmed());
        };
        for (auto m = deleteAll.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch call = m.next();
            const QString argument = blockFrom(code, call.capturedEnd() - 1).trimmed();
            bool listed = argument.contains(QLatin1String("findChildren"));
            if (!listed && QRegularExpression(QStringLiteral(R"(^\w+$)")).match(argument).hasMatch())
                listed = QRegularExpression(QStringLiteral(R"(\b%1\s*(?:=|\{|\()[^;]*\bfindChildren\b)").arg(argument))
                             .match(code)
                             .hasMatch();
            if (listed) hit(call.capturedStart());
        }
        for (auto m = rangeFor.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch loop = m.next();
            const QString head = blockFrom(code, loop.capturedEnd() - 1);
            const QRegularExpressionMatch variable = loopVariable.match(head);
            if (!variable.hasMatch() || !head.mid(variable.capturedEnd()).contains(QLatin1String("findChildren")))
                continue;
            // The loop's body: its block, or the one statement after the head.
            const qsizetype after = loop.capturedEnd() + head.size() + 1;
            const qsizetype start = code.indexOf(QRegularExpression(QStringLiteral(R"(\S)")), after);
            if (start < 0) continue;
            const QString body =
                code.at(start) == u'{' ? blockFrom(code, start) : code.mid(start, code.indexOf(u';', start) - start);
            const QString name = variable.captured(1);
            if (QRegularExpression(QStringLiteral(R"(\bdelete\s+%1\b|\b%1\s*->\s*deleteLater\b)").arg(name))
                    .match(body)
                    .hasMatch())
                hit(loop.capturedStart());
        }
    }
    found.sort();
    return found;
}

// Every trim a source file writes for itself: a function of the file that gives a text (or
// changes one in place) under a name that begins with "trim" (a wrapper that names a set of
// TextRules under a name of its own, or a trim by hand), or a lambda so named. A function that
// the file's own header declares is its area's public helper; TextRules itself is where the sets
// live.
QStringList fileLocalTrims(const QString &srcRoot) {
    static const QString type =
        QStringLiteral(R"((?:\[\[\w+\]\]\s*)?(?:(?:static|inline|constexpr)\s+)*(?:const\s+)?)"
                       R"((?:QString|QStringView|QByteArray|QByteArrayView|QLatin1String|std::string)"
                       R"(|std::string_view|std::optional<\w+>|auto|void))");
    static const QRegularExpression named(QStringLiteral(R"(^%1(?:\s*[*&]+\s*|\s+)(trim\w*)\s*\((.*)$)").arg(type));
    static const QRegularExpression bareType(QStringLiteral(R"(^%1(?:\s*[*&]+)?$)").arg(type));
    static const QRegularExpression nameFirst(QStringLiteral(R"(^(trim\w*)\s*\((.*)$)"));
    static const QRegularExpression lambda(QStringLiteral(R"(\b(trim\w*)\s*=\s*\[)"));
    const QList<SourceFile> files = sourceFiles(srcRoot);
    QHash<QString, QSet<QString>> declared; // by header
    for (const SourceFile &file : files) {
        if (!file.relative.endsWith(QLatin1String(".h"))) continue;
        for (const QByteArray &line : file.lines)
            if (const QRegularExpressionMatch m = named.match(codeOf(line).trimmed()); m.hasMatch())
                declared[file.relative] << m.captured(1);
    }
    QStringList found;
    for (const SourceFile &file : files) {
        if (!file.relative.endsWith(QLatin1String(".cpp")) ||
            file.relative.startsWith(QLatin1String("base/TextRules.")))
            continue;
        const QSet<QString> ownHeader = declared.value(file.relative.chopped(4) + QStringLiteral(".h"));
        QString previous;
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString line = codeOf(file.lines.at(i)).trimmed();
            QRegularExpressionMatch m = named.match(line);
            if (!m.hasMatch() && bareType.match(previous).hasMatch()) m = nameFirst.match(line);
            // A definition, not a call or a variable made from one: what follows the name does not
            // end the statement.
            const bool defined =
                m.hasMatch() && !m.captured(2).trimmed().endsWith(u';') && !ownHeader.contains(m.captured(1));
            if (defined || lambda.match(line).hasMatch())
                found << QStringLiteral("%1:%2: %3")
                             .arg(file.relative)
                             .arg(i + 1)
                             .arg(QString::fromUtf8(file.lines.at(i)).trimmed());
            if (!line.isEmpty()) previous = line;
        }
    }
    found.sort();
    return found;
}

// Every model class derived from one of Qt's abstract item models outside the kit.
QStringList ownListModels(const QString &srcRoot) {
    static const QRegularExpression model(
        QStringLiteral("\\b(?:class|struct)\\s+\\w+\\s*(?:final\\s*)?:\\s*(?:public\\s+)?"
                       "Q(?:AbstractListModel|AbstractTableModel|AbstractItemModel|StandardItemModel)\\b"));
    return matchingLines(srcRoot, model, [](const QString &relative, const QString &line) {
        return isCommentedOut(line) || relative.startsWith(QLatin1String("kit/"));
    });
}

// Every executable-file test of its own: a helper defined again, or QFileInfo asked by hand.
QStringList ownExecutableTests(const QString &srcRoot) {
    static const QRegularExpression test(QStringLiteral(
        "\\bbool\\s+is\\w*Executable\\w*\\s*\\(\\s*const\\s+QString\\b|\\.\\s*isExecutable\\s*\\(\\s*\\)"));
    return matchingLines(srcRoot, test, [](const QString &relative, const QString &line) {
        return isCommentedOut(line) || relative.startsWith(QLatin1String("platform/ProcessRunner."));
    });
}

} // namespace

TEST(OneHelperRules, LayoutsAreEmptiedThroughLayoutEmptying) {
    const QStringList found = unexpected(emptyingLoops(QStringLiteral(DOVENRIK_SOURCE_DIR "/src")), {});
    EXPECT_TRUE(found.isEmpty()) << "empty the layout with LayoutEmptying::empty (ui/LayoutEmptying.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryEmptyingLoopAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/store/views/Panel.cpp",
                           "while (QLayoutItem *item = m_rows->takeAt(0)) {\n"
                           "    delete item;\n"
                           "}\n"
                           "while (layout->count() > 0) {\n"
                           "    QLayoutItem *item = layout->takeAt(0);\n"
                           "    delete item->widget();\n"
                           "}\n"
                           "for (QLayoutItem *item; (item = box.takeAt(0));)\n"
                           "    delete item;\n"
                           "do {\n"
                           "    delete grid->takeAt( 0 );\n"
                           "} while (grid->count());\n"
                           // Not loops that empty a layout:
                           "if (first && first->spacerItem())\n"
                           "    delete m_header->takeAt(0);\n"
                           "const QString key = order.takeAt(from);\n"
                           "// while (QLayoutItem *item = old->takeAt(0)) in a comment\n");
    TestSupport::writeFile(src + "/ui/FlowLayout.cpp", "FlowLayout::~FlowLayout() {\n"
                                                       "    while (QLayoutItem *item = takeAt(0))\n"
                                                       "        delete item;\n"
                                                       "}\n");
    TestSupport::writeFile(src + "/ui/LayoutEmptying.cpp", "while (QLayoutItem *item = layout->takeAt(0)) {}\n");
    QStringList expected{
        "store/views/Panel.cpp:1: while (QLayoutItem *item = m_rows->takeAt(0)) {",
        "store/views/Panel.cpp:5: QLayoutItem *item = layout->takeAt(0);",
        "store/views/Panel.cpp:8: for (QLayoutItem *item; (item = box.takeAt(0));)",
        "store/views/Panel.cpp:11: delete grid->takeAt( 0 );",
    };
    expected.sort();
    EXPECT_EQ(emptyingLoops(src), expected);
}

TEST(OneHelperRules, WidgetsTakenOutOfALayoutGoThroughLayoutEmptying) {
    const QStringList found = removingLoops(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty())
        << "take the widgets out with LayoutEmptying::remove or removeEach (ui/LayoutEmptying.h) instead:\n"
        << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryLoopThatRemovesAndDeletesWidgetsAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/store/views/Chips.cpp",
                           "void Chips::refresh() {\n"
                           "    for (Chip *chip : std::as_const(m_chips)) {\n"
                           "        m_row->removeWidget(chip);\n"
                           "        chip->hide();\n"
                           "        chip->deleteLater();\n"
                           "    }\n"
                           "    for (auto card = m_cards.begin(); card != m_cards.end();) {\n"
                           "        if (card->card && inPlace) {\n"
                           "            m_cardsLayout->removeWidget(card->card);\n"
                           "            delete card->card;\n"
                           "        }\n"
                           "        card = m_cards.erase(card);\n"
                           "    }\n"
                           "    for (QWidget *w : old) { grid->removeWidget(w); w->deleteLater(); }\n"
                           "    while (!m_rows.isEmpty())\n"
                           "    {\n"
                           "        QWidget *row = m_rows.takeLast();\n"
                           "        m_list->removeWidget(row);\n"
                           "        delete row;\n"
                           "    }\n"
                           "}\n"
                           // Not loops that delete what they take out:
                           "void Chips::replace() {\n"
                           "    if (m_detail) {\n"
                           "        m_stack->removeWidget(m_detail);\n"
                           "        m_detail->deleteLater();\n"
                           "    }\n"
                           "    for (QWidget *w : m_cells)\n"
                           "        m_layout->removeWidget(w);\n"
                           "    for (QWidget *w : m_cells) {\n"
                           "        m_line->removeWidget(w);\n"
                           "        m_other->addWidget(w);\n"
                           "    }\n"
                           "    for (QWidget *w : m_cells) {\n"
                           "        // m_line->removeWidget(w); w->deleteLater(); in a comment\n"
                           "    }\n"
                           "    const QString text = \"for (x) { a->removeWidget(b); delete b; }\";\n"
                           "}\n");
    TestSupport::writeFile(src + "/ui/LayoutEmptying.cpp", "for (QWidget *w : widgets) {\n"
                                                           "    layout->removeWidget(w);\n"
                                                           "    w->deleteLater();\n"
                                                           "}\n");
    EXPECT_EQ(removingLoops(src), QStringList({
                                      "store/views/Chips.cpp:14: for (QWidget *w : old) { grid->removeWidget(w); w->deleteLater(); }",
                                      "store/views/Chips.cpp:18: m_list->removeWidget(row);",
                                      "store/views/Chips.cpp:3: m_row->removeWidget(chip);",
                                      "store/views/Chips.cpp:9: m_cardsLayout->removeWidget(card->card);",
                                  }));
}

TEST(OneHelperRules, BlanksAndTabsAreTrimmedThroughTextRules) {
    const QStringList found = handTrims(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty())
        << "trim with TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs) (base/TextRules.h) instead:\n"
        << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryTrimOfBlanksAndTabsByHandAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/jobs/Format.cpp",
                           "while (from < to && (text[from] == u' ' || text[from] == u'\\t'))\n"
                           "    ++from;\n"
                           "while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\\t'))\n"
                           "    --to;\n");
    TestSupport::writeFile(src + "/devices/Lines.cpp",
                           "bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\\t'); }\n"
                           "while (end > begin && isBlank(text.at(end - 1))) --end;\n");
    TestSupport::writeFile(src + "/dependencies/Graph.cpp",
                           "const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\\t'); };\n"
                           "while (end > start && blank(text.at(end - 1)))\n"
                           // Not trims of blanks and tabs by hand:
                           "while (end > start && characters.contains(text.at(end - 1)))\n"
                           "while (k < text.size() && (text[k] == QLatin1Char(' ') || text[k] == QLatin1Char('\\t')))\n"
                           "// while (end > start && blank(text.at(end - 1))) in a comment\n");
    TestSupport::writeFile(src + "/testflight/Csv.cpp",
                           "const auto strip = [](QChar c) { return c == ' ' || c == '\\t' || c == '\"'; };\n"
                           "while (end > begin && strip(text[end - 1]))\n"
                           "while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\\t' || text[end - 1] == u','))\n");
    TestSupport::writeFile(src + "/base/TextRules.cpp",
                           "while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\\t'))\n");
    EXPECT_EQ(handTrims(src), QStringList({
                                  "dependencies/Graph.cpp:2: while (end > start && blank(text.at(end - 1)))",
                                  "devices/Lines.cpp:2: while (end > begin && isBlank(text.at(end - 1))) --end;",
                                  "jobs/Format.cpp:3: while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\\t'))",
                              }));
}

TEST(OneHelperRules, HoldersAreEmptiedThroughLayoutEmptying) {
    const QStringList found = childDeletions(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty())
        << "empty the holder's layout with LayoutEmptying::empty (ui/LayoutEmptying.h) instead:\n"
        << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryHolderEmptiedOfItsChildrenAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/releaseeditor/views/Chrome.cpp",
                           "void Chrome::refresh() {\n"
                           "    qDeleteAll(m_banners->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));\n"
                           "    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));\n"
                           "    qDeleteAll(\n"
                           "        m_empty->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));\n"
                           "    const QList<QWidget *> old = m_chips->findChildren<QWidget *>();\n"
                           "    qDeleteAll(old);\n"
                           "    for (QWidget *child : m_row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))\n"
                           "        child->deleteLater();\n"
                           "    for (auto *cell : m_grid->findChildren<QLabel *>()) {\n"
                           "        cell->hide();\n"
                           "        delete cell;\n"
                           "    }\n"
                           // Not holders emptied of their children:
                           "    qDeleteAll(m_shortcuts);\n"
                           "    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))\n"
                           "        child->show();\n"
                           "    for (QWidget *w : m_cells) delete w;\n"
                           "    // qDeleteAll(m_holder->findChildren<QWidget *>()); in a comment\n"
                           "    const char *text = \"qDeleteAll(x->findChildren<QWidget *>())\";\n"
                           "}\n");
    TestSupport::writeFile(src + "/ui/ReviewCards.cpp",
                           "void ReviewsErrorPage::setError() {\n"
                           "    qDeleteAll(m_holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));\n"
                           "}\n");
    TestSupport::writeFile(src + "/ui/LayoutEmptying.cpp", "qDeleteAll(holder->findChildren<QWidget *>());\n");
    EXPECT_EQ(childDeletions(src),
              QStringList({
                  "releaseeditor/views/Chrome.cpp:10: for (auto *cell : m_grid->findChildren<QLabel *>()) {",
                  "releaseeditor/views/Chrome.cpp:2: qDeleteAll(m_banners->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));",
                  "releaseeditor/views/Chrome.cpp:3: qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));",
                  "releaseeditor/views/Chrome.cpp:4: qDeleteAll(",
                  "releaseeditor/views/Chrome.cpp:7: qDeleteAll(old);",
                  "releaseeditor/views/Chrome.cpp:8: for (QWidget *child : m_row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))",
                  "ui/ReviewCards.cpp:2: qDeleteAll(m_holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));",
              }));
}

TEST(OneHelperRules, TextsAreTrimmedByTextRulesDirectly) {
    const QStringList found = fileLocalTrims(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty())
        << "call TextRules::trimmed(text, TextRules::TrimSet::…) or TextRules::trimmed(text, characters) "
           "(base/TextRules.h) where the text is trimmed instead:\n"
        << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryTrimOfAFileOfItsOwnAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/jobs/Format.cpp",
                           "namespace {\n"
                           "QString trimBlanks(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs); }\n"
                           "static QString trimmed(QStringView line) {\n"
                           "    return TextRules::trimmed(line.toString(), TextRules::TrimSet::whitespaceAndNewlines);\n"
                           "}\n"
                           "QString\n"
                           "trimSpaces(const QString &text)\n"
                           "{\n"
                           "}\n"
                           "} // namespace\n");
    TestSupport::writeFile(src + "/android/CommandLine.cpp",
                           "QString trimBlanksAndTabs(const QString &text) {\n"
                           "    qsizetype begin = 0, end = text.size();\n"
                           "    auto blank = [](QChar c) { return c == QLatin1Char('\\t') || c.category() == QChar::Separator_Space; };\n"
                           "}\n"
                           "std::optional<QString> trimmedOrNone(const QString &text) {\n"
                           "void trimInPlace(QString &text) {\n"
                           "void parse() {\n"
                           "    auto trim = [](const QString &s) { return TextRules::trimmed(s, TextRules::TrimSet::whitespace); };\n"
                           "    const auto trimmed = [](QStringView run) {\n"
                           // Not trims of the file's own:
                           "    const QString trimmed = TextRules::trimmed(text, TrimSet::whitespace);\n"
                           "    return trimmed(line);\n"
                           "    const QString trimmedName(raw);\n"
                           "    // QString trimBlanks(const QString &text) { in a comment\n"
                           "    const QString text = \"QString trimAll(const QString &t) {\";\n"
                           "}\n"
                           "QString IPAFormController::trimmedTeamID() const {\n"
                           "void BuildHistoryStore::trimFileIfNeeded(const QString &historyFile, int limit) {\n"
                           "QStringList trimmedLines(const QString &output) {\n");
    // A helper its own header declares is public; the same name declared by another header is not.
    const std::pair<const char *, const char *> others[] = {
        {"/android/GradleText.h", "QString trimColons(const QString &name);\n"},
        {"/android/GradleText.cpp", "QString trimColons(const QString &name) {\n"},
        {"/android/views/FormTexts.h", "QString trimBlanks(const QString &text);\n"},
        {"/android/views/TrackControls.cpp", "QString trimBlanks(const QString &text) {\n"},
        {"/base/TextRules.cpp", "QString trimmed(const QString &text, TrimSet set) {\n"},
    };
    for (const auto &[path, text] : others)
        TestSupport::writeFile(src + path, text);
    EXPECT_EQ(fileLocalTrims(src),
              QStringList({
                  "android/CommandLine.cpp:1: QString trimBlanksAndTabs(const QString &text) {",
                  "android/CommandLine.cpp:5: std::optional<QString> trimmedOrNone(const QString &text) {",
                  "android/CommandLine.cpp:6: void trimInPlace(QString &text) {",
                  "android/CommandLine.cpp:8: auto trim = [](const QString &s) { return TextRules::trimmed(s, TextRules::TrimSet::whitespace); };",
                  "android/CommandLine.cpp:9: const auto trimmed = [](QStringView run) {",
                  "android/views/TrackControls.cpp:1: QString trimBlanks(const QString &text) {",
                  "jobs/Format.cpp:2: QString trimBlanks(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs); }",
                  "jobs/Format.cpp:3: static QString trimmed(QStringView line) {",
                  "jobs/Format.cpp:7: trimSpaces(const QString &text)",
              }));
}

TEST(OneHelperRules, ListModelsAreTheKits) {
    const QStringList found = unexpected(
        ownListModels(QStringLiteral(DOVENRIK_SOURCE_DIR "/src")),
        {{"ui/ReviewList.h", "class ReviewRows : public QAbstractListModel {"}});
    EXPECT_TRUE(found.isEmpty()) << "list the rows with KeyedListModel (kit/KeyedListModel.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryListModelOfItsOwnAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/jobs/views/Queue.h", "class QueueModel : public QAbstractListModel {\n"
                                                        "class Table final : public QAbstractTableModel {\n"
                                                        "struct Tree : QAbstractItemModel {\n"
                                                        "class Items : public QStandardItemModel\n"
                                                        // Not models of their own:
                                                        "class Rows : public KeyedListModel<Row> {\n"
                                                        "class Filter : public QSortFilterProxyModel {\n"
                                                        "#include <QAbstractListModel>\n"
                                                        "// class Old : public QAbstractListModel {\n");
    TestSupport::writeFile(src + "/kit/KeyedListModel.h", "class KeyedRowsModel : public QAbstractListModel {\n");
    EXPECT_EQ(ownListModels(src), QStringList({
                                      "jobs/views/Queue.h:1: class QueueModel : public QAbstractListModel {",
                                      "jobs/views/Queue.h:2: class Table final : public QAbstractTableModel {",
                                      "jobs/views/Queue.h:3: struct Tree : QAbstractItemModel {",
                                      "jobs/views/Queue.h:4: class Items : public QStandardItemModel",
                                  }));
}

TEST(OneHelperRules, ExecutableFilesAreTestedByTheProcessRunner) {
    const QStringList found = ownExecutableTests(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "ask ProcessRunner::isExecutableFile (platform/ProcessRunner.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OneHelperRules, FindsEveryExecutableTestOfItsOwnAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/devices/Installer.cpp",
                           "bool isExecutableFile(const QString &path) {\n"
                           "static bool isExecutable(const QString &tool);\n"
                           "    return info.isFile() && info.isExecutable();\n"
                           "if (QFileInfo(tool).isExecutable ())\n"
                           // Not tests of their own:
                           "if (!ProcessRunner::isExecutableFile(adb))\n"
                           "bool executable = QFile::permissions(p) & QFile::ExeOwner;\n"
                           "// info.isExecutable() in a comment\n");
    TestSupport::writeFile(src + "/platform/ProcessRunner.cpp", "bool isExecutableFile(const QString &path) {\n"
                                                                "    return info.isFile() && info.isExecutable();\n");
    EXPECT_EQ(ownExecutableTests(src), QStringList({
                                           "devices/Installer.cpp:1: bool isExecutableFile(const QString &path) {",
                                           "devices/Installer.cpp:2: static bool isExecutable(const QString &tool);",
                                           "devices/Installer.cpp:3: return info.isFile() && info.isExecutable();",
                                           "devices/Installer.cpp:4: if (QFileInfo(tool).isExecutable ())",
                                       }));
}
