#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

#include <optional>

// The icons of the apps of the release editor, kept per build: for each app the build and
// template its icon came from, the downloaded file of each such build in a folder among the
// user's caches, and the decoded pictures in memory. So an icon shows at once on the next launch
// and is fetched again only when its app moves to another build or the file is lost. Used on
// the GUI thread only; it reports no error (a cache that cannot be written is fetched again).
class StoreIconCache {
public:
    struct Entry {
        QString buildID;
        QString templateURL;

        QJsonObject toJson() const;
        static std::optional<Entry> fromJson(const QJsonObject &json);
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    // With an empty folder, "Dovenrik/StoreIcons" among the user's caches. The folder is made on
    // the first write.
    explicit StoreIconCache(QString folder = {});

    static QString defaultFolder();
    const QString &folder() const { return m_folder; }
    const QHash<QString, Entry> &index() const { return m_index; }
    // The controller may point an app at a build whose file is already here, then save and prune.
    void setEntry(const QString &appID, Entry entry) { m_index.insert(appID, std::move(entry)); }

    std::optional<QImage> cachedImage(const QString &appID);
    std::optional<QImage> buildImage(const QString &buildID);
    // Whether the app's icon must be fetched for that build.
    bool needsIcon(const QString &appID, const QString &buildID);
    // Whether the build's icon file must be downloaded from that template.
    bool needsDownload(const QString &buildID, const QString &templateURL);
    // Keeps a downloaded icon as the app's; none (and nothing changed) when the bytes are no picture.
    std::optional<QImage> update(const QString &appID, const QString &buildID, const QString &templateURL,
                                 const QByteArray &bytes);
    void saveIndex();
    // Drops every icon, in memory and on disk, that the index no longer names. Only ".png" files
    // (in lower case) are ever deleted.
    void prune();

    // "ab/c" gives "ab_c.png".
    static QString fileName(const QString &buildID);

private:
    QString m_folder;
    QHash<QString, Entry> m_index;
    QHash<QString, QImage> m_memory;
};
