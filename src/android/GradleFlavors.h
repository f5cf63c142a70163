#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Build types, product flavours and flavour dimensions of a module script, and the display
// order of module names.
namespace AndroidProjectInspector {

struct FlavorLayout {
    QStringList dimensions; // declared first, then undeclared ones, then "" for flavours without one
    QHash<QString, QStringList> flavorsByDimension;
    QStringList flavors; // declaration order
    bool operator==(const FlavorLayout &) const = default;
};

// The child blocks of the first buildTypes block plus "release" and "debug", sorted.
QStringList moduleBuildTypes(const QString &text);
FlavorLayout readFlavors(const QString &text);
QStringList readFlavorDimensions(const QString &text);
QHash<QString, QString> readFlavorDimensionAssignments(const QString &text);
QStringList quotedNames(const QString &text);

// "release", "debug", then the rest by code point.
void sortBuildTypes(QStringList &list);
// "app", then the rest by code point.
void sortModuleNames(QStringList &list);

} // namespace AndroidProjectInspector
