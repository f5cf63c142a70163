#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

// The one loader of store picture thumbnails, local files and pictures already on the store:
// each address is loaded and decoded once per size asked for, kept in a memory cache that may
// drop pictures when it is full, and its width-to-height ratio is kept apart so every thumbnail
// takes the right shape, even before its pixels arrive or after its picture was dropped. Nothing
// is reported: a picture that cannot be had leaves its thumbnails empty, and a later load tries
// again. Used on the GUI thread; reading and decoding run off it.
class StorePreviewImages : public QObject {
    Q_OBJECT
public:
    // Fetches one picture and decodes it to at most side pixels on its longer edge (0: as it is);
    // none when it cannot be had. Runs its file and network work off the GUI thread.
    using Fetch = std::function<QCoro::Task<std::optional<QImage>>(QUrl url, int side)>;

    explicit StorePreviewImages(QObject *parent = nullptr);
    // With a fetch of one's own instead of the files and the web.
    explicit StorePreviewImages(Fetch fetch, QObject *parent = nullptr);

    // The instance every thumbnail uses.
    static StorePreviewImages &shared();

    // The ratio of a loaded picture; else, for a file, the one its header gives; else none.
    std::optional<double> aspect(const QUrl &url) const;
    // The picture as loaded at that size (0: whole).
    std::optional<QImage> image(const QUrl &url, int side = 0) const;
    bool isLoading(const QUrl &url, int side = 0) const { return m_loading.contains({url, side}); }
    // Starts loading unless the picture is here at that size or already on its way.
    void load(const QUrl &url, int side = 0);

    // The most a remote picture may weigh, and the most the cache holds, in bytes.
    static constexpr qint64 maximumDownloadBytes = 64LL * 1024 * 1024;
    static constexpr qint64 cacheBytes = 512LL * 1024 * 1024;

    // Files and the web: what every thumbnail loads through. Pictures with the same bytes (one
    // screenshot staged for several languages is a copy at an address of its own for each) are
    // decoded once per size and share their pixels.
    static Fetch fromSource();

signals:
    // A picture arrived (its image is in the cache before this is sent), even when its ratio is
    // the one known before.
    void loaded(const QUrl &url);

private:
    using Key = std::pair<QUrl, int>;
    QCoro::Task<void> fetch(QUrl url, int side);

    Fetch m_fetch;
    QHash<QUrl, double> m_loadedAspects;
    QCache<Key, QImage> m_images;
    QSet<Key> m_loading;
};
