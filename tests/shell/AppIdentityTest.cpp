#include "app/AppBundleInfo.h"
#include "platform/DesktopNotifications.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

// The program's icon is its scalable drawing: asked for at a launcher's or a 2x screen's size,
// it is drawn at that size rather than a small picture enlarged.
TEST(AppIdentity, IconIsDrawnAtEverySizeItIsAskedFor) {
    const QIcon icon = AppBundleInfo::icon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 64, 128, 256, 512}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
        // The corner stays clear and the middle of the tile is drawn.
        const QImage image = pixmap.toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 8, size / 2)), 255) << size;
    }
    const QPixmap doubled = icon.pixmap(QSize(64, 64), 2.0);
    EXPECT_EQ(doubled.size(), QSize(128, 128));
}

// A notification names the desktop entry the running program goes by, so the notification
// server shows its name and icon and lists its settings.
TEST(AppIdentity, NotificationsNameTheDesktopEntryOfTheProgram) {
    const QString before = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppBundleInfo::bundleIdentifier));
    const auto request = DesktopNotifications::request(QStringLiteral("build.finished"), QStringLiteral("App"), {}, true);
    EXPECT_EQ(FreedesktopNotifications::hints(request).value(QStringLiteral("desktop-entry")).toString(),
              QString::fromLatin1(AppBundleInfo::bundleIdentifier));
    QGuiApplication::setDesktopFileName(before);
}
