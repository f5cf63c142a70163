#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

// Keeps the areas of src/ layered as docs/layers.md says: every quoted include of a file in src/
// must be an edge the table allows, every area must have a row, and the table must have no cycle.
namespace {

struct Row {
    int layer = 0;
    QSet<QString> allowed;
    bool anyLower = false; // "*": every area of a lower layer
};

struct Table {
    QMap<QString, Row> rows;
    QString error;
};

Table readTable(const QString &markdown) {
    Table table;
    static const QRegularExpression rowPattern(QStringLiteral("^\\|\\s*`([^`]+)`\\s*\\|\\s*(\\d+)\\s*\\|([^|]*)\\|\\s*$"));
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        const auto m = rowPattern.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        Row row;
        row.layer = m.captured(2).toInt();
        for (auto it = name.globalMatch(m.captured(3)); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target == QLatin1String("*"))
                row.anyLower = true;
            else
                row.allowed.insert(target);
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
        if (const Row *target = rowFor(table, to); target && target->layer < row->layer)
            return true;
    return false;
}

// Every include the table does not allow, as "file:line: from -> to", and every area without a row.
QStringList violations(const QString &srcRoot, const Table &table) {
    QStringList found;
    QSet<QString> missingRows;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    const QDir root(srcRoot);
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        const QString from = nodeOf(relative);
        if (!rowFor(table, from))
            missingRows.insert(from);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found << relative + QStringLiteral(": unreadable");
            continue;
        }
        int lineNumber = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            ++lineNumber;
            const auto m = include.match(QString::fromUtf8(line));
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(1);
            if (!target.contains(QLatin1Char('/')) || !root.exists(target))
                continue; // a file beside this one, or not ours
            const QString to = nodeOf(target);
            if (to != from && !allows(table, from, to))
                found << QStringLiteral("%1:%2: %3 -> %4").arg(relative).arg(lineNumber).arg(from, to);
        }
    }
    for (const QString &node : missingRows)
        found << QStringLiteral("%1 has no row in the table").arg(node);
    found.sort();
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
| `history` | 3 | `base` `platform` |
| `jobs` | 4 | `base` `platform` `history` |
| `*/views` | 6 | `base` |
| `app` | 7 | `*` |
| `main` | 7 | `app` |
)";

} // namespace

TEST(IncludeRules, TheSourceTreeFollowsTheLayerTable) {
    const Table table = readTable(readText(QStringLiteral(DOVENRIK_SOURCE_DIR "/docs/layers.md")));
    ASSERT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    EXPECT_EQ(cycleIn(table), QString());
    const QStringList found = violations(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"), table);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(IncludeRules, CatchesBackEdgesUnknownAreasAndCycles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    writeText(src + "/base/Value.h", "#pragma once\n#include <QString>\n");
    writeText(src + "/platform/Runner.h", "#include \"base/Value.h\"\n");
    writeText(src + "/history/Store.h", "#include \"platform/Runner.h\"\n#include \"Local.h\"\n#include \"QtCore/QString\"\n");
    writeText(src + "/history/views/StoreView.h", "#include \"history/Store.h\"\n#include \"base/Value.h\"\n");
    writeText(src + "/jobs/Queue.h", "#include \"history/Store.h\"\n");
    writeText(src + "/app/Context.h", "#include \"jobs/Queue.h\"\n#include \"history/views/StoreView.h\"\n");
    writeText(src + "/main.cpp", "#include \"app/Context.h\"\n");
    const Table table = readTable(QString::fromUtf8(smallTable));
    ASSERT_TRUE(table.error.isEmpty());
    EXPECT_EQ(violations(src, table), QStringList());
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
        QStringLiteral("| `history` | 3 | `base` `platform` |"), QStringLiteral("| `history` | 3 | `base` `jobs` |")));
    EXPECT_EQ(cycleIn(cyclic), QStringLiteral("history -> jobs -> history"));
}
