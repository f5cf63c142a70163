#include "platform/PrivateFile.h"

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

bool writeAll(int fd, const QByteArray &bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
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
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    QString reason = ok ? QString() : systemError();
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

ReadResult read(const QString &path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // Without blocking: a FIFO or a device put where a key file was expected is refused, never
    // waited on (a FIFO's open waits for a writer, its read for data).
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int openError = errno;
        struct stat link {};
        const bool dangling = ::lstat(name.constData(), &link) == 0;
        return {openError == ENOENT && !dangling ? ReadStatus::missing : ReadStatus::unreadable, {}};
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {ReadStatus::unreadable, {}};
    if (info.st_size > maxBytes)
        return {ReadStatus::tooLarge, {}};
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {ReadStatus::unreadable, {}};
        if (n == 0)
            break;
        bytes.append(buffer, n);
        // A file that grew after the size check is still not read beyond the cap.
        if (bytes.size() > maxBytes)
            return {ReadStatus::tooLarge, {}};
    }
    return {ReadStatus::ok, bytes};
}

std::optional<QByteArray> readKey(const QString &path) {
    ReadResult file = read(path);
    if (file.status != ReadStatus::ok || file.bytes.isEmpty())
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace PrivateFile
