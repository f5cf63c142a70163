#pragma once

#include "cleanup/ArchiveScan.h"
#include "cleanup/IPACleanupController.h"
#include "platform/Defaults.h"
#include "platform/Trash.h"

#include "CleanupTree.h"

#include <condition_variable>
#include <memory>
#include <mutex>

// A home folder with an output folder, a project with leftovers and caches, DerivedData, and
// a Trash of its own; the simulator tool is the fake under tests/support.
struct CleanupFixture {
    CleanupTree tree;
    Defaults defaults{tree.path("defaults.json")};
    IPACleanupController::BusyFolders busy;
    QString archives;
    bool noTrash = false;
    bool denied = false;
    // The one item whose move is refused, as a folder another user owns refuses it.
    QString deniedPath;
    TestSupport::ScopedEnv simctl{"FAKE_SIMCTL_DIR", QFile::encodeName(tree.folder("simctl"))};
    // An archive whose Info.plist read the test holds: the scan's caches and archives wait there,
    // on their worker, until releaseArchive().
    struct ArchiveHold {
        std::mutex lock;
        std::condition_variable changed;
        QString archive;
        bool released = false;
    };
    std::shared_ptr<ArchiveHold> hold = std::make_shared<ArchiveHold>();
    std::unique_ptr<IPACleanupController> controller;

    // deleteLimit: how long the simulator deletion may run; xcrun: where the simulator tool is;
    // mac: whether the tools keep their caches as on the Mac, or in the home's XDG cache folder.
    explicit CleanupFixture(std::chrono::milliseconds deleteLimit = std::chrono::minutes(2),
                            QString xcrun = TestSupport::supportPath("cleanup/xcrun"), bool mac = true) {
        tree.folder("home");
        tree.folder("trash");
        archives = tree.path("home/Library/Developer/Xcode/Archives");
        IPACleanupController::Environment environment;
        environment.home = tree.path("home");
        environment.cachePlaces = {tree.path(mac ? "home/Library/Caches" : "home/.cache"), mac};
        environment.archivesDirectory = [this] { return archives; };
        environment.gradleCaches = [this] { return tree.path("home/.gradle/caches"); };
        environment.busyFolders = [this] { return busy; };
        environment.xcrun = xcrun;
        environment.deleteLimit = deleteLimit;
        const Trash::Places places{tree.path("trash"), {}};
        environment.trashMover = [this, places](const QString &path) {
            if (noTrash)
                throw TrashError(TrashError::Kind::noTrash, path, 0);
            if (denied || path == deniedPath)
                throw TrashError(TrashError::Kind::failed, path, EACCES);
            return Trash::moveToTrash(path, places);
        };
        environment.archiveInfo = [hold = hold](const QString &archive) {
            {
                std::unique_lock locked(hold->lock);
                hold->changed.wait(locked, [&] { return hold->released || archive != hold->archive; });
            }
            return ArchiveScan::readInfo(archive);
        };
        controller = std::make_unique<IPACleanupController>(defaults, environment);
    }
    ~CleanupFixture() { releaseArchive(); }

    void holdArchive(const QString &archive) {
        std::lock_guard locked(hold->lock);
        hold->archive = archive;
        hold->released = false;
    }
    void releaseArchive() {
        {
            std::lock_guard locked(hold->lock);
            hold->released = true;
        }
        hold->changed.notify_all();
    }

    IPACleanupController::ScanRequest request() const {
        return {tree.path("home/out"), {}, tree.path("home/proj"), tree.path("home/proj/MyApp.xcodeproj"), "com.x.app", ""};
    }
    void scanAndWait() {
        controller->scan(request());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->isScanning() && !controller->isScanningCaches()
                                                        && controller->xcodeSizesKnown() && !controller->isCountingSimulators(); }));
    }
    bool waitIdle() {
        return TestSupport::waitUntil([&] { return !controller->isWorking() && !controller->isScanning()
                                                   && !controller->isScanningCaches() && controller->xcodeSizesKnown()
                                                   && !controller->isCountingSimulators(); });
    }
    QStringList logTexts() const {
        QStringList texts;
        for (const QString &line : controller->log())
            texts << line.mid(11);
        return texts;
    }
    QStringList trashed() const { return QDir(tree.path("trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

