#pragma once

#include <QString>
#include <QStringList>

// Where this user's provisioning profiles are installed: Xcode's folder (where installs go, and
// whose copies win) then the older MobileDevice folder, both under the home folder. The library,
// the iOS pipeline and the portal sheets all read the same two folders.
namespace ProfileFolders {

// The user's home folder from the user database, else the platform's answer.
QString homeDirectory();
QStringList profileDirectories(const QString &home = homeDirectory());
// A ".mobileprovision" or ".provisionprofile" file (any case), or a file named by a bare UUID.
bool isProfileFile(const QString &path);
// "~/…" for a path inside the home folder (or the home folder itself); other paths unchanged.
QString abbreviatedHomePath(const QString &path, const QString &home = homeDirectory());

} // namespace ProfileFolders
