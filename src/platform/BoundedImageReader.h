#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <optional>

// Decodes a picture from outside (a file the user chose, a download, an archive's entry) with a
// ceiling on the memory one decode may take, so that a small file claiming a huge size fails
// instead of exhausting memory, and with the EXIF orientation applied, so that a phone photo
// stored sideways is shown, measured and re-encoded the way it was taken. Qt does neither by
// default (its own ceiling is 128 MB, and orientation is off).
class BoundedImageReader {
public:
    BoundedImageReader(const QByteArray &bytes, int allocationLimitMB);
    BoundedImageReader(const QString &path, int allocationLimitMB);
    BoundedImageReader(const BoundedImageReader &) = delete;
    BoundedImageReader &operator=(const BoundedImageReader &) = delete;

    // For what the header tells before a decode: size, format, transformation, pixel format.
    QImageReader &reader() { return m_reader; }
    // The size the picture is shown at (an EXIF quarter turn swaps the sides), from the header
    // alone; none when it is no picture or has an empty side.
    std::optional<QSize> shownSize();

    // The picture; none when it does not decode or has an empty side.
    std::optional<QImage> read();
    // The picture brought within longestSide on its longer side: formats that can decode at a
    // smaller size (JPEG) never hold the full picture in memory, the others are scaled after.
    std::optional<QImage> readFitting(int longestSide);

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};
