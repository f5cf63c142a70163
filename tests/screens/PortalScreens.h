#pragma once

#include "screens/ScreenRig.h"

class Defaults;
class ProfileLibraryController;

// The developer-portal screens of the Profiles tab, in the main window or in a window of their
// own, over the verifying fake portal or over prepared answers: what the geometry check looks at.
namespace PortalScreens {

using Opened = ScreenRig::Shown;

// The download section of the main window's Profiles tab, with a key whose portal is the fake
// holding 14 profiles and 36 devices: its profile list, its devices pane or its history pane.
enum class PagePane { profiles, devices, history };
Opened profilePage(Defaults &defaults, const QString &folder, PagePane pane);
// The devices pane: a few dozen devices of every class, one just registered.
Opened devices(ProfileLibraryController &library);
Opened history();
// certificates: false for a team without a certificate the profile could use.
Opened newProfileSheet(bool certificates = true);
Opened newProfileInstallAgainSheet();
// certificates: false when the profile's certificates expired and the team has no other: the
// sheet says so in place of its choices.
Opened regenerateSheet(bool certificates = true);

} // namespace PortalScreens
