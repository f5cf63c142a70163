#include "SourceFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>

// Keeps the areas of src/ layered as docs/layers.md says: every quoted include of a file in src/
// must be an edge the table allows, every area must have a row, every area a row names must sit
// on a lower step than the row's own and be included from that row's area, and the table must
// have no cycle.
namespace {

// A layer and its step within it: "3.2" is layer 3, step 2; a plain "4" is step 0.
struct Rank {
    int layer = 0;
    int step = 0;

    auto operator<=>(const Rank &) const = default;
    QString text() const { return step ? QStringLiteral("%1.%2").arg(layer).arg(step) : QString::number(layer); }
};

struct Row {
    Rank rank;
    QStringList named; // in the table's order, for messages that read like the table
    QSet<QString> allowed;
    bool anyLower = false; // "*": every area below the row's own step
};

struct Table {
    QMap<QString, Row> rows;
    QString error;
};

Table readTable(const QString &markdown) {
    Table table;
    static const QRegularExpression rowPattern(
        QStringLiteral("^\\|\\s*`([^`]+)`\\s*\\|\\s*(\\d+)(?:\\.(\\d+))?\\s*\\|([^|]*)\\|\\s*$"));
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        const auto m = rowPattern.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        Row row;
        row.rank = {m.captured(2).toInt(), m.captured(3).toInt()};
        for (auto it = name.globalMatch(m.captured(4)); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target == QLatin1String("*")) {
                row.anyLower = true;
            } else {
                row.named << target;
                row.allowed.insert(target);
            }
        }
        if (table.rows.contains(m.captured(1)))
            table.error = QStringLiteral("two rows for %1").arg(m.captured(1));
        table.rows.insert(m.captured(1), row);
    }
    if (table.rows.isEmpty())
        table.error = QStringLiteral("no rows");
    return table;
}

// "main" for src/main.cpp, "history/views" for a screen, else the first folder.
QString nodeOf(const QString &relativePath) {
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    if (parts.size() == 1)
        return QStringLiteral("main");
    if (parts.size() > 2 && parts.at(1) == QLatin1String("views"))
        return parts.at(0) + QStringLiteral("/views");
    return parts.at(0);
}

const Row *rowFor(const Table &table, const QString &node) {
    if (auto it = table.rows.constFind(node); it != table.rows.cend())
        return &it.value();
    if (node.endsWith(QLatin1String("/views")))
        if (auto it = table.rows.constFind(QStringLiteral("*/views")); it != table.rows.cend())
            return &it.value();
    return nullptr;
}

bool allows(const Table &table, const QString &from, const QString &to) {
    const Row *row = rowFor(table, from);
    if (!row)
        return false;
    if (row->allowed.contains(to))
        return true;
    if (from.endsWith(QLatin1String("/views")) && from.chopped(6) == to)
        return true;
    if (row->anyLower)
        if (const Row *target = rowFor(table, to); target && target->rank < row->rank)
            return true;
    return false;
}

// The area a quoted include of one of src/'s own files reaches from its line, or none (a file
// beside the including one, or not ours).
std::optional<QString> includedArea(const QDir &root, const QByteArray &line) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    const auto m = include.match(QString::fromUtf8(line));
    if (!m.hasMatch())
        return std::nullopt;
    const QString target = m.captured(1);
    if (!target.contains(QLatin1Char('/')) || !root.exists(target))
        return std::nullopt;
    return nodeOf(target);
}

// Every include the table does not allow, as "file:line: from -> to", and every area without a row.
QStringList violations(const QString &srcRoot, const Table &table) {
    QStringList found;
    QSet<QString> missingRows;
    const QDir root(srcRoot);
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        const QString &relative = file.relative;
        const QString from = nodeOf(relative);
        if (!rowFor(table, from))
            missingRows.insert(from);
        if (!file.readable) {
            found << relative + QStringLiteral(": unreadable");
            continue;
        }
        int lineNumber = 0;
        for (const QByteArray &line : file.lines) {
            ++lineNumber;
            const std::optional<QString> to = includedArea(root, line);
            if (to && *to != from && !allows(table, from, *to))
                found << QStringLiteral("%1:%2: %3 -> %4").arg(relative).arg(lineNumber).arg(from, *to);
        }
    }
    for (const QString &node : missingRows)
        found << QStringLiteral("%1 has no row in the table").arg(node);
    found.sort();
    return found;
}

// Every area a file includes from, as from -> the areas it reaches (its own left out).
QMap<QString, QSet<QString>> includedAreas(const QString &srcRoot) {
    QMap<QString, QSet<QString>> edges;
    const QDir root(srcRoot);
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        const QString from = nodeOf(file.relative);
        for (const QByteArray &line : file.lines)
            if (const std::optional<QString> to = includedArea(root, line); to && *to != from)
                edges[from].insert(*to);
    }
    return edges;
}

// Every name in a row that no include uses, as "row names target, which no include uses": a
// table that allows more than the code does stops telling what depends on what. The `*/views` row
// counts the includes of every screen folder without a row of its own.
QStringList unusedNames(const Table &table, const QMap<QString, QSet<QString>> &edges) {
    QStringList found;
    for (auto it = table.rows.cbegin(); it != table.rows.cend(); ++it) {
        QStringList users;
        if (it.key() == QLatin1String("*/views")) {
            for (auto from = edges.cbegin(); from != edges.cend(); ++from)
                if (from.key().endsWith(QLatin1String("/views")) && !table.rows.contains(from.key()))
                    users << from.key();
        } else {
            users << it.key();
        }
        for (const QString &target : it.value().named) {
            const bool used = std::any_of(users.cbegin(), users.cend(),
                                          [&](const QString &from) { return edges.value(from).contains(target); });
            if (!used)
                found << QStringLiteral("%1 names %2, which no include uses").arg(it.key(), target);
        }
    }
    return found;
}

// Every name in a row that is not strictly below the row's own step: an edge sideways or upward
// would let two areas of one step lean on each other, and the table is what keeps them apart.
QStringList namesNotBelow(const Table &table) {
    QStringList found;
    for (auto it = table.rows.cbegin(); it != table.rows.cend(); ++it) {
        const Row &row = it.value();
        for (const QString &target : row.named) {
            const Row *below = rowFor(table, target);
            if (!below)
                found << QStringLiteral("%1 names %2, which has no row").arg(it.key(), target);
            else if (!(below->rank < row.rank))
                found << QStringLiteral("%1 (layer %2) names %3 (layer %4): a row may name only areas of a lower layer or step")
                             .arg(it.key(), row.rank.text(), target, below->rank.text());
        }
    }
    return found;
}

// A cycle among the table's named areas, as "a -> b -> a", or empty.
QString cycleIn(const Table &table) {
    QStringList nodes = table.rows.keys();
    nodes.removeAll(QStringLiteral("*/views"));
    QMap<QString, int> state; // 1 on the path, 2 done
    QStringList path;
    std::function<QString(const QString &)> visit = [&](const QString &node) -> QString {
        state[node] = 1;
        path << node;
        for (const QString &next : nodes) {
            if (next == node || !allows(table, node, next))
                continue;
            if (state.value(next) == 1)
                return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            if (state.value(next) == 0)
                if (QString cycle = visit(next); !cycle.isEmpty())
                    return cycle;
        }
        path.removeLast();
        state[node] = 2;
        return {};
    };
    for (const QString &node : nodes)
        if (state.value(node) == 0)
            if (QString cycle = visit(node); !cycle.isEmpty())
                return cycle;
    return {};
}

QString readText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeText(const QString &path, const QByteArray &text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

const char *smallTable = R"(
| area | layer | may include |
|---|---|---|
| `base` | 1 | |
| `platform` | 2 | `base` |
| `jobspec` | 3.1 | `base` `platform` |
| `history` | 3.2 | `base` `platform` `jobspec` |
| `jobs` | 4 | `base` `platform` `history` |
| `*/views` | 6 | `base` |
| `app` | 7.1 | `*` |
| `main` | 7.2 | `app` |
)";

} // namespace

TEST(IncludeRules, TheSourceTreeFollowsTheLayerTable) {
    const Table table = readTable(readText(QStringLiteral(DOVENRIK_SOURCE_DIR "/docs/layers.md")));
    ASSERT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    const QStringList misnamed = namesNotBelow(table);
    EXPECT_TRUE(misnamed.isEmpty()) << misnamed.join(QLatin1Char('\n')).toStdString();
    const QString cycle = cycleIn(table);
    EXPECT_TRUE(cycle.isEmpty()) << cycle.toStdString();
    const QStringList found = violations(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"), table);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    const QStringList unused = unusedNames(table, includedAreas(QStringLiteral(DOVENRIK_SOURCE_DIR "/src")));
    EXPECT_TRUE(unused.isEmpty()) << unused.join(QLatin1Char('\n')).toStdString();
}

TEST(IncludeRules, CatchesBackEdgesUnknownAreasAndCycles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    writeText(src + "/base/Value.h", "#pragma once\n#include <QString>\n");
    writeText(src + "/platform/Runner.h", "#include \"base/Value.h\"\n");
    writeText(src + "/jobspec/Spec.h", "#include \"base/Value.h\"\n");
    writeText(src + "/history/Store.h",
              "#include \"platform/Runner.h\"\n#include \"jobspec/Spec.h\"\n#include \"Local.h\"\n#include \"QtCore/QString\"\n");
    writeText(src + "/history/views/StoreView.h", "#include \"history/Store.h\"\n#include \"base/Value.h\"\n");
    writeText(src + "/jobs/Queue.h", "#include \"history/Store.h\"\n");
    writeText(src + "/app/Context.h", "#include \"jobs/Queue.h\"\n#include \"history/views/StoreView.h\"\n");
    writeText(src + "/main.cpp", "#include \"app/Context.h\"\n");
    const Table table = readTable(QString::fromUtf8(smallTable));
    ASSERT_TRUE(table.error.isEmpty());
    EXPECT_EQ(violations(src, table), QStringList());
    EXPECT_EQ(namesNotBelow(table), QStringList());
    EXPECT_EQ(cycleIn(table), QString());

    // A value type reaching up into the engine, a store reaching the root, an area with no row.
    writeText(src + "/base/Value.h", "#pragma once\n#include \"jobs/Queue.h\"\n");
    writeText(src + "/history/Store.h", "#include \"app/Context.h\"\n");
    writeText(src + "/store/Listing.h", "#include \"base/Value.h\"\n");
    writeText(src + "/history/views/StoreView.h", "#include \"jobs/Queue.h\"\n");
    EXPECT_EQ(violations(src, table), QStringList({
                                          "base/Value.h:2: base -> jobs",
                                          "history/Store.h:1: history -> app",
                                          "history/views/StoreView.h:1: history/views -> jobs",
                                          "store has no row in the table",
                                          "store/Listing.h:1: store -> base",
                                      }));

    const Table cyclic = readTable(QString::fromUtf8(smallTable).replace(
        QStringLiteral("| `history` | 3.2 | `base` `platform` `jobspec` |"), QStringLiteral("| `history` | 3.2 | `base` `jobs` |")));
    EXPECT_EQ(cycleIn(cyclic), QStringLiteral("history -> jobs -> history"));
}

TEST(IncludeRules, RejectsANamedEdgeToItsOwnStepOrAbove) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    writeText(src + "/history/Store.h", "#pragma once\n");
    writeText(src + "/jobspec/Spec.h", "#include \"history/Store.h\"\n");

    // A shared value reaching up into the history that stores it, the history leaning on an area
    // of its own step, the engine naming the root, and a name that has no row.
    QString text = QString::fromUtf8(smallTable);
    text.replace(QStringLiteral("| `jobspec` | 3.1 | `base` `platform` |"),
                 QStringLiteral("| `jobspec` | 3.1 | `base` `platform` `history` |"));
    text.replace(QStringLiteral("| `history` | 3.2 | `base` `platform` `jobspec` |"),
                 QStringLiteral("| `history` | 3.2 | `base` `platform` `jobspec` `news` `builds` |\n"
                                "| `news` | 3.2 | `base` `platform` |"));
    text.replace(QStringLiteral("| `jobs` | 4 | `base` `platform` `history` |"),
                 QStringLiteral("| `jobs` | 4 | `base` `platform` `history` `app` |"));
    const Table planted = readTable(text);
    ASSERT_TRUE(planted.error.isEmpty()) << planted.error.toStdString();

    // The named upward edge lets the include through on its own: the table itself must fail.
    EXPECT_EQ(violations(src, planted), QStringList());
    EXPECT_EQ(namesNotBelow(planted),
              QStringList({
                  "history (layer 3.2) names news (layer 3.2): a row may name only areas of a lower layer or step",
                  "history names builds, which has no row",
                  "jobs (layer 4) names app (layer 7.1): a row may name only areas of a lower layer or step",
                  "jobspec (layer 3.1) names history (layer 3.2): a row may name only areas of a lower layer or step",
              }));
}

// A name the code no longer uses is reported, so the table stays a record of what depends on
// what; the screen row counts the includes of every screen folder it covers.
TEST(IncludeRules, ReportsANamedEdgeNoIncludeUses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    writeText(src + "/base/Value.h", "#pragma once\n");
    writeText(src + "/platform/Runner.h", "#include \"base/Value.h\"\n");
    writeText(src + "/jobspec/Spec.h", "#include \"base/Value.h\"\n#include \"platform/Runner.h\"\n");
    writeText(src + "/history/Store.h", "#include \"jobspec/Spec.h\"\n#include \"platform/Runner.h\"\n#include \"base/Value.h\"\n");
    writeText(src + "/history/views/StoreView.h", "#include \"history/Store.h\"\n#include \"base/Value.h\"\n");
    writeText(src + "/jobs/Queue.h", "#include \"history/Store.h\"\n#include \"platform/Runner.h\"\n");
    writeText(src + "/app/Context.h", "#include \"jobs/Queue.h\"\n");
    writeText(src + "/main.cpp", "#include \"app/Context.h\"\n");
    const Table table = readTable(QString::fromUtf8(smallTable));
    ASSERT_TRUE(table.error.isEmpty());
    EXPECT_EQ(unusedNames(table, includedAreas(src)), QStringList({"jobs names base, which no include uses"}));

    // The one screen folder stops including base: the screen row's name is unused too.
    writeText(src + "/history/views/StoreView.h", "#include \"history/Store.h\"\n");
    EXPECT_EQ(unusedNames(table, includedAreas(src)),
              QStringList({"*/views names base, which no include uses", "jobs names base, which no include uses"}));
}
