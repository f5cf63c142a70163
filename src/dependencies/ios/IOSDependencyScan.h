#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Every dependency of an iOS project or workspace: its Swift packages (what the project files
// declare joined with what Package.resolved pins), CocoaPods pods and Carthage libraries. Reads
// files only, never fails, runs no tool; blocks, so callers run it off the GUI thread.
//
// A cloned project is outside input: any of its files may be a FIFO, a device or a link to one,
// or far too large. Every reader here reads through readProjectFile, which refuses those without
// waiting and, when refusals is given, adds a sentence naming the file.
namespace IOSDependencyInspector {

QList<ProjectDependency> scan(const QString &path, bool isWorkspace, QStringList *refusals = nullptr);

// A project file's bytes or its UTF-8 text: a regular file of at most maxBytes, else nullopt and
// the reason in refusals (none for a missing file or, for text, one that is not UTF-8).
std::optional<QByteArray> readProjectFile(const QString &path, qint64 maxBytes, QStringList *refusals);
std::optional<QString> readProjectText(const QString &path, qint64 maxBytes, QStringList *refusals);

struct ProjectFiles {
    QStringList projects;      // .xcodeproj folders, in reading order
    QStringList resolvedFiles; // Package.resolved candidates, in reading order
};
ProjectFiles projectsAndResolvedFiles(const QString &path, bool isWorkspace, QStringList *refusals = nullptr);

// The pin joined with the project references that declare the same package; matched gains the
// (project file, object id) of each.
ProjectDependency mergeWithReferences(ProjectDependency pinned, const QList<ProjectDependency> &references,
                                      QSet<std::pair<QString, QString>> &matched);

// The projects a workspace's contents file names; none when it is missing or not well-formed.
std::optional<QStringList> workspaceProjects(const QString &workspacePath, QStringList *refusals = nullptr);
QStringList projectsInFolder(const QString &folder);
// A workspace location ("group:…", "container:…", "absolute:…", "self:") as a path.
std::optional<QString> resolveLocation(const QString &location, const QString &base, const QString &workspaceFolder);

// The remote package references in text order, then the local ones.
QList<ProjectDependency> packageReferences(const QString &text, const QString &projectFolder,
                                           const QString &projectFilePath);
QString resolveRelativePath(const QString &relativePath, const QString &projectFolder);

// The first item called name below folder, at most depth levels down; build output, DerivedData,
// projects, hidden folders and the inside of frameworks are never searched.
std::optional<QString> findItem(const QString &name, const QString &folder, int depth);
// "GoogleMobileAds-5.2.0.xcframework" → "5.2.0"; "" when the name carries no version.
QString versionFromFileName(const QString &fileName);

} // namespace IOSDependencyInspector
