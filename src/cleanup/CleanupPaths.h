#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Path rules every cleanup list and deletion shares: how two spellings of a folder are made
// comparable, when one folder overlaps another, and which folders may never be offered.
namespace CleanupPaths {

// The absolute path with "." and ".." resolved and no trailing "/"; empty for an empty path.
QString standardized(const QString &path);
// The path with its symbolic links resolved; empty when nothing exists there.
QString canonical(const QString &path);
// The canonical path of the item, or for a missing one of its nearest existing parent followed
// by the rest; the standardised path when nothing of it exists.
QString resolvedOrStandardized(const QString &path);

// a and b are the same folder or one lies inside the other. Both spellings are compared: the
// standardised ones and, where the folders exist, the canonical ones, so a link to a running
// build's folder still counts as that folder. Empty paths never overlap.
bool overlap(const QString &a, const QString &b);
// Some pair of the two lists overlaps.
bool anyOverlap(const QStringList &first, const QStringList &second);

// path lies strictly inside one of the roots, comparing canonical paths; false when path or
// every root is missing, so a missing path never passes.
bool isStrictlyInsideAny(const QString &path, const QStringList &roots);

// folder is one of paths or holds one of them, by either spelling (see overlap).
bool holdsAny(const QString &folder, const QStringList &paths);

// A folder a scan lists items under, as the scan saw it: the path as given (standardised) and
// where it really was then, its links resolved.
struct ListedRoot {
    QString path;
    QString realPath; // empty when nothing was there
    bool operator==(const ListedRoot &) const = default;
};
ListedRoot listedRoot(const QString &root);

// The item at path still lies where the scan listed it below one of roots: its folder, with its
// links resolved now, is the folder the listing named, under the root as the root really was at
// the scan. Links at or above a root count as they did then; a link between the root and the
// item fails, and so does a folder (the root itself included) swapped for a link since the scan,
// so nothing is moved out of a folder the user never listed. Listings never follow links, so a
// listed item has no link on its way down from its root.
bool isStillWhereListed(const QString &path, const QList<ListedRoot> &roots);

// A folder the cleaner may offer: it exists, its canonical path is not empty and not "/", and
// it neither is nor contains one of the protected folders (the home folder, the project
// folder, the cache roots). A path from settings or a project that points at such a folder is
// never listed and never handed to the Trash.
bool isOfferable(const QString &path, const QStringList &protectedFolders);

} // namespace CleanupPaths

namespace CleanupPaths {

// After a deletion: removes each of folders that is now empty (a ".DS_Store" aside) and then its
// emptied parents, but only strictly inside one of roots (canonical paths; a root itself is
// never removed). Returns how many folders went.
int removeEmptiedFolders(const QStringList &roots, const QStringList &folders);

} // namespace CleanupPaths
