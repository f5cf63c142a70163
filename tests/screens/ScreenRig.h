#pragma once

#include <QLocale>
#include <QSize>
#include <QStringList>
#include <QTranslator>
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

// The program shown in another display language for as long as this lives, as start-up sets it
// from the stored choice: the language's catalogue and Qt's, and its locale for dates and
// numbers. code as the language menu stores it ("en", "zh-Hant"). Texts a screen keeps once made
// stay in the language they were made in, so a test process takes one language only.
class DisplayLanguage {
public:
    explicit DisplayLanguage(const QString &code);
    ~DisplayLanguage();
    DisplayLanguage(const DisplayLanguage &) = delete;
    DisplayLanguage &operator=(const DisplayLanguage &) = delete;
    // Whether the program's catalogue for the language was found and installed.
    bool installed() const { return m_installed; }

private:
    QTranslator m_ours, m_qt;
    QLocale m_locale, m_displayLocale;
    bool m_installed = false;
};

// The display language DOVENRIK_TEST_LANGUAGE names, for the screen rows run once more in another
// language; none when it names none (the program's own Korean).
std::unique_ptr<DisplayLanguage> languageFromEnvironment();

} // namespace ScreenRig
