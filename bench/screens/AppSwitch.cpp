// The App Store page switching between two apps, each with 5,000 reviews and 40 languages whose
// descriptions run some 3,300 characters (and a tenth of both), with the text page shown by
// field: from the switch until the other app's listing is in and the page is quiet.
#include "StoreAccountWindow.h"


namespace {

void appSwitch(int reviews, int languages) {
    StoreAccountWindow::Shown shown(reviews, languages);
    StoreReleaseController &c = shown.controller();
    // Each round goes to the other app; the fake answers for it from then on. The reviews of the
    // app switched to are read when its reviews page is opened, not here.
    const auto other = [&] {
        return c.listing().selectedAppID() == QStringLiteral("A1") ? QStringLiteral("A2") : QStringLiteral("A1");
    };
    QString target;
    ScreenBench::measure(
        QStringLiteral("App Store app switch"), QStringLiteral("switch"), reviews,
        ScreenBench::Action([&](int) { c.listing().selectApp(target); }, [&] { return shown.settled(target); })
            .before([&](int) {
                target = other();
                shown.world.fake.app = shown.apps[target == QStringLiteral("A1") ? 0 : 1].toObject();
            }));
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        appSwitch(500, 4);
        appSwitch(5000, 40);
    });
}
