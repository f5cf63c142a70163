#pragma once

#include <QString>

#include <optional>

namespace FolderSize {

// The logical size of every regular file below folder, hidden ones included. Links are never
// followed (a link, also one given as folder, adds nothing) and folders themselves count
// nothing; parts that cannot be read are passed over. 0 for a missing folder. Reads the
// folders with openat and fstatat, as du does, so a tree of many small files is measured at
// the speed of the file system rather than of a file-information object per entry.
qint64 regularFileBytes(const QString &folder);
// The same for a screen that shows the size: none when a part of the tree could not be read (a
// folder this user may not open, an entry it may not look at), so that what it holds is not
// known; 0 for a missing folder.
std::optional<qint64> knownFileBytes(const QString &folder);

} // namespace FolderSize
