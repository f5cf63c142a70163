#include "platform/ForcedRemoval.h"

#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ForcedRemoval {

namespace {

void clearImmutable([[maybe_unused]] int parentFd, [[maybe_unused]] const char *name,
                    [[maybe_unused]] const struct stat &st) {
#ifdef __APPLE__
    if (st.st_flags & UF_IMMUTABLE)
        ::chflagsat(parentFd, name, st.st_flags & ~UF_IMMUTABLE, AT_SYMLINK_NOFOLLOW);
#endif
}

// Unlocks one entry and, for a folder, everything below it, without ever following a link.
void unlockTree(int parentFd, const QByteArray &name, int depth) {
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode))
        return;
    clearImmutable(parentFd, name.constData(), st);
    ::fchmodat(parentFd, name.constData(), 0755, 0);
    if (!S_ISDIR(st.st_mode) || depth > 256)
        return;
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    QList<QByteArray> children;
    while (dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child != "." && child != "..")
            children.append(child);
    }
    for (const QByteArray &child : children)
        unlockTree(::dirfd(dir), child, depth + 1);
    ::closedir(dir);
}

} // namespace

bool forceRemoveItem(const QString &path, QString *error) {
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString parent = info.absolutePath();
    const QByteArray name = QFile::encodeName(info.fileName());
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd >= 0) {
        unlockTree(parentFd, name, 0);
        ::close(parentFd);
    }
    const bool removed = SafePath::removeInside(info.filePath(), parent);
    struct stat st {};
    const bool gone = ::lstat(QFile::encodeName(info.filePath()).constData(), &st) != 0 && errno == ENOENT;
    if (removed && gone)
        return true;
    if (error)
        *error = QCoreApplication::translate("ForcedRemoval", "삭제하지 못했습니다: ") + info.filePath();
    return false;
}

} // namespace ForcedRemoval
