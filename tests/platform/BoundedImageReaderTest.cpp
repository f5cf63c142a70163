#include "platform/BoundedImageReader.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>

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
