#include "platform/BoundedImageReader.h"

#include "platform/OutsideFile.h"

#include <algorithm>

namespace {

// Room for what a file holds besides its pixels (metadata, a thumbnail, an embedded profile):
// a file larger than the decoded picture it may make plus this is no picture to read.
constexpr qint64 fileSlackBytes = 16LL * 1024 * 1024;

bool startsWith(QByteArrayView head, qsizetype at, QByteArrayView signature) {
    return head.size() - at >= signature.size() && head.sliced(at, signature.size()) == signature;
}

} // namespace

QByteArray BoundedImageReader::rasterFormat(QByteArrayView head) {
    if (startsWith(head, 0, "\x89PNG\r\n\x1a\n")) return QByteArrayLiteral("png");
    if (startsWith(head, 0, "\xff\xd8\xff")) return QByteArrayLiteral("jpeg");
    if (startsWith(head, 0, "GIF87a") || startsWith(head, 0, "GIF89a")) return QByteArrayLiteral("gif");
    if (startsWith(head, 0, "RIFF") && startsWith(head, 8, "WEBP")) return QByteArrayLiteral("webp");
    if (startsWith(head, 0, "BM")) return QByteArrayLiteral("bmp");
    if (startsWith(head, 0, QByteArrayView("II*\0", 4)) || startsWith(head, 0, QByteArrayView("MM\0*", 4)))
        return QByteArrayLiteral("tiff");
    // An ISO media file whose major brand is one of HEIF's still-picture brands.
    if (startsWith(head, 4, "ftyp")) {
        static const char *const brands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
        for (const char *brand : brands)
            if (startsWith(head, 8, brand)) return QByteArrayLiteral("heif");
    }
    return {};
}

BoundedImageReader::BoundedImageReader(const QByteArray &bytes, int allocationLimitMB) {
    m_buffer.setData(bytes);
    m_buffer.open(QIODevice::ReadOnly);
    attach(&m_buffer, allocationLimitMB);
}

BoundedImageReader::BoundedImageReader(const QString &path, int allocationLimitMB) {
    OutsideFile::Opened opened = OutsideFile::open(path, qint64(allocationLimitMB) * 1024 * 1024 + fileSlackBytes);
    if (!opened.file) return;
    m_file = std::move(opened.file);
    attach(m_file.get(), allocationLimitMB);
}

void BoundedImageReader::attach(QIODevice *device, int allocationLimitMB) {
    m_format = rasterFormat(device->peek(16));
    if (m_format.isEmpty()) return;
    // The format is the one told above, and no other decoder is asked: neither the name's
    // extension nor the content may bring in another.
    m_reader.setFormat(m_format);
    m_reader.setAutoDetectImageFormat(false);
    m_reader.setDecideFormatFromContent(false);
    m_reader.setAutoTransform(true);
    m_reader.setAllocationLimit(allocationLimitMB);
    m_reader.setDevice(device);
}

std::optional<QSize> BoundedImageReader::shownSize() {
    if (m_format.isEmpty()) return std::nullopt;
    QSize size = m_reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    if (m_reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) size.transpose();
    return size;
}

std::optional<QImage> BoundedImageReader::read() {
    if (m_format.isEmpty()) return std::nullopt;
    QImage image = m_reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return std::nullopt;
    return image;
}

std::optional<QImage> BoundedImageReader::readFitting(int longestSide) {
    if (m_format.isEmpty()) return std::nullopt;
    const QSize size = m_reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > longestSide)
        m_reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    std::optional<QImage> image = read();
    if (image && std::max(image->width(), image->height()) > longestSide)
        image = image->scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
