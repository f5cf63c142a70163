#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Turns a remembered key file's bookmark back into the file's current path, and hands back a
// fresh bookmark when the stored one has gone stale. Resolutions are cached for the life of the
// process: the same bookmark always gives the same path, even if the file moves meanwhile.
// Callable from any thread.
namespace BookmarkResolver {

struct Resolution {
    QString path;
    std::optional<QByteArray> refreshedBookmark; // only when the given bookmark was stale
};

std::optional<Resolution> resolve(const QByteArray &bookmark);

// For a stored pair of a path and its bookmark (the Play key file, an App Store Connect key
// file): follows the bookmark and updates both in place. True when either changed, so the
// caller saves its settings.
bool refresh(QString &path, std::optional<QByteArray> &bookmark);

} // namespace BookmarkResolver
