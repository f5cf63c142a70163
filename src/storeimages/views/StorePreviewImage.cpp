#include "storeimages/views/StorePreviewImage.h"

#include "kit/VeskPalette.h"
#include "storeimages/StorePreviewImages.h"
#include "ui/VeskStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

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

void StorePreviewImage::paintEvent(QPaintEvent *) {
    const std::optional<QImage> image = m_images->image(m_url);
    const Drawn from{image ? image->cacheKey() : 0, VeskPalette::resolve(VeskColor::sunken).rgba(), shownAspect(),
                     m_radius};
    m_drawn.paint(*this, from, [&](QPainter &painter) {
        if (m_radius > 0)
            painter.setClipRegion(QRegion(VeskStyle::rounded(QRectF(rect()), m_radius).toFillPolygon().toPolygon()));
        // The ratio is kept inside whatever rectangle the layout gives: fitted and centred.
        QSizeF frame(width(), width() / from.aspect);
        if (frame.height() > height()) frame = QSizeF(height() * from.aspect, height());
        const QRectF box(QPointF((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
        painter.fillRect(box, QColor::fromRgba(from.fill));
        if (image) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(box, *image);
        }
    });
}
