#include "platform/BoundedImageReader.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

// A phone photo stored sideways decodes the way it was taken, from bytes and from a file alike.
TEST(BoundedImageReader, AppliesTheStoredOrientation) {
    const QByteArray turned = TestSupport::orientedJpeg(80, 40, 6);
    const std::optional<QImage> fromBytes = BoundedImageReader(turned, 64).read();
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->size(), QSize(40, 80));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("turned.jpg"));
    TestSupport::writeFile(path, turned);
    const std::optional<QImage> fromFile = BoundedImageReader(path, 64).read();
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->size(), QSize(40, 80));
}

// The ceiling is the caller's: a picture that needs more memory than it allows does not decode.
TEST(BoundedImageReader, RefusesAPictureAboveItsCeiling) {
    const QByteArray png = TestSupport::solidPng(QColor(10, 20, 30), 1024, 1024); // 4 MB decoded
    EXPECT_FALSE(BoundedImageReader(png, 1).read());
    EXPECT_TRUE(BoundedImageReader(png, 16).read());
    EXPECT_FALSE(BoundedImageReader(QByteArray("not a picture"), 16).read());
    EXPECT_FALSE(BoundedImageReader(QByteArray(), 16).read());
}

TEST(BoundedImageReader, FitsTheLongerSideAndKeepsTheShape) {
    const struct {
        const char *name;
        QByteArray bytes;
        int longest;
        QSize expected;
    } cases[] = {
        {"JPEG, reduced while decoding", TestSupport::orientedJpeg(400, 200, 1), 100, QSize(100, 50)},
        {"PNG, scaled after", TestSupport::solidPng(QColor(1, 2, 3), 200, 400), 100, QSize(50, 100)},
        {"already within", TestSupport::solidPng(QColor(1, 2, 3), 60, 30), 100, QSize(60, 30)},
        {"turned, then fitted", TestSupport::orientedJpeg(400, 200, 6), 100, QSize(50, 100)},
    };
    for (const auto &c : cases) {
        const std::optional<QImage> image = BoundedImageReader(c.bytes, 64).readFitting(c.longest);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->size(), c.expected) << c.name;
    }
}

// Every raster format is told from its first bytes, whatever the name says; anything else,
// SVG above all, is none.
TEST(BoundedImageReader, DecodesRasterFormatsOnly) {
    const auto encoded = [](const char *format) {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format)) << format;
        return bytes;
    };
    const struct {
        const char *format;
        const char *told;
    } rasters[] = {{"PNG", "png"}, {"JPEG", "jpeg"}, {"BMP", "bmp"}, {"TIFF", "tiff"}, {"WEBP", "webp"}};
    for (const auto &c : rasters) {
        BoundedImageReader reader(encoded(c.format), 16);
        EXPECT_EQ(reader.format(), QByteArray(c.told)) << c.format;
        const std::optional<QImage> image = reader.read();
        ASSERT_TRUE(image) << c.format;
        EXPECT_EQ(image->size(), QSize(6, 4)) << c.format;
    }
    const struct {
        const char *name;
        QByteArray head;
        const char *told;
    } heads[] = {
        {"GIF89a", "GIF89a\x01\x00", "gif"},
        {"HEIF", QByteArray("\0\0\0\x18" "ftypheic", 12), "heif"},
        {"ISO media that is no picture", QByteArray("\0\0\0\x18" "ftypisom", 12), ""},
        {"SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", ""},
        {"SVG after a declaration", "<?xml version=\"1.0\"?><svg/>", ""},
        {"gzip (svgz)", "\x1f\x8b\x08\x00", ""},
        {"a PNG cut inside its signature", "\x89PNG\r", ""},
    };
    for (const auto &c : heads)
        EXPECT_EQ(BoundedImageReader::rasterFormat(c.head), QByteArray(c.told)) << c.name;
}

// An SVG in a picture's name draws the local file its <image> names: it is never decoded, from
// bytes or from a file, and a FIFO it names is never opened.
TEST(BoundedImageReader, NeverDecodesAnSvgThatNamesALocalFile) {
    const TestSupport::PictureBait bait;
    const QString &fifo = bait.fifo;
    for (const QString &target : {bait.secret, bait.fifo}) {
        const QByteArray svg = TestSupport::svgShowing(target, 8, 8);
        const QString named = bait.dir.filePath(QStringLiteral("AppIcon60x60@2x.png"));
        TestSupport::writeFile(named, svg);
        bool decoded = true;
        QSize told;
        EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] {
            BoundedImageReader fromBytes(svg, 16);
            told = fromBytes.reader().size();
            decoded = fromBytes.read().has_value() || fromBytes.readFitting(4).has_value() ||
                      BoundedImageReader(named, 16).read().has_value();
        })) << target.toStdString();
        EXPECT_FALSE(decoded) << target.toStdString();
        EXPECT_FALSE(told.isValid()) << target.toStdString();
    }
}

// A picture's path is opened as an outside file: a FIFO or a device named .png is never read.
TEST(BoundedImageReader, NeverReadsAPathThatIsNoRegularFile) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("shot.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.filePath(QStringLiteral("zero.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString &path : {fifo, zero}) {
        bool decoded = true;
        EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { decoded = BoundedImageReader(path, 16).read().has_value(); }))
            << path.toStdString();
        EXPECT_FALSE(decoded) << path.toStdString();
    }
}

// The shown size comes from the header alone: a quarter turn swaps the sides (orientations 5 to
// 8), a half turn or a mirror does not, and bytes that are no picture have none.
TEST(BoundedImageReader, TellsTheShownSizeFromTheHeader) {
    const struct {
        const char *name;
        QByteArray bytes;
        std::optional<QSize> expected;
    } cases[] = {
        {"upright", TestSupport::orientedJpeg(80, 40, 1), QSize(80, 40)},
        {"half turn", TestSupport::orientedJpeg(80, 40, 3), QSize(80, 40)},
        {"quarter turn", TestSupport::orientedJpeg(80, 40, 6), QSize(40, 80)},
        {"mirrored quarter turn", TestSupport::orientedJpeg(80, 40, 5), QSize(40, 80)},
        {"PNG", TestSupport::solidPng(QColor(1, 2, 3), 30, 20), QSize(30, 20)},
        {"no picture", QByteArray("not a picture"), std::nullopt},
        {"nothing", QByteArray(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoundedImageReader(c.bytes, 1).shownSize(), c.expected) << c.name;
}
