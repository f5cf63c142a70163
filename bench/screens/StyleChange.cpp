// A change of the text size and of the appearance with the App Store page loaded: two apps of
// 5,000 reviews and 40 languages whose descriptions run some 3,300 characters (and a tenth of
// both), the reviews page opened once and the text page shown by field in front of it. Each
// change until the page is quiet: the text size there and back, the appearance there (the change
// back is not measured), then the text size there and back with the reviews page in front. Run by
// hand:
//   build/bench/bench/bench_screen_StyleChange
#include "StoreAccountWindow.h"

#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

void styleChange(int reviews, int languages) {
    StoreAccountWindow::Shown shown(reviews, languages);
    StoreReleaseController &c = shown.controller();
    // The reviews page stays built behind the text page once it has been shown.
    c.navigation().setSection(StoreReleaseNavigation::Section::reviews);
    TestSupport::waitUntil(
        [&] { return !c.reviews().reviewDesk().isLoading() && !c.reviews().reviewDesk().reviews().isEmpty(); }, 60000);
    FreezeProbe::settle();
    c.navigation().setSection(StoreReleaseNavigation::Section::text);
    FreezeProbe::settle();
    // Read down to the last language once, as a user does: every box holds its text from then on.
    for (QScrollArea *page : shown.view->findChildren<QScrollArea *>()) {
        if (!page->isVisible()) continue;
        QScrollBar *bar = page->verticalScrollBar();
        for (int at = bar->minimum(); at <= bar->maximum(); at += std::max(1, bar->pageStep())) {
            bar->setValue(at);
            FreezeProbe::settle();
        }
        bar->setValue(bar->minimum());
    }
    FreezeProbe::settle();
    // The kit reads its appearance from the world's settings, as the program from its own.
    Defaults &settings = shown.world.defaults;
    VeskSettings::instance().use(&settings);
    FreezeProbe::settle();
    const QString screen = QStringLiteral("App Store page loaded");
    // The text size there and back, as the View menu and the settings change it.
    const auto textSizes = [&](const QString &where) {
        ScreenBench::measure(screen, where + QStringLiteral("text size 100 → 150 %"), reviews,
                             ScreenBench::Action([&](int) {
                                 settings.setNumber(VeskSettings::textScaleKey, 1.5, Defaults::Write::Behind);
                             }).after([&](int) { settings.setNumber(VeskSettings::textScaleKey, 1.0, Defaults::Write::Behind); }));
        ScreenBench::measure(screen, where + QStringLiteral("text size 150 → 100 %"), reviews,
                             ScreenBench::Action([&](int) {
                                 settings.setNumber(VeskSettings::textScaleKey, 1.0, Defaults::Write::Behind);
                             }).before([&](int) { settings.setNumber(VeskSettings::textScaleKey, 1.5, Defaults::Write::Behind); }));
    };
    textSizes(QString());
    ScreenBench::measure(screen, QStringLiteral("light → dark"), reviews,
                         ScreenBench::Action([&](int) {
                             settings.setString(VeskSettings::appearanceModeKey, QStringLiteral("dark"), Defaults::Write::Behind);
                         }).after([&](int) {
                             settings.setString(VeskSettings::appearanceModeKey, QStringLiteral("light"), Defaults::Write::Behind);
                         }));
    // With the reviews page in front, whose thousands of cards are measured again.
    c.navigation().setSection(StoreReleaseNavigation::Section::reviews);
    FreezeProbe::settle();
    textSizes(QStringLiteral("reviews: "));
    VeskSettings::instance().use(nullptr);
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        styleChange(500, 4);
        styleChange(5000, 40);
    });
}
