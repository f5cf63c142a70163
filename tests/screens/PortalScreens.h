#pragma once

#include "screens/ScreenRig.h"

class ProfileLibraryController;

// The developer-portal screens of the Profiles tab, each in a window of its own over the
// verifying fake portal or over prepared answers: what the geometry check looks at.
namespace PortalScreens {

using Opened = ScreenRig::Shown;

// The download section with a filled profile list, fetched from the fake portal.
Opened profilePage(ProfileLibraryController &library);
// The devices pane: a few dozen devices of every class, one just registered.
Opened devices(ProfileLibraryController &library);
Opened history();
Opened newProfileSheet();
Opened regenerateSheet();

} // namespace PortalScreens
