// The deletion flows of the cleanup controller: every one refuses while another runs or while
// running work uses what it would remove, moves the items to the Trash off the GUI thread, logs
// one line, marks the cleanup date and rescans.
#include "cleanup/IPACleanupController.h"

#include "base/TextRules.h"

#include "cleanup/CleanupPaths.h"
#include "cleanup/CleanupTr.h"
#include "cleanup/SimulatorCount.h"
#include "platform/ByteCountText.h"
#include "platform/OffThreadTask.h"
#include "platform/ProcessRunner.h"
#include "platform/TextLines.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QSet<QString> removedPaths(const Trash::Result &result) {
    QSet<QString> paths(result.trashed.begin(), result.trashed.end());
    for (const QString &path : result.deletedWithoutTrash)
        paths.insert(path);
    return paths;
}

QStringList fileNames(const QStringList &paths) {
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// The tool's run as the log words it: its time limit, or its exit status with what it printed.
QString runTool(const QString &executable, const QStringList &arguments, std::chrono::milliseconds limit, const QString &home) {
    ProcessRunner::Options options;
    options.captureStdout = true;
    options.mergeStandardError = true;
    options.timeout = limit;
    options.label = QFileInfo(executable).fileName();
    if (QFileInfo(home).isDir())
        options.workingDirectory = home;
    options.logSignal = false;
    try {
        const ProcessRunner::Result result = ProcessRunner::runBlocking(executable, arguments, options, {}, nullptr);
        if (result.status != 0)
            throw DovenrikError(ToolFailureText::exitReport(result.status, result.standardOutput));
        return result.standardOutput;
    } catch (const ProcessRunner::ProcessTimeoutError &timeout) {
        //: %1 is the tool with its particle: "xcrun 을".
        throw DovenrikError(
            CleanupTr::tr("시간 초과 (%n초) — %1 종료했습니다", nullptr, int(limit.count() / 1000)).arg(TextRules::withParticle(QFileInfo(executable).fileName(), TextRules::Particle::object)) +
            QLatin1Char('\n') + timeout.capturedOutput());
    }
}

// How many of the items went, and their sizes as listed.
template <typename Item>
std::pair<int, qint64> removedCountAndBytes(const QList<Item> &items, const QSet<QString> &removed, QStringList *titles = nullptr) {
    int count = 0;
    qint64 bytes = 0;
    for (const Item &item : items)
        if (removed.contains(item.path)) {
            ++count;
            bytes += item.size;
            if constexpr (requires { item.title; })
                if (titles)
                    *titles << item.title;
        }
    return {count, bytes};
}

} // namespace

IPACleanupController::BusyFolders IPACleanupController::busy() const {
    return m_environment.busyFolders ? m_environment.busyFolders() : BusyFolders{};
}

bool IPACleanupController::outputFoldersInUse() const {
    return CleanupPaths::anyOverlap(m_scannedOutputFolders, busy().outputFolders);
}

bool IPACleanupController::cachesInUse() const { return ProjectLeftovers::cachesInUse(selectedCaches(), busy().projectFolders); }

bool IPACleanupController::projectInUse() const {
    return projectInUseTest(m_lastRequest ? m_lastRequest->projectFolderPath : QString())();
}

std::function<bool()> IPACleanupController::projectInUseTest(const QString &project) const {
    return [this, project] { return CleanupPaths::anyOverlap({project}, busy().projectFolders); };
}

bool IPACleanupController::anyWorkRunning() const {
    const BusyFolders folders = busy();
    return !folders.outputFolders.isEmpty() || !folders.projectFolders.isEmpty();
}

bool IPACleanupController::refuseWhileBusy(bool inUse) {
    if (inUse)
        appendLog(CleanupTr::tr("⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요"));
    return inUse;
}

std::shared_ptr<BusyGate::Hold> IPACleanupController::beginWork() {
    auto hold = std::make_shared<BusyGate::Hold>(m_work.begin(CleanupTr::tr("삭제 중…")));
    return *hold ? hold : nullptr;
}

QString IPACleanupController::derivedDataFolder() const {
    return QDir(m_environment.home).filePath(QStringLiteral("Library/Developer/Xcode/DerivedData"));
}

void IPACleanupController::startTrash(std::shared_ptr<BusyGate::Hold> hold, const QStringList &paths,
                                      const QList<CleanupPaths::ListedRoot> &roots, const QStringList &emptiedRoots,
                                      const QStringList &emptiedFolders, std::function<bool()> inUse,
                                      std::function<void(const TrashOutcome &)> done, std::function<void()> finish) {
    const QStringList protectedPaths = protectedFolders();
    const ResultGuard sameLists = whileSameRequest();
    const Trash::Mover mover = m_environment.trashMover;
    runOffThread([paths, roots, emptiedRoots, emptiedFolders, protectedPaths, mover] {
        TrashOutcome outcome;
        outcome.roots = roots;
        QStringList allowed;
        // Checked again now, on the disk as it is: a folder swapped for a link since the scan, or
        // one that has come to hold a protected folder, is not touched. A rename follows the links
        // on an item's way, so an item moved out from under its root would take a stranger's file.
        for (const QString &path : paths) {
            const QFileInfo info(path);
            if (!info.exists() && !info.isSymLink())
                allowed << path;
            else if (!CleanupPaths::isOfferable(path, protectedPaths))
                outcome.refused << path;
            else if (!CleanupPaths::isStillWhereListed(path, roots))
                outcome.displaced << path;
            else
                allowed << path;
        }
        outcome.result = Trash::trashItems(allowed, mover, &outcome.held);
        if (!emptiedFolders.isEmpty())
            outcome.emptiedFolders = CleanupPaths::removeEmptiedFolders(emptiedRoots, emptiedFolders);
        return outcome;
    })
        .then(this, [this, hold, sameLists, inUse = std::move(inUse), done = std::move(done),
                     finish = std::move(finish)](const Outcome<TrashOutcome> &outcome) mutable {
            if (outcome.ok()) {
                done(outcome.value());
                if (!outcome.value().held.isEmpty())
                    holdBack({outcome.value().held, outcome.value().roots, std::move(inUse)});
            } else {
                appendLog(CleanupTr::tr("❌ 삭제 실패: ") + outcome.errorText());
            }
            // The choice of lists that now show another app stays as the user made it.
            if (sameLists.stillCurrent()) finish();
            hold.reset();
            rescan();
        });
}

void IPACleanupController::reportDeletion(const TrashOutcome &outcome, const QString &message) {
    const Trash::Result &result = outcome.result;
    if (!outcome.refused.isEmpty())
        appendLog(CleanupTr::tr("⚠️ 보호된 폴더라 %n개는 건너뛰었습니다: ", nullptr, int(outcome.refused.size()))
                  + Trash::listPreview(outcome.refused, 5, QStringLiteral(", ")));
    if (!outcome.displaced.isEmpty())
        appendLog(
            CleanupTr::tr("⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %n개는 건너뛰었습니다: ", nullptr,
                          int(outcome.displaced.size())) +
            Trash::listPreview(outcome.displaced, 5, QStringLiteral(", ")));
    if (!outcome.held.isEmpty()) {
        appendLog(CleanupTr::tr("⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 그대로 두었습니다: ", nullptr, int(outcome.held.size()))
                  + Trash::listPreview(fileNames(outcome.held), 5, QStringLiteral(", ")));
    }
    // A run that stopped part way says what went, then where it stopped and why, and what it
    // left as it was.
    const auto stopLines = [&] {
        if (result.stoppedAt.isEmpty())
            return;
        appendLog(CleanupTr::tr("❌ 삭제 실패: ") + result.stopReason);
        if (const auto untouched = Trash::notTriedReport(result))
            appendLog(*untouched);
    };
    if (result.trashed.isEmpty() && result.deletedWithoutTrash.isEmpty()) {
        if (outcome.held.isEmpty() && outcome.refused.isEmpty() && outcome.displaced.isEmpty() &&
            result.stoppedAt.isEmpty())
            appendLog(CleanupTr::tr("⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다"));
        stopLines();
        return;
    }
    appendLog(message);
    if (!result.missing.isEmpty())
        appendLog(CleanupTr::tr("⚠️ %n개는 이미 없어 건너뛰었습니다", nullptr, int(result.missing.size())));
    if (const auto report = Trash::report(result.deletedWithoutTrash))
        appendLog(*report);
    stopLines();
    markCleanedNow();
}

void IPACleanupController::holdBack(HeldItems items) {
    items.paths.removeIf([this](const QString &path) { return m_heldWithoutTrash.contains(path); });
    if (items.paths.isEmpty()) return;
    m_heldWithoutTrash << items.paths;
    m_held << std::move(items);
    emit changed();
}

void IPACleanupController::forgetHeld(const QSet<QString> &gone) {
    if (gone.isEmpty()) return;
    for (HeldItems &items : m_held)
        items.paths.removeIf([&gone](const QString &path) { return gone.contains(path); });
    m_held.removeIf([](const HeldItems &items) { return items.paths.isEmpty(); });
    m_heldWithoutTrash.removeIf([&gone](const QString &path) { return gone.contains(path); });
}

void IPACleanupController::deleteSelectedArtifacts() {
    const QList<Artifact> chosenArtifacts = selectedArtifacts();
    if (chosenArtifacts.isEmpty() || isWorking() || refuseWhileBusy(outputFoldersInUse())) return;
    const QStringList outputFolders = m_scannedOutputFolders;
    auto hold = beginWork();
    const CleanupArtifacts::TrashPlan plan = CleanupArtifacts::trashPlan(chosenArtifacts, m_artifacts);
    QStringList folders;
    QSet<QString> ids;
    for (const Artifact &artifact : chosenArtifacts) {
        folders << QFileInfo(artifact.path).path();
        ids.insert(artifact.id());
    }
    startTrash(
        hold, plan.paths, listedRoots(m_scannedOutputFolders), m_scannedOutputFolders, folders,
        [this, outputFolders] { return CleanupPaths::anyOverlap(outputFolders, busy().outputFolders); },
        [this, plan, ids](const TrashOutcome &outcome) {
            const QSet<QString> removed = removedPaths(outcome.result);
            int artifactCount = 0;
            for (const QString &id : ids)
                if (removed.contains(id))
                    ++artifactCount;
            //: %1 is the companion files with their particle: "동반 파일 2개를".
            const QString companions = TextRules::withParticle(
                CleanupTr::tr("동반 파일 %n개", nullptr, int(removed.size() - artifactCount)), TextRules::Particle::object);
            QString message =
                outcome.result.intoTrash()
                    ? CleanupTr::tr("✅ 산출물 %n개와 %1 휴지통으로 옮겼습니다", nullptr, artifactCount).arg(companions)
                    : CleanupTr::tr("✅ 산출물 %n개와 %1 정리했습니다", nullptr, artifactCount).arg(companions);
            if (outcome.result.missing.isEmpty() && outcome.held.isEmpty() && outcome.refused.isEmpty() &&
                outcome.displaced.isEmpty())
                message += QStringLiteral(" (%1)").arg(ByteCountText::file(plan.totalBytes));
            reportDeletion(outcome, message);
            if (outcome.emptiedFolders > 0)
                appendLog(CleanupTr::tr("· 빈 폴더 %n개 정리", nullptr, int(outcome.emptiedFolders)));
            m_artifacts.removeIf([&](const Artifact &artifact) { return removed.contains(artifact.id()); });
        },
        [this] { m_selectedArtifactIDs.clear(); });
}

void IPACleanupController::trashLeftovers(std::shared_ptr<BusyGate::Hold> hold, const QList<BuildLeftover> &folders,
                                          const QStringList &roots, const DeletionReport &report,
                                          std::function<bool()> inUse,
                                          std::function<void(const QSet<QString> &)> removeDeleted,
                                          std::function<void()> finish) {
    QStringList paths;
    for (const BuildLeftover &folder : folders)
        paths << folder.path;
    startTrash(
        std::move(hold), paths, listedRoots(roots), {}, {}, std::move(inUse),
        [this, folders, report, removeDeleted](const TrashOutcome &outcome) {
            const QSet<QString> removed = removedPaths(outcome.result);
            const auto [count, bytes] = removedCountAndBytes(folders, removed);
            reportDeletion(outcome, report(int(count), outcome.result.intoTrash(), ByteCountText::file(bytes)));
            removeDeleted(removed);
        },
        std::move(finish));
}

void IPACleanupController::deleteBuildFolders(const QList<BuildLeftover> &folders) {
    if (folders.isEmpty() || isWorking() || refuseWhileBusy(projectInUse())) return;
    const QString project = m_lastRequest ? m_lastRequest->projectFolderPath : QString();
    trashLeftovers(
        beginWork(), folders, {project, derivedDataFolder()}, [](int n, bool intoTrash, const QString &size) {
            return (intoTrash ? CleanupTr::tr("✅ 빌드 폴더 %n개를 휴지통으로 옮겼습니다 (%1)", nullptr, n)
                              : CleanupTr::tr("✅ 빌드 폴더 %n개를 정리했습니다 (%1)", nullptr, n))
                .arg(size);
        },
        projectInUseTest(project),
        [this](const QSet<QString> &removed) {
            ProjectLeftovers::removeDeletedItems(m_leftovers, removed);
            ProjectLeftovers::removeDeletedItems(m_derivedData, removed);
        },
        [] {});
}

void IPACleanupController::deleteProjectCaches(const QList<BuildLeftover> &caches) {
    QList<BuildLeftover> deletable = caches;
    deletable.removeIf([](const BuildLeftover &cache) { return cache.containsOutputFolder; });
    const auto inUse = [this, deletable] { return ProjectLeftovers::cachesInUse(deletable, busy().projectFolders); };
    if (deletable.isEmpty() || isWorking() || refuseWhileBusy(inUse())) return;
    trashLeftovers(
        beginWork(), deletable, m_cacheRoots, 
        [](int n, bool intoTrash, const QString &size) {
            return (intoTrash ? CleanupTr::tr("✅ 프로젝트 캐시 %n개를 휴지통으로 옮겼습니다 (%1)", nullptr, n)
                              : CleanupTr::tr("✅ 프로젝트 캐시 %n개를 정리했습니다 (%1)", nullptr, n))
                .arg(size);
        },
        inUse,
        [this](const QSet<QString> &removed) { ProjectLeftovers::removeDeletedItems(m_projectCaches, removed); },
        [this] { m_selectedCacheIDs.clear(); });
}

void IPACleanupController::deleteArchives(const QList<BuildLeftover> &archives) {
    if (archives.isEmpty() || isWorking() || refuseWhileBusy(projectInUse())) return;
    trashLeftovers(
        beginWork(), archives, {m_scannedArchivesFolder}, [](int n, bool intoTrash, const QString &size) {
            return (intoTrash ? CleanupTr::tr("✅ 아카이브 %n개를 휴지통으로 옮겼습니다 (%1)", nullptr, n)
                              : CleanupTr::tr("✅ 아카이브 %n개를 정리했습니다 (%1)", nullptr, n))
                .arg(size);
        },
        projectInUseTest(m_lastRequest ? m_lastRequest->projectFolderPath : QString()),
        [this](const QSet<QString> &removed) { ProjectLeftovers::removeDeletedItems(m_archives, removed); },
        [this] { m_selectedArchiveIDs.clear(); });
}

void IPACleanupController::deleteSelectedXcodeFolders() {
    QList<XcodeFolder> targets = selectedXcodeFolders();
    targets.removeIf([](const XcodeFolder &folder) { return !folder.exists || !folder.deletable; });
    // DerivedData and the archives of every project are what running builds write into.
    if (targets.isEmpty() || isWorking() || refuseWhileBusy(anyWorkRunning())) return;
    auto hold = beginWork();
    QStringList paths;
    for (const XcodeFolder &folder : targets)
        paths << folder.path;
    startTrash(
        hold, paths, listedRoots({m_environment.home}), {}, {}, [this] { return anyWorkRunning(); },
        [this, targets](const TrashOutcome &outcome) {
            QStringList titles;
            const auto [count, bytes] = removedCountAndBytes(targets, removedPaths(outcome.result), &titles);
            const int n = int(count);
            const QString line =
                outcome.result.intoTrash()
                    ? CleanupTr::tr("✅ Xcode 폴더 %n개를 휴지통으로 옮겼습니다 (%1): %2", nullptr, n)
                    : CleanupTr::tr("✅ Xcode 폴더 %n개를 정리했습니다 (%1): %2", nullptr, n);
            reportDeletion(outcome, line.arg(ByteCountText::file(bytes), titles.join(QStringLiteral(", "))));
        },
        [this] { m_selectedXcodeIDs.clear(); });
}

void IPACleanupController::removeHeldItems() {
    if (m_heldWithoutTrash.isEmpty() || isWorking()) return;
    // Asked again: work that started since the first confirmation may use what would now go for
    // good. The items then stay where they are, and the user deletes them again once it is done.
    const bool inUse = std::any_of(m_held.cbegin(), m_held.cend(),
                                   [](const HeldItems &items) { return items.inUse && items.inUse(); });
    if (refuseWhileBusy(inUse)) {
        keepHeldItems();
        return;
    }
    const QList<HeldItems> taken = std::exchange(m_held, {});
    QList<std::pair<QStringList, QList<CleanupPaths::ListedRoot>>> held;
    for (const HeldItems &items : taken)
        held.append({items.paths, items.roots});
    m_heldWithoutTrash.clear();
    auto hold = beginWork();
    const QStringList protectedPaths = protectedFolders();
    struct Deleted {
        QStringList removed;
        QStringList refused;
        QStringList reasons; // one a refused item
    };
    runOffThread([held, protectedPaths] {
        Deleted deleted;
        for (const auto &[paths, roots] : held)
            for (const QString &path : paths) {
                const QFileInfo info(path);
                if (!info.exists() && !info.isSymLink())
                    continue;
                // Deleting for good asks the same as the Trash did: nothing moved out from under
                // its root since the list was read.
                if (!CleanupPaths::isOfferable(path, protectedPaths) || !CleanupPaths::isStillWhereListed(path, roots))
                    continue;
                // One item that refuses stops none of the others.
                try {
                    Trash::removeNow(path);
                    deleted.removed << path;
                } catch (const std::exception &error) {
                    deleted.refused << path;
                    deleted.reasons << DovenrikError::describe(error);
                }
            }
        return deleted;
    }).then(this, [this, hold, taken](const Outcome<Deleted> &outcome) mutable {
        if (!outcome.ok()) {
            appendLog(CleanupTr::tr("❌ 삭제 실패: ") + outcome.errorText());
        } else {
            if (const auto report = Trash::report(outcome->removed)) {
                appendLog(*report);
                markCleanedNow();
            }
            for (const QString &reason : outcome->reasons)
                appendLog(QStringLiteral("❌ ") + reason);
            // What refused stays held, to be deleted again or kept once the user has seen why.
            for (HeldItems items : taken) {
                items.paths.removeIf([&](const QString &path) { return !outcome->refused.contains(path); });
                if (!items.paths.isEmpty()) holdBack(std::move(items));
            }
        }
        hold.reset();
        rescan();
    });
}

void IPACleanupController::keepHeldItems() {
    if (m_heldWithoutTrash.isEmpty())
        return;
    m_heldWithoutTrash.clear();
    m_held.clear();
    emit changed();
}

bool IPACleanupController::canManageSimulators() const {
    return ProcessRunner::isExecutableFile(m_environment.xcrun);
}

void IPACleanupController::recountSimulators(bool queueIfRunning) {
    if (!canManageSimulators()) return;
    if (m_isCountingSimulators) {
        if (queueIfRunning)
            m_simulatorRecountPending = true;
        return;
    }
    m_isCountingSimulators = true;
    emit changed();
    const QString xcrun = m_environment.xcrun;
    const auto limit = m_environment.countLimit;
    const QString home = m_environment.home;
    runOffThread([xcrun, limit, home]() -> std::optional<int> {
        try {
            const QStringList arguments{QStringLiteral("simctl"), QStringLiteral("list"), QStringLiteral("devices"),
                                        QStringLiteral("unavailable"), QStringLiteral("--json")};
            return SimulatorCount::parseUnavailableSimulatorCount(runTool(xcrun, arguments, limit, home).toUtf8());
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }).then(this, [this](const Outcome<std::optional<int>> &count) {
        m_unavailableSimulatorCount = count.ok() ? count.value() : std::nullopt;
        m_isCountingSimulators = false;
        emit changed();
        if (std::exchange(m_simulatorRecountPending, false))
            recountSimulators(false);
    });
}

void IPACleanupController::deleteUnavailableSimulators() {
    if (!canManageSimulators()) return;
    auto hold = beginWork();
    if (!hold) return;
    m_isDeletingSimulators = true;
    emit changed();
    const QString xcrun = m_environment.xcrun;
    const auto limit = m_environment.deleteLimit;
    const QString home = m_environment.home;
    runOffThread([xcrun, limit, home] {
        const QStringList arguments{QStringLiteral("simctl"), QStringLiteral("delete"), QStringLiteral("unavailable")};
        return runTool(xcrun, arguments, limit, home);
    }).then(this, [this, hold](const Outcome<QString> &outcome) mutable {
        if (!outcome.ok()) {
            appendLog(CleanupTr::tr("❌ 시뮬레이터 삭제 실패: ") + outcome.errorText());
        } else {
            appendLog(CleanupTr::tr("✅ 사용 불가 시뮬레이터 삭제 완료"));
            int shown = 0;
            for (const QString &line : TextLines::split(outcome.value(), {TextLines::Ends::lf, false, false, true})) {
                if (shown++ == 6)
                    break;
                appendLog(QStringLiteral("  ") + line);
            }
            markCleanedNow();
        }
        m_isDeletingSimulators = false;
        hold.reset();
        recountSimulators(true);
        rescan();
    });
}
