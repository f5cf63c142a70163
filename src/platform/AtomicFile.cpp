#include "platform/AtomicFile.h"

#include "base/StoredText.h"
#include "platform/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough to tell a name from its neighbours, short enough that the 38 characters around it
// stay within the 255 bytes a name may have.
constexpr qsizetype longestTemporaryStem = 200;

QString temporaryStem(const QString &name) {
    QString stem = name;
    while (stem.toUtf8().size() > longestTemporaryStem) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
    }
    return stem;
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The temporaries a killed writer left beside name. A writer that still runs holds a lock on its
// own (see replaceIn), which goes only with that writer's process: a temporary that can be locked
// belongs to nobody.
void removeLeftTemporaries(int folder, const QString &name) {
    const int listing = ::dup(folder);
    if (listing < 0) return;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    // From the start: the copy shares its position with the caller's descriptor.
    ::rewinddir(dir);
    QList<QByteArray> left;
    while (const dirent *entry = ::readdir(dir))
        if (AtomicFile::isTemporaryName(QFile::decodeName(entry->d_name), name)) left << QByteArray(entry->d_name);
    ::closedir(dir);
    for (const QByteArray &entry : std::as_const(left)) {
        const int copy = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (copy < 0) continue;
        struct stat opened {}, named {};
        // Still the file that was locked when it goes: the name was not given to another one meanwhile.
        if (::fstat(copy, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(copy, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, entry.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(folder, entry.constData(), 0);
        ::close(copy);
    }
}

mode_t modeOfPermissions(QFileDevice::Permissions permissions) {
    mode_t mode = 0;
    const std::pair<QFileDevice::Permissions, mode_t> bits[] = {
        {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
        {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
        {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP},
        {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},
        {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &[flags, bit] : bits)
        if (permissions & flags) mode |= bit;
    return mode;
}

// Whether aside already keeps the file at path: a second name for it, or the same bytes.
bool keeps(const QString &aside, const QString &path) {
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(aside).constData(), &a) != 0 || ::stat(QFile::encodeName(path).constData(), &b) != 0)
        return false;
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
    // Compared only while small enough to read at once: a large file is kept once more instead.
    constexpr qint64 largestCompared = 64 * 1024 * 1024;
    if (a.st_size != b.st_size || a.st_size > largestCompared) return false;
    QFile first(aside);
    QFile second(path);
    return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) && first.readAll() == second.readAll();
}

} // namespace

namespace AtomicFile {

QString temporaryName(const QString &name) {
    return QLatin1Char('.') + temporaryStem(name) + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) +
           QStringLiteral(".tmp");
}

bool isTemporaryName(const QString &entry, const QString &name) {
    const QString prefix = QLatin1Char('.') + temporaryStem(name) + QLatin1Char('.');
    const QLatin1String suffix(".tmp");
    if (!entry.startsWith(prefix) || !entry.endsWith(suffix)) return false;
    QString unique = entry.mid(prefix.size(), entry.size() - prefix.size() - suffix.size());
    if (unique.size() == 36 && unique.at(8) == u'-' && unique.at(13) == u'-' && unique.at(18) == u'-' &&
        unique.at(23) == u'-')
        unique.remove(QLatin1Char('-'));
    return unique.size() == 32 && std::all_of(unique.cbegin(), unique.cend(), isHexDigit);
}

bool writeAll(int fd, const QByteArray &bytes, StoredText *error) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (error)
            *error = SystemErrorText::storedDescribe(n < 0 ? errno : EIO);
        return false;
    }
    return true;
}

namespace {

bool replaceKeepingReason(int folder, const QString &name, const QByteArray &bytes, std::optional<mode_t> mode,
                          StoredText *error) {
    removeLeftTemporaries(folder, name);
    const QByteArray target = QFile::encodeName(name);
    struct stat old {};
    const bool replacesFile = ::fstatat(folder, target.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    // A file this process cannot read is not one it may lose (another user's, after a run under
    // sudo): it stays as it is.
    if (replacesFile && ::faccessat(folder, target.constData(), R_OK, AT_EACCESS) != 0) {
        if (error) *error = SystemErrorText::storedDescribe(errno);
        return false;
    }
    if (!mode && replacesFile)
        mode = old.st_mode & 0777;
    const QByteArray temporary = QFile::encodeName(temporaryName(name));
    // Owner-only until its mode is set: what the old file kept from others never shows meanwhile.
    const int fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            mode ? 0600 : 0666);
    if (fd < 0) {
        if (error) *error = SystemErrorText::storedDescribe(errno);
        return false;
    }
    // Held until the temporary is renamed or removed: it tells a sweep of another run (above) that
    // this temporary is still being written.
    ::flock(fd, LOCK_EX);
    StoredText reason;
    bool ok = (!mode || ::fchmod(fd, *mode) == 0) && writeAll(fd, bytes, &reason) && ::fsync(fd) == 0 &&
              ::renameat(folder, temporary.constData(), folder, target.constData()) == 0;
    if (!ok) {
        if (reason.isEmpty()) reason = SystemErrorText::storedDescribe(errno);
        ::unlinkat(folder, temporary.constData(), 0);
    }
    // The bytes were synced before the rename: closing now changes nothing on disk.
    ::close(fd);
    if (!ok && error) *error = reason;
    return ok;
}

bool writeKeepingReason(const QString &path, const QByteArray &bytes, StoredText *error,
                        QFileDevice::Permissions permissions) {
    // A link is written where it leads, as editors do: the link stays the user's.
    QFileInfo final(path);
    for (int hops = 0; hops < 40 && final.isSymLink(); ++hops)
        final.setFile(final.symLinkTarget());
    const int folder = ::open(QFile::encodeName(final.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        if (error) *error = SystemErrorText::storedDescribe(errno);
        return false;
    }
    const bool written = replaceKeepingReason(folder, final.fileName(), bytes,
                                              permissions ? std::optional<mode_t>(modeOfPermissions(permissions)) : std::nullopt,
                                              error);
    ::close(folder);
    return written;
}

} // namespace

bool replaceIn(int folder, const QString &name, const QByteArray &bytes, std::optional<mode_t> mode,
               StoredText *reason) {
    return replaceKeepingReason(folder, name, bytes, mode, reason);
}

bool writeRecord(const QString &path, const QByteArray &bytes, QString *error) {
    const QFileInfo target(path);
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    StoredText reason;
    bool written = false;
    if (folder < 0) {
        reason = SystemErrorText::storedDescribe(errno);
    } else {
        const QByteArray name = QFile::encodeName(target.fileName());
        struct stat standing {};
        if (::fstatat(folder, name.constData(), &standing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(standing.st_mode) &&
            !S_ISLNK(standing.st_mode))
            // A rename would put the record in place of what stands there (a device, as root).
            reason = SystemErrorText::storedDescribe(S_ISDIR(standing.st_mode) ? EISDIR : EEXIST);
        else
            written = replaceKeepingReason(folder, target.fileName(), bytes, std::nullopt, &reason);
        ::close(folder);
    }
    if (!written && error) *error = reason.text();
    return written;
}

bool write(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions) {
    StoredText reason;
    const bool written = writeKeepingReason(path, bytes, &reason, permissions);
    if (!written && error) *error = reason.text();
    return written;
}

bool write(const QString &path, const QByteArray &bytes, StoredText &reason, QFileDevice::Permissions permissions) {
    return writeKeepingReason(path, bytes, &reason, permissions);
}

std::optional<QString> keepAside(const QString &path, const QString &suffix) {
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = path + suffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        // A second name for the same bytes: link(2) refuses a name that is taken, so no earlier
        // copy is replaced even by another process choosing at the same moment.
        if (::link(from.constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        // Taken: by this very file, when it was kept before and not written since (a settings
        // file that stayed unreadable across starts), which is not kept twice.
        if (errno == EEXIST || QFile::exists(aside)) {
            if (keeps(aside, path)) return aside;
            continue;
        }
        // A volume without hard links: a copy, which also never replaces a file.
        if (QFile::copy(path, aside))
            return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace AtomicFile
