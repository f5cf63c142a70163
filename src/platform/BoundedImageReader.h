#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <memory>
#include <optional>

// Decodes a picture from outside (a file the user chose, a download, an archive's entry) with a
// ceiling on the memory one decode may take, so that a small file claiming a huge size fails
// instead of exhausting memory, and with the EXIF orientation applied, so that a phone photo
// stored sideways is shown, measured and re-encoded the way it was taken. Qt does neither by
// default (its own ceiling is 128 MB, and orientation is off).
//
// Only raster pictures are decoded, their format told from their first bytes and handed to the
// one decoder of that format: Qt left to itself picks a decoder by content among every plugin
// installed, SVG included, and an SVG's <image xlink:href="/path"> makes that decoder open the
// local file it names (a FIFO there holds it for good). A file is opened as OutsideFile opens
// it: a FIFO, a device or a link to one is never read.
class BoundedImageReader {
public:
    // The raster format whose signature starts head, as Qt names its decoder ("png", "jpeg",
    // "gif", "webp", "heif", "bmp", "tiff"); empty for anything else.
    static QByteArray rasterFormat(QByteArrayView head);

    BoundedImageReader(const QByteArray &bytes, int allocationLimitMB);
    BoundedImageReader(const QString &path, int allocationLimitMB);
    BoundedImageReader(const BoundedImageReader &) = delete;
    BoundedImageReader &operator=(const BoundedImageReader &) = delete;

    // For what the header tells before a decode: size, format, transformation, pixel format.
    // Without a device (and so with no size) when the input is no raster picture.
    QImageReader &reader() { return m_reader; }
    // The raster format of the input; empty when it is none and nothing will be decoded.
    const QByteArray &format() const { return m_format; }
    // The size the picture is shown at (an EXIF quarter turn swaps the sides), from the header
    // alone; none when it is no picture or has an empty side.
    std::optional<QSize> shownSize();

    // The picture; none when it does not decode or has an empty side.
    std::optional<QImage> read();
    // The picture brought within longestSide on its longer side: formats that can decode at a
    // smaller size (JPEG) never hold the full picture in memory, the others are scaled after.
    std::optional<QImage> readFitting(int longestSide);

private:
    void attach(QIODevice *device, int allocationLimitMB);

    QBuffer m_buffer;
    std::unique_ptr<QFile> m_file;
    QImageReader m_reader;
    QByteArray m_format;
};
