#pragma once

#include "base/AppPlatform.h"
#include "dependencymodel/ProjectDependency.h"
#include "dependencymodel/SPMPackageInfo.h"
#include "platform/ResultGuard.h"
#include "platform/Timers.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

class CancellationToken;
class DependencyController;
class DependencyVersionService;

// The latest versions of the listed libraries: looked up in batches, one batch per platform at
// a time, the answers kept by look-up key, and each library's version compared against its
// answer. The dependency controller owns one; the lists it looks up for stay in the controller.
class DependencyLookups {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(DependencyController)
public:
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

    // The platform's look-up candidates counted against the answers: all of them, those without
    // an answer yet and those whose answer could not reach its host.
    struct LookupTally {
        qsizetype candidates = 0;
        qint64 unchecked = 0;
        int unreachable = 0;
    };

    static constexpr int lookupConcurrency = 4;
    static constexpr std::chrono::milliseconds flushDelay{300};

    explicit DependencyLookups(DependencyController &owner);

    const QHash<QString, LatestAnswer> &latest() const { return m_latest; }
    // Replaces every answer; the memos built from the old ones go with them.
    void setLatest(QHash<QString, LatestAnswer> latest);
    const std::map<AppPlatform, Progress> &latestProgress() const { return m_progress; }
    std::optional<Progress> latestProgress(AppPlatform platform) const;
    // How many of the platform's lookups ended without reaching their repository's host; the
    // page says once, above the list, that the look-ups could not reach the network.
    int unreachableLookups(AppPlatform platform) const;
    LookupTally lookupTally(AppPlatform platform) const;

    // The first dependency of each lookup key not in seen, in list order; seen gains the keys.
    static QList<QPair<QString, ProjectDependency>> lookupPairs(const QList<ProjectDependency> &dependencies,
                                                                QSet<QString> &seen);
    static QList<ProjectDependency> lookupDependencies(const QList<ProjectDependency> &dependencies,
                                                       QSet<QString> &seen);

    QList<ProjectDependency> lookupCandidates(AppPlatform platform) const;
    void startLatestLookup(AppPlatform platform, bool ignoringCache);
    void cancelLatestLookup(AppPlatform platform);
    std::optional<LatestVersionInfo> latestInfo(const ProjectDependency &dependency) const;
    std::optional<QString> latestError(const ProjectDependency &dependency) const;

    // --- Comparison ---------------------------------------------------------------------------
    bool hasNewerVersion(const ProjectDependency &dependency) const;
    LatestStatus latestStatus(const ProjectDependency &dependency) const;
    std::optional<QString> latestText(const ProjectDependency &dependency) const;
    QHash<QString, QString> latestTextsByID(const QList<ProjectDependency> &dependencies) const;

private:
    friend class DependencyController;

    void receiveLatestResult(const QString &key, const LatestAnswer &answer, AppPlatform platform);
    void flushPendingLatest();
    void finishLatestBatch(AppPlatform platform);
    Generation &latestGeneration(AppPlatform platform) { return m_latestGenerations[platform]; }
    // Stops the batches still running, as the controller goes: nothing more is asked.
    void abandon();
    static QString memoKey(const ProjectDependency &dependency);

    DependencyController &m_owner;
    std::shared_ptr<const DependencyVersionService> m_versionService;
    QHash<QString, LatestAnswer> m_latest;
    mutable QHash<QString, LatestStatus> m_statusCache;
    mutable QHash<QString, bool> m_newerCache;
    std::map<AppPlatform, QHash<QString, LatestAnswer>> m_pendingLatest;
    std::shared_ptr<Timers::Call> m_pendingFlush;
    std::map<AppPlatform, Progress> m_progress;
    std::map<AppPlatform, Generation> m_latestGenerations;
    std::map<AppPlatform, std::shared_ptr<CancellationToken>> m_latestTasks;
};
