#include "ios/ProjectFileCache.h"

#include "ios/IPAProjectFiles.h"
#include <QFileInfo>

std::optional<ProjectFileCache::Stamp> ProjectFileCache::stampOf(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return Stamp{info.size(), info.lastModified()};
}

template <typename Value, typename Read>
Value ProjectFileCache::cached(QHash<QString, Entry<Value>> &table, const QString &path, Value missing, Read read) {
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp)
        return missing;
    {
        const std::lock_guard lock(m_mutex);
        const auto it = table.constFind(path);
        if (it != table.constEnd() && it->stamp == *stamp)
            return it->value;
    }
    // Read outside the lock: another thread may read the same file meanwhile, and either copy
    // serves.
    Value value = read();
    const std::lock_guard lock(m_mutex);
    table.insert(path, Entry<Value>{*stamp, value});
    return value;
}

std::shared_ptr<const PbxProject> ProjectFileCache::project(const QString &pbxprojPath) {
    return cached(m_projects, pbxprojPath, std::shared_ptr<const PbxProject>(),
                  [&] { return PbxProject::read(pbxprojPath); });
}

std::optional<QString> ProjectFileCache::text(const QString &path) {
    return cached(m_texts, path, std::optional<QString>(), [&] { return IPAProjectFiles::readText(path); });
}

std::optional<QVariantMap> ProjectFileCache::propertyList(const QString &path) {
    return cached(m_propertyLists, path, std::optional<QVariantMap>(),
                  [&] { return IPAProjectFiles::readPropertyList(path); });
}

namespace IPAProjectFiles {

std::shared_ptr<const PbxProject> readProject(const QString &pbxprojPath, ProjectFileCache *cache) {
    return cache ? cache->project(pbxprojPath) : PbxProject::read(pbxprojPath);
}

std::optional<QString> readText(const QString &path, ProjectFileCache *cache) {
    return cache ? cache->text(path) : readText(path);
}

std::optional<QVariantMap> readPropertyList(const QString &path, ProjectFileCache *cache) {
    return cache ? cache->propertyList(path) : readPropertyList(path);
}

} // namespace IPAProjectFiles
