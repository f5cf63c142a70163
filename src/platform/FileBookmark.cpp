#include "platform/FileBookmark.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <sys/stat.h>

namespace FileBookmark {
namespace {

constexpr char magic[] = "DVBM";
constexpr quint8 version = 1;

struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Identity &) const = default;
};

std::optional<Identity> identityOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return Identity{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

} // namespace

std::optional<QByteArray> make(const QString &path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto identity = identityOf(absolute);
    if (!identity)
        return std::nullopt;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(magic, 4);
    out << version << identity->device << identity->inode << absolute;
    return bytes;
}

std::optional<Resolution> resolve(const QByteArray &bookmark) {
    if (bookmark.size() < 5 || !bookmark.startsWith(magic))
        return std::nullopt;
    QDataStream in(bookmark);
    in.setVersion(QDataStream::Qt_6_0);
    in.skipRawData(4);
    quint8 storedVersion = 0;
    Identity recorded;
    QString path;
    in >> storedVersion >> recorded.device >> recorded.inode >> path;
    if (in.status() != QDataStream::Ok || storedVersion != version || path.isEmpty() || !QDir::isAbsolutePath(path))
        return std::nullopt;

    const auto current = identityOf(path);
    if (current && *current == recorded)
        return Resolution{path, false};
    // A rename keeps the inode: look for it among the recorded folder's own entries.
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (const auto id = identityOf(entry.absoluteFilePath()); id && *id == recorded)
            return Resolution{entry.absoluteFilePath(), true};
    }
    if (current)
        return Resolution{path, true};
    return std::nullopt;
}

} // namespace FileBookmark
