#include "platform/PrivateFile.h"

#include "base/StoredText.h"
#include "platform/AtomicFile.h"
#include "platform/OutsideFile.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {
namespace {

StoredText systemError() {
    return SystemErrorText::storedDescribe(errno);
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, StoredText *error) {
    const QFileInfo target(path);
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        if (error)
            *error = systemError();
        return false;
    }
    // Owner-only from the moment its temporary is created: never readable by anyone else. A link
    // at path is replaced by the key, never written through.
    const bool written = AtomicFile::replaceIn(folder, target.fileName(), bytes, mode_t(0600), error);
    ::close(folder);
    return written;
}

bool makeFolder(const QString &path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isDir()) {
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    ::chmod(QFile::encodeName(info.absoluteFilePath()).constData(), 0700);
    return QFileInfo(path).isDir();
}

std::optional<QByteArray> readKey(const QString &path) {
    OutsideFile::Result file = OutsideFile::read(path, maxSecretFileSize);
    if (file.status != OutsideFile::Status::ok || file.bytes.isEmpty())
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace PrivateFile
