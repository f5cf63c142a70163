#pragma once

#include "android/AndroidNativeScan.h"
#include "base/AppPlatform.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencySidebar.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencies/views/DependencyTreeRows.h"
#include "dependencymodel/ProjectDependency.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class DependencyController;
class QObject;

// The values the library tab's area below the bars is drawn from.
struct DependencyListSnapshot {
    QList<ProjectDependency> visible;
    QList<DependencySidebarEntry> entries;
    DependencySidebarSelection selection;
    QList<ProjectDependency> shown;
    bool hasGraph = false;
    std::optional<DependencyGraph> graph;
    DependencyBadges nativeBadges; // by location
};

// Works out the library tab's snapshot from the controller's state and the sidebar's choice,
// and keeps what it read it from: a change that left those as they were (a toast, a selection
// of the table) finds them shared and computes nothing again, and a keystroke in the search only
// picks among what each listed library was found to be once.
class DependencyListSnapshots {
public:
    // What the snapshot is computed from, held as shared copies of the controller's values.
    struct Inputs {
        QList<ProjectDependency> source;
        QString searchText;
        std::optional<ProjectDependency::Kind> kindFilter;
        bool byFolder = false;
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        std::map<AppPlatform, DependencyLookups::Progress> progress;
        QHash<QString, AndroidNativeScan::Result> nativeScans;
        std::optional<AndroidNativeScan::ProjectInfo> projectInfo;
        std::optional<DependencyGraph> graph;
        DependencySidebarSelection sidebarSelection;
        QString projectRoot;
        bool sameAs(const Inputs &other) const;
    };
    // What the snapshot reads of each listed library, by its place in the list: derived once per
    // list (the name order) or per list and answers (the sidebar's facts and the badges).
    struct ListedFacts {
        QList<ProjectDependency> source;
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        QHash<QString, AndroidNativeScan::Result> nativeScans;
        QList<qsizetype> nameRank; // place in the list sorted by name, equal names in list order
        QList<ProjectDependency> byName; // the whole list in that order, which an unfiltered table shows
        QStringList byNameIDs;           // their ids
        QList<DependencySidebar::LibraryFacts> facts;
        QList<std::optional<NativePageSizeBadge>> badges;
    };

    // folderName words a folder of the project for the sidebar, projectRoot is the folder the
    // project lies in; the search is prepared on context's thread once a new list is read.
    DependencyListSnapshots(AppPlatform platform, DependencyController &controller,
                            std::function<QString(const QString &path)> folderName,
                            std::function<QString()> projectRoot, QObject *context);

    const DependencyListSnapshot &snapshot(const DependencySidebarSelection &selection) const;
    const ListedFacts &listedFacts() const;
    // What the last snapshot was computed from; set by the first snapshot().
    const Inputs &inputs() const { return *m_inputs; }

    // Whether two graphs are the same shared copy.
    static bool sameGraph(const std::optional<DependencyGraph> &a, const std::optional<DependencyGraph> &b);

private:
    Inputs inputsNow(const DependencySidebarSelection &selection) const;
    DependencyListSnapshot compute(const DependencySidebarSelection &selection) const;

    AppPlatform m_platform;
    DependencyController &m_controller;
    std::function<QString(const QString &path)> m_folderName;
    std::function<QString()> m_projectRoot;
    QObject *m_context;
    mutable std::optional<Inputs> m_inputs;
    mutable DependencyListSnapshot m_snapshot;
    mutable std::optional<ListedFacts> m_listedFacts;
    struct DirectEntries {
        std::optional<DependencyGraph> graph;
        QSet<QString> problems;
        QList<DependencySidebarEntry> entries;
    };
    mutable std::optional<DirectEntries> m_directEntries;
};
