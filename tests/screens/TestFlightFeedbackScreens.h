#pragma once

#include "screens/ScreenRig.h"

// The TestFlight section on its feedback page over the loopback TestFlight fake with feedback of
// every shape, for the screen checks.
namespace TestFlightFeedbackScreens {
// A long crash log open, with unseen items in the list.
ScreenRig::Shown crash();
// An item with one picture and one expired link.
ScreenRig::Shown screenshots();
// An app without feedback.
ScreenRig::Shown empty();
// The delete question over the page.
ScreenRig::Shown deleteConfirmation();
} // namespace TestFlightFeedbackScreens
