#include "android/ModuleInspection.h"

#include "android/ApplicationIdReader.h"
#include "android/GradleBlockReader.h"
#include "android/GradleFlavors.h"
#include "android/GradleText.h"
#include "android/GradleVersionReader.h"
#include "android/ModuleVariables.h"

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
    info.appName = readAppName(files, moduleFolder);
    info.variantCatalog = readVariantCatalog(files, uncommented, moduleFolder, variables);
    const QString rootText = files.joined(root, scripts);
    info.jvmHint = jvmHint(files, root, moduleLevel, moduleLevelText(rootText), variables);
    return info;
}

ModuleInfo inspectModule(const QString &root, const QString &moduleName) {
    GradleProjectFiles files;
    return inspectModule(files, root, moduleName);
}

} // namespace AndroidProjectInspector
