#include "platform/PrivateFile.h"

#include "platform/AtomicFile.h"
#include "platform/OutsideFile.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {
namespace {

QString systemError() {
    return SystemErrorText::describe(errno);
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// ".<name>.<32 hex digits>.tmp", or the same with a dashed UUID as earlier versions wrote it.
bool isCopyName(const QString &candidate, const QString &fileName) {
    const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
    const QLatin1String suffix(".tmp");
    if (!candidate.startsWith(prefix) || !candidate.endsWith(suffix))
        return false;
    QString unique = candidate.mid(prefix.size(), candidate.size() - prefix.size() - suffix.size());
    if (unique.size() == 36)
        unique.remove(QLatin1Char('-'));
    return unique.size() == 32 && std::all_of(unique.cbegin(), unique.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}

// A write that was killed leaves its copy of the whole key beside the file, hidden. The next
// write of the same file removes such copies; one whose writer still runs is locked by it and
// stays.
void removeStaleCopies(const QFileInfo &target) {
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isCopyName(name, target.fileName()))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const Descriptor copy{::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        struct stat info {};
        if (copy.fd < 0 || ::fstat(copy.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (::flock(copy.fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, QString *error) {
    const QFileInfo target(path);
    removeStaleCopies(target);
    const QString temporary = target.absoluteDir().filePath(QStringLiteral(".") + target.fileName() + QLatin1Char('.') +
                                                             QUuid::createUuid().toString(QUuid::Id128) +
                                                             QStringLiteral(".tmp"));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error)
            *error = systemError();
        return false;
    }
    // Held until the copy is renamed or removed: it tells another write that this one runs.
    ::flock(fd, LOCK_EX);
    // The creation mode is subject to the umask only in the narrowing direction; say it again.
    QString reason;
    bool ok = ::fchmod(fd, 0600) == 0 && AtomicFile::writeAll(fd, bytes, &reason) && ::fsync(fd) == 0;
    if (!ok && reason.isEmpty())
        reason = systemError();
    if (ok && ::rename(temporaryName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        ok = false;
        reason = systemError();
    }
    if (!ok)
        ::unlink(temporaryName.constData());
    // The bytes were synced before the rename: closing now changes nothing on disk.
    ::close(fd);
    if (!ok && error)
        *error = reason;
    return ok;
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
