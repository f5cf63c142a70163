#pragma once

#include <QString>
#include <QStringView>
#include <QStringList>

#include <optional>

// Where the program keeps its own files.
namespace AppPaths {

inline constexpr const char *productName = "Dovenrik";

// The application folder ("Application Support/Dovenrik" on macOS, ~/.local/share/Dovenrik here),
// created private to the user (0700) when missing.
QString applicationSupport();

// A new, empty, uniquely named folder in folder (the system's temporary folder by default),
// private to the user (0700), named "Dovenrik-<purpose>-<maker>-XXXXXX" ("work" when purpose has
// nothing usable; the maker is this process's id and start time). Every temporary folder of the
// program is made here: the caller removes it, and sweepLeftoverTemporaryFolders removes it at
// the next start when the caller could not (a crash, a kill). Empty on failure.
QString makePrivateTemporaryFolder(const QString &purpose, const QString &folder = QString());

// Removes the folders makePrivateTemporaryFolder made in folder (the system's temporary folder by
// default) that a crash or a kill left behind, key and password files inside included. Only
// "Dovenrik-<purpose>[-<maker>]-XXXXXX" folders (not links) owned by this user with mode 0700 go,
// and only when the process that made them no longer runs: anything another user or program
// made, and what another running process of this program uses, stays. Runs at start-up once this
// process is the only instance. Returns the folders removed.
QStringList sweepLeftoverTemporaryFolders(const QString &folder = QString());

// "<pid>.<start>": a process named apart from a later one the system gives the same id, by when it
// started (0 where the system does not tell).
QString processTag(qint64 pid);
// Whether the process a tag names runs now. Unreadable details count as running: what it may
// still use is better left for a later look than taken from it.
bool processRuns(QStringView tag);

// Creates the folder (and parents) and restricts it to the user. False on failure.
bool makePrivateFolder(const QString &path);
// Whether path is a folder (not a link to one) of this user's that nobody else may enter or
// write to: one whose records may decide what the program ends or removes.
bool isPrivateFolder(const QString &path);

// "~" or "~/…" becomes the home folder, as a shell would expand a pasted path; anything else
// (including "~user") is returned unchanged.
QString expandTilde(const QString &path);

// The last component of a path as file URLs give it: trailing slashes do not count, the root
// is "/", an empty path gives "". ("/out/Release/" gives "Release", where QFileInfo gives "".)
QString lastPathComponent(const QString &path);

} // namespace AppPaths
