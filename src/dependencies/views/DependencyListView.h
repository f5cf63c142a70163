#pragma once

#include "base/AppPlatform.h"
#include "base/FindingTone.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencySidebar.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencies/views/DependencyDetailPane.h"
#include "dependencies/views/NativeLibraryRows.h"
#include "dependencymodel/ProjectDependency.h"
#include "kit/VeskPalette.h"
#include "ui/ShellPage.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class DependencyController;
class GradleRunPanel;
class ReadmeEditorSheet;
class LibraryProjectBar;
class QLineEdit;
class QScrollArea;
class DependencyTable;
struct DependencyTableRow;
class VeskCapsuleTabs;
class VeskLabel;
class VeskLoadingOverlay;
class VeskOutlineButton;
class VeskRowList;
struct DependencySidebarListRow;
template <typename Row> class KeyedListModel;

// The library tab of one platform: the project's external libraries with a sidebar of kinds or
// folders, the table, the selected library's details with its update, and the latest-version
// lookup. Everything it shows is read from the two long-lived controllers; it keeps only the
// table's and the sidebar's selection.
class DependencyListView : public ShellPage {
    Q_OBJECT
public:
    // What the screen needs of the layers above it: the project a platform's library looks at
    // now (the library's own pick or the app-build form's), the form's project name, and whether
    // a build of a project file is running.
    struct Port {
        std::function<LibraryTarget(AppPlatform)> resolveTarget;
        std::function<QString(AppPlatform)> formProjectName;
        // Whether a build of the project runs: an iOS job of that project file or an Android job
        // of that Gradle root. watchBuilds hears of the queue's changes (the receiver ends it).
        std::function<bool(const QString &projectPath)> isBuilding;
        std::function<void(QObject *receiver, std::function<void()> changed)> watchBuilds;
        // The app-build form's project, module and Git branch as one text, and a way to hear
        // of its changes (the receiver ends the connection).
        std::function<QString(AppPlatform)> formKey;
        std::function<void(QObject *receiver, std::function<void()> changed)> watchForms;
        // The Android native-library overview, which lives in a layer above this one: built for
        // the libraries listed, with what picking one of them does. Without it the native entry
        // shows the ordinary table.
        std::function<QWidget *(const QList<ProjectDependency> &dependencies,
                                std::function<void(const ProjectDependency &)> onSelect, QWidget *parent)>
            nativeOverview;
    };

    // The values the area below the bars is drawn from, computed again when what they are
    // computed from changed.
    struct Snapshot {
        QList<ProjectDependency> visible;
        QList<DependencySidebarEntry> entries;
        DependencySidebarSelection selection;
        QList<ProjectDependency> shown;
        bool hasGraph = false;
        std::optional<DependencyGraph> graph;
        DependencyBadges nativeBadges; // by location
    };

    // Which pane the selected library gets under the table: its folder's vendor note whenever it
    // has one, else the library's details for the kinds that have any to show.
    enum class DetailPane { none, vendorNote, dependency };
    static DetailPane detailPaneFor(const ProjectDependency &dependency);

    // One table cell's text and look; the status icon goes before the text.
    struct Cell {
        QString text;
        double points = 12;
        QFont::Weight weight = QFont::Normal;
        bool monospaced = false;
        VeskColor color = VeskColor::ink;
        QString help;
        std::optional<FindingTone> icon;
        bool operator==(const Cell &) const = default;
    };
    static Cell latestCell(const DependencyLookups::LatestStatus &status, const ProjectDependency &dependency);
    static Cell vendorCell(const ProjectDependency &dependency);
    Cell nativeCell(const ProjectDependency &dependency) const;
    // "직접" when the module itself pulls the library in, else the short names of its parents.
    static QString joinedList(const ProjectDependency &dependency, const QHash<QString, QStringList> &parents);
    static QString remarksText(const ProjectDependency &dependency, const std::optional<DependencyGraph> &graph,
                               bool allSelected);
    // A row carries its own update button once its library was looked up, and while it updates.
    bool rowOffersUpdate(const ProjectDependency &dependency) const;
    QString updateHelpText(const ProjectDependency &dependency) const;

    explicit DependencyListView(const PageContext &context);
    DependencyListView(AppPlatform platform, DependencyController &controller, LibraryProjectController &projects,
                       Port port, const PageContext &context);
    ~DependencyListView() override;

    Snapshot snapshot() const;
    void rescan();
    QString exportTitleName() const;
    QString folderDisplayName(const QString &path) const;
    QString projectRootPath() const;
    QString emptyListMessage() const;
    // The native-file lines of an Android library's detail panes; none on iOS or for a library
    // without native files to scan.
    QList<DetailLine> nativeLibraryRows(const ProjectDependency &dependency) const;
    // Why the update of a library cannot run now; none when it can.
    std::optional<QString> updateBlockedReason(const ProjectDependency &dependency) const;
    // A build of the project the list shows runs now.
    bool isBuildingSameProject() const;
    GradleRunPanel *gradleRunPanel() const { return m_gradleRun; }
    ReadmeEditorSheet *readmeSheet() const { return m_readmeSheet; }

    std::optional<QString> selectedDependencyID() const { return m_selectedID; }
    void selectDependency(const std::optional<QString> &id);
    const DependencySidebarSelection &sidebarSelection() const { return m_sidebarSelection; }
    void selectSidebar(const DependencySidebarSelection &selection);
    // A library picked in the relations panel or the direct-dependency tree, by its location; the
    // sidebar falls back to everything when the current choice would hide it.
    void selectDependencyAtLocation(const QString &location);
    // A library picked in the native overview: shown among all libraries, selected.
    void selectNativeOverviewDependency(const ProjectDependency &dependency);
    // What the detail pane shows for a library, from the controller's state now.
    DependencyDetailPane::Model detailModel(const ProjectDependency &dependency, const Snapshot &snapshot);

    DependencyTable *table() const { return m_table; }
    VeskRowList *sidebar() const { return m_sidebar; }
    VeskOutlineButton *lookupButton() const { return m_lookup; }
    // The detail pane's update button; none while no pane (or a library without lookup) shows.
    VeskOutlineButton *updateButton() const { return m_detailPane ? m_detailPane->updateButton() : nullptr; }
    DependencyDetailPane *detailPane() const { return m_detailPane; }
    DirectDependencyTreeView *directTree() const { return m_directTree; }
    QWidget *nativeOverview() const { return m_nativeOverview; }
    QWidget *vendorNotePane() const { return m_notePane; }
    QWidget *folderSummary() const { return m_folderSummaryHost; }
    VeskLabel *subtitle() const { return m_subtitle; }
    // The outcome of the last update; the README's and the copy notice stand beside it.
    VeskLabel *message() const { return m_message; }
    // The notice that the look-ups could not reach the network; hidden while none failed so.
    QWidget *unreachableNotice() const { return m_unreachableHost; }
    VeskLabel *readmeMessage() const { return m_readmeMessage; }
    VeskLabel *copiedNotice() const { return m_copied; }
    VeskOutlineButton *readmeButton() const { return m_readme; }

protected:
    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;

private:
    void build();
    void refresh();
    // The README editor that is open is this page's to show: it asked for it and is the active page.
    bool showsReadmeEditor() const;
    // What the snapshot is computed from, held as shared copies of the controller's values: a
    // change that left them as they were (a toast, a selection) finds them shared and computes
    // nothing again.
    struct Inputs {
        QList<ProjectDependency> source;
        QString searchText;
        std::optional<ProjectDependency::Kind> kindFilter;
        bool byFolder = false;
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        std::map<AppPlatform, DependencyLookups::Progress> progress;
        QHash<QString, AndroidNativeScan::Result> nativeScans;
        std::optional<AndroidNativeScan::ProjectInfo> projectInfo;
        std::optional<DependencyGraph> graph;
        DependencySidebarSelection sidebarSelection;
        QString projectRoot;
        bool sameAs(const Inputs &other) const;
    };
    Inputs inputs() const;
    Snapshot computeSnapshot() const;
    // What the snapshot reads of each listed library, by its place in the list: derived once per
    // list (the name order) or per list and answers (the sidebar's facts and the badges), so a
    // keystroke only picks among them.
    struct ListedFacts {
        QList<ProjectDependency> source;
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        QHash<QString, AndroidNativeScan::Result> nativeScans;
        QList<qsizetype> nameRank; // place in the list sorted by name, equal names in list order
        QList<ProjectDependency> byName; // the whole list in that order, which an unfiltered table shows
        QStringList byNameIDs;           // their ids
        QList<DependencySidebar::LibraryFacts> facts;
        QList<std::optional<NativePageSizeBadge>> badges;
    };
    const ListedFacts &listedFacts() const;
    // What a table row shows besides its library; rows kept for the same context are reused.
    struct RowContext {
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        std::map<AppPlatform, DependencyLookups::Progress> progress;
        QHash<QString, AndroidNativeScan::Result> nativeScans;
        std::optional<DependencyGraph> graph;
        bool scanningNative = false;
        std::optional<QString> updatingKey;
        std::optional<QString> writing; // why a write under way holds updates back
        bool loading = false;
        bool building = false;
        LibraryTarget target;
        bool allSelected = false;
        bool sameAs(const RowContext &other) const;
    };
    void refreshHeader(const Snapshot &snapshot);
    void refreshSidebar(const Snapshot &snapshot);
    void refreshTable(const Snapshot &snapshot);
    void refreshDetail(const Snapshot &snapshot);
    void refreshNotePane(const std::optional<ProjectDependency> &dependency);
    void refreshDetailPane(const std::optional<ProjectDependency> &dependency, const Snapshot &snapshot);
    void refreshDirectTree(const Snapshot &snapshot);
    void refreshNativeOverview(const Snapshot &snapshot);
    void hideTableArea();
    void startUpdateOfSelection();
    DependencyTableRow tableRow(const ProjectDependency &dependency, const std::optional<DependencyGraph> &graph,
                                bool allSelected) const;
    std::optional<ProjectDependency> selectedDependency(const Snapshot &snapshot) const;
    void activate();
    void presentReadmeSheet();
    QString libraryProjectKey() const;
    void formChanged();

    AppPlatform m_platform;
    DependencyController &m_controller;
    LibraryProjectController &m_projects;
    Port m_port;
    std::optional<QString> m_selectedID;
    DependencySidebarSelection m_sidebarSelection;
    QString m_projectKey;
    QString m_formKey;
    bool m_refreshing = false;
    mutable std::optional<Inputs> m_snapshotInputs;
    mutable Snapshot m_snapshot;
    mutable std::optional<ListedFacts> m_listedFacts;
    struct DirectEntries {
        std::optional<DependencyGraph> graph;
        QSet<QString> problems;
        QList<DependencySidebarEntry> entries;
    };
    mutable std::optional<DirectEntries> m_directEntries;
    std::optional<RowContext> m_rowContext;
    QList<ProjectDependency> m_rowsShown;
    QList<ProjectDependency> m_rowsListed;
    // Bumped with each new row context: the table words its rows again, as they are read.
    quint64 m_wording = 0;
    // The header's lookup counts, taken again when the list or the answers changed: each walks
    // every library of the project, so a toast or a keystroke must not take them again.
    struct LookupCounts {
        QList<ProjectDependency> declared;
        QList<ProjectDependency> resolved;
        bool hasResolved = false;
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        DependencyLookups::LookupTally tally;
    };
    std::optional<LookupCounts> m_lookupCounts;

    VeskLabel *m_subtitle = nullptr;
    VeskLabel *m_message = nullptr;
    VeskLabel *m_readmeMessage = nullptr;
    VeskLabel *m_copied = nullptr;
    VeskOutlineButton *m_copyMarkdown = nullptr;
    VeskOutlineButton *m_copyText = nullptr;
    VeskOutlineButton *m_lookup = nullptr;
    VeskOutlineButton *m_rescan = nullptr;
    LibraryProjectBar *m_projectBar = nullptr;
    QWidget *m_unreachableHost = nullptr;
    int m_unreachableShown = 0;
    GradleRunPanel *m_gradleRun = nullptr;
    struct BarShown {
        LibraryTarget target;
        std::optional<LibraryProjectController::IOSProject> ios;
        std::optional<LibraryProjectController::AndroidProject> android;
        bool loading = false;
        QString error;
        bool operator==(const BarShown &) const = default;
    };
    std::optional<BarShown> m_barShown;
    QLineEdit *m_search = nullptr;
    VeskCapsuleTabs *m_grouping = nullptr;
    VeskRowList *m_sidebar = nullptr;
    KeyedListModel<DependencySidebarListRow> *m_sidebarRows = nullptr;
    VeskLabel *m_folderLine = nullptr;
    VeskOutlineButton *m_readme = nullptr;
    VeskLabel *m_empty = nullptr;
    QWidget *m_emptyState = nullptr;
    DependencyTable *m_table = nullptr;
    QWidget *m_detailHost = nullptr;
    DependencyDetailPane *m_detailPane = nullptr;
    std::optional<DependencyDetailPane::Model> m_detailModel;
    QWidget *m_treeHost = nullptr;
    DirectDependencyTreeView *m_directTree = nullptr;
    // What the tree shows; a new Gradle run or new badges redraw it.
    struct DirectTreeShown {
        QString name;
        DependencyGraph graph;
        DependencyBadges badges;
        bool operator==(const DirectTreeShown &) const = default;
    };
    std::optional<DirectTreeShown> m_directTreeShown;
    QWidget *m_nativeHost = nullptr;
    QWidget *m_nativeOverview = nullptr;
    // The libraries the overview lists; another list builds it again.
    std::optional<QList<ProjectDependency>> m_nativeOverviewShown;
    QWidget *m_noteHost = nullptr;
    QWidget *m_folderSummaryHost = nullptr;
    QWidget *m_notePane = nullptr;
    QString m_notePaneKey;
    std::optional<VendorNote> m_notePaneNote;
    QList<DetailLine> m_notePaneRows;
    ReadmeEditorSheet *m_readmeSheet = nullptr;
    // The table's column, with the chosen library's details under the table.
    QWidget *m_listColumn = nullptr;
    QScrollArea *m_scroll = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
};
