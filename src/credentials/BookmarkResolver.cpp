#include "credentials/BookmarkResolver.h"

#include "platform/FileBookmark.h"

#include <QHash>

#include <mutex>

namespace BookmarkResolver {
namespace {

std::mutex &cacheLock() {
    static std::mutex lock;
    return lock;
}

QHash<QByteArray, QString> &cache() {
    static QHash<QByteArray, QString> paths;
    return paths;
}

} // namespace

std::optional<Resolution> resolve(const QByteArray &bookmark) {
    {
        std::lock_guard guard(cacheLock());
        if (const auto it = cache().constFind(bookmark); it != cache().cend())
            return Resolution{*it, std::nullopt};
    }
    // Resolved outside the lock: two threads may both resolve a new bookmark, and both store
    // the same path.
    const auto resolved = FileBookmark::resolve(bookmark);
    if (!resolved)
        return std::nullopt;
    std::optional<QByteArray> refreshed;
    if (resolved->stale)
        refreshed = FileBookmark::make(resolved->path);
    std::lock_guard guard(cacheLock());
    cache().insert(bookmark, resolved->path);
    if (refreshed)
        cache().insert(*refreshed, resolved->path);
    return Resolution{resolved->path, refreshed};
}

bool refresh(QString &path, std::optional<QByteArray> &bookmark) {
    if (!bookmark || bookmark->isEmpty())
        return false;
    const auto resolution = resolve(*bookmark);
    if (!resolution)
        return false;
    bool changed = false;
    if (resolution->path != path) {
        path = resolution->path;
        changed = true;
    }
    if (resolution->refreshedBookmark) {
        bookmark = resolution->refreshedBookmark;
        return true;
    }
    return changed;
}

} // namespace BookmarkResolver
