#pragma once

#include "base/AppPlatform.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencies/lookup/DependencyVersionService.h"
#include "dependencies/update/DependencyUpdate.h"
#include "dependencymodel/ProjectDependency.h"
#include "hosttools/HostTools.h"
#include "platform/BusyGate.h"
#include "platform/Timers.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class DependencyGradleTree;
class DependencyLookups;
class DependencyReadme;
class DependencyScans;
class DependencyUpdates;

// What the dependency library knows about one platform's project.
struct DependencyPlatformState {
    QList<ProjectDependency> dependencies; // as the project files declare them
    bool isLoading = false;
    QString projectLabel;
    QString errorText;
    // The project files the last scan refused to read (a FIFO, a device, far too large, a version
    // catalog that is not TOML), each named in a sentence of its own.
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

// The model of the dependency library tab. It keeps what its parts share: both platforms'
// lists, the list's search, filter and grouping, the one write into the project, and the
// readers and tools behind them; the work is done by its parts, each owned here: the project
// scans with the 16 KB native-library scan, the Android module's Gradle tree and its graph, the
// look-ups of latest versions in batches, the single update, and the README vendor notes. Lives
// on the GUI thread for the life of the program; slow work runs off it and its results apply
// only while no newer request of the same kind has started.
class DependencyController : public QObject {
    Q_OBJECT
public:
    enum class GroupMode { byKind, byFolder };

    // The readers and tools behind the controller; tests replace them.
    struct Services {
        std::function<QList<ProjectDependency>(const QString &projectPath, bool isWorkspace, QStringList *refusals)>
            scanIOS;
        std::function<QList<ProjectDependency>(const QString &root, const QString &module, QStringList *refusals)>
            scanAndroid;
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

    static constexpr std::chrono::milliseconds copiedNoticeTime{1500};

    explicit DependencyController(QObject *parent = nullptr);
    explicit DependencyController(Services services, QObject *parent = nullptr);
    ~DependencyController() override;

    static QString groupModeTitle(GroupMode mode);
    static std::optional<GroupMode> groupModeFromRaw(const QString &raw);
    static QString groupModeRaw(GroupMode mode);
    // iOS for the Apple kinds, Android for the Gradle ones.
    static AppPlatform platformOf(ProjectDependency::Kind kind);

    // --- The parts ---------------------------------------------------------------------------
    DependencyScans &scans() const { return *m_scans; }
    DependencyGradleTree &gradleTree() const { return *m_gradleTree; }
    DependencyLookups &lookups() const { return *m_lookups; }
    DependencyUpdates &updates() const { return *m_updates; }
    DependencyReadme &readme() const { return *m_readme; }

    // --- State -------------------------------------------------------------------------------
    DependencyPlatformState state(AppPlatform platform) const;
    const DependencyPlatformState &ios() const { return m_ios; }
    const DependencyPlatformState &android() const { return m_android; }

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    std::optional<ProjectDependency::Kind> kindFilter() const { return m_kindFilter; }
    void setKindFilter(std::optional<ProjectDependency::Kind> kind);
    GroupMode groupMode() const { return m_groupMode; }
    void setGroupMode(GroupMode mode);
    bool copiedToast() const { return m_copiedToast; }

    // The one write into the project under way, an update or a README: the project and module
    // choice wait for it, since its outcome belongs to the project it began in.
    const BusyGate &writes() const { return m_writes; }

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
    void copyList(const QList<ProjectDependency> &dependencies, const QString &title, bool markdown);

Q_SIGNALS:
    // Any published state changed; the views redraw from the accessors.
    void changed();
    // A README was written; the screen scans its project again to show the note.
    void readmeSaved();

private:
    friend class DependencyGradleTree;
    friend class DependencyLookups;
    friend class DependencyReadme;
    friend class DependencyScans;
    friend class DependencyUpdates;

    DependencyPlatformState &stateRef(AppPlatform platform) { return platform == AppPlatform::ios ? m_ios : m_android; }
    const DependencyPlatformState &stateRefConst(AppPlatform platform) const {
        return platform == AppPlatform::ios ? m_ios : m_android;
    }
    void setState(AppPlatform platform, DependencyPlatformState state);

    Services m_services;

    DependencyPlatformState m_ios;
    DependencyPlatformState m_android;
    QString m_searchText;
    std::optional<ProjectDependency::Kind> m_kindFilter;
    bool m_copiedToast = false;
    GroupMode m_groupMode = GroupMode::byKind;

    // The texts a search looks in, kept per platform; it holds look-up answers, so it is
    // defined where the look-ups are known.
    struct SearchTexts;
    const SearchTexts &searchTexts(AppPlatform platform) const;
    mutable std::map<AppPlatform, std::unique_ptr<SearchTexts>> m_searchTexts;
    // The indexes of each platform's declared list and of the Gradle run's entries; one that no
    // longer indexes its list is made again where it is asked for.
    const DependencyListIndex &indexOf(DependencyListIndex &slot, const QList<ProjectDependency> &list) const;
    mutable std::map<AppPlatform, DependencyListIndex> m_declaredIndexes;
    mutable DependencyListIndex m_resolvedIndex;

    BusyGate m_writes{[this] { Q_EMIT changed(); }};

    // Declared last: they go first, while the state they work on is still there.
    std::unique_ptr<DependencyScans> m_scans;
    std::unique_ptr<DependencyGradleTree> m_gradleTree;
    std::unique_ptr<DependencyLookups> m_lookups;
    std::unique_ptr<DependencyUpdates> m_updates;
    std::unique_ptr<DependencyReadme> m_readme;
};
