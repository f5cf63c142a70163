#include "storeimages/views/StorePreviewImage.h"

#include "kit/VeskPalette.h"
#include "storeimages/StorePreviewImages.h"
#include "ui/VeskStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

StorePreviewImage::StorePreviewImage(QUrl url, double aspect, StorePreviewImages *images, QWidget *parent)
    : QWidget(parent), m_url(std::move(url)), m_aspect(aspect > 0 ? aspect : 1.0),
      m_images(images ? images : &StorePreviewImages::shared()) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_images, &StorePreviewImages::loaded, this, [this](const QUrl &loaded) {
        if (loaded != m_url) return;
        updateGeometry();
        update();
    });
    VeskStyle::follow(this, [this] { update(); });
}

void StorePreviewImage::setUrl(const QUrl &url) {
    if (url == m_url) return;
    m_url = url;
    updateGeometry();
    update();
    if (isVisible()) m_images->load(m_url);
}

void StorePreviewImage::setFallbackAspect(double aspect) {
    if (aspect <= 0 || aspect == m_aspect) return;
    m_aspect = aspect;
    updateGeometry();
    update();
}

double StorePreviewImage::shownAspect() const {
    const std::optional<double> own = m_images->aspect(m_url);
    return own && *own > 0 ? *own : m_aspect;
}

bool StorePreviewImage::showsImage() const {
    return m_images->image(m_url).has_value();
}

void StorePreviewImage::setCornerRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    update();
}

int StorePreviewImage::heightForWidth(int width) const {
    return int(std::lround(width / shownAspect()));
}

QSize StorePreviewImage::sizeHint() const {
    return {int(std::lround(120 * shownAspect())), 120};
}

void StorePreviewImage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_images->load(m_url);
}

const QImage &StorePreviewImage::reducedFor(const QImage &image, QSize device) {
    // Kept while it is between the size drawn and twice that: each step of a window's edge gives
    // every tile another width, and scaling the whole phone picture anew each time was most of
    // the step's work. Made at half as much again as drawn, so a tile may grow by half or shrink
    // by a quarter before it is made anew.
    const auto fits = [&](const QImage &kept) {
        return kept.width() >= device.width() && kept.height() >= device.height() &&
               (kept.width() <= 2 * device.width() || kept.height() <= 2 * device.height());
    };
    if (fits(image) || image.width() <= device.width() || image.height() <= device.height())
        return image;
    if (m_reduced.picture != image.cacheKey() || !fits(m_reduced.image)) {
        m_reduced.picture = image.cacheKey();
        m_reduced.image = image.scaled(device * 3 / 2, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    return m_reduced.image;
}

void StorePreviewImage::paintEvent(QPaintEvent *) {
    const std::optional<QImage> image = m_images->image(m_url);
    const Drawn from{image ? image->cacheKey() : 0, VeskPalette::resolve(VeskColor::sunken).rgba(), shownAspect(),
                     m_radius};
    m_drawn.paint(*this, from, [&](QPainter &painter) {
        // The ratio is kept inside whatever rectangle the layout gives: fitted and centred.
        QSizeF frame(width(), width() / from.aspect);
        if (frame.height() > height()) frame = QSizeF(height() * from.aspect, height());
        const QRectF box(QPointF((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
        painter.fillRect(box, QColor::fromRgba(from.fill));
        if (image) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const qreal ratio = painter.device()->devicePixelRatioF();
            painter.drawImage(box, reducedFor(*image, (box.size() * ratio).toSize()));
        }
        if (m_radius > 0) {
            // The corners cut away with soft edges (a clip is whole pixels): what lies between the
            // rectangle and its rounded outline is wiped.
            QPainterPath corners;
            corners.setFillRule(Qt::OddEvenFill);
            corners.addRect(QRectF(rect()));
            corners.addPath(VeskStyle::rounded(QRectF(rect()), m_radius));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.fillPath(corners, Qt::black);
        }
    });
}
