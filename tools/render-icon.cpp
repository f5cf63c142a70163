// Renders the program's scalable icon into the PNG sizes of the icon theme, at build time, with
// the same renderer the program draws it with. Usage: render-icon <icon.svg> <out.png> <size>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon <icon.svg> <out.png> <size>\n");
        return 2;
    }
    bool sizeOK = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeOK);
    if (!sizeOK || size < 1 || size > 4096) {
        std::fprintf(stderr, "render-icon: not a size: %s\n", argv[3]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
