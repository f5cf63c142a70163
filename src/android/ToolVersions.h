#pragma once

#include "android/GradleVariables.h"

#include <QList>
#include <QString>
#include <QStringList>

class GradleProjectFiles;

// The tool versions one module of a project asks for. Every text is empty when nothing was found.
struct ToolVersions {
    struct Entry {
        QString name;    // plugin id or group:artifact
        QString version; // variables resolved
        QString source;  // "plugins", "buildscript classpath", "alias(libs.plugins.…)"
        bool operator==(const Entry &) const = default;
    };

    QString gradle;
    QString androidGradlePlugin;
    QString kotlin;
    QString ksp;
    QString composeCompiler;
    QString compileSdk;
    QString targetSdk;
    QString minSdk;
    QString buildTools;
    QString ndk;
    QString javaTarget;
    QString kotlinJvmTarget;
    QString jvmToolchain;
    QList<Entry> entries; // other plugins and classpath artifacts, in declaration order
    // Why the version catalog could not be read, as the dependency screen says it; empty when it was.
    QString catalogFault;

    bool operator==(const ToolVersions &) const = default;
};

namespace AndroidProjectInspector {

ToolVersions toolVersions(const QString &root, const QString &moduleName);
ToolVersions toolVersions(GradleProjectFiles &files, const QString &root, const QString &moduleName);

// The first of the keys assigned a number (or a variable, a catalog version or a property that
// holds one) in the text; "" when none is.
QString sdkLevel(const QStringList &keys, const QString &text, const GradleVariables &variables);

} // namespace AndroidProjectInspector
