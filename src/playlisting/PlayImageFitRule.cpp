#include "playlisting/PlayImageFitRule.h"

#include "play/PlayStoreModel.h"

ImageFitRule playImageFitRule(PlayStoreImageType type) {
    using Sizes = ImageFitRule::Sizes;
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
