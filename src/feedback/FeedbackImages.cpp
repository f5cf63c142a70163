#include "feedback/FeedbackImages.h"

#include "feedback/FeedbackRichText.h"
#include "platform/BoundedImageReader.h"
#include "platform/OutsideFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QUuid>

#include <cmath>

namespace FeedbackMail {

namespace {

const QString resourceScheme = QStringLiteral("feedback-image");
// A pasted "data:" image larger than this is not read (five normalised images fit many times).
constexpr qsizetype largestDataURL = 64LL * 1024 * 1024;

double roundHalfAway(double value) { return std::round(value); }

// The size of the image the bytes hold as it is shown (orientation applied); nothing for bytes
// that are no image or have an empty side.
std::optional<QSize> displayedSize(const QByteArray &data) {
    return BoundedImageReader(data, decodeAllocationLimitMB).shownSize();
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

// JPEG has no transparency: transparent parts become white, not black.
QImage onWhite(const QImage &image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

std::optional<QByteArray> decodeDataURL(const QString &name) {
    if (name.size() > largestDataURL)
        return std::nullopt;
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const QString header = name.mid(5, comma - 5).toLower(); // after "data:"
    const QStringList parts = header.split(QLatin1Char(';'));
    if (!parts.value(0).startsWith(QLatin1String("image/")))
        return std::nullopt;
    const QByteArray payload = name.mid(comma + 1).toLatin1();
    if (parts.contains(QLatin1String("base64"))) {
        auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromPercentEncoding(payload));
        if (!decoded)
            return std::nullopt;
        return *decoded;
    }
    return QByteArray::fromPercentEncoding(payload);
}

QString dataURLExtension(const QString &name) {
    const QString type = name.mid(5, name.indexOf(QLatin1Char(';')) - 5).toLower();
    const QString subtype = type.section(QLatin1Char('/'), 1).section(QLatin1Char(','), 0, 0);
    if (subtype == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    return subtype.isEmpty() ? QStringLiteral("png") : subtype;
}

bool isDataURL(const QString &name) { return name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive); }

QString suffixOf(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

} // namespace

QTextImageFormat ImageAttachment::format() const {
    QTextImageFormat image;
    image.setName(resourceName);
    if (size) {
        image.setWidth(size->width());
        image.setHeight(size->height());
    }
    return image;
}

std::optional<QByteArray> readImageFile(const QString &path) {
    OutsideFile::Result file = OutsideFile::read(path, largestImageFile);
    if (file.status != OutsideFile::Status::ok) return std::nullopt;
    return std::move(file.bytes);
}

std::optional<NormalizedImage> normalizedImage(const QByteArray &data) {
    const std::optional<QImage> fitted =
        BoundedImageReader(data, decodeAllocationLimitMB).readFitting(normalizedLongestSide);
    if (!fitted) return std::nullopt;
    const QImage &image = *fitted;

    const QByteArray png = encoded(image, "png");
    if (!png.isEmpty() && png.size() <= largestPNGBytes)
        return NormalizedImage{png, QStringLiteral("png")};
    const QByteArray jpeg = encoded(onWhite(image), "jpg", 80);
    if (jpeg.isEmpty())
        return std::nullopt;
    return NormalizedImage{jpeg, QStringLiteral("jpg")};
}

double defaultImageWidth(double width, double height, double maxWidth) {
    if (width <= 0 || height <= 0)
        return smallestImageWidth;
    // Never taller than 360 points by default, never wider than 400 or the room there is.
    const double a = 360.0 * width / height;
    const double b = width > largestNewImageWidth ? std::min(largestNewImageWidth, maxWidth) : std::min(width, maxWidth);
    return std::max(smallestImageWidth, roundHalfAway(std::min(a, b)));
}

int clampedImageWidth(double width, double maxWidth) {
    double w = roundHalfAway(width);
    w = std::max(w, smallestImageWidth);
    w = std::min(w, std::floor(std::max(maxWidth, smallestImageWidth)));
    return int(w);
}

ImageAttachment makeImageAttachment(const QByteArray &data, const QString &fileExtension, int number,
                                    const std::optional<QString> &baseName, double maxWidth, std::optional<double> width) {
    const QString base = baseName.value_or(QStringLiteral("image-%1").arg(number));
    ImageAttachment attachment;
    attachment.data = data;
    const auto size = displayedSize(data);
    if (!size) {
        attachment.fileName = base + QLatin1Char('.') + fileExtension;
    } else {
        const int w = clampedImageWidth(width.value_or(defaultImageWidth(size->width(), size->height(), maxWidth)), maxWidth);
        const int h = int(roundHalfAway(double(size->height()) * w / size->width()));
        attachment.fileName = QStringLiteral("%1~w%2.%3").arg(base).arg(w).arg(fileExtension);
        attachment.size = QSize(w, h);
    }
    // The unique part keeps two images of the same file name apart in one document.
    QUrl name;
    name.setScheme(resourceScheme);
    name.setPath(QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/') + attachment.fileName);
    attachment.resourceName = name.toString();
    return attachment;
}

std::optional<ImageAttachment> resizedImageAttachment(const QTextDocument &document, const QTextImageFormat &image,
                                                      double width, bool widthFromName, double maxWidth) {
    const auto bytes = imageBytes(document, image.name());
    if (!bytes)
        return std::nullopt;
    const QString current = imageFileName(image);
    const QString suffix = suffixOf(current).toLower();
    const QString extension = suffix.isEmpty() ? QStringLiteral("png") : suffix;
    double requested = width;
    if (widthFromName) {
        if (const auto fromName = widthFromFileName(current)) {
            requested = *fromName;
        } else {
            const auto size = displayedSize(*bytes);
            requested = defaultImageWidth(size ? size->width() : 0, size ? size->height() : 0, maxWidth);
        }
    }
    return makeImageAttachment(*bytes, extension, 0, baseFileName(current), maxWidth, requested);
}

void insertImage(QTextCursor &cursor, const ImageAttachment &attachment, const QTextCharFormat &surrounding) {
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(attachment.resourceName), attachment.data);
    QTextCharFormat format = attributesWithoutAttachment(surrounding);
    format.merge(attachment.format());
    cursor.insertImage(format.toImageFormat());
}

std::optional<double> imageWidth(const QTextImageFormat &image) {
    if (image.width() > 0)
        return image.width();
    if (const auto fromName = widthFromFileName(imageFileName(image)))
        return double(*fromName);
    return std::nullopt;
}

std::optional<int> widthFromFileName(const std::optional<QString> &name) {
    if (!name)
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("~w(\\d+)\\.[^.]+$"));
    const QRegularExpressionMatch match = pattern.match(*name);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int width = match.captured(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return width;
}

QString baseFileName(const std::optional<QString> &name) {
    if (!name || name->isEmpty())
        return QStringLiteral("image");
    QString base = *name;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    static const QRegularExpression width(QStringLiteral("~w\\d+$"));
    base.remove(width);
    return base;
}

QString imageFileName(const QTextImageFormat &image) {
    const QString name = image.name();
    if (isDataURL(name))
        return QStringLiteral("image.") + dataURLExtension(name);
    const QString file = QUrl(name).fileName();
    return file.isEmpty() ? name : file;
}

std::optional<QByteArray> imageBytes(const QTextDocument &document, const QString &name) {
    if (isDataURL(name))
        return decodeDataURL(name);
    // Any other kind of document would go and read a name it does not hold from disk.
    if (!dynamic_cast<const FeedbackDocument *>(&document))
        return std::nullopt;
    const QVariant value = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (value.userType() == QMetaType::QByteArray)
        return value.toByteArray();
    if (value.userType() == QMetaType::QImage) {
        const QByteArray png = encoded(value.value<QImage>(), "png");
        if (!png.isEmpty())
            return png;
    }
    return std::nullopt;
}

QList<EmbeddedImage> embeddedImages(const QTextDocument &document, int from, int to) {
    QList<EmbeddedImage> images;
    const int end = to < 0 ? document.characterCount() : to;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < end; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            const auto bytes = imageBytes(document, image.name());
            if (!bytes)
                continue;
            const QString suffix = suffixOf(imageFileName(image)).toLower();
            const QString characters = fragment.text();
            for (int i = 0; i < fragment.length(); ++i) {
                const int position = fragment.position() + i;
                if (position < from || position >= end || characters.at(i) != QChar::ObjectReplacementCharacter)
                    continue;
                images.append({position, 1, *bytes, suffix.isEmpty() ? QStringLiteral("png") : suffix, image.name()});
            }
        }
    return images;
}

std::optional<QTextImageFormat> imageAt(const QTextDocument &document, int position) {
    if (position < 0 || position >= document.characterCount() - 1 || document.characterAt(position) != QChar::ObjectReplacementCharacter)
        return std::nullopt;
    const QTextCharFormat format = characterFormat(document, position);
    if (!format.isImageFormat())
        return std::nullopt;
    return format.toImageFormat();
}

QTextCharFormat characterFormat(const QTextDocument &document, int position) {
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return {};
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.position() <= position && position < fragment.position() + fragment.length())
            return fragment.charFormat();
    }
    return {};
}

QTextCharFormat attributesWithoutAttachment(const QTextCharFormat &format) {
    QTextCharFormat text = format;
    const auto properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (it.key() == QTextFormat::ObjectType || it.key() == QTextFormat::ObjectIndex ||
            (it.key() >= QTextFormat::ImageName && it.key() < QTextFormat::ImageName + 0x100))
            text.clearProperty(it.key());
    return text;
}

} // namespace FeedbackMail
