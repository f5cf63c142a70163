#include "history/DetailFileCheck.h"

#include <QFile>

#include <sys/stat.h>

namespace {
// An item exists when the path names anything, a folder (an archive) or a dangling link included.
bool itemExists(const QString &path) {
    if (path.isEmpty())
        return false;
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
} // namespace

DetailFileKey DetailFileKey::of(const BuildRecord &record, const QString &logPath) {
    return {record.id, record.artifactPath, record.metadataPath, logPath, record.archivePath};
}

DetailFileFlags DetailFileFlags::check(const DetailFileKey &key) {
    return {key, itemExists(key.artifactPath), itemExists(key.metadataPath), itemExists(key.logPath),
            itemExists(key.archivePath)};
}

DetailFileFlags DetailFileFlags::effective(const DetailFileKey &key, const std::optional<DetailFileFlags> &last) {
    if (last && last->key == key)
        return *last;
    return {key, !key.artifactPath.isEmpty(), !key.metadataPath.isEmpty(), true, !key.archivePath.isEmpty()};
}
