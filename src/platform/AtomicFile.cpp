#include "platform/AtomicFile.h"

#include "platform/SystemErrorText.h"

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
        return fail(file.errorString());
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
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace AtomicFile
