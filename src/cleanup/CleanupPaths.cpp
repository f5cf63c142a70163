#include "cleanup/CleanupPaths.h"

#include "platform/OutputFolderCleanup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace CleanupPaths {
namespace {

bool contains(const QString &folder, const QString &path) {
    if (folder.isEmpty() || path.isEmpty())
        return false;
    if (folder == path)
        return true;
    const QString slash = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(slash);
}

bool sameOrInside(const QString &a, const QString &b) { return contains(a, b) || contains(b, a); }

} // namespace

QString standardized(const QString &path) {
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString canonical(const QString &path) {
    if (path.isEmpty())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

QString resolvedOrStandardized(const QString &path) {
    const QString plain = standardized(path);
    if (plain.isEmpty())
        return {};
    // A folder a build has not made yet is judged by its nearest existing parent, so a link on
    // the way still leads to where it will be.
    QString rest;
    for (QString current = plain;;) {
        const QString resolved = canonical(current);
        if (!resolved.isEmpty())
            return rest.isEmpty() ? resolved : QDir::cleanPath(resolved + QLatin1Char('/') + rest);
        const QFileInfo info(current);
        const QString parent = info.path();
        if (parent == current)
            return plain;
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        current = parent;
    }
}

bool overlap(const QString &a, const QString &b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return sameOrInside(standardized(a), standardized(b)) || sameOrInside(resolvedOrStandardized(a), resolvedOrStandardized(b));
}

bool anyOverlap(const QStringList &first, const QStringList &second) {
    for (const QString &b : second)
        for (const QString &a : first)
            if (overlap(a, b))
                return true;
    return false;
}

bool isStrictlyInsideAny(const QString &path, const QStringList &roots) {
    const QString item = canonical(path);
    if (item.isEmpty())
        return false;
    for (const QString &root : roots) {
        const QString folder = canonical(root);
        if (!folder.isEmpty() && item != folder && contains(folder, item))
            return true;
    }
    return false;
}

ListedRoot listedRoot(const QString &root) {
    return {standardized(root), canonical(root)};
}

bool isStillWhereListed(const QString &path, const QList<ListedRoot> &roots) {
    const QString parent = QFileInfo(standardized(path)).path();
    const QString realParent = canonical(parent);
    if (realParent.isEmpty()) return false;
    for (const ListedRoot &root : roots) {
        if (root.realPath.isEmpty()) continue;
        // Listings spell their items below the root as given or below its real path.
        for (const QString &spelling : {root.path, root.realPath}) {
            if (!contains(spelling, parent)) continue;
            const QString below = parent.mid(spelling.size());
            if (realParent == QDir::cleanPath(root.realPath + QLatin1Char('/') + below)) return true;
        }
    }
    return false;
}

bool holdsAny(const QString &folder, const QStringList &paths) {
    const QString plain = standardized(folder);
    const QString resolved = canonical(folder);
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const QString other = resolvedOrStandardized(path);
        if (contains(plain, standardized(path)) || contains(plain, other) || contains(resolved, other)
            || contains(resolved, standardized(path)))
            return true;
    }
    return false;
}

bool isOfferable(const QString &path, const QStringList &protectedFolders) {
    const QString item = canonical(path);
    if (item.isEmpty() || item == QLatin1String("/"))
        return false;
    return !holdsAny(path, protectedFolders);
}

} // namespace CleanupPaths

namespace CleanupPaths {

int removeEmptiedFolders(const QStringList &roots, const QStringList &folders) {
    QSet<QString> rootPaths;
    for (const QString &root : roots)
        if (const QString path = canonical(root); !path.isEmpty())
            rootPaths.insert(path);
    QSet<QString> pending;
    for (const QString &folder : folders)
        if (const QString path = canonical(folder); !path.isEmpty())
            pending.insert(path);
    int removed = 0;
    while (!pending.isEmpty()) {
        const QString folder = *pending.begin();
        pending.erase(pending.begin());
        if (rootPaths.contains(folder))
            continue;
        const bool inside = std::any_of(rootPaths.begin(), rootPaths.end(),
                                        [&](const QString &root) { return folder.startsWith(root + QLatin1Char('/')); });
        if (!inside || !OutputFolderCleanup::removeIfEmpty(folder))
            continue;
        ++removed;
        pending.insert(QFileInfo(folder).path());
    }
    return removed;
}

} // namespace CleanupPaths
