#include "dependencies/graph/DependencyGraph.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <QRegularExpression>

namespace {

void appendUnique(QStringList &list, const QString &value) {
    if (!list.contains(value))
        list.append(value);
}

const QSet<QString> &descendantsOf(const QString &node, const QHash<QString, QStringList> &children,
                                   QHash<QString, QSet<QString>> &memo, QSet<QString> &visiting) {
    static const QSet<QString> none;
    if (auto it = memo.constFind(node); it != memo.cend())
        return it.value();
    if (visiting.contains(node))
        return none;
    visiting.insert(node);
    QSet<QString> found;
    for (const QString &child : children.value(node)) {
        found.insert(child);
        found.unite(descendantsOf(child, children, memo, visiting));
    }
    visiting.remove(node);
    return memo.insert(node, found).value();
}

} // namespace

DependencyGraph DependencyGraph::parse(const QString &output, const QString &configuration) {
    static const QRegularExpression row(QStringLiteral("^([| ]*)[+\\\\]--- (.+)$"));
    static const QRegularExpression strictly(QStringLiteral("\\{strictly ([^}]+)\\}"));
    DependencyGraph graph;
    QStringList stack;
    bool inSection = false;
    // An empty line ends the section, so empty lines are kept.
    for (const QString &line : TextLines::split(output, {TextLines::Ends::lf, false, true, true})) {
        if (!configuration.isEmpty() && line.startsWith(configuration)) {
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        if (line.isEmpty()) {
            if (!graph.children.isEmpty())
                break;
            continue;
        }
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        const qsizetype indent = match.capturedLength(1);
        QString entry = TextRules::trimmed(match.captured(2), TextRules::TrimSet::spacesAndTabs);
        for (const QLatin1String marker : {QLatin1String("(*)"), QLatin1String("(c)"), QLatin1String("(n)")})
            if (entry.endsWith(marker))
                entry = TextRules::trimmed(entry.chopped(marker.size()), TextRules::TrimSet::spacesAndTabs);
        // A library Gradle could not resolve: what it would pull in is not known.
        const QLatin1String failed(" FAILED");
        const bool unresolved = entry.endsWith(failed);
        if (unresolved)
            entry = TextRules::trimmed(entry.chopped(failed.size()), TextRules::TrimSet::spacesAndTabs);

        QString id;
        if (entry.startsWith(QLatin1String("project "))) {
            id = QLatin1Char(':') + TextRules::trimmed(entry.mid(8), u": ");
        } else {
            QString coordinate = entry;
            QString resolved;
            if (const qsizetype arrow = entry.indexOf(QLatin1String(" -> ")); arrow >= 0) {
                coordinate = entry.left(arrow);
                resolved = entry.mid(arrow + 4).trimmed();
            }
            const qsizetype first = coordinate.indexOf(QLatin1Char(':'));
            if (first < 0)
                continue;
            const qsizetype second = coordinate.indexOf(QLatin1Char(':'), first + 1);
            const QString group = coordinate.left(first);
            const QString artifact = second < 0 ? coordinate.mid(first + 1) : coordinate.mid(first + 1, second - first - 1);
            QString requested = second < 0 ? QString() : coordinate.mid(second + 1);
            requested.replace(strictly, QStringLiteral("\\1"));
            id = group + QLatin1Char(':') + artifact;
            const QString shown = resolved.isEmpty() ? requested : resolved;
            if (!shown.isEmpty() && !graph.versions.contains(id))
                graph.versions.insert(id, shown);
            if (!resolved.isEmpty() && !requested.isEmpty() && resolved != requested &&
                !graph.requestedVersions.contains(id))
                graph.requestedVersions.insert(id, requested);
        }
        const qsizetype depth = indent / 5;
        while (stack.size() > depth)
            stack.removeLast();
        const QString parent = indent >= 5 && !stack.isEmpty() ? stack.last() : QString();
        graph.addEdge(parent, id);
        if (unresolved)
            graph.unresolved.insert(id);
        stack.append(id);
    }
    graph.computeDescendants();
    return graph;
}

QString DependencyGraph::shortName(const QString &id) {
    if (id.startsWith(QLatin1Char(':')))
        return id;
    const QStringList pieces = id.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? id : pieces.last();
}

void DependencyGraph::addEdge(const QString &parent, const QString &child) {
    if (parent == child)
        return;
    appendUnique(children[parent], child);
    appendUnique(parents[child], parent);
}

void DependencyGraph::computeDescendants() {
    QHash<QString, QSet<QString>> memo;
    QSet<QString> visiting;
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        descendantsOf(it.key(), children, memo, visiting);
    for (auto it = parents.cbegin(); it != parents.cend(); ++it)
        descendantsOf(it.key(), children, memo, visiting);
    descendants = std::move(memo);
}

void DependencyGraph::collectPaths(const QString &node, QStringList path, qsizetype limit,
                                   QList<QStringList> &result) const {
    if (result.size() >= limit)
        return;
    if (node.isEmpty()) {
        std::reverse(path.begin(), path.end());
        result.append(path);
        return;
    }
    for (const QString &parent : parents.value(node)) {
        if (path.contains(parent))
            continue;
        QStringList longer = path;
        longer.prepend(parent);
        collectPaths(parent, std::move(longer), limit, result);
    }
}

QList<QStringList> DependencyGraph::paths(const QString &node, qsizetype limit) const {
    QList<QStringList> result;
    // The module itself is no dependency and has no chain to show.
    if (!node.isEmpty())
        collectPaths(node, {node}, limit, result);
    return result;
}

void DependencyGraph::appendSubtreeRows(const QString &node, QList<bool> lastFlags, qsizetype limit,
                                        QSet<QString> &visited, QList<TreeRow> &result) const {
    const QStringList below = children.value(node);
    for (qsizetype index = 0; index < below.size(); ++index) {
        if (result.size() >= limit)
            return;
        const QString &child = below.at(index);
        const bool last = index + 1 == below.size();
        QString prefix;
        for (const bool flag : lastFlags)
            prefix += flag ? QStringLiteral("    ") : QStringLiteral("│   ");
        prefix += last ? QStringLiteral("└── ") : QStringLiteral("├── ");
        const bool repeat = visited.contains(child);
        result.append({child, static_cast<int>(lastFlags.size()), prefix, repeat});
        if (repeat)
            continue;
        visited.insert(child);
        QList<bool> deeper = lastFlags;
        deeper.append(last);
        appendSubtreeRows(child, std::move(deeper), limit, visited, result);
    }
}

QList<DependencyGraph::TreeRow> DependencyGraph::subtree(const QString &node, qsizetype limit) const {
    QList<TreeRow> result;
    QSet<QString> visited{node};
    appendSubtreeRows(node, {}, limit, visited, result);
    return result;
}

QHash<QString, QStringList> DependencyGraph::sharedDependencies(const QString &id) const {
    QHash<QString, QStringList> result;
    const QSet<QString> below = descendants.value(id);
    if (below.isEmpty())
        return result;
    for (const QString &top : children.value(QString())) {
        if (top == id)
            continue;
        QSet<QString> brought = descendants.value(top);
        brought.insert(top);
        for (const QString &node : below)
            if (brought.contains(node))
                result[node].append(top);
    }
    return result;
}
