#include "platform/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions) {
    QSaveFile file(path);
    const auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (permissions)
        file.setPermissions(permissions);
    // Qt 6.4's commit() reports success after a buffered write failed for lack of space and
    // renames the empty file over the old one: every byte is pushed out and checked first.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return fail();
    // QSaveFile::commit fsyncs before the rename.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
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
