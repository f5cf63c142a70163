#pragma once

// The App Store page of an account at a given size, shown as the screen benchmarks open it: two
// apps, each with a number of reviews (texts of a few words to several lines, from thirty
// territories) and of listing languages whose descriptions run some 3,300 characters, the text page shown by field in a 1280 × 860 page. The one listing fake answers for
// whichever app is chosen: both apps have the same listing.
#include "ScreenBench.h"

#include "releaseeditor/views/StoreReleaseView.h"
#include "releaseeditor/views/StoreSectionBar.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "store/StoreCustomerReview.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "support/store/StoreListingWorld.h"
#include "ui/ShellPage.h"

#include <QJsonArray>

#include <memory>

namespace StoreAccountWindow {

inline QString appStoreLocale(int i) {
    const QStringList codes = StoreTextSection::appStoreLocales();
    return i < codes.size() ? codes[i] : QStringLiteral("x-%1").arg(i);
}

inline QString longText(const QString &code, int lines) {
    QString text;
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("%1: 설명의 %2번째 줄입니다. The description goes on with line %2.\n").arg(code).arg(i);
    return text;
}

// The thirty territories the reviews come from, in the order they take turns.
inline const QStringList &reviewTerritories() {
    static const QStringList territories =
        QStringLiteral("KOR USA JPN GBR DEU FRA CAN AUS BRA MEX ESP ITA NLD SWE NOR DNK FIN POL "
                       "TUR IND IDN THA VNM TWN HKG SGP MYS PHL NZL CHE")
            .split(QLatin1Char(' '));
    return territories;
}

// The text of the review at place i, from a few words to several lines.
inline QString reviewText(qsizetype i) {
    static const QStringList pieces{QStringLiteral("사진 정리가 정말 편해졌어요."),
                                    QStringLiteral("Great app, use it every day."),
                                    QStringLiteral("업데이트 후 자꾸 꺼집니다. 고쳐 주세요."),
                                    QStringLiteral("Sync is fast and the screens are clean."),
                                    QStringLiteral("위젯이 있으면 좋겠어요"),
                                    QStringLiteral("Login fails since the last release.")};
    QString text;
    for (qsizetype n = 0; n <= i % 9; ++n)
        text += pieces[(i + n) % pieces.size()] + QLatin1Char(' ');
    return text.trimmed();
}

// The fake's reviews as users write them: texts from a few words to several lines, from thirty
// territories.
inline void reviewsAsWritten(FakeListingAPI &fake) {
    for (qsizetype i = 0; i < fake.reviews.size(); ++i) {
        fake.reviews[i].body = reviewText(i);
        fake.reviews[i].territory = reviewTerritories()[i % reviewTerritories().size()];
    }
}

inline QJsonObject appResource(const QString &id, const QString &name) {
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("apps")},
        {QStringLiteral("id"), id},
        {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("name"), name},
                                                   {QStringLiteral("bundleId"), QStringLiteral("com.example.") + id},
                                                   {QStringLiteral("primaryLocale"), QStringLiteral("ko")}}}};
}

struct Shown {
    const QJsonArray apps{appResource(QStringLiteral("A1"), QStringLiteral("Sprout Garden")),
                          appResource(QStringLiteral("A2"), QStringLiteral("Mosaic"))};
    StoreListingWorld world;
    PageContext context;
    std::unique_ptr<StoreReleaseView> view;

    Shown(int reviews, int languages)
        : world([&](FakeListingAPI &fake) {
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
              reviewsAsWritten(fake);
              fake.api().lists.insert(QStringLiteral("/v1/apps"), apps);
              fake.api().lists.insert(QStringLiteral("/v1/apps/A2/appStoreVersions"), QJsonArray{fake.version});
          }) {
        world.load();
        StoreReleaseController &c = *world.controller;
        // The page shows the section the controller holds, not the one the section bar reports.
        c.navigation().setSection(StoreReleaseNavigation::Section::text);
        c.navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
        c.navigation().setSelectedField(StoreField::description);
        context.title = QStringLiteral("스토어 배포");
        context.switchPlatform = [](AppPlatform) {};
        StoreReleaseView::Ports ports;
        ports.openKeyManager = [] {};
        StoreSectionBar::Port bar;
        bar.chosen = [] { return int(StoreReleaseNavigation::Section::text); };
        bar.show = [](int) {};
        bar.observe = [](QObject *, std::function<void()>) {};
        ports.sections = bar;
        view = std::make_unique<StoreReleaseView>(context, c, world.defaults, ports);
        view->toolbarContent();
        view->resize(1280, 860);
        view->show();
        // Two apps: the page offers them to choose from, and the first is chosen.
        world.fake.app = apps[0].toObject();
        c.listing().selectApp(QStringLiteral("A1"));
        TestSupport::waitUntil([&] { return settled(QStringLiteral("A1")) && !c.reviews().reviewDesk().isLoading(); },
                               60000);
        FreezeProbe::settle();
    }

    StoreReleaseController &controller() { return *world.controller; }
    // The app is chosen and its listing is in.
    bool settled(const QString &app) {
        StoreReleaseController &c = controller();
        return c.listing().selectedAppID() == app && c.listing().hasSnapshot() && c.listing().snapshot()->app.id == app && !c.listing().isLoading();
    }
};

} // namespace StoreAccountWindow
