#pragma once

#include "screens/ScreenRig.h"

#include <QString>

class Defaults;

// The Google Play page inside the real main window, its requests going to a loopback fake of the
// Publisher API that holds a listing in two languages, two tracks and a few images, for the screen
// checks.
// imagesEmptied: the phone screenshots of one language drawn, then a language that has none.
// imagesFortyLanguages: the images section of a listing in forty languages.
// imagesFitting: pictures added to the phone screenshots shown are being fitted.
struct PlayPageScreen {
    enum class Kind { home, text, textByField, imagesEmptied, imagesFortyLanguages, imagesFitting };
};

ScreenRig::Shown openPlayPageScreen(Defaults &defaults, const QString &folder, PlayPageScreen::Kind kind);
