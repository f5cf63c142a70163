#pragma once

#include "screens/ScreenRig.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "storeimages/views/StoreImagesPage.h"

#include <optional>

// The App Store editor's pieces and the store pictures' screens, each in a window of its own,
// with the listing they show kept alive beside them.
namespace StoreScreens {
// Both listing cards of an Android and an iOS build and the privacy card, as the inspect tab stacks them.
ScreenRig::Shown listingCards();
ScreenRig::Shown screenshots(StoreImagesPage::Mode mode, bool compare);
ScreenRig::Shown editorPiece(std::optional<StoreReleaseNavigation::TextMode> mode);
ScreenRig::Shown planWithTestFlight();
ScreenRig::Shown reviews();
ScreenRig::Shown addLanguage();
// The TestFlight section over the loopback TestFlight fake, read when shown.
ScreenRig::Shown testFlightSection();
} // namespace StoreScreens
