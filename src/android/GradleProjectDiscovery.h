#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class GradleProjectFiles;

// Which folder is a Gradle project's root, which of its modules build an app, and whether it
// brings its own wrapper. Reads settings and build scripts; never runs Gradle.
struct DiscoverResult {
    QString root;        // links resolved, path cleaned
    QStringList modules; // never empty ("app" when no module qualifies)
    bool usesWrapper = false;
    bool operator==(const DiscoverResult &) const = default;
};

namespace AndroidProjectInspector {

// chosen: a folder or a file inside the project. nullopt when no root is found.
std::optional<DiscoverResult> discover(const QString &chosen);
std::optional<QString> findGradleRoot(const QString &chosen);
QStringList listModules(const QString &root);
QStringList listModules(GradleProjectFiles &files, const QString &root);
// Included project names in first-seen order, colons trimmed.
QStringList parseIncludes(const QString &settingsText);
bool isApplicationModule(const QString &folder);
bool isApplicationModule(GradleProjectFiles &files, const QString &folder);
bool hasBuildScript(const QString &folder);

} // namespace AndroidProjectInspector
