#pragma once

#include "storeimages/views/StoreImagesPage.h"
#include "screens/ScreenRig.h"

// The Google Play window's images section and plan panel, each in a window of its own, over the
// loopback Play API with the listing they show kept alive beside them.
namespace PlayScreens {
// Phone screenshots in ko-KR: three on Google Play, one of them replaced by a file, and a new
// file with a long name; in grid or gallery mode.
ScreenRig::Shown images(StoreImagesPage::Mode mode);
// A type with no images yet: the templates, the empty text and the import suggestion.
ScreenRig::Shown imagesEmpty();
// The plan panel with a new language, text changes (one long) and an image change.
ScreenRig::Shown planPanel();
} // namespace PlayScreens
