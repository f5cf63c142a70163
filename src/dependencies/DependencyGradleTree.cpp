#include "dependencies/DependencyGradleTree.h"

#include "android/DependencyTreeParser.h"
#include "android/GradleFailure.h"
#include "android/GradleLauncher.h"
#include "android/GradleText.h"
#include "android/ModuleDependencyScan.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyScans.h"
#include "hosttools/HostTools.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"
#include "platform/ProcessRunner.h"
#include "platform/ResultGuard.h"

#include <QDir>

#include <algorithm>

namespace {

struct GradleRunOutcome {
    QList<ProjectDependency> entries;
    DependencyListIndex index;
    DependencyGraph graph;
    QString output;
    std::optional<QString> failure; // the report of a run that ended with a status other than 0
    QStringList unresolved;         // the coordinates Gradle marked FAILED in a run that ended with 0
};

QString lastCharacters(const QString &text, qsizetype count) {
    return text.size() > count ? text.right(count) : text;
}

} // namespace

DependencyGradleTree::DependencyGradleTree(DependencyController &owner) : m_owner(owner) {}

QStringList DependencyGradleTree::gradleDependencyArguments(const QString &module, const QString &configuration) {
    const QString path = module.startsWith(QLatin1Char(':')) ? module : QLatin1Char(':') + module;
    return {path + QStringLiteral(":dependencies"), QStringLiteral("--configuration"), configuration,
            QStringLiteral("--console=plain"), QStringLiteral("-q")};
}

QString DependencyGradleTree::gradleCommandText(const QString &module, const QString &configuration) {
    return QStringLiteral("gradlew :%1:dependencies --configuration %2").arg(module, configuration);
}

void DependencyGradleTree::sortPathsByLength(QList<QStringList> &paths) {
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QStringList &a, const QStringList &b) { return a.size() < b.size(); });
}

void DependencyGradleTree::setShowsResolved(bool shows) {
    m_owner.m_android.hasResolved = shows;
    Q_EMIT m_owner.changed();
}

std::optional<DependencyGraph> DependencyGradleTree::shownGraph(AppPlatform platform) const {
    const DependencyPlatformState &android = m_owner.m_android;
    if (platform == AppPlatform::ios || !android.hasResolved || android.graph.children.isEmpty())
        return std::nullopt;
    return android.graph;
}

void DependencyGradleTree::startGradleRun(const LibraryTarget &target) {
    DOVENRIK_ASSERT_GUI_THREAD();
    DependencyPlatformState &android = m_owner.m_android;
    if (target.gradleRootPath.isEmpty() || target.module.isEmpty() || android.isResolving)
        return;
    const QString configuration =
        AndroidDependencyInspector::runtimeClasspathConfiguration(target.flavor, target.buildType);
    android.isResolving = true;
    android.resolveMessage = tr("gradlew :%1:dependencies --configuration %2 실행 중…").arg(target.module, configuration);
    android.errorText.clear();
    Q_EMIT m_owner.changed();
    runGradleDependencies(target, configuration);
}

void DependencyGradleTree::cancelGradleRun() {
    if (m_gradleRun)
        m_gradleRun->cancel();
}

QCoro::Task<void> DependencyGradleTree::runGradleDependencies(LibraryTarget target, QString configuration) {
    // The tree is the module's it was read from: once the list shows another project or module,
    // it is neither stored there nor scanned for native libraries.
    const ResultGuard guard = ResultGuard(&m_owner).whileSame([this] {
        const DependencyScans &scans = m_owner.scans();
        return QStringList{scans.listedProject(AppPlatform::android).value_or(QString()), scans.listedModule()};
    });
    const QList<ProjectDependency> declared = m_owner.m_android.dependencies;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    m_gradleRun = control;
    const DependencyController::Services &services = m_owner.m_services;
    // Gradle runs for minutes: on the workers for waits, never a shared one.
    auto running = runOffThread(WorkQueue::waiting(), [target, configuration, control, launcher = services.gradleExecutable,
                                 limit = services.gradleTimeLimit] {
        const QString executable = launcher(target.gradleRootPath);
        ProcessRunner::Options options;
        options.environment = HostToolRun::environment(target.javaHome);
        options.workingDirectory = target.gradleRootPath;
        options.captureStdout = true;
        options.mergeStandardError = true;
        // Gradle waits for nobody: a run that hangs (a lock held by another build, a network
        // that never answers) ends at the limit instead of leaving the panel busy for good.
        options.timeout = limit;
        options.pipeWait = std::chrono::seconds(2);
        const ProcessRunner::Result result = ProcessRunner::runBlocking(
            executable, gradleDependencyArguments(target.module, configuration), options, {}, control);
        GradleRunOutcome outcome;
        outcome.output = result.standardOutput;
        if (result.status != 0) {
            outcome.failure = GradleFailure::report(result.status, result.signal, outcome.output,
                                                    GradleFailure::describe(executable, target.gradleRootPath),
                                                    target.gradleRootPath);
            return outcome;
        }
        outcome.entries =
            AndroidDependencyInspector::parseDependencyTree(outcome.output, configuration, &outcome.unresolved);
        outcome.index = DependencyListIndex::of(outcome.entries);
        outcome.graph = DependencyGraph::parse(outcome.output, configuration);
        return outcome;
    });
    const Outcome<GradleRunOutcome> outcome = co_await running;
    if (!guard.ownerAlive()) co_return;
    if (m_gradleRun == control)
        m_gradleRun.reset();
    DependencyPlatformState &android = m_owner.m_android;
    if (!guard.stillCurrent()) {
        // The panel is free again for the module now shown, and says nothing of the other one.
        android.resolveMessage.clear();
        android.isResolving = false;
        Q_EMIT m_owner.changed();
        co_return;
    }
    if (!outcome || outcome->failure) {
        const QString description = outcome ? *outcome->failure : outcome.errorText();
        android.errorText = tr("Gradle 실행 실패: %1").arg(description);
        // The status line says why in the user's words: Gradle's reason and what to do, not the
        // end of its output, where a JVM banner and "FAILURE" stood above a cut.
        android.resolveMessage = android.errorText;
        android.isResolving = false;
        Q_EMIT m_owner.changed();
        co_return;
    }
    android.resolvedEntries = outcome->entries;
    m_owner.m_resolvedIndex = outcome->index;
    android.graph = outcome->graph;
    ++m_graphRevision;
    android.resolvedConfiguration = configuration;
    android.hasResolved = true;
    m_resolvedProject = resolvedProjectKey(target.gradleRootPath, GradleText::trimColons(target.module));
    m_resolvedFrom = declared;
    m_owner.scans().startNativeScan(target.gradleRootPath, target.module);
    const auto direct = std::count_if(outcome->entries.cbegin(), outcome->entries.cend(), [](const ProjectDependency &entry) {
        return entry.kind != ProjectDependency::Kind::transitive;
    });
    const auto transitive = outcome->entries.size() - direct;
    QString message = tr("완료 · %1 · 직접 %2 · 전이 %3").arg(configuration).arg(direct).arg(transitive);
    if (outcome->entries.isEmpty())
        message += tr(" · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.\n") + lastCharacters(outcome->output, 1200);
    // Gradle ends the task with 0 when it could not resolve a library: the tree shows what it
    // did resolve, and the run is told as failed, with what it could not get.
    if (!outcome->unresolved.isEmpty()) {
        const QStringList &unresolved = outcome->unresolved;
        QString libraries = unresolved.mid(0, unresolvedShown).join(QStringLiteral(", "));
        if (unresolved.size() > unresolvedShown)
            //: %1 is the first libraries, joined by ", ".
            libraries = tr("%1 외 %n개", nullptr, int(unresolved.size() - unresolvedShown)).arg(libraries);
        //: %1 is the configuration, %2 the libraries Gradle could not resolve, %3 and %4 the counts of the rest.
        message = tr("해석 실패 · %1 · Gradle 이 %n개를 받지 못했습니다: %2 · 프로젝트의 저장소(repositories)와 "
                     "네트워크를 확인하세요 · 직접 %3 · 전이 %4",
                     nullptr, int(unresolved.size()))
                      .arg(configuration, libraries, QString::number(direct), QString::number(transitive));
        android.errorText = message;
    }
    android.resolveMessage = message;
    android.isResolving = false;
    Q_EMIT m_owner.changed();
}

QString DependencyGradleTree::resolvedProjectKey(const QString &root, const QString &module) {
    return QDir::cleanPath(root) + QChar(0) + module;
}

void DependencyGradleTree::declarationsRead(const QString &root, const QString &module) {
    if (root.isEmpty() || module.isEmpty()) {
        m_resolvedProject.clear();
        return;
    }
    // Coming back to the tab or saving a README reads the build files again; the Gradle run's
    // tree still belongs to them while the project and module are the same and no declaration
    // changed.
    DependencyPlatformState &android = m_owner.m_android;
    if (m_resolvedProject.isEmpty() ||
        (m_resolvedProject == resolvedProjectKey(root, module) && android.dependencies == m_resolvedFrom))
        return;
    m_resolvedProject.clear();
    m_resolvedFrom.clear();
    android.resolvedEntries.clear();
    android.resolvedConfiguration.clear();
    android.hasResolved = false;
    android.graph = {};
    if (!android.isResolving) android.resolveMessage.clear();
    ++m_graphRevision;
}

void DependencyGradleTree::dropStaleGraphCaches() {
    if (m_graphRevision == m_graphCacheRevision)
        return;
    m_graphCacheRevision = m_graphRevision;
    m_pathsCache.clear();
    m_subtreeCache.clear();
    m_sharedCache.clear();
}

QList<QStringList> DependencyGradleTree::graphPaths(const QString &node) {
    dropStaleGraphCaches();
    if (auto it = m_pathsCache.constFind(node); it != m_pathsCache.cend())
        return it.value();
    QList<QStringList> paths = m_owner.m_android.graph.paths(node, pathLimit);
    sortPathsByLength(paths);
    m_pathsCache.insert(node, paths);
    return paths;
}

QList<DependencyGraph::TreeRow> DependencyGradleTree::graphSubtree(const QString &node) {
    dropStaleGraphCaches();
    if (auto it = m_subtreeCache.constFind(node); it != m_subtreeCache.cend())
        return it.value();
    return m_subtreeCache.insert(node, m_owner.m_android.graph.subtree(node, subtreeLimit)).value();
}

QHash<QString, QStringList> DependencyGradleTree::graphShared(const QString &node) {
    dropStaleGraphCaches();
    if (auto it = m_sharedCache.constFind(node); it != m_sharedCache.cend())
        return it.value();
    return m_sharedCache.insert(node, m_owner.m_android.graph.sharedDependencies(node)).value();
}
