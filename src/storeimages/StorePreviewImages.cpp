#include "storeimages/StorePreviewImages.h"

#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "platform/WebRequest.h"
#include "storeimages/ImageFit.h"
#include "storeimages/StoreImageFileAspect.h"

StorePreviewImages::StorePreviewImages(QObject *parent) : QObject(parent), m_images(cacheBytes) {}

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

std::optional<QImage> StorePreviewImages::image(const QUrl &url) const {
    if (const QImage *cached = m_images.object(url)) return *cached;
    return std::nullopt;
}

void StorePreviewImages::load(const QUrl &url) {
    if (url.isEmpty() || m_images.contains(url) || m_loading.contains(url)) return;
    m_loading.insert(url);
    fetch(url);
}

QCoro::Task<void> StorePreviewImages::fetch(QUrl url) {
    const ResultGuard owner(this);
    std::optional<QImage> picture;
    if (url.isLocalFile()) {
        auto reading = runOffThread([path = url.toLocalFile()] { return ImageFit::loadImage(path); });
        picture = (co_await reading).valueOr(std::nullopt);
    } else {
        // Plain https only (http to this machine for tests): the request layer refuses file:,
        // qrc: and data: addresses and every other scheme. The status is not looked at: an error
        // page does not decode.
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
        if (body) {
            auto decoding = runOffThread([bytes = *body] { return ImageFit::decodeImage(bytes); });
            picture = (co_await decoding).valueOr(std::nullopt);
        }
    }
    if (!owner.ownerAlive()) co_return;
    if (picture) {
        const double ratio = double(picture->width()) / picture->height();
        m_images.insert(url, new QImage(*picture), qMax<qsizetype>(1, picture->sizeInBytes()));
        m_loadedAspects.insert(url, ratio);
        m_loading.remove(url);
        emit loaded(url);
    } else {
        m_loading.remove(url);
    }
}
