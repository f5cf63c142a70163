#pragma once

#include "cleanup/ArchiveScan.h"
#include "cleanup/CleanupArtifacts.h"
#include "cleanup/CleanupPaths.h"
#include "cleanup/ProjectLeftovers.h"
#include "cleanup/XcodeCatalogue.h"
#include "platform/BusyGate.h"
#include "platform/CancellationToken.h"
#include "platform/ResultGuard.h"
#include "platform/Trash.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Defaults;

// The model of the build-cleanup screen: it finds what builds and tools leave behind (artifacts
// with their companion files, work folders, DerivedData, caches, this app's archives, the Xcode
// and tool folders, unavailable simulators), measures it off the GUI thread, keeps the choices
// and moves what the user picks to the Trash. One deletion runs at a time; every one ends with
// a rescan.
class IPACleanupController : public QObject {
    Q_OBJECT
public:
    using Artifact = CleanupArtifacts::Artifact;
    using BuildLeftover = ProjectLeftovers::BuildLeftover;
    using XcodeFolder = XcodeCatalogue::XcodeFolder;

    struct ScanRequest {
        QString iosOutputFolderPath;
        QString androidOutputFolderPath; // empty when it is the iOS one
        QString projectFolderPath;
        QString projectFilePath;
        QString bundleIdentifier;
        QString scheme;
        bool operator==(const ScanRequest &) const = default;
    };

    // The folders that running work (builds, uploads, post-processing) writes into or reads.
    struct BusyFolders {
        QStringList outputFolders;
        QStringList projectFolders;
    };

    // Where the controller looks and what it runs; the app gives the real ones, tests their own.
    struct Environment {
        QString home;
        std::function<QString()> archivesDirectory; // Xcode's archives folder
        std::function<QString()> gradleCaches;      // the caches folder of the Gradle user home
        std::function<BusyFolders()> busyFolders;   // asked again when a deletion starts
        // Where this desktop's tools keep their caches; when empty, this desktop's own places
        // under home (the XDG cache folder off a Mac).
        XcodeCatalogue::CachePlaces cachePlaces;
        QString xcrun = QStringLiteral("/usr/bin/xcrun");
        Trash::Mover trashMover;                    // empty: the real Trash
        ArchiveScan::InfoReader archiveInfo;        // empty: ArchiveScan::readInfo; called off the GUI thread
        std::chrono::milliseconds countLimit{20000};
        std::chrono::milliseconds deleteLimit{120000};
    };

    static constexpr int logLimit = 200;

    IPACleanupController(Defaults &defaults, Environment environment, QObject *parent = nullptr);
    ~IPACleanupController() override;

    Defaults &defaults() const { return m_defaults; }
    // Where this desktop's tools keep their caches, and whether it is a Mac with Xcode's folders.
    XcodeCatalogue::CachePlaces cachePlaces() const;

    // Published state; every change emits changed().
    const QList<XcodeFolder> &xcodeFolders() const { return m_xcodeFolders; }
    bool xcodeSizesKnown() const { return m_xcodeSizesKnown; }
    const QList<Artifact> &artifacts() const { return m_artifacts; }
    const QList<BuildLeftover> &leftovers() const { return m_leftovers; }
    const QList<BuildLeftover> &derivedData() const { return m_derivedData; }
    const QList<BuildLeftover> &projectCaches() const { return m_projectCaches; }
    const QList<BuildLeftover> &archives() const { return m_archives; }
    const QStringList &extraRoots() const { return m_extraRoots; }
    // Whether this machine has xcrun: off a Mac with Xcode there are no simulators to count or delete.
    bool canManageSimulators() const;
    std::optional<int> unavailableSimulatorCount() const { return m_unavailableSimulatorCount; }
    bool isCountingSimulators() const { return m_isCountingSimulators; }
    bool isDeletingSimulators() const { return m_isDeletingSimulators; }
    std::optional<QDateTime> lastCleanupDate() const { return m_lastCleanupDate; }
    bool isScanning() const { return m_isScanning; }
    bool isScanningCaches() const { return m_isScanningCaches; }
    bool isWorking() const { return m_work.isBusy(); }
    const QStringList &log() const { return m_log; }
    const QString &scannedFolder() const { return m_scannedFolder; }
    const QStringList &scannedOutputFolders() const { return m_scannedOutputFolders; }
    const std::optional<ScanRequest> &lastRequest() const { return m_lastRequest; }
    // Items the deletions left in place because their volume has no Trash, those of earlier
    // deletions too while they are on disk; they go only after a second confirmation that names
    // them (removeHeldItems) or stay (keepHeldItems).
    const QStringList &heldWithoutTrash() const { return m_heldWithoutTrash; }

    // Choices, as sets of paths.
    const QSet<QString> &selectedArtifactIDs() const { return m_selectedArtifactIDs; }
    const QSet<QString> &selectedCacheIDs() const { return m_selectedCacheIDs; }
    const QSet<QString> &selectedArchiveIDs() const { return m_selectedArchiveIDs; }
    const QSet<QString> &selectedXcodeIDs() const { return m_selectedXcodeIDs; }
    void setSelectedArtifactIDs(QSet<QString> ids);
    void setSelectedCacheIDs(QSet<QString> ids);
    void setSelectedArchiveIDs(QSet<QString> ids);
    void setSelectedXcodeIDs(QSet<QString> ids);

    QList<Artifact> selectedArtifacts() const;
    QList<BuildLeftover> selectedCaches() const;
    QList<BuildLeftover> selectedArchives() const;
    QList<XcodeFolder> selectedXcodeFolders() const;
    qint64 artifactsTotalBytes() const;
    // How many of the artifacts are chosen and what moving them to the trash frees, companions
    // included.
    struct ChosenArtifacts {
        qsizetype count = 0;
        qint64 bytes = 0;
    };
    ChosenArtifacts chosenArtifacts() const;
    qint64 cachesTotalSize() const { return ProjectLeftovers::totalSize(m_projectCaches); }
    qint64 archivesTotalSize() const { return ProjectLeftovers::totalSize(m_archives); }
    qint64 xcodeReclaimableSize() const { return XcodeCatalogue::reclaimableSize(m_xcodeFolders); }
    qint64 xcodeTotalSize() const { return XcodeCatalogue::totalSize(m_xcodeFolders); }
    std::optional<int> daysSinceLastCleanup() const;

    void selectAllArtifacts();
    void selectArtifactsOlderThanDays(int days);
    void selectAllCaches();
    void selectAllArchives();
    void selectAllXcodeFolders();

    void scan(const ScanRequest &request);
    void appendLog(const QString &text);

    // The extra cache roots; every change is saved at once.
    void addRoots(const QStringList &folders);
    void removeRoot(const QString &path);

    // The in-use tests the screen asks before it offers a deletion; each deletion asks them
    // again when it starts.
    bool outputFoldersInUse() const;
    bool cachesInUse() const;
    bool projectInUse() const;
    bool anyWorkRunning() const;

    // Folder of Xcode's archives, as the reveal falls back to it.
    QString archivesDirectory() const;

    // Deletions (after the screen's confirmation). Each does nothing while another runs.
    void deleteSelectedArtifacts();
    void deleteBuildFolders(const QList<BuildLeftover> &folders);
    void deleteProjectCaches(const QList<BuildLeftover> &caches);
    void deleteArchives(const QList<BuildLeftover> &archives);
    void deleteSelectedXcodeFolders();
    void deleteUnavailableSimulators();
    void removeHeldItems();
    void keepHeldItems();

    void recountSimulators(bool queueIfRunning);

signals:
    void changed();
    void logChanged();

private:
    struct Inputs;
    struct Phase1;
    // What one deletion's background step did.
    struct TrashOutcome {
        Trash::Result result;
        QStringList held;    // left in place: no Trash on their volume
        QStringList refused; // not offered any more: protected
        QStringList displaced;                 // no longer where the scan listed it: a link on the way since
        QList<CleanupPaths::ListedRoot> roots; // what the items were listed under
        int emptiedFolders = 0;
    };

    void publishPhase1(const Phase1 &phase1);
    // The one deletion under way; empty while another runs.
    std::shared_ptr<BusyGate::Hold> beginWork();
    // What the lists show now: a deletion's outcome changes them only while it is the same.
    ResultGuard whileSameRequest() const {
        return ResultGuard(this).whileSame([this] { return m_lastRequest; });
    }
    void markCleanedNow();
    void reportDeletion(const TrashOutcome &outcome, const QString &message);
    void rescan();
    bool refuseWhileBusy(bool busy);
    // Whether running work uses this project, asked when called: a deletion keeps the test of the
    // project it listed its items for.
    std::function<bool()> projectInUseTest(const QString &project) const;
    // inUse is the deletion's own test of running work, asked again before held items go for good;
    // roots: the folders the paths were listed under; a path no longer below one of them, as the
    // scan saw it, is not touched.
    void startTrash(std::shared_ptr<BusyGate::Hold> hold, const QStringList &paths,
                    const QList<CleanupPaths::ListedRoot> &roots, const QStringList &emptiedRoots,
                    const QStringList &emptiedFolders, std::function<bool()> inUse,
                    std::function<void(const TrashOutcome &)> done, std::function<void()> finish);
    void trashLeftovers(std::shared_ptr<BusyGate::Hold> hold, const QList<BuildLeftover> &folders,
                        const QStringList &roots, const QString &messageFormat, std::function<bool()> inUse,
                        std::function<void(const QSet<QString> &)> removeDeleted, std::function<void()> finish);
    QStringList protectedFolders() const;
    // The last scan's view of these folders (each as the scan was given it).
    QList<CleanupPaths::ListedRoot> listedRoots(const QStringList &folders) const;
    QString derivedDataFolder() const;
    QStringList offerableOnly(const QStringList &paths) const;
    void saveRoots();
    BusyFolders busy() const;

    Defaults &m_defaults;
    Environment m_environment;

    QList<XcodeFolder> m_xcodeFolders;
    QSet<QString> m_selectedXcodeIDs;
    bool m_xcodeSizesKnown = false;
    QList<Artifact> m_artifacts;
    QSet<QString> m_selectedArtifactIDs;
    // The sums above over thousands of files, counted again only for another list or choice: the
    // screen asks at every redraw.
    struct ArtifactSums {
        QList<Artifact> artifacts;
        QSet<QString> chosenIDs;
        qint64 total = 0;
        ChosenArtifacts chosen;
    };
    mutable std::optional<ArtifactSums> m_totalSum;
    mutable std::optional<ArtifactSums> m_chosenSum;
    QList<BuildLeftover> m_leftovers;
    QList<BuildLeftover> m_derivedData;
    QList<BuildLeftover> m_projectCaches;
    QSet<QString> m_selectedCacheIDs;
    QStringList m_extraRoots;
    QList<BuildLeftover> m_archives;
    QSet<QString> m_selectedArchiveIDs;
    std::optional<int> m_unavailableSimulatorCount;
    bool m_isCountingSimulators = false;
    bool m_isDeletingSimulators = false;
    std::optional<QDateTime> m_lastCleanupDate;
    bool m_isScanning = false;
    bool m_isScanningCaches = false;
    BusyGate m_work{[this] { emit changed(); }};
    QStringList m_log;
    QString m_scannedFolder;
    QStringList m_scannedOutputFolders;
    QStringList m_cacheRoots;
    QStringList m_sizeOnlyFolders;
    QList<CleanupPaths::ListedRoot> m_listedRoots;
    QString m_scannedArchivesFolder;
    // What each deletion held back, with the folders it was listed under and that deletion's own
    // test of running work: it asks about the folders of the app the items were found for, which
    // a scan for another app since does not change.
    struct HeldItems {
        QStringList paths;
        QList<CleanupPaths::ListedRoot> roots;
        std::function<bool()> inUse;
    };
    QList<HeldItems> m_held;
    QStringList m_heldWithoutTrash; // every path of m_held, in order
    void holdBack(HeldItems items);
    // Forgets held items no longer on disk, as a scan found them.
    void forgetHeld(const QSet<QString> &gone);
    Generation m_generation;
    std::shared_ptr<CancellationToken> m_scanCancel;
    std::optional<ScanRequest> m_lastRequest;
    bool m_simulatorRecountPending = false;
};
