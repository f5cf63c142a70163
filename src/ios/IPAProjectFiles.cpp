#include "ios/IPAProjectFiles.h"

#include "platform/PropertyList.h"
#include "platform/OutsideFile.h"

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
    const OutsideFile::Result file = OutsideFile::read(path, limit);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    return QString::fromUtf8(file.bytes);
}

std::optional<QVariantMap> readPropertyList(const QString &path) {
    const OutsideFile::Result file = OutsideFile::read(path, PropertyList::maximumSize);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    return PropertyList::parseDictionary(file.bytes);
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
