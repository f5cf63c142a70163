#pragma once

#include "android/AndroidNativeScan.h"
#include "base/AppPlatform.h"
#include "base/FindingTone.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// What the dependency screen's sidebar chooses: a kind, a folder ("" for remote packages), a
// direct dependency of the Android module, the native-library entry or everything.
struct DependencySidebarSelection {
    enum class Case { native, all, kind, folder, direct };
    Case which = Case::all;
    ProjectDependency::Kind kind = ProjectDependency::Kind::gradle; // kind
    QString text;                                                  // folder path or graph key

    static DependencySidebarSelection all() { return {}; }
    static DependencySidebarSelection native() { return {Case::native, {}, {}}; }
    static DependencySidebarSelection ofKind(ProjectDependency::Kind kind) { return {Case::kind, kind, {}}; }
    static DependencySidebarSelection folder(const QString &path) { return {Case::folder, {}, path}; }
    static DependencySidebarSelection direct(const QString &key) { return {Case::direct, {}, key}; }

    QString id() const;
    bool operator==(const DependencySidebarSelection &other) const { return id() == other.id(); }
};

// One sidebar row with its counts.
struct DependencySidebarEntry {
    DependencySidebarSelection selection;
    QString title;
    QString icon; // symbol name of the kit's icon table
    qint64 count = 0;
    QString subtitle;
    FindingTone tone = FindingTone::neutral;
    qint64 warningCount = 0; // 16 KB page-size problems behind the row
    std::optional<QString> sectionTitle;
    bool operator==(const DependencySidebarEntry &) const = default;
};

// The sidebar's model: pure functions the screen calls whenever it rebuilds its view.
namespace DependencySidebar {

using NewerVersion = std::function<bool(const ProjectDependency &)>;
using NativeScan = std::function<std::optional<AndroidNativeScan::Result>(const ProjectDependency &)>;
using FolderTitle = std::function<QString(const QString &)>;

QString kindSymbol(ProjectDependency::Kind kind);

// What the sidebar's counts read of one library.
struct LibraryFacts {
    bool newer = false;
    bool native = false;  // the scan found native libraries in it
    bool problem = false; // the scan found it unfit for 16 KB pages
    bool operator==(const LibraryFacts &) const = default;
};
LibraryFacts factsOf(const ProjectDependency &dependency, const NewerVersion &hasNewer, const NativeScan &nativeScan);

QList<DependencySidebarEntry> sections(AppPlatform platform, const QList<ProjectDependency> &dependencies,
                                       bool byFolder, const FolderTitle &folderTitle, const NewerVersion &hasNewer,
                                       const NativeScan &nativeScan,
                                       const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo,
                                       const std::optional<DependencyGraph> &graph);
DependencySidebarEntry groupEntry(const DependencySidebarSelection &selection, const QString &title,
                                  const QString &icon, const QList<ProjectDependency> &group, AppPlatform platform,
                                  const NewerVersion &hasNewer, const NativeScan &nativeScan);
DependencySidebarEntry nativeEntry(const QList<ProjectDependency> &dependencies, const NativeScan &nativeScan,
                                   const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo);
// The same, from each library's facts (facts.at(i) of dependencies.at(i)) taken beforehand: a
// screen that keeps them does not look every library up again when only the search changed.
QList<DependencySidebarEntry> sections(AppPlatform platform, const QList<ProjectDependency> &dependencies,
                                       const QList<LibraryFacts> &facts, bool byFolder, const FolderTitle &folderTitle,
                                       const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo,
                                       const std::optional<DependencyGraph> &graph);
// The entries by direct dependency that sections() ends with, each counting the problem libraries
// (by detail) among itself and what it pulls in: only the graph and the problems shape them, so a
// screen may keep them while a search changes what is listed.
QList<DependencySidebarEntry> directEntries(const DependencyGraph &graph, const QSet<QString> &problems);
QSet<QString> problemDetails(const QList<ProjectDependency> &dependencies, const QList<LibraryFacts> &facts);
// The stored selection while an entry still offers it, else everything.
DependencySidebarSelection resolved(const DependencySidebarSelection &selection,
                                    const QList<DependencySidebarEntry> &entries);
// Whether the selection lists the library; a direct dependency's or the native entry's
// selection lists every library it is given, as everything does, so only a kind or a folder
// narrows.
bool lists(const DependencySidebarSelection &selection, const ProjectDependency &dependency);
bool narrows(const DependencySidebarSelection &selection);
// The rows the selection lists, sorted by name.
QList<ProjectDependency> filter(const QList<ProjectDependency> &dependencies, const DependencySidebarSelection &selection);

} // namespace DependencySidebar
