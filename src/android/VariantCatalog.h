#pragma once

#include "android/GradleVariables.h"
#include "android/GradleVersionReader.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class GradleProjectFiles;

// What one block (defaultConfig, a build type or a flavour) declares about the values a variant
// takes from it.
struct VariantConfig {
    QHash<QString, QString> manifestPlaceholders;
    QHash<QString, QString> resValues; // resValue("string", name, value)
    std::optional<QString> applicationId;
    std::optional<QString> applicationIdSuffix; // may be present and empty
    std::optional<QString> versionName;         // present and empty when the block computes it
    std::optional<QString> versionCode;         // present and empty when the block computes it
    bool operator==(const VariantConfig &) const = default;
};

// Everything read once per module to derive any variant's versions, application id and name.
struct VariantCatalog {
    VariantConfig defaultConfig;
    QHash<QString, VariantConfig> buildTypes;
    QHash<QString, VariantConfig> productFlavors;
    QString applicationLabel; // android:label of the main manifest's <application>, as written
    QHash<QString, QString> strings; // the default strings of the main source set (every values/*.xml)
    // The default strings of the other source sets ("debug", "free", "freeDebug"), which the
    // variants they belong to put over the main ones.
    QHash<QString, QHash<QString, QString>> sourceSetStrings;
    bool operator==(const VariantCatalog &) const = default;
};

namespace AndroidProjectInspector {

VariantCatalog readVariantCatalog(GradleProjectFiles &files, const QString &text, const QString &moduleFolder,
                                  const GradleVariables &variables);
VariantConfig parseVariantConfig(const QString &body, const GradleVariables &variables,
                                 const FunctionTemplates &templates);

struct VariantVersions {
    std::optional<QString> name;
    std::optional<QString> code;
    bool operator==(const VariantVersions &) const = default;
};
// The first flavour (in the given order) that declares a value wins, then defaultConfig.
VariantVersions variantVersions(const QStringList &flavors, const VariantCatalog &catalog);
// "free", "arm64" → "freeArm64".
QString variantName(const QStringList &parts);
// One flavour per dimension whose variant name is exactly `name`, or nullopt.
std::optional<QStringList> matchFlavorCombination(const QString &name, const QStringList &dimensions,
                                                  const QHash<QString, QStringList> &flavorsByDimension);

struct VariantIdentity {
    QString appName;
    QString applicationId;
    bool operator==(const VariantIdentity &) const = default;
};
VariantIdentity resolveAppName(const QStringList &flavors, const QString &buildType, const QString &moduleAppName,
                               const QString &moduleApplicationId, const VariantCatalog &catalog);
std::optional<QString> placeholderValue(const QString &name, const QList<const VariantConfig *> &configs);
// A string as a variant's merged resources hold it: the variant's own source sets (highest
// first), then its resValue declarations, then the main strings; references are followed.
std::optional<QString> stringResourceValue(const QString &name, const QList<const VariantConfig *> &configs,
                                           const VariantCatalog &catalog, const QStringList &sourceSets = {});
QString joinApplicationIdSuffixes(const QList<std::optional<QString>> &suffixes);

} // namespace AndroidProjectInspector
