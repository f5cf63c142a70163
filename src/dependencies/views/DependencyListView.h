#pragma once

#include "base/AppPlatform.h"
#include "base/FindingTone.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencySidebar.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencies/views/DependencyDetailPane.h"
#include "dependencies/views/DependencyFolderBar.h"
#include "dependencies/views/DependencyListHeader.h"
#include "dependencies/views/DependencyListSnapshot.h"
#include "dependencies/views/DependencySidebarRow.h"
#include "dependencies/views/DependencyTableFeed.h"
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
#include <memory>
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
    using Snapshot = DependencyListSnapshot;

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
    VeskOutlineButton *lookupButton() const { return m_header->lookupButton(); }
    // The detail pane's update button; none while no pane (or a library without lookup) shows.
    VeskOutlineButton *updateButton() const { return m_detailPane ? m_detailPane->updateButton() : nullptr; }
    DependencyDetailPane *detailPane() const { return m_detailPane; }
    DirectDependencyTreeView *directTree() const { return m_directTree; }
    QWidget *nativeOverview() const { return m_nativeOverview; }
    QWidget *vendorNotePane() const { return m_notePane; }
    QWidget *folderSummary() const { return m_folderBar->summary(); }
    VeskLabel *subtitle() const { return m_header->subtitle(); }
    // The outcome of the last update; the README's and the copy notice stand beside it.
    VeskLabel *message() const { return m_header->message(); }
    // The notice that the look-ups could not reach the network; hidden while none failed so.
    QWidget *unreachableNotice() const { return m_header->unreachableNotice(); }
    VeskLabel *readmeMessage() const { return m_header->readmeMessage(); }
    VeskLabel *copiedNotice() const { return m_header->copiedNotice(); }
    VeskOutlineButton *readmeButton() const { return m_folderBar->readmeButton(); }

protected:
    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;

private:
    void build();
    void refresh();
    // The README editor that is open is this page's to show: it asked for it and is the active page.
    bool showsReadmeEditor() const;
    // The header, the project bar, the search and the grouping.
    void refreshBars(const Snapshot &snapshot);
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
    std::unique_ptr<DependencyListSnapshots> m_snapshots;
    DependencyTableFeed m_tableFeed;

    DependencyListHeader *m_header = nullptr;
    LibraryProjectBar *m_projectBar = nullptr;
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
    DependencySidebarList *m_sidebar = nullptr;
    DependencyFolderBar *m_folderBar = nullptr;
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
