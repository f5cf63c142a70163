#pragma once

#include "base/AppPlatform.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencymodel/ProjectDependency.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DependencyController;
namespace ProcessRunner {
class RunControl;
}

// The Android module's Gradle tree: one run of Gradle's dependencies task at a time, the
// entries and graph it read, kept for as long as they belong to the module the list shows, and
// the paths, subtrees and shared libraries the relations panels ask of the graph. The dependency
// controller owns one; the tree's entries and graph stand in the controller's Android state.
class DependencyGradleTree {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(DependencyController)
public:
    static constexpr qsizetype pathLimit = 30;
    static constexpr qsizetype subtreeLimit = 500;
    // The libraries a run could not resolve that its status line names; the rest are counted.
    static constexpr qsizetype unresolvedShown = 5;

    explicit DependencyGradleTree(DependencyController &owner);

    // The arguments of the dependencies task: ":app:dependencies --configuration … --console=plain -q".
    static QStringList gradleDependencyArguments(const QString &module, const QString &configuration);
    // The text of the run panel's tooltip and status line while the run is going.
    static QString gradleCommandText(const QString &module, const QString &configuration);
    // Shortest first; equal lengths keep their order.
    static void sortPathsByLength(QList<QStringList> &paths);

    // Starts the run for the target's module; nothing while one runs or without root or module.
    void startGradleRun(const LibraryTarget &target);
    // Stops the running Gradle, which then ends as a failed run.
    void cancelGradleRun();
    // The source picker of the Gradle run panel: show the run's entries or the declarations.
    void setShowsResolved(bool shows);
    // The tree the list shows: none on iOS, before a run or while the declarations are shown.
    std::optional<DependencyGraph> shownGraph(AppPlatform platform) const;

    QList<QStringList> graphPaths(const QString &node);
    QList<DependencyGraph::TreeRow> graphSubtree(const QString &node);
    QHash<QString, QStringList> graphShared(const QString &node);

    // The scan read the declarations of root's module again, or emptied the list (no root or
    // module): the tree stays only while it is that module's and no declaration changed since
    // the run. An update rewrote one: the tree would show the old version as resolved until
    // Gradle runs again. The scan announces the change.
    void declarationsRead(const QString &root, const QString &module);

private:
    QCoro::Task<void> runGradleDependencies(LibraryTarget target, QString configuration);
    // The Gradle root and bare module a run's tree belongs to.
    static QString resolvedProjectKey(const QString &root, const QString &module);
    void dropStaleGraphCaches();

    DependencyController &m_owner;
    std::shared_ptr<ProcessRunner::RunControl> m_gradleRun;
    // Where the shown Gradle tree was read; empty while none is.
    QString m_resolvedProject;
    // The declared list the tree was resolved from, as it stood when the Gradle run started.
    QList<ProjectDependency> m_resolvedFrom;

    int m_graphRevision = 0;
    int m_graphCacheRevision = -1;
    QHash<QString, QList<QStringList>> m_pathsCache;
    QHash<QString, QList<DependencyGraph::TreeRow>> m_subtreeCache;
    QHash<QString, QHash<QString, QStringList>> m_sharedCache;
};
