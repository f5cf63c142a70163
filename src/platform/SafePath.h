#pragma once

#include <QString>

// Names that come from outside (profile UUIDs, artifact and scheme names, paths read back from
// settings) and become paths pass through here before anything is written or removed.
namespace SafePath {

// One path component: not empty, not "." or "..", no "/" or NUL, at most 255 UTF-8 bytes.
bool isSingleComponent(const QString &name);

// The canonical UUID text: 8-4-4-4-12 hexadecimal digits (either case), nothing else.
bool isCanonicalUuid(const QString &text);

// True when path lies strictly inside folder (never the folder itself), comparing canonical
// paths: symbolic links are resolved, so a link that points out of the folder is outside. A
// path that does not exist yet is judged by its nearest existing parent. False when folder does
// not exist.
bool isStrictlyInside(const QString &path, const QString &folder);

// Removes path (a file, a link or a folder tree) when it lies strictly inside folder. Links are
// removed as links and never followed, so nothing outside folder is touched. True when path is
// gone afterwards.
bool removeInside(const QString &path, const QString &folder);

// Removes path (a file, a link or a folder tree) wherever it is, the one recursive removal of the
// program: links are removed as links and never followed, so nothing outside path is touched.
// True when path is gone afterwards (also when it was never there); otherwise *error holds the
// first failure's errno.
bool removeTree(const QString &path, int *error = nullptr);

} // namespace SafePath
