#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The naming rules of the Android form's variants and output lines.
namespace APKFormNames {

// The selected build types in the module's order, release and debug first.
QStringList orderedBuildTypes(const QSet<QString> &selected, const QStringList &buildTypes);
// Every dimension that declares flavours has at least one of them chosen.
bool everyDimensionHasSelection(const QStringList &dimensions, const QHash<QString, QStringList> &flavorsByDimension,
                                const QHash<QString, QSet<QString>> &selectedFlavorsByDimension);
// Gradle's name of a variant: the flavours joined, then the build type with a capital.
QString gradleVariantName(const QStringList &flavors, const QString &buildType);
// At most limit names with the extension, then "… 외 N개" for the rest.
QStringList nameList(const QStringList &names, const QString &extension, int limit);

} // namespace APKFormNames
