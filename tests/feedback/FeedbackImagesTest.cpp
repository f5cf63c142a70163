#include "FeedbackTestSupport.h"

#include "feedback/FeedbackImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace FeedbackMail;
using FeedbackTest::png;

namespace {

QSize decodedSize(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read().size();
}

// A photo-like image (noise) that compresses badly as PNG.
QByteArray noisyPNG(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QTextImageFormat firstImage(const QTextDocument &document) {
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
    return {};
}

} // namespace

TEST(FeedbackImages, DefaultWidthsAndClamping) {
    const struct {
        double w, h, max, expected;
    } defaults[] = {
        {800, 400, 600, 400}, {300, 900, 600, 120}, {30, 30, 600, 60}, {1000, 500, 290, 290},
        {600, 1200, 290, 180}, {0, 100, 600, 60}, {100, 0, 600, 60}, {350, 100, 600, 350},
    };
    for (const auto &d : defaults)
        EXPECT_EQ(defaultImageWidth(d.w, d.h, d.max), d.expected) << d.w << "×" << d.h << " max " << d.max;
    const struct {
        double width, max;
        int expected;
    } clamps[] = {{59.5, 600, 60}, {1000.4, 600, 600}, {300, 40, 60}, {100.5, 600, 101}, {290, 290.7, 290}};
    for (const auto &c : clamps)
        EXPECT_EQ(clampedImageWidth(c.width, c.max), c.expected) << c.width << " max " << c.max;
}

TEST(FeedbackImages, NamesCarryTheWidth) {
    EXPECT_EQ(widthFromFileName(QStringLiteral("shot~w320.png")), 320);
    EXPECT_FALSE(widthFromFileName(QStringLiteral("shot~w320")).has_value());
    EXPECT_FALSE(widthFromFileName(QStringLiteral("shot.png")).has_value());
    EXPECT_FALSE(widthFromFileName(std::nullopt).has_value());
    EXPECT_FALSE(widthFromFileName(QStringLiteral("a~w99999999999999.png")).has_value());
    EXPECT_EQ(baseFileName(QStringLiteral("shot~w320.png")), QStringLiteral("shot"));
    EXPECT_EQ(baseFileName(QStringLiteral("image-3~w480.jpg")), QStringLiteral("image-3"));
    EXPECT_EQ(baseFileName(QString()), QStringLiteral("image"));
    EXPECT_EQ(baseFileName(std::nullopt), QStringLiteral("image"));

    const ImageAttachment first = makeImageAttachment(png(800, 400), QStringLiteral("png"), 1, std::nullopt, 600);
    EXPECT_EQ(first.fileName, QStringLiteral("image-1~w400.png"));
    EXPECT_EQ(first.size, QSize(400, 200));
    const ImageAttachment again = makeImageAttachment(png(800, 400), QStringLiteral("png"), 1, std::nullopt, 600);
    EXPECT_NE(first.resourceName, again.resourceName) << "two images of one name stay apart";
    EXPECT_TRUE(first.resourceName.endsWith(QStringLiteral("/image-1~w400.png")));

    const ImageAttachment broken = makeImageAttachment(QByteArray("not an image"), QStringLiteral("png"), 2, std::nullopt, 600);
    EXPECT_EQ(broken.fileName, QStringLiteral("image-2.png"));
    EXPECT_FALSE(broken.size.has_value());
}

TEST(FeedbackImages, ResizingRebuildsTheImageUnderANewName) {
    FeedbackTest::Body body;
    body.text(QStringLiteral("a")).image(png(960, 480), 3, 600, 480);
    QTextImageFormat image = firstImage(body.document());
    EXPECT_EQ(imageFileName(image), QStringLiteral("image-3~w480.png"));
    const auto resized = resizedImageAttachment(body.document(), image, 300, false, 600);
    ASSERT_TRUE(resized.has_value());
    EXPECT_EQ(resized->fileName, QStringLiteral("image-3~w300.png"));
    EXPECT_EQ(resized->size, QSize(300, 150));
    EXPECT_NE(resized->resourceName, image.name());

    // Width 0 in the format: the name still tells it.
    image.setWidth(0);
    EXPECT_EQ(imageWidth(image), 480.0);
    const auto fromName = resizedImageAttachment(body.document(), image, 100, true, 2000);
    ASSERT_TRUE(fromName.has_value());
    EXPECT_EQ(fromName->size, QSize(480, 240));

    QTextImageFormat unknown;
    unknown.setName(QStringLiteral("feedback-image:/none/image-9~w100.png"));
    EXPECT_FALSE(resizedImageAttachment(body.document(), unknown, 100, false, 600).has_value());
}

TEST(FeedbackImages, NormalisingKeepsSmallPNGsAndShrinksLargeOnes) {
    const auto small = normalizedImage(png(300, 200));
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->fileExtension, QStringLiteral("png"));
    EXPECT_EQ(decodedSize(small->data), QSize(300, 200));

    const auto screenshot = normalizedImage(png(2880, 1800));
    ASSERT_TRUE(screenshot.has_value());
    EXPECT_EQ(screenshot->fileExtension, QStringLiteral("png"));
    EXPECT_EQ(decodedSize(screenshot->data), QSize(2400, 1500));

    const auto photo = normalizedImage(noisyPNG(1400, 1000));
    ASSERT_TRUE(photo.has_value());
    EXPECT_EQ(photo->fileExtension, QStringLiteral("jpg")) << "a PNG over 3 MiB becomes JPEG";
    EXPECT_LE(photo->data.size(), largestPNGBytes);

    EXPECT_FALSE(normalizedImage(QByteArray("%PDF-1.4")).has_value());
    EXPECT_FALSE(normalizedImage(QByteArray()).has_value());
}

TEST(FeedbackImages, EmbeddedImagesListOnlyImagesWithBytes) {
    FeedbackTest::Body body;
    body.text(QStringLiteral("one ")).image(png(100, 50), 1).text(QStringLiteral(" two ")).image(png(60, 60), 2);
    // An image whose bytes the document does not hold, and a local file named by pasted text.
    QTextImageFormat orphan;
    orphan.setName(QStringLiteral("feedback-image:/gone/image-3~w100.png"));
    QTextCursor cursor(&body.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(orphan);
    QTextImageFormat local;
    local.setName(QStringLiteral("file:///etc/hostname"));
    cursor.insertImage(local);
    const QList<EmbeddedImage> images = embeddedImages(body.document());
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images.at(0).position, 4);
    EXPECT_EQ(images.at(0).fileExtension, QStringLiteral("png"));
    EXPECT_EQ(images.at(1).position, 10);

    FeedbackDocument copy;
    copy.append(body.document());
    copy.dropUnregisteredImages();
    EXPECT_EQ(embeddedImages(copy).size(), 2);
    EXPECT_EQ(copy.toPlainText().count(QChar::ObjectReplacementCharacter), 2) << "images without bytes are taken out";

    // A "data:" image of pasted HTML is read from the text itself.
    const QString dataURL = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(10, 10).toBase64());
    EXPECT_EQ(imageBytes(copy, dataURL), png(10, 10));
    EXPECT_FALSE(imageBytes(copy, QStringLiteral("data:text/html;base64,PGI+")).has_value());
}

TEST(FeedbackImages, AttributesWithoutAttachmentKeepTheTextAttributes) {
    QTextImageFormat image;
    image.setName(QStringLiteral("feedback-image:/x/image-1~w100.png"));
    image.setWidth(100);
    image.setFontWeight(QFont::Bold);
    image.setFontUnderline(true);
    const QTextCharFormat text = attributesWithoutAttachment(image);
    EXPECT_FALSE(text.isImageFormat());
    EXPECT_FALSE(text.hasProperty(QTextFormat::ImageName));
    EXPECT_FALSE(text.hasProperty(QTextFormat::ImageWidth));
    EXPECT_EQ(text.fontWeight(), QFont::Bold);
    EXPECT_TRUE(text.fontUnderline());
}
