#include "ios/IPAProjectInspector.h"

#include "ios/IPAProjectFiles.h"
#include "platform/PropertyList.h"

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
    bool archived = true; // built for archiving (a reference outside a build action entry counts)
};

BuildableReference referenceFrom(const QString &attributes, bool archived) {
    static const QRegularExpression buildableName(QStringLiteral("BuildableName\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression blueprintName(QStringLiteral("BlueprintName\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression identifier(QStringLiteral("BlueprintIdentifier\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression container(QStringLiteral("ReferencedContainer\\s*=\\s*\"container:([^\"]+)\""),
                                              dotAll);
    return {capture(buildableName, attributes), capture(blueprintName, attributes), capture(identifier, attributes),
            capture(container, attributes), archived};
}

// The references of a scheme's build action, each marked with whether its entry builds for
// archiving; a scheme without build action entries gives every reference it holds.
QList<BuildableReference> buildActionReferences(const QString &schemeText) {
    static const QRegularExpression entry(
        QStringLiteral("<BuildActionEntry([^>]*)>(.*?)</BuildActionEntry>"), dotAll);
    static const QRegularExpression archiving(QStringLiteral("buildForArchiving\\s*=\\s*\"([^\"]*)\""), dotAll);
    static const QRegularExpression reference(QStringLiteral("<BuildableReference([^>]*)>"), dotAll);
    QList<BuildableReference> references;
    for (auto it = entry.globalMatch(schemeText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool archived = capture(archiving, match.captured(1)).value_or(QStringLiteral("YES")) == QLatin1String("YES");
        if (const auto attributes = capture(reference, match.captured(2)))
            references << referenceFrom(*attributes, archived);
    }
    if (references.isEmpty())
        for (auto it = reference.globalMatch(schemeText); it.hasNext();)
            references << referenceFrom(it.next().captured(1), true);
    return references;
}

// The project file a scheme's container names, tried where Xcode would look for it.
std::optional<QString> containerProjectFile(const std::optional<QString> &container, const ProjectLocation &location,
                                            const QString &projectFolder, const QString &targetName,
                                            ProjectFileCache *files) {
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
    return findProjectFileNamingTarget(targetName, projectFolder, files);
}

QString projectDirectoryOf(const QString &pbxprojPath) {
    return QFileInfo(QFileInfo(pbxprojPath).absolutePath()).absolutePath();
}

// Among the application targets a scheme archives, the one it makes the archive of: the one
// that embeds the others (an iOS app copies its watch app in), and of several that embed as
// many, one that is not built for watchOS; else the first in the scheme.
std::optional<QString> archivedMainTarget(const std::shared_ptr<const PbxProject> &project,
                                          const QStringList &candidates, const QString &configuration,
                                          const QString &projectDirectory, ProjectFileCache *files) {
    const QMap<QString, PbxProject::NativeTargetInfo> &targets = project->nativeTargets();
    QStringList applications;
    for (const QString &id : candidates)
        if (targets.contains(id) && isApplicationProductType(targets.value(id).productType) && !applications.contains(id))
            applications << id;
    if (applications.size() < 2)
        return applications.isEmpty() ? std::nullopt : std::optional<QString>(applications.first());
    const auto isWatch = [&](const QString &id) {
        const PbxProject::NativeTargetInfo &target = targets.value(id);
        if (target.productType.contains(QLatin1String("watchapp")))
            return true;
        if (!target.buildConfigurationList)
            return false;
        const SettingScope scope{project, *target.buildConfigurationList, configuration, projectDirectory, target.name,
                                 files};
        return buildSetting(QStringLiteral("SDKROOT"), scope).value_or(QString()).startsWith(QLatin1String("watch"));
    };
    QString best;
    qsizetype bestCount = -1;
    for (const QString &id : applications) {
        const QSet<QString> inside = embeddedTargetIDs(*project, id);
        const qsizetype count = std::count_if(applications.begin(), applications.end(),
                                              [&](const QString &other) { return other != id && inside.contains(other); });
        const bool better = count > bestCount || (count == bestCount && !best.isEmpty() && isWatch(best) && !isWatch(id));
        if (better) {
            best = id;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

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

std::optional<QString> findProjectFileNamingTarget(const QString &targetName, const QString &folder,
                                                   ProjectFileCache *files) {
    const QString quoted = QStringLiteral("name = \"") + targetName + QLatin1Char('"');
    const QString plain = QStringLiteral("name = ") + targetName + QLatin1Char(';');
    const QString commented = QStringLiteral("/* ") + targetName + QStringLiteral(" */");
    std::optional<QString> found;
    walk(folder, 4000, [&](const QFileInfo &entry) {
        if (entry.fileName() != QLatin1String("project.pbxproj") || isSkippedPath(entry.filePath()))
            return true;
        const auto project = readProject(entry.filePath(), files);
        if (project && (project->text().contains(quoted) || project->text().contains(plain) ||
                        project->text().contains(commented))) {
            found = entry.filePath();
            return false;
        }
        return true;
    });
    return found;
}

std::optional<ResolvedTargetPbx> resolveTargetInProjectFile(const QString &pbxprojPath, const QString &targetName,
                                                            const QSet<QString> &productTypes, ProjectFileCache *files) {
    const auto project = readProject(pbxprojPath, files);
    if (!project)
        return std::nullopt;
    const QMap<QString, PbxProject::NativeTargetInfo> &targets = project->nativeTargets();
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
                                                            const QString &projectFolder, ProjectFileCache *files) {
    QStringList projectFiles;
    for (const QString &project : workspaceProjects(location))
        projectFiles << standardized(QDir(project).filePath(QStringLiteral("project.pbxproj")));
    for (const QString &file : projectFiles)
        if (auto resolved = resolveTargetInProjectFile(file, scheme, applicationTypes(), files))
            return resolved;
    const auto named = findProjectFileNamingTarget(scheme, projectFolder, files);
    if (named && !projectFiles.contains(standardized(*named)))
        return resolveTargetInProjectFile(*named, scheme, applicationTypes(), files);
    return std::nullopt;
}

std::optional<ResolvedTargetPbx> resolveTargetPbx(const ProjectLocation &location, const QString &scheme,
                                                  const QString &projectFolder, ProjectFileCache *files) {
    const auto schemeFile = findSchemeFile(scheme, location, projectFolder);
    if (!schemeFile)
        return resolveTargetWithoutScheme(location, scheme, projectFolder, files);
    const auto text = readText(*schemeFile, files);
    if (!text)
        return std::nullopt;
    static const QRegularExpression archive(
        QStringLiteral("<ArchiveAction[^>]*buildConfiguration\\s*=\\s*\"([^\"]+)\""), dotAll);
    const std::optional<QString> archiveConfiguration = capture(archive, *text);

    QString targetName;
    std::optional<QString> container;
    QStringList candidateIDs; // known when the app's references name their targets only by id
    if (const auto name = appBlueprintName(*text)) {
        targetName = *name;
        container = referencedContainer(*text, targetName);
    } else {
        // Schemes written by tools may leave BlueprintName out; the target ids and containers of
        // the archived app references still say which targets the archive builds.
        for (const BuildableReference &reference : buildActionReferences(*text))
            if (reference.archived && reference.buildableName &&
                reference.buildableName->endsWith(QLatin1String(".app")) && reference.blueprintIdentifier) {
                if (candidateIDs.isEmpty())
                    container = reference.container;
                if (reference.container == container)
                    candidateIDs << *reference.blueprintIdentifier;
            }
        if (candidateIDs.isEmpty()) {
            static const QRegularExpression blueprint(QStringLiteral("BlueprintName\\s*=\\s*\"([^\"]+)\""), unicode);
            for (auto it = blueprint.globalMatch(*text); it.hasNext();)
                targetName = it.next().captured(1);
            if (targetName.isEmpty())
                return std::nullopt;
            container = referencedContainer(*text, targetName);
        }
    }

    const auto pbxprojPath = containerProjectFile(container, location, projectFolder, targetName, files);
    if (!pbxprojPath)
        return std::nullopt;
    const auto project = readProject(*pbxprojPath, files);
    if (!project)
        return std::nullopt;
    std::optional<QString> listID;
    if (!candidateIDs.isEmpty()) {
        const auto main = archivedMainTarget(project, candidateIDs, archiveConfiguration.value_or(QString()),
                                             projectDirectoryOf(*pbxprojPath), files);
        const QMap<QString, PbxProject::NativeTargetInfo> &targets = project->nativeTargets();
        const QString chosen = main.value_or(candidateIDs.first());
        const auto target = targets.constFind(chosen);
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
    return ResolvedTargetPbx{project, *listID, targetName, archiveConfiguration, projectDirectoryOf(*pbxprojPath)};
}

std::optional<TargetConfigurations> targetConfigurations(const ProjectLocation &location, const QString &targetName,
                                                         ProjectFileCache *files) {
    std::optional<TargetConfigurations> fallback;
    for (const QString &projectPath : workspaceProjects(location)) {
        const auto project = readProject(QDir(projectPath).filePath(QStringLiteral("project.pbxproj")), files);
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

namespace {

// The target's own Info.plist (INFOPLIST_FILE, relative to the project folder) and its values
// with their settings expanded, the way the built app's Info.plist holds them.
class OwnInfoPlist {
public:
    OwnInfoPlist(const TargetSettingsResolver &settings, const QString &projectDirectory, ProjectFileCache *files)
        : m_settings(settings), m_file(settings.value(QStringLiteral("INFOPLIST_FILE"))) {
        if (!m_file)
            return;
        const QString path = QDir::isAbsolutePath(*m_file) ? *m_file : QDir(projectDirectory).filePath(*m_file);
        m_info = readPropertyList(standardized(path), files);
    }
    bool isNamed() const { return m_file.has_value(); }
    std::optional<QString> value(const QString &key, const QString &acceptedAs) const {
        const auto written = m_info ? PropertyList::string(*m_info, key) : std::nullopt;
        if (!written)
            return std::nullopt;
        return acceptedSettingValue(m_settings.expand(*written).value_or(QString()), acceptedAs);
    }

private:
    const TargetSettingsResolver &m_settings;
    std::optional<QString> m_file;
    std::optional<QVariantMap> m_info;
};

// The name the built app shows: the generated-plist keys and the target's own Info.plist,
// display name before bundle name; the first app Info.plist of the folder only for a target
// that names no Info.plist and generates none; else the product name.
std::optional<QString> displayName(const TargetSettingsResolver &settings, const OwnInfoPlist &infoPlist,
                                   const QString &projectFolder) {
    const auto fromInfoPlist = [&](const char *key) { return infoPlist.value(QString::fromLatin1(key), QString()); };
    if (auto name = settings.value(QStringLiteral("INFOPLIST_KEY_CFBundleDisplayName")))
        return name;
    if (auto name = fromInfoPlist("CFBundleDisplayName"))
        return name;
    if (auto name = settings.value(QStringLiteral("INFOPLIST_KEY_CFBundleName")))
        return name;
    if (auto name = fromInfoPlist("CFBundleName"))
        return name;
    const bool generates = settings.value(QStringLiteral("GENERATE_INFOPLIST_FILE")) == QLatin1String("YES");
    if (!infoPlist.isNamed() && !generates)
        if (auto name = appNameFromInfoPlists(projectFolder))
            return name;
    return settings.value(QStringLiteral("PRODUCT_NAME"));
}

} // namespace

TargetBuildSettings targetSettings(const ProjectLocation &location, const QString &scheme,
                                   const QString &preferredConfiguration, bool preferArchiveConfiguration,
                                   const QString &projectFolder, ProjectFileCache *files) {
    TargetBuildSettings settings;
    const auto resolved = resolveTargetPbx(location, scheme, projectFolder, files);
    if (!resolved) {
        const auto configurations = targetConfigurations(location, scheme, files);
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
    const TargetSettingsResolver resolver(SettingScope{resolved->project, resolved->configListID,
                                                       settings.resolvedConfiguration.value_or(preferredConfiguration),
                                                       resolved->projectDirectory, resolved->targetName, files});
    const OwnInfoPlist infoPlist(resolver, resolved->projectDirectory, files);
    settings.displayName = displayName(resolver, infoPlist, projectFolder);
    settings.bundleIdentifier = resolver.value(QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER"));
    // Projects from before the setting existed write the identifier into the Info.plist itself.
    if (!settings.bundleIdentifier)
        settings.bundleIdentifier =
            infoPlist.value(QStringLiteral("CFBundleIdentifier"), QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER"));
    settings.marketingVersion = resolver.value(QStringLiteral("MARKETING_VERSION"));
    settings.buildVersion = resolver.value(QStringLiteral("CURRENT_PROJECT_VERSION"));
    return settings;
}

} // namespace IPAProjectInspector
