#include "screens/StoreScreens.h"

#include "inspection/StoreListing.h"
#include "inspection/views/StoreListingCard.h"
#include "releaseeditor/views/StoreReleasePlan.h"
#include "storeediting/views/StorePlanPanel.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "releaseeditor/views/StoreReviewsSection.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "storeimages/StorePreviewImages.h"
#include "support/inspection/InspectionSamples.h"
#include "support/store/StoreReviewWorld.h"
#include "support/store/StoreShotsWorld.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"

#include <QBuffer>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>

using ScreenRig::mainWindowSize;
using ScreenRig::Shown;

namespace StoreScreens {

// Both listing cards of an Android and an iOS build, and the privacy card, as the inspect tab
// stacks them, in a scrolling window of the main window's size.
Shown listingCards() {
    QImage icon(120, 120, QImage::Format_ARGB32);
    icon.fill(QColor(40, 140, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    // The app's own manifest, named as the reading names it in the language of the moment.
    const QString app = StoreListing::manifestLabel(QString(), QString());
    StoreListing listing;
    listing.iconPNG = png;
    listing.provider = QStringLiteral("Sprout Labs Co., Ltd.");
    listing.languages = {QStringLiteral("ko"), QStringLiteral("en"), QStringLiteral("ja")};
    listing.hasPrivacyManifest = true;
    listing.collectedData = {
        {QStringLiteral("NSPrivacyCollectedDataTypeEmailAddress"), true, false,
         {QStringLiteral("NSPrivacyCollectedDataTypePurposeAppFunctionality")}, {app}},
        {QStringLiteral("NSPrivacyCollectedDataTypeDeviceID"), false, true,
         {QStringLiteral("NSPrivacyCollectedDataTypePurposeThirdPartyAdvertising"),
          QStringLiteral("NSPrivacyCollectedDataTypePurposeAnalytics")},
         {app, QStringLiteral("AdKit.framework")}},
        {QStringLiteral("NSPrivacyCollectedDataTypeCrashData"), false, false, {}, {QStringLiteral("Crash.framework")}}};
    ArtifactInspection apk = InspectionSamples::apk();
    apk.store = listing.toJson();
    ArtifactInspection ipa = InspectionSamples::ipa();
    StoreListing unread = listing;
    unread.iconPNG.reset();
    ipa.store = unread.toJson();

    auto window = std::make_unique<QScrollArea>();
    window->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(16);
    column->addWidget(new StoreListingCard(apk));
    column->addWidget(new StoreListingCard(ipa));
    column->addWidget(new StoreListingPrivacyCard(listing));
    column->addStretch(1);
    window->setWidget(content);
    window->resize(mainWindowSize);
    window->show();
    Shown shown;
    shown.windows.push_back(std::move(window));
    return shown;
}

// The screenshots page on a listing with shots in three languages, one of them staged, in grid
// or gallery mode; with compare, the comparison of all languages opened from it as well.
Shown screenshots(StoreImagesPage::Mode mode, bool compare) {
    Shown shown;
    auto world = std::make_shared<StoreShotsWorld>();
    StoreReleaseController &controller = world->load();
    QList<StoreShotItem> items;
    for (const StoreShotRow &row : controller.shots().shotRows(QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67")))
        items << row.item;
    items << StoreShotItem::local(world->dir.filePath(QStringLiteral("스크린샷 새 홈 화면 - 아주 긴 이름.png")),
                                  QStringLiteral("스크린샷 새 홈 화면 - 아주 긴 이름.png"));
    controller.shots().setShotRows(items, QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"));
    shown.keep = world;
    std::unique_ptr<StoreImagesPage> section(StoreScreenshotsSource::makePage(controller.parts(), world->images));
    section->setMode(mode);
    section->setSelectedIndex(1);
    section->resize(1280, 800);
    section->show();
    if (compare) {
        StoreScreenshotsSource::of(*section).openCompare();
        shown.windows.push_back(std::unique_ptr<QWidget>(StoreScreenshotsSource::of(*section).compareWindow()));
    }
    shown.windows.insert(shown.windows.begin(), std::move(section));
    return shown;
}

// The text page in a mode, or the plan panel without one, over the listing fake with one
// edit of every kind.
Shown editorPiece(std::optional<StoreReleaseNavigation::TextMode> mode) {
    Shown shown;
    auto listing = std::make_shared<StoreListingWorld>();
    listing->load();
    listing->editEveryKind();
    shown.keep = listing;
    StoreReleaseController &c = *listing->controller;
    std::unique_ptr<QWidget> piece;
    if (mode) {
        c.navigation().setTextMode(*mode);
        c.navigation().setSelectedField(StoreField::keywords);
        piece = std::make_unique<StoreTextSection>(c.parts());
        piece->resize(1280, 800);
    } else {
        piece.reset(StoreReleasePlan::makePanel(c.parts(), *listing->testFlight, StorePreviewImages::shared()));
        piece->resize(600, 1000);
    }
    piece->show();
    shown.windows.push_back(std::move(piece));
    return shown;
}

// The plan panel with pending TestFlight changes of every kind a card lists in rows: a build's
// auto-notify switch and what-to-test text, a group's build, forty testers to remove and three
// to invite.
Shown planWithTestFlight() {
    Shown shown;
    auto listing = std::make_shared<StoreListingWorld>();
    listing->load();
    shown.keep = listing;
    listing->testFlight->editDraft([](TFDraft &draft) {
        const QString build = QStringLiteral("1.4.0 (212)");
        draft.autoNotify.insert(QStringLiteral("B2"), {QStringLiteral("B2"), build, QStringLiteral("D2"), true});
        draft.whatsNew.insert(QStringLiteral("B2|ko"), {QStringLiteral("B2"), build, QStringLiteral("ko"), std::nullopt,
                                                        QStringLiteral("로그인 화면을 확인해 주세요."),
                                                        QStringLiteral("새 사진 편집기와 로그인 화면을 확인해 주세요.")});
        draft.groupBuilds.insert(QStringLiteral("G-ext|B2"), {QStringLiteral("G-ext"), QStringLiteral("외부 테스터"),
                                                               QStringLiteral("B2"), build, true});
        for (int i = 0; i < 40; ++i) {
            const TFTesterRemovalDraft removal{QStringLiteral("G-ext"), QStringLiteral("외부 테스터"),
                                               QStringLiteral("T%1").arg(i), QStringLiteral("김테스터%1").arg(i),
                                               QStringLiteral("tester%1@example.com").arg(i, 2, 10, QLatin1Char('0'))};
            draft.testerRemovals.insert(removal.key(), removal);
        }
        for (const char *email : {"mina.park@example.com", "jun@example.org", "a.very.long.address.of.someone@example.co.kr"}) {
            const TFTesterAddDraft add{QStringLiteral("G-ext"), QStringLiteral("외부 테스터"), QString::fromLatin1(email),
                                       QString(), QString()};
            draft.testerAdds.insert(add.key(), add);
        }
    });
    std::unique_ptr<StorePlanPanel> panel(
        StoreReleasePlan::makePanel(listing->controller->parts(), *listing->testFlight, StorePreviewImages::shared()));
    panel->resize(600, 1000);
    panel->show();
    StorePlanPanel *shownPanel = panel.get();
    shown.settled = [shownPanel] { return shownPanel->isSettled(); };
    shown.windows.push_back(std::move(panel));
    return shown;
}

// Six reviews of every kind, the second one open.
Shown reviews() {
    Shown shown;
    // The controller outlives the page that draws it.
    auto reviews = std::make_shared<StoreReviewWorld>(sampleStoreReviews());
    reviews->load();
    reviews->controller->reviews().reviewDesk().select(QStringLiteral("R2"));
    shown.keep = reviews;
    auto section = std::make_unique<StoreReviewsSection>(reviews->controller->parts());
    section->resize(1280, 800);
    section->show();
    shown.windows.push_back(std::move(section));
    return shown;
}

// The add-language sheet with four languages to add and Japanese chosen.
Shown addLanguage() {
    Shown shown;
    auto sheet = std::make_unique<StoreAddLanguageSheet>(
        QStringList{QStringLiteral("en-GB"), QStringLiteral("ja"), QStringLiteral("zh-Hans"), QStringLiteral("pt-BR")},
        QStringList{QStringLiteral("ko"), QStringLiteral("en-US")}, QStringLiteral("ko"),
        QStringLiteral("새 언어는 적용할 때 App Store Connect 에 만들어집니다. 문구를 복사하면 「이 버전의 새로운 기능」은 비워 둡니다."),
        StoreAddLanguageSheet::AddAction());
    sheet->select(QStringLiteral("ja"));
    sheet->show();
    shown.windows.push_back(std::move(sheet));
    return shown;
}

Shown testFlightSection() {
    Shown shown;
    // The controllers outlive the section that draws them; it reads the fake when shown.
    auto world = std::make_shared<TestFlightWorld>();
    shown.keep = world;
    TestFlightController *controller = world->controller.get();
    auto section = std::make_unique<StoreTestFlightSection>(*world->store, *controller);
    section->resize(1280, 800);
    section->show();
    shown.settled = [controller] { return controller->loaded() && !controller->isLoading(); };
    shown.windows.push_back(std::move(section));
    return shown;
}

} // namespace StoreScreens
