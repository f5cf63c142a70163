#include "storeimages/StoreImageFileAspect.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StorePreviewImage.h"
#include "support/TestSupport.h"
#include "support/web/FakeWebServer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
QImage opaque(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

QString savedJPEG(const QString &path, const QImage &image, QImageIOHandler::Transformations turn) {
    QImageWriter writer(path, "jpeg");
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return path;
}

QByteArray pngBytes(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Serves a 300×100 picture at /shot.png and an error page everywhere else, counting requests.
struct PictureHost {
    FakeWebServer server{[](const FakeWebServer::Request &request) {
        if (request.url.path() == QLatin1String("/shot.png"))
            return FakeWebServer::Reply{200, pngBytes(opaque(300, 100)), "image/png", {}, false};
        return FakeWebServer::Reply{404, "<html><body>Not Found</body></html>", "text/html", {}, false};
    }};
    QUrl url(const QString &path) const { return QUrl(server.url(path)); }
    int requestsTo(const QString &path) const {
        int n = 0;
        for (const FakeWebServer::Request &r : server.requests()) n += r.url.path() == path;
        return n;
    }
};
} // namespace

TEST(StoreImageFileAspect, readsTheHeaderWithTheQuarterTurnApplied) {
    QTemporaryDir dir;
    const QImage picture = opaque(40, 30); // stored 4:3, a phone photo held upright
    EXPECT_DOUBLE_EQ(*StoreImageFileAspect::load(savedJPEG(dir.filePath(QStringLiteral("upright.jpg")), picture,
                                                           QImageIOHandler::TransformationRotate90)),
                     30.0 / 40.0);
    EXPECT_DOUBLE_EQ(*StoreImageFileAspect::load(savedJPEG(dir.filePath(QStringLiteral("flat.jpg")), picture,
                                                           QImageIOHandler::TransformationNone)),
                     40.0 / 30.0);
}

TEST(StoreImageFileAspect, keepsTheFirstReadButNoFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    TestSupport::writeFile(path, "not a picture");
    EXPECT_FALSE(StoreImageFileAspect::load(path));
    TestSupport::writeFile(path, pngBytes(opaque(200, 100)));
    EXPECT_DOUBLE_EQ(*StoreImageFileAspect::load(path), 2.0);
    // Replaced in place: the first value stays for the life of the process.
    TestSupport::writeFile(path, pngBytes(opaque(100, 200)));
    EXPECT_DOUBLE_EQ(*StoreImageFileAspect::load(path), 2.0);
    EXPECT_FALSE(StoreImageFileAspect::load(dir.filePath(QStringLiteral("missing.png"))));
}

TEST(StorePreviewImages, noAddressLoadsNothing) {
    StorePreviewImages images;
    QSignalSpy loaded(&images, &StorePreviewImages::loaded);
    images.load(QUrl());
    EXPECT_FALSE(images.aspect(QUrl()));
    EXPECT_FALSE(images.isLoading(QUrl()));
    EXPECT_EQ(loaded.count(), 0);
}

TEST(StorePreviewImages, aLocalFileHasItsShapeBeforeItsPixelsAndLoadsOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.png"));
    TestSupport::writeFile(path, pngBytes(opaque(100, 400)));
    const QUrl url = QUrl::fromLocalFile(path);
    StorePreviewImages images;
    QSignalSpy loaded(&images, &StorePreviewImages::loaded);
    EXPECT_DOUBLE_EQ(*images.aspect(url), 0.25);
    EXPECT_FALSE(images.image(url));
    images.load(url);
    images.load(url); // a second view of the same file while the first load runs
    // A worker that finished before the load looked at it hands the picture over at once.
    EXPECT_TRUE(images.isLoading(url) || loaded.count() == 1);
    ASSERT_TRUE(loaded.count() == 1 || loaded.wait(5000));
    EXPECT_FALSE(images.isLoading(url));
    ASSERT_TRUE(images.image(url));
    EXPECT_EQ(images.image(url)->size(), QSize(100, 400));
    images.load(url); // here already
    EXPECT_FALSE(images.isLoading(url));
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.count(), 1);
}

// One screenshot staged for several languages is a copy at an address of its own for each: its
// pixels are decoded once and shared, from the files and from the web alike, while other bytes
// are a picture of their own.
TEST(StorePreviewImages, theSameBytesAtManyAddressesAreDecodedOnce) {
    PictureHost host;
    QTemporaryDir dir;
    QList<QUrl> copies;
    for (int i = 0; i < 6; ++i) {
        const QString path = dir.filePath(QStringLiteral("%1/shot.png").arg(i));
        QDir().mkpath(QFileInfo(path).path());
        TestSupport::writeFile(path, pngBytes(opaque(300, 100)));
        copies << QUrl::fromLocalFile(path);
    }
    const QString other = dir.filePath(QStringLiteral("other.png"));
    TestSupport::writeFile(other, pngBytes(opaque(100, 300)));
    StorePreviewImages images;
    for (const QUrl &url : copies.mid(0, 5)) images.load(url); // a language's tiles coming on screen at once
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return std::none_of(copies.cbegin(), copies.cbegin() + 5, [&](const QUrl &url) { return images.isLoading(url); });
    }));
    const QList<QUrl> later{copies.last(), host.url(QStringLiteral("/shot.png")), QUrl::fromLocalFile(other)};
    for (const QUrl &url : later) images.load(url);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return std::none_of(later.cbegin(), later.cend(), [&](const QUrl &url) { return images.isLoading(url); });
    }));
    ASSERT_TRUE(images.image(copies.first()));
    const qint64 decoded = images.image(copies.first())->cacheKey();
    for (const QUrl &url : copies + QList<QUrl>{host.url(QStringLiteral("/shot.png"))}) {
        ASSERT_TRUE(images.image(url)) << url.toString().toStdString();
        EXPECT_EQ(images.image(url)->cacheKey(), decoded) << url.toString().toStdString();
    }
    ASSERT_TRUE(images.image(QUrl::fromLocalFile(other)));
    EXPECT_NE(images.image(QUrl::fromLocalFile(other))->cacheKey(), decoded);
    EXPECT_EQ(images.image(QUrl::fromLocalFile(other))->size(), QSize(100, 300));
}

TEST(StorePreviewImages, aRemotePictureTakesItsOwnShapeOnceLoaded) {
    PictureHost host;
    const QUrl url = host.url(QStringLiteral("/shot.png"));
    StorePreviewImages images;
    QSignalSpy loaded(&images, &StorePreviewImages::loaded);
    EXPECT_FALSE(images.aspect(url)); // the caller's own shape until it arrives
    images.load(url);
    images.load(url);
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_DOUBLE_EQ(*images.aspect(url), 3.0);
    EXPECT_TRUE(images.image(url));
    EXPECT_EQ(host.requestsTo(QStringLiteral("/shot.png")), 1);
}

TEST(StorePreviewImages, anErrorPageIsNoPictureAndTheNextLoadAsksAgain) {
    PictureHost host;
    const QUrl url = host.url(QStringLiteral("/gone.png"));
    StorePreviewImages images;
    images.load(url);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !images.isLoading(url); }));
    EXPECT_FALSE(images.image(url));
    EXPECT_FALSE(images.aspect(url));
    images.load(url);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !images.isLoading(url); }));
    EXPECT_EQ(host.requestsTo(QStringLiteral("/gone.png")), 2);
}

TEST(StorePreviewImages, addressesOtherThanWebAndFilesAreNotFetched) {
    StorePreviewImages images;
    for (const QString &address : {QStringLiteral("qrc:/icons/app.png"),
                                   QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes(opaque(4, 4)).toBase64()),
                                   QStringLiteral("http://example.com/shot.png")}) {
        const QUrl url(address);
        images.load(url);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !images.isLoading(url); })) << address.toStdString();
        EXPECT_FALSE(images.image(url)) << address.toStdString();
    }
}

TEST(StorePreviewImageView, takesTheCallersShapeUntilThePictureArrives) {
    PictureHost host;
    StorePreviewImages images;
    StorePreviewImage view(host.url(QStringLiteral("/shot.png")), 9.0 / 16.0, &images);
    EXPECT_DOUBLE_EQ(view.shownAspect(), 9.0 / 16.0);
    EXPECT_FALSE(view.showsImage());
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.showsImage(); }));
    EXPECT_DOUBLE_EQ(view.shownAspect(), 3.0);
    EXPECT_EQ(view.heightForWidth(300), 100);
}

TEST(StorePreviewImageView, noAddressShowsTheFillAtTheCallersShape) {
    StorePreviewImages images;
    StorePreviewImage view(QUrl(), 2.0, &images);
    view.show();
    EXPECT_DOUBLE_EQ(view.shownAspect(), 2.0);
    EXPECT_FALSE(view.showsImage());
}

// The drawing is kept between paints: it must still follow the picture's arrival, a new size and
// the rounded corners, never show an older drawing.
TEST(StorePreviewImageView, theKeptDrawingFollowsThePictureTheSizeAndTheCorners) {
    PictureHost host;
    StorePreviewImages images;
    StorePreviewImage view(host.url(QStringLiteral("/shot.png")), 3.0, &images);
    view.setCornerRadius(9);
    view.resize(300, 100);
    view.show();
    const QImage before = view.grab().toImage();
    EXPECT_NE(before.pixelColor(150, 50), QColor(Qt::darkCyan));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.showsImage(); }));
    const QImage loaded = view.grab().toImage();
    EXPECT_EQ(loaded.pixelColor(150, 50), QColor(Qt::darkCyan));
    EXPECT_NE(loaded.pixelColor(0, 0), QColor(Qt::darkCyan)); // the rounded corner is left out
    view.resize(600, 200);
    const QImage larger = view.grab().toImage();
    EXPECT_EQ(larger.size(), QSize(600, 200) * view.devicePixelRatio());
    EXPECT_EQ(larger.pixelColor(590, 190), QColor(Qt::darkCyan));
    EXPECT_NE(larger.pixelColor(599, 199), QColor(Qt::darkCyan));
}

// The rounded corners are cut with soft edges at every pixel ratio: a clip made of whole pixels
// left them stair-stepped, most of all at 200 %. Along each corner's arc some pixels blend the
// picture into the background; well inside, the picture is whole, and the very corner is left out.
TEST(StorePreviewImageView, theRoundedCornersHaveSoftEdges) {
    PictureHost host;
    StorePreviewImages images;
    StorePreviewImage view(host.url(QStringLiteral("/shot.png")), 3.0, &images);
    view.setCornerRadius(12);
    view.resize(300, 100);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.showsImage(); }));
    const QRgb picture = QColor(Qt::darkCyan).rgb();
    for (const double ratio : {1.0, 1.5, 2.0}) {
        QImage drawn(view.size() * ratio, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        view.render(&drawn);
        const QRgb background = drawn.pixel(0, 0);
        EXPECT_NE(background, picture) << ratio;
        const int reach = int(12 * ratio);
        const QRect corners[] = {{0, 0, reach, reach},
                                 {drawn.width() - reach, 0, reach, reach},
                                 {0, drawn.height() - reach, reach, reach},
                                 {drawn.width() - reach, drawn.height() - reach, reach, reach}};
        for (const QRect &corner : corners) {
            int blended = 0;
            for (int y = corner.top(); y <= corner.bottom(); ++y)
                for (int x = corner.left(); x <= corner.right(); ++x)
                    blended += drawn.pixel(x, y) != background && drawn.pixel(x, y) != picture;
            EXPECT_GT(blended, reach / 2) << "ratio " << ratio << " corner at " << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(drawn.pixel(drawn.width() / 2, drawn.height() / 2), picture) << ratio;
    }
}
