#pragma once

#include "android/GradleVariables.h"
#include "android/PluginDeclarations.h"
#include "android/VersionCatalog.h"
#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class GradleProjectFiles;

// Every dependency one Android module declares or carries, read from text files only.
namespace AndroidDependencyInspector {

// module: the Gradle path as discovery lists it, with or without a leading ":". Never fails: what
// kept a project file from being read (a version catalog that is not TOML) goes to notes, one
// sentence each.
QList<ProjectDependency> scanModule(const QString &root, const QString &module, QStringList *notes = nullptr);
QList<ProjectDependency> scanModule(GradleProjectFiles &files, const QString &root, const QString &module,
                                    QStringList *notes = nullptr);

// The named files of a folder that read as UTF-8, in the given order.
QList<GradleScript> readScripts(GradleProjectFiles &files, const QStringList &names, const QString &folder);
// First occurrence of each id kept, order kept.
QList<ProjectDependency> uniqueDependencies(const QList<ProjectDependency> &dependencies);
// The version in a library file's name: "acme-sdk-2.4.1.aar" → "2.4.1"; "" when it has none.
QString libraryFileVersion(const QString &fileName);

// The declarations of one module build script: coordinates, catalog accessors, internal
// modules and local files, in that order.
QList<ProjectDependency> dependencyDeclarations(const QString &text, const GradleVariables &variables,
                                                const VersionCatalog &catalog, const QString &moduleFolder,
                                                const std::optional<QString> &file, const std::optional<QString> &root);
QList<ProjectDependency> dependencyDeclarations(GradleProjectFiles &files, const QString &text,
                                                const GradleVariables &variables, const VersionCatalog &catalog,
                                                const QString &moduleFolder, const std::optional<QString> &file,
                                                const std::optional<QString> &root);

} // namespace AndroidDependencyInspector
