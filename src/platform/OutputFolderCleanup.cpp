#include "platform/OutputFolderCleanup.h"

#include "base/DovenrikError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace OutputFolderCleanup {

namespace {

// Whether anything is at path, a link that points nowhere included.
bool outputFolderEntryExists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Why mkpath failed, as far as the disk tells: a file where a folder has to go.
QString outputFolderBlocker(const QString &folder) {
    for (QString current = folder;;) {
        const QFileInfo info(current);
        if (outputFolderEntryExists(current))
            return info.isDir() ? QString() : current;
        const QString parent = info.absolutePath();
        if (parent == current)
            return {};
        current = parent;
    }
}

} // namespace

QStringList folderChain(const QString &outputFolder) {
    QStringList missing;
    QString current = QDir::cleanPath(QFileInfo(outputFolder).absoluteFilePath());
    while (!outputFolderEntryExists(current)) {
        missing << current;
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            break;
        current = parent;
    }
    if (!QDir().mkpath(outputFolder)) {
        const QString blocker = outputFolderBlocker(QDir::cleanPath(QFileInfo(outputFolder).absoluteFilePath()));
        throw DovenrikError(
            blocker.isEmpty()
                ? QCoreApplication::translate("OutputFolderCleanup", "산출물 폴더를 만들지 못했습니다: %1").arg(outputFolder)
                : QCoreApplication::translate("OutputFolderCleanup",
                                              "산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)")
                      .arg(outputFolder, blocker));
    }
    return missing;
}

bool removeIfEmpty(const QString &folder) {
    static const QString junk = QStringLiteral(".DS_Store");
    const QFileInfo info(folder);
    // A link is never followed: what it points at is not this build's.
    if (info.isSymLink() || !info.isDir())
        return false;
    QDir dir(folder);
    if (!dir.isReadable())
        return false;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (!std::all_of(names.begin(), names.end(), [](const QString &n) { return n == junk; }))
        return false;
    // Only the one known junk file goes by name; the folder itself goes only while empty, so
    // nothing that arrives in between is ever taken with it.
    if (!names.isEmpty() && !QFile::remove(dir.filePath(junk)))
        return false;
    return QDir().rmdir(folder);
}

QStringList removeEmptyFolders(const QStringList &folders, const std::function<void(const StoredText &)> &log) {
    QStringList removed;
    for (const QString &folder : folders) {
        if (!outputFolderEntryExists(folder))
            continue;
        if (!removeIfEmpty(folder))
            break;
        removed << folder;
    }
    if (!removed.isEmpty() && log)
        log(StoredText::translated("OutputFolderCleanup",
                                   QT_TRANSLATE_NOOP("OutputFolderCleanup", "빈 산출물 폴더 정리: %1"))
                .arg(StoredText::outside(removed.last())));
    return removed;
}

} // namespace OutputFolderCleanup
