#include "platform/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafePath {

bool isSingleComponent(const QString &name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(u'/') || name.contains(QChar(0)))
        return false;
    return name.toUtf8().size() <= 255;
}

bool isCanonicalUuid(const QString &text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    return pattern.match(text).hasMatch();
}

namespace {

// Canonical form of a path that may not exist: canonicalise the nearest existing ancestor and
// append the rest. Components of the rest are checked so ".." cannot climb back out.
QString canonicalOrNearest(const QString &path) {
    QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList tail;
    QString current = absolute;
    while (!current.isEmpty()) {
        QFileInfo info(current);
        if (info.exists() || info.isSymLink()) {
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty())
                return {}; // a dangling link: we cannot say where it leads
            QString result = canonical;
            for (auto it = tail.crbegin(); it != tail.crend(); ++it) {
                if (*it == QLatin1String("..") || *it == QLatin1String("."))
                    return {};
                result += u'/' + *it;
            }
            return result;
        }
        const int slash = current.lastIndexOf(u'/');
        if (slash < 0)
            return {};
        tail.append(current.mid(slash + 1));
        current = slash == 0 ? QStringLiteral("/") : current.left(slash);
        if (current == QLatin1String("/") && !QFileInfo::exists(current))
            return {};
    }
    return {};
}

// The first failure's errno goes to *error (when it is still 0).
bool removeTreeAt(int parentFd, const QByteArray &name, int *error) {
    const auto failed = [error] {
        if (*error == 0)
            *error = errno;
        return false;
    };
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failed();
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT || failed();
    // O_NOFOLLOW with O_DIRECTORY: the folder is opened as itself, never through a link that
    // replaced it after the stat above.
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed();
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        failed();
        ::close(fd);
        return false;
    }
    bool ok = true;
    QList<QByteArray> entries;
    while (dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child == "." || child == "..")
            continue;
        entries.append(child);
    }
    for (const QByteArray &child : entries)
        ok = removeTreeAt(fd, child, error) && ok;
    ::closedir(dir);
    if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        ok = failed();
    return ok;
}

} // namespace

bool isStrictlyInside(const QString &path, const QString &folder) {
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return false;
    const QString target = canonicalOrNearest(path);
    if (target.isEmpty())
        return false;
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    return target.startsWith(prefix) && target.size() > prefix.size();
}

bool removeInside(const QString &path, const QString &folder) {
    // Judge the entry itself, not where a link at its place leads: check its parent folder.
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString parent = info.absolutePath();
    const QString name = info.fileName();
    if (!isSingleComponent(name))
        return false;
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (canonicalParent.isEmpty() || base.isEmpty())
        return false;
    if (canonicalParent != base && !isStrictlyInside(canonicalParent, base))
        return false;
    const int parentFd = ::open(QFile::encodeName(canonicalParent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    int error = 0;
    const bool ok = removeTreeAt(parentFd, QFile::encodeName(name), &error);
    ::close(parentFd);
    return ok;
}

bool removeTree(const QString &path, int *error) {
    int failure = 0;
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const int parentFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = false;
    if (parentFd < 0) {
        failure = errno;
        ok = failure == ENOENT;
    } else {
        ok = removeTreeAt(parentFd, QFile::encodeName(info.fileName()), &failure);
        ::close(parentFd);
    }
    if (error)
        *error = ok ? 0 : (failure ? failure : EIO);
    return ok;
}

} // namespace SafePath
