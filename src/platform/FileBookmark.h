#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A remembered user-chosen file that is still found after it was renamed or moved within its
// folder: the path plus the file's device and inode, kept as opaque bytes (a settings file
// stores them as Base64). It stands in for the security-scoped bookmarks of a Mac, which have no
// Linux counterpart; there is no sandbox scope to open here.
namespace FileBookmark {

// nullopt when nothing exists at the path.
std::optional<QByteArray> make(const QString &path);

struct Resolution {
    QString path;
    // The file is no longer where the bookmark says (moved or replaced): make a new bookmark.
    bool stale = false;
};

// The file's current path: the recorded path while it still holds the same file; else the entry
// of the recorded folder that is that file (a rename); else the recorded path when something
// else now stands there (a replaced file, stale). nullopt for bytes that are not a bookmark or
// a file that is gone.
std::optional<Resolution> resolve(const QByteArray &bookmark);

} // namespace FileBookmark
