#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class StoredText;

// Files that hold secrets (private keys and their backups). They are never readable by anyone
// but the user, not even for a moment: each is written into a new file created owner-only
// (0600) and exclusively, and one rename puts it in place.
namespace PrivateFile {

// Key files are a few kilobytes; anything larger is not one and is not read whole.
inline constexpr qint64 maxSecretFileSize = 1024 * 1024;

// Replaces (or creates) path with bytes. On failure nothing is left behind and *reason, when
// given, says why, as what it says. Copies of the same file that a killed write left beside it go
// first.
bool write(const QString &path, const QByteArray &bytes, StoredText *reason = nullptr);

// Creates the folder with its missing parents and gives it mode 0700, narrowing a folder that
// already existed with a wider mode. False when the folder cannot be made.
bool makeFolder(const QString &path);

// A key file's bytes: a regular file of at most maxSecretFileSize with at least one byte, read
// as every outside file is (OutsideFile::read).
std::optional<QByteArray> readKey(const QString &path);

} // namespace PrivateFile
