#pragma once

#include "dependencies/update/DependencyUpdate.h"
#include "dependencymodel/GradleDeclarationSite.h"
#include "dependencymodel/ProjectDependency.h"

#include <QString>

// Rewrites the version of one Gradle library or plugin where the Android scan found it written:
// one file, edited as text, written whole. A place found zero times or more than once is
// refused rather than guessed (except a coordinate literal, whose every quoted occurrence is
// the same declaration under another configuration).
namespace DependencyUpdater {

// Blocks on reading and writing the one file, which must lie inside the Gradle project projectRoot.
DependencyUpdateReport updateGradleDeclaration(const ProjectDependency &dependency, const LatestVersionInfo &target,
                                               const QString &projectRoot);

// The text with the version at the site replaced; no input or output.
QString rewriteGradleVersion(const QString &text, const GradleDeclarationSite &site, const QString &version);

} // namespace DependencyUpdater
