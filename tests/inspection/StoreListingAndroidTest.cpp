#include "inspection/StoreListing.h"

#include "support/TestSupport.h"
#include "support/inspection/AndroidFixtures.h"
#include "support/inspection/TestZipWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QImage decodedIcon(const std::optional<QByteArray> &png) {
    QImage image;
    if (png) image.loadFromData(*png, "PNG");
    return image;
}

} // namespace

TEST(StoreListingAndroid, ProviderFromCertificateSubject) {
    const struct {
        const char *subject;
        std::optional<QString> provider;
    } cases[] = {
        {"CN=Kim Minji, O=UNKNOWN, C=KR", QStringLiteral("Kim Minji")},
        {"CN=Someone, O=Morlenta, C=KR", QStringLiteral("Morlenta")},
        {"CN=Android Debug, O=Android, C=US", QStringLiteral("Android")},
        {"CN=Android Debug", std::nullopt},
        {"CN=android debug", QStringLiteral("android debug")},
        {"O=, CN=Park", QStringLiteral("Park")},
        {" O = \tSpaced Co\t , CN=x", QStringLiteral("Spaced Co")},
        {"CN=First, CN=Second", QStringLiteral("First")},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreListing::providerFromCertificateSubject(QString::fromUtf8(c.subject)), c.provider) << c.subject;
}

TEST(StoreListingAndroid, BadgingLocalesFromTheFirstLocalesLine) {
    const QString badging = "package: name='a.b'\n"
                            "locales: '--_--' 'de' 'en-XA' 'fr' 'de'\n"
                            "locales: 'ja'\n";
    EXPECT_EQ(StoreListing::parseBadgingLocales(badging), (QStringList{"de", "fr", "de"}));
    EXPECT_TRUE(StoreListing::parseBadgingLocales("package: name='a.b'\n").isEmpty());
}

TEST(StoreListingAndroid, IconCandidatesBestFirst) {
    const QString badging = "application-icon-160:'res/mipmap-mdpi/ic_launcher.png'\n"
                            "application-label:'x'\n"
                            "application-icon-640:'res/mipmap-xxxhdpi/ic_launcher.png'\n"
                            "application-icon-160:'res/mipmap-mdpi/second.png'\n";
    EXPECT_EQ(StoreListing::badgingIconPaths(badging),
              (QStringList{"res/mipmap-xxxhdpi/ic_launcher.png", "res/mipmap-mdpi/ic_launcher.png",
                           "res/mipmap-mdpi/second.png"}));

    const QStringList names{"res/mipmap-xxxhdpi-v4/ic_launcher_round.png",
                            "res/mipmap-anydpi-v26/ic_launcher.xml",
                            "res/mipmap-hdpi-v4/ic_launcher.png",
                            "res/drawable/ic_launcher_foreground.png",
                            "res/drawable-v24/ic_launcher.webp",
                            "res/mipmap-xxxhdpi-v4/ic_launcher.png",
                            "res/layout/ic_launcher.xml",
                            "base/res/mipmap-mdpi/ic_launcher.png"};
    EXPECT_EQ(StoreListing::scanLauncherIconEntries(names, QString()),
              (QStringList{"res/mipmap-xxxhdpi-v4/ic_launcher.png", "res/mipmap-hdpi-v4/ic_launcher.png",
                           "res/mipmap-anydpi-v26/ic_launcher.xml", "res/drawable-v24/ic_launcher.webp",
                           "res/mipmap-xxxhdpi-v4/ic_launcher_round.png"}));
    EXPECT_EQ(StoreListing::scanLauncherIconEntries(names, "base/"),
              QStringList{"base/res/mipmap-mdpi/ic_launcher.png"});
}

TEST(StoreListingAndroid, AdaptiveIconsOfRealArtifactsAreComposed) {
    const AndroidFixtures::Artifacts &a = AndroidFixtures::artifacts();
    ASSERT_TRUE(a.error.isEmpty()) << a.error.toStdString();
    const QString badging = AndroidFixtures::run("aapt2", {"dump", "badging", a.apk});
    ASSERT_TRUE(badging.contains("application-icon-")) << badging.toStdString();

    const struct {
        const char *what;
        std::optional<QByteArray> png;
    } cases[] = {
        {"apk with badging", StoreListing::launcherIcon(a.apk, false, badging)},
        {"apk by scanning", StoreListing::launcherIcon(a.apk, false, std::nullopt)},
        {"aab by scanning", StoreListing::launcherIcon(a.aab, true, std::nullopt)},
    };
    for (const auto &c : cases) {
        const QImage icon = decodedIcon(c.png);
        ASSERT_FALSE(icon.isNull()) << c.what;
        EXPECT_EQ(icon.size(), QSize(120, 120)) << c.what;
        EXPECT_EQ(icon.pixelColor(60, 60), QColor(0x2a, 0x7a, 0xe2)) << c.what;
        EXPECT_EQ(icon.pixelColor(0, 0), QColor(0x2a, 0x7a, 0xe2)) << c.what; // stretched over the square
    }
}

TEST(StoreListingAndroid, ArchivesWithoutAnIconOrUnreadableGiveNone) {
    QTemporaryDir dir;
    const QString notZip = dir.filePath("broken.apk");
    QFile file(notZip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a zip archive at all");
    file.close();
    EXPECT_FALSE(StoreListing::launcherIcon(notZip, false, std::nullopt));
    EXPECT_FALSE(StoreListing::launcherIcon(dir.filePath("missing.apk"), false, std::nullopt));
}

// A launcher icon entry holding an SVG that draws a local picture (or names a FIFO) gives no icon:
// the Android install page would otherwise publish the local picture.
TEST(StoreListingAndroid, ALauncherIconThatIsNoRasterPictureGivesNone) {
    const TestSupport::PictureBait bait;
    const QString &fifo = bait.fifo;
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray icon;
        bool shown;
    } cases[] = {
        {"SVG of a local picture", TestSupport::svgShowing(bait.secret, 96, 96), false},
        {"SVG naming a FIFO", TestSupport::svgShowing(bait.fifo, 96, 96), false},
        {"a real PNG", TestSupport::solidPng(Qt::blue, 96, 96), true},
    };
    for (const auto &c : cases) {
        TestZipWriter zip;
        zip.add(QStringLiteral("AndroidManifest.xml"), "x");
        zip.add(QStringLiteral("res/mipmap-xxxhdpi-v4/ic_launcher.png"), c.icon);
        const QString apk = dir.filePath("app.apk");
        TestSupport::writeFile(apk, zip.finish());
        std::optional<QByteArray> png;
        EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { png = StoreListing::launcherIcon(apk, false, std::nullopt); }))
            << c.name;
        EXPECT_EQ(png.has_value(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(decodedIcon(png).pixelColor(60, 60), QColor(Qt::blue)) << c.name;
        }
    }
}
