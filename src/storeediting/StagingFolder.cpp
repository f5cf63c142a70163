#include "storeediting/StagingFolder.h"

#include "platform/SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

std::optional<QString> StagingFolder::makeItemFolder() const {
    if (!QDir().mkpath(m_root)) return std::nullopt;
    const QString folder = QDir(m_root).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (!QDir().mkdir(folder)) return std::nullopt;
    return folder;
}

std::optional<QString> StagingFolder::itemFolderOf(const QString &path) const {
    const QString root = QFileInfo(m_root).canonicalFilePath();
    if (root.isEmpty() || path.isEmpty()) return std::nullopt;
    // The first component below the root, read from the path as written once "." and ".." are
    // resolved; the folder it names is then judged on its own canonical path.
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString rootAsWritten = QDir::cleanPath(QFileInfo(m_root).absoluteFilePath());
    QString relative;
    if (cleaned.startsWith(rootAsWritten + QLatin1Char('/')))
        relative = cleaned.mid(rootAsWritten.size() + 1);
    else if (cleaned.startsWith(root + QLatin1Char('/')))
        relative = cleaned.mid(root.size() + 1);
    else
        return std::nullopt;
    const QString first = relative.section(QLatin1Char('/'), 0, 0);
    if (!SafePath::isCanonicalUuid(first)) return std::nullopt;
    const QString folder = QDir(m_root).filePath(first);
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || !SafePath::isStrictlyInside(folder, m_root)) return std::nullopt;
    return folder;
}

int StagingFolder::discard(const QStringList &paths) const {
    QSet<QString> folders;
    for (const QString &path : paths)
        if (std::optional<QString> folder = itemFolderOf(path)) folders.insert(*folder);
    int removed = 0;
    for (const QString &folder : folders)
        if (SafePath::removeInside(folder, m_root)) ++removed;
    return removed;
}
