#include "ios/IPAProjectInspector.h"

#include "ios/IPAProjectFiles.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace IPAProjectInspector {

using namespace IPAProjectFiles;

namespace {

// Whether a build file or a target dependency is filtered to Mac Catalyst alone: Xcode builds and
// embeds it only when the app is built for the Mac, so an iOS export has no such bundle inside.
bool onlyForMacCatalyst(const QString &body) {
    static const QRegularExpression single(QStringLiteral("\\bplatformFilter\\s*=\\s*\"?([A-Za-z0-9_.-]+)\"?\\s*;"), dotAll);
    static const QRegularExpression several(QStringLiteral("\\bplatformFilters\\s*=\\s*\\(([^)]*)\\)"), dotAll);
    static const QRegularExpression name(QStringLiteral("[A-Za-z0-9_.-]+"), dotAll);
    QStringList filters;
    if (const auto one = capture(single, body))
        filters << *one;
    if (const auto list = capture(several, body))
        for (auto it = name.globalMatch(*list); it.hasNext();)
            filters << it.next().captured(0);
    return !filters.isEmpty() && std::all_of(filters.begin(), filters.end(), [](const QString &filter) {
        return filter == QLatin1String("maccatalyst");
    });
}

// Target ids whose products one target copies into itself through its copy-files phases.
QStringList copiedTargets(const PbxProject &project, const PbxProject::NativeTargetInfo &target,
                          const QHash<QString, QString> &targetOfProduct) {
    static const QRegularExpression files(QStringLiteral("\\bfiles\\s*=\\s*\\(([^)]*)\\)"), dotAll);
    static const QRegularExpression fileRef(QStringLiteral("\\bfileRef\\s*=\\s*([0-9A-Fa-f]{24})"), dotAll);
    static const QRegularExpression id(QStringLiteral("([0-9A-Fa-f]{24})"), dotAll);
    QStringList copied;
    for (const QString &phase : target.buildPhases) {
        if (project.isa(phase) != QLatin1String("PBXCopyFilesBuildPhase"))
            continue;
        const auto list = capture(files, project.objectBody(phase).value_or(QString()));
        if (!list)
            continue;
        for (auto it = id.globalMatch(*list); it.hasNext();) {
            const QString buildFile = project.objectBody(it.next().captured(1)).value_or(QString());
            if (onlyForMacCatalyst(buildFile))
                continue;
            const auto reference = capture(fileRef, buildFile);
            if (reference && targetOfProduct.contains(*reference))
                copied << targetOfProduct.value(*reference);
        }
    }
    return copied;
}

QHash<QString, QString> targetsByProduct(const QMap<QString, PbxProject::NativeTargetInfo> &targets) {
    QHash<QString, QString> targetOfProduct;
    for (auto it = targets.begin(); it != targets.end(); ++it)
        if (it->productReference)
            targetOfProduct.insert(*it->productReference, it.key());
    return targetOfProduct;
}

} // namespace

QSet<QString> embeddedTargetIDs(const PbxProject &project, const QString &targetID) {
    const QMap<QString, PbxProject::NativeTargetInfo> &targets = project.nativeTargets();
    const QHash<QString, QString> targetOfProduct = targetsByProduct(targets);
    QSet<QString> embedded;
    QStringList stack{targetID};
    while (!stack.isEmpty()) {
        const auto entry = targets.constFind(stack.takeLast());
        if (entry == targets.constEnd())
            continue;
        for (const QString &copied : copiedTargets(project, *entry, targetOfProduct))
            if (copied != targetID && !embedded.contains(copied)) {
                embedded.insert(copied);
                stack << copied;
            }
    }
    return embedded;
}

std::optional<QString> bundleIDFromProjectFiles(const QString &folder, const QString &configuration,
                                                ProjectFileCache *files) {
    QStringList found;
    const bool walked = walk(folder, 8000, [&](const QFileInfo &entry) {
        if (entry.fileName() != QLatin1String("project.pbxproj") || isSkippedPath(entry.filePath()))
            return true;
        const auto project = readProject(entry.filePath(), files);
        if (!project)
            return true;
        // Only what an application target resolves to: a test bundle's literal identifier is
        // never the app's, however plainly it is written.
        const QString projectDirectory = QFileInfo(QFileInfo(entry.filePath()).absolutePath()).absolutePath();
        const QMap<QString, PbxProject::NativeTargetInfo> &targets = project->nativeTargets();
        for (const QString &id : project->nativeTargetIDs()) {
            const auto target = targets.constFind(id);
            if (target == targets.constEnd() || !isApplicationProductType(target->productType))
                continue;
            const auto listID = target->buildConfigurationList ? target->buildConfigurationList
                                                               : project->configurationListID(target->name);
            if (!listID)
                continue;
            const SettingScope scope{project, *listID, configuration, projectDirectory, target->name, files};
            if (const auto bundleID = buildSetting(QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER"), scope))
                found << *bundleID;
        }
        return true;
    });
    if (!walked)
        return std::nullopt;
    return bestBundleID(found);
}

std::optional<QList<ExportTarget>> embeddedExportTargets(const ProjectLocation &location, const QString &scheme,
                                                         const QString &configuration, const QString &projectFolder,
                                                         ProjectFileCache *files) {
    const auto resolved = resolveTargetPbx(location, scheme, projectFolder, files);
    if (!resolved)
        return std::nullopt;
    const PbxProject &project = *resolved->project;
    const QMap<QString, PbxProject::NativeTargetInfo> &targets = project.nativeTargets();
    const QMap<QString, QString> &dependencyTargets = project.targetDependencyMap();
    QString root;
    for (auto it = targets.begin(); it != targets.end(); ++it)
        if (it->name == resolved->targetName) {
            root = it.key();
            break;
        }
    if (root.isEmpty())
        return std::nullopt;

    QString chosen = configuration;
    if (const auto list = project.configurationList(resolved->configListID); list && !list->entries.isEmpty())
        chosen = *chooseConfiguration(list->names(), configuration, resolved->archiveConfiguration, list->defaultName,
                                      false);

    const QHash<QString, QString> targetOfProduct = targetsByProduct(targets);
    QList<ExportTarget> found;
    QStringList stack{root};
    QSet<QString> visited{root};
    while (!stack.isEmpty()) {
        const QString current = stack.takeLast();
        const auto entry = targets.constFind(current);
        if (entry == targets.constEnd())
            continue;
        // What a target depends on, and what it copies into itself: extensions and watch apps
        // are embedded through copy-files phases even where no dependency names them.
        QStringList next;
        for (const QString &dependency : entry->dependencies)
            if (dependencyTargets.contains(dependency) &&
                !onlyForMacCatalyst(project.objectBody(dependency).value_or(QString())))
                next << dependencyTargets.value(dependency);
        const QStringList copied = copiedTargets(project, *entry, targetOfProduct);
        next << copied;
        for (const QString &target : next) {
            if (visited.contains(target))
                continue;
            visited.insert(target);
            stack << target;
            const auto info = targets.constFind(target);
            if (info == targets.constEnd() || !info->buildConfigurationList)
                continue;
            // A watch app made since Xcode 14 is a plain application that the app's "Embed Watch
            // Content" phase copies in; it is signed with a profile of its own like an extension.
            const bool embedded = isEmbeddableProductType(info->productType) ||
                                  (copied.contains(target) &&
                                   info->productType == QLatin1String("com.apple.product-type.application"));
            if (!embedded)
                continue;
            const SettingScope scope{resolved->project, *info->buildConfigurationList, chosen,
                                     resolved->projectDirectory, info->name, files};
            if (const auto bundleID = buildSetting(QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER"), scope))
                found.append({info->name, *bundleID});
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(found.begin(), found.end(),
                     [&](const ExportTarget &a, const ExportTarget &b) { return collator.compare(a.name, b.name) < 0; });
    QList<ExportTarget> unique;
    QSet<QString> seen;
    for (const ExportTarget &target : found)
        if (!seen.contains(target.bundleID)) {
            seen.insert(target.bundleID);
            unique << target;
        }
    return unique;
}

} // namespace IPAProjectInspector
