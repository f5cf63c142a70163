#pragma once

#include "android/VersionCatalog.h"
#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QString>

#include <optional>

namespace AndroidDependencyInspector {

// A build script's text and, when it came from a file, that file's path.
struct GradleScript {
    QString text;
    std::optional<QString> file;
};

// The plugins the scripts apply or declare (by id, or by catalog alias) and their buildscript
// classpath artifacts, one record per plugin or artifact across all scripts, with the first
// version found.
QList<ProjectDependency> pluginDeclarations(const QList<GradleScript> &scripts, const VersionCatalog &catalog);

} // namespace AndroidDependencyInspector
