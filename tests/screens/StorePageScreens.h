#pragma once

#include "screens/ScreenRig.h"

#include <QString>

class Defaults;

// The App Store page inside the real main window, with one key whose App Store Connect is a
// loopback fake holding one listing (or two apps, none chosen), for the screen checks.
// screenshotsEmptied: the screenshots of one language drawn, then another language that has none.
// screenshotsFortyLanguages: the screenshots page of a listing in forty languages.
// screenshotsFitting: pictures added to the set shown are being fitted; applyWaitingForFit: an
// apply that sends that set waits for them.
struct StorePageScreen {
    enum class Kind {
        home,
        text,
        screenshots,
        screenshotsEmptied,
        screenshotsFortyLanguages,
        screenshotsFitting,
        applyWaitingForFit,
        testflight,
        submit,
        appPicker,
        newVersion
    };
};

ScreenRig::Shown openStorePageScreen(Defaults &defaults, const QString &folder, StorePageScreen::Kind kind);
