#include "platform/QRCodeRenderer.h"

#include "support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QImage render(const QString &text, int size, const QString &level) {
    return QImage::fromData(QRCodeRenderer::pngData(text, size, level), "PNG");
}

// Decodes with a real QR reader, as a phone camera would.
QString decode(const QByteArray &png) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    TestSupport::writeFile(path, png);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}
} // namespace

TEST(QRCodeRenderer, SizesFollowTheScaleAndFrameRule) {
    const QString url = QStringLiteral("https://example.com/ota/MyApp_1.2.0_42.install.html");
    for (const int requested : {512, 0, 1, 300}) {
        const int output = QRCodeRenderer::generatorOutputWidth(url, QStringLiteral("M"));
        ASSERT_GT(output, 0);
        const int scale = std::max(1, (std::max(1, requested) + output + 5) / (output + 6));
        const QImage image = render(url, requested, QStringLiteral("M"));
        EXPECT_EQ(image.width(), (output + 6) * scale) << requested;
        EXPECT_EQ(image.height(), image.width());
        EXPECT_GE(image.width(), requested);
        // A white border of 3 × scale (plus the generator's own module) on every side.
        const int border = 4 * scale;
        for (int i = 0; i < image.width(); ++i) {
            EXPECT_EQ(qGray(image.pixel(i, border - 1)), 255);
            EXPECT_EQ(qGray(image.pixel(border - 1, i)), 255);
            EXPECT_EQ(qGray(image.pixel(i, image.height() - border)), 255);
        }
    }
}

TEST(QRCodeRenderer, AScannerReadsTheCode) {
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    for (const QString &text : {QStringLiteral("https://example.com/a?b=1&c=한글"), QStringLiteral(" ")})
        EXPECT_EQ(decode(QRCodeRenderer::pngData(text, 512, QStringLiteral("M"))), text.trimmed().isEmpty() ? QString() : text);
}

TEST(QRCodeRenderer, LevelsAndErrors) {
    const QString text = QStringLiteral("level check");
    EXPECT_EQ(QRCodeRenderer::generatorOutputWidth(text, QStringLiteral("h ")),
              QRCodeRenderer::generatorOutputWidth(text, QStringLiteral("H")));
    EXPECT_EQ(render(text, 0, QStringLiteral("X")), render(text, 0, QStringLiteral("M")));
    EXPECT_EQ(render(text, 0, QString()), render(text, 0, QStringLiteral("M")));

    try {
        QRCodeRenderer::pngData(QString(), 512, QStringLiteral("M"));
        FAIL() << "empty content accepted";
    } catch (const QRCodeRenderer::RenderError &e) {
        EXPECT_EQ(e.kind(), QRCodeRenderer::RenderError::Kind::emptyContent);
        EXPECT_EQ(e.message(), QStringLiteral("QR 코드로 만들 내용이 비어 있습니다."));
    }
    // Too long for "H" but within "L": the callers' retry works.
    const QString longText(2500, u'a');
    EXPECT_THROW(QRCodeRenderer::pngData(longText, 512, QStringLiteral("H")), QRCodeRenderer::RenderError);
    EXPECT_NO_THROW(QRCodeRenderer::pngData(longText, 512, QStringLiteral("L")));
}
