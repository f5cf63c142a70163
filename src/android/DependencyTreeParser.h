#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QString>

// The text output of Gradle's dependency report for one configuration, flattened.
namespace AndroidDependencyInspector {

// ("", "release") → "releaseRuntimeClasspath"; ("free", "release") → "freeReleaseRuntimeClasspath".
QString runtimeClasspathConfiguration(const QString &flavor, const QString &buildType);

// The direct dependencies sorted by detail, then the transitive ones sorted by detail. Never
// fails; a report without the configuration's tree gives an empty list. A library Gradle could
// not resolve (marked FAILED: no repository had it, or none answered) is listed with the version
// asked for and 해석 실패 in its remark, and its coordinate goes to unresolved, once, in report order.
QList<ProjectDependency> parseDependencyTree(const QString &report, const QString &configuration,
                                             QStringList *unresolved = nullptr);

} // namespace AndroidDependencyInspector
