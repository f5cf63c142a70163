#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Whole-file writes that never leave a half-written file behind: write to a temporary file in
// the same folder, flush it to disk, rename it over the old one.
namespace AtomicFile {

// permissions: applied to the new file before it replaces the old one; 0 keeps the default.
// The first write of a path in a run also removes the temporary files of that name that a
// writer killed in mid-write left (path + "." + six letters or digits), never one still written.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
           QFileDevice::Permissions permissions = {});

// Keeps the file as it is now under path + suffix, or under path + suffix + "-2", "-3"… when
// that name is taken, before the program writes over a file it could not read: an earlier copy
// kept that way is never replaced, and a file already kept under one of those names (the same
// file, or the same bytes) is not kept again: that name is given back. The file itself stays
// where it is. The name used, or none when the file could not be kept.
std::optional<QString> keepAside(const QString &path, const QString &suffix = QStringLiteral(".unreadable"));

// Every byte to an open descriptor, again after a short write; on failure *error, when given,
// is the system's reason for the write that failed ("No space left on device").
bool writeAll(int fd, const QByteArray &bytes, QString *error = nullptr);

} // namespace AtomicFile
