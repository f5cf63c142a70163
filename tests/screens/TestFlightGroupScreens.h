#pragma once

#include "screens/ScreenRig.h"

// The TestFlight groups page and its sheet over the loopback TestFlight fake, with edits waiting
// in the draft so every mark and row kind shows.
namespace TestFlightGroupScreens {
// The external group chosen: public link on, a rename, an invitation and a removal drafted.
ScreenRig::Shown externalGroup();
// The internal group chosen: the account's users to pick from, one ticked, auto-distribution drafted.
ScreenRig::Shown internalGroup();
// The internal group when the account's users cannot be read: the warning over the e-mail fields.
ScreenRig::Shown usersUnreadable();
ScreenRig::Shown newGroupSheet();
} // namespace TestFlightGroupScreens
