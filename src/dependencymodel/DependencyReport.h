#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QHash>
#include <QList>
#include <QString>

// The dependency list as text for the clipboard: a Markdown document or plain lines, grouped by
// kind in kind order and sorted by name inside a group.
namespace DependencyReport {

// latest maps a dependency's id to the latest-version text the screen shows.
QString markdownTable(const QList<ProjectDependency> &dependencies, const QString &title,
                      const QHash<QString, QString> &latest);
QString plainText(const QList<ProjectDependency> &dependencies);

// Every kind in the order the lists and exports walk them.
const QList<ProjectDependency::Kind> &allKinds();
// Sorted by name, case-insensitively in the display language; equal names keep their order.
QList<ProjectDependency> sortedByName(QList<ProjectDependency> dependencies);
// The same order as places in dependencies: the first is the place of the first by name.
QList<qsizetype> nameOrder(const QList<ProjectDependency> &dependencies);

} // namespace DependencyReport
