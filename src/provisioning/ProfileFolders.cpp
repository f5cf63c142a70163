#include "provisioning/ProfileFolders.h"

#include "platform/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace ProfileFolders {

QString homeDirectory() {
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QFile::decodeName(entry->pw_dir);
    return QDir::homePath();
}

bool isProfileFile(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return SafePath::isCanonicalUuid(name);
    const QString extension = name.mid(dot + 1).toLower();
    return extension == QLatin1String("mobileprovision") || extension == QLatin1String("provisionprofile");
}

QStringList profileDirectories(const QString &home) {
    const QDir root(home);
    return {root.filePath(QStringLiteral("Library/Developer/Xcode/UserData/Provisioning Profiles")),
            root.filePath(QStringLiteral("Library/MobileDevice/Provisioning Profiles"))};
}

QString abbreviatedHomePath(const QString &path, const QString &home) {
    if (home.isEmpty())
        return path;
    if (path == home || path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

} // namespace ProfileFolders
