#include "dependencies/DependencyController.h"

#include "android/GradleFailure.h"
#include "android/GradleLauncher.h"
#include "android/GradleText.h"
#include "android/DependencyTreeParser.h"
#include "android/ModuleDependencyScan.h"
#include "base/SearchQuery.h"
#include "dependencies/ios/IOSDependencyScan.h"
#include "dependencies/update/GradleVersionRewrite.h"
#include "dependencies/update/SwiftPackageUpdate.h"
#include "dependencymodel/DependencyReport.h"
#include "hosttools/HostTools.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"
#include "platform/UrlCredentials.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QScopedValueRollback>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {

// What the native scan remembers of an archive it read (size, modification time): when the
// file changes, its verdict no longer holds.
QPair<qint64, qint64> stampOf(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {-1, 0};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

struct NativeScanOutcome {
    AndroidNativeScan::ProjectInfo info;
    QHash<QString, AndroidNativeScan::Result> results;
};

struct GradleRunOutcome {
    QList<ProjectDependency> entries;
    DependencyListIndex index;
    DependencyGraph graph;
    QString output;
    std::optional<QString> failure; // the report of a run that ended with a status other than 0
};

QString lastCharacters(const QString &text, qsizetype count) {
    return text.size() > count ? text.right(count) : text;
}

} // namespace

DependencyController::Services DependencyController::Services::standard(const HostTools &host) {
    Services services;
    services.host = host;
    services.scanIOS = [](const QString &path, bool isWorkspace, QStringList *refusals) {
        return IOSDependencyInspector::scan(path, isWorkspace, refusals);
    };
    services.scanAndroid = [](const QString &root, const QString &module) {
        return AndroidDependencyInspector::scanModule(root, module);
    };
    services.timers = Timers::system();
    services.gradleExecutable = [host](const QString &root) { return APKArchiveExporter::gradleExecutable(root, host); };
    services.updateSwiftPackage = [](const ProjectDependency &dependency, const LatestVersionInfo &target,
                                     const LibraryTarget &project) {
        const QString root = project.projectFolderPath.isEmpty() ? QFileInfo(project.projectFilePath).absolutePath()
                                                                 : project.projectFolderPath;
        return DependencyUpdater::updateSwiftPackage(dependency, target, root, project.projectFilePath,
                                                     project.isWorkspace, project.scheme, true);
    };
    services.updateGradle = [](const ProjectDependency &dependency, const LatestVersionInfo &target,
                               const LibraryTarget &project) {
        return DependencyUpdater::updateGradleDeclaration(dependency, target, project.gradleRootPath);
    };
    return services;
}

DependencyController::DependencyController(QObject *parent) : DependencyController(Services::standard(), parent) {}

DependencyController::DependencyController(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_versionService(std::make_shared<const DependencyVersionService>(m_services.lookup)) {
    if (!m_services.timers)
        m_services.timers = Timers::system();
    connect(&m_native, &AndroidNativeScanState::changed, this, [this] {
        if (!m_nativeChangeSaidByCaller) Q_EMIT changed();
    });
}

DependencyController::~DependencyController() {
    // Work still running must not outlive what it reports to.
    for (auto &[platform, token] : m_latestTasks)
        if (token)
            token->cancel();
    if (m_pendingFlush)
        m_pendingFlush->cancel();
    if (m_gradleRun)
        m_gradleRun->cancel();
}

QString DependencyController::groupModeRaw(GroupMode mode) {
    return mode == GroupMode::byKind ? QStringLiteral("종류별") : QStringLiteral("폴더별");
}

QString DependencyController::groupModeTitle(GroupMode mode) {
    return mode == GroupMode::byKind ? tr("종류별") : tr("폴더별");
}

std::optional<DependencyController::GroupMode> DependencyController::groupModeFromRaw(const QString &raw) {
    for (const GroupMode mode : {GroupMode::byKind, GroupMode::byFolder})
        if (groupModeRaw(mode) == raw)
            return mode;
    return std::nullopt;
}

AppPlatform DependencyController::platformOf(ProjectDependency::Kind kind) {
    using Kind = ProjectDependency::Kind;
    switch (kind) {
    case Kind::gradle:
    case Kind::localArchive:
    case Kind::gradlePlugin:
    case Kind::internalModule:
    case Kind::transitive:
        return AppPlatform::android;
    default:
        return AppPlatform::ios;
    }
}

DependencyPlatformState DependencyController::state(AppPlatform platform) const {
    return platform == AppPlatform::ios ? m_ios : m_android;
}

void DependencyController::setState(AppPlatform platform, DependencyPlatformState state) {
    stateRef(platform) = std::move(state);
    Q_EMIT changed();
}

void DependencyController::setShowsResolved(bool shows) {
    m_android.hasResolved = shows;
    Q_EMIT changed();
}

void DependencyController::setSearchText(const QString &text) {
    m_searchText = text;
    Q_EMIT changed();
}

void DependencyController::setKindFilter(std::optional<ProjectDependency::Kind> kind) {
    m_kindFilter = kind;
    Q_EMIT changed();
}

void DependencyController::setGroupMode(GroupMode mode) {
    m_groupMode = mode;
    Q_EMIT changed();
}

void DependencyController::setNativeScans(QHash<QString, AndroidNativeScan::Result> scans) {
    m_nativeSummaryCache.clear();
    m_native.setNativeScans(std::move(scans));
}

namespace {

// Hands on the first dependency of each lookup key not in seen, in list order; seen gains the keys.
template <typename Take>
void takeNewLookups(const QList<ProjectDependency> &dependencies, QSet<QString> &seen, Take take) {
    for (const ProjectDependency &dependency : dependencies) {
        std::optional<QString> key = dependency.lookupKey();
        if (!key || seen.contains(*key))
            continue;
        seen.insert(*key);
        take(std::move(*key), dependency);
    }
}

} // namespace

QList<QPair<QString, ProjectDependency>> DependencyController::lookupPairs(const QList<ProjectDependency> &dependencies,
                                                                           QSet<QString> &seen) {
    QList<QPair<QString, ProjectDependency>> pairs;
    takeNewLookups(dependencies, seen,
                   [&](QString key, const ProjectDependency &dependency) { pairs.append({std::move(key), dependency}); });
    return pairs;
}

QList<ProjectDependency> DependencyController::lookupDependencies(const QList<ProjectDependency> &dependencies,
                                                                  QSet<QString> &seen) {
    QList<ProjectDependency> result;
    takeNewLookups(dependencies, seen, [&](QString, const ProjectDependency &dependency) { result.append(dependency); });
    return result;
}

DependencyController::LookupTally DependencyController::lookupTally(AppPlatform platform) const {
    const DependencyPlatformState &current = platform == AppPlatform::ios ? m_ios : m_android;
    // The same candidates as lookupCandidates(), counted where they stand: the header counts
    // them after every Gradle run of two thousand libraries, from the keys its lists were read
    // with.
    LookupTally tally;
    const auto count = [&](const DependencyListIndex &index, const QSet<QString> *counted) {
        for (const QString &key : index.distinctLookupKeys) {
            if (counted && counted->contains(key)) continue;
            ++tally.candidates;
            const auto answer = m_latest.constFind(key);
            if (answer == m_latest.cend())
                ++tally.unchecked;
            else if (answer->unreachable)
                ++tally.unreachable;
        }
    };
    const DependencyListIndex &declared = declaredIndex(platform);
    count(declared, nullptr);
    if (platform == AppPlatform::android && current.hasResolved) count(listedIndex(platform), &declared.lookupKeySet);
    return tally;
}

void DependencyController::sortPathsByLength(QList<QStringList> &paths) {
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QStringList &a, const QStringList &b) { return a.size() < b.size(); });
}

// --- Project scans ---------------------------------------------------------------------------

void DependencyController::scanIOS(const QString &projectPath, bool isWorkspace) {
    DOVENRIK_ASSERT_GUI_THREAD();
    forgetReadmeFolders();
    const ResultGuard guard(this, m_iosGeneration);
    if (m_latestProjectKeys.find(AppPlatform::ios) == m_latestProjectKeys.end() ||
        m_latestProjectKeys[AppPlatform::ios] != projectPath) {
        m_latestProjectKeys[AppPlatform::ios] = projectPath;
        cancelLatestLookup(AppPlatform::ios);
    }
    if (projectPath.isEmpty()) {
        setState(AppPlatform::ios, {});
        return;
    }
    m_ios.isLoading = true;
    m_ios.errorText.clear();
    Q_EMIT changed();
    struct Scanned {
        QList<ProjectDependency> dependencies;
        DependencyListIndex index;
        QStringList refusals;
    };
    runOffThread([scan = m_services.scanIOS, projectPath, isWorkspace] {
        Scanned scanned;
        scanned.dependencies = scan(projectPath, isWorkspace, &scanned.refusals);
        scanned.index = DependencyListIndex::of(scanned.dependencies);
        return scanned;
    }).then(this, [this, guard, projectPath](const Outcome<Scanned> &outcome) {
            if (!guard.stillCurrent())
                return;
            m_ios.dependencies = outcome ? outcome->dependencies : QList<ProjectDependency>();
            if (outcome) m_declaredIndexes[AppPlatform::ios] = outcome->index;
            m_ios.refusedFiles = outcome ? outcome->refusals : QStringList();
            m_ios.projectLabel = QFileInfo(projectPath).fileName();
            m_ios.isLoading = false;
            Q_EMIT changed();
        });
}

void DependencyController::scanAndroid(const QString &projectPath, const QString &givenModule) {
    DOVENRIK_ASSERT_GUI_THREAD();
    forgetReadmeFolders();
    // The forms and stored choices name a module with or without Gradle's leading ":"; the label,
    // the scan and the native scan all use the bare name.
    const QString module = GradleText::trimColons(givenModule);
    const ResultGuard guard(this, m_androidGeneration);
    if (m_latestProjectKeys.find(AppPlatform::android) == m_latestProjectKeys.end() ||
        m_latestProjectKeys[AppPlatform::android] != projectPath) {
        m_latestProjectKeys[AppPlatform::android] = projectPath;
        cancelLatestLookup(AppPlatform::android);
    }
    m_androidModuleKey = module;
    if (projectPath.isEmpty() || module.isEmpty()) {
        // A Gradle run still going keeps its flag; its end is reported as usual.
        DependencyPlatformState empty;
        empty.isResolving = m_android.isResolving;
        empty.resolveMessage = m_android.isResolving ? m_android.resolveMessage : QString();
        m_resolvedProject.clear();
        setState(AppPlatform::android, std::move(empty));
        return;
    }
    m_android.isLoading = true;
    m_android.errorText.clear();
    Q_EMIT changed();
    runOffThread([scan = m_services.scanAndroid, projectPath, module] {
        return DependencyListIndex::of(scan(projectPath, module));
    }).then(this, [this, guard, projectPath, module](const Outcome<DependencyListIndex> &outcome) {
            if (!guard.stillCurrent())
                return;
            m_android.dependencies = outcome ? outcome->source : QList<ProjectDependency>();
            if (outcome) m_declaredIndexes[AppPlatform::android] = *outcome;
            m_android.projectLabel = QFileInfo(projectPath).fileName() + QStringLiteral(" · :") + module;
            m_android.isLoading = false;
            // Coming back to the tab or saving a README reads the build files again; the Gradle
            // run's tree still belongs to them while the project and module are the same and no
            // declaration changed. An update rewrote one: the tree shows the old version as
            // resolved until Gradle runs again.
            if (!m_resolvedProject.isEmpty() && (m_resolvedProject != resolvedProjectKey(projectPath, module) ||
                                                 m_android.dependencies != m_resolvedFrom)) {
                m_resolvedProject.clear();
                m_resolvedFrom.clear();
                m_android.resolvedEntries.clear();
                m_android.resolvedConfiguration.clear();
                m_android.hasResolved = false;
                m_android.graph = {};
                if (!m_android.isResolving) m_android.resolveMessage.clear();
                ++m_graphRevision;
            }
            startNativeScan(projectPath, module);
            Q_EMIT changed();
        });
}

// --- 16 KB native-library scan ---------------------------------------------------------------

std::optional<QString> DependencyController::nativeScanKey(const ProjectDependency &dependency) const {
    return m_native.nativeScanKey(dependency);
}

std::optional<NativePageSizeBadge> DependencyController::nativePageSizeSummary(const ProjectDependency &dependency) const {
    return nativePageSizeSummary(nativeScanKey(dependency));
}

std::optional<NativePageSizeBadge> DependencyController::nativePageSizeSummary(const std::optional<QString> &key) const {
    if (!key)
        return std::nullopt;
    const auto result = m_native.nativeScans().constFind(*key);
    if (result == m_native.nativeScans().cend())
        return std::nullopt;
    if (auto cached = m_nativeSummaryCache.constFind(*key); cached != m_nativeSummaryCache.cend())
        return cached.value();
    const std::optional<NativePageSizeBadge> badge = nativePageSizeBadge(result->libraries);
    m_nativeSummaryCache.insert(*key, badge);
    return badge;
}

void DependencyController::startNativeScan(const QString &projectPath, const QString &module) {
    DOVENRIK_ASSERT_GUI_THREAD();
    // The scan starts with a list just read or resolved, which the caller announces in the same
    // turn: a change of its own would have every page that shows the list worded twice, and on
    // thousands of libraries each wording is a frame or more.
    const QScopedValueRollback sayItOnce(m_nativeChangeSaidByCaller, true);
    const ResultGuard guard(this, m_nativeGeneration);
    if (projectPath.isEmpty() || module.isEmpty()) {
        m_native.setAndroidProjectInfo(std::nullopt);
        return;
    }
    m_native.setScanningNative(true);
    const QString cacheFolder = m_services.gradleModulesCache;
    // Which archives the libraries name is worked out aside too: the lists hold thousands.
    runOffThread([projectPath, module, declared = m_android.dependencies, resolved = m_android.resolvedEntries,
                  stored = m_native.nativeScans(), cacheFolder, host = m_services.host,
                  stamps = m_nativeStamps]() mutable {
        NativeScanOutcome outcome;
        outcome.info = AndroidNativeScan::projectInfo(projectPath, module, host);
        QSet<QString> keys;
        for (const QList<ProjectDependency> *list : {&declared, &resolved})
            for (const ProjectDependency &dependency : *list)
                if (const std::optional<QString> key = AndroidNativeScan::dependencyFiles(dependency))
                    keys.insert(*key);
        QStringList toScan;
        for (const QString &key : std::as_const(keys)) {
            const auto known = stored.constFind(key);
            // Archives read before are read again only for a change of size or time.
            if (known == stored.cend() || known->missing || known->error || stampOf(known->archivePath) != stamps.value(key))
                toScan.append(key);
        }
        const QString cache = cacheFolder.isEmpty() ? AndroidNativeScan::gradleModulesCache() : cacheFolder;
        outcome.results = AndroidNativeScan::scanKeys(toScan, cache);
        return outcome;
    }).then(this, [this, guard](const Outcome<NativeScanOutcome> &outcome) {
        if (!guard.stillCurrent())
            return;
        if (outcome) {
            for (auto it = outcome->results.cbegin(); it != outcome->results.cend(); ++it)
                m_nativeStamps.insert(it.key(), stampOf(it->archivePath));
            m_nativeSummaryCache.clear();
            m_native.finishScan(outcome->info, outcome->results);
        } else {
            m_native.setScanningNative(false);
        }
    });
}

// --- Gradle dependency tree ------------------------------------------------------------------

QStringList DependencyController::gradleDependencyArguments(const QString &module, const QString &configuration) {
    const QString path = module.startsWith(QLatin1Char(':')) ? module : QLatin1Char(':') + module;
    return {path + QStringLiteral(":dependencies"), QStringLiteral("--configuration"), configuration,
            QStringLiteral("--console=plain"), QStringLiteral("-q")};
}

QString DependencyController::gradleCommandText(const QString &module, const QString &configuration) {
    return QStringLiteral("gradlew :%1:dependencies --configuration %2").arg(module, configuration);
}

void DependencyController::startGradleRun(const LibraryTarget &target) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (target.gradleRootPath.isEmpty() || target.module.isEmpty() || m_android.isResolving)
        return;
    const QString configuration =
        AndroidDependencyInspector::runtimeClasspathConfiguration(target.flavor, target.buildType);
    m_android.isResolving = true;
    m_android.resolveMessage = tr("gradlew :%1:dependencies --configuration %2 실행 중…").arg(target.module, configuration);
    m_android.errorText.clear();
    Q_EMIT changed();
    runGradleDependencies(target, configuration);
}

void DependencyController::cancelGradleRun() {
    if (m_gradleRun)
        m_gradleRun->cancel();
}

QStringList DependencyController::androidListTarget() const {
    const auto project = m_latestProjectKeys.find(AppPlatform::android);
    return {project == m_latestProjectKeys.end() ? QString() : project->second, m_androidModuleKey};
}

QCoro::Task<void> DependencyController::runGradleDependencies(LibraryTarget target, QString configuration) {
    // The tree is the module's it was read from: once the list shows another project or module,
    // it is neither stored there nor scanned for native libraries.
    const ResultGuard guard = ResultGuard(this).whileSame([this] { return androidListTarget(); });
    const QList<ProjectDependency> declared = m_android.dependencies;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    m_gradleRun = control;
    auto running = runOffThread([target, configuration, control, launcher = m_services.gradleExecutable,
                                 limit = m_services.gradleTimeLimit] {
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
            outcome.failure = GradleFailure::report(result.status, outcome.output,
                                                    GradleFailure::describe(executable, target.gradleRootPath),
                                                    target.gradleRootPath);
            return outcome;
        }
        outcome.entries = AndroidDependencyInspector::parseDependencyTree(outcome.output, configuration);
        outcome.index = DependencyListIndex::of(outcome.entries);
        outcome.graph = DependencyGraph::parse(outcome.output, configuration);
        return outcome;
    });
    const Outcome<GradleRunOutcome> outcome = co_await running;
    if (!guard.ownerAlive()) co_return;
    if (m_gradleRun == control)
        m_gradleRun.reset();
    if (!guard.stillCurrent()) {
        // The panel is free again for the module now shown, and says nothing of the other one.
        m_android.resolveMessage.clear();
        m_android.isResolving = false;
        Q_EMIT changed();
        co_return;
    }
    if (!outcome || outcome->failure) {
        const QString description = outcome ? *outcome->failure : outcome.errorText();
        m_android.errorText = tr("Gradle 실행 실패: %1").arg(description);
        // The status line says why in the user's words: Gradle's reason and what to do, not the
        // end of its output, where a JVM banner and "FAILURE" stood above a cut.
        m_android.resolveMessage = m_android.errorText;
        m_android.isResolving = false;
        Q_EMIT changed();
        co_return;
    }
    m_android.resolvedEntries = outcome->entries;
    m_resolvedIndex = outcome->index;
    m_android.graph = outcome->graph;
    ++m_graphRevision;
    m_android.resolvedConfiguration = configuration;
    m_android.hasResolved = true;
    m_resolvedProject = resolvedProjectKey(target.gradleRootPath, GradleText::trimColons(target.module));
    m_resolvedFrom = declared;
    startNativeScan(target.gradleRootPath, target.module);
    const auto direct = std::count_if(outcome->entries.cbegin(), outcome->entries.cend(), [](const ProjectDependency &entry) {
        return entry.kind != ProjectDependency::Kind::transitive;
    });
    const auto transitive = outcome->entries.size() - direct;
    QString message = tr("완료 · %1 · 직접 %2 · 전이 %3").arg(configuration).arg(direct).arg(transitive);
    if (outcome->entries.isEmpty())
        message += tr(" · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.\n") + lastCharacters(outcome->output, 1200);
    m_android.resolveMessage = message;
    m_android.isResolving = false;
    Q_EMIT changed();
}

QString DependencyController::resolvedProjectKey(const QString &root, const QString &module) {
    return QDir::cleanPath(root) + QChar(0) + module;
}

void DependencyController::dropStaleGraphCaches() {
    if (m_graphRevision == m_graphCacheRevision)
        return;
    m_graphCacheRevision = m_graphRevision;
    m_pathsCache.clear();
    m_subtreeCache.clear();
    m_sharedCache.clear();
}

QList<QStringList> DependencyController::graphPaths(const QString &node) {
    dropStaleGraphCaches();
    if (auto it = m_pathsCache.constFind(node); it != m_pathsCache.cend())
        return it.value();
    QList<QStringList> paths = m_android.graph.paths(node, pathLimit);
    sortPathsByLength(paths);
    m_pathsCache.insert(node, paths);
    return paths;
}

QList<DependencyGraph::TreeRow> DependencyController::graphSubtree(const QString &node) {
    dropStaleGraphCaches();
    if (auto it = m_subtreeCache.constFind(node); it != m_subtreeCache.cend())
        return it.value();
    return m_subtreeCache.insert(node, m_android.graph.subtree(node, subtreeLimit)).value();
}

QHash<QString, QStringList> DependencyController::graphShared(const QString &node) {
    dropStaleGraphCaches();
    if (auto it = m_sharedCache.constFind(node); it != m_sharedCache.cend())
        return it.value();
    return m_sharedCache.insert(node, m_android.graph.sharedDependencies(node)).value();
}

// --- Visible list and copy -------------------------------------------------------------------

const QList<ProjectDependency> &DependencyController::listedDependencies(AppPlatform platform) const {
    const DependencyPlatformState &current = platform == AppPlatform::ios ? m_ios : m_android;
    return platform == AppPlatform::android && current.hasResolved ? current.resolvedEntries : current.dependencies;
}

QList<ProjectDependency> DependencyController::visibleDependencies(AppPlatform platform) const {
    const QList<ProjectDependency> &source = listedDependencies(platform);
    QList<ProjectDependency> visible;
    for (const qsizetype index : visibleIndexes(platform))
        visible.append(source.at(index));
    return visible;
}

QList<qsizetype> DependencyController::visibleIndexes(AppPlatform platform) const {
    const QList<ProjectDependency> &source = listedDependencies(platform);
    qsizetype start = 0;
    qsizetype end = m_searchText.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(m_searchText.at(start)))
        ++start;
    while (end > start && blank(m_searchText.at(end - 1)))
        --end;
    const SearchQuery query(QStringView(m_searchText).mid(start, end - start));
    const std::optional<QString> kindTitle =
        m_kindFilter ? std::optional<QString>(ProjectDependency::title(*m_kindFilter)) : std::nullopt;
    static const SearchTexts none;
    const SearchTexts &texts = query.isEmpty() ? none : searchTexts(platform);
    QList<qsizetype> visible;
    for (qsizetype index = 0; index < source.size(); ++index) {
        if (kindTitle && *kindTitle != ProjectDependency::title(source.at(index).kind))
            continue;
        if (query.isEmpty() || std::ranges::any_of(texts.folded.at(index),
                                                   [&](const QString &text) { return query.foundInFolded(text); }))
            visible.append(index);
    }
    return visible;
}

DependencyListIndex DependencyListIndex::of(const QList<ProjectDependency> &list) {
    DependencyListIndex index;
    index.source = list;
    index.nameOrder = DependencyReport::nameOrder(list);
    index.ids.reserve(list.size());
    index.lookupKeys.reserve(list.size());
    index.nativeKeys.reserve(list.size());
    for (const ProjectDependency &dependency : list) {
        index.ids.append(dependency.id());
        const std::optional<QString> key = dependency.lookupKey();
        index.lookupKeys.append(key);
        if (key && !index.lookupKeySet.contains(*key)) {
            index.lookupKeySet.insert(*key);
            index.distinctLookupKeys.append(*key);
        }
        index.nativeKeys.append(AndroidNativeScan::dependencyFiles(dependency));
    }
    return index;
}

const DependencyListIndex &DependencyController::indexOf(DependencyListIndex &slot,
                                                         const QList<ProjectDependency> &list) const {
    if (!slot.indexes(list)) slot = DependencyListIndex::of(list);
    return slot;
}

const DependencyListIndex &DependencyController::declaredIndex(AppPlatform platform) const {
    return indexOf(m_declaredIndexes[platform], stateRefConst(platform).dependencies);
}

const DependencyListIndex &DependencyController::listedIndex(AppPlatform platform) const {
    if (platform == AppPlatform::android && m_android.hasResolved)
        return indexOf(m_resolvedIndex, m_android.resolvedEntries);
    return declaredIndex(platform);
}

const DependencyController::SearchTexts &DependencyController::searchTexts(AppPlatform platform) const {
    const QList<ProjectDependency> &source = listedDependencies(platform);
    const bool lookingUp = !m_progress.empty();
    SearchTexts &kept = m_searchTexts[platform];
    if (kept.source.isSharedWith(source) && kept.source.size() == source.size() && kept.latest.isSharedWith(m_latest) &&
        kept.lookingUp == lookingUp)
        return kept;
    kept.source = source;
    kept.latest = m_latest;
    kept.lookingUp = lookingUp;
    kept.folded.clear();
    kept.folded.reserve(source.size());
    for (const ProjectDependency &dependency : source)
        // The location as the list shows it: a password in a repository address is never found.
        kept.folded.append({SearchQuery::folded(dependency.name),
                            SearchQuery::folded(UrlCredentials::masked(dependency.detail)),
                            SearchQuery::folded(dependency.version), SearchQuery::folded(dependency.source),
                            SearchQuery::folded(latestText(dependency).value_or(QString()))});
    return kept;
}

std::optional<DependencyGraph> DependencyController::shownGraph(AppPlatform platform) const {
    if (platform == AppPlatform::ios || !m_android.hasResolved || m_android.graph.children.isEmpty())
        return std::nullopt;
    return m_android.graph;
}

QHash<QString, QString> DependencyController::latestTextsByID(const QList<ProjectDependency> &dependencies) const {
    QHash<QString, QString> texts;
    for (const ProjectDependency &dependency : dependencies) {
        const std::optional<QString> key = dependency.lookupKey();
        if (!key)
            continue;
        const auto answer = m_latest.constFind(*key);
        if (answer == m_latest.cend() || answer->error || !answer->info)
            continue;
        if (const std::optional<QString> text = latestText(dependency))
            texts.insert(dependency.id(), *text);
    }
    return texts;
}

void DependencyController::copyList(const QList<ProjectDependency> &dependencies, const QString &title, bool markdown) {
    const QString text = markdown ? DependencyReport::markdownTable(dependencies, title, latestTextsByID(dependencies))
                                  : DependencyReport::plainText(dependencies);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    m_copiedToast = true;
    Q_EMIT changed();
    m_services.timers->after(copiedNoticeTime, this, [this] {
        m_copiedToast = false;
        Q_EMIT changed();
    });
}
