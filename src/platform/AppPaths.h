#pragma once

#include <QString>

#include <optional>

// Where the program keeps its own files.
namespace AppPaths {

inline constexpr const char *productName = "Dovenrik";

// The application folder ("Application Support/Dovenrik" on macOS, ~/.local/share/Dovenrik here),
// created private to the user (0700) when missing.
QString applicationSupport();

// A new, empty, uniquely named folder in the system's temporary folder, private to the user
// (0700), named "Dovenrik-<purpose>-XXXXXX". The caller removes it. Empty on failure.
QString makePrivateTemporaryFolder(const QString &purpose);

// Creates the folder (and parents) and restricts it to the user. False on failure.
bool makePrivateFolder(const QString &path);

// "~" or "~/…" becomes the home folder, as a shell would expand a pasted path; anything else
// (including "~user") is returned unchanged.
QString expandTilde(const QString &path);

} // namespace AppPaths
