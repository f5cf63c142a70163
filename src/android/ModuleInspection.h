#pragma once

#include "android/JVMHint.h"
#include "android/VariantCatalog.h"

#include <QHash>
#include <QString>
#include <QStringList>

class GradleProjectFiles;

// Everything the Android build form offers about one module, read in one pass over the module's
// and the root's scripts without running Gradle. A plain value.
struct ModuleInfo {
    QStringList productFlavors;
    QStringList buildTypes; // always with "release" and "debug"
    QString versionName;
    QString versionCode;
    QString applicationId;
    QString appName;
    AndroidProjectInspector::JVMHint jvmHint;
    VariantCatalog variantCatalog;
    QStringList flavorDimensions;
    QHash<QString, QStringList> flavorsByDimension;

    bool operator==(const ModuleInfo &) const = default;
};

namespace AndroidProjectInspector {

// moduleName as discovery lists it, with or without a leading ":". Never fails.
ModuleInfo inspectModule(const QString &root, const QString &moduleName);
ModuleInfo inspectModule(GradleProjectFiles &files, const QString &root, const QString &moduleName);

} // namespace AndroidProjectInspector
