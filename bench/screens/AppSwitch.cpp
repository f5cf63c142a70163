// The App Store page switching between two apps, each with 5,000 reviews and 40 languages whose
// descriptions run some 3,300 characters (and a tenth of both): with the text page shown by field,
// from the switch until the other app's listing is in and the page is quiet; and with the reviews
// page shown, until the other app's reviews are in as well.
#include "StoreAccountWindow.h"


namespace {

void appSwitch(int reviews, int languages, bool reviewsShown) {
    StoreAccountWindow::Shown shown(reviews, languages);
    StoreReleaseController &c = shown.controller();
    if (reviewsShown) {
        c.navigation().setSection(StoreReleaseNavigation::Section::reviews);
        TestSupport::waitUntil([&] { return !c.reviews().reviewDesk().isLoading() && !c.reviews().reviewDesk().reviews().isEmpty(); }, 60000);
        FreezeProbe::settle();
    }
    // Each round goes to the other app; the fake answers for it from then on. With the text page
    // shown the reviews of the app switched to are read when its reviews page is opened, not here.
    const auto other = [&] {
        return c.listing().selectedAppID() == QStringLiteral("A1") ? QStringLiteral("A2") : QStringLiteral("A1");
    };
    QString target;
    const auto done = [&] {
        return shown.settled(target) &&
               (!reviewsShown || (!c.reviews().reviewDesk().isLoading() && !c.reviews().reviewDesk().reviews().isEmpty()));
    };
    ScreenBench::measure(
        QStringLiteral("App Store app switch"),
        reviewsShown ? QStringLiteral("switch, reviews shown") : QStringLiteral("switch"), reviews,
        ScreenBench::Action([&](int) { c.listing().selectApp(target); }, done).before([&](int) {
            target = other();
            shown.world.fake.app = shown.apps[target == QStringLiteral("A1") ? 0 : 1].toObject();
        }));
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        for (const bool reviewsShown : {false, true}) {
            appSwitch(500, 4, reviewsShown);
            appSwitch(5000, 40, reviewsShown);
        }
    });
}
