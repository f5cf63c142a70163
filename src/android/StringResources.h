#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class GradleProjectFiles;

// The string resources of a module's source sets, read the way the resource merger sees them:
// every XML file of a values folder counts ("strings.xml", "donottranslate.xml",
// "strings_no_translate.xml" alike), and a value may name another string ("@string/app_name_prod").
namespace AndroidProjectInspector {

// The source sets of a module that have resource folders (folder names under src/), "main" first.
QStringList resourceSourceSets(GradleProjectFiles &files, const QString &moduleFolder);
// The strings of one values folder of one source set ("values", "values-de"), by name; within a
// folder the first definition of a name counts ("strings.xml" is read first).
QHash<QString, QString> valuesFolderStrings(GradleProjectFiles &files, const QString &moduleFolder,
                                            const QString &sourceSet, const QString &valuesFolder = QStringLiteral("values"));
// A string of any values folder of any source set, main first and its default folder before
// the qualified ones: for a name that no default folder defines.
std::optional<QString> stringInAnyValuesFolder(GradleProjectFiles &files, const QString &moduleFolder,
                                               const QString &name);
// The value with "@string/name" references followed through lookup (a few steps at most); none
// when a reference leads nowhere.
std::optional<QString> followStringReferences(const QString &value,
                                              const std::function<std::optional<QString>(const QString &)> &lookup);

} // namespace AndroidProjectInspector
