#include "storeimages/ImageFitModel.h"

#include "platform/JsonReader.h"

#include <QHashFunctions>

QString PixelSize::text() const {
    return QString::number(width) + QChar(0x00D7) + QString::number(height);
}

QJsonObject PixelSize::toJson() const {
    return QJsonObject{{QStringLiteral("width"), width}, {QStringLiteral("height"), height}};
}

std::optional<PixelSize> PixelSize::fromJson(const QJsonObject &json) {
    JsonReader reader(json);
    const qint64 width = reader.requiredInt(u"width");
    const qint64 height = reader.requiredInt(u"height");
    return reader.finish(PixelSize{width, height}, nullptr);
}

size_t qHash(const PixelSize &size, size_t seed) noexcept {
    return qHashMulti(seed, size.width, size.height);
}

QString imageFitFormatName(ImageFitFormat format) {
    return format == ImageFitFormat::png ? QStringLiteral("png") : QStringLiteral("jpeg");
}

ImageFitRule ImageFitRule::forDisplayType(const DisplayType &type) {
    ImageFitRule rule;
    rule.name = type.title;
    // A display type missing from the table has no sizes; only its alpha can still be handled.
    rule.sizes = type.sizes.isEmpty() ? Sizes::any() : Sizes::exact(type.sizes, type.rotates);
    rule.isIPad = type.apiName.startsWith(QLatin1String("APP_IPAD"), Qt::CaseSensitive);
    return rule;
}

