#pragma once

#include "android/GradleVariables.h"
#include "android/VersionCatalog.h"
#include "dependencymodel/GradleDeclarationSite.h"
#include "platform/JavaProperties.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class GradleProjectFiles;

// The version a variable reference in a dependency declaration stands for, and the one place
// in the project where that version is written.
namespace AndroidDependencyInspector {

std::optional<QString> variableValue(const QString &name, const GradleVariables &variables);
// "$name" and "${name}" replaced by their values, one pass; references without a value stay.
QString substituteVariables(const QString &text, const GradleVariables &variables);
// "libs.versions.kotlin.get()" → "kotlin".
std::optional<QString> catalogVersionAlias(const QString &name);
// The pattern (for GradleRegex::compile) that finds a quoted value assigned to name at the
// start of a line; group 3 is the value. The version rewriter replaces through the same pattern.
QString assignmentPattern(const QString &name);
// "Deps.Versions.kotlin" → ({"Deps", "Versions"}, "kotlin").
std::optional<std::pair<QStringList, QString>> splitQualifiedName(const QString &name);
QStringList variableNameCandidates(const QString &name);
// The buildSrc sources under root: the Versions files first, then every .kt, .groovy, .gradle
// and .kts file of buildSrc/src/main. Hidden entries are skipped and linked folders never
// entered, so the walk stays inside buildSrc and cannot loop.
QStringList buildSrcSourceFiles(const QString &root);
std::optional<QString> constantInTypeBodies(const QStringList &qualifiers, const QString &name, const QString &text);
std::optional<qsizetype> closingBraceOffset(const QString &text, qsizetype start);
std::optional<GradleDeclarationSite> findVariableDeclaration(const QString &name, const QString &moduleFolder,
                                                             const std::optional<QString> &root);
std::optional<GradleDeclarationSite> findVariableDeclaration(GradleProjectFiles &files, const QString &name,
                                                             const QString &moduleFolder,
                                                             const std::optional<QString> &root);
bool isSharedVersionReference(const QString &name, const VersionCatalog &catalog);

// The version a properties entry holds, as the scan shows it and the rewrite finds it again: the
// value without the blanks and quote characters around it, and where those characters are written
// (none for a value written with escapes or over several lines).
struct PropertyVersion {
    QString text;
    std::optional<TextRange> range;
};
PropertyVersion propertyVersion(const JavaProperties::Entry &entry);
QStringList uniqueNonEmpty(const QStringList &list);

} // namespace AndroidDependencyInspector
