#pragma once

#include "support/DisplayLanguage.h"

#include <QSet>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace ScreenRig {

inline constexpr QSize mainWindowSize(1280, 860);

// What one screen put on screen: the windows to check, owned until the next combination.
struct Shown {
    // What the windows stand on (a queue of their own, say); it goes after them.
    std::shared_ptr<void> keep;
    std::vector<std::unique_ptr<QWidget>> windows;
    // Waits for what the screen does after it comes on screen (page mounts, file checks).
    std::function<bool()> settled = [] { return true; };
    // What only this screen can be asked, as sentences of what is wrong.
    std::function<QStringList()> ownCheck;
};

QString appearanceName(bool dark);
// Saves a picture of window when DOVENRIK_SCREENSHOT_DIR names a folder.
void savePicture(QWidget &window, const QString &name);
// Checks every window and every menu of a screen as it stands now.
QStringList check(Shown &shown, const QString &label);
// Content a page builds a moment after it is shown is part of what the screen shows: checked
// while it is being built, its labels are still a pixel wide.
bool deferredContentLoaded(const Shown &shown);
// Where what the window shows of area differs from a fresh paint of it: paint a widget claims to
// cover but leaves to whatever was drawn there before (a previous page's tiles, say). Compares the
// window's backing store, as the screen shows it, with the window rendered anew.
QStringList stalePaint(QWidget &area, const QString &name);

// Runs every animation on a clock of its own that moves a second at each frame: a fade or a
// slide that starts while it is installed ends at its first frame, so a screen reaches the state
// a user sees once its parts have come in without the test waiting out their durations (or
// painting every frame of them). Looping animations still turn at the usual frame rate.
class FastAnimations {
public:
    FastAnimations();
    ~FastAnimations();
    FastAnimations(const FastAnimations &) = delete;
    FastAnimations &operator=(const FastAnimations &) = delete;

private:
    struct Driver;
    std::unique_ptr<Driver> m_driver;
};

// What the check for Korean on a screen shown in another language takes out of what it reads:
// the fixtures' Korean literals (tests/screens, tests/support), the language menu's names, each
// written in its own language ("한국어"), and the feedback mail's fixed subject head
// ("[Dovenrik][이슈]"). A literal that is a text of the program is no fixture's data: it is
// named in programWordsWritten and left to be found wherever the program shows it in Korean.
struct KoreanFixtures {
    QStringList fixtures;
    QSet<QString> programWords;
    QStringList programWordsWritten;
};
const KoreanFixtures &koreanFixtures();

// The display language the rows run in (tests/support/DisplayLanguage.h).
using TestSupport::DisplayLanguage;
using TestSupport::languageFromEnvironment;

} // namespace ScreenRig
