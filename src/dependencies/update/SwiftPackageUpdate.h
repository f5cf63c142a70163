#pragma once

#include "base/SemanticVersion.h"
#include "dependencies/update/DependencyUpdate.h"
#include "dependencymodel/ProjectDependency.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

// Moves one Swift package of an Xcode project to a newer version: the requirement in every
// project file that references it (all or nothing), its pin in every Package.resolved, then
// Xcode's own package resolution and a check of what it pinned.
namespace DependencyUpdater {

inline constexpr std::chrono::seconds resolveLimit{600};

// Blocks on file input and output and on the resolution run. Every file it writes must lie inside
// the project folder projectRoot.
DependencyUpdateReport updateSwiftPackage(const ProjectDependency &dependency, const LatestVersionInfo &target,
                                          const QString &projectRoot, const QString &projectPath, bool isWorkspace,
                                          const QString &scheme, bool resolve);

struct PbxprojRequirementEdit {
    QString text;
    bool changed = false;
    QString message;
};
// The requirement of one package reference widened to admit target; no input or output.
PbxprojRequirementEdit rewritePbxprojRequirement(const QString &text, const QString &objectID,
                                                 const SPMPackageInfo &package, const SemanticVersion &target,
                                                 const QString &targetText);
bool isBarePbxprojValue(const QString &value);

struct ResolvedPinEdit {
    QString text;
    bool changed = false;
};
// The pin moved to version at revision; unchanged without a revision.
ResolvedPinEdit rewriteResolvedPin(const QString &text, const QString &identity, const QString &version,
                                   const std::optional<QString> &revision);
bool replaceJSONStringValue(const QString &key, const QString &value, QString &text);

// xcodebuild -resolvePackageDependencies; the output, or IPABuildError with its tail.
QString resolvePackageDependencies(const QString &projectPath, bool isWorkspace, const QString &scheme,
                                   std::chrono::milliseconds limit, const QString &xcodebuild = {});
// The Package.resolved files that pin the package at another version than target.
QList<std::pair<QString, QString>> resolvedVersionMismatches(const SemanticVersion &target, const QString &identity,
                                                             const QStringList &paths);

// "Foo.xcodeproj" for ".../Foo.xcodeproj/project.pbxproj".
QString containerName(const QString &path);
// "App.xcodeproj/…/project.pbxproj", else the last three components.
QString shortPath(const QString &path);

} // namespace DependencyUpdater
