#include "platform/QRCodeRenderer.h"

#include "base/TextRules.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <qrencode.h>

#include <memory>

namespace QRCodeRenderer {

namespace {

// libqrencode gives the bare symbol; the generator this mirrors adds one module of white around
// it, and our frame adds three more, which makes the four-module quiet zone readers expect.
constexpr int generatorMargin = 1;
constexpr int frameModules = 3;

QString errorText(RenderError::Kind kind) {
    switch (kind) {
    case RenderError::Kind::emptyContent:
        return QCoreApplication::translate("QRCodeRenderer", "QR 코드로 만들 내용이 비어 있습니다.");
    case RenderError::Kind::filterUnavailable:
        return QCoreApplication::translate("QRCodeRenderer", "QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.");
    case RenderError::Kind::imageFailed:
        return QCoreApplication::translate("QRCodeRenderer",
                                           "QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.");
    case RenderError::Kind::pngEncodingFailed:
        return QCoreApplication::translate("QRCodeRenderer", "QR 코드를 PNG 로 저장하지 못했습니다.");
    }
    return {};
}

QRecLevel level(const QString &requested) {
    const QString normalized = TextRules::trimmed(requested).toUpper();
    if (normalized == QLatin1String("L"))
        return QR_ECLEVEL_L;
    if (normalized == QLatin1String("Q"))
        return QR_ECLEVEL_Q;
    if (normalized == QLatin1String("H"))
        return QR_ECLEVEL_H;
    return QR_ECLEVEL_M;
}

struct CodeDeleter {
    void operator()(QRcode *code) const { QRcode_free(code); }
};
using Code = std::unique_ptr<QRcode, CodeDeleter>;

Code encode(const QString &text, const QString &correctionLevel) {
    const QByteArray bytes = text.toUtf8();
    // Byte mode over the UTF-8 bytes, version chosen by the encoder; null when it does not fit.
    return Code(QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()),
                                  0, level(correctionLevel)));
}

} // namespace

RenderError::RenderError(Kind kind) : DovenrikError(errorText(kind)), m_kind(kind) {}

int generatorOutputWidth(const QString &text, const QString &correctionLevel) {
    const Code code = encode(text, correctionLevel);
    return code ? code->width + 2 * generatorMargin : 0;
}

QByteArray pngData(const QString &text, int minimumSize, const QString &correctionLevel) {
    if (text.isEmpty())
        throw RenderError(RenderError::Kind::emptyContent);
    const Code code = encode(text, correctionLevel);
    if (!code || code->width <= 0)
        throw RenderError(RenderError::Kind::imageFailed);

    const int modules = code->width;
    const int outputWidth = modules + 2 * generatorMargin;
    const int wanted = std::max(1, minimumSize);
    const int framed = outputWidth + 2 * frameModules;
    const int scale = std::max(1, (wanted + framed - 1) / framed);
    const int side = framed * scale;

    QImage image(side, side, QImage::Format_Grayscale8);
    if (image.isNull())
        throw RenderError(RenderError::Kind::imageFailed);
    image.fill(255);
    const int offset = (frameModules + generatorMargin) * scale;
    for (int y = 0; y < modules; ++y) {
        const unsigned char *row = code->data + static_cast<qsizetype>(y) * modules;
        for (int x = 0; x < modules; ++x) {
            if (!(row[x] & 1))
                continue;
            // Nearest-neighbour: each module becomes a crisp scale × scale square.
            for (int dy = 0; dy < scale; ++dy) {
                uchar *line = image.scanLine(offset + y * scale + dy);
                std::fill_n(line + offset + x * scale, scale, uchar(0));
            }
        }
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw RenderError(RenderError::Kind::pngEncodingFailed);
    return png;
}

} // namespace QRCodeRenderer
