#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Readers of the files that record which versions an iOS project really uses: Xcode's
// Package.resolved (formats 1 to 3), CocoaPods' Podfile.lock and Carthage's Cartfile.resolved.
// They never fail: what cannot be read contributes nothing.
namespace IOSDependencyInspector {

// A file that is no regular file or too large is named in refusals when it is given.
QList<ProjectDependency> readPackageResolved(const QString &path, QStringList *refusals = nullptr);
std::optional<ProjectDependency> pinDependency(const QJsonObject &pin, const QString &path);
// Swift Package Manager's identity of a repository location: its last path component without
// ".git", in lower case.
QString packageIdentity(const QString &location);

QList<ProjectDependency> readPodfileLock(const QString &text);

QList<ProjectDependency> readCartfileResolved(const QString &text);
std::optional<ProjectDependency> cartfileLine(const QString &line);

} // namespace IOSDependencyInspector
