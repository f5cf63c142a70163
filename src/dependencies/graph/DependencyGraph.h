#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The relations in the tree Gradle's dependencies task prints for one configuration: who pulls
// in whom, the version Gradle chose and the one that was asked for. A library node is
// "group:artifact", a project module ":path", and the module itself the empty text. A value;
// everything here is pure and callable on any thread.
struct DependencyGraph {
    QHash<QString, QStringList> children; // first appearance order, no duplicates
    QHash<QString, QStringList> parents;
    QHash<QString, QString> versions;          // the chosen version, first occurrence wins
    QHash<QString, QString> requestedVersions; // only where the chosen one differs
    QHash<QString, QSet<QString>> descendants; // a node is in its own set only on a cycle
    QSet<QString> unresolved;                  // marked FAILED: what they pull in is unknown

    // One line of an indented listing below a node.
    struct TreeRow {
        QString id;
        int depth = 0;  // 0 for the queried node's children
        QString prefix; // the box drawing in front of the id
        bool isRepeat = false; // listed before (or the queried node); its children are not repeated
        bool operator==(const TreeRow &) const = default;
    };

    bool operator==(const DependencyGraph &) const = default;
    bool isEmpty() const { return children.isEmpty() && parents.isEmpty(); }

    static DependencyGraph parse(const QString &output, const QString &configuration);
    // The artifact of a library id; a project id whole.
    static QString shortName(const QString &id);

    void addEdge(const QString &parent, const QString &child);
    void computeDescendants();

    // The chains from node up to the module, each ending with the root key; depth first, in
    // order of discovery, at most limit of them.
    void collectPaths(const QString &node, QStringList path, qsizetype limit, QList<QStringList> &result) const;
    QList<QStringList> paths(const QString &node, qsizetype limit) const;
    // Everything below node, at most limit rows.
    void appendSubtreeRows(const QString &node, QList<bool> lastFlags, qsizetype limit, QSet<QString> &visited,
                           QList<TreeRow> &result) const;
    QList<TreeRow> subtree(const QString &node, qsizetype limit) const;
    // For each node below id: the other top-level entries that bring it in too, in tree order.
    QHash<QString, QStringList> sharedDependencies(const QString &id) const;
};
