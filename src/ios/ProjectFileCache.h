#pragma once

#include "ios/PbxProject.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <mutex>
#include <optional>

// The project files one load of the build form reads, each read and parsed once: a project
// with many schemes and configurations asks for the same project.pbxproj, configuration files
// and Info.plist files again for every scheme and configuration. An entry counts only while
// the file keeps the size and modification time it was read with, so an edit made meanwhile is
// read afresh. Safe to share between the threads of one load; a new load makes a new cache.
class ProjectFileCache {
public:
    // The project file as PbxProject::read gives it, or none.
    std::shared_ptr<const PbxProject> project(const QString &pbxprojPath);
    // A regular file's text as IPAProjectFiles::readText gives it, or none.
    std::optional<QString> text(const QString &path);
    // The top-level dictionary of a property list file, or none.
    std::optional<QVariantMap> propertyList(const QString &path);

private:
    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp &) const = default;
    };
    template <typename Value> struct Entry {
        Stamp stamp;
        Value value;
    };
    static std::optional<Stamp> stampOf(const QString &path);
    template <typename Value, typename Read>
    Value cached(QHash<QString, Entry<Value>> &table, const QString &path, Value missing, Read read);

    std::mutex m_mutex;
    QHash<QString, Entry<std::shared_ptr<const PbxProject>>> m_projects;
    QHash<QString, Entry<std::optional<QString>>> m_texts;
    QHash<QString, Entry<std::optional<QVariantMap>>> m_propertyLists;
};

namespace IPAProjectFiles {
// Through the cache when there is one, else straight from disk.
std::shared_ptr<const PbxProject> readProject(const QString &pbxprojPath, ProjectFileCache *cache);
std::optional<QString> readText(const QString &path, ProjectFileCache *cache);
std::optional<QVariantMap> readPropertyList(const QString &path, ProjectFileCache *cache);
} // namespace IPAProjectFiles
