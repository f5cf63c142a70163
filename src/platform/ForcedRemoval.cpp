#include "platform/ForcedRemoval.h"

#include "base/StoredText.h"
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
    // A flag belongs to the file, not to this name of it: a file with other names elsewhere keeps it.
    if ((st.st_flags & UF_IMMUTABLE) && (S_ISDIR(st.st_mode) || st.st_nlink == 1))
        ::chflagsat(parentFd, name, st.st_flags & ~UF_IMMUTABLE, AT_SYMLINK_NOFOLLOW);
#endif
}

// Opens the folder parentFd/name for listing after giving its owner read, write and search
// permission, which is all that removing its entries needs. The mode is changed on the folder
// that was opened and checked, never through the name again, so a link or another file swapped
// in under that name is never changed. -1 when the entry is not a folder or cannot be opened.
int openUnlockedFolder(int parentFd, const char *name) {
#ifdef O_PATH
    const int pathFd = ::openat(parentFd, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (pathFd < 0)
        return -1;
    struct stat st {};
    if (::fstat(pathFd, &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IRWXU) != S_IRWXU) {
        // A path descriptor cannot be changed through fchmod; its /proc entry names the same folder.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(pathFd);
        ::chmod(self.constData(), (st.st_mode & 07777) | S_IRWXU);
    }
    const int fd = ::openat(pathFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(pathFd);
    return fd;
#else
    int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        struct stat st {};
        if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            return -1;
        ::fchmodat(parentFd, name, (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
        fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(fd, (st.st_mode & 07777) | S_IRWXU);
    return fd;
#endif
}

// Makes one entry and, for a folder, everything below it removable, without ever following a
// link. Only folders change mode: removing a file needs nothing of the file itself, and a file
// here may be a hard link to one elsewhere whose permissions must stay as they are.
void unlockTree(int parentFd, const QByteArray &name, int depth) {
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode))
        return;
    clearImmutable(parentFd, name.constData(), st);
    if (!S_ISDIR(st.st_mode) || depth > 256)
        return;
    const int fd = openUnlockedFolder(parentFd, name.constData());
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

bool forceRemoveItem(const QString &path, StoredText *error) {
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
        *error = StoredText::joined(
            {StoredText::translated("ForcedRemoval", QT_TRANSLATE_NOOP("ForcedRemoval", "삭제하지 못했습니다: ")),
             StoredText::outside(info.filePath())});
    return false;
}

} // namespace ForcedRemoval
