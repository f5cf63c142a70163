#include "dependencies/views/DependencyListSnapshot.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyScans.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

DependencyListSnapshots::DependencyListSnapshots(AppPlatform platform, DependencyController &controller,
                                                 std::function<QString(const QString &path)> folderName,
                                                 std::function<QString()> projectRoot, QObject *context)
    : m_platform(platform), m_controller(controller), m_folderName(std::move(folderName)),
      m_projectRoot(std::move(projectRoot)), m_context(context) {}

bool DependencyListSnapshots::sameGraph(const std::optional<DependencyGraph> &a, const std::optional<DependencyGraph> &b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->children.isSharedWith(b->children) && a->parents.isSharedWith(b->parents) &&
                  a->descendants.isSharedWith(b->descendants) && a->versions.isSharedWith(b->versions));
}

bool DependencyListSnapshots::Inputs::sameAs(const Inputs &other) const {
    return source.isSharedWith(other.source) && searchText == other.searchText && kindFilter == other.kindFilter &&
           byFolder == other.byFolder && latest.isSharedWith(other.latest) && progress == other.progress &&
           nativeScans.isSharedWith(other.nativeScans) && projectInfo == other.projectInfo &&
           sameGraph(graph, other.graph) && sidebarSelection == other.sidebarSelection &&
           projectRoot == other.projectRoot;
}

DependencyListSnapshots::Inputs DependencyListSnapshots::inputsNow(const DependencySidebarSelection &selection) const {
    const DependencyPlatformState &state = m_platform == AppPlatform::ios ? m_controller.ios() : m_controller.android();
    Inputs now;
    now.source = m_platform == AppPlatform::android && state.hasResolved ? state.resolvedEntries : state.dependencies;
    now.searchText = m_controller.searchText();
    now.kindFilter = m_controller.kindFilter();
    now.byFolder = m_controller.groupMode() == DependencyController::GroupMode::byFolder;
    now.latest = m_controller.lookups().latest();
    now.progress = m_controller.lookups().latestProgress();
    now.nativeScans = m_controller.scans().nativeScans();
    now.projectInfo = m_controller.scans().androidProjectInfo();
    now.graph = m_controller.gradleTree().shownGraph(m_platform);
    now.sidebarSelection = selection;
    now.projectRoot = m_projectRoot();
    return now;
}

const DependencyListSnapshot &DependencyListSnapshots::snapshot(const DependencySidebarSelection &selection) const {
    Inputs now = inputsNow(selection);
    if (!m_inputs || !m_inputs->sameAs(now)) {
        m_snapshot = compute(selection);
        m_inputs = std::move(now);
    }
    return m_snapshot;
}

const DependencyListSnapshots::ListedFacts &DependencyListSnapshots::listedFacts() const {
    const QList<ProjectDependency> &source = m_controller.listedDependencies(m_platform);
    const bool sameList = m_listedFacts && m_listedFacts->source.isSharedWith(source);
    if (sameList && m_listedFacts->latest.isSharedWith(m_controller.lookups().latest()) &&
        m_listedFacts->nativeScans.isSharedWith(m_controller.scans().nativeScans()))
        return *m_listedFacts;
    ListedFacts listed;
    listed.source = source;
    listed.latest = m_controller.lookups().latest();
    listed.nativeScans = m_controller.scans().nativeScans();
    // The order and the archive keys come with the list, worked out where it was read.
    const DependencyListIndex &index = m_controller.listedIndex(m_platform);
    if (sameList) {
        listed.nameRank = std::move(m_listedFacts->nameRank);
        listed.byName = std::move(m_listedFacts->byName);
        listed.byNameIDs = std::move(m_listedFacts->byNameIDs);
    } else {
        const QList<qsizetype> &order = index.nameOrder;
        listed.nameRank.resize(source.size());
        listed.byName.reserve(source.size());
        listed.byNameIDs.reserve(source.size());
        for (qsizetype place = 0; place < order.size(); ++place) {
            listed.nameRank[order.at(place)] = place;
            listed.byName.append(source.at(order.at(place)));
            listed.byNameIDs.append(index.ids.at(order.at(place)));
        }
    }
    const bool scanned = m_platform == AppPlatform::android && !listed.nativeScans.isEmpty();
    const QHash<QString, AndroidNativeScan::Result> &scans = m_controller.scans().nativeScans();
    const std::optional<QString> *key = nullptr;
    const DependencySidebar::NativeScan nativeScan =
        [&scans, &key](const ProjectDependency &) -> std::optional<AndroidNativeScan::Result> {
        if (!*key) return std::nullopt;
        const auto result = scans.constFind(**key);
        if (result == scans.cend()) return std::nullopt;
        return *result;
    };
    // Without answers nothing is newer, and without scans nothing is native: the facts are
    // the same for every library.
    const bool answered = !m_controller.lookups().latest().isEmpty();
    const DependencySidebar::NewerVersion hasNewer = [this](const ProjectDependency &dependency) {
        return m_controller.lookups().hasNewerVersion(dependency);
    };
    if (!answered && !scanned) {
        listed.facts = QList<DependencySidebar::LibraryFacts>(source.size());
        listed.badges = QList<std::optional<NativePageSizeBadge>>(source.size());
    } else {
        static const std::optional<QString> none;
        listed.facts.reserve(source.size());
        listed.badges.reserve(source.size());
        for (qsizetype place = 0; place < source.size(); ++place) {
            key = scanned ? &index.nativeKeys.at(place) : &none;
            listed.facts.append(DependencySidebar::factsOf(source.at(place), hasNewer, nativeScan));
            listed.badges.append(scanned ? m_controller.scans().nativePageSizeSummary(*key) : std::nullopt);
        }
    }
    m_listedFacts = std::move(listed);
    QTimer::singleShot(0, m_context, [this] { m_controller.prepareSearch(m_platform); });
    return *m_listedFacts;
}

DependencyListSnapshot DependencyListSnapshots::compute(const DependencySidebarSelection &selection) const {
    DependencyListSnapshot shot;
    const ListedFacts &listed = listedFacts();
    const QList<ProjectDependency> &source = listed.source;
    const QList<qsizetype> visible = m_controller.visibleIndexes(m_platform);
    // Without a search every library shows: the kept lists serve as they are, uncopied.
    const bool everything = visible.size() == source.size();
    QList<DependencySidebar::LibraryFacts> facts;
    if (everything) {
        shot.visible = source;
        facts = listed.facts;
    } else {
        shot.visible.reserve(visible.size());
        facts.reserve(visible.size());
        for (const qsizetype index : visible) {
            shot.visible.append(source.at(index));
            facts.append(listed.facts.at(index));
        }
    }
    for (const qsizetype index : visible)
        if (const std::optional<NativePageSizeBadge> &badge = listed.badges.at(index))
            shot.nativeBadges.insert(source.at(index).detail, *badge);
    const bool byFolder = m_controller.groupMode() == DependencyController::GroupMode::byFolder;
    const std::optional<DependencyGraph> graph = m_controller.gradleTree().shownGraph(m_platform);
    shot.hasGraph = graph.has_value();
    shot.graph = graph;
    shot.entries = DependencySidebar::sections(
        m_platform, shot.visible, facts, byFolder, m_folderName,
        m_controller.scans().androidProjectInfo(), std::nullopt);
    if (graph) {
        // Sorting and wording the direct libraries costs as much as the rest of the pass; a
        // search keeps them unless it changes which problem libraries are listed.
        QSet<QString> problems = DependencySidebar::problemDetails(shot.visible, facts);
        if (!m_directEntries || !sameGraph(m_directEntries->graph, graph) || m_directEntries->problems != problems)
            m_directEntries = DirectEntries{graph, problems, DependencySidebar::directEntries(*graph, problems)};
        shot.entries += m_directEntries->entries;
    }
    shot.selection = DependencySidebar::resolved(selection, shot.entries);
    if (everything && !DependencySidebar::narrows(shot.selection)) {
        shot.shown = listed.byName;
        return shot;
    }
    // The shown rows in name order, as the rank of each in the whole list says.
    QList<qsizetype> shown;
    for (const qsizetype index : visible)
        if (DependencySidebar::lists(shot.selection, source.at(index))) shown.append(index);
    std::sort(shown.begin(), shown.end(),
              [&](qsizetype a, qsizetype b) { return listed.nameRank.at(a) < listed.nameRank.at(b); });
    shot.shown.reserve(shown.size());
    for (const qsizetype index : shown)
        shot.shown.append(source.at(index));
    return shot;
}
