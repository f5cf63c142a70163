#include "android/ModuleInspection.h"

#include "android/ApplicationIdReader.h"
#include "android/GradleBlockReader.h"
#include "android/GradleFlavors.h"
#include "android/GradleText.h"
#include "android/GradleVersionReader.h"
#include "android/ModuleVariables.h"
#include "android/StringResources.h"

namespace AndroidProjectInspector {

ModuleInfo inspectModule(GradleProjectFiles &files, const QString &root, const QString &moduleName) {
    const QStringList scripts{QStringLiteral("build.gradle"), QStringLiteral("build.gradle.kts")};
    const QString moduleFolder = GradleText::moduleFolder(root, moduleName);
    const QString moduleText = GradleText::lineFeedsOnly(files.joined(moduleFolder, scripts));
    // Built once; the version, id, variant and JDK readers all resolve names through it.
    const GradleVariables variables = moduleVariables(files, moduleName, root);
    // Commented-out code configures nothing, and a value declared for one variant is not the
    // module's own.
    const QString uncommented = stripComments(moduleText);
    const QString moduleLevel = withoutVariantBlocks(uncommented);

    ModuleInfo info;
    const ModuleVersions versions = readVersions(files, moduleName, root, variables);
    info.versionName = versions.name;
    info.versionCode = versions.code;
    const FlavorLayout flavors = readFlavors(moduleText);
    info.flavorDimensions = flavors.dimensions;
    info.flavorsByDimension = flavors.flavorsByDimension;
    info.productFlavors = flavors.flavors;
    info.buildTypes = moduleBuildTypes(moduleText);
    info.applicationId = moduleApplicationId(files, moduleLevel, moduleFolder, variables);
    info.variantCatalog = readVariantCatalog(files, uncommented, moduleFolder, variables);
    info.appName = readAppName(files, moduleFolder);
    // A name the main resources do not give may come from a resValue of defaultConfig, or from
    // another source set or a translation when no default folder defines it.
    if (info.appName.isEmpty())
        info.appName = stringResourceValue(QStringLiteral("app_name"), {&info.variantCatalog.defaultConfig},
                                           info.variantCatalog)
                           .value_or(QString());
    if (info.appName.isEmpty())
        info.appName = stringInAnyValuesFolder(files, moduleFolder, QStringLiteral("app_name")).value_or(QString());
    const QString rootText = files.joined(root, scripts);
    info.jvmHint = jvmHint(files, root, moduleLevel, moduleLevelText(rootText), variables);
    return info;
}

ModuleInfo inspectModule(const QString &root, const QString &moduleName) {
    GradleProjectFiles files;
    return inspectModule(files, root, moduleName);
}

} // namespace AndroidProjectInspector
