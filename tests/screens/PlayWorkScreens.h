#pragma once

#include "screens/ScreenRig.h"

// The Google Play page's reviews, tracks and setup sections over the loopback Play API with its
// fake app (listings, images, tracks, bundles, reviews), in a page window of the main window's size.
namespace PlayWorkScreens {
enum class Kind { reviews, tracks, trackRelease, setupConnect, setupContact };
ScreenRig::Shown open(Kind kind);
} // namespace PlayWorkScreens
