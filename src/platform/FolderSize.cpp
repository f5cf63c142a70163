#include "platform/FolderSize.h"

#include <QByteArray>
#include <QFile>

#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderSize {

qint64 regularFileBytes(const QString &folder) {
    qint64 total = 0;
    // Folders wait as paths, not open descriptors: a folder with many subfolders must not run
    // the process out of descriptors.
    std::vector<QByteArray> pending{QFile::encodeName(folder)};
    while (!pending.empty()) {
        const QByteArray path = std::move(pending.back());
        pending.pop_back();
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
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
                if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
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

} // namespace FolderSize
