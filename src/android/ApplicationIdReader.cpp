#include "android/ApplicationIdReader.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/GradleVersionReader.h"
#include "android/StringResources.h"
#include "base/TextRules.h"

#include <QDir>

namespace AndroidProjectInspector {

QString mainManifestPath(const QString &moduleFolder) {
    return QDir(moduleFolder).filePath(QStringLiteral("src/main/AndroidManifest.xml"));
}

std::optional<QString> readApplicationId(const QString &text, const GradleVariables &variables) {
    static const QRegularExpression literal =
        GradleRegex::compile(QStringLiteral(R"re(applicationId\s*=?\s*["']([A-Za-z0-9_.]+)["'](?!\s*\+))re"));
    static const QRegularExpression reference =
        GradleRegex::compile(QStringLiteral(R"re(applicationId\s*=?\s*([A-Za-z_][\w.]*)\b)re"));
    if (auto id = GradleRegex::firstGroup(literal, text))
        return id;
    if (const auto name = GradleRegex::firstGroup(reference, text))
        if (auto value = lookupVariable(*name, variables))
            return value;
    if (const auto property = propertyAccessName(QStringLiteral("applicationId"), text))
        return lookupVariable(*property, variables);
    return std::nullopt;
}

std::optional<QString> manifestPackage(GradleProjectFiles &files, const QString &moduleFolder) {
    static const QRegularExpression package =
        GradleRegex::compile(QStringLiteral(R"re(package\s*=\s*["']([A-Za-z0-9_.]+)["'])re"));
    const std::optional<QString> manifest = files.text(mainManifestPath(moduleFolder));
    return manifest ? GradleRegex::firstGroup(package, *manifest) : std::nullopt;
}

QString readAppName(GradleProjectFiles &files, const QString &moduleFolder) {
    static const QRegularExpression label =
        GradleRegex::compile(QStringLiteral(R"re(android:label\s*=\s*["']([^"'@][^"']*)["'])re"));
    // Every file of the main values folder holds strings; "app_name" may stand in any of them and
    // may name another string.
    const QHash<QString, QString> strings = valuesFolderStrings(files, moduleFolder, QStringLiteral("main"));
    if (const auto name = strings.constFind(QStringLiteral("app_name")); name != strings.cend())
        return followStringReferences(*name, [&](const QString &other) -> std::optional<QString> {
                   const auto it = strings.constFind(other);
                   return it == strings.cend() ? std::nullopt : std::optional<QString>(*it);
               }).value_or(QString());
    // The label of the application element: an activity's or a service's ("Compose Toot" of a
    // quick-settings tile) is not the app's name.
    static const QRegularExpression application = GradleRegex::compile(QStringLiteral(R"re(<application\b([^>]*)>)re"));
    if (const std::optional<QString> manifest = files.text(mainManifestPath(moduleFolder)))
        if (const auto attributes = GradleRegex::firstGroup(application, *manifest))
            if (const auto name = GradleRegex::firstGroup(label, *attributes))
                // A "${…}" placeholder is filled per variant (resolveAppName); on its own it names nothing.
                return name->startsWith(QLatin1String("${")) ? QString() : *name;
    return {};
}

QString readAppName(const QString &moduleFolder) {
    GradleProjectFiles files;
    return readAppName(files, moduleFolder);
}

QString moduleApplicationId(GradleProjectFiles &files, const QString &text, const QString &moduleFolder,
                            const GradleVariables &variables) {
    static const QRegularExpression nameSpace =
        GradleRegex::compile(QStringLiteral(R"re(namespace\s*=?\s*["']([A-Za-z0-9_.]+)["'])re"));
    if (auto id = readApplicationId(text, variables))
        return *id;
    if (auto id = GradleRegex::firstGroup(nameSpace, text))
        return *id;
    return manifestPackage(files, moduleFolder).value_or(QString());
}

} // namespace AndroidProjectInspector
