#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// The one loader of store picture thumbnails, local files and pictures already on the store:
// each address is loaded and decoded once, kept in a memory cache that may drop pictures when
// it is full, and its width-to-height ratio is kept apart so every thumbnail takes the right
// shape, even before its pixels arrive or after its picture was dropped. Nothing is reported:
// a picture that cannot be had leaves its thumbnails empty, and a later load tries again.
// Used on the GUI thread; reading and decoding run off it.
class StorePreviewImages : public QObject {
    Q_OBJECT
public:
    explicit StorePreviewImages(QObject *parent = nullptr);

    // The instance every thumbnail uses.
    static StorePreviewImages &shared();

    // The ratio of a loaded picture; else, for a file, the one its header gives; else none.
    std::optional<double> aspect(const QUrl &url) const;
    std::optional<QImage> image(const QUrl &url) const;
    bool isLoading(const QUrl &url) const { return m_loading.contains(url); }
    // Starts loading unless the picture is here or already on its way.
    void load(const QUrl &url);

    // The most a remote picture may weigh, and the most the cache holds, in bytes.
    static constexpr qint64 maximumDownloadBytes = 64LL * 1024 * 1024;
    static constexpr qint64 cacheBytes = 512LL * 1024 * 1024;

signals:
    // A picture arrived (its image is in the cache before this is sent), even when its ratio is
    // the one known before.
    void loaded(const QUrl &url);

private:
    QCoro::Task<void> fetch(QUrl url);

    QHash<QUrl, double> m_loadedAspects;
    QCache<QUrl, QImage> m_images;
    QSet<QUrl> m_loading;
};
