#include "platform/FolderSize.h"

#include <QByteArray>
#include <QFile>

#include <vector>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderSize {

namespace {

// *complete turns false at the first part of the tree that could not be read.
qint64 walk(const QString &folder, bool *complete) {
    qint64 total = 0;
    // Folders wait as paths, not open descriptors: a folder with many subfolders must not run
    // the process out of descriptors.
    std::vector<QByteArray> pending{QFile::encodeName(folder)};
    while (!pending.empty()) {
        const QByteArray path = std::move(pending.back());
        pending.pop_back();
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // A missing folder holds nothing, and a link adds nothing; a folder that is there but
            // may not be opened holds what nobody here knows.
            if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                *complete = false;
            continue;
        }
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            *complete = false;
            continue;
        }
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            unsigned char type = entry->d_type;
            struct stat info {};
            bool haveInfo = false;
            if (type == DT_UNKNOWN || type == DT_REG) {
                if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                    // Gone since the listing is nothing; one that may not be looked at is unknown.
                    if (errno != ENOENT)
                        *complete = false;
                    continue;
                }
                haveInfo = true;
                type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_REG && haveInfo) {
                total += info.st_size;
            } else if (type == DT_DIR) {
                QByteArray child = path;
                child += '/';
                child += name;
                pending.push_back(std::move(child));
            }
        }
        ::closedir(dir);
    }
    return total;
}

} // namespace

qint64 regularFileBytes(const QString &folder) {
    bool complete = true;
    return walk(folder, &complete);
}

std::optional<qint64> knownFileBytes(const QString &folder) {
    bool complete = true;
    const qint64 total = walk(folder, &complete);
    if (!complete)
        return std::nullopt;
    return total;
}

} // namespace FolderSize
