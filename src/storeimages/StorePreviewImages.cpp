#include "storeimages/StorePreviewImages.h"

#include "platform/OffThreadTask.h"
#include "platform/OutsideFile.h"
#include "platform/ResultGuard.h"
#include "platform/WebRequest.h"
#include "storeimages/ImageFit.h"
#include "storeimages/StoreImageFileAspect.h"
#include "storeimages/StorePictureQueue.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <future>
#include <memory>

namespace {

// Pictures decoded lately, by their bytes and the size asked for. A decode under way is waited
// for rather than started again: a language's tiles come on screen together and ask for their
// pictures at once. Kept up to a budget beyond which the oldest go (the thumbnails' own cache
// keeps what is shown); a picture that does not decode is not kept. Any thread.
class RecentDecodes {
public:
    std::optional<QImage> decode(const QByteArray &bytes, int side) {
        const Key key{QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), side};
        std::promise<std::optional<QImage>> made;
        quint64 mine = 0;
        {
            QMutexLocker locker(&m_lock);
            if (const auto known = m_decodes.find(key); known != m_decodes.end()) {
                m_order.removeOne(key);
                m_order.append(key);
                const std::shared_future<std::optional<QImage>> result = known->result;
                locker.unlock();
                return result.get();
            }
            mine = ++m_made;
            m_decodes.insert(key, Decode{made.get_future().share(), 0, mine});
            m_order.append(key);
        }
        std::optional<QImage> image;
        try {
            image = ImageFit::decodeImage(bytes, side);
        } catch (...) {
        }
        made.set_value(image);
        QMutexLocker locker(&m_lock);
        // Gone meanwhile to make room, and perhaps asked for again since: that entry is not ours.
        const auto kept = m_decodes.find(key);
        if (kept == m_decodes.end() || kept->made != mine) return image;
        if (!image) {
            m_decodes.erase(kept);
            m_order.removeOne(key);
            return image;
        }
        kept->bytes = image->sizeInBytes();
        m_bytes += kept->bytes;
        // The newest stays even when it alone is over the budget.
        while (m_bytes > budgetBytes && m_order.size() > 1) {
            const Key oldest = m_order.takeFirst();
            m_bytes -= m_decodes.take(oldest).bytes;
        }
        return image;
    }

private:
    // Four full-size phone shots, or hundreds of thumbnails.
    static constexpr qint64 budgetBytes = 64LL * 1024 * 1024;
    using Key = std::pair<QByteArray, int>;
    struct Decode {
        std::shared_future<std::optional<QImage>> result;
        qint64 bytes = 0; // 0 while under way
        quint64 made = 0; // which decode put it here
    };
    QMutex m_lock;
    QHash<Key, Decode> m_decodes;
    QList<Key> m_order; // oldest first
    qint64 m_bytes = 0;
    quint64 m_made = 0;
};

// A picture file larger than this is decoded from the file as it streams, not read whole first to
// be told apart by its bytes: store pictures weigh a few megabytes.
constexpr qint64 comparedFileBytes = 64LL * 1024 * 1024;

QCoro::Task<std::optional<QImage>> fetchFromSource(QUrl url, int side, std::shared_ptr<RecentDecodes> decodes) {
    if (url.isLocalFile()) {
        auto reading = runOffThread(storePictureQueue(), [path = url.toLocalFile(), side, decodes] {
            const OutsideFile::Result file = OutsideFile::read(path, comparedFileBytes);
            if (file.status == OutsideFile::Status::tooLarge) return ImageFit::loadImage(path, side);
            if (file.status != OutsideFile::Status::ok) return std::optional<QImage>();
            return decodes->decode(file.bytes, side);
        });
        co_return (co_await reading).valueOr(std::nullopt);
    }
    // Plain https only (http to this machine for tests): the request layer refuses file:, qrc:
    // and data: addresses and every other scheme. The status is not looked at: an error page
    // does not decode.
    WebRequest::Request request;
    request.url = url;
    request.stateless = true;
    request.crossOriginRedirects = true;
    request.maxBodySize = StorePreviewImages::maximumDownloadBytes;
    request.timeout = std::chrono::seconds(60);
    std::optional<QByteArray> body;
    try {
        body = (co_await WebRequest::send(request)).body;
    } catch (const std::exception &) {
    }
    if (!body) co_return std::nullopt;
    auto decoding = runOffThread(storePictureQueue(), [bytes = *body, side, decodes] { return decodes->decode(bytes, side); });
    co_return (co_await decoding).valueOr(std::nullopt);
}

} // namespace

StorePreviewImages::StorePreviewImages(QObject *parent) : StorePreviewImages(fromSource(), parent) {}

StorePreviewImages::StorePreviewImages(Fetch fetch, QObject *parent)
    : QObject(parent), m_fetch(std::move(fetch)), m_images(cacheBytes) {}

StorePreviewImages &StorePreviewImages::shared() {
    static StorePreviewImages *instance = new StorePreviewImages();
    return *instance;
}

std::optional<double> StorePreviewImages::aspect(const QUrl &url) const {
    if (url.isEmpty()) return std::nullopt;
    if (const auto loaded = m_loadedAspects.constFind(url); loaded != m_loadedAspects.constEnd()) return *loaded;
    if (url.isLocalFile()) return StoreImageFileAspect::load(url.toLocalFile());
    return std::nullopt;
}

std::optional<QImage> StorePreviewImages::image(const QUrl &url, int side) const {
    if (const QImage *cached = m_images.object({url, side})) return *cached;
    return std::nullopt;
}

void StorePreviewImages::load(const QUrl &url, int side) {
    const Key key{url, std::max(0, side)};
    if (url.isEmpty() || m_images.contains(key) || m_loading.contains(key)) return;
    m_loading.insert(key);
    fetch(key.first, key.second);
}

StorePreviewImages::Fetch StorePreviewImages::fromSource() {
    return [decodes = std::make_shared<RecentDecodes>()](QUrl url, int side) {
        return fetchFromSource(std::move(url), side, decodes);
    };
}

QCoro::Task<void> StorePreviewImages::fetch(QUrl url, int side) {
    const ResultGuard guard(this);
    const Fetch fetching = m_fetch;
    const std::optional<QImage> picture = co_await fetching(url, side);
    if (!guard.stillCurrent()) co_return;
    m_loading.remove({url, side});
    if (!picture || picture->isNull()) co_return;
    const double ratio = double(picture->width()) / picture->height();
    m_images.insert({url, side}, new QImage(*picture), qMax<qsizetype>(1, picture->sizeInBytes()));
    m_loadedAspects.insert(url, ratio);
    emit loaded(url);
}
