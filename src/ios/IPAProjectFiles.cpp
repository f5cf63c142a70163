#include "ios/IPAProjectFiles.h"

#include "platform/PropertyList.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace IPAProjectFiles {

bool isRegularFile(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<QString> readText(const QString &path) {
    constexpr qint64 limit = 64 * 1024 * 1024;
    if (!isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    // The size is known and checked: read(limit) would reserve the whole limit for every small
    // scheme or configuration file.
    return QString::fromUtf8(file.readAll());
}

std::optional<QVariantMap> readPropertyList(const QString &path) {
    if (!isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > PropertyList::maximumSize)
        return std::nullopt;
    return PropertyList::parseDictionary(file.readAll());
}

std::optional<QString> capture(const QRegularExpression &pattern, const QString &text, int group) {
    if (!pattern.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.capturedStart(group) < 0)
        return std::nullopt;
    return match.captured(group);
}

bool walk(const QString &folder, int limit, const std::function<bool(const QFileInfo &)> &visit) {
    if (!QFileInfo(folder).isDir())
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        if (++seen > limit)
            break;
        it.next();
        if (!visit(it.fileInfo()))
            break;
    }
    return true;
}

QString standardized(const QString &path) { return QDir::cleanPath(path); }

} // namespace IPAProjectFiles
