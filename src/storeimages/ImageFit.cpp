#include "storeimages/ImageFit.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedImageReader.h"
#include "platform/ByteCountText.h"

#include <QBuffer>
#include <QColor>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

struct ImageFitTexts {
    Q_DECLARE_TR_FUNCTIONS(ImageFit)
};

double aspectOf(const PixelSize &size) {
    return double(size.width) / double(std::max<qint64>(size.height, 1));
}

// Enlarging blurs, so it costs twice what the same factor of reduction costs.
double scalingCost(const PixelSize &size, qint64 width, qint64 height) {
    const double scale = std::max(double(size.width) / double(std::max<qint64>(width, 1)),
                                  double(size.height) / double(std::max<qint64>(height, 1)));
    return scale >= 1.0 ? 2.0 * std::log(scale) : -std::log(scale);
}

QString joinedSizes(const QList<PixelSize> &sizes) {
    QStringList texts;
    for (const PixelSize &size : sizes)
        texts.append(size.text());
    return texts.join(QStringLiteral(" · "));
}

QString topic(const QString &kind) { return TextRules::withParticle(kind, TextRules::Particle::topic); }

ImageFit::SizeStep fitTo(PixelSize target) {
    ImageFit::SizeStep step;
    step.kind = ImageFit::SizeStep::Kind::fit;
    step.target = target;
    return step;
}

ImageFit::SizeStep reviewWith(QList<PixelSize> candidates, PixelSize suggested, QString message) {
    ImageFit::SizeStep step;
    step.kind = ImageFit::SizeStep::Kind::review;
    step.candidates = std::move(candidates);
    step.suggested = suggested;
    step.message = std::move(message);
    return step;
}

ImageFit::SizeStep exactStep(qint64 width, qint64 height, const ImageFitRule &rule) {
    QList<PixelSize> sizes = rule.sizes.exactSizes;
    if (rule.sizes.rotates && height < width) {
        for (PixelSize &size : sizes)
            size = size.turned();
    }
    const PixelSize own{width, height};
    if (sizes.isEmpty() || sizes.contains(own)) return {};

    const double ratio = aspectOf(own);
    std::optional<PixelSize> best;
    double bestCost = 0.0;
    for (const PixelSize &size : sizes) {
        const double sizeRatio = aspectOf(size);
        if (std::abs(sizeRatio - ratio) / sizeRatio > 0.01) continue;
        const double cost = scalingCost(size, width, height);
        if (!best || cost < bestCost) {
            best = size;
            bestCost = cost;
        }
    }
    if (best) {
        const double factor = std::max(double(best->width) / double(width), double(best->height) / double(height));
        if (factor <= 1.15) return fitTo(*best);
        return reviewWith(sizes, *best,
                          ImageFitTexts::tr("이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.")
                              .arg(ImageFit::formatRatio(factor)));
    }

    PixelSize suggested = sizes.first();
    double suggestedDistance = std::abs(std::log(aspectOf(suggested) / ratio));
    for (qsizetype i = 1; i < sizes.size(); ++i) {
        const double distance = std::abs(std::log(aspectOf(sizes[i]) / ratio));
        const bool closer = distance < suggestedDistance - 0.0001;
        const bool tiedButCheaper = std::abs(distance - suggestedDistance) <= 0.0001 &&
                                    scalingCost(sizes[i], width, height) < scalingCost(suggested, width, height);
        if (closer || tiedButCheaper) {
            suggested = sizes[i];
            suggestedDistance = distance;
        }
    }
    return reviewWith(
        sizes, suggested,
        //: %1 is the picture's size with its particle: "1000×1000 은".
        ImageFitTexts::tr("%1 %2 규격(%3)과 비율이 다릅니다.")
            .arg(TextRules::withParticle(own.text(), TextRules::Particle::topic), rule.name, joinedSizes(sizes)));
}

ImageFit::SizeStep ratioStep(qint64 width, qint64 height, const ImageFitRule &rule) {
    const ImageFitRule::Sizes &sizes = rule.sizes;
    const qint64 longSide = std::max(width, height);
    const qint64 shortSide = std::min(width, height);
    const PixelSize own{width, height};
    if (double(longSide) / double(std::max<qint64>(shortSide, 1)) > sizes.maxAspect + 0.001) {
        const QList<PixelSize> candidates =
            ImageFit::ratioCandidates(width, height, sizes.minSide, sizes.maxSide, sizes.maxAspect);
        const QString message =
            sizes.maxAspect <= 1.0
                //: %1 is the kind of picture with its particle: "아이콘은".
                ? ImageFitTexts::tr("%1 정사각형이어야 합니다 (지금 %2).").arg(topic(rule.name), own.text())
                //: %1 is the kind of picture with its particle: "TV 배너는".
                : ImageFitTexts::tr("%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).")
                      .arg(topic(rule.name), QString::number(qint64(sizes.maxAspect)), own.text());
        return reviewWith(candidates, candidates.first(), message);
    }
    if (longSide > sizes.maxSide) return fitTo(ImageFit::scaledToLongSide(width, height, sizes.maxSide));
    if (shortSide < sizes.minSide) {
        const PixelSize target = ImageFit::scaledToShortSide(width, height, sizes.minSide);
        const double scale = double(sizes.minSide) / double(std::max<qint64>(shortSide, 1));
        if (scale <= 1.15) return fitTo(target);
        return reviewWith(
            {target}, target,
            //: %1 is the kind of picture with its particle: "아이콘은".
            ImageFitTexts::tr("%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.")
                .arg(topic(rule.name), QString::number(sizes.minSide), ImageFit::formatRatio(scale)));
    }
    return {};
}

PixelSize oriented(bool landscape, qint64 longSide, qint64 shortSide) {
    return landscape ? PixelSize{longSide, shortSide} : PixelSize{shortSide, longSide};
}

} // namespace

ImageFitError ImageFitError::unreadable(const QStringList &names) {
    return {Kind::unreadable, ImageFitTexts::tr("이미지를 읽지 못했습니다: %1").arg(names.join(QStringLiteral(", ")))};
}

ImageFitError ImageFitError::tooLarge(const QString &name, qint64 limit) {
    //: %2 is the size limit with its particle: "8 MB 를".
    return {Kind::tooLarge, ImageFitTexts::tr("%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.")
                                .arg(name, TextRules::withParticle(ByteCountText::file(limit), TextRules::Particle::object))};
}

ImageFitError ImageFitError::failed(const QString &name) {
    return {Kind::failed, ImageFitTexts::tr("%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.").arg(name)};
}

std::optional<ImageFitInfo> ImageFitInfo::read(const QString &path) {
    BoundedImageReader bounded(path, ImageFit::decodeAllocationLimitMB);
    QImageReader &reader = bounded.reader();
    // The size as the picture is shown: a phone photo stored sideways with an EXIF turn is
    // fitted the way the preview shows it.
    const std::optional<QSize> shown = bounded.shownSize();
    if (!shown) return std::nullopt;

    ImageFitInfo info;
    info.size = PixelSize{shown->width(), shown->height()};
    info.isPNG = reader.format().compare("png", Qt::CaseInsensitive) == 0;
    info.fileSize = ImageFit::fileSize(path);

    const QImage::Format format = reader.imageFormat();
    const bool alphaKnown = format != QImage::Format_Invalid && format != QImage::Format_Indexed8;
    if (alphaKnown && QImage::toPixelFormat(format).alphaUsage() != QPixelFormat::UsesAlpha) return info;
    // A palette picture says whether it has alpha only once it is decoded.
    const std::optional<QImage> image = bounded.read();
    if (!image) return std::nullopt;
    info.hasAlpha = image->hasAlphaChannel();
    if (info.hasAlpha) info.hasTranslucentPixels = ImageFit::hasTranslucentPixels(*image);
    return info;
}

namespace ImageFit {

bool hasTranslucentPixels(const QImage &image) {
    if (!image.hasAlphaChannel()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) return true;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 255) return true;
        }
    }
    return false;
}

SizeStep sizeStep(qint64 width, qint64 height, const ImageFitRule &rule) {
    switch (rule.sizes.kind) {
    case ImageFitRule::Sizes::Kind::exact:
        return exactStep(width, height, rule);
    case ImageFitRule::Sizes::Kind::ratio:
        return ratioStep(width, height, rule);
    case ImageFitRule::Sizes::Kind::any:
        break;
    }
    return {};
}

QList<PixelSize> ratioCandidates(qint64 width, qint64 height, qint64 minSide, qint64 maxSide, double maxAspect) {
    const bool landscape = height < width;
    const qint64 shortSide = std::max(minSide, std::min(width, height));
    if (maxAspect <= 1.0) {
        const qint64 side = std::min(shortSide, maxSide);
        return {PixelSize{side, side}};
    }
    const auto atAspect = [&](double aspect) {
        qint64 s = shortSide;
        double l = double(s) * aspect;
        if (l > double(maxSide)) {
            s = qint64(double(maxSide) / aspect);
            l = double(s) * aspect;
        }
        return oriented(landscape, qint64(std::round(l)), s);
    };
    QList<PixelSize> candidates{atAspect(maxAspect)};
    const PixelSize wide = atAspect(16.0 / 9.0);
    if (wide != candidates.first()) candidates.append(wide);
    return candidates;
}

PixelSize scaledToLongSide(qint64 width, qint64 height, qint64 side) {
    const qint64 longSide = std::max(width, height);
    const qint64 shortSide = std::min(width, height);
    const auto scaledShort =
        qint64(std::ceil(double(shortSide) * double(side) / double(std::max<qint64>(longSide, 1)) - 0.000000001));
    return oriented(width > height, side, scaledShort);
}

PixelSize scaledToShortSide(qint64 width, qint64 height, qint64 side) {
    const qint64 longSide = std::max(width, height);
    const qint64 shortSide = std::min(width, height);
    const auto scaledLong =
        qint64(std::round(double(longSide) * double(side) / double(std::max<qint64>(shortSide, 1))));
    return oriented(width > height, scaledLong, side);
}

ImageFitDecision decide(const ImageFitInfo &info, const ImageFitRule &rule) {
    QStringList reviewNotes;
    QStringList jobNotes;
    bool needsChange = false;

    const SizeStep step = sizeStep(info.size.width, info.size.height, rule);
    QList<PixelSize> candidates{info.size};
    PixelSize suggested = info.size;
    PixelSize target = info.size;
    switch (step.kind) {
    case SizeStep::Kind::fit:
        candidates = {step.target};
        suggested = target = step.target;
        jobNotes.append(info.size.text() + QStringLiteral(" → ") + step.target.text());
        needsChange = true;
        break;
    case SizeStep::Kind::review:
        candidates = step.candidates;
        suggested = step.suggested;
        reviewNotes.append(step.message);
        break;
    case SizeStep::Kind::unchanged:
        break;
    }

    const bool keepsAlpha = rule.allowsAlpha && info.hasAlpha;
    bool fillsTransparency = false;
    if (info.hasAlpha && !rule.allowsAlpha) {
        if (info.hasTranslucentPixels) {
            //: %1 is the kind of picture with its particle: "아이콘은".
            reviewNotes.append(ImageFitTexts::tr("투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.")
                                   .arg(topic(rule.name)));
            fillsTransparency = true;
        } else {
            jobNotes.append(ImageFitTexts::tr("투명 채널을 뗌"));
            needsChange = true;
        }
    }
    if (rule.requiresPNG && !info.isPNG) {
        jobNotes.append(ImageFitTexts::tr("PNG 로 바꿈"));
        needsChange = true;
    }
    if (rule.maxBytes && info.fileSize > *rule.maxBytes) {
        if (!needsChange) jobNotes.append(ImageFitTexts::tr("다시 저장해 용량을 줄임"));
        needsChange = true;
    }
    const ImageFitFormat format = rule.requiresPNG || info.isPNG ? ImageFitFormat::png : ImageFitFormat::jpeg;

    if (!reviewNotes.isEmpty())
        return ImageFitDecision::review({candidates, suggested, reviewNotes, keepsAlpha, format, fillsTransparency});
    if (needsChange) {
        const ImageFitJob job{target, ImageFitMode::fill(),
                              ImageFitBackground::of(keepsAlpha ? ImageFitBackground::Kind::transparent
                                                                : ImageFitBackground::Kind::white),
                              keepsAlpha, format};
        return ImageFitDecision::redraw(job, jobNotes.join(QStringLiteral(" · ")));
    }
    return ImageFitDecision::keep();
}

QRectF placementRect(const ImageFitMode &mode, QSizeF picture, QSizeF canvas) {
    const double w = std::max(picture.width(), 1e-9);
    const double h = std::max(picture.height(), 1e-9);
    if (mode.kind == ImageFitMode::Kind::fit) {
        const double s = std::min(canvas.width() / w, canvas.height() / h);
        return {(canvas.width() - w * s) * 0.5, (canvas.height() - h * s) * 0.5, w * s, h * s};
    }
    const double s = std::max(1.0, mode.zoom) * std::max(canvas.width() / w, canvas.height() / h);
    double x = canvas.width() / 2 - mode.centerX * w * s;
    double y = canvas.height() / 2 - mode.centerY * h * s;
    x = std::min(std::max(x, canvas.width() - w * s), 0.0);
    y = std::min(std::max(y, canvas.height() - h * s), 0.0);
    return {x, y, w * s, h * s};
}

QColor edgeColor(const QImage &image) {
    if (image.isNull()) return QColor(Qt::white);
    const QImage small = image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (small.isNull() || small.width() != 32 || small.height() != 32) return QColor(Qt::white);
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = 0; y < 32; ++y) {
        const uchar *line = small.constScanLine(y);
        const bool wholeRow = y == 0 || y == 31;
        for (int x = 0; x < 32; ++x) {
            if (!wholeRow && x != 0 && x != 31) continue;
            const uchar *pixel = line + 4 * x;
            red += pixel[0] / 255.0;
            green += pixel[1] / 255.0;
            blue += pixel[2] / 255.0;
            alpha += pixel[3] / 255.0;
        }
    }
    if (alpha <= 0.01) return QColor(Qt::white);
    return QColor::fromRgbF(float(std::min(1.0, red / alpha)), float(std::min(1.0, green / alpha)),
                            float(std::min(1.0, blue / alpha)));
}

std::optional<QImage> loadImage(const QString &path, int fitSide) {
    BoundedImageReader reader(path, decodeAllocationLimitMB);
    return fitSide > 0 ? reader.readFitting(fitSide) : reader.read();
}

std::optional<QImage> decodeImage(QByteArray bytes, int fitSide) {
    BoundedImageReader reader(bytes, decodeAllocationLimitMB);
    return fitSide > 0 ? reader.readFitting(fitSide) : reader.read();
}

std::optional<QImage> render(const QImage &image, const ImageFitJob &job) {
    constexpr qint64 largestSide = 32768;
    if (image.isNull() || job.size.width < 1 || job.size.height < 1 || job.size.width > largestSide ||
        job.size.height > largestSide)
        return std::nullopt;
    QImage canvas(int(job.size.width), int(job.size.height),
                  job.keepsAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (canvas.isNull()) return std::nullopt;
    canvas.setColorSpace(image.colorSpace().isValid() ? image.colorSpace() : QColorSpace(QColorSpace::SRgb));
    canvas.fill(Qt::transparent);

    const ImageFitBackground &background = job.background;
    switch (background.kind) {
    case ImageFitBackground::Kind::custom:
        canvas.fill(QColor::fromRgbF(float(std::clamp(background.red, 0.0, 1.0)),
                                     float(std::clamp(background.green, 0.0, 1.0)),
                                     float(std::clamp(background.blue, 0.0, 1.0))));
        break;
    case ImageFitBackground::Kind::edge:
        canvas.fill(edgeColor(image));
        break;
    case ImageFitBackground::Kind::white:
        canvas.fill(Qt::white);
        break;
    case ImageFitBackground::Kind::black:
        canvas.fill(Qt::black);
        break;
    case ImageFitBackground::Kind::transparent:
        if (!job.keepsAlpha) canvas.fill(Qt::white);
        break;
    }

    // Only the part of the picture that lands on the canvas is scaled, with Qt's area-averaging
    // reduction: a painter transform would sample a large reduction and alias.
    const QRectF placed = placementRect(job.mode, QSizeF(image.size()), QSizeF(canvas.size()));
    const QRect target = placed.intersected(QRectF(canvas.rect())).toRect().intersected(canvas.rect());
    if (target.isEmpty() || placed.width() <= 0 || placed.height() <= 0) return canvas;
    const double toSourceX = image.width() / placed.width();
    const double toSourceY = image.height() / placed.height();
    const QRect source = QRectF((target.x() - placed.x()) * toSourceX, (target.y() - placed.y()) * toSourceY,
                                target.width() * toSourceX, target.height() * toSourceY)
                             .toRect()
                             .intersected(image.rect());
    if (source.isEmpty()) return canvas;
    const QImage piece = image.copy(source).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.topLeft(), piece);
    painter.end();
    return canvas;
}

void write(const QImage &image, ImageFitFormat format, const QString &path) {
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly)) throw ImageFitError::failed(name);
    QImageWriter writer(&buffer, format == ImageFitFormat::png ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg"));
    if (format == ImageFitFormat::jpeg) writer.setQuality(92);
    if (!writer.write(image)) throw ImageFitError::failed(name);
    buffer.close();
    if (!AtomicFile::write(path, bytes)) throw ImageFitError::failed(name);
}

qint64 fileSize(const QString &path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

QString formatRatio(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    int digits = 2;
    if (std::abs(rounded - std::round(rounded)) < 1e-9)
        digits = 0;
    else if (std::abs(rounded * 10.0 - std::round(rounded * 10.0)) < 1e-9)
        digits = 1;
    return QChar(0x00D7) + DateText::decimal(rounded, digits);
}

} // namespace ImageFit
