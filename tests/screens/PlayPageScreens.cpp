#include "screens/PlayPageScreens.h"

#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "credentials/PlaySettings.h"
#include "platform/Defaults.h"
#include "play/PlayPublishSettings.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/views/PlayStoreHomeSection.h"
#include "storeimages/views/StoreImagesPage.h"
#include "playlisting/views/PlayStoreReleaseView.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "storeimages/views/StoreShotList.h"
#include "platform/WorkQueue.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePictureQueue.h"
#include "support/HeldPool.h"
#include "support/OwnTools.h"
#include "support/play/PlayStoreConsoleRig.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <QJsonArray>

namespace {

QJsonObject listing(const char *language, const QString &title, const QString &shortText, const QString &fullText) {
    return QJsonObject{{QStringLiteral("language"), QLatin1String(language)},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("shortDescription"), shortText},
                       {QStringLiteral("fullDescription"), fullText},
                       {QStringLiteral("video"), QStringLiteral("https://www.youtube.com/watch?v=demo")}};
}

QJsonObject releaseOf(const char *status, std::optional<double> fraction) {
    QJsonObject release{{QStringLiteral("versionCodes"), QJsonArray{QStringLiteral("41")}},
                        {QStringLiteral("status"), QLatin1String(status)}};
    if (fraction)
        release.insert(QStringLiteral("userFraction"), *fraction);
    return release;
}

struct PlayWorld {
    // Gone last: the fit it holds back runs once the page and its controller are gone.
    std::unique_ptr<HeldPool> hold;
    ConsoleRig console;
    std::unique_ptr<AppContext> context;
};

} // namespace

ScreenRig::Shown openPlayPageScreen(Defaults &defaults, const QString &folder, PlayPageScreen::Kind kind) {
    auto world = std::make_shared<PlayWorld>();
    FakePlayPublisherAPI &api = world->console.api;
    api.listings = QJsonArray{
        listing("ko-KR", QStringLiteral("모아 가계부"), QStringLiteral("지출을 한눈에 모아 보는 가계부"),
                QStringLiteral("카드와 계좌의 지출을 자동으로 모아 월별로 보여 줍니다.\n예산을 정하면 넘기기 전에 알려 줍니다.")),
        listing("en-US", QStringLiteral("Moa Budget"), QStringLiteral("All your spending in one place"),
                QStringLiteral("Moa gathers card and bank spending and shows it month by month."))};
    api.images[QStringLiteral("ko-KR")][QStringLiteral("icon")] =
        consoleImagesOf({"icon"}).value(QLatin1String("images")).toArray();
    api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")] =
        consoleImagesOf({"s1", "s2", "s3"}).value(QLatin1String("images")).toArray();
    api.trackReleases[QStringLiteral("qa")] = QJsonArray{releaseOf("completed", std::nullopt)};
    api.trackReleases[QStringLiteral("production")] = QJsonArray{releaseOf("inProgress", 0.2)};
    api.bundleList = QJsonArray{QJsonObject{{QStringLiteral("versionCode"), 41}}};
    if (kind == PlayPageScreen::Kind::imagesFortyLanguages) {
        for (const QString &code : PlayStoreTextSection::listingLanguageCatalogue()) {
            if (api.listings.size() >= 40) break;
            if (code == QLatin1String("ko-KR") || code == QLatin1String("en-US")) continue;
            api.listings.append(listing(code.toLatin1().constData(), code + QStringLiteral(" 가계부"),
                                        QStringLiteral("짧은 설명"), QStringLiteral("설명")));
        }
    }

    PlayPublishSettings::save(world->console.config, defaults);
    PlaySettings::selectedPackage.write(defaults, api.package);
    world->context = std::make_unique<AppContext>(defaults, QDir(folder).filePath(QStringLiteral("history")),
                                                  AppleConnectClient::Connection{}, api.baseURL(),
                                                  TestSupport::ownTools(QDir(folder).filePath(QStringLiteral("machine"))));
    PlayStoreReleaseController *controller = &world->context->playStoreRelease();
    controller->navigation().setSection(kind == PlayPageScreen::Kind::home            ? PlayStoreReleaseNavigation::Section::home
                           : kind == PlayPageScreen::Kind::imagesEmptied || kind == PlayPageScreen::Kind::imagesFortyLanguages ||
                                     kind == PlayPageScreen::Kind::imagesFitting
                               ? PlayStoreReleaseNavigation::Section::images
                               : PlayStoreReleaseNavigation::Section::text);

    auto window = std::make_unique<MainWindow>(*world->context);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    RootNavigation &navigation = window->rootView()->navigation();
    navigation.setTimings({40, 10});
    window->resize(ScreenRig::mainWindowSize);
    window->show();
    navigation.switchPlatform(AppPlatform::android);
    navigation.selectTab(RootTab::store);
    RootNavigation *nav = &navigation;
    QWidget *shownWindow = window.get();
    ScreenRig::Shown screen;
    screen.keep = world;
    screen.windows.push_back(std::move(window));
    if (kind == PlayPageScreen::Kind::imagesFitting) {
        const QString pictures = folder;
        screen.settled = [controller, nav, shownWindow, world, pictures] {
            if (nav->showsLoadingIndicator(AppPlatform::android) || controller->listing().isLoading() || !controller->listing().hasSnapshot())
                return false;
            controller->drafts().setSelectedLanguage(QStringLiteral("ko-KR"));
            controller->images().setImageType(PlayStoreImageType::phoneScreenshots);
            auto *section = shownWindow->findChild<StoreImagesPage *>();
            if (!section || !section->isVisible()) return false;
            if (!world->hold) {
                // Four pictures added to the phone screenshots, their fit held back so it stays under way.
                world->hold = std::make_unique<HeldPool>(storePictureQueue().pool());
                QStringList paths;
                for (int i = 1; i <= 4; ++i) {
                    QImage picture(12, 26, QImage::Format_RGB32);
                    picture.fill(Qt::darkCyan);
                    paths << QDir(pictures).filePath(QStringLiteral("new-screen-%1.png").arg(i));
                    picture.save(paths.last(), "PNG");
                }
                controller->images().addImageFiles(paths, QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots, false);
                return false;
            }
            // Known by the state, not by the notice's words, which are those of the language shown.
            const std::optional<ImageFitRun::Progress> fit = controller->images().staging().fitProgress();
            return fit && fit->total == 4 && !section->noticeTexts().isEmpty();
        };
        return screen;
    }
    if (kind == PlayPageScreen::Kind::imagesFortyLanguages) {
        screen.settled = [controller, nav, shownWindow] {
            if (nav->showsLoadingIndicator(AppPlatform::android) || controller->listing().isLoading() || !controller->listing().hasSnapshot())
                return false;
            controller->drafts().setSelectedLanguage(QStringLiteral("ko-KR"));
            controller->images().setImageType(PlayStoreImageType::phoneScreenshots);
            auto *section = shownWindow->findChild<StoreImagesPage *>();
            return section && section->isVisible() && section->localeChips().size() == 40;
        };
        return screen;
    }
    if (kind == PlayPageScreen::Kind::imagesEmptied) {
        screen.ownCheck = [shownWindow] {
            auto *section = shownWindow->findChild<StoreImagesPage *>();
            if (!section || !section->emptyState() || !section->emptyState()->isVisible())
                return QStringList{QStringLiteral("the empty image set is not on screen")};
            return ScreenRig::stalePaint(*section->emptyState(), QStringLiteral("the empty image set"));
        };
        screen.settled = [controller, nav, shownWindow, emptied = false]() mutable {
            if (nav->showsLoadingIndicator(AppPlatform::android) || controller->listing().isLoading() ||
                !controller->listing().hasSnapshot())
                return false;
            auto *section = shownWindow->findChild<StoreImagesPage *>();
            if (!section || !section->isVisible()) return false;
            if (!emptied) {
                // The full set painted first, as a user sees it before choosing another language.
                controller->drafts().setSelectedLanguage(QStringLiteral("ko-KR"));
                controller->images().setImageType(PlayStoreImageType::phoneScreenshots);
                if (section->grid()->tiles().isEmpty() || !section->grid()->isVisible()) return false;
                shownWindow->repaint();
                controller->drafts().setSelectedLanguage(QStringLiteral("en-US"));
                emptied = true;
                return false;
            }
            return section->emptyState() && section->emptyState()->isVisible();
        };
        return screen;
    }
    screen.settled = [controller, nav, kind, shownWindow, edited = false]() mutable {
        if (nav->showsLoadingIndicator(AppPlatform::android) || controller->listing().isLoading() || !controller->listing().hasSnapshot())
            return false;
        if (!edited) {
            // What a user has done by then: a text edit, a language added, a reply sent.
            edited = true;
            controller->drafts().replaceText(QStringLiteral("모아 가계부 - 지출 관리"), QStringLiteral("ko-KR"), PlayStoreField::title);
            controller->drafts().addLanguage(QStringLiteral("ja-JP"), QStringLiteral("ko-KR"));
            controller->drafts().setSelectedLanguage(QStringLiteral("ko-KR"));
            if (kind == PlayPageScreen::Kind::textByField) {
                controller->navigation().setTextMode(PlayStoreReleaseNavigation::TextMode::byField);
                controller->navigation().setSelectedField(PlayStoreField::shortDescription);
            }
            // The settings outlive one opening of the screen: the entry is written once.
            const QString replied = QStringLiteral("리뷰에 답글을 달았습니다");
            const QList<PlayStoreHistoryEntry> history = controller->history().packageHistory();
            if (std::none_of(history.begin(), history.end(),
                             [&](const PlayStoreHistoryEntry &entry) { return entry.title.text() == replied; }))
                controller->history().recordHistory(PlayStoreHistoryEntry::Kind::replied, replied,
                                          QStringLiteral("민지 · 별 다섯 개\n“정리가 편해졌어요. 카드 연동도 빨라요.”"), std::nullopt);
        }
        auto *page = shownWindow->findChild<PlayStoreReleaseView *>();
        if (!page || page->content() != PlayStoreReleaseView::Content::section)
            return false;
        return kind == PlayPageScreen::Kind::home ? page->findChild<PlayStoreHomeSection *>() != nullptr
                                                  : page->findChild<PlayStoreTextSection *>() != nullptr;
    };
    return screen;
}
