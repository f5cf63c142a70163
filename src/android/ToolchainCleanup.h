#pragma once

#include "hosttools/HostTools.h"
#include "platform/Trash.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The file and process helpers behind the tools tab's clean-ups: Gradle daemons, a project's
// build folders, folder sizes and the Trash. Synchronous and stateless; they can take long on
// big folders, so callers run them in background work.
namespace AndroidToolchain {

using TrashResult = Trash::Result;

// Lines of ps's full process list that mention GradleDaemon (every user's, every version's).
int countGradleDaemons(const HostTools &host = HostTools::current());

// The project's build and .gradle folders, then the build folder of every module found up to
// depthLimit levels down (names in order, depth first). Hidden folders, build, node_modules, src
// and folders that are links are not looked into.
QStringList projectBuildFolders(const QString &projectFolder, int depthLimit);

// The regular files below folder, in bytes; a link counts nothing. 0 when it is missing, none
// when part of it could not be read.
std::optional<qint64> folderSize(const QString &folder);

// Moves each item to the Trash (removing it at once where its volume has none).
TrashResult trashItems(const QStringList &paths);
inline bool isTrashUnavailable(const std::exception &error) { return Trash::isTrashUnavailable(error); }
inline std::optional<QString> trashReport(const QStringList &deletedWithoutTrash) { return Trash::report(deletedWithoutTrash); }
inline QString listPreview(const QStringList &texts, int limit, const QString &separator) {
    return Trash::listPreview(texts, limit, separator);
}
QSet<QString> pathSet(const QStringList &paths, const QString &more);

} // namespace AndroidToolchain
