// The App Store screenshots' compare window over 40 languages of ten shots each (and a tenth of
// the languages), the shots local files of a phone's full size, on a screen of 1920 × 1080:
// opening the window with every language's shots and stepping to the next position, each until
// every picture it asked for has arrived and been painted.
#include "ScreenBench.h"

#include "releaseeditor/views/StoreShotCompareWindow.h"
#include "storeimages/StorePreviewImages.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// One phone-sized screenshot, written once and copied for every language and position.
QByteArray screenshotPng() {
    QImage image(1290, 2796, QImage::Format_RGB32);
    image.fill(QColor(0x2f, 0x6f, 0x4e));
    QPainter painter(&image);
    painter.fillRect(QRect(90, 400, 1110, 1600), QColor(0xf4, 0xf1, 0xe8));
    painter.setPen(QColor(0x1c, 0x1c, 0x1c));
    painter.setFont(QFont(QStringLiteral("Sans"), 80));
    painter.drawText(QRect(90, 2100, 1110, 400), Qt::AlignCenter, QStringLiteral("Sprout Garden"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void compare(int languages, const QByteArray &png) {
    QTemporaryDir dir;
    QList<StoreShotCompareColumn> columns;
    for (int l = 0; l < languages; ++l) {
        StoreShotCompareColumn column;
        column.locale = QStringLiteral("x-%1").arg(l);
        column.name = QStringLiteral("언어 %1").arg(l);
        for (int s = 0; s < 10; ++s) {
            const QString path = dir.filePath(QStringLiteral("%1-%2.png").arg(l).arg(s));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) file.write(png);
            StoreShotEntry shot;
            shot.key = path;
            shot.imageURL = QUrl::fromLocalFile(path);
            shot.largeURL = shot.imageURL;
            shot.fileName = QStringLiteral("%1.png").arg(s);
            shot.state = StoreShotEntry::State::staged;
            column.shots << shot;
        }
        columns << column;
    }
    QWidget anchor;
    anchor.resize(1280, 860);
    anchor.show();
    FreezeProbe::settle();
    const int size = languages * 10;
    // Every round loads the pictures anew, as the first opening does.
    std::unique_ptr<StorePreviewImages> images;
    int arrived = 0;
    const auto fresh = [&](int) {
        // The window that goes holds the loader: it goes first.
        StoreShotCompareWindow::dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        images = std::make_unique<StorePreviewImages>();
        QObject::connect(images.get(), &StorePreviewImages::loaded, [&arrived] { ++arrived; });
        arrived = 0;
    };
    const auto open = [&](int) {
        StoreShotCompareWindow *window = StoreShotCompareWindow::open(
            &anchor, 0, columns.first().locale, [](int, const std::optional<QString> &) {}, *images);
        window->setColumns(columns, 1290.0 / 2796.0);
    };
    // Until every picture the window asked for has arrived and been painted.
    const auto shown = [&] {
        const StoreShotCompareWindow *window = StoreShotCompareWindow::current();
        return window && arrived >= window->pictureRequests();
    };
    ScreenBench::measure(QStringLiteral("App Store compare window"), QStringLiteral("open"), size,
                         ScreenBench::Action(open, shown).before(fresh));
    ScreenBench::measure(QStringLiteral("App Store compare window"), QStringLiteral("next position"), size,
                         ScreenBench::Action([](int) { StoreShotCompareWindow::current()->showNext(); }, shown));
    StoreShotCompareWindow::dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        const QByteArray png = screenshotPng();
        for (const int languages : {4, 40})
            compare(languages, png);
    }, QSize(1920, 1080));
}
