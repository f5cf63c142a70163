#include "inspection/ListingIconImage.h"

#include "support/inspection/TestZipWriter.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray cgbiBigEndian(uint32_t value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

QByteArray cgbiChunk(const char *type, const QByteArray &data, std::optional<uint32_t> claimedLength = {}) {
    return cgbiBigEndian(claimedLength.value_or(uint32_t(data.size()))) + QByteArray(type, 4) + data + QByteArray(4, '\0');
}

// Raw DEFLATE as Apple's tool writes it, or the standard zlib stream of an ordinary PNG.
QByteArray compressed(const QByteArray &data, bool raw) {
    return raw ? TestZipWriter::rawDeflate(data) : qCompress(data).mid(4);
}

QByteArray ihdr(uint32_t width, uint32_t height, char depth = 8, char colour = 6, char interlace = 0) {
    return cgbiBigEndian(width) + cgbiBigEndian(height) + QByteArray(1, depth) + QByteArray(1, colour) + QByteArray(2, '\0') +
           QByteArray(1, interlace);
}

// Rows of BGRA pixels, each row led by its filter byte.
QByteArray filteredRows(uint32_t width, uint32_t height, char filter, const QByteArray &pixel) {
    QByteArray rows;
    for (uint32_t y = 0; y < height; ++y) {
        rows.append(filter);
        for (uint32_t x = 0; x < width; ++x)
            rows.append(pixel);
    }
    return rows;
}

QByteArray cgbi(const QByteArray &header, const QList<QByteArray> &idats, const QByteArray &tail = {}) {
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    file += cgbiChunk("CgBI", QByteArray(4, '\0'));
    file += cgbiChunk("IHDR", header);
    for (const QByteArray &part : idats)
        file += cgbiChunk("IDAT", part);
    file += cgbiChunk("IEND", {});
    return file + tail;
}

QByteArray standardPNG(const QImage &image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

const QByteArray bgraPixel("\x10\x20\x30\x80", 4);

} // namespace

TEST(ListingIconImage, RecognisesCgBIOnlyWithEnoughBytes) {
    QByteArray sixteen(16, '\0');
    sixteen.replace(12, 4, "CgBI");
    EXPECT_FALSE(ListingIconImage::isCgBI(sixteen));
    EXPECT_TRUE(ListingIconImage::isCgBI(sixteen + '\0'));
    QImage plain(4, 4, QImage::Format_ARGB32);
    plain.fill(Qt::red);
    EXPECT_FALSE(ListingIconImage::isCgBI(standardPNG(plain)));
}

TEST(ListingIconImage, DecodesCgBISwappingBlueAndRedAndKeepingPremultipliedAlpha) {
    const QByteArray rows = compressed(filteredRows(3, 2, 0, bgraPixel), true);
    // Three IDAT chunks join; an IDAT after IEND is ignored.
    const QByteArray file = cgbi(ihdr(3, 2), {rows.left(5), rows.mid(5, 7), rows.mid(12)}, cgbiChunk("IDAT", "junk"));
    const std::optional<QImage> image = ListingIconImage::decodeCgBI(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(3, 2));
    EXPECT_EQ(image->format(), QImage::Format_RGBA8888_Premultiplied);
    const uchar *pixel = image->constScanLine(1) + 8;
    EXPECT_EQ(pixel[0], 0x30);
    EXPECT_EQ(pixel[1], 0x20);
    EXPECT_EQ(pixel[2], 0x10);
    EXPECT_EQ(pixel[3], 0x80);
}

TEST(ListingIconImage, UndoesEveryRowFilter) {
    // Every filter over a constant picture: the filtered bytes are the differences to the
    // predictor, which the decoder must add back.
    const uint32_t width = 2;
    QByteArray rows;
    const uchar value[4] = {10, 20, 30, 255};
    for (char filter = 0; filter <= 4; ++filter) {
        rows.append(filter);
        for (uint32_t x = 0; x < width; ++x) {
            for (int i = 0; i < 4; ++i) {
                const int a = x > 0 ? value[i] : 0;
                const int b = filter > 0 ? value[i] : 0; // the row above holds the same picture
                const int c = x > 0 && filter > 0 ? value[i] : 0;
                int predicted = 0;
                if (filter == 1) predicted = a;
                if (filter == 2) predicted = b;
                if (filter == 3) predicted = (a + b) / 2;
                if (filter == 4) {
                    const int p = a + b - c;
                    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                }
                rows.append(char(uchar(value[i] - predicted)));
            }
        }
    }
    const std::optional<QImage> image = ListingIconImage::decodeCgBI(cgbi(ihdr(width, 5), {compressed(rows, true)}));
    ASSERT_TRUE(image);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < int(width); ++x) {
            const uchar *p = image->constScanLine(y) + 4 * x;
            EXPECT_EQ(p[0], 30) << "row " << y;
            EXPECT_EQ(p[2], 10) << "row " << y;
        }
}

TEST(ListingIconImage, RefusesMalformedCgBI) {
    const QByteArray rows = compressed(filteredRows(2, 2, 0, bgraPixel), true);
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"colour type 2", cgbi(ihdr(2, 2, 8, 2), {rows})},
        {"16-bit", cgbi(ihdr(2, 2, 16), {rows})},
        {"interlaced", cgbi(ihdr(2, 2, 8, 6, 1), {rows})},
        {"zlib wrapper", cgbi(ihdr(2, 2), {compressed(filteredRows(2, 2, 0, bgraPixel), false)})},
        {"width 0", cgbi(ihdr(0, 2), {rows})},
        {"width 4097", cgbi(ihdr(4097, 1), {rows})},
        {"short data", cgbi(ihdr(2, 3), {rows})},
        {"filter 5", cgbi(ihdr(2, 2), {compressed(filteredRows(2, 2, 5, bgraPixel), true)})},
        {"no IHDR", QByteArray("\x89PNG\r\n\x1a\n", 8) + cgbiChunk("CgBI", QByteArray(4, '\0')) + cgbiChunk("IDAT", rows)},
        {"length past the end", QByteArray("\x89PNG\r\n\x1a\n", 8) + cgbiChunk("CgBI", QByteArray(4, '\0')) +
                                    cgbiChunk("IHDR", ihdr(2, 2), 0xfffffff0u)},
        {"too short", QByteArray(15, 'x')},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ListingIconImage::decodeCgBI(c.file)) << c.what;
}

TEST(ListingIconImage, ExtraInflatedBytesAreIgnoredAndTheLargestSideDecodes) {
    QByteArray rows = filteredRows(2, 2, 0, bgraPixel) + QByteArray(100, '\x7f');
    EXPECT_TRUE(ListingIconImage::decodeCgBI(cgbi(ihdr(2, 2), {compressed(rows, true)})));
    const QByteArray wide = compressed(filteredRows(4096, 1, 0, bgraPixel), true);
    const std::optional<QImage> image = ListingIconImage::decodeCgBI(cgbi(ihdr(4096, 1), {wide}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 4096);
}

TEST(ListingIconImage, OrdinaryImagesGoToQtAndRenderAsStretchedSquares) {
    QImage wide(200, 100, QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            wide.setPixelColor(x, y, Qt::blue);
    const std::optional<QImage> decoded = ListingIconImage::decodeIconImage(standardPNG(wide));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), QSize(200, 100));
    EXPECT_FALSE(ListingIconImage::decodeIconImage("not an image"));

    const std::optional<QByteArray> png = ListingIconImage::renderSquarePNG(*decoded, 120);
    ASSERT_TRUE(png);
    QImage square;
    ASSERT_TRUE(square.loadFromData(*png, "PNG"));
    EXPECT_EQ(square.size(), QSize(120, 120));
    EXPECT_EQ(square.pixelColor(10, 110), QColor(Qt::blue)); // the left half stretched down
    EXPECT_EQ(square.pixelColor(110, 10).alpha(), 0);        // transparency kept
    EXPECT_FALSE(ListingIconImage::renderSquarePNG(QImage(), 120));

    // A CgBI the own decoder refuses still reaches Qt's decoder, which cannot read it either.
    const QByteArray interlaced = cgbi(ihdr(2, 2, 8, 6, 1), {compressed(filteredRows(2, 2, 0, bgraPixel), true)});
    EXPECT_FALSE(ListingIconImage::decodeIconImage(interlaced));
}
