#pragma once

#include "hosttools/HostTools.h"

#include <QString>

#include <optional>

namespace APKArchiveExporter {

// The Gradle to run for a project: its gradlew (made executable), else a package manager's
// gradle, else the gradle on the search path. Throws APKBuildError::gradleNotFound.
QString gradleExecutable(const QString &gradleRoot, const HostTools &host = HostTools::current());
// The Gradle installed on the machine (a package manager's, else the one on the search path),
// used when a project has no gradlew; none when there is no such Gradle.
std::optional<QString> systemGradle(const HostTools &host = HostTools::current());

} // namespace APKArchiveExporter
