#pragma once

#include "base/DovenrikError.h"
#include "storeimages/ImageFitModel.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Why a store picture could not be fitted.
class ImageFitError : public DovenrikError {
public:
    enum class Kind { unreadable, tooLarge, failed };
    static ImageFitError unreadable(const QStringList &names);
    static ImageFitError tooLarge(const QString &name, qint64 limit);
    static ImageFitError failed(const QString &name);
    Kind kind() const { return m_kind; }

private:
    ImageFitError(Kind kind, const QString &message) : DovenrikError(message), m_kind(kind) {}
    Kind m_kind;
};

// The decision and the drawing that the fit batch, the fit sheet and the store image import
// share, so that a preview and the file written from it agree. Stateless; any thread.
namespace ImageFit {

// Decoding refuses pictures that would need more memory than this; store pictures are at most a
// few thousand pixels a side, so a larger one is a mistake or a hostile file.
inline constexpr int decodeAllocationLimitMB = 512;

struct SizeStep {
    enum class Kind { fit, review, unchanged };
    Kind kind = Kind::unchanged;
    PixelSize target;            // `fit`
    QList<PixelSize> candidates; // `review`
    PixelSize suggested;         // `review`
    QString message;             // `review`
};

// True when some pixel has an alpha below 255; true as well when the picture cannot be looked at.
bool hasTranslucentPixels(const QImage &image);
SizeStep sizeStep(qint64 width, qint64 height, const ImageFitRule &rule);
QList<PixelSize> ratioCandidates(qint64 width, qint64 height, qint64 minSide, qint64 maxSide, double maxAspect);
PixelSize scaledToLongSide(qint64 width, qint64 height, qint64 side);
PixelSize scaledToShortSide(qint64 width, qint64 height, qint64 side);
ImageFitDecision decide(const ImageFitInfo &info, const ImageFitRule &rule);
// Where the picture lands on the canvas, origin at the canvas's top-left, y downwards.
QRectF placementRect(const ImageFitMode &mode, QSizeF picture, QSizeF canvas);
// The alpha-weighted average colour of the picture's border; white when the border is clear.
QColor edgeColor(const QImage &image);
// The file's first picture with its EXIF orientation applied; none when it cannot be decoded.
// With fitSide above 0 a larger picture is decoded straight to at most that many pixels on its
// longer edge, as a thumbnail needs it.
std::optional<QImage> loadImage(const QString &path, int fitSide = 0);
// The same for a picture in memory; none for bytes that are no picture or have no pixels.
std::optional<QImage> decodeImage(QByteArray bytes, int fitSide = 0);
std::optional<QImage> render(const QImage &image, const ImageFitJob &job);
// Writes atomically: an existing file is replaced only by a complete picture.
void write(const QImage &image, ImageFitFormat format, const QString &path);
qint64 fileSize(const QString &path);
// "×1.3", "×2": the factor as the user's locale writes it, with at most two fraction digits.
QString formatRatio(double value);

} // namespace ImageFit
