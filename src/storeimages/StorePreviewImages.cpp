#include "storeimages/StorePreviewImages.h"

#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "platform/WebRequest.h"
#include "storeimages/ImageFit.h"
#include "storeimages/StoreImageFileAspect.h"
#include "storeimages/StorePictureQueue.h"

#include <QThread>

#include <algorithm>


StorePreviewImages::StorePreviewImages(QObject *parent) : StorePreviewImages(&fetchFromSource, parent) {}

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

QCoro::Task<std::optional<QImage>> StorePreviewImages::fetchFromSource(QUrl url, int side) {
    if (url.isLocalFile()) {
        auto reading =
            runOffThread(storePictureQueue(), [path = url.toLocalFile(), side] { return ImageFit::loadImage(path, side); });
        co_return (co_await reading).valueOr(std::nullopt);
    }
    // Plain https only (http to this machine for tests): the request layer refuses file:, qrc:
    // and data: addresses and every other scheme. The status is not looked at: an error page
    // does not decode.
    WebRequest::Request request;
    request.url = url;
    request.stateless = true;
    request.crossOriginRedirects = true;
    request.maxBodySize = maximumDownloadBytes;
    request.timeout = std::chrono::seconds(60);
    std::optional<QByteArray> body;
    try {
        body = (co_await WebRequest::send(request)).body;
    } catch (const std::exception &) {
    }
    if (!body) co_return std::nullopt;
    auto decoding = runOffThread(storePictureQueue(), [bytes = *body, side] { return ImageFit::decodeImage(bytes, side); });
    co_return (co_await decoding).valueOr(std::nullopt);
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
