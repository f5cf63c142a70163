#include "storeimages/ImageFit.h"

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_ARGB32) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

QString saved(const QTemporaryDir &dir, const QString &name, const QImage &image, const char *format,
              QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone) {
    const QString path = dir.filePath(name);
    QImageWriter writer(path, format);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return path;
}

} // namespace

TEST(ImageFitRead, ReadsSizeAlphaAndTypeOfRealFiles) {
    QTemporaryDir dir;
    QImage translucent = filled(40, 30, Qt::red);
    translucent.setPixelColor(5, 5, QColor(0, 0, 255, 100));
    const struct {
        const char *what;
        QString path;
        ImageFitInfo expected;
    } cases[] = {
        {"opaque png with alpha channel",
         saved(dir, "opaque.png", filled(40, 30, Qt::red), "png"),
         {{40, 30}, true, false, true, 0}},
        {"translucent png", saved(dir, "clear.png", translucent, "png"), {{40, 30}, true, true, true, 0}},
        {"png without alpha",
         saved(dir, "rgb.png", filled(40, 30, Qt::red, QImage::Format_RGB32), "png"),
         {{40, 30}, false, false, true, 0}},
        {"jpeg",
         saved(dir, "photo.jpg", filled(40, 30, Qt::red, QImage::Format_RGB32), "jpeg"),
         {{40, 30}, false, false, false, 0}},
        // A phone photo stored sideways with an EXIF turn is measured the way it is shown.
        {"turned jpeg",
         saved(dir, "turned.jpg", filled(40, 30, Qt::red, QImage::Format_RGB32), "jpeg",
               QImageIOHandler::TransformationRotate90),
         {{30, 40}, false, false, false, 0}},
    };
    for (const auto &c : cases) {
        std::optional<ImageFitInfo> info = ImageFitInfo::read(c.path);
        ASSERT_TRUE(info) << c.what;
        EXPECT_GT(info->fileSize, 0) << c.what;
        info->fileSize = 0;
        EXPECT_EQ(*info, c.expected) << c.what;
    }
}

TEST(ImageFitRead, NonPicturesAndMissingFilesReadAsNone) {
    QTemporaryDir dir;
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    EXPECT_FALSE(ImageFitInfo::read(text.fileName()));
    EXPECT_FALSE(ImageFitInfo::read(dir.filePath("missing.png")));
    EXPECT_FALSE(ImageFit::loadImage(text.fileName()));
    EXPECT_EQ(ImageFit::fileSize(dir.filePath("missing.png")), 0);
}

TEST(ImageFitRead, LoadingAppliesTheExifTurn) {
    QTemporaryDir dir;
    const std::optional<QImage> image =
        ImageFit::loadImage(saved(dir, "turned.jpg", filled(40, 30, Qt::red, QImage::Format_RGB32), "jpeg",
                                  QImageIOHandler::TransformationRotate90));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(30, 40));
}

TEST(ImageFitRender, TranslucencyAndEdgeColour) {
    EXPECT_FALSE(ImageFit::hasTranslucentPixels(filled(8, 8, Qt::red, QImage::Format_RGB32)));
    EXPECT_FALSE(ImageFit::hasTranslucentPixels(filled(8, 8, Qt::red)));
    QImage oneClear = filled(8, 8, Qt::red);
    oneClear.setPixelColor(7, 7, QColor(255, 0, 0, 254));
    EXPECT_TRUE(ImageFit::hasTranslucentPixels(oneClear));

    EXPECT_EQ(ImageFit::edgeColor(filled(64, 64, Qt::transparent)), QColor(Qt::white));
    QImage framed = filled(64, 64, QColor(0, 0, 255));
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 56; ++x)
            framed.setPixelColor(x, y, Qt::red);
    const QColor edge = ImageFit::edgeColor(framed);
    EXPECT_EQ(edge.red(), 0);
    EXPECT_EQ(edge.blue(), 255);
    // A half-transparent border counts by its colour, not darkened by its alpha.
    EXPECT_EQ(ImageFit::edgeColor(filled(64, 64, QColor(0, 255, 0, 128))).green(), 255);
}

TEST(ImageFitRender, DrawsBackgroundAndPictureWhereThePlacementSays) {
    const QImage red = filled(100, 50, Qt::red);
    const struct {
        const char *what;
        ImageFitJob job;
        QPoint probe;
        QColor expected;
    } cases[] = {
        {"fit margin black",
         {{200, 200},
          ImageFitMode::fit(),
          ImageFitBackground::of(ImageFitBackground::Kind::black),
          false,
          ImageFitFormat::png},
         {100, 10},
         Qt::black},
        {"fit picture",
         {{200, 200},
          ImageFitMode::fit(),
          ImageFitBackground::of(ImageFitBackground::Kind::black),
          false,
          ImageFitFormat::png},
         {100, 100},
         Qt::red},
        {"custom",
         {{200, 200}, ImageFitMode::fit(), ImageFitBackground::custom(0, 1, 0), false, ImageFitFormat::png},
         {100, 190},
         Qt::green},
        {"transparent without alpha is white",
         {{200, 200},
          ImageFitMode::fit(),
          ImageFitBackground::of(ImageFitBackground::Kind::transparent),
          false,
          ImageFitFormat::png},
         {100, 10},
         Qt::white},
        {"transparent kept",
         {{200, 200},
          ImageFitMode::fit(),
          ImageFitBackground::of(ImageFitBackground::Kind::transparent),
          true,
          ImageFitFormat::png},
         {100, 10},
         QColor(0, 0, 0, 0)},
        {"edge",
         {{200, 200},
          ImageFitMode::fit(),
          ImageFitBackground::of(ImageFitBackground::Kind::edge),
          false,
          ImageFitFormat::png},
         {100, 10},
         Qt::red},
        {"fill covers",
         {{200, 200},
          ImageFitMode::fill(),
          ImageFitBackground::of(ImageFitBackground::Kind::black),
          false,
          ImageFitFormat::png},
         {2, 2},
         Qt::red},
    };
    for (const auto &c : cases) {
        const std::optional<QImage> out = ImageFit::render(red, c.job);
        ASSERT_TRUE(out) << c.what;
        EXPECT_EQ(out->size(), QSize(200, 200)) << c.what;
        EXPECT_EQ(out->hasAlphaChannel(), c.job.keepsAlpha) << c.what;
        EXPECT_EQ(out->pixelColor(c.probe), c.expected) << c.what;
    }
    EXPECT_FALSE(ImageFit::render(red, {{0, 10}, ImageFitMode::fit(), {}, false, ImageFitFormat::png}));
    EXPECT_FALSE(ImageFit::render(QImage(), {{10, 10}, ImageFitMode::fit(), {}, false, ImageFitFormat::png}));
}

TEST(ImageFitRender, TranslucentPixelsAreFlattenedOntoTheBackground) {
    const QImage halfClear = filled(10, 10, QColor(0, 0, 0, 0));
    const std::optional<QImage> out =
        ImageFit::render(halfClear, {{10, 10},
                                     ImageFitMode::fill(),
                                     ImageFitBackground::of(ImageFitBackground::Kind::white),
                                     false,
                                     ImageFitFormat::jpeg});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->pixelColor(5, 5), QColor(Qt::white));
}

TEST(ImageFitWrite, WritesPngAndJpegAndFailsWithTheFileName) {
    QTemporaryDir dir;
    const QImage picture = filled(30, 20, Qt::blue, QImage::Format_RGB32);
    ImageFit::write(picture, ImageFitFormat::png, dir.filePath("out.png"));
    ImageFit::write(picture, ImageFitFormat::jpeg, dir.filePath("out.jpg"));
    const std::optional<ImageFitInfo> png = ImageFitInfo::read(dir.filePath("out.png"));
    const std::optional<ImageFitInfo> jpeg = ImageFitInfo::read(dir.filePath("out.jpg"));
    ASSERT_TRUE(png && jpeg);
    EXPECT_TRUE(png->isPNG);
    EXPECT_FALSE(jpeg->isPNG);
    EXPECT_EQ(jpeg->size, (PixelSize{30, 20}));

    try {
        ImageFit::write(picture, ImageFitFormat::png, dir.filePath("no-such-folder/out.png"));
        FAIL() << "writing into a missing folder succeeded";
    } catch (const ImageFitError &error) {
        EXPECT_EQ(error.kind(), ImageFitError::Kind::failed);
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("out.png: ")));
    }
}
