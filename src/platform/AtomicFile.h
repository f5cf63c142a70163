#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

#include <sys/types.h>

class StoredText;

// Whole-file writes that never leave a half-written file behind: write to a temporary file in
// the same folder, flush it to disk, rename it over the old one.
//
// The temporary is the program's own by its name: hidden, the file's name, 32 random hex digits
// and ".tmp" (temporaryName). No copy a person makes by hand ("x.backup", "x.v1copy") is named
// like that, so the sweep after a kill, which removes only such names, never takes one. Files
// that writers of earlier versions left under other names stay where they are.
namespace AtomicFile {

// permissions: of the new file; 0 keeps those of the file it replaces, or the default for a new
// one. A path that is a link is written where the link leads, the link staying.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
           QFileDevice::Permissions permissions = {});
// The same, with the system's reason for a failure as what it says, for an error a record keeps.
bool write(const QString &path, const QByteArray &bytes, StoredText &reason, QFileDevice::Permissions permissions = {});

// One of the program's own records (an apply's journal) written whole under path, as replaceIn
// writes: a link standing at its name is replaced, never followed, and anything else there that is
// not a regular file (a folder, a FIFO, a device) is left as it is and the write fails.
bool writeRecord(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Replaces name in the open folder with bytes: its temporary is created exclusively (owner-only
// while written whenever the final mode is known), written, synced and renamed over name, so
// whatever stands at name, a link too, is replaced and never written through. mode: of the new
// file; none keeps that of the regular file it replaces, or the default for a new one. The
// folder descriptor stays the caller's. Each write first removes the temporaries of its name that
// a writer killed in mid-write left, never one still written. A file this process cannot read is
// never replaced.
bool replaceIn(int folder, const QString &name, const QByteArray &bytes, std::optional<mode_t> mode,
               StoredText *reason = nullptr);

// ".<name>.<32 hex digits>.tmp", the name shortened to its first 200 bytes when longer, so the
// temporary of any name fits the file system.
QString temporaryName(const QString &name);
// Whether entry is a temporary of name as temporaryName gives it, or with a dashed UUID as
// earlier versions of the key files' writer named theirs.
bool isTemporaryName(const QString &entry, const QString &name);

// Keeps the file as it is now under path + suffix, or under path + suffix + "-2", "-3"… when
// that name is taken, before the program writes over a file it could not read: an earlier copy
// kept that way is never replaced, and a file already kept under one of those names (the same
// file, or the same bytes) is not kept again: that name is given back. The file itself stays
// where it is. The name used, or none when the file could not be kept.
std::optional<QString> keepAside(const QString &path, const QString &suffix = QStringLiteral(".unreadable"));

// Every byte to an open descriptor, again after a short write; on failure *error, when given,
// is the system's reason for the write that failed ("디스크 공간이 부족합니다"), as what it says.
bool writeAll(int fd, const QByteArray &bytes, StoredText *error = nullptr);

} // namespace AtomicFile
