// The App Store page switching between two apps, each with 5,000 reviews and 40 languages whose
// descriptions run some 3,300 characters (and a tenth of both), with the text page shown by
// field: from the switch until the other app's listing is in and the page is quiet.
// The one listing fake answers for whichever app is chosen: both apps have the same listing.
#include "ScreenBench.h"

#include "releaseeditor/views/StoreReleaseView.h"
#include "releaseeditor/views/StoreSectionBar.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "store/StoreCustomerReview.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "support/store/StoreListingWorld.h"
#include "ui/ShellPage.h"

#include <QApplication>
#include <QJsonArray>

#include <memory>

namespace {

QString appStoreLocale(int i) {
    const QStringList codes = StoreTextSection::appStoreLocales();
    return i < codes.size() ? codes[i] : QStringLiteral("x-%1").arg(i);
}

QString longText(const QString &code, int lines) {
    QString text;
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("%1: 설명의 %2번째 줄입니다. The description goes on with line %2.\n").arg(code).arg(i);
    return text;
}

QJsonObject appResource(const QString &id, const QString &name) {
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("apps")},
        {QStringLiteral("id"), id},
        {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("name"), name},
                                                   {QStringLiteral("bundleId"), QStringLiteral("com.example.") + id},
                                                   {QStringLiteral("primaryLocale"), QStringLiteral("ko")}}}};
}

void appSwitch(int reviews, int languages) {
    const QJsonArray apps{appResource(QStringLiteral("A1"), QStringLiteral("Sprout Garden")),
                          appResource(QStringLiteral("A2"), QStringLiteral("Mosaic"))};
    StoreListingWorld world([&](FakeListingAPI &fake) {
        fake.localizations.clear();
        fake.infoLocalizations.clear();
        fake.sets.clear();
        for (int l = 0; l < languages; ++l) {
            const QString code = appStoreLocale(l);
            fake.localizations << FakeListingAPI::Localization{
                QStringLiteral("L-") + code, code,
                QJsonObject{{QStringLiteral("locale"), code},
                            {QStringLiteral("description"), longText(code, 55)},
                            {QStringLiteral("keywords"), QStringLiteral("사진,편집,앨범")},
                            {QStringLiteral("whatsNew"), longText(code, 3)}}};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code,
                                                                       code + QStringLiteral(" 부제")};
        }
        fake.addReviews(reviews);
        fake.api().lists.insert(QStringLiteral("/v1/apps"), apps);
        fake.api().lists.insert(QStringLiteral("/v1/apps/A2/appStoreVersions"), QJsonArray{fake.version});
    });
    world.load();
    StoreReleaseController &c = *world.controller;
    // The page shows the section the controller holds, not the one the section bar reports.
    c.setSection(StoreReleaseController::Section::text);
    c.setTextMode(StoreReleaseController::TextMode::byField);
    c.setSelectedField(StoreField::description);
    PageContext context;
    context.title = QStringLiteral("스토어 배포");
    context.switchPlatform = [](AppPlatform) {};
    StoreReleaseView::Ports ports;
    ports.openKeyManager = [] {};
    StoreSectionBar::Port bar;
    bar.chosen = [] { return int(StoreReleaseController::Section::text); };
    bar.show = [](int) {};
    bar.observe = [](QObject *, std::function<void()>) {};
    ports.sections = bar;
    StoreReleaseView view(context, c, world.defaults, ports);
    view.toolbarContent();
    view.resize(1280, 860);
    view.show();
    // The reviews of the app switched to are read when its reviews page is opened, not here.
    const auto settled = [&](const QString &app) {
        return c.selectedAppID() == app && c.hasSnapshot() && c.snapshot()->app.id == app && !c.isLoading();
    };
    TestSupport::waitUntil([&] { return settled(QStringLiteral("A1")) && !c.reviewDesk().isLoading(); }, 60000);
    FreezeProbe::settle();
    // Each round goes to the other app; the fake answers for it from then on.
    const auto other = [&] {
        return c.selectedAppID() == QStringLiteral("A1") ? QStringLiteral("A2") : QStringLiteral("A1");
    };
    QString target;
    ScreenBench::measure(
        QStringLiteral("App Store app switch"), QStringLiteral("switch"), reviews,
        ScreenBench::Action([&](int) { c.selectApp(target); }, [&] { return settled(target); }).before([&](int) {
            target = other();
            world.fake.app = apps[target == QStringLiteral("A1") ? 0 : 1].toObject();
        }));
}

} // namespace

int main(int argc, char **argv) {
    ScreenBench::prepare();
    QApplication app(argc, argv);
    ScreenBench::started();
    appSwitch(500, 4);
    appSwitch(5000, 40);
    return ScreenBench::finish();
}
