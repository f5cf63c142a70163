#include "platform/AtomicFile.h"

#include "platform/SystemErrorText.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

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
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(SystemErrorText::describe(file));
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
        if (errno == EEXIST)
            continue;
        // A volume without hard links: a copy, which also never replaces a file.
        if (QFile::exists(aside))
            continue;
        if (QFile::copy(path, aside))
            return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace AtomicFile
