#include "platform/OutputFolderCleanup.h"

#include "base/DovenrikError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OutputFolderCleanup {

QStringList folderChain(const QString &outputFolder) {
    QStringList missing;
    QString current = QDir::cleanPath(QFileInfo(outputFolder).absoluteFilePath());
    while (!QFileInfo::exists(current) && !QFileInfo(current).isSymLink()) {
        missing << current;
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            break;
        current = parent;
    }
    if (!QDir().mkpath(outputFolder))
        throw DovenrikError(
            QCoreApplication::translate("OutputFolderCleanup", "산출물 폴더를 만들지 못했습니다: %1").arg(outputFolder));
    return missing;
}

void removeEmptyFolders(const QStringList &folders, const std::function<void(const QString &)> &log) {
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (!info.isDir() || info.isSymLink())
            continue;
        QDir dir(folder);
        const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (!std::all_of(names.begin(), names.end(), [](const QString &n) { return n == QLatin1String(".DS_Store"); }))
            continue;
        if (!names.isEmpty() && !QFile::remove(dir.filePath(QStringLiteral(".DS_Store"))))
            continue;
        if (QDir().rmdir(folder) && log)
            log(QCoreApplication::translate("OutputFolderCleanup", "빈 산출물 폴더 정리: %1").arg(folder));
    }
}

} // namespace OutputFolderCleanup
