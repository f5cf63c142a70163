#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {
namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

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

} // namespace

bool write(const QString &path, const QByteArray &bytes, QString *error) {
    const QFileInfo target(path);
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
    // The creation mode is subject to the umask only in the narrowing direction; say it again.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const QString reason = ok ? QString() : systemError();
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporaryName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) == 0)
        return true;
    if (error)
        *error = reason.isEmpty() ? systemError() : reason;
    ::unlink(temporaryName.constData());
    return false;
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
    QFile file(path);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {ReadStatus::missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::unreadable, {}};
    if (file.size() > maxBytes)
        return {ReadStatus::tooLarge, {}};
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {ReadStatus::tooLarge, {}};
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::unreadable, {}};
    return {ReadStatus::ok, bytes};
}

} // namespace PrivateFile
