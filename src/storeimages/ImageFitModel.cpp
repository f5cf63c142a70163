#include "storeimages/ImageFitModel.h"

#include "platform/JsonReader.h"
#include "play/PlayStoreModel.h"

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

ImageFitRule ImageFitRule::forPlayImageType(PlayStoreImageType type) {
    ImageFitRule rule;
    rule.name = playStoreImageTypeTitle(type);
    switch (type) {
    case PlayStoreImageType::phoneScreenshots:
    case PlayStoreImageType::sevenInchScreenshots:
    case PlayStoreImageType::tenInchScreenshots:
    case PlayStoreImageType::tvScreenshots:
        rule.sizes = Sizes::ratio(320, 3840, 2.0);
        break;
    case PlayStoreImageType::wearScreenshots:
        rule.sizes = Sizes::ratio(384, 3840, 1.0);
        break;
    case PlayStoreImageType::icon:
        rule.sizes = Sizes::exact({PixelSize{512, 512}}, false);
        rule.allowsAlpha = true;
        rule.requiresPNG = true;
        rule.maxBytes = 1048576;
        break;
    case PlayStoreImageType::featureGraphic:
        rule.sizes = Sizes::exact({PixelSize{1024, 500}}, false);
        break;
    case PlayStoreImageType::tvBanner:
        rule.sizes = Sizes::exact({PixelSize{1280, 720}}, false);
        break;
    }
    return rule;
}
