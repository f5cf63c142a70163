#include "dependencies/ios/EmbeddedBinaries.h"

#include "dependencies/ios/IOSDependencyScan.h"
#include "platform/PropertyList.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <mutex>

namespace IOSDependencyInspector {

namespace {

constexpr qint64 maxSmallFileBytes = 4 * 1024 * 1024;

std::mutex &cacheLock() {
    static std::mutex lock;
    return lock;
}

QHash<QString, std::optional<VendorNote>> &noteCache() {
    static QHash<QString, std::optional<VendorNote>> cache;
    return cache;
}

std::optional<QString> locate(const QString &path, const QString &fileName, const QString &projectFolder) {
    const QString joined = projectFolder + QLatin1Char('/') + path;
    if (QFileInfo::exists(joined))
        return joined;
    return findItem(fileName, projectFolder, 7);
}

bool isInside(const QString &path, const QString &folder) {
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

void clearVendorNoteCache() {
    const std::lock_guard guard(cacheLock());
    noteCache().clear();
}

QList<ProjectDependency> embeddedBinaries(const QString &text, const QString &projectFolder, QStringList *refusals) {
    static const QRegularExpression reference(QString::fromUtf8(
        R"re(isa = PBXFileReference;[^;]*lastKnownFileType = "?([^";]+)"?;(?:\s*name = "?([^";]+)"?;)?\s*path = "?([^";]+)"?;\s*sourceTree = "?([^";]+)"?;)re"));
    QList<ProjectDependency> binaries;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString type = match.captured(1);
        const QString path = match.captured(3);
        const QString tree = match.captured(4);
        if (tree == QLatin1String("SDKROOT") || tree == QLatin1String("DEVELOPER_DIR"))
            continue;
        const QString fileName = QFileInfo(path).fileName();
        const QString name = match.captured(2).isEmpty() ? fileName : match.captured(2);
        ProjectDependency dependency;
        dependency.detail = path;
        if (type == QLatin1String("wrapper.framework") || type == QLatin1String("wrapper.xcframework")) {
            if (tree == QLatin1String("BUILT_PRODUCTS_DIR"))
                continue;
            const std::optional<QString> library = locate(path, fileName, projectFolder);
            const std::optional<VendorNote> note =
                library ? nearestVendorNote(*library, projectFolder, refusals) : std::nullopt;
            QString version = bundleVersion(library, fileName, refusals);
            if (version.isEmpty() && note)
                version = note->changelogVersion().value_or(QString());
            const QString word = type == QLatin1String("wrapper.xcframework") ? QStringLiteral("xcframework")
                                                                             : QStringLiteral("framework");
            dependency.name = QString(name).remove(QLatin1String(".xcframework")).remove(QLatin1String(".framework"));
            dependency.version = version;
            dependency.kind = ProjectDependency::Kind::framework;
            dependency.source = note && !note->summary.isEmpty() ? note->summary : word;
            dependency.vendorNote = note;
            dependency.folder = binaryFolder(library, note);
        } else if (type == QLatin1String("archive.ar")) {
            const std::optional<QString> library = locate(path, fileName, projectFolder);
            const std::optional<VendorNote> note =
                library ? nearestVendorNote(*library, projectFolder, refusals) : std::nullopt;
            QString version = versionFromFileName(fileName);
            if (version.isEmpty() && note)
                version = note->changelogVersion().value_or(QString());
            dependency.name = name;
            dependency.version = version;
            dependency.kind = ProjectDependency::Kind::staticLibrary;
            dependency.source = note ? note->summary : QString();
            dependency.vendorNote = note;
            dependency.folder = binaryFolder(library, note);
        } else {
            continue;
        }
        binaries.append(dependency);
    }
    return binaries;
}

QString bundleVersion(const std::optional<QString> &library, const QString &fileName, QStringList *refusals) {
    QStringList plists;
    if (library) {
        plists.append(*library + QStringLiteral("/Info.plist"));
        if (library->endsWith(QLatin1String(".xcframework"))) {
            const QString inner = QString(fileName).replace(QLatin1String(".xcframework"), QLatin1String(".framework"));
            const QDir slices(*library);
            for (const QString &slice : slices.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
                plists.append(slices.filePath(slice) + QLatin1Char('/') + inner + QStringLiteral("/Info.plist"));
        }
    }
    for (const QString &plist : plists) {
        if (!QFileInfo::exists(plist))
            continue;
        const std::optional<QByteArray> bytes = readProjectFile(plist, maxSmallFileBytes, refusals);
        const std::optional<QVariantMap> info = bytes ? PropertyList::parseDictionary(*bytes) : std::nullopt;
        if (!info)
            continue;
        for (const char *key : {"CFBundleShortVersionString", "CFBundleVersion"}) {
            const std::optional<QString> version = PropertyList::string(*info, QString::fromLatin1(key));
            if (version && !version->isEmpty())
                return *version;
        }
    }
    return versionFromFileName(fileName);
}

std::optional<VendorNote> nearestVendorNote(const QString &library, const QString &projectFolder,
                                            QStringList *refusals) {
    static const QStringList readmeNames{QStringLiteral("README.md"), QStringLiteral("readme.md"),
                                         QStringLiteral("README.MD"), QStringLiteral("Readme.md"),
                                         QStringLiteral("README.txt"), QStringLiteral("README")};
    const QString project = QDir::cleanPath(projectFolder);
    QString folder = QFileInfo(QDir::cleanPath(library)).absolutePath();
    if (!isInside(folder, project))
        return std::nullopt;
    for (int level = 0;; ++level) {
        if (folder == project || level > 3)
            return std::nullopt;
        std::optional<std::optional<VendorNote>> cached;
        {
            const std::lock_guard guard(cacheLock());
            if (const auto it = noteCache().constFind(folder); it != noteCache().cend())
                cached = it.value();
        }
        if (cached && *cached)
            return *cached;
        if (!cached) {
            std::optional<VendorNote> note;
            for (const QString &readme : readmeNames) {
                const QString path = folder + QLatin1Char('/') + readme;
                if (!QFileInfo::exists(path))
                    continue;
                const std::optional<QString> text = readProjectText(path, VendorNote::largestReadmeBytes, refusals);
                if (!text)
                    continue;
                note = VendorNote::parseMarkdown(*text, path);
                break;
            }
            {
                const std::lock_guard guard(cacheLock());
                noteCache().insert(folder, note);
            }
            if (note)
                return note;
        }
        folder = QFileInfo(folder).absolutePath();
        if (!isInside(folder, project))
            return std::nullopt;
    }
}

QString binaryFolder(const std::optional<QString> &library, const std::optional<VendorNote> &note) {
    if (note && !note->sourcePath.isEmpty())
        return QFileInfo(note->sourcePath).absolutePath();
    if (library)
        return QFileInfo(*library).absolutePath();
    return {};
}

} // namespace IOSDependencyInspector
