#include "cleanup/IPACleanupController.h"

#include "cleanup/ArchiveScan.h"
#include "cleanup/CleanupPaths.h"
#include "cleanup/CleanupSettings.h"
#include "cleanup/CleanupTexts.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString rootsKey = QStringLiteral("Dovenrik.cleanup.roots");

template <typename Item>
QSet<QString> keepPresent(const QSet<QString> &ids, const QList<Item> &items, const std::function<bool(const Item &)> &allowed) {
    QSet<QString> kept;
    for (const Item &item : items)
        if (ids.contains(item.id()) && allowed(item))
            kept.insert(item.id());
    return kept;
}

template <typename Item>
QList<Item> chosen(const QList<Item> &items, const QSet<QString> &ids) {
    QList<Item> result;
    for (const Item &item : items)
        if (ids.contains(item.id()))
            result << item;
    return result;
}

} // namespace

struct IPACleanupController::Inputs {
    QStringList outputFolders;
    QString projectFolder;
    QString projectName;
    QString bundleIdentifier;
    QString archiveName;
    QStringList cacheRoots;
    QString home;
    QString archivesFolder;
    QString gradleCaches;
    QStringList protectedFolders;
    // Read in the background: the folders that are shown for their size only and the Gradle user
    // home, protected as the home folder is; and every folder the lists are made under.
    QStringList sizeOnlyFolders;
    QList<CleanupPaths::ListedRoot> listedRoots;
    QStringList held; // what earlier deletions held back
};

struct IPACleanupController::Phase1 {
    QList<Artifact> artifacts;
    QList<BuildLeftover> leftovers;
    QList<BuildLeftover> derivedData;
    QList<XcodeFolder> xcodeFolders;
    Inputs inputs; // with the folders read in the background
    QSet<QString> heldGone; // held items no longer on disk
};

namespace {

struct Phase2A {
    QList<ProjectLeftovers::BuildLeftover> caches;
    QList<ProjectLeftovers::BuildLeftover> archives;
};

QList<ProjectLeftovers::BuildLeftover> offerable(QList<ProjectLeftovers::BuildLeftover> items, const QStringList &protectedFolders) {
    items.removeIf([&](const ProjectLeftovers::BuildLeftover &item) { return !CleanupPaths::isOfferable(item.path, protectedFolders); });
    return items;
}

} // namespace

IPACleanupController::IPACleanupController(Defaults &defaults, Environment environment, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_environment(std::move(environment)) {
    m_extraRoots = m_defaults.stringList(rootsKey);
    m_lastCleanupDate = CleanupSettings::lastCleanupDate.read(m_defaults);
}

IPACleanupController::~IPACleanupController() {
    if (m_scanCancel)
        m_scanCancel->cancel();
}

XcodeCatalogue::CachePlaces IPACleanupController::cachePlaces() const {
    return m_environment.cachePlaces.folder.isEmpty()
               ? XcodeCatalogue::cachePlaces(m_environment.home, PlatformWords::current(),
                                             qEnvironmentVariable("XDG_CACHE_HOME"))
               : m_environment.cachePlaces;
}

void IPACleanupController::setSelectedArtifactIDs(QSet<QString> ids) {
    m_selectedArtifactIDs = std::move(ids);
    emit changed();
}
void IPACleanupController::setSelectedCacheIDs(QSet<QString> ids) {
    m_selectedCacheIDs = std::move(ids);
    emit changed();
}
void IPACleanupController::setSelectedArchiveIDs(QSet<QString> ids) {
    m_selectedArchiveIDs = std::move(ids);
    emit changed();
}
void IPACleanupController::setSelectedXcodeIDs(QSet<QString> ids) {
    m_selectedXcodeIDs = std::move(ids);
    emit changed();
}

QList<IPACleanupController::Artifact> IPACleanupController::selectedArtifacts() const {
    return chosen(m_artifacts, m_selectedArtifactIDs);
}
QList<IPACleanupController::BuildLeftover> IPACleanupController::selectedCaches() const {
    QList<BuildLeftover> caches = chosen(m_projectCaches, m_selectedCacheIDs);
    caches.removeIf([](const BuildLeftover &cache) { return cache.containsOutputFolder; });
    return caches;
}
QList<IPACleanupController::BuildLeftover> IPACleanupController::selectedArchives() const {
    return chosen(m_archives, m_selectedArchiveIDs);
}
QList<IPACleanupController::XcodeFolder> IPACleanupController::selectedXcodeFolders() const {
    return chosen(m_xcodeFolders, m_selectedXcodeIDs);
}

qint64 IPACleanupController::artifactsTotalBytes() const {
    if (!m_totalSum || !m_totalSum->artifacts.isSharedWith(m_artifacts))
        m_totalSum = ArtifactSums{m_artifacts, {}, CleanupArtifacts::totalBytes(m_artifacts), {}};
    return m_totalSum->total;
}

IPACleanupController::ChosenArtifacts IPACleanupController::chosenArtifacts() const {
    // A set kept as it was compares as equal at once: it shares its data.
    if (!m_chosenSum || !m_chosenSum->artifacts.isSharedWith(m_artifacts) ||
        m_chosenSum->chosenIDs != m_selectedArtifactIDs) {
        const QList<Artifact> chosen = selectedArtifacts();
        m_chosenSum = ArtifactSums{m_artifacts, m_selectedArtifactIDs, 0,
                                   {chosen.size(), CleanupArtifacts::trashPlan(chosen, m_artifacts).totalBytes}};
    }
    return m_chosenSum->chosen;
}

std::optional<int> IPACleanupController::daysSinceLastCleanup() const {
    return CleanupTexts::daysSince(m_lastCleanupDate, QDateTime::currentDateTimeUtc());
}

void IPACleanupController::selectAllArtifacts() {
    QSet<QString> ids;
    for (const Artifact &artifact : std::as_const(m_artifacts))
        ids.insert(artifact.id());
    setSelectedArtifactIDs(std::move(ids));
}

void IPACleanupController::selectArtifactsOlderThanDays(int days) {
    setSelectedArtifactIDs(
        CleanupArtifacts::idsOlderThan(m_artifacts, QDateTime::currentDateTimeUtc().addSecs(-qint64(days) * 86400)));
}

void IPACleanupController::selectAllCaches() {
    QSet<QString> ids;
    for (const BuildLeftover &cache : m_projectCaches)
        if (!cache.containsOutputFolder)
            ids.insert(cache.id());
    setSelectedCacheIDs(std::move(ids));
}

void IPACleanupController::selectAllArchives() {
    QSet<QString> ids;
    for (const BuildLeftover &archive : m_archives)
        ids.insert(archive.id());
    setSelectedArchiveIDs(std::move(ids));
}

void IPACleanupController::selectAllXcodeFolders() {
    QSet<QString> ids;
    for (const XcodeFolder &folder : m_xcodeFolders)
        if (folder.exists && folder.deletable && folder.size > 0)
            ids.insert(folder.id());
    setSelectedXcodeIDs(std::move(ids));
}

namespace {

// Xcode's setting belongs to another app: a value that is not an absolute folder, or that names
// the home folder, a project or a cache root (or a folder holding one), is not used, since its
// row and its archives could be moved to the Trash from here.
QString checkedArchivesDirectory(const QString &chosen, const QString &home, const QStringList &protectedFolders) {
    const QString fallback = QDir(home).filePath(QStringLiteral("Library/Developer/Xcode/Archives"));
    if (chosen.isEmpty() || !QDir::isAbsolutePath(chosen) || CleanupPaths::standardized(chosen) == QLatin1String("/")
        || CleanupPaths::holdsAny(chosen, protectedFolders))
        return fallback;
    return chosen;
}

} // namespace

QString IPACleanupController::archivesDirectory() const {
    return checkedArchivesDirectory(m_environment.archivesDirectory ? m_environment.archivesDirectory() : QString(),
                                    m_environment.home, protectedFolders());
}

QStringList IPACleanupController::protectedFolders() const {
    QStringList folders{m_environment.home};
    if (m_lastRequest && !m_lastRequest->projectFolderPath.isEmpty())
        folders << m_lastRequest->projectFolderPath;
    folders << m_cacheRoots << m_sizeOnlyFolders;
    return folders;
}

QList<CleanupPaths::ListedRoot> IPACleanupController::listedRoots(const QStringList &folders) const {
    QList<CleanupPaths::ListedRoot> roots;
    for (const QString &folder : folders) {
        const QString path = CleanupPaths::standardized(folder);
        for (const CleanupPaths::ListedRoot &root : m_listedRoots)
            if (!path.isEmpty() && root.path == path && !roots.contains(root)) roots << root;
    }
    return roots;
}

void IPACleanupController::scan(const ScanRequest &request) {
    if (m_lastRequest && *m_lastRequest != request) {
        // Another app or project: what the lists hold and what is chosen in them is the previous
        // one's, and must not be offered for deletion while the new scan runs.
        m_artifacts.clear();
        m_selectedArtifactIDs.clear();
        m_scannedOutputFolders.clear();
        m_leftovers.clear();
        m_derivedData.clear();
        m_projectCaches.clear();
        m_selectedCacheIDs.clear();
        m_archives.clear();
        m_selectedArchiveIDs.clear();
    }
    m_lastRequest = request;
    const ResultGuard guard(this, m_generation);
    if (m_scanCancel)
        m_scanCancel->cancel();
    m_scanCancel = CancellationToken::create();
    const auto cancel = m_scanCancel;
    m_isScanning = true;
    m_isScanningCaches = true;
    m_scannedFolder = request.iosOutputFolderPath;
    m_lastCleanupDate = CleanupSettings::lastCleanupDate.read(m_defaults);

    Inputs inputs;
    for (const QString &folder : {request.iosOutputFolderPath, request.androidOutputFolderPath}) {
        const QString path = CleanupPaths::standardized(folder);
        if (!path.isEmpty() && !inputs.outputFolders.contains(path))
            inputs.outputFolders << path;
    }
    inputs.projectFolder = request.projectFolderPath;
    inputs.projectName = request.projectFilePath.isEmpty() ? QString() : QFileInfo(request.projectFilePath).completeBaseName();
    inputs.bundleIdentifier = request.bundleIdentifier.trimmed();
    inputs.archiveName = request.scheme.trimmed().isEmpty() ? inputs.projectName : request.scheme.trimmed();
    for (const QString &root : QStringList{request.projectFolderPath} + m_extraRoots) {
        const QString path = CleanupPaths::standardized(root);
        if (!path.isEmpty() && !inputs.cacheRoots.contains(path))
            inputs.cacheRoots << path;
    }
    m_cacheRoots = inputs.cacheRoots;
    inputs.home = m_environment.home;
    inputs.protectedFolders = protectedFolders();
    inputs.held = m_heldWithoutTrash;
    emit changed();
    recountSimulators(false);

    // Xcode's settings file and the Gradle home are read off the GUI thread too.
    const XcodeCatalogue::CachePlaces places = cachePlaces();
    runOffThread([inputs, cancel, places, archivesSetting = m_environment.archivesDirectory,
                  gradleCaches = m_environment.gradleCaches]() mutable {
        inputs.archivesFolder = checkedArchivesDirectory(archivesSetting ? archivesSetting() : QString(), inputs.home,
                                                         inputs.protectedFolders);
        inputs.gradleCaches = gradleCaches ? gradleCaches() : QString();
        const QList<XcodeCatalogue::XcodeFolderDefinition> catalogue =
            XcodeCatalogue::xcodeFolderCatalogue(inputs.home, inputs.archivesFolder, inputs.gradleCaches, places);
        // The simulators' devices and the Gradle caches are shown for their size only, and the
        // Gradle home beside its caches holds gradle.properties with signing passwords and the
        // init scripts: none of them is ever a project cache, whatever root finds them. (A custom
        // archives folder's row is not deletable either, but its archives are.)
        for (const auto &definition : catalogue)
            if (!definition.deletable && !definition.path.isEmpty() && definition.path != inputs.archivesFolder)
                inputs.sizeOnlyFolders << definition.path;
        if (!inputs.gradleCaches.isEmpty())
            inputs.sizeOnlyFolders << QFileInfo(CleanupPaths::standardized(inputs.gradleCaches)).path();
        inputs.protectedFolders << inputs.sizeOnlyFolders;
        const QString derivedDataFolder =
            QDir(inputs.home).filePath(QStringLiteral("Library/Developer/Xcode/DerivedData"));
        for (const QString &root : inputs.outputFolders + QStringList{inputs.projectFolder, derivedDataFolder} +
                                       inputs.cacheRoots + QStringList{inputs.archivesFolder, inputs.home})
            if (!root.isEmpty()) inputs.listedRoots << CleanupPaths::listedRoot(root);
        Phase1 phase1;
        phase1.inputs = inputs;
        for (const QString &path : inputs.held)
            if (const QFileInfo info(path); !info.exists() && !info.isSymLink()) phase1.heldGone.insert(path);
        QList<QList<Artifact>> lists;
        for (const QString &folder : inputs.outputFolders)
            lists << CleanupArtifacts::scanArtifacts(folder);
        phase1.artifacts = CleanupArtifacts::joinArtifacts(lists);
        if (!inputs.projectFolder.isEmpty())
            phase1.leftovers = offerable(ProjectLeftovers::findWorkFolders(inputs.projectFolder), inputs.protectedFolders);
        phase1.derivedData = offerable(ProjectLeftovers::findDerivedData(derivedDataFolder, inputs.projectName),
                                       inputs.protectedFolders);
        for (const auto &definition : catalogue) {
            XcodeFolder folder = XcodeCatalogue::makeXcodeFolder(definition);
            if (folder.exists && !CleanupPaths::isOfferable(folder.path, inputs.protectedFolders))
                folder.deletable = false;
            phase1.xcodeFolders << folder;
        }
        return phase1;
    }).then(this, [this, guard, cancel](const Outcome<Phase1> &outcome) {
        if (!guard.stillCurrent() || cancel->isCancelled() || !outcome.ok())
            return;
        publishPhase1(outcome.value());
        const Inputs inputs = outcome.value().inputs;
        const QList<XcodeFolder> unmeasured = m_xcodeFolders;
        const ArchiveScan::InfoReader archiveInfo =
            m_environment.archiveInfo ? m_environment.archiveInfo : ArchiveScan::InfoReader(ArchiveScan::readInfo);
        auto cachesAndArchives = runOffThread([inputs, cancel, archiveInfo] {
            Phase2A found;
            found.caches = ProjectLeftovers::findCachesInRoots(inputs.cacheRoots, inputs.outputFolders, cancel);
            found.caches.removeIf(
                [&](const BuildLeftover &cache) { return !CleanupPaths::isOfferable(cache.path, inputs.protectedFolders); });
            if (!cancel->isCancelled() && (!inputs.bundleIdentifier.isEmpty() || !inputs.archiveName.isEmpty()))
                found.archives = offerable(
                    ArchiveScan::scanArchives(inputs.archivesFolder, inputs.bundleIdentifier, inputs.archiveName, cancel,
                                              archiveInfo),
                    inputs.protectedFolders);
            return found;
        });
        auto measuring = runOffThread([unmeasured, cancel] { return XcodeCatalogue::measureXcodeFolders(unmeasured, cancel); });
        cachesAndArchives.then(this, [this, guard, cancel, measuring](const Outcome<Phase2A> &found) {
            if (!guard.stillCurrent() || cancel->isCancelled())
                return;
            if (found.ok()) {
                m_projectCaches = found.value().caches;
                m_archives = found.value().archives;
            }
            m_selectedCacheIDs = keepPresent<BuildLeftover>(m_selectedCacheIDs, m_projectCaches,
                                                            [](const BuildLeftover &cache) { return !cache.containsOutputFolder; });
            m_selectedArchiveIDs = keepPresent<BuildLeftover>(m_selectedArchiveIDs, m_archives, [](const BuildLeftover &) { return true; });
            m_isScanningCaches = false;
            emit changed();
            measuring.then(this, [this, guard, cancel](const Outcome<QList<XcodeFolder>> &measured) {
                if (!guard.stillCurrent() || cancel->isCancelled() || !measured.ok())
                    return;
                m_xcodeFolders = measured.value();
                m_xcodeSizesKnown = true;
                emit changed();
            });
        });
    });
}

void IPACleanupController::publishPhase1(const Phase1 &phase1) {
    m_artifacts = phase1.artifacts;
    forgetHeld(phase1.heldGone);
    m_scannedOutputFolders.clear();
    if (m_lastRequest)
        for (const QString &folder : {m_lastRequest->iosOutputFolderPath, m_lastRequest->androidOutputFolderPath}) {
            const QString path = CleanupPaths::standardized(folder);
            if (!path.isEmpty() && !m_scannedOutputFolders.contains(path))
                m_scannedOutputFolders << path;
        }
    m_leftovers = phase1.leftovers;
    m_derivedData = phase1.derivedData;
    m_sizeOnlyFolders = phase1.inputs.sizeOnlyFolders;
    m_listedRoots = phase1.inputs.listedRoots;
    m_scannedArchivesFolder = phase1.inputs.archivesFolder;
    m_selectedArtifactIDs = keepPresent<Artifact>(m_selectedArtifactIDs, m_artifacts, [](const Artifact &) { return true; });
    m_isScanning = false;
    m_xcodeFolders = phase1.xcodeFolders;
    m_xcodeSizesKnown = false;
    m_selectedXcodeIDs = keepPresent<XcodeFolder>(m_selectedXcodeIDs, m_xcodeFolders,
                                                  [](const XcodeFolder &folder) { return folder.exists && folder.deletable; });
    emit changed();
}

void IPACleanupController::appendLog(const QString &text) {
    m_log << QStringLiteral("[%1] %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), text);
    if (m_log.size() > logLimit)
        m_log.erase(m_log.begin(), m_log.begin() + (m_log.size() - logLimit));
    emit logChanged();
}

void IPACleanupController::markCleanedNow() {
    m_lastCleanupDate = QDateTime::currentDateTimeUtc();
    CleanupSettings::lastCleanupDate.write(m_defaults, *m_lastCleanupDate);
    emit changed();
}

void IPACleanupController::addRoots(const QStringList &folders) {
    bool added = false;
    for (const QString &folder : folders) {
        const QString path = CleanupPaths::standardized(folder);
        if (path.isEmpty() || m_extraRoots.contains(path))
            continue;
        m_extraRoots << path;
        added = true;
        saveRoots();
    }
    if (added)
        emit changed();
}

void IPACleanupController::removeRoot(const QString &path) {
    if (m_extraRoots.removeAll(path) == 0)
        return;
    saveRoots();
    emit changed();
}

void IPACleanupController::saveRoots() { m_defaults.setStringList(rootsKey, m_extraRoots); }

void IPACleanupController::rescan() {
    if (m_lastRequest)
        scan(*m_lastRequest);
}
