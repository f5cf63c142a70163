#include "android/ToolchainCleanup.h"

#include "platform/FolderSize.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace AndroidToolchain {
namespace {

// A link to a folder counts as there; it is measured and moved as the link it is.
bool existsAt(const QString &path) { return QFileInfo::exists(path); }

void collectModuleBuildFolders(const QString &folder, int depth, QSet<QString> &taken, QStringList &result,
                               int depthLimit) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::NoSort);
    std::sort(names.begin(), names.end());
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')) || name == QLatin1String("build") || name == QLatin1String("node_modules")
            || name == QLatin1String("src"))
            continue;
        const QString entry = folder + QLatin1Char('/') + name;
        const QFileInfo info(entry);
        if (info.isSymLink() || !info.isDir())
            continue;
        if (QFileInfo::exists(entry + QStringLiteral("/build.gradle"))
            || QFileInfo::exists(entry + QStringLiteral("/build.gradle.kts"))) {
            const QString build = entry + QStringLiteral("/build");
            if (existsAt(build) && !taken.contains(build)) {
                taken.insert(build);
                result << build;
            }
        }
        if (depth + 1 < depthLimit)
            collectModuleBuildFolders(entry, depth + 1, taken, result, depthLimit);
    }
}

} // namespace

int countGradleDaemons(const HostTools &host) {
    const auto output = HostToolRun::run(host.ps, {QStringLiteral("-axo"), QStringLiteral("command")});
    if (!output)
        return 0;
    int count = 0;
    for (const QString &line : output->standardOutput.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("GradleDaemon")))
            ++count;
    return count;
}

QStringList projectBuildFolders(const QString &projectFolder, int depthLimit) {
    const QString root = QDir::cleanPath(projectFolder);
    QStringList result;
    for (const char *name : {"build", ".gradle"}) {
        const QString path = root + QLatin1Char('/') + QLatin1String(name);
        if (existsAt(path))
            result << path;
    }
    QSet<QString> taken(result.begin(), result.end());
    collectModuleBuildFolders(root, 0, taken, result, depthLimit);
    return result;
}

std::optional<qint64> folderSize(const QString &folder) { return FolderSize::knownFileBytes(folder); }

TrashResult trashItems(const QStringList &paths) { return Trash::trashItems(paths); }

QSet<QString> pathSet(const QStringList &paths, const QString &more) {
    QSet<QString> set(paths.begin(), paths.end());
    set.insert(more);
    return set;
}

} // namespace AndroidToolchain
