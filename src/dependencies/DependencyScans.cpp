#include "dependencies/DependencyScans.h"

#include "android/GradleText.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyReadme.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>

namespace {

// What the native scan remembers of an archive it read (size, modification time): when the
// file changes, its verdict no longer holds.
QPair<qint64, qint64> stampOf(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {-1, 0};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

struct NativeScanOutcome {
    AndroidNativeScan::ProjectInfo info;
    QHash<QString, AndroidNativeScan::Result> results;
};

} // namespace

DependencyScans::DependencyScans(DependencyController &owner) : m_owner(owner) {
    QObject::connect(&m_native, &AndroidNativeScanState::changed, &m_owner, [this] {
        if (!m_nativeChangeSaidByCaller) Q_EMIT m_owner.changed();
    });
}

std::optional<QString> DependencyScans::listedProject(AppPlatform platform) const {
    const auto project = m_listedProjects.find(platform);
    if (project == m_listedProjects.end()) return std::nullopt;
    return project->second;
}

void DependencyScans::noteListedProject(AppPlatform platform, const QString &projectPath) {
    if (listedProject(platform) == projectPath) return;
    m_listedProjects[platform] = projectPath;
    m_owner.lookups().cancelLatestLookup(platform);
}

void DependencyScans::scanIOS(const QString &projectPath, bool isWorkspace) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_owner.readme().forgetReadmeFolders();
    const ResultGuard guard(&m_owner, m_iosGeneration);
    noteListedProject(AppPlatform::ios, projectPath);
    if (projectPath.isEmpty()) {
        m_owner.setState(AppPlatform::ios, {});
        return;
    }
    DependencyPlatformState &ios = m_owner.m_ios;
    ios.isLoading = true;
    ios.errorText.clear();
    Q_EMIT m_owner.changed();
    struct Scanned {
        QList<ProjectDependency> dependencies;
        DependencyListIndex index;
        QStringList refusals;
    };
    runOffThread([scan = m_owner.m_services.scanIOS, projectPath, isWorkspace] {
        Scanned scanned;
        scanned.dependencies = scan(projectPath, isWorkspace, &scanned.refusals);
        scanned.index = DependencyListIndex::of(scanned.dependencies);
        return scanned;
    }).then(&m_owner, [this, guard, projectPath](const Outcome<Scanned> &outcome) {
            if (!guard.stillCurrent())
                return;
            DependencyPlatformState &ios = m_owner.m_ios;
            ios.dependencies = outcome ? outcome->dependencies : QList<ProjectDependency>();
            if (outcome) m_owner.m_declaredIndexes[AppPlatform::ios] = outcome->index;
            ios.refusedFiles = outcome ? outcome->refusals : QStringList();
            ios.projectLabel = QFileInfo(projectPath).fileName();
            ios.isLoading = false;
            Q_EMIT m_owner.changed();
        });
}

void DependencyScans::scanAndroid(const QString &projectPath, const QString &givenModule) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_owner.readme().forgetReadmeFolders();
    // The forms and stored choices name a module with or without Gradle's leading ":"; the label,
    // the scan and the native scan all use the bare name.
    const QString module = GradleText::trimColons(givenModule);
    const ResultGuard guard(&m_owner, m_androidGeneration);
    noteListedProject(AppPlatform::android, projectPath);
    m_androidModuleKey = module;
    DependencyPlatformState &android = m_owner.m_android;
    if (projectPath.isEmpty() || module.isEmpty()) {
        // A Gradle run still going keeps its flag; its end is reported as usual.
        DependencyPlatformState empty;
        empty.isResolving = android.isResolving;
        empty.resolveMessage = android.isResolving ? android.resolveMessage : QString();
        m_owner.gradleTree().declarationsRead(projectPath, module);
        m_owner.setState(AppPlatform::android, std::move(empty));
        return;
    }
    android.isLoading = true;
    android.errorText.clear();
    Q_EMIT m_owner.changed();
    struct Scanned {
        DependencyListIndex index;
        QStringList refusals;
    };
    runOffThread([scan = m_owner.m_services.scanAndroid, projectPath, module] {
        Scanned scanned;
        scanned.index = DependencyListIndex::of(scan(projectPath, module, &scanned.refusals));
        return scanned;
    }).then(&m_owner, [this, guard, projectPath, module](const Outcome<Scanned> &outcome) {
            if (!guard.stillCurrent())
                return;
            DependencyPlatformState &android = m_owner.m_android;
            android.dependencies = outcome ? outcome->index.source : QList<ProjectDependency>();
            if (outcome) m_owner.m_declaredIndexes[AppPlatform::android] = outcome->index;
            android.refusedFiles = outcome ? outcome->refusals : QStringList();
            android.projectLabel = QFileInfo(projectPath).fileName() + QStringLiteral(" · :") + module;
            android.isLoading = false;
            m_owner.gradleTree().declarationsRead(projectPath, module);
            startNativeScan(projectPath, module);
            Q_EMIT m_owner.changed();
        });
}

// --- 16 KB native-library scan ---------------------------------------------------------------

void DependencyScans::setNativeScans(QHash<QString, AndroidNativeScan::Result> scans) {
    m_nativeSummaryCache.clear();
    m_native.setNativeScans(std::move(scans));
}

std::optional<QString> DependencyScans::nativeScanKey(const ProjectDependency &dependency) const {
    return m_native.nativeScanKey(dependency);
}

std::optional<NativePageSizeBadge> DependencyScans::nativePageSizeSummary(const ProjectDependency &dependency) const {
    return nativePageSizeSummary(nativeScanKey(dependency));
}

std::optional<NativePageSizeBadge> DependencyScans::nativePageSizeSummary(const std::optional<QString> &key) const {
    if (!key)
        return std::nullopt;
    const auto result = m_native.nativeScans().constFind(*key);
    if (result == m_native.nativeScans().cend())
        return std::nullopt;
    if (auto cached = m_nativeSummaryCache.constFind(*key); cached != m_nativeSummaryCache.cend())
        return cached.value();
    const std::optional<NativePageSizeBadge> badge = nativePageSizeBadge(result->libraries);
    m_nativeSummaryCache.insert(*key, badge);
    return badge;
}

void DependencyScans::startNativeScan(const QString &projectPath, const QString &module) {
    DOVENRIK_ASSERT_GUI_THREAD();
    // The scan starts with a list just read or resolved, which the caller announces in the same
    // turn: a change of its own would have every page that shows the list worded twice, and on
    // thousands of libraries each wording is a frame or more.
    const QScopedValueRollback sayItOnce(m_nativeChangeSaidByCaller, true);
    const ResultGuard guard(&m_owner, m_nativeGeneration);
    if (projectPath.isEmpty() || module.isEmpty()) {
        m_native.setAndroidProjectInfo(std::nullopt);
        return;
    }
    m_native.setScanningNative(true);
    const DependencyController::Services &services = m_owner.m_services;
    const QString cacheFolder = services.gradleModulesCache;
    // Which archives the libraries name is worked out aside too: the lists hold thousands.
    runOffThread([projectPath, module, declared = m_owner.m_android.dependencies,
                  resolved = m_owner.m_android.resolvedEntries, stored = m_native.nativeScans(), cacheFolder,
                  host = services.host, stamps = m_nativeStamps]() mutable {
        NativeScanOutcome outcome;
        outcome.info = AndroidNativeScan::projectInfo(projectPath, module, host);
        QSet<QString> keys;
        for (const QList<ProjectDependency> *list : {&declared, &resolved})
            for (const ProjectDependency &dependency : *list)
                if (const std::optional<QString> key = AndroidNativeScan::dependencyFiles(dependency))
                    keys.insert(*key);
        QStringList toScan;
        for (const QString &key : std::as_const(keys)) {
            const auto known = stored.constFind(key);
            // Archives read before are read again only for a change of size or time.
            if (known == stored.cend() || known->missing || known->error || stampOf(known->archivePath) != stamps.value(key))
                toScan.append(key);
        }
        const QString cache = cacheFolder.isEmpty() ? AndroidNativeScan::gradleModulesCache() : cacheFolder;
        outcome.results = AndroidNativeScan::scanKeys(toScan, cache);
        return outcome;
    }).then(&m_owner, [this, guard](const Outcome<NativeScanOutcome> &outcome) {
        if (!guard.stillCurrent())
            return;
        if (outcome) {
            for (auto it = outcome->results.cbegin(); it != outcome->results.cend(); ++it)
                m_nativeStamps.insert(it.key(), stampOf(it->archivePath));
            m_nativeSummaryCache.clear();
            m_native.finishScan(outcome->info, outcome->results);
        } else {
            m_native.setScanningNative(false);
        }
    });
}
