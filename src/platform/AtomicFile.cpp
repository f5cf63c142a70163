#include "platform/AtomicFile.h"

#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QSaveFile's temporary file of a name: the name, a dot and six letters or digits.
bool isTemporaryOf(const QString &entry, const QString &name) {
    if (entry.size() != name.size() + 7 || !entry.startsWith(name) || entry.at(name.size()) != QLatin1Char('.'))
        return false;
    for (qsizetype i = name.size() + 1; i < entry.size(); ++i)
        if (entry.at(i) > QLatin1Char('z') || !entry.at(i).isLetterOrNumber()) return false;
    return true;
}

// The temporary files a killed writer left beside path. A writer that still runs holds a lock on
// its own (see write), which goes only with that writer's process: a temporary that can be locked
// belongs to nobody. Once per path and run: within one run a write that fails removes its own.
void removeStaleTemporaries(const QString &path) {
    static std::mutex lock;
    static QSet<QString> swept;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (swept.contains(path)) return;
        swept.insert(path);
    }
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString name = info.fileName();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!isTemporaryOf(entry, name)) continue;
        const QByteArray native = QFile::encodeName(folder.filePath(entry));
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(native.constData());
        ::close(fd);
    }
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

bool writeAll(int fd, const QByteArray &bytes, QString *error) {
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
            *error = SystemErrorText::describe(n < 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions) {
    removeStaleTemporaries(path);
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(SystemErrorText::describe(file));
    // Held until the file is committed or given up: it tells a sweep of another run (above) that
    // this temporary is still being written. Without a name (O_TMPFILE) there is nothing to sweep.
    ::flock(file.handle(), LOCK_EX | LOCK_NB);
    if (permissions)
        file.setPermissions(permissions);
    // Written past Qt's own buffer, straight to the descriptor: Qt 6.4's commit() reports
    // success after a buffered write failed for lack of space (renaming the empty file over the
    // old one), and a write that filled the disk part-way leaves Qt with "Unknown error" where
    // the system said why.
    QString reason;
    if (!writeAll(file.handle(), bytes, &reason))
        return fail(reason);
    // QSaveFile::commit fsyncs before the rename.
    if (!file.commit()) {
        if (error)
            *error = SystemErrorText::describe(file);
        return false;
    }
    return true;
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
