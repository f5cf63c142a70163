#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

// Pieces that the kit and the platform hold once and that keep being written again beside
// them: a loop that empties a layout (LayoutEmptying knows which widgets may go at once and
// which only once the click that led there is done), a list model of Qt's own (KeyedListModel
// lays a new list over the shown one without a reset) and a test of whether a file may be run
// (ProcessRunner::isExecutableFile).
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
