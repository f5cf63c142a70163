#pragma once

#include "platform/CancellationToken.h"
#include "platform/PlatformWords.h"

#include <QList>
#include <QString>

#include <memory>

// The fixed list of Xcode and tool folders that fill up on every developer machine.
namespace XcodeCatalogue {

struct XcodeFolderDefinition {
    QString path;
    QString title;
    QString detail;
    bool deletable = true;
    bool macOnly = false; // a folder of Xcode or of a tool that runs only beside it, off a Mac
    bool operator==(const XcodeFolderDefinition &) const = default;
};

struct XcodeFolder {
    QString path;       // the identity of the row
    QString title;
    QString detail;
    qint64 size = 0;    // 0 until measured
    bool exists = false;
    int itemCount = 0;  // entries not beginning with "."
    bool deletable = true;
    bool macOnly = false;

    QString id() const { return path; }
    bool operator==(const XcodeFolder &) const = default;
};

// Where this desktop's tools keep their caches: ~/Library/Caches on the Mac; elsewhere the XDG
// cache folder, $XDG_CACHE_HOME when that is an absolute path, else ~/.cache.
struct CachePlaces {
    QString folder;
    bool mac = true;
    bool operator==(const CachePlaces &) const = default;
};
CachePlaces cachePlaces(const QString &home, PlatformWords::Desktop desktop, const QString &xdgCacheHome);

// The nineteen rows in order. archivesFolder is Xcode's archives folder (its row is deletable
// only when it is Xcode's default folder), gradleCaches the caches folder of the Gradle user home.
// Yarn and Android Studio keep their caches in caches.folder; off a Mac the rows of Xcode and of
// the tools that run beside it say they are the Mac's.
QList<XcodeFolderDefinition> xcodeFolderCatalogue(const QString &home, const QString &archivesFolder,
                                                  const QString &gradleCaches, const CachePlaces &caches);
// The newest AndroidStudio* folder in googleCaches, or googleCaches/AndroidStudio when none.
QString newestAndroidStudioCacheFolder(const QString &googleCaches);
// Looks at the folder once; the size stays 0.
XcodeFolder makeXcodeFolder(const XcodeFolderDefinition &definition);
// The same list with the sizes of the folders that exist; after a cancel the rest measure 0.
QList<XcodeFolder> measureXcodeFolders(QList<XcodeFolder> folders, const std::shared_ptr<CancellationToken> &cancel = {});

qint64 reclaimableSize(const QList<XcodeFolder> &folders);
qint64 totalSize(const QList<XcodeFolder> &folders);

} // namespace XcodeCatalogue
