#include "platform/AppPaths.h"

#include "platform/SafePath.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace AppPaths {

bool makePrivateFolder(const QString &path) {
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString applicationSupport() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/") + QLatin1String(productName);
    makePrivateFolder(folder);
    return folder;
}

namespace {
bool isPurposeCharacter(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; }
} // namespace

QString makePrivateTemporaryFolder(const QString &purpose, const QString &folder) {
    QString clean;
    for (const QChar c : purpose)
        if (isPurposeCharacter(c))
            clean.append(c);
    // Always with a purpose: that is how the start-up sweep tells these folders from others.
    if (clean.isEmpty())
        clean = QStringLiteral("work");
    const QString name = QLatin1String(productName) + u'-' + clean;
    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    QByteArray templ = QFile::encodeName(QDir(base).filePath(name + QStringLiteral("-XXXXXX")));
    // mkdtemp creates the folder with mode 0700 and a name nobody else can have taken.
    if (!::mkdtemp(templ.data()))
        return {};
    return QFile::decodeName(templ);
}

namespace {

// "Dovenrik-<purpose>-XXXXXX", the X being what mkdtemp puts there. A folder without a purpose
// is not one of these: "Dovenrik-XXXXXX" is also what a temporary folder of Qt's own is called.
bool isTemporaryFolderName(const QString &name) {
    const QString prefix = QLatin1String(productName) + u'-';
    if (!name.startsWith(prefix) || name.size() < prefix.size() + 8 || name.at(name.size() - 7) != u'-')
        return false;
    const QString purpose = name.mid(prefix.size(), name.size() - 7 - prefix.size());
    const QString unique = name.right(6);
    const bool purposeOk = std::all_of(purpose.cbegin(), purpose.cend(), isPurposeCharacter);
    const bool uniqueOk = std::all_of(unique.cbegin(), unique.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
    return purposeOk && uniqueOk;
}

} // namespace

QStringList sweepLeftoverTemporaryFolders(const QString &folder) {
    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    QStringList removed;
    const QStringList names = QDir(base).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isTemporaryFolderName(name))
            continue;
        const QString path = QDir(base).filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
            || (st.st_mode & 07777) != 0700)
            continue;
        if (SafePath::removeInside(path, base))
            removed.append(path);
    }
    return removed;
}

QString expandTilde(const QString &path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString lastPathComponent(const QString &path) {
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == u'/')
        --end;
    const QStringView kept = QStringView(path).left(end);
    if (kept == u"/")
        return kept.toString();
    return kept.mid(kept.lastIndexOf(u'/') + 1).toString();
}

} // namespace AppPaths
