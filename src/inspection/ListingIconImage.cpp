#include "inspection/ListingIconImage.h"

#include "inspection/ListingIcons.h"
#include "platform/BoundedImageReader.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr uint32_t largestCgBISide = 4096;
// Icons are small; a file that claims more is not decoded.
constexpr int iconDecodeLimitMB = 256;

QByteArray chunkType(const QByteArray &bytes, qsizetype offset) {
    const QByteArray type = bytes.mid(offset, 4);
    for (const char c : type) {
        if (uchar(c) > 0x7f) return {};
    }
    return type;
}

uchar paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uchar(a);
    return uchar(pb <= pc ? b : c);
}

// Undoes the PNG row filters in place; false on an unknown filter type.
bool unfilter(QByteArray &data, uint32_t width, uint32_t height, QImage &into) {
    const qsizetype rowBytes = qsizetype(width) * 4;
    const uchar *previous = nullptr;
    for (uint32_t y = 0; y < height; ++y) {
        const uchar *source = reinterpret_cast<const uchar *>(data.constData()) + qsizetype(y) * (rowBytes + 1);
        const uchar filter = source[0];
        if (filter > 4) return false;
        uchar *row = into.scanLine(int(y));
        for (qsizetype x = 0; x < rowBytes; ++x) {
            const int a = x >= 4 ? row[x - 4] : 0;
            const int b = previous ? previous[x] : 0;
            const int c = previous && x >= 4 ? previous[x - 4] : 0;
            int predicted = 0;
            switch (filter) {
            case 1:
                predicted = a;
                break;
            case 2:
                predicted = b;
                break;
            case 3:
                predicted = (a + b) / 2;
                break;
            case 4:
                predicted = paeth(a, b, c);
                break;
            default:
                break;
            }
            row[x] = uchar(source[x + 1] + predicted);
        }
        previous = row;
    }
    return true;
}

} // namespace

namespace ListingIconImage {

bool isCgBI(const QByteArray &bytes) {
    return bytes.size() >= 17 && bytes.mid(12, 4) == "CgBI";
}

std::optional<QImage> decodeCgBI(const QByteArray &bytes) {
    if (bytes.size() < 16) return std::nullopt;
    const auto count = uint64_t(bytes.size());
    uint64_t position = 8;
    uint32_t width = 0;
    uint32_t height = 0;
    QByteArray idat;
    while (position + 8 <= count) {
        const uint64_t length = ListingIcons::readBigEndianUInt32(bytes, qsizetype(position));
        const QByteArray type = chunkType(bytes, qsizetype(position + 4));
        const uint64_t start = position + 8;
        const uint64_t end = start + length; // 64-bit: a 4 GB length cannot wrap around
        if (end > count) return std::nullopt;
        if (type == "IHDR") {
            if (length < 13) return std::nullopt;
            const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + start;
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
            width = ListingIcons::readBigEndianUInt32(bytes, qsizetype(start));
            height = ListingIcons::readBigEndianUInt32(bytes, qsizetype(start + 4));
        } else if (type == "IDAT") {
            idat.append(bytes.constData() + start, qsizetype(length));
        } else if (type == "IEND") {
            break;
        }
        position = end + 4;
    }
    if (width < 1 || width > largestCgBISide || height < 1 || height > largestCgBISide || idat.isEmpty())
        return std::nullopt;

    const qint64 expected = qint64(height) * (qint64(width) * 4 + 1);
    QByteArray inflated;
    try {
        QBuffer input(&idat);
        if (!input.open(QIODevice::ReadOnly)) return std::nullopt;
        inflated = AndroidArtifactAnalyzer::inflate(input, uint64_t(idat.size()), expected);
    } catch (const DovenrikError &) {
        return std::nullopt;
    }
    if (inflated.size() < expected) return std::nullopt;

    QImage image(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull() || !unfilter(inflated, width, height, image)) return std::nullopt;
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            std::swap(row[4 * x], row[4 * x + 2]);
    }
    return image;
}

std::optional<QImage> decodeIconImage(const QByteArray &bytes) {
    if (isCgBI(bytes)) {
        if (std::optional<QImage> image = decodeCgBI(bytes)) return image;
    }
    return BoundedImageReader(bytes, iconDecodeLimitMB).read();
}

std::optional<QByteArray> renderSquarePNG(const QImage &image, int side) {
    if (image.isNull() || side < 1) return std::nullopt;
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    if (square.isNull()) return std::nullopt;
    square.fill(Qt::transparent);
    {
        // Qt's area-averaging reduction first: a painter transform alone aliases a 1024-pixel
        // icon brought down to 120.
        const QImage scaled = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&square);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, side, side), scaled);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !square.save(&buffer, "PNG")) return std::nullopt;
    return png;
}

} // namespace ListingIconImage
