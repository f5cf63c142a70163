#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Icons taken from a built app, decoded and rendered as the one PNG size a listing keeps.
namespace ListingIconImage {

// Apple's optimised PNG: a "CgBI" chunk first, raw DEFLATE image data, premultiplied BGRA.
bool isCgBI(const QByteArray &bytes);
// 8-bit RGBA, not interlaced, at most 4096 pixels a side; none for anything else.
std::optional<QImage> decodeCgBI(const QByteArray &bytes);
// CgBI first, then Qt's decoders (PNG, WebP, JPEG).
std::optional<QImage> decodeIconImage(const QByteArray &bytes);
// The image stretched over a side × side square with its transparency kept, as PNG.
std::optional<QByteArray> renderSquarePNG(const QImage &image, int side);

} // namespace ListingIconImage
