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

const QSet<QString> &applicationTypes() {
    static const QSet<QString> types{QStringLiteral("com.apple.product-type.application"),
                                     QStringLiteral("com.apple.product-type.application.watchapp2-container")};
    return types;
}

struct BuildableReference {
    std::optional<QString> buildableName;
    std::optional<QString> blueprintName;
    std::optional<QString> blueprintIdentifier;
    std::optional<QString> container;
};

QList<BuildableReference> buildableReferences(const QString &schemeText) {
    static const QRegularExpression reference(QStringLiteral("<BuildableReference([^>]*)>"), dotAll);
    static const QRegularExpression buildableName(QStringLiteral("BuildableName\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression blueprintName(QStringLiteral("BlueprintName\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression identifier(QStringLiteral("BlueprintIdentifier\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression container(QStringLiteral("ReferencedContainer\\s*=\\s*\"container:([^\"]+)\""),
                                              dotAll);
    QList<BuildableReference> references;
    for (auto it = reference.globalMatch(schemeText); it.hasNext();) {
        const QString attributes = it.next().captured(1);
        references.append({capture(buildableName, attributes), capture(blueprintName, attributes),
                           capture(identifier, attributes), capture(container, attributes)});
    }
    return references;
}

// The project file a scheme's container names, tried where Xcode would look for it.
std::optional<QString> containerProjectFile(const std::optional<QString> &container, const ProjectLocation &location,
                                            const QString &projectFolder, const QString &targetName) {
    if (container && container->endsWith(QLatin1String(".xcodeproj"))) {
        const QString beside = QDir(QFileInfo(location.path).absolutePath()).filePath(*container);
        const QString underFolder = QDir(projectFolder).filePath(*container);
        for (const QString &candidate : {beside, underFolder}) {
            const QString file = QDir(candidate).filePath(QStringLiteral("project.pbxproj"));
            if (QFileInfo::exists(file))
                return file;
        }
        return QDir(location.path).filePath(QStringLiteral("project.pbxproj"));
    }
    if (QFileInfo(location.path).suffix() == QLatin1String("xcodeproj"))
        return QDir(location.path).filePath(QStringLiteral("project.pbxproj"));
    return findProjectFileNamingTarget(targetName, projectFolder);
}

QString projectDirectoryOf(const QString &pbxprojPath) {
    return QFileInfo(QFileInfo(pbxprojPath).absolutePath()).absolutePath();
}

std::optional<QString> chooseConfiguration(const QStringList &names, const std::optional<QString> &preferred,
                                           const std::optional<QString> &archive,
                                           const std::optional<QString> &defaultName, bool archiveFirst) {
    if (names.isEmpty())
        return std::nullopt;
    const auto listed = [&](const std::optional<QString> &name) { return name && names.contains(*name); };
    if (archiveFirst && listed(archive))
        return archive;
    if (listed(preferred))
        return preferred;
    if (listed(archive))
        return archive;
    if (listed(defaultName))
        return defaultName;
    return names.first();
}

// Target ids whose products a target copies into itself (extensions, watch apps, App Clips).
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
            const auto reference = capture(fileRef, project.objectBody(it.next().captured(1)).value_or(QString()));
            if (reference && targetOfProduct.contains(*reference))
                copied << targetOfProduct.value(*reference);
        }
    }
    return copied;
}

} // namespace

std::optional<QString> findSchemeFile(const QString &scheme, const ProjectLocation &location,
                                      const QString &projectFolder) {
    const QString fileName = scheme + QStringLiteral(".xcscheme");
    QStringList candidates;
    if (location.isWorkspace)
        candidates << QDir(location.path).filePath(QStringLiteral("xcshareddata/xcschemes"))
                   << QDir(location.path).filePath(QStringLiteral("xcuserdata"));
    if (QFileInfo(location.path).suffix() == QLatin1String("xcodeproj")) {
        candidates << QDir(location.path).filePath(QStringLiteral("xcshareddata/xcschemes"))
                   << QDir(location.path).filePath(QStringLiteral("xcuserdata"));
    } else {
        const QDir parent(QFileInfo(location.path).absolutePath());
        for (const QString &entry : parent.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            if (QFileInfo(entry).suffix() == QLatin1String("xcodeproj"))
                candidates << parent.filePath(entry + QStringLiteral("/xcshareddata/xcschemes"));
    }
    candidates << projectFolder;
    for (const QString &candidate : candidates) {
        const QString direct = QDir(candidate).filePath(fileName);
        if (QFileInfo::exists(direct))
            return direct;
        if (QFileInfo(candidate).fileName() == QLatin1String("xcuserdata")) {
            const QDir users(candidate);
            for (const QString &user : users.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
                const QString file = users.filePath(user + QStringLiteral("/xcschemes/") + fileName);
                if (QFileInfo::exists(file))
                    return file;
            }
        }
    }
    std::optional<QString> found;
    walk(projectFolder, 3000, [&](const QFileInfo &entry) {
        if (entry.fileName() == fileName) {
            found = entry.filePath();
            return false;
        }
        return true;
    });
    return found;
}

std::optional<QString> findProjectFileNamingTarget(const QString &targetName, const QString &folder) {
    const QString quoted = QStringLiteral("name = \"") + targetName + QLatin1Char('"');
    const QString plain = QStringLiteral("name = ") + targetName + QLatin1Char(';');
    const QString commented = QStringLiteral("/* ") + targetName + QStringLiteral(" */");
    std::optional<QString> found;
    walk(folder, 4000, [&](const QFileInfo &entry) {
        if (entry.fileName() != QLatin1String("project.pbxproj") || isSkippedPath(entry.filePath()))
            return true;
        const auto text = readText(entry.filePath());
        if (text && (text->contains(quoted) || text->contains(plain) || text->contains(commented))) {
            found = entry.filePath();
            return false;
        }
        return true;
    });
    return found;
}

std::optional<ResolvedTargetPbx> resolveTargetInProjectFile(const QString &pbxprojPath, const QString &targetName,
                                                            const QSet<QString> &productTypes) {
    const auto project = PbxProject::read(pbxprojPath);
    if (!project)
        return std::nullopt;
    const QMap<QString, PbxProject::NativeTargetInfo> targets = project->nativeTargets();
    for (const QString &id : project->nativeTargetIDs()) {
        const auto it = targets.constFind(id);
        if (it == targets.constEnd() || it->name != targetName || !productTypes.contains(it->productType))
            continue;
        const auto list = it->buildConfigurationList ? it->buildConfigurationList
                                                     : project->configurationListID(targetName);
        if (!list)
            return std::nullopt;
        return ResolvedTargetPbx{project, *list, targetName, std::nullopt, projectDirectoryOf(pbxprojPath)};
    }
    return std::nullopt;
}

std::optional<ResolvedTargetPbx> resolveTargetWithoutScheme(const ProjectLocation &location, const QString &scheme,
                                                            const QString &projectFolder) {
    QStringList files;
    for (const QString &project : workspaceProjects(location))
        files << standardized(QDir(project).filePath(QStringLiteral("project.pbxproj")));
    for (const QString &file : files)
        if (auto resolved = resolveTargetInProjectFile(file, scheme, applicationTypes()))
            return resolved;
    const auto named = findProjectFileNamingTarget(scheme, projectFolder);
    if (named && !files.contains(standardized(*named)))
        return resolveTargetInProjectFile(*named, scheme, applicationTypes());
    return std::nullopt;
}

std::optional<ResolvedTargetPbx> resolveTargetPbx(const ProjectLocation &location, const QString &scheme,
                                                  const QString &projectFolder) {
    const auto schemeFile = findSchemeFile(scheme, location, projectFolder);
    if (!schemeFile)
        return resolveTargetWithoutScheme(location, scheme, projectFolder);
    const auto text = readText(*schemeFile);
    if (!text)
        return std::nullopt;

    QString targetName;
    std::optional<QString> container;
    std::optional<QString> targetID; // known when the app's reference names its target only by id
    if (const auto name = appBlueprintName(*text)) {
        targetName = *name;
        container = referencedContainer(*text, targetName);
    } else {
        // Schemes written by tools may leave BlueprintName out of the app's reference; its target
        // id and container still say which target it builds.
        for (const BuildableReference &reference : buildableReferences(*text))
            if (reference.buildableName && reference.buildableName->endsWith(QLatin1String(".app")) &&
                reference.blueprintIdentifier) {
                targetID = reference.blueprintIdentifier;
                container = reference.container;
                break;
            }
        if (!targetID) {
            static const QRegularExpression blueprint(QStringLiteral("BlueprintName\\s*=\\s*\"([^\"]+)\""), unicode);
            for (auto it = blueprint.globalMatch(*text); it.hasNext();)
                targetName = it.next().captured(1);
            if (targetName.isEmpty())
                return std::nullopt;
            container = referencedContainer(*text, targetName);
        }
    }

    const auto pbxprojPath = containerProjectFile(container, location, projectFolder, targetName);
    if (!pbxprojPath)
        return std::nullopt;
    const auto project = PbxProject::read(*pbxprojPath);
    if (!project)
        return std::nullopt;
    std::optional<QString> listID;
    if (targetID) {
        const QMap<QString, PbxProject::NativeTargetInfo> targets = project->nativeTargets();
        const auto target = targets.constFind(*targetID);
        if (target == targets.constEnd())
            return std::nullopt;
        targetName = target->name;
        listID = target->buildConfigurationList ? target->buildConfigurationList
                                                : project->configurationListID(targetName);
    } else {
        listID = project->configurationListID(targetName);
    }
    if (!listID || targetName.isEmpty())
        return std::nullopt;
    static const QRegularExpression archive(
        QStringLiteral("<ArchiveAction[^>]*buildConfiguration\\s*=\\s*\"([^\"]+)\""), dotAll);
    return ResolvedTargetPbx{project, *listID, targetName, capture(archive, *text), projectDirectoryOf(*pbxprojPath)};
}

std::optional<TargetConfigurations> targetConfigurations(const ProjectLocation &location, const QString &targetName) {
    std::optional<TargetConfigurations> fallback;
    for (const QString &projectPath : workspaceProjects(location)) {
        const auto project = PbxProject::read(QDir(projectPath).filePath(QStringLiteral("project.pbxproj")));
        if (!project)
            continue;
        if (const auto listID = project->configurationListID(targetName))
            if (const auto list = project->configurationList(*listID); list && !list->entries.isEmpty())
                return TargetConfigurations{list->names(), list->defaultName};
        if (!fallback)
            if (const auto listID = project->projectConfigurationListID())
                if (const auto list = project->configurationList(*listID); list && !list->entries.isEmpty())
                    fallback = TargetConfigurations{list->names(), list->defaultName};
    }
    return fallback;
}

TargetBuildSettings targetSettings(const ProjectLocation &location, const QString &scheme,
                                   const QString &preferredConfiguration, bool preferArchiveConfiguration,
                                   const QString &projectFolder) {
    TargetBuildSettings settings;
    const auto resolved = resolveTargetPbx(location, scheme, projectFolder);
    if (!resolved) {
        const auto configurations = targetConfigurations(location, scheme);
        if (configurations) {
            settings.configurations = configurations->names;
            settings.defaultConfiguration = configurations->defaultName;
        }
        settings.resolvedConfiguration = chooseConfiguration(settings.configurations, preferredConfiguration,
                                                             std::nullopt, settings.defaultConfiguration, false);
        return settings;
    }
    const auto list = resolved->project->configurationList(resolved->configListID);
    if (list) {
        settings.configurations = list->names();
        settings.defaultConfiguration = list->defaultName;
    }
    settings.archiveConfiguration = resolved->archiveConfiguration;
    settings.resolvedConfiguration =
        chooseConfiguration(settings.configurations, preferredConfiguration, settings.archiveConfiguration,
                            settings.defaultConfiguration, preferArchiveConfiguration);
    const SettingScope scope{resolved->project, resolved->configListID,
                             settings.resolvedConfiguration.value_or(preferredConfiguration),
                             resolved->projectDirectory, resolved->targetName};
    settings.displayName = buildSetting(QStringLiteral("INFOPLIST_KEY_CFBundleDisplayName"), scope);
    if (!settings.displayName)
        settings.displayName = buildSetting(QStringLiteral("INFOPLIST_KEY_CFBundleName"), scope);
    if (!settings.displayName)
        settings.displayName = appNameFromInfoPlists(projectFolder);
    settings.bundleIdentifier = buildSetting(QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER"), scope);
    settings.marketingVersion = buildSetting(QStringLiteral("MARKETING_VERSION"), scope);
    settings.buildVersion = buildSetting(QStringLiteral("CURRENT_PROJECT_VERSION"), scope);
    return settings;
}

std::optional<QString> bundleIDFromProjectFiles(const QString &folder) {
    static const QRegularExpression pattern(QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER\\s*=\\s*\"?([^\";\\s]+)\"?\\s*;"),
                                            unicode);
    QStringList found;
    const bool walked = walk(folder, 8000, [&](const QFileInfo &entry) {
        if (entry.fileName() != QLatin1String("project.pbxproj") || isSkippedPath(entry.filePath()))
            return true;
        if (const auto text = readText(entry.filePath()))
            for (auto it = pattern.globalMatch(*text); it.hasNext();) {
                const QString value = it.next().captured(1);
                if (isUsableBundleID(value))
                    found << value;
            }
        return true;
    });
    if (!walked)
        return std::nullopt;
    return bestBundleID(found);
}

std::optional<QList<ExportTarget>> embeddedExportTargets(const ProjectLocation &location, const QString &scheme,
                                                         const QString &configuration, const QString &projectFolder) {
    const auto resolved = resolveTargetPbx(location, scheme, projectFolder);
    if (!resolved)
        return std::nullopt;
    const PbxProject &project = *resolved->project;
    const QMap<QString, PbxProject::NativeTargetInfo> targets = project.nativeTargets();
    const QMap<QString, QString> dependencyTargets = project.targetDependencyMap();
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

    QHash<QString, QString> targetOfProduct;
    for (auto it = targets.begin(); it != targets.end(); ++it)
        if (it->productReference)
            targetOfProduct.insert(*it->productReference, it.key());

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
            if (dependencyTargets.contains(dependency))
                next << dependencyTargets.value(dependency);
        next << copiedTargets(project, *entry, targetOfProduct);
        for (const QString &target : next) {
            if (visited.contains(target))
                continue;
            visited.insert(target);
            stack << target;
            const auto info = targets.constFind(target);
            if (info == targets.constEnd() || !isEmbeddableProductType(info->productType) ||
                !info->buildConfigurationList)
                continue;
            const SettingScope scope{resolved->project, *info->buildConfigurationList, chosen,
                                     resolved->projectDirectory, info->name};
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
