#pragma once

#include "platform/CancellationToken.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Folders a project leaves behind: the build work folders, its DerivedData entries and the
// dependency and build caches below the project and the extra roots. Also the shape of an
// archive entry.
namespace ProjectLeftovers {

struct BuildLeftover {
    QString path;                   // the identity of the row
    qint64 size = 0;
    QString label;
    std::optional<QString> root;    // a cache: the root it was found under, as given
    bool containsOutputFolder = false;

    QString id() const { return path; }
    bool operator==(const BuildLeftover &) const = default;
};

// The folder names that count as caches (exact case).
const QSet<QString> &cacheFolderNames();

// The subfolders of build/Dovenrik, or the folder itself when it has none; nothing when it is
// missing or when it or build is a link.
QList<BuildLeftover> findWorkFolders(const QString &projectFolder);
// The entries of derivedDataFolder named projectName + "-…", largest first.
QList<BuildLeftover> findDerivedData(const QString &derivedDataFolder, const QString &projectName);
// Caches below root, at most maxDepth levels down, largest first. Found caches, hidden folders
// and links are not entered. A cache that is or holds one of outputFolders is marked.
QList<BuildLeftover> findCaches(const QString &root, int maxDepth, const QStringList &outputFolders,
                                const std::shared_ptr<CancellationToken> &cancel = {});
// The caches of every root in order, each folder once (under the first root that found it).
QList<BuildLeftover> findCachesInRoots(const QStringList &roots, const QStringList &outputFolders,
                                       const std::shared_ptr<CancellationToken> &cancel = {});

// The items whose path is not in seen yet; seen grows.
QList<BuildLeftover> uniqueByPath(const QList<BuildLeftover> &items, QSet<QString> &seen);
qint64 totalSize(const QList<BuildLeftover> &items);
// Drops the items whose path was removed.
void removeDeletedItems(QList<BuildLeftover> &items, const QSet<QString> &removedPaths);
// The chosen caches (or their roots) overlap a running build's project folder.
bool cachesInUse(const QList<BuildLeftover> &caches, const QStringList &busyPaths);

} // namespace ProjectLeftovers
