#include "platform/BoundedImageReader.h"

#include <algorithm>

BoundedImageReader::BoundedImageReader(const QByteArray &bytes, int allocationLimitMB) {
    m_buffer.setData(bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
    m_reader.setAutoTransform(true);
    m_reader.setAllocationLimit(allocationLimitMB);
}

BoundedImageReader::BoundedImageReader(const QString &path, int allocationLimitMB) : m_reader(path) {
    m_reader.setAutoTransform(true);
    m_reader.setAllocationLimit(allocationLimitMB);
}

std::optional<QSize> BoundedImageReader::shownSize() {
    QSize size = m_reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    if (m_reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) size.transpose();
    return size;
}

std::optional<QImage> BoundedImageReader::read() {
    QImage image = m_reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return std::nullopt;
    return image;
}

std::optional<QImage> BoundedImageReader::readFitting(int longestSide) {
    const QSize size = m_reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > longestSide)
        m_reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    std::optional<QImage> image = read();
    if (image && std::max(image->width(), image->height()) > longestSide)
        image = image->scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
