#include "screens/StorePageScreens.h"

#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "releaseeditor/views/StoreNewVersionSheet.h"
#include "releaseeditor/views/StoreReleaseView.h"
#include "storeimages/views/StoreImagesPage.h"
#include "releaseeditor/views/StoreSubmitSection.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "storeimages/views/StoreShotList.h"
#include "platform/WorkQueue.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePictureQueue.h"
#include "support/HeldPool.h"
#include "support/OwnTools.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeListingAPI.h"
#include "support/credentials/TestKeys.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "ui/VeskToast.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>

#include <algorithm>

namespace {
struct StoreWorld {
    // Gone last: the fit it holds back runs once the page and its controller are gone.
    std::unique_ptr<HeldPool> hold;
    FakeListingAPI fake{TestKeys::p256().publicPem, ConnectKeySet::issuer(), ConnectKeySet::keyID()};
    std::unique_ptr<AppContext> context;
};

// Pictures added to the Korean iPhone set, their fit held back so it stays under way; with
// applying, the set reordered and the plan applied, which waits for them.
void startFit(StoreWorld &world, StoreReleaseController &controller, const QString &folder, bool applying) {
    world.hold = std::make_unique<HeldPool>(storePictureQueue().pool());
    QStringList pictures;
    for (int i = 1; i <= 4; ++i) {
        QImage picture(12, 26, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        pictures << QDir(folder).filePath(QStringLiteral("새 화면 %1.png").arg(i));
        picture.save(pictures.last(), "PNG");
    }
    const QString set = QStringLiteral("APP_IPHONE_67");
    if (applying)
        controller.shots().setShotRows(
            {StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
            QStringLiteral("ko"), set);
    controller.shots().addShotFiles(pictures, QStringLiteral("ko"), set, false);
    if (applying) controller.publishing().apply();
}

QJsonObject app(const QString &id, const QString &name) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("apps")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("attributes"),
                        QJsonObject{{QStringLiteral("name"), name},
                                    {QStringLiteral("bundleId"), QStringLiteral("com.example.") + id},
                                    {QStringLiteral("primaryLocale"), QStringLiteral("ko")}}}};
}
} // namespace

ScreenRig::Shown openStorePageScreen(Defaults &defaults, const QString &folder, StorePageScreen::Kind kind) {
    auto world = std::make_shared<StoreWorld>();
    world->fake.seedListing();
    if (kind == StorePageScreen::Kind::screenshotsFortyLanguages) {
        // The App Store's own languages, then one made up past its thirty-nine.
        QStringList codes = StoreTextSection::appStoreLocales();
        codes << QStringLiteral("x-40");
        for (const QString &code : std::as_const(codes)) {
            if (world->fake.localizations.size() >= 40) break;
            const bool listed = std::any_of(world->fake.localizations.cbegin(), world->fake.localizations.cend(),
                                            [&](const FakeListingAPI::Localization &l) { return l.locale == code; });
            if (listed) continue;
            world->fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code,
                                                                      QJsonObject{{QStringLiteral("locale"), code}}};
            world->fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code, QString()};
        }
    }
    if (kind == StorePageScreen::Kind::appPicker)
        world->fake.api().lists.insert(QStringLiteral("/v1/apps"),
                                       QJsonArray{app(QStringLiteral("A1"), QStringLiteral("Mosaic 사진 일기")),
                                                  app(QStringLiteral("A2"), QStringLiteral("Harbor Wallet")),
                                                  app(QStringLiteral("A3"), QStringLiteral("모아"))});
    AppleConnectCredentials key;
    key.issuerID = ConnectKeySet::issuer();
    key.keyID = ConnectKeySet::keyID();
    key.keyPath = QDir(folder).filePath(QStringLiteral("AuthKey_%1.p8").arg(key.keyID));
    TestSupport::writeFile(key.keyPath, TestKeys::p256().pkcs8Pem);
    AppleConnectStore::saveKeySets({key}, defaults);
    AppleConnectClient::Connection connection{world->fake.baseURL(), &defaults,
                                              std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}};
    world->context = std::make_unique<AppContext>(defaults, QDir(folder).filePath(QStringLiteral("history")), connection,
                                                  QUrl(), TestSupport::ownTools(QDir(folder).filePath(QStringLiteral("machine"))));
    StoreReleaseController *controller = &world->context->storeRelease();

    // The application starts it once the window is up.
    controller->start();
    ScreenRig::Shown screen;
    screen.keep = world;
    if (kind == StorePageScreen::Kind::newVersion) {
        // The sheet over the loaded listing, as the page opens it.
        auto sheet = std::make_unique<StoreNewVersionSheet>(controller->parts());
        StoreNewVersionSheet *shown = sheet.get();
        sheet->show();
        screen.windows.push_back(std::move(sheet));
        screen.settled = [controller, shown] {
            if (!controller->listing().hasSnapshot()) return false;
            shown->adjustSize();
            return true;
        };
        return screen;
    }
    auto window = std::make_unique<MainWindow>(*world->context);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    RootNavigation &navigation = window->rootView()->navigation();
    navigation.setTimings({40, 10});
    window->resize(1280, 860);
    window->show();
    navigation.switchPlatform(AppPlatform::ios);
    navigation.selectTab(RootTab::store);
    RootNavigation *nav = &navigation;
    QWidget *shownWindow = window.get();
    screen.windows.push_back(std::move(window));
    if (kind == StorePageScreen::Kind::applyWaitingForFit) {
        screen.ownCheck = [shownWindow] {
            QStringList banners;
            for (const ProgressToastView *banner : shownWindow->findChildren<ProgressToastView *>())
                if (banner->isVisible()) banners << banner->title();
            if (banners.size() == 1) return QStringList();
            return QStringList{QStringLiteral("the one write shows in %1 banners: %2").arg(banners.size()).arg(banners.join(u'|'))};
        };
    }
    if (kind == StorePageScreen::Kind::screenshotsEmptied) {
        screen.ownCheck = [shownWindow] {
            auto *section = shownWindow->findChild<StoreImagesPage *>();
            if (!section || !section->emptyState() || !section->emptyState()->isVisible())
                return QStringList{QStringLiteral("the empty screenshot set is not on screen")};
            return ScreenRig::stalePaint(*section->emptyState(), QStringLiteral("the empty screenshot set"));
        };
    }
    screen.settled = [controller, nav, kind, shownWindow, world, folder, emptied = false]() mutable {
        if (nav->showsLoadingIndicator(AppPlatform::ios) || controller->listing().isLoadingApps() || controller->listing().isLoading())
            return false;
        if (kind == StorePageScreen::Kind::appPicker) return !controller->listing().apps().isEmpty();
        if (!controller->listing().hasSnapshot()) return false;
        if (kind == StorePageScreen::Kind::home) return true;
        const bool fitting =
            kind == StorePageScreen::Kind::screenshotsFitting || kind == StorePageScreen::Kind::applyWaitingForFit;
        const bool screenshots = kind == StorePageScreen::Kind::screenshots ||
                                 kind == StorePageScreen::Kind::screenshotsEmptied ||
                                 kind == StorePageScreen::Kind::screenshotsFortyLanguages || fitting;
        const auto section = kind == StorePageScreen::Kind::text         ? StoreReleaseNavigation::Section::text
                             : screenshots                               ? StoreReleaseNavigation::Section::screenshots
                             : kind == StorePageScreen::Kind::testflight ? StoreReleaseNavigation::Section::testflight
                                                                         : StoreReleaseNavigation::Section::submit;
        controller->navigation().setSection(section);
        auto *page = shownWindow->findChild<StoreReleaseView *>();
        if (!page || !page->currentSection()) return false;
        QWidget *shown = page->currentSection();
        if (fitting) {
            auto *shots = qobject_cast<StoreImagesPage *>(shown);
            if (!shots || !shots->isVisible()) return false;
            if (!world->hold) {
                controller->drafts().setSelectedLocale(QStringLiteral("ko"));
                startFit(*world, *controller, folder, kind == StorePageScreen::Kind::applyWaitingForFit);
                return false;
            }
            // Known by the state, not by the notice's words, which are those of the language shown.
            const std::optional<ImageFitRun::Progress> fit = controller->shots().staging().fitProgress();
            return fit && fit->total == 4 && !shots->noticeTexts().isEmpty() &&
                   (kind != StorePageScreen::Kind::applyWaitingForFit || !controller->status().busyAction().isEmpty());
        }
        if (kind == StorePageScreen::Kind::screenshotsEmptied) {
            auto *shots = qobject_cast<StoreImagesPage *>(shown);
            if (!shots) return false;
            if (!emptied) {
                // The full set painted first, as a user sees it before choosing another language.
                if (shots->grid()->tiles().isEmpty() || !shots->grid()->isVisible()) return false;
                shownWindow->repaint();
                controller->drafts().setSelectedLocale(QStringLiteral("en-US"));
                emptied = true;
                return false;
            }
            return shots->emptyState() && shots->emptyState()->isVisible();
        }
        switch (section) {
        case StoreReleaseNavigation::Section::text:
            return qobject_cast<StoreTextSection *>(shown) != nullptr;
        case StoreReleaseNavigation::Section::screenshots:
            if (kind == StorePageScreen::Kind::screenshotsFortyLanguages) {
                const auto *shots = qobject_cast<StoreImagesPage *>(shown);
                return shots && shots->localeChips().size() == 40;
            }
            return qobject_cast<StoreImagesPage *>(shown) != nullptr;
        case StoreReleaseNavigation::Section::testflight: {
            // The listing fake knows no TestFlight resources: the section settles on its error.
            const TestFlightController &testFlight = page->testFlight();
            return qobject_cast<StoreTestFlightSection *>(shown) != nullptr && !testFlight.isLoading()
                   && (testFlight.loaded() || !testFlight.errorText().isEmpty());
        }
        default:
            return qobject_cast<StoreSubmitSection *>(shown) != nullptr;
        }
    };
    return screen;
}
