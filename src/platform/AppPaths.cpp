#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>

namespace AppPaths {

bool makePrivateFolder(const QString &path) {
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString applicationSupport() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/") + QLatin1String(productName);
    makePrivateFolder(folder);
    return folder;
}

QString makePrivateTemporaryFolder(const QString &purpose) {
    QString clean;
    for (const QChar c : purpose)
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            clean.append(c);
    QString name = QLatin1String(productName);
    if (!clean.isEmpty())
        name += u'-' + clean;
    QByteArray templ = QFile::encodeName(QDir::tempPath() + u'/' + name + QStringLiteral("-XXXXXX"));
    // mkdtemp creates the folder with mode 0700 and a name nobody else can have taken.
    if (!::mkdtemp(templ.data()))
        return {};
    return QFile::decodeName(templ);
}

QString expandTilde(const QString &path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

} // namespace AppPaths
