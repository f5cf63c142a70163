#pragma once

#include "android/AndroidNativeScan.h"
#include "android/AndroidNativeScanState.h"
#include "base/AppPlatform.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencies/lookup/DependencyVersionService.h"
#include "dependencies/update/DependencyUpdate.h"
#include "dependencymodel/ProjectDependency.h"
#include "hosttools/HostTools.h"
#include "platform/BusyGate.h"
#include "platform/ProcessRunner.h"
#include "platform/ResultGuard.h"
#include "platform/Timers.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// What the dependency library knows about one platform's project.
struct DependencyPlatformState {
    QList<ProjectDependency> dependencies; // as the project files declare them
    bool isLoading = false;
    QString projectLabel;
    QString errorText;
    // The project files the last scan refused to read (a FIFO, a device, far too large), each
    // named in a sentence of its own.
    QStringList refusedFiles;
    // Android only: the last successful Gradle dependencies run.
    QList<ProjectDependency> resolvedEntries;
    QString resolvedConfiguration;
    bool isResolving = false;
    QString resolveMessage;
    bool hasResolved = false; // the list shows the Gradle run instead of the declarations
    DependencyGraph graph;
    bool operator==(const DependencyPlatformState &) const = default;
};

// What the library screen reads of each library of one list, by its place there, worked out once
// per list: for a list read or resolved off the GUI thread, there, beside the list, so that the
// thousands of libraries of a Gradle tree are not sorted and keyed again on the GUI thread when
// it is shown.
struct DependencyListIndex {
    QList<ProjectDependency> source; // the list it was made of
    QList<qsizetype> nameOrder;      // the places in the list sorted by name, equal names in list order
    QStringList ids;
    QList<std::optional<QString>> lookupKeys;
    QStringList distinctLookupKeys; // each look-up key once, where it first comes
    QSet<QString> lookupKeySet;
    QList<std::optional<QString>> nativeKeys; // the archives the native scan reads for each
    // Whether it was made of this very list (a list read again is another, however alike).
    bool indexes(const QList<ProjectDependency> &list) const {
        return source.isSharedWith(list) && source.size() == list.size();
    }
    static DependencyListIndex of(const QList<ProjectDependency> &list);
};

// The model of the dependency library tab: both platforms' scans, the Android module's Gradle
// tree and its graph, latest versions looked up in batches, the 16 KB native-library results,
// one update at a time, and the list's search, filter and grouping. Lives on the GUI thread for
// the life of the program; slow work runs off it and its results apply only while no newer
// request of the same kind has started.
class DependencyController : public QObject {
    Q_OBJECT
public:
    enum class GroupMode { byKind, byFolder };

    // One looked-up answer: a version, nothing found, or why the lookup failed.
    struct LatestAnswer {
        std::optional<LatestVersionInfo> info;
        std::optional<QString> error;
        bool unreachable = false; // the error: the repository's host was out of reach
        bool operator==(const LatestAnswer &) const = default;
    };

    struct LatestStatus {
        enum class Kind { failed, newer, upToDate, notComparable, notApplicable, notLookedUp, lookingUp, noVersions };
        Kind kind = Kind::notApplicable;
        QString message;                       // failed
        std::optional<LatestVersionInfo> info; // newer, upToDate, notComparable
        bool operator==(const LatestStatus &) const = default;
    };

    struct Progress {
        int done = 0;
        int total = 0;
        bool operator==(const Progress &) const = default;
    };

    struct ReadmeEditor {
        QString folder;
        QString path;
        QString text;
        bool isNew = false;
        // The project the folder belongs to: the file is written only while it lies inside.
        QString root;
        bool operator==(const ReadmeEditor &) const = default;
    };

    // The readers and tools behind the controller; tests replace them.
    struct Services {
        std::function<QList<ProjectDependency>(const QString &projectPath, bool isWorkspace, QStringList *refusals)>
            scanIOS;
        std::function<QList<ProjectDependency>(const QString &root, const QString &module)> scanAndroid;
        DependencyLookupSettings lookup;
        std::shared_ptr<Timers> timers;
        // The Gradle module cache the native scan looks in; Gradle's own when empty.
        QString gradleModulesCache;
        // The Gradle to run for a project root; the project's gradlew or an installed gradle.
        std::function<QString(const QString &root)> gradleExecutable;
        // Swift package and Gradle rewrites, each inside the project it is given; run off the GUI
        // thread.
        using Update = std::function<DependencyUpdateReport(const ProjectDependency &, const LatestVersionInfo &,
                                                            const LibraryTarget &)>;
        Update updateSwiftPackage;
        Update updateGradle;
        // The xcodebuild a Swift package update settles the pins with; this machine's when empty.
        // Off a Mac there is none, and such an update is refused before it touches a file.
        std::function<QString()> xcodebuild;
        std::chrono::milliseconds gradleTimeLimit{std::chrono::minutes(30)};
        // Where the native scan looks for the SDK and its NDKs.
        HostTools host = HostTools::current();
        // The real readers and tools; the Gradle and the SDK are looked for where host says.
        static Services standard(const HostTools &host = HostTools::current());
    };

    static constexpr int lookupConcurrency = 4;
    static constexpr std::chrono::milliseconds flushDelay{300};
    static constexpr std::chrono::milliseconds copiedNoticeTime{1500};
    static constexpr qsizetype pathLimit = 30;
    static constexpr qsizetype subtreeLimit = 500;

    explicit DependencyController(QObject *parent = nullptr);
    explicit DependencyController(Services services, QObject *parent = nullptr);
    ~DependencyController() override;

    static QString groupModeTitle(GroupMode mode);
    static std::optional<GroupMode> groupModeFromRaw(const QString &raw);
    static QString groupModeRaw(GroupMode mode);
    // iOS for the Apple kinds, Android for the Gradle ones.
    static AppPlatform platformOf(ProjectDependency::Kind kind);

    // --- State -------------------------------------------------------------------------------
    DependencyPlatformState state(AppPlatform platform) const;
    const DependencyPlatformState &ios() const { return m_ios; }
    const DependencyPlatformState &android() const { return m_android; }
    // The source picker of the Gradle run panel: show the run's entries or the declarations.
    void setShowsResolved(bool shows);

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    std::optional<ProjectDependency::Kind> kindFilter() const { return m_kindFilter; }
    void setKindFilter(std::optional<ProjectDependency::Kind> kind);
    GroupMode groupMode() const { return m_groupMode; }
    void setGroupMode(GroupMode mode);
    bool copiedToast() const { return m_copiedToast; }

    // The native scan results, shared with the native-library overview.
    AndroidNativeScanState &nativeState() { return m_native; }
    const AndroidNativeScanState &nativeState() const { return m_native; }
    const QHash<QString, AndroidNativeScan::Result> &nativeScans() const { return m_native.nativeScans(); }
    void setNativeScans(QHash<QString, AndroidNativeScan::Result> scans);
    bool isScanningNative() const { return m_native.isScanningNative(); }
    const std::optional<AndroidNativeScan::ProjectInfo> &androidProjectInfo() const {
        return m_native.androidProjectInfo();
    }

    const QHash<QString, LatestAnswer> &latest() const { return m_latest; }
    // Replaces every answer; the memos built from the old ones go with them.
    void setLatest(QHash<QString, LatestAnswer> latest);
    const std::map<AppPlatform, Progress> &latestProgress() const { return m_progress; }
    // How many of the platform's lookups ended without reaching their repository's host; the
    // page says once, above the list, that the look-ups could not reach the network.
    int unreachableLookups(AppPlatform platform) const;
    // The platform's look-up candidates counted against the answers: all of them, those without
    // an answer yet and those whose answer could not reach its host.
    struct LookupTally {
        qsizetype candidates = 0;
        qint64 unchecked = 0;
        int unreachable = 0;
    };
    LookupTally lookupTally(AppPlatform platform) const;
    std::optional<Progress> latestProgress(AppPlatform platform) const;

    const std::optional<QString> &updatingKey() const { return m_updatingKey; }
    // The one write into the project under way, an update or a README: the project and module
    // choice wait for it, since its outcome belongs to the project it began in.
    const BusyGate &writes() const { return m_writes; }
    const QString &updateLog() const { return m_updateLog; }
    const std::optional<QString> &updateLogItemID() const { return m_updateLogItemID; }
    const std::optional<QString> &updateError() const { return m_updateError; }
    const QString &updateMessage() const { return m_updateMessage; }
    // The last update ended without its result in place (a failure, no file changed, a resolve
    // that failed or pinned another version).
    bool updateFailed() const { return m_updateFailed; }

    const std::optional<ReadmeEditor> &readmeEditor() const { return m_readmeEditor; }
    // The library page that asked for the open editor: both platforms' pages share this
    // controller, and only that one shows the sheet. None: whichever page is shown.
    std::optional<AppPlatform> readmeAskedBy() const { return m_readmeAskedBy; }
    const QString &readmeMessage() const { return m_readmeMessage; }
    // The last README open or save failed.
    bool readmeFailed() const { return m_readmeFailed; }

    // --- Lookup pairs -------------------------------------------------------------------------
    // The first dependency of each lookup key not in seen, in list order; seen gains the keys.
    static QList<QPair<QString, ProjectDependency>> lookupPairs(const QList<ProjectDependency> &dependencies,
                                                                QSet<QString> &seen);
    static QList<ProjectDependency> lookupDependencies(const QList<ProjectDependency> &dependencies,
                                                       QSet<QString> &seen);
    // Shortest first; equal lengths keep their order.
    static void sortPathsByLength(QList<QStringList> &paths);

    // --- Project scans ------------------------------------------------------------------------
    void scanIOS(const QString &projectPath, bool isWorkspace);
    void scanAndroid(const QString &projectPath, const QString &module);

    // --- 16 KB native-library scan ------------------------------------------------------------
    std::optional<QString> nativeScanKey(const ProjectDependency &dependency) const;
    std::optional<NativePageSizeBadge> nativePageSizeSummary(const ProjectDependency &dependency) const;
    // The same for a library whose nativeScanKey is known already.
    std::optional<NativePageSizeBadge> nativePageSizeSummary(const std::optional<QString> &key) const;
    // The caller says the change: the scan's start is part of the change it announces.
    void startNativeScan(const QString &projectPath, const QString &module);

    // --- Gradle dependency tree ---------------------------------------------------------------
    // The arguments of the dependencies task: ":app:dependencies --configuration … --console=plain -q".
    static QStringList gradleDependencyArguments(const QString &module, const QString &configuration);
    // The text of the run panel's tooltip and status line while the run is going.
    static QString gradleCommandText(const QString &module, const QString &configuration);
    // Starts the run for the target's module; nothing while one runs or without root or module.
    void startGradleRun(const LibraryTarget &target);
    // Stops the running Gradle, which then ends as a failed run.
    void cancelGradleRun();
    QList<QStringList> graphPaths(const QString &node);
    QList<DependencyGraph::TreeRow> graphSubtree(const QString &node);
    QHash<QString, QStringList> graphShared(const QString &node);

    // --- Latest versions ----------------------------------------------------------------------
    QList<ProjectDependency> lookupCandidates(AppPlatform platform) const;
    void startLatestLookup(AppPlatform platform, bool ignoringCache);
    void cancelLatestLookup(AppPlatform platform);
    std::optional<LatestVersionInfo> latestInfo(const ProjectDependency &dependency) const;
    std::optional<QString> latestError(const ProjectDependency &dependency) const;

    // --- Comparison and the single update -----------------------------------------------------
    bool hasNewerVersion(const ProjectDependency &dependency) const;
    LatestStatus latestStatus(const ProjectDependency &dependency) const;
    std::optional<QString> latestText(const ProjectDependency &dependency) const;
    std::optional<QString> updateDisabledReason(const ProjectDependency &dependency, bool buildRunning) const;
    // Why this machine cannot update the dependency at all (a Swift package without Xcode).
    std::optional<QString> updateUnavailableReason(const ProjectDependency &dependency) const;
    void startUpdate(const ProjectDependency &dependency, const LibraryTarget &target, AppPlatform platform);

    // --- README vendor notes -----------------------------------------------------------------
    // Opens the folder's README, or a new one from the template; an existing README that is not
    // UTF-8 is not opened, so that saving can never replace it with a template.
    // askedBy: the library page whose sheet it is. projectFolder: the shown project's root; a
    // README that is a link leading out of it is neither read nor written. The folder itself
    // when none is given.
    void openReadmeEditor(const QString &folder, const QList<ProjectDependency> &dependencies,
                          std::optional<AppPlatform> askedBy = std::nullopt, const QString &projectFolder = {});
    // Whether folder holds a README the editor would open (readable or not), so that the button
    // offers to edit it rather than to make a new one; none until a look off the GUI thread has
    // answered, with changed() once it has. Looked at again after a scan or a save.
    std::optional<bool> folderHasReadme(const QString &folder);
    // Writes the text; on success the editor closes and readmeSaved() follows.
    void saveReadme(const QString &text);
    void closeReadme();
    static const QStringList &readmeNames();

    // --- Visible list and copy ----------------------------------------------------------------
    // The libraries the list offers before the search: the Gradle run's entries once it is shown,
    // else the declared ones.
    const QList<ProjectDependency> &listedDependencies(AppPlatform platform) const;
    QList<ProjectDependency> visibleDependencies(AppPlatform platform) const;
    // Where the libraries that the search and the kind filter keep stand in listedDependencies(),
    // in its order: a screen that keeps what it derived of each listed library takes the kept
    // ones from it instead of deriving them again per keystroke.
    QList<qsizetype> visibleIndexes(AppPlatform platform) const;
    // The index of listedDependencies(), or of the platform's declared list.
    const DependencyListIndex &listedIndex(AppPlatform platform) const;
    const DependencyListIndex &declaredIndex(AppPlatform platform) const;
    // Lowers what a search looks in ahead of it, so the first keystroke after a new list or new
    // answers does not pay for every library.
    void prepareSearch(AppPlatform platform) const { searchTexts(platform); }
    std::optional<DependencyGraph> shownGraph(AppPlatform platform) const;
    QHash<QString, QString> latestTextsByID(const QList<ProjectDependency> &dependencies) const;
    void copyList(const QList<ProjectDependency> &dependencies, const QString &title, bool markdown);

Q_SIGNALS:
    // Any published state changed; the views redraw from the accessors.
    void changed();
    // A README was written; the screen scans its project again to show the note.
    void readmeSaved();

private:
    DependencyPlatformState &stateRef(AppPlatform platform) { return platform == AppPlatform::ios ? m_ios : m_android; }
    const DependencyPlatformState &stateRefConst(AppPlatform platform) const {
        return platform == AppPlatform::ios ? m_ios : m_android;
    }
    void setState(AppPlatform platform, DependencyPlatformState state);
    void dropStaleGraphCaches();

    void receiveLatestResult(const QString &key, const LatestAnswer &answer, AppPlatform platform);
    void flushPendingLatest();
    void finishLatestBatch(AppPlatform platform);
    Generation &latestGeneration(AppPlatform platform) { return m_latestGenerations[platform]; }

    struct UpdateRequest {
        AppPlatform platform = AppPlatform::android;
        ProjectDependency dependency;
        LatestVersionInfo target;
        QString lookupKey;
        LibraryTarget project;
    };
    QCoro::Task<void> runUpdate(UpdateRequest request, BusyGate::Hold hold);
    QCoro::Task<void> runGradleDependencies(LibraryTarget target, QString configuration);
    // The Android project root and module the list was last scanned for.
    QStringList androidListTarget() const;

    static QString memoKey(const ProjectDependency &dependency);
    // The Gradle root and bare module a run's tree belongs to.
    static QString resolvedProjectKey(const QString &root, const QString &module);

    Services m_services;
    std::shared_ptr<const DependencyVersionService> m_versionService;

    DependencyPlatformState m_ios;
    DependencyPlatformState m_android;
    QString m_searchText;
    std::optional<ProjectDependency::Kind> m_kindFilter;
    bool m_copiedToast = false;
    GroupMode m_groupMode = GroupMode::byKind;

    AndroidNativeScanState m_native;
    mutable QHash<QString, std::optional<NativePageSizeBadge>> m_nativeSummaryCache;
    Generation m_nativeGeneration;
    QHash<QString, QPair<qint64, qint64>> m_nativeStamps; // archive size and time per scanned key

    std::optional<ReadmeEditor> m_readmeEditor;
    std::optional<AppPlatform> m_readmeAskedBy;
    QString m_readmeMessage;
    bool m_readmeFailed = false;

    QHash<QString, LatestAnswer> m_latest;
    mutable QHash<QString, LatestStatus> m_statusCache;
    mutable QHash<QString, bool> m_newerCache;
    // The texts a search looks in, folded once per listed library for as long as the list, the
    // answers and whether a look-up runs stay: a keystroke then folds only the query.
    struct SearchTexts {
        QList<ProjectDependency> source;
        QHash<QString, LatestAnswer> latest;
        bool lookingUp = false;
        QList<std::array<QString, 5>> folded;
    };
    const SearchTexts &searchTexts(AppPlatform platform) const;
    mutable std::map<AppPlatform, SearchTexts> m_searchTexts;
    // The indexes of each platform's declared list and of the Gradle run's entries; one that no
    // longer indexes its list is made again where it is asked for.
    const DependencyListIndex &indexOf(DependencyListIndex &slot, const QList<ProjectDependency> &list) const;
    mutable std::map<AppPlatform, DependencyListIndex> m_declaredIndexes;
    mutable DependencyListIndex m_resolvedIndex;
    std::map<AppPlatform, QHash<QString, LatestAnswer>> m_pendingLatest;
    std::shared_ptr<Timers::Call> m_pendingFlush;
    std::map<AppPlatform, Progress> m_progress;
    std::map<AppPlatform, Generation> m_latestGenerations;
    std::map<AppPlatform, std::shared_ptr<CancellationToken>> m_latestTasks;
    std::map<AppPlatform, QString> m_latestProjectKeys;
    QString m_androidModuleKey;
    // Where the shown Gradle tree was read; empty while none is.
    QString m_resolvedProject;
    // The declared list the tree was resolved from, as it stood when the Gradle run started.
    QList<ProjectDependency> m_resolvedFrom;

    BusyGate m_writes{[this] { Q_EMIT changed(); }};
    // Whether the xcodebuild is there, asked once.
    mutable std::optional<bool> m_hasXcodebuild;
    std::optional<QString> m_updatingKey;
    QString m_updateLog;
    std::optional<QString> m_updateLogItemID;
    std::optional<QString> m_updateError;
    QString m_updateMessage;
    bool m_updateFailed = false;

    Generation m_readmeGeneration;
    void forgetReadmeFolders();
    QHash<QString, bool> m_readmeFolders;
    QSet<QString> m_readmeFoldersAsked;
    Generation m_readmeFolderGeneration;
    Generation m_iosGeneration;
    Generation m_androidGeneration;
    std::shared_ptr<ProcessRunner::RunControl> m_gradleRun;

    int m_graphRevision = 0;
    // While set, a change of the native scans' state is part of one the controller says itself.
    bool m_nativeChangeSaidByCaller = false;
    int m_graphCacheRevision = -1;
    QHash<QString, QList<QStringList>> m_pathsCache;
    QHash<QString, QList<DependencyGraph::TreeRow>> m_subtreeCache;
    QHash<QString, QHash<QString, QStringList>> m_sharedCache;
};
