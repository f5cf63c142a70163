#pragma once

#include "cleanup/CleanupNeighbours.h"
#include "cleanup/IPACleanupController.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class DeferredContent;
class DeskPanel;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class VeskDialog;
class VeskLabel;
class VeskLoadingOverlay;
class CleanupArtifactTable;
class CleanupInsetBox;

// The build-cleanup tab: the header with the output folders and the cleanup reminder, then six
// panels (artifacts, work folders and DerivedData, project caches, this app's archives, the Xcode
// and tool folders with the simulators, the log). It shows the cleanup controller's state, locks
// deletions that running builds would collide with, and asks before every deletion; the
// controller does the work.
class IPACleanupView : public QWidget {
    Q_OBJECT
public:
    // The confirmations, one for each deletion button.
    enum class Confirmation { artifacts, leftovers, derivedData, xcodeFolders, projectCaches, archives, simulators };
    // Asks the user for folders; calls chosen with them (never when cancelled).
    using FolderPicker = std::function<void(QWidget *parent, std::function<void(const QStringList &)> chosen)>;

    IPACleanupView(IPACleanupController &controller, CleanupNeighbours &neighbours, QWidget *parent = nullptr);

    IPACleanupController &controller() const { return m_controller; }

    // Scans again for what the build forms show now.
    void rescan();

    // A running build works on the iOS form's project.
    bool isBuildingCurrentProject() const;
    // That, or a running build writes into one of the scanned output folders.
    bool isArtifactSectionBusy() const;
    // A running build works on the project of a selected cache.
    bool isBuildingSelectedCacheProject() const;
    bool isAnyJobRunning() const;

    // Opens the confirmation; its action starts the controller's deletion.
    void confirm(Confirmation which);
    VeskDialog *openDialog() const { return m_dialog; }
    std::optional<Confirmation> openConfirmation() const { return m_dialog ? m_open : std::nullopt; }

    // The root chooser; tests give their own.
    void setFolderPicker(FolderPicker picker) { m_picker = std::move(picker); }
    void addRoots();
    void revealArchives();

    QScrollArea *scrollArea() const { return m_scroll; }
    VeskLoadingOverlay *loadingOverlay() const { return m_overlay; }
    DeferredContent *panels() const { return m_panels; }
    CleanupArtifactTable *artifactTable() const { return m_table; }
    // Rebuilds at once instead of at the next turn of the event loop (tests, renders).
    void redrawNow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Area {
        QVBoxLayout *layout = nullptr;
        void (IPACleanupView::*fill)(QVBoxLayout *) = nullptr;
    };
    struct Watched {
        CleanupNeighbours::Forms forms;
        QStringList extraRoots;
        int runningJobs = 0;
        bool operator==(const Watched &) const = default;
    };

    Watched watched() const;
    void rescanWhenWatchedChanged();
    void scheduleRedraw();
    void redraw();
    QWidget *buildPanels(QWidget *parent);
    DeskPanel *panel(const QString &title, QWidget *accessory, void (IPACleanupView::*fill)(QVBoxLayout *), int order,
                     QVBoxLayout **column = nullptr);
    void presentHeldItemsQuestion();

    void fillHeader(QVBoxLayout *layout);
    void fillArtifactTools(QVBoxLayout *layout);
    void redrawParts();
    void fillLeftovers(QVBoxLayout *layout);
    void fillDerivedData(QVBoxLayout *layout);
    void fillBuildColumn(QVBoxLayout *layout, const QList<IPACleanupController::BuildLeftover> &items,
                         const QString &subtitle, Confirmation confirmation, const QString &buttonName,
                         bool macOnly = false);
    void fillCaches(QVBoxLayout *layout);
    void fillArchives(QVBoxLayout *layout);
    void fillXcodeAccessory(QVBoxLayout *layout);
    void fillXcode(QVBoxLayout *layout);
    void fillLog(QVBoxLayout *layout);
    void setUpArtifactTable();
    void fillArtifactTable();

    IPACleanupController &m_controller;
    CleanupNeighbours &m_neighbours;
    Watched m_watched;
    FolderPicker m_picker;
    QScrollArea *m_scroll = nullptr;
    // The name of the control the keys were on before a drawing that could not give it them back.
    QString m_keysOn;
    VeskLoadingOverlay *m_overlay = nullptr;
    DeferredContent *m_panels = nullptr;
    QVBoxLayout *m_headerLayout = nullptr;
    QList<Area> m_areas;
    VeskLabel *m_artifactSummary = nullptr;
    VeskLabel *m_cacheSummary = nullptr;
    VeskLabel *m_archiveSummary = nullptr;
    CleanupArtifactTable *m_table = nullptr;
    VeskLabel *m_tableCaption = nullptr;
    CleanupInsetBox *m_artifactEmpty = nullptr;
    VeskLabel *m_artifactEmptyText = nullptr;
    QPointer<VeskDialog> m_dialog;
    std::optional<Confirmation> m_open;
    QTimer m_redraw;
};
