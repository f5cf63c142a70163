#include "ios/IPAProjectInspector.h"

#include "base/TextRules.h"
#include "ios/IPABuildError.h"
#include "ios/IPAProjectFiles.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <algorithm>

namespace IPAProjectInspector {

using namespace IPAProjectFiles;

namespace {

// A folder search looks at this many entries at most: a home folder picked by mistake must not
// keep the form busy.
constexpr int folderSearchLimit = 20000;

bool byFileName(const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); }

std::optional<ProjectLocation> searchFolder(const QString &folder, QSet<QString> &visited, int &budget) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return std::nullopt;
    visited.insert(canonical);
    const QFileInfoList children = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    budget -= static_cast<int>(children.size());
    QFileInfoList workspaces;
    QFileInfoList projects;
    for (const QFileInfo &child : children) {
        if (child.suffix() == QLatin1String("xcworkspace") && !child.filePath().contains(QLatin1String(".xcodeproj/")))
            workspaces << child;
        else if (child.suffix() == QLatin1String("xcodeproj"))
            projects << child;
    }
    std::sort(workspaces.begin(), workspaces.end(), byFileName);
    std::sort(projects.begin(), projects.end(), byFileName);
    if (!workspaces.isEmpty())
        return ProjectLocation{workspaces.first().filePath(), true};
    if (!projects.isEmpty())
        return ProjectLocation{projects.first().filePath(), false};
    for (const QFileInfo &child : children) {
        if (budget <= 0)
            return std::nullopt;
        if (!child.exists() || !child.isDir() || child.suffix() == QLatin1String("xcodeproj") ||
            child.suffix() == QLatin1String("xcworkspace"))
            continue;
        if (auto found = searchFolder(child.filePath(), visited, budget))
            return found;
    }
    return std::nullopt;
}

// The attribute texts of every buildable reference of a scheme.
QStringList buildableReferences(const QString &schemeText) {
    static const QRegularExpression reference(QStringLiteral("<BuildableReference([^>]*)>"), dotAll);
    QStringList references;
    for (auto it = reference.globalMatch(schemeText); it.hasNext();)
        references << it.next().captured(1);
    return references;
}

} // namespace

bool isApplicationProductType(const QString &productType) {
    return productType == QLatin1String("com.apple.product-type.application") ||
           productType == QLatin1String("com.apple.product-type.application.watchapp2-container");
}

std::optional<ProjectLocation> resolveProjectKind(const QString &path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("xcworkspace"))
        return ProjectLocation{path, true};
    if (extension == QLatin1String("xcodeproj"))
        return ProjectLocation{path, false};
    return findProjectInFolder(path);
}

std::optional<ProjectLocation> findProjectInFolder(const QString &folder) {
    QSet<QString> visited;
    int budget = folderSearchLimit;
    return searchFolder(folder, visited, budget);
}

QStringList workspaceProjects(const ProjectLocation &location) {
    if (!location.isWorkspace)
        return {location.path};
    const auto text = readText(QDir(location.path).filePath(QStringLiteral("contents.xcworkspacedata")));
    if (!text)
        return {};
    const QString base = QFileInfo(location.path).absolutePath();
    // A location relative to the folder of the group that holds it, as Xcode reads it: a project
    // in a group with a path lies under that path.
    const auto resolve = [&](const QString &location, const QString &groupFolder) -> std::optional<QString> {
        const qsizetype colon = location.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        const QString kind = location.left(colon);
        const QString path = location.mid(colon + 1);
        if (kind == QLatin1String("absolute") || path.startsWith(QLatin1Char('/')))
            return path;
        if (kind == QLatin1String("group"))
            return QDir(groupFolder).filePath(path);
        if (kind == QLatin1String("container"))
            return QDir(base).filePath(path);
        return std::nullopt;
    };
    QStringList projects;
    const auto add = [&](const QString &path) {
        if (path.endsWith(QLatin1String(".xcodeproj")) && !isDependencyManagerPath(path))
            projects << standardized(path);
    };
    QXmlStreamReader xml(*text);
    QStringList groupFolders{base};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString location = xml.attributes().value(QStringLiteral("location")).toString();
            if (xml.name() == QLatin1String("Group"))
                groupFolders << resolve(location, groupFolders.last()).value_or(groupFolders.last());
            else if (xml.name() == QLatin1String("FileRef"))
                if (const auto path = resolve(location, groupFolders.last()))
                    add(*path);
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Group") &&
                   groupFolders.size() > 1) {
            groupFolders.removeLast();
        }
    }
    if (!xml.hasError())
        return projects;
    // Not well-formed: every project reference counts from the workspace's folder.
    static const QRegularExpression pattern(
        QStringLiteral("location\\s*=\\s*\"(?:group|container|absolute):([^\"]+\\.xcodeproj)\""), unicode);
    projects.clear();
    for (auto it = pattern.globalMatch(*text); it.hasNext();) {
        const QString path = it.next().captured(1);
        add(path.startsWith(QLatin1Char('/')) ? path : QDir(base).filePath(path));
    }
    return projects;
}

QSet<QString> appTargets(const QStringList &projects, ProjectFileCache *files) {
    QSet<QString> names;
    for (const QString &project : projects) {
        const auto pbx = readProject(QDir(project).filePath(QStringLiteral("project.pbxproj")), files);
        if (!pbx)
            continue;
        for (const PbxProject::NativeTargetInfo &target : pbx->nativeTargets())
            if (isApplicationProductType(target.productType))
                names.insert(target.name);
    }
    return names;
}

QByteArray runXcodebuild(const QString &executable, const QStringList &arguments, std::chrono::milliseconds timeout) {
    if (!IPAToolPaths::isAvailable(executable))
        throw IPABuildError::message(IPAToolPaths::missingToolText(executable));
    ProcessRunner::Options options;
    options.label = QStringLiteral("xcodebuild-list");
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = timeout;
    const ProcessRunner::Result result =
        ProcessRunner::runBlocking(executable, arguments, options, {}, std::make_shared<ProcessRunner::RunControl>());
    if (result.status == 0)
        return result.standardOutput.toUtf8();
    const QString label = arguments.isEmpty() ? QStringLiteral("cmd") : arguments.first();
    if (result.standardError.isEmpty())
        throw IPABuildError::xcodebuildFailed(label, result.status);
    // The error carries the start of what xcodebuild said whole; a record of it bounds it.
    throw IPABuildError::message(StoredText::joined(
        {StoredText::translated("IPAProjectInspector",
                                QT_TRANSLATE_NOOP("IPAProjectInspector", "xcodebuild %1 실패 (exit %2)"))
             .arg(StoredText::outside(label))
             .arg(result.status),
         TextRules::graphemePrefix(result.standardError, 800)},
        QStringLiteral("\n")));
}

Listing listSchemesAndConfigurations(const ProjectLocation &location, const IPAToolPaths &tools) {
    const QStringList arguments{QStringLiteral("-list"), QStringLiteral("-json"),
                                location.isWorkspace ? QStringLiteral("-workspace") : QStringLiteral("-project"),
                                location.path};
    const QByteArray output = runXcodebuild(tools.xcodebuild, arguments);
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw IPABuildError::resultParseFailed(QStringLiteral("xcodebuild -list JSON (") + parseError.errorString() +
                                               QLatin1Char(')'));
    if (!document.isObject())
        throw IPABuildError::resultParseFailed(QStringLiteral("xcodebuild -list JSON"));
    // A list that is missing or holds anything but texts reads as empty.
    const JsonReader root(document.object());
    JsonReader content = root.nested(root.lenientObject(u"workspace") ? u"workspace" : u"project");
    return {content.stringList(u"schemes"), content.stringList(u"configurations")};
}

QMap<QString, QString> schemeFiles(const QStringList &containers, const ProjectLocation &location) {
    QStringList ordered = containers;
    if (location.isWorkspace)
        ordered.prepend(location.path);
    QMap<QString, QString> files;
    for (const QString &container : ordered) {
        QStringList folders{QDir(container).filePath(QStringLiteral("xcshareddata/xcschemes"))};
        const QDir users(QDir(container).filePath(QStringLiteral("xcuserdata")));
        for (const QString &user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            folders << users.filePath(user + QStringLiteral("/xcschemes"));
        for (const QString &folder : folders)
            for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
                if (file.suffix() == QLatin1String("xcscheme") && !files.contains(file.completeBaseName()))
                    files.insert(file.completeBaseName(), file.filePath());
    }
    return files;
}

std::optional<QString> appBlueprintName(const QString &schemeText) {
    static const QRegularExpression nameAfter(
        QStringLiteral("BuildableName\\s*=\\s*\"([^\"]+\\.app)\"[^>]*BlueprintName\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression nameBefore(
        QStringLiteral("BlueprintName\\s*=\\s*\"([^\"]+)\"[^>]*BuildableName\\s*=\\s*\"([^\"]+\\.app)\""), dotAll);
    if (const auto name = capture(nameAfter, schemeText, 2))
        return name;
    return capture(nameBefore, schemeText, 1);
}

std::optional<QString> referencedContainer(const QString &schemeText, const QString &blueprintName) {
    const QString escaped = QRegularExpression::escape(blueprintName);
    const QRegularExpression after(QStringLiteral("BlueprintName\\s*=\\s*\"") + escaped +
                                       QStringLiteral("\"[^>]*ReferencedContainer\\s*=\\s*\"container:([^\"]+)\""),
                                   dotAll);
    const QRegularExpression before(QStringLiteral("ReferencedContainer\\s*=\\s*\"container:([^\"]+)\"[^>]*"
                                                   "BlueprintName\\s*=\\s*\"") +
                                        escaped + QLatin1Char('"'),
                                    dotAll);
    if (const auto container = capture(after, schemeText))
        return container;
    return capture(before, schemeText);
}

QStringList filterAppSchemes(const QStringList &schemes, const QMap<QString, QString> &files,
                             const QSet<QString> &targets) {
    static const QRegularExpression buildableName(QStringLiteral("BuildableName\\s*=\\s*\"([^\"]+)\""), dotAll);
    static const QRegularExpression container(QStringLiteral("ReferencedContainer\\s*=\\s*\"container:([^\"]+)\""),
                                              dotAll);
    QStringList kept;
    for (const QString &scheme : schemes) {
        const auto file = files.constFind(scheme);
        const auto text = file == files.constEnd() ? std::nullopt : readText(*file);
        if (!text) {
            if (targets.contains(scheme))
                kept << scheme;
            continue;
        }
        for (const QString &attributes : buildableReferences(*text)) {
            const auto name = capture(buildableName, attributes);
            const QString where = QLatin1Char('/') + capture(container, attributes).value_or(QString());
            if (name && name->endsWith(QLatin1String(".app")) && !isDependencyManagerPath(where)) {
                kept << scheme;
                break;
            }
        }
    }
    return kept;
}

SchemeListing appSchemes(const ProjectLocation &location, const IPAToolPaths &tools, ProjectFileCache *files) {
    return appSchemes(location, listSchemesAndConfigurations(location, tools), files);
}

SchemeListing appSchemes(const ProjectLocation &location, const Listing &listing, ProjectFileCache *files) {
    const QStringList projects = workspaceProjects(location);
    SchemeListing result{listing.schemes, listing.configurations,
                         filterAppSchemes(listing.schemes, schemeFiles(projects, location), appTargets(projects, files))};
    if (result.appSchemes.isEmpty())
        result.appSchemes = result.allSchemes;
    return result;
}

Listing listSchemesFromFiles(const ProjectLocation &location, ProjectFileCache *files) {
    const QStringList projects = workspaceProjects(location);
    Listing listing;
    listing.schemes = schemeFiles(projects, location).keys();
    const bool automaticSchemes = listing.schemes.isEmpty();
    for (const QString &project : projects) {
        const auto pbx = readProject(QDir(project).filePath(QStringLiteral("project.pbxproj")), files);
        if (!pbx)
            continue;
        if (automaticSchemes) {
            const QMap<QString, PbxProject::NativeTargetInfo> &targets = pbx->nativeTargets();
            for (const QString &id : pbx->nativeTargetIDs())
                if (const auto target = targets.constFind(id);
                    target != targets.constEnd() && !listing.schemes.contains(target->name))
                    listing.schemes << target->name;
        }
        if (listing.configurations.isEmpty())
            if (const auto listID = pbx->projectConfigurationListID())
                if (const auto list = pbx->configurationList(*listID))
                    listing.configurations = list->names();
    }
    return listing;
}

} // namespace IPAProjectInspector
