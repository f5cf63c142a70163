#pragma once

#include "screens/ScreenRig.h"

// The TestFlight builds page and what it opens, over the loopback TestFlight fake.
namespace TestFlightBuildScreens {
// The builds page with the build in the external group chosen, one what-to-test text drafted.
ScreenRig::Shown buildDetail();
// A build that still lacks its export-compliance answer, expired builds listed.
ScreenRig::Shown complianceBuild();
// The beta review details sheet over the record read from the fake.
ScreenRig::Shown reviewDetailSheet();
ScreenRig::Shown reviewDetailSheetFromTheDraftOnly();
} // namespace TestFlightBuildScreens
