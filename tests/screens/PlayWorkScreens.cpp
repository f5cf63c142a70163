#include "screens/PlayWorkScreens.h"

#include "playlisting/PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreReleaseView.h"
#include "playlisting/views/PlayStoreSetupSection.h"
#include "playlisting/views/PlayStoreTracksSection.h"
#include "storeediting/ReviewDesk.h"
#include "ui/PageContext.h"

namespace {
struct PlayWorkWorld {
    ControllerRig rig;
    PageServices services;
};

QJsonObject playWorkReview(const char *id, int stars, const QString &author, const QString &text, const char *language,
                   qint64 seconds, const std::optional<QString> &reply = std::nullopt) {
    QJsonObject user{{QStringLiteral("text"), text},
                     {QStringLiteral("starRating"), stars},
                     {QStringLiteral("reviewerLanguage"), QLatin1String(language)},
                     {QStringLiteral("device"), QStringLiteral("a52q")},
                     {QStringLiteral("androidOsVersion"), 33},
                     {QStringLiteral("appVersionName"), QStringLiteral("1.4.2")},
                     {QStringLiteral("thumbsUpCount"), 2},
                     {QStringLiteral("lastModified"), QJsonObject{{QStringLiteral("seconds"), QString::number(seconds)}}}};
    QJsonArray comments{QJsonObject{{QStringLiteral("userComment"), user}}};
    if (reply)
        comments.append(QJsonObject{
            {QStringLiteral("developerComment"),
             QJsonObject{{QStringLiteral("text"), *reply},
                         {QStringLiteral("lastModified"), QJsonObject{{QStringLiteral("seconds"), QString::number(seconds + 3600)}}}}}});
    return QJsonObject{{QStringLiteral("reviewId"), QLatin1String(id)},
                       {QStringLiteral("authorName"), author},
                       {QStringLiteral("comments"), comments}};
}
} // namespace

ScreenRig::Shown PlayWorkScreens::open(Kind kind) {
    auto world = std::make_shared<PlayWorkWorld>();
    ControllerRig &rig = world->rig;
    rig.console.api.trackReleases[QStringLiteral("qa")] = QJsonArray{
        QJsonObject{{QStringLiteral("versionCodes"), QJsonArray{QStringLiteral("13")}}, {QStringLiteral("status"), QStringLiteral("completed")}}};
    rig.console.api.trackReleases[QStringLiteral("QA 서버")] =
        QJsonArray{QJsonObject{{QStringLiteral("versionCodes"), QJsonArray{QStringLiteral("13")}},
                               {QStringLiteral("status"), QStringLiteral("draft")}}};
    rig.console.api.bundleList = QJsonArray{
        QJsonObject{{QStringLiteral("versionCode"), 12}, {QStringLiteral("sha256"), QStringLiteral("9f2c41d07be55a1c88e0d3f4b2a6c7e1")}},
        QJsonObject{{QStringLiteral("versionCode"), 13}, {QStringLiteral("sha256"), QStringLiteral("0ad3b6e2f1c9845d7e6a1b2c3d4e5f60")}}};
    rig.console.api.reviewPages = {QJsonObject{
        {QStringLiteral("reviews"),
         QJsonArray{playWorkReview("r1", 5, QStringLiteral("김민지"), QStringLiteral("사진 정리가 정말 편해졌어요. 앨범을 날짜별로 묶어 주는 기능이 특히 좋습니다."),
                           "ko", 1767000000),
                    playWorkReview("r2", 2, QStringLiteral("Alex Turner"),
                           QStringLiteral("The app crashes every time I open the settings screen on my tablet. Please fix this soon."),
                           "en", 1766900000, QStringLiteral("Sorry about that — version 1.4.3 fixes the crash. Thanks for the report!")),
                    playWorkReview("r3", 4, QString(), QStringLiteral("좋은데 위젯이 있으면 좋겠어요"), "ko", 1766800000),
                    playWorkReview("r4", 3, QStringLiteral("佐藤"), QStringLiteral("動作が少し重いです。"), "ja", 1766700000)}}}};
    world->services.add(rig.c());
    PlayStoreReleaseController &controller = rig.c();
    rig.load();
    if (kind == Kind::reviews) {
        SyncWait::run(controller.reviews().loadReviews());
        controller.reviews().reviewDesk().select(QStringLiteral("r2"));
        controller.navigation().setSection(PlayStoreReleaseNavigation::Section::reviews);
    } else if (kind == Kind::tracks || kind == Kind::trackRelease) {
        controller.navigation().setSection(PlayStoreReleaseNavigation::Section::tracks);
    } else {
        if (kind == Kind::setupContact) {
            rig.console.api.details = QJsonObject{{QStringLiteral("contactEmail"), QStringLiteral("help@demo.app")},
                                                  {QStringLiteral("contactWebsite"), QStringLiteral("https://demo.app")}};
            SyncWait::run(controller.setup().loadContactDetails());
        }
        controller.setup().setSetupStep(kind == Kind::setupConnect ? PlayStoreSetup::Step::connectThisApp
                                                           : PlayStoreSetup::Step::categoryContact);
        controller.setup().markSetupStep(PlayStoreSetup::Step::developerAccount, true);
        controller.navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
    }
    PageContext context;
    context.title = QStringLiteral("스토어 배포");
    context.platform = AppPlatform::android;
    context.services = &world->services;
    auto page = std::make_unique<PlayStoreReleaseView>(context);
    page->resize(ScreenRig::mainWindowSize);
    page->show();
    if (kind == Kind::trackRelease)
        if (auto *tracks = page->findChild<PlayStoreTracksSection *>())
            tracks->selectTrack(QStringLiteral("production"));
    ScreenRig::Shown shown;
    PlayStoreReleaseController *shownController = &controller;
    // The page reads the app again when it comes on screen: the world goes only once that read is done.
    shown.settled = [shownController] {
        return !shownController->listing().isLoading() && !shownController->reviews().reviewDesk().isLoading() && shownController->status().busyAction().isEmpty();
    };
    // The page goes before the world that serves it.
    shown.windows.push_back(std::move(page));
    shown.keep = world;
    return shown;
}
