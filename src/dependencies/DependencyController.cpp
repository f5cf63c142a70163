#include "dependencies/DependencyController.h"

#include "android/GradleLauncher.h"
#include "android/ModuleDependencyScan.h"
#include "android/AndroidNativeScan.h"
#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/ios/IOSDependencyScan.h"
#include "dependencies/update/GradleVersionRewrite.h"
#include "dependencies/update/SwiftPackageUpdate.h"
#include "dependencymodel/DependencyReport.h"
#include "hosttools/HostTools.h"
#include "platform/UrlCredentials.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <array>

// The texts a search looks in, folded once per listed library for as long as the list, the
// answers and whether a look-up runs stay: a keystroke then folds only the query.
struct DependencyController::SearchTexts {
    QList<ProjectDependency> source;
    QHash<QString, DependencyLookups::LatestAnswer> latest;
    bool lookingUp = false;
    QList<std::array<QString, 5>> folded;
};

DependencyController::Services DependencyController::Services::standard(const HostTools &host) {
    Services services;
    services.host = host;
    services.scanIOS = [](const QString &path, bool isWorkspace, QStringList *refusals) {
        return IOSDependencyInspector::scan(path, isWorkspace, refusals);
    };
    services.scanAndroid = [](const QString &root, const QString &module, QStringList *refusals) {
        return AndroidDependencyInspector::scanModule(root, module, refusals);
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
    : QObject(parent), m_services(std::move(services)) {
    if (!m_services.timers)
        m_services.timers = Timers::system();
    m_scans = std::make_unique<DependencyScans>(*this);
    m_gradleTree = std::make_unique<DependencyGradleTree>(*this);
    m_lookups = std::make_unique<DependencyLookups>(*this);
    m_updates = std::make_unique<DependencyUpdates>(*this);
    m_readme = std::make_unique<DependencyReadme>(*this);
}

DependencyController::~DependencyController() {
    // Work still running must not outlive what it reports to; it is stopped while every part
    // it may report to is still there.
    m_lookups->abandon();
    m_gradleTree->cancelGradleRun();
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
    const SearchQuery query(TextRules::trimmed(QStringView(m_searchText), TextRules::TrimSet::spacesAndTabs));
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
    const DependencyLookups &lookups = *m_lookups;
    const bool lookingUp = !lookups.latestProgress().empty();
    std::unique_ptr<SearchTexts> &slot = m_searchTexts[platform];
    if (!slot) slot = std::make_unique<SearchTexts>();
    SearchTexts &kept = *slot;
    if (kept.source.isSharedWith(source) && kept.source.size() == source.size() &&
        kept.latest.isSharedWith(lookups.latest()) && kept.lookingUp == lookingUp)
        return kept;
    kept.source = source;
    kept.latest = lookups.latest();
    kept.lookingUp = lookingUp;
    kept.folded.clear();
    kept.folded.reserve(source.size());
    for (const ProjectDependency &dependency : source)
        // The location as the list shows it: a password in a repository address is never found.
        kept.folded.append({SearchQuery::folded(dependency.name),
                            SearchQuery::folded(UrlCredentials::masked(dependency.detail)),
                            SearchQuery::folded(dependency.version), SearchQuery::folded(dependency.source),
                            SearchQuery::folded(lookups.latestText(dependency).value_or(QString()))});
    return kept;
}

void DependencyController::copyList(const QList<ProjectDependency> &dependencies, const QString &title, bool markdown) {
    const QString text =
        markdown ? DependencyReport::markdownTable(dependencies, title, m_lookups->latestTextsByID(dependencies))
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
