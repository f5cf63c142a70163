#pragma once

#include "hosttools/HostTools.h"

#include <QString>

namespace APKArchiveExporter {

// The Gradle to run for a project: its gradlew (made executable), else a package manager's
// gradle, else the gradle on the search path. Throws APKBuildError::gradleNotFound.
QString gradleExecutable(const QString &gradleRoot, const HostTools &host = HostTools::current());

} // namespace APKArchiveExporter
