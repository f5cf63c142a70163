#pragma once

#include "android/GradleVariables.h"
#include "android/VersionCatalog.h"

#include <QString>

class GradleProjectFiles;

// Builds a module's variable table from every place Gradle projects keep versions and levels.
// Later sources override earlier ones: properties files, module scripts, root scripts, the
// buildSrc Versions files, then the version catalog.
namespace AndroidProjectInspector {

GradleVariables moduleVariables(const QString &moduleName, const QString &root);
GradleVariables moduleVariables(GradleProjectFiles &files, const QString &moduleName, const QString &root);

GradleVariables propertiesVariables(GradleProjectFiles &files, const QString &root);
// The ext/extra properties of one script.
void extVariables(const QString &text, GradleVariables &table);
// Top-level "name = value" assignments of one text (quoted values, then digit runs).
void assignmentVariables(const QString &text, GradleVariables &table);
// The [versions] entries of a version catalog, in the file's order, each also under its
// camel-case key.
void catalogVersionVariables(const AndroidDependencyInspector::VersionCatalog &catalog, GradleVariables &table);

} // namespace AndroidProjectInspector
