#pragma once

#include "android/GradleVariables.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class GradleProjectFiles;

// Version name and version code of a module, read from its build scripts in the many shapes
// projects write them, with variable references resolved through the module's variable table.
namespace AndroidProjectInspector {

// Function name → the quoted variable-name template it builds from its one parameter, the
// parameter's uses replaced by U+0001.
using FunctionTemplates = QHash<QString, QString>;

struct ModuleVersions {
    QString name;
    QString code;
    bool operator==(const ModuleVersions &) const = default;
};

ModuleVersions readVersions(const QString &moduleName, const QString &projectRoot);
ModuleVersions readVersions(GradleProjectFiles &files, const QString &moduleName, const QString &projectRoot,
                            const GradleVariables &variables);

QString readVersionName(const QString &text, const GradleVariables &variables, const FunctionTemplates &templates);
QString readVersionCode(const QString &text, const GradleVariables &variables, const FunctionTemplates &templates);
FunctionTemplates collectFunctionTemplates(const QString &text);
std::optional<QString> functionCallValue(const QString &propertyName, const QString &text,
                                         const GradleVariables &variables, const FunctionTemplates &templates);

// A name with its rootProject/project/ext qualifiers stripped, looked up exactly, then by its
// last dotted part, then without regard to case.
std::optional<QString> lookupVariable(const QString &name, const GradleVariables &variables);
// The first of the names with a non-empty value, exactly, then without regard to case.
std::optional<QString> firstNamedVariable(const GradleVariables &variables, const QStringList &names);

// The name of a property that a value reads through project.property("x"),
// findProperty("x"), providers.gradleProperty("x"), properties["x"] or extra["x"], written
// after `key`; nullopt when the first such assignment of key reads none.
std::optional<QString> propertyAccessName(const QString &key, const QString &text);

// Whether the text sets the property ("versionName" or "versionCode") at all, however the value
// is written: a value set but not read is computed, and unknown.
bool setsVersion(const QString &property, const QString &text);

// A script's text as module-wide readers see it: comments removed and the bodies of its
// build-type and flavour blocks blanked, so a value commented out or declared for one variant is
// never taken for the module's.
QString moduleLevelText(const QString &text);

} // namespace AndroidProjectInspector
