#pragma once

#include "base/AppPlatform.h"
#include "dependencies/DependencySidebar.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/views/NativeLibraryRows.h"
#include "dependencymodel/ProjectDependency.h"
#include "ui/ShellPage.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DependencyController;
class LibraryProjectController;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTreeWidget;
class VeskCapsuleTabs;
class VeskLabel;
class VeskOutlineButton;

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
        std::function<bool(const QString &projectFile)> isBuilding;
        // The app-build form's project, module and Git branch as one text, and a way to hear
        // of its changes (the receiver ends the connection).
        std::function<QString(AppPlatform)> formKey;
        std::function<void(QObject *receiver, std::function<void()> changed)> watchForms;
    };

    // The values the area below the bars is drawn from, computed afresh on every change.
    struct Snapshot {
        QList<ProjectDependency> visible;
        QList<DependencySidebarEntry> entries;
        DependencySidebarSelection selection;
        QList<ProjectDependency> shown;
        bool hasGraph = false;
        QHash<QString, QString> nativeBadges; // by location
    };

    // Which pane the selected library gets under the table: its folder's vendor note whenever it
    // has one, else the library's details for the kinds that have any to show.
    enum class DetailPane { none, vendorNote, dependency };
    static DetailPane detailPaneFor(const ProjectDependency &dependency);

    explicit DependencyListView(const PageContext &context);
    DependencyListView(AppPlatform platform, DependencyController &controller, LibraryProjectController &projects,
                       Port port, const PageContext &context);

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

    std::optional<QString> selectedDependencyID() const { return m_selectedID; }
    void selectDependency(const std::optional<QString> &id);
    const DependencySidebarSelection &sidebarSelection() const { return m_sidebarSelection; }
    void selectSidebar(const DependencySidebarSelection &selection);

    QTreeWidget *table() const { return m_table; }
    QListWidget *sidebar() const { return m_sidebar; }
    VeskOutlineButton *lookupButton() const { return m_lookup; }
    VeskOutlineButton *updateButton() const { return m_update; }
    QWidget *vendorNotePane() const { return m_notePane; }
    QWidget *folderSummary() const { return m_folderSummaryHost; }
    VeskLabel *subtitle() const { return m_subtitle; }
    VeskLabel *message() const { return m_message; }

protected:
    void buildToolbar(QWidget *content) override;

private:
    void build();
    void refresh();
    void refreshHeader(const Snapshot &snapshot);
    void refreshSidebar(const Snapshot &snapshot);
    void refreshTable(const Snapshot &snapshot);
    void refreshDetail(const Snapshot &snapshot);
    void refreshNotePane(const std::optional<ProjectDependency> &dependency);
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

    VeskLabel *m_subtitle = nullptr;
    VeskLabel *m_message = nullptr;
    VeskOutlineButton *m_copyMarkdown = nullptr;
    VeskOutlineButton *m_copyText = nullptr;
    VeskOutlineButton *m_lookup = nullptr;
    VeskOutlineButton *m_rescan = nullptr;
    VeskLabel *m_projectLine = nullptr;
    QLineEdit *m_search = nullptr;
    VeskCapsuleTabs *m_grouping = nullptr;
    QListWidget *m_sidebar = nullptr;
    VeskLabel *m_folderLine = nullptr;
    VeskOutlineButton *m_readme = nullptr;
    VeskLabel *m_empty = nullptr;
    QTreeWidget *m_table = nullptr;
    VeskLabel *m_detail = nullptr;
    QWidget *m_noteHost = nullptr;
    QWidget *m_folderSummaryHost = nullptr;
    QWidget *m_notePane = nullptr;
    QString m_notePaneKey;
    std::optional<VendorNote> m_notePaneNote;
    QList<DetailLine> m_notePaneRows;
    VeskOutlineButton *m_update = nullptr;
    QWidget *m_readmeSheet = nullptr;
    QScrollArea *m_scroll = nullptr;
};
