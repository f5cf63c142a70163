#include "platform/StagedFile.h"

#include "base/StoredText.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/ForcedRemoval.h"
#include "platform/OutsideFile.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A record names one temporary and the name it was made for, both as the file system spells
// them, apart by a NUL (a name may hold a line break, never a NUL).
constexpr qint64 largestRecord = 16 * 1024;

bool fail(StoredText *error, int code) {
    if (error)
        *error = SystemErrorText::storedDescribe(code);
    return false;
}

// The record's name: the run that makes the temporary ("<pid>.<start>") and a unique part.
QString recordName() { return AppPaths::processTag(::getpid()) + u'.' + QUuid::createUuid().toString(QUuid::Id128); }

// The run a record's name names, none for a name that is not a record's.
std::optional<QString> runOfRecord(const QString &name) {
    const QStringList parts = name.split(u'.');
    if (parts.size() != 3 || parts.at(2).size() != 32)
        return std::nullopt;
    bool pidOk = false;
    bool startOk = false;
    if (parts.at(0).toLongLong(&pidOk) <= 1 || !pidOk || (parts.at(1).toULongLong(&startOk), !startOk))
        return std::nullopt;
    return parts.at(0) + u'.' + parts.at(1);
}

// A new file, exclusively, owner-only while it is written; the bytes synced before it closes.
bool writeNew(const QString &path, const QByteArray &bytes, std::optional<mode_t> mode, StoredText *error) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666);
    if (fd < 0)
        return fail(error, errno);
    StoredText reason;
    bool written = (!mode || ::fchmod(fd, *mode) == 0) && AtomicFile::writeAll(fd, bytes, &reason) && ::fsync(fd) == 0;
    if (!written && reason.isEmpty())
        reason = SystemErrorText::storedDescribe(errno);
    if (::close(fd) != 0 && written) {
        reason = SystemErrorText::storedDescribe(errno);
        written = false;
    }
    if (!written) {
        ::unlink(name.constData());
        if (error)
            *error = reason;
    }
    return written;
}

// Every byte of in into out, from where each stands.
bool copyBytes(int in, int out, StoredText *error) {
    constexpr size_t chunk = 4 << 20;
#if defined(__linux__)
    // In the kernel, and shared blocks where the file system can: a large artifact never passes
    // through the program's memory.
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
        if (n > 0)
            continue;
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return fail(error, errno);
        break; // not between these two: read and write instead
    }
#endif
    std::vector<char> buffer(chunk);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(error, errno);
        }
        if (!AtomicFile::writeAll(out, QByteArray::fromRawData(buffer.data(), n), error))
            return false;
    }
}

// Removes what stands at path, a folder tree as a whole, a link as a link; whether it is gone.
bool removeItem(const QString &path) {
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &info) != 0)
        return true;
    if (S_ISDIR(info.st_mode))
        return ForcedRemoval::forceRemoveItem(path);
    return ::unlink(name.constData()) == 0;
}

} // namespace

StagedFile::StagedFile(QString target, QString path, QString record)
    : m_target(std::move(target)), m_path(std::move(path)), m_record(std::move(record)) {}

StagedFile::StagedFile(StagedFile &&other) noexcept
    : m_target(std::move(other.m_target)), m_path(std::move(other.m_path)), m_record(std::move(other.m_record)) {
    other.m_record.clear();
}

StagedFile &StagedFile::operator=(StagedFile &&other) noexcept {
    if (this != &other) {
        discard();
        m_target = std::move(other.m_target);
        m_path = std::move(other.m_path);
        m_record = std::move(other.m_record);
        other.m_record.clear();
    }
    return *this;
}

StagedFile::~StagedFile() { discard(); }

std::optional<StagedFile> StagedFile::beside(const QString &target, StoredText *error) {
    const QFileInfo info(target);
    const QString name = info.fileName();
    const QString path = info.absoluteDir().filePath(AtomicFile::temporaryName(name));
    const QString folder = defaultRecordFolder();
    if (!AppPaths::makePrivateFolder(folder)) {
        fail(error, errno ? errno : EACCES);
        return std::nullopt;
    }
    const QString record = QDir(folder).filePath(recordName());
    // On disk before the temporary is: a kill at any later moment leaves a record of it.
    if (!writeNew(record, QFile::encodeName(path) + '\0' + QFile::encodeName(name), 0600, error))
        return std::nullopt;
    return StagedFile(info.absoluteFilePath(), path, record);
}

bool StagedFile::write(const QByteArray &bytes, StoredText *error, std::optional<mode_t> mode) {
    if (m_record.isEmpty())
        return fail(error, ENOENT);
    if (writeNew(m_path, bytes, mode, error))
        return true;
    discard();
    return false;
}

bool StagedFile::copyFrom(const QString &from, StoredText *error) {
    if (m_record.isEmpty())
        return fail(error, ENOENT);
    const auto failed = [&](int code) {
        discard();
        return fail(error, code);
    };
    // Without O_NONBLOCK a FIFO's open would wait for a writer.
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0)
        return failed(errno);
    struct stat source {};
    if (::fstat(in, &source) != 0 || !S_ISREG(source.st_mode)) {
        const int code = S_ISDIR(source.st_mode) ? EISDIR : EINVAL;
        ::close(in);
        return failed(code);
    }
    const int out = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return failed(code);
    }
    StoredText reason;
    // The copy gets the source's permissions, as a copy in a file manager does.
    bool copied = copyBytes(in, out, &reason) && ::fchmod(out, source.st_mode & 0777) == 0 && ::fsync(out) == 0;
    if (!copied && reason.isEmpty())
        reason = SystemErrorText::storedDescribe(errno);
    if (::close(out) != 0 && copied) {
        reason = SystemErrorText::storedDescribe(errno);
        copied = false;
    }
    ::close(in);
    if (copied)
        return true;
    discard();
    if (error)
        *error = reason;
    return false;
}

bool StagedFile::commit(StoredText *error) {
    if (m_record.isEmpty())
        return fail(error, ENOENT);
    if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0) {
        const int code = errno;
        discard();
        return fail(error, code);
    }
    QFile::remove(m_record);
    m_record.clear();
    return true;
}

int StagedFile::renameWithoutReplacing(const QString &from, const QString &to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(__APPLE__)
    return ::renamex_np(source.constData(), target.constData(), RENAME_EXCL);
#else
#if defined(__linux__)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    // A file system without the exclusive rename: a look first, which a race may still beat.
    struct stat info {};
    if (::lstat(target.constData(), &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(source.constData(), target.constData());
#endif
}

int StagedFile::commitWithoutReplacing(const QString &name) {
    if (m_record.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    if (renameWithoutReplacing(m_path, name) != 0)
        return -1;
    m_target = name;
    QFile::remove(m_record);
    m_record.clear();
    return 0;
}

void StagedFile::discard() {
    if (m_record.isEmpty())
        return;
    removeItem(m_path);
    QFile::remove(m_record);
    m_record.clear();
}

bool StagedFile::copyReplacing(const QString &from, const QString &to, StoredText *error) {
    std::optional<StagedFile> staged = beside(to, error);
    return staged && staged->copyFrom(from, error) && staged->commit(error);
}

QString StagedFile::defaultRecordFolder() { return QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("staged")); }

QStringList StagedFile::sweepLeftovers(const QString &recordFolder) {
    const QString base = recordFolder.isEmpty() ? defaultRecordFolder() : recordFolder;
    // Its records decide what goes.
    if (!AppPaths::isPrivateFolder(base))
        return {};
    const QDir dir(base);
    QStringList removed;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<QString> run = runOfRecord(name);
        // A record of this run, or of another instance's, is of a temporary still being made.
        if (!run || AppPaths::processRuns(*run))
            continue;
        const QString record = dir.filePath(name);
        const OutsideFile::Result read = OutsideFile::read(record, largestRecord);
        const QList<QByteArray> parts = read.bytes.split('\0');
        if (read.status == OutsideFile::Status::ok && parts.size() == 2) {
            const QString temporary = QFile::decodeName(parts.at(0));
            const QString madeFor = QFile::decodeName(parts.at(1));
            struct stat left {};
            if (QDir::isAbsolutePath(temporary) &&
                AtomicFile::isTemporaryName(QFileInfo(temporary).fileName(), madeFor) &&
                ::lstat(QFile::encodeName(temporary).constData(), &left) == 0 && left.st_uid == ::geteuid() &&
                removeItem(temporary))
                removed.append(temporary);
        }
        // A record cut short was written before its temporary was made: there is nothing else.
        QFile::remove(record);
    }
    return removed;
}
