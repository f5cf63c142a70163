#include "storeimages/ImageFitSheetState.h"

#include "storeimages/ImageFit.h"

#include <QColorSpace>
#include <QCoreApplication>

#include <algorithm>

namespace {
struct ImageFitSheetTexts {
    Q_DECLARE_TR_FUNCTIONS(ImageFitSheet)
};
constexpr double canvasWidth = 540;
constexpr double canvasHeight = 430;
} // namespace

ImageFitSheetState::ImageFitSheetState(ImageFitRequest request)
    : m_request(std::move(request)), m_targetSize(m_request.edit.suggested),
      m_background(m_request.edit.keepsAlpha ? BackgroundChoice::transparent : BackgroundChoice::edge) {}

QString ImageFitSheetState::modeCaption(Mode mode) {
    return mode == Mode::fill ? ImageFitSheetTexts::tr("채우기 (잘라내기)") : ImageFitSheetTexts::tr("맞추기 (여백)");
}

QString ImageFitSheetState::backgroundCaption(BackgroundChoice choice) {
    switch (choice) {
    case BackgroundChoice::edge: return ImageFitSheetTexts::tr("가장자리 색");
    case BackgroundChoice::white: return ImageFitSheetTexts::tr("흰색");
    case BackgroundChoice::black: return ImageFitSheetTexts::tr("검정");
    case BackgroundChoice::custom: return ImageFitSheetTexts::tr("직접");
    case BackgroundChoice::transparent: return ImageFitSheetTexts::tr("투명");
    }
    return {};
}

QList<ImageFitSheetState::BackgroundChoice> ImageFitSheetState::offeredBackgrounds() const {
    QList<BackgroundChoice> choices{BackgroundChoice::edge, BackgroundChoice::white, BackgroundChoice::black,
                                    BackgroundChoice::custom};
    if (m_request.edit.keepsAlpha) choices.prepend(BackgroundChoice::transparent);
    return choices;
}

void ImageFitSheetState::setTargetSize(PixelSize size) {
    if (size == m_targetSize) return;
    m_targetSize = size;
    reanchor();
}

void ImageFitSheetState::setZoom(double zoom) {
    zoom = std::clamp(zoom, 1.0, 4.0);
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    reanchor();
}

void ImageFitSheetState::reanchor() {
    if (m_mode != Mode::fill) return;
    const QRectF rect = placement();
    const QSizeF canvas = canvasSize();
    if (rect.width() <= 0 || rect.height() <= 0) return;
    m_centerX = (canvas.width() / 2 - rect.left()) / rect.width();
    m_centerY = (canvas.height() / 2 - rect.top()) / rect.height();
}

void ImageFitSheetState::drag(QPointF translation) {
    if (m_mode != Mode::fill) return;
    if (!m_dragStart) m_dragStart = QPointF(m_centerX, m_centerY);
    const QSizeF canvas = canvasSize();
    const double sourceWidth = std::max<double>(m_request.originalSize.width, 1);
    const double sourceHeight = std::max<double>(m_request.originalSize.height, 1);
    const double scale = std::max(canvas.width() / sourceWidth, canvas.height() / sourceHeight) * std::max(1.0, m_zoom);
    const QSizeF shown(sourceWidth * scale, sourceHeight * scale);
    const QRectF last = placement();
    const double anchorX = m_dragStart->x() - translation.x() / last.width();
    const double anchorY = m_dragStart->y() - translation.y() / last.height();
    // Kept so the picture covers the whole canvas.
    const double originX = std::min(std::max(canvas.width() / 2 - anchorX * shown.width(), canvas.width() - shown.width()), 0.0);
    const double originY =
        std::min(std::max(canvas.height() / 2 - anchorY * shown.height(), canvas.height() - shown.height()), 0.0);
    m_centerX = (canvas.width() / 2 - originX) / shown.width();
    m_centerY = (canvas.height() / 2 - originY) / shown.height();
}

QSizeF ImageFitSheetState::canvasSize() const {
    const double width = std::max<double>(m_targetSize.width, 1);
    const double height = std::max<double>(m_targetSize.height, 1);
    const double scale = std::min(canvasWidth / width, canvasHeight / height);
    return {width * scale, height * scale};
}

ImageFitMode ImageFitSheetState::fitMode() const {
    return m_mode == Mode::fill ? ImageFitMode::fill(m_zoom, m_centerX, m_centerY) : ImageFitMode::fit();
}

QRectF ImageFitSheetState::placement() const {
    return ImageFit::placementRect(fitMode(), QSizeF(m_request.originalSize.width, m_request.originalSize.height),
                                   canvasSize());
}

double ImageFitSheetState::outputScale() const {
    const QRectF output =
        ImageFit::placementRect(fitMode(), QSizeF(m_request.originalSize.width, m_request.originalSize.height),
                                QSizeF(m_targetSize.width, m_targetSize.height));
    return output.width() / std::max<double>(m_request.originalSize.width, 1);
}

QStringList ImageFitSheetState::warnings() const {
    QStringList warnings;
    const double scale = outputScale();
    if (scale > 1.5)
        //: %1 is how many times the original grows: "×2.5".
        warnings << ImageFitSheetTexts::tr("%1 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.")
                        .arg(ImageFit::formatRatio(scale));
    const double longSide = std::max(m_request.originalSize.width, m_request.originalSize.height);
    const double shortSide = std::max<double>(std::min(m_request.originalSize.width, m_request.originalSize.height), 1);
    if (m_request.rule.isIPad && longSide / shortSide >= 1.9)
        warnings << ImageFitSheetTexts::tr("iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 "
                                           "2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.");
    return warnings;
}

QColor ImageFitSheetState::customInSRGB() const {
    if (!m_customColor.isValid()) return QColor(Qt::white);
    const QColor rgb = m_customColor.toRgb();
    return rgb.isValid() ? QColor::fromRgbF(rgb.redF(), rgb.greenF(), rgb.blueF()) : QColor(Qt::white);
}

ImageFitBackground ImageFitSheetState::chosenBackground() const {
    switch (m_background) {
    case BackgroundChoice::edge: return ImageFitBackground::of(ImageFitBackground::Kind::edge);
    case BackgroundChoice::white: return ImageFitBackground::of(ImageFitBackground::Kind::white);
    case BackgroundChoice::black: return ImageFitBackground::of(ImageFitBackground::Kind::black);
    case BackgroundChoice::custom: {
        const QColor c = customInSRGB();
        return ImageFitBackground::custom(c.redF(), c.greenF(), c.blueF());
    }
    case BackgroundChoice::transparent: return ImageFitBackground::of(ImageFitBackground::Kind::transparent);
    }
    return ImageFitBackground::of(ImageFitBackground::Kind::white);
}

std::optional<QColor> ImageFitSheetState::previewFill() const {
    if (!showsBackground()) {
        if (m_request.edit.keepsAlpha) return std::nullopt;
        return QColor(Qt::white);
    }
    switch (m_background) {
    case BackgroundChoice::edge: return m_edgeColor;
    case BackgroundChoice::white: return QColor(Qt::white);
    case BackgroundChoice::black: return QColor(Qt::black);
    case BackgroundChoice::custom: return customInSRGB();
    case BackgroundChoice::transparent:
        if (m_request.edit.keepsAlpha) return std::nullopt;
        return QColor(Qt::white);
    }
    return QColor(Qt::white);
}

ImageFitJob ImageFitSheetState::job() const {
    ImageFitJob job;
    job.size = m_targetSize;
    job.mode = fitMode();
    if (showsBackground())
        job.background = chosenBackground();
    else
        job.background = ImageFitBackground::of(m_request.edit.keepsAlpha ? ImageFitBackground::Kind::transparent
                                                                           : ImageFitBackground::Kind::white);
    job.keepsAlpha = m_request.edit.keepsAlpha;
    job.format = m_request.edit.format;
    return job;
}
