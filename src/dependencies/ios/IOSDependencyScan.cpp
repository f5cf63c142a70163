#include "dependencies/ios/IOSDependencyScan.h"

#include "android/ModuleDependencyScan.h"
#include "dependencies/ios/EmbeddedBinaries.h"
#include "dependencies/ios/LockFileReaders.h"
#include "platform/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace IOSDependencyInspector {

namespace {

// Project and lock files are small; a larger file is not one of them.
constexpr qint64 maxTextBytes = 64 * 1024 * 1024;

void noteRefusal(const QString &path, OutsideFile::Status status, qint64 maxBytes, QStringList *refusals) {
    // Text that is not UTF-8 is a file of another kind, read as absent without a word.
    if (!refusals || status == OutsideFile::Status::notText)
        return;
    const QString text = OutsideFile::refusal(QDir::toNativeSeparators(path), status, maxBytes);
    if (!text.isEmpty() && !refusals->contains(text))
        refusals->append(text);
}

QString canonicalOrClean(const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

QString firstCapture(const QRegularExpression &pattern, const QString &text) {
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<QString> optionalCapture(const QRegularExpression &pattern, const QString &text) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString referenceKey(const QString &address) {
    if (const std::optional<QString> normalized = normalizedRepositoryURL(address))
        return normalized->toLower();
    return address.trimmed().toLower();
}

std::pair<QString, QString> referencePair(const ProjectDependency &reference) {
    if (!reference.packageInfo)
        return {QString(), QString()};
    return {reference.packageInfo->pbxprojPath.value_or(QString()), reference.packageInfo->referenceID.value_or(QString())};
}

} // namespace

std::optional<QByteArray> readProjectFile(const QString &path, qint64 maxBytes, QStringList *refusals) {
    OutsideFile::Result file = OutsideFile::read(path, maxBytes);
    if (file.status == OutsideFile::Status::ok)
        return std::move(file.bytes);
    noteRefusal(path, file.status, maxBytes, refusals);
    return std::nullopt;
}

std::optional<QString> readProjectText(const QString &path, qint64 maxBytes, QStringList *refusals) {
    OutsideFile::TextResult file = OutsideFile::readUtf8(path, maxBytes);
    if (file.status == OutsideFile::Status::ok)
        return std::move(file.text);
    noteRefusal(path, file.status, maxBytes, refusals);
    return std::nullopt;
}

QList<ProjectDependency> scan(const QString &path, bool isWorkspace, QStringList *refusals) {
    if (path.isEmpty())
        return {};
    const QString baseFolder = QFileInfo(path).absolutePath();
    clearVendorNoteCache();
    const ProjectFiles files = projectsAndResolvedFiles(path, isWorkspace, refusals);

    QList<ProjectDependency> results;
    QHash<QString, qsizetype> nameIndex;
    QSet<QString> names;
    QSet<QString> seenResolved;
    QList<ProjectDependency> references;
    QSet<std::pair<QString, QString>> matched;
    QList<std::pair<QString, QString>> projectTexts; // (folder holding the project, project file text)

    for (const QString &project : files.projects) {
        const QString pbxproj = project + QStringLiteral("/project.pbxproj");
        const std::optional<QString> text = readProjectText(pbxproj, maxTextBytes, refusals);
        if (!text)
            continue;
        projectTexts.append({QFileInfo(project).absolutePath(), *text});
        references += packageReferences(*text, QFileInfo(project).absolutePath(), pbxproj);
    }

    for (const QString &candidate : files.resolvedFiles) {
        if (!QFileInfo::exists(candidate))
            continue;
        const QString resolved = canonicalOrClean(candidate);
        if (seenResolved.contains(resolved))
            continue;
        seenResolved.insert(resolved);
        for (const ProjectDependency &dependency : readPackageResolved(candidate, refusals)) {
            const QString key = dependency.name.toLower();
            if (const auto index = nameIndex.constFind(key); index != nameIndex.cend()) {
                ProjectDependency &existing = results[*index];
                if (dependency.packageInfo && !dependency.packageInfo->resolvedFiles.isEmpty() && existing.packageInfo &&
                    !existing.packageInfo->resolvedFiles.contains(dependency.packageInfo->resolvedFiles.first()))
                    existing.packageInfo->resolvedFiles.append(dependency.packageInfo->resolvedFiles.first());
                continue;
            }
            names.insert(key);
            nameIndex.insert(key, results.size());
            results.append(mergeWithReferences(dependency, references, matched));
        }
    }

    for (const ProjectDependency &reference : references) {
        if (matched.contains(referencePair(reference)))
            continue;
        const QString key = reference.name.toLower();
        if (names.contains(key))
            continue;
        names.insert(key);
        results.append(reference);
    }

    // Frameworks are searched only in projects that sit beside the chosen file: a workspace's
    // other projects bring their own trees.
    const QString base = canonicalOrClean(baseFolder);
    for (const auto &[folder, text] : projectTexts)
        if (canonicalOrClean(folder) == base)
            results += embeddedBinaries(text, folder, refusals);

    if (const std::optional<QString> podfile =
            readProjectText(baseFolder + QStringLiteral("/Podfile.lock"), maxTextBytes, refusals))
        results += readPodfileLock(*podfile);
    if (const std::optional<QString> cartfile =
            readProjectText(baseFolder + QStringLiteral("/Cartfile.resolved"), maxTextBytes, refusals))
        results += readCartfileResolved(*cartfile);
    return AndroidDependencyInspector::uniqueDependencies(results);
}

ProjectFiles projectsAndResolvedFiles(const QString &path, bool isWorkspace, QStringList *refusals) {
    ProjectFiles files;
    const QString chosen = QDir::cleanPath(path);
    if (!isWorkspace) {
        files.projects = {chosen};
        files.resolvedFiles = {chosen + QStringLiteral("/project.xcworkspace/xcshareddata/swiftpm/Package.resolved"),
                               chosen + QStringLiteral("/xcshareddata/swiftpm/Package.resolved")};
        return files;
    }
    const QStringList listed =
        workspaceProjects(chosen, refusals).value_or(projectsInFolder(QFileInfo(chosen).absolutePath()));
    QSet<QString> seen;
    for (const QString &project : listed) {
        const QString key = canonicalOrClean(project);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        files.projects.append(project);
    }
    files.resolvedFiles.append(chosen + QStringLiteral("/xcshareddata/swiftpm/Package.resolved"));
    for (const QString &project : files.projects)
        files.resolvedFiles.append(project + QStringLiteral("/project.xcworkspace/xcshareddata/swiftpm/Package.resolved"));
    return files;
}

ProjectDependency mergeWithReferences(ProjectDependency pinned, const QList<ProjectDependency> &references,
                                      QSet<std::pair<QString, QString>> &matched) {
    if (!pinned.packageInfo || pinned.packageInfo->pbxprojPath)
        return pinned;
    SPMPackageInfo &facts = *pinned.packageInfo;
    const QString address = !facts.repositoryLocation.isEmpty() ? facts.repositoryLocation : pinned.detail;
    const QString key = referenceKey(address);
    QList<const ProjectDependency *> candidates;
    for (const ProjectDependency &reference : references)
        if (reference.packageInfo && reference.packageInfo->referenceID)
            candidates.append(&reference);
    QList<const ProjectDependency *> matches;
    for (const ProjectDependency *candidate : candidates) {
        const QString location = candidate->packageInfo->repositoryLocation;
        if ((location.isEmpty() ? QString() : referenceKey(location)) == key)
            matches.append(candidate);
    }
    if (matches.isEmpty())
        for (const ProjectDependency *candidate : candidates)
            if (candidate->name.toLower() == pinned.name.toLower())
                matches.append(candidate);
    if (matches.isEmpty())
        return pinned;
    const SPMPackageInfo &first = *matches.first()->packageInfo;
    facts.pbxprojPath = first.pbxprojPath;
    facts.referenceID = first.referenceID;
    facts.requirementKind = first.requirementKind;
    facts.minimumVersion = first.minimumVersion;
    facts.maximumVersion = first.maximumVersion;
    facts.exactVersion = first.exactVersion;
    facts.branch = first.branch;
    facts.revision = first.revision;
    facts.references.clear();
    for (const ProjectDependency *match : matches) {
        const std::pair<QString, QString> pair = referencePair(*match);
        matched.insert(pair);
        const SPMPackageReference reference{pair.first, pair.second};
        if (!pair.first.isEmpty() && !facts.references.contains(reference))
            facts.references.append(reference);
    }
    return pinned;
}

std::optional<QStringList> workspaceProjects(const QString &workspacePath, QStringList *refusals) {
    const std::optional<QByteArray> contents =
        readProjectFile(workspacePath + QStringLiteral("/contents.xcworkspacedata"), maxTextBytes, refusals);
    if (!contents)
        return std::nullopt;
    const QString workspaceFolder = QFileInfo(QDir::cleanPath(workspacePath)).absolutePath();
    QStringList groups{workspaceFolder};
    QStringList projects;
    QXmlStreamReader xml(*contents);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name != QLatin1String("Group") && name != QLatin1String("FileRef"))
                continue;
            const QString base = groups.isEmpty() ? workspaceFolder : groups.last();
            std::optional<QString> resolved;
            if (xml.attributes().hasAttribute(QLatin1String("location")))
                resolved = resolveLocation(xml.attributes().value(QLatin1String("location")).toString(), base,
                                           workspaceFolder);
            if (name == QLatin1String("Group"))
                groups.append(resolved.value_or(base));
            else if (resolved && resolved->endsWith(QLatin1String(".xcodeproj")))
                projects.append(*resolved);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Group") && groups.size() >= 2) {
            groups.removeLast();
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return projects;
}

QStringList projectsInFolder(const QString &folder) {
    QStringList projects;
    const QDir dir(folder);
    for (const QString &entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (entry.endsWith(QLatin1String(".xcodeproj")))
            projects.append(dir.filePath(entry));
    return projects;
}

std::optional<QString> resolveLocation(const QString &location, const QString &base, const QString &workspaceFolder) {
    const qsizetype colon = location.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString kind = location.left(colon);
    const QString path = location.mid(colon + 1);
    if (kind == QLatin1String("group"))
        return path.isEmpty() ? base : QDir::cleanPath(base + QLatin1Char('/') + path);
    if (kind == QLatin1String("container"))
        return path.isEmpty() ? workspaceFolder : QDir::cleanPath(workspaceFolder + QLatin1Char('/') + path);
    if (kind == QLatin1String("absolute"))
        return path.isEmpty() ? std::nullopt : std::optional<QString>(QDir::cleanPath(path));
    if (kind == QLatin1String("self"))
        return workspaceFolder.endsWith(QLatin1String(".xcodeproj")) ? std::optional<QString>(workspaceFolder)
                                                                      : std::nullopt;
    return std::nullopt;
}

QList<ProjectDependency> packageReferences(const QString &text, const QString &projectFolder,
                                           const QString &projectFilePath) {
    static const QRegularExpression remote(
        QString::fromUtf8(R"re(([A-Fa-f0-9]{24}) /\* XCRemoteSwiftPackageReference "([^"]+)" \*/ = \{((?:[^{}]|\{[^{}]*\})*)\})re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression address(QString::fromUtf8(R"re(repositoryURL = "?([^";]+)"?;)re"));
    static const QRegularExpression requirement(QString::fromUtf8(R"re(requirement = \{([^}]*)\})re"));
    static const QRegularExpression kindPattern(QString::fromUtf8(R"re((?<![A-Za-z])kind = "?([^";]+)"?;)re"));
    static const QRegularExpression minimumPattern(QString::fromUtf8(R"re((?<![A-Za-z])minimumVersion = "?([^";]+)"?;)re"));
    static const QRegularExpression maximumPattern(QString::fromUtf8(R"re((?<![A-Za-z])maximumVersion = "?([^";]+)"?;)re"));
    static const QRegularExpression exactPattern(QString::fromUtf8(R"re((?<![A-Za-z])version = "?([^";]+)"?;)re"));
    static const QRegularExpression branchPattern(QString::fromUtf8(R"re((?<![A-Za-z])branch = "?([^";]+)"?;)re"));
    static const QRegularExpression revisionPattern(QString::fromUtf8(R"re((?<![A-Za-z])revision = "?([^";]+)"?;)re"));
    static const QRegularExpression local(
        QString::fromUtf8(R"re(XCLocalSwiftPackageReference "([^"]+)"[^}]*?relativePath = "?([^";]+)"?;)re"),
        QRegularExpression::DotMatchesEverythingOption);

    QList<ProjectDependency> references;
    for (auto it = remote.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString body = match.captured(3);
        const QString location = firstCapture(address, body);
        const QString block = firstCapture(requirement, body);
        const QString kind = firstCapture(kindPattern, block);
        SPMPackageInfo facts;
        facts.repositoryLocation = location;
        facts.identity = match.captured(2).toLower();
        facts.pbxprojPath = projectFilePath;
        facts.referenceID = match.captured(1);
        if (!kind.isEmpty())
            facts.requirementKind = kind;
        QString version;
        const auto atLeast = [&] {
            facts.minimumVersion = optionalCapture(minimumPattern, block);
            if (facts.minimumVersion)
                version = QStringLiteral("≥ ") + *facts.minimumVersion;
        };
        if (kind == QLatin1String("versionRange")) {
            atLeast();
            facts.maximumVersion = optionalCapture(maximumPattern, block);
        } else if (kind == QLatin1String("exactVersion")) {
            facts.exactVersion = optionalCapture(exactPattern, block);
            if (facts.exactVersion)
                version = QStringLiteral("= ") + *facts.exactVersion;
        } else if (kind == QLatin1String("branch")) {
            facts.branch = optionalCapture(branchPattern, block);
            if (facts.branch)
                version = QStringLiteral("branch: ") + *facts.branch;
        } else if (kind == QLatin1String("revision")) {
            facts.revision = optionalCapture(revisionPattern, block);
            if (facts.revision)
                version = QStringLiteral("rev: ") + facts.revision->left(8);
        } else {
            atLeast();
        }
        ProjectDependency dependency;
        dependency.name = match.captured(2);
        dependency.version = version;
        dependency.kind = ProjectDependency::Kind::swiftPackage;
        dependency.detail = location;
        dependency.source = kind;
        dependency.packageInfo = facts;
        references.append(dependency);
    }
    for (auto it = local.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString folder = resolveRelativePath(match.captured(2), projectFolder);
        QString baseName = QFileInfo(match.captured(1)).fileName();
        // Projects inside a package's own folder refer to it as ".." or "."; Xcode shows the
        // folder's name then, not the dots.
        if ((baseName == QLatin1String("..") || baseName == QLatin1String(".")) && !folder.isEmpty())
            baseName = QFileInfo(QDir::cleanPath(folder)).fileName();
        const QString version = versionFromFileName(baseName);
        QString name = baseName;
        if (!version.isEmpty()) {
            name.remove(QLatin1Char('-') + version);
            name.remove(QLatin1Char('_') + version);
        }
        ProjectDependency dependency;
        dependency.name = name;
        dependency.version = version;
        dependency.kind = ProjectDependency::Kind::swiftPackage;
        dependency.detail = match.captured(2);
        dependency.source = ProjectDependency::localPackageText();
        dependency.folder = folder;
        references.append(dependency);
    }
    return references;
}

QString resolveRelativePath(const QString &relativePath, const QString &projectFolder) {
    const QString joined = projectFolder + QLatin1Char('/') + relativePath;
    if (QFileInfo::exists(joined))
        return joined;
    return findItem(QFileInfo(relativePath).fileName(), projectFolder, 6).value_or(QString());
}

std::optional<QString> findItem(const QString &name, const QString &folder, int depth) {
    if (name.isEmpty())
        return std::nullopt;
    // Breadth by folder, depth first, in listing order: the enumerator of the file manager.
    struct Level {
        QString folder;
        int depth;
    };
    QList<Level> stack{{folder, 0}};
    while (!stack.isEmpty()) {
        const Level level = stack.takeLast();
        const QDir dir(level.folder);
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QList<Level> below;
        for (const QFileInfo &entry : entries) {
            const int entryDepth = level.depth + 1;
            if (entryDepth > depth)
                continue;
            const QString last = entry.fileName();
            if (last == QLatin1String("build") || last == QLatin1String("DerivedData") ||
                last.endsWith(QLatin1String(".xcodeproj")))
                continue;
            if (last == name)
                return entry.filePath();
            if (last.endsWith(QLatin1String(".framework")) || last.endsWith(QLatin1String(".xcframework")))
                continue;
            if (entry.isDir() && !entry.isSymLink())
                below.append({entry.filePath(), entryDepth});
        }
        for (auto it = below.crbegin(); it != below.crend(); ++it)
            stack.append(*it);
    }
    return std::nullopt;
}

QString versionFromFileName(const QString &fileName) {
    static const QRegularExpression extension(QString::fromUtf8(R"re(\.(aar|jar|a|framework|xcframework)$)re"));
    static const QRegularExpression version(QString::fromUtf8(R"re([-_ ]v?(\d+(?:\.[\dx]+)+))re"));
    QString stem = fileName;
    stem.remove(extension);
    return firstCapture(version, stem);
}

} // namespace IOSDependencyInspector
