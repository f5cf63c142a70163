#pragma once

#include "android/GradleVariables.h"

#include <QString>

#include <optional>

class GradleProjectFiles;

// A module's application id and app name, from its build script, main manifest and main string
// resources (every file of the main values folder).
namespace AndroidProjectInspector {

std::optional<QString> readApplicationId(const QString &text, const GradleVariables &variables);
std::optional<QString> manifestPackage(GradleProjectFiles &files, const QString &moduleFolder);
QString readAppName(GradleProjectFiles &files, const QString &moduleFolder);
QString readAppName(const QString &moduleFolder);
// An explicit applicationId, else the namespace, else the manifest's package, else "".
QString moduleApplicationId(GradleProjectFiles &files, const QString &text, const QString &moduleFolder,
                            const GradleVariables &variables);

// The main manifest of a module.
QString mainManifestPath(const QString &moduleFolder);

} // namespace AndroidProjectInspector
