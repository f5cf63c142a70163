// The library screen's selected-library panes, the direct-dependency tree and the native
// overview: what sits under or in place of the table.
#include "dependencies/views/DependencyListView.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/views/DependencyRelationsPanel.h"
#include "dependencies/views/DependencyTable.h"
#include "dependencies/views/DependencyTreeRows.h"
#include "dependencies/views/VendorNotePane.h"
#include "ui/VeskLabel.h"

#include <QDir>
#include <QLayout>
#include <QPointer>

namespace {

// Shows host while something is to be shown in place of the table; when that changed, the view
// built for the old values goes and the answer is whether a new one is to be built.
template <typename Shown, typename View>
bool replacesView(QWidget *host, View *&view, std::optional<Shown> &before, const std::optional<Shown> &shown) {
    host->setVisible(shown.has_value());
    if (shown == before && (view != nullptr) == shown.has_value())
        return false;
    if (view) {
        view->hide();
        view->deleteLater();
    }
    view = nullptr;
    before = shown;
    return shown.has_value();
}

} // namespace

DependencyListView::DetailPane DependencyListView::detailPaneFor(const ProjectDependency &dependency) {
    if (dependency.vendorNote)
        return DetailPane::vendorNote;
    using Kind = ProjectDependency::Kind;
    switch (dependency.kind) {
    case Kind::swiftPackage:
    case Kind::gradle:
    case Kind::gradlePlugin:
    case Kind::transitive:
    case Kind::localArchive:
        return DetailPane::dependency;
    default:
        return DetailPane::none;
    }
}

QList<DetailLine> DependencyListView::nativeLibraryRows(const ProjectDependency &dependency) const {
    if (m_platform != AppPlatform::android)
        return {};
    const std::optional<QString> key = m_controller.scans().nativeScanKey(dependency);
    if (!key)
        return {};
    const auto result = m_controller.scans().nativeScans().constFind(*key);
    if (result != m_controller.scans().nativeScans().cend())
        return NativeLibraryRows::rows(result.value(), QDir::homePath());
    if (m_controller.scans().isScanningNative())
        return {DetailLine{tr("네이티브"), tr("확인 중…")}};
    return {};
}

void DependencyListView::refreshNotePane(const std::optional<ProjectDependency> &dependency) {
    const bool shows = dependency && detailPaneFor(*dependency) == DetailPane::vendorNote;
    const QString root = projectRootPath();
    // The pane is built again only when what it shows changed, so a text selected in it survives
    // the controller's other changes.
    const QString key = shows ? dependency->id() + QLatin1Char('\n') + root : QString();
    const std::optional<VendorNote> note = shows ? dependency->vendorNote : std::nullopt;
    const QList<DetailLine> nativeRows = shows ? nativeLibraryRows(*dependency) : QList<DetailLine>{};
    if (key == m_notePaneKey && note == m_notePaneNote && nativeRows == m_notePaneRows && (m_notePane != nullptr) == shows)
        return;
    // Its own close button may be the one asking; it goes once that click is handled.
    if (m_notePane) {
        m_notePane->hide();
        m_notePane->deleteLater();
    }
    m_notePane = nullptr;
    m_notePaneKey = key;
    m_notePaneNote = note;
    m_notePaneRows = nativeRows;
    m_noteHost->setVisible(shows);
    if (!shows)
        return;
    auto *pane = new VendorNotePane(*note, *dependency, root, nativeRows, m_noteHost);
    connect(pane, &VendorNotePane::closeRequested, this, [this] { selectDependency(std::nullopt); });
    m_noteHost->layout()->addWidget(pane);
    pane->show();
    m_notePane = pane;
}

DependencyDetailPane::Model DependencyListView::detailModel(const ProjectDependency &dependency, const Snapshot &shot) {
    DependencyDetailPane::Model model;
    model.platform = m_platform;
    model.dependency = dependency;
    model.status = m_controller.lookups().latestStatus(dependency);
    model.repository = dependency.repositoryURL();
    model.graph = shot.graph;
    model.hasResolved = m_controller.state(m_platform).hasResolved;
    model.projectRoot = projectRootPath();
    model.module = m_port.resolveTarget(m_platform).module;
    model.nativeRows = nativeLibraryRows(dependency);
    const DependencyUpdates &updates = m_controller.updates();
    const std::optional<QString> &updating = updates.updatingKey();
    model.isUpdating = updating == dependency.id();
    model.anotherUpdating = updating && !model.isUpdating;
    model.showsLog = updates.updateLogItemID() == dependency.id() && !updates.updateLog().isEmpty();
    if (model.showsLog) {
        model.updateLog = updates.updateLog();
        model.updateError = updates.updateError();
    }
    model.updateBlocked = updateBlockedReason(dependency);
    model.updateHelp = updateHelpText(dependency);
    if (DependencyDetailPane::showsRelations(model)) {
        model.paths = DependencyRelationsPanel::fromModule(m_controller.gradleTree().graphPaths(dependency.detail));
        model.subtree = m_controller.gradleTree().graphSubtree(dependency.detail);
        model.badges = shot.nativeBadges;
    }
    return model;
}

void DependencyListView::refreshDetailPane(const std::optional<ProjectDependency> &dependency, const Snapshot &shot) {
    std::optional<DependencyDetailPane::Model> model;
    if (dependency && detailPaneFor(*dependency) == DetailPane::dependency)
        model = detailModel(*dependency, shot);
    // Built again only when what it shows changed, so a text selected in it survives the
    // controller's other changes.
    if (model == m_detailModel && (m_detailPane != nullptr) == model.has_value())
        return;
    if (m_detailPane) {
        // Its own close or update button may be the one asking; it goes once the click is handled.
        m_detailPane->hide();
        m_detailPane->deleteLater();
    }
    m_detailPane = nullptr;
    m_detailModel = model;
    m_detailHost->setVisible(model.has_value());
    if (!model)
        return;
    auto *pane = new DependencyDetailPane(*model, m_detailHost);
    connect(pane, &DependencyDetailPane::closeRequested, this, [this] { selectDependency(std::nullopt); });
    connect(pane, &DependencyDetailPane::updateRequested, this, &DependencyListView::startUpdateOfSelection);
    connect(pane, &DependencyDetailPane::selectKey, this, &DependencyListView::selectDependencyAtLocation);
    m_detailHost->layout()->addWidget(pane);
    pane->show();
    m_detailPane = pane;
}

void DependencyListView::startUpdateOfSelection() {
    if (auto dependency = selectedDependency(snapshot()); dependency && !updateBlockedReason(*dependency))
        m_controller.updates().startUpdate(*dependency, m_port.resolveTarget(m_platform), m_platform);
}

void DependencyListView::refreshDirectTree(const Snapshot &shot) {
    const bool shows = shot.selection.which == DependencySidebarSelection::Case::direct && shot.graph;
    std::optional<DirectTreeShown> shown;
    if (shows) {
        shown = DirectTreeShown{shot.selection.text, *shot.graph, shot.nativeBadges};
        hideTableArea(); // the tree takes the place of the table and its panes
    }
    if (!replacesView(m_treeHost, m_directTree, m_directTreeShown, shown))
        return;
    const QString &name = shot.selection.text;
    DependencyGradleTree &gradle = m_controller.gradleTree();
    auto *tree = new DirectDependencyTreeView(*shot.graph, name, gradle.graphSubtree(name), gradle.graphShared(name),
                                              shot.nativeBadges, m_treeHost);
    connect(tree, &DirectDependencyTreeView::selected, this, &DependencyListView::selectDependencyAtLocation);
    m_treeHost->layout()->addWidget(tree);
    tree->show();
    m_directTree = tree;
}

void DependencyListView::hideTableArea() {
    m_folderBar->hide();
    m_emptyState->hide();
    m_table->hide();
    m_noteHost->hide();
    m_detailHost->hide();
}

void DependencyListView::refreshNativeOverview(const Snapshot &shot) {
    const bool shows = m_platform == AppPlatform::android && m_port.nativeOverview
                       && shot.selection.which == DependencySidebarSelection::Case::native;
    std::optional<QList<ProjectDependency>> shown;
    if (shows) {
        shown = shot.visible;
        hideTableArea(); // the overview takes the place of the table and its panes
    }
    if (!replacesView(m_nativeHost, m_nativeOverview, m_nativeOverviewShown, shown))
        return;
    QPointer<DependencyListView> self(this);
    m_nativeOverview = m_port.nativeOverview(
        shot.visible,
        [self](const ProjectDependency &dependency) {
            if (self)
                self->selectNativeOverviewDependency(dependency);
        },
        m_nativeHost);
    if (!m_nativeOverview)
        return;
    m_nativeHost->layout()->addWidget(m_nativeOverview);
    m_nativeOverview->show();
}

void DependencyListView::selectNativeOverviewDependency(const ProjectDependency &dependency) {
    // The sidebar changes first, so the row is selected in the list that shows it.
    m_sidebarSelection = DependencySidebarSelection::all();
    selectDependency(dependency.id());
}

void DependencyListView::refreshDetail(const Snapshot &shot) {
    const std::optional<ProjectDependency> dependency = selectedDependency(shot);
    refreshNotePane(dependency);
    refreshDetailPane(dependency, shot);
    refreshDirectTree(shot);
    refreshNativeOverview(shot);
}

void DependencyListView::selectDependencyAtLocation(const QString &location) {
    const Snapshot shot = snapshot();
    const auto found = std::find_if(shot.visible.cbegin(), shot.visible.cend(),
                                    [&location](const ProjectDependency &d) { return d.detail == location; });
    if (found == shot.visible.cend())
        return;
    const bool listedNow = std::any_of(shot.shown.cbegin(), shot.shown.cend(),
                                       [&found](const ProjectDependency &d) { return d.id() == found->id(); });
    if (!listedNow || shot.selection.which == DependencySidebarSelection::Case::direct)
        m_sidebarSelection = DependencySidebarSelection::all();
    selectDependency(found->id());
}
