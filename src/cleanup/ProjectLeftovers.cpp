#include "cleanup/ProjectLeftovers.h"

#include "cleanup/CleanupPaths.h"
#include "platform/FolderSize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ProjectLeftovers {
namespace {

void sortLargestFirst(QList<BuildLeftover> &items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const BuildLeftover &a, const BuildLeftover &b) { return a.size > b.size; });
}

bool isCancelled(const std::shared_ptr<CancellationToken> &cancel) { return cancel && cancel->isCancelled(); }

struct CacheWalk {
    QString rootName;
    QString root;
    int maxDepth;
    QStringList protectedPaths;
    const std::shared_ptr<CancellationToken> &cancel;
    QList<BuildLeftover> found;

    void walk(const QString &folder, const QStringList &below) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
        for (const QFileInfo &entry : entries) {
            if (isCancelled(cancel))
                return;
            if (entry.isSymLink() || !entry.isDir())
                continue;
            const QString name = entry.fileName();
            const QStringList components = below + QStringList{name};
            if (cacheFolderNames().contains(name)) {
                take(entry.filePath(), components);
                continue;
            }
            if (name.startsWith(QLatin1Char('.')) || components.size() >= maxDepth)
                continue;
            walk(entry.filePath(), components);
        }
    }

    void take(const QString &path, const QStringList &components) {
        BuildLeftover cache;
        cache.path = path;
        cache.size = FolderSize::regularFileBytes(path);
        cache.label = rootName + QLatin1Char('/') + components.join(QLatin1Char('/'));
        cache.root = root;
        const QString own = CleanupPaths::resolvedOrStandardized(path);
        cache.containsOutputFolder = std::any_of(protectedPaths.begin(), protectedPaths.end(), [&](const QString &p) {
            return p == own || p.startsWith(own + QLatin1Char('/'));
        });
        found << cache;
    }
};

} // namespace

const QSet<QString> &cacheFolderNames() {
    static const QSet<QString> names{QStringLiteral("build"),  QStringLiteral(".gradle"),    QStringLiteral("node_modules"),
                                     QStringLiteral("Pods"),   QStringLiteral(".build"),     QStringLiteral("DerivedData"),
                                     QStringLiteral(".dart_tool"), QStringLiteral(".cxx"),   QStringLiteral("dist"),
                                     QStringLiteral(".next"),  QStringLiteral(".expo")};
    return names;
}

QList<BuildLeftover> findWorkFolders(const QString &projectFolder) {
    QList<BuildLeftover> items;
    if (projectFolder.isEmpty())
        return items;
    const QString build = QDir(projectFolder).filePath(QStringLiteral("build"));
    const QString parent = QDir(build).filePath(QStringLiteral("Dovenrik"));
    // A cloned project can ship build or build/Dovenrik as a link to anywhere, the home folder
    // included: what lies behind a link is never a leftover of this project.
    const QFileInfo buildInfo(build);
    const QFileInfo parentInfo(parent);
    if (buildInfo.isSymLink() || parentInfo.isSymLink() || !parentInfo.isDir()) return items;
    const QFileInfoList entries = QDir(parent).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')) || !entry.isDir() || entry.isSymLink())
            continue;
        items << BuildLeftover{entry.filePath(), FolderSize::regularFileBytes(entry.filePath()),
                               QStringLiteral("build/Dovenrik/") + entry.fileName(), std::nullopt, false};
    }
    if (items.isEmpty())
        items << BuildLeftover{parent, FolderSize::regularFileBytes(parent),
                               QCoreApplication::translate("IPACleanupController", "build/Dovenrik (비어 있음)"), std::nullopt,
                               false};
    return items;
}

QList<BuildLeftover> findDerivedData(const QString &derivedDataFolder, const QString &projectName) {
    QList<BuildLeftover> items;
    if (projectName.isEmpty())
        return items;
    const QString prefix = projectName + QLatin1Char('-');
    const QDir dir(derivedDataFolder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort))
        if (name.startsWith(prefix))
            items << BuildLeftover{dir.filePath(name), FolderSize::regularFileBytes(dir.filePath(name)),
                                   QStringLiteral("DerivedData/") + name, std::nullopt, false};
    sortLargestFirst(items);
    return items;
}

QList<BuildLeftover> findCaches(const QString &root, int maxDepth, const QStringList &outputFolders,
                                const std::shared_ptr<CancellationToken> &cancel) {
    const QString start = CleanupPaths::canonical(root);
    if (start.isEmpty() || !QFileInfo(start).isDir())
        return {};
    QStringList protectedPaths;
    for (const QString &folder : outputFolders)
        if (!folder.isEmpty())
            protectedPaths << CleanupPaths::resolvedOrStandardized(folder);
    CacheWalk walk{QFileInfo(CleanupPaths::standardized(root)).fileName(), root, maxDepth, protectedPaths, cancel, {}};
    walk.walk(start, {});
    sortLargestFirst(walk.found);
    return walk.found;
}

QList<BuildLeftover> findCachesInRoots(const QStringList &roots, const QStringList &outputFolders,
                                       const std::shared_ptr<CancellationToken> &cancel) {
    QList<BuildLeftover> all;
    QSet<QString> seen;
    for (const QString &root : roots) {
        if (isCancelled(cancel))
            break;
        all << uniqueByPath(findCaches(root, 4, outputFolders, cancel), seen);
    }
    return all;
}

QList<BuildLeftover> uniqueByPath(const QList<BuildLeftover> &items, QSet<QString> &seen) {
    QList<BuildLeftover> unique;
    for (const BuildLeftover &item : items) {
        if (seen.contains(item.path))
            continue;
        seen.insert(item.path);
        unique << item;
    }
    return unique;
}

qint64 totalSize(const QList<BuildLeftover> &items) {
    qint64 sum = 0;
    for (const BuildLeftover &item : items)
        sum += item.size;
    return sum;
}

void removeDeletedItems(QList<BuildLeftover> &items, const QSet<QString> &removedPaths) {
    items.removeIf([&](const BuildLeftover &item) { return removedPaths.contains(item.path); });
}

bool cachesInUse(const QList<BuildLeftover> &caches, const QStringList &busyPaths) {
    QStringList cachePaths;
    for (const BuildLeftover &cache : caches) {
        const QString path = cache.root ? *cache.root : cache.path;
        if (!cachePaths.contains(path))
            cachePaths << path;
    }
    return CleanupPaths::anyOverlap(cachePaths, busyPaths);
}

} // namespace ProjectLeftovers
