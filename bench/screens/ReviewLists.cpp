// Both stores' reviews pages with generated reviews at an account's real size (5,000 per store)
// and at a tenth: opening the page, a key typed into the search field, choosing a review, a
// toast going away, a key typed into a reply, a name of 60,000 combining marks pasted into the
// search and into a reply, and some 2 MB of prose pasted into a reply, each until the page is
// quiet. One review of each store ends in 60,000 combining marks, and another one's title and text
// start with as many. Run by hand
// ("appstore" or "play" runs one store alone; --runs=N rounds a row):
//   build/test/bench/bench_screen_ReviewLists

#include "HostileText.h"
#include "ScreenBench.h"
#include "StoreAccountWindow.h"

#include "play/PlayStoreReviews.h"
#include "playlisting/PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreReviewDetail.h"
#include "playlisting/views/PlayStoreReviewsSection.h"
#include "releaseeditor/views/StoreReviewDetail.h"
#include "releaseeditor/views/StoreReviewsSection.h"
#include "support/store/StoreReviewWorld.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QStringList languages =
    QStringLiteral("ko en en-GB ja de fr es pt-BR it nl sv pl tr id th vi zh-TW ru uk ar").split(QLatin1Char(' '));

using StoreAccountWindow::reviewText;

QList<StoreCustomerReview> storeReviews(int count) {
    const QDateTime newest = QDateTime::fromString(QStringLiteral("2026-12-16T09:00:00Z"), Qt::ISODate);
    QList<StoreCustomerReview> reviews;
    for (int i = 0; i < count; ++i) {
        StoreCustomerReview review;
        review.id = QStringLiteral("R%1").arg(i);
        review.rating = 1 + i % 5;
        review.title = i % 7 == 0 ? QString() : QStringLiteral("리뷰 제목 %1").arg(i);
        review.body = reviewText(i);
        // One review a store hands over ends in 60,000 combining marks.
        if (i == 1) review.body += HostileText::marks();
        // Another one's title and text start with as many.
        if (i == 2) {
            review.title = HostileText::marks() + review.title;
            review.body = HostileText::marks() + review.body;
        }
        review.reviewerNickname = QStringLiteral("user%1").arg(i % 997);
        review.createdDate = newest.addSecs(-qint64(i) * 1800);
        review.territory = StoreAccountWindow::reviewTerritories()[i % StoreAccountWindow::reviewTerritories().size()];
        if (i % 3 == 0)
            review.response =
                StoreReviewResponse{QStringLiteral("P%1").arg(i), QStringLiteral("고맙습니다."), std::nullopt,
                                    i % 2 ? QStringLiteral("PUBLISHED") : QStringLiteral("PENDING_PUBLISH")};
        reviews << review;
    }
    return reviews;
}

QList<PlayStoreReview> playReviews(int count) {
    const QDateTime newest = QDateTime::fromString(QStringLiteral("2026-02-28T09:00:00Z"), Qt::ISODate);
    QList<PlayStoreReview> reviews;
    for (int i = 0; i < count; ++i) {
        PlayStoreReview review;
        review.reviewId = QStringLiteral("g%1").arg(i);
        review.authorName = i % 11 == 0 ? QString() : QStringLiteral("작성자 %1").arg(i % 997);
        review.text = reviewText(i);
        if (i == 1) review.text += HostileText::marks();
        if (i == 2) {
            review.text = HostileText::marks() + review.text;
            review.authorName = HostileText::marks() + review.authorName;
        }
        review.starRating = 1 + i % 5;
        review.reviewerLanguage = languages[i % languages.size()];
        review.device = QStringLiteral("a52q");
        review.androidOsVersion = 33;
        review.appVersionName = QStringLiteral("1.2.%1").arg(i % 9);
        review.lastModified = newest.addSecs(-qint64(i) * 120);
        if (i % 3 == 0) review.reply = PlayStoreReviewReply{QStringLiteral("감사합니다"), newest};
        reviews << review;
    }
    return reviews;
}

QLineEdit *searchField(QWidget &section) {
    for (QLineEdit *edit : section.findChildren<QLineEdit *>())
        if (edit->placeholderText().contains(QStringLiteral("검색"))) return edit;
    return nullptr;
}

void appStore(int count) {
    StoreReviewWorld world(storeReviews(count));
    world.load();
    const QString screen = QStringLiteral("App Store reviews");
    std::unique_ptr<StoreReviewsSection> section;
    ScreenBench::open<StoreReviewsSection>(screen, count, section, [&] {
        auto shown = std::make_unique<StoreReviewsSection>(world.controller->parts());
        shown->resize(1280, 860);
        shown->show();
        return shown;
    });
    ScreenBench::keystroke(screen, count, searchField(*section), QStringLiteral("keystroke in search"));
    ScreenBench::paste(screen, count, searchField(*section), QStringLiteral("a hostile name pasted"));
    ScreenBench::measure(screen, QStringLiteral("select a review"), count, [&](int round) {
        world.controller->reviews().reviewDesk().select(QStringLiteral("R%1").arg(count / 2 + round));
    });
    ScreenBench::measure(screen, QStringLiteral("a toast clears"), count,
                         [&](int) { world.controller->status().clearToast(); });
    // A review without an answer shows its reply box.
    world.controller->reviews().reviewDesk().select(QStringLiteral("R%1").arg(count / 2 + 1));
    FreezeProbe::settle();
    ScreenBench::keystroke(screen, count, section->detail()->editor(), QStringLiteral("keystroke in the reply"));
    ScreenBench::hostilePastes(screen, count, section->detail()->editor(), QStringLiteral("the reply"));
}

void googlePlay(int count) {
    ControllerRig rig;
    const QList<PlayStoreReview> served = playReviews(count);
    PlayStoreAPI api = PlayStoreAPI::live(rig.console.services());
    api.reviews = [served](QString, PlayPublishConfig) -> QCoro::Task<PlayStoreReviewList> {
        co_return PlayStoreReviewList{served, false};
    };
    PlayStoreReleaseController::Options options;
    options.now = [&rig] { return rig.console.clock; };
    options.stagingDirectory = rig.folder.filePath(QStringLiteral("staging"));
    options.credentialsUsable = [](const PlayPublishConfig &) { return true; };
    rig.controller = std::make_unique<PlayStoreReleaseController>(*rig.defaults, *rig.settings, api, options);
    SyncWait::run(rig.c().reviews().loadReviews());
    const QString screen = QStringLiteral("Google Play reviews");
    std::unique_ptr<PlayStoreReviewsSection> section;
    ScreenBench::open<PlayStoreReviewsSection>(screen, count, section, [&] {
        auto shown = std::make_unique<PlayStoreReviewsSection>(rig.c().parts());
        shown->resize(1280, 860);
        shown->show();
        return shown;
    });
    ScreenBench::keystroke(screen, count, section->searchField(), QStringLiteral("keystroke in search"));
    ScreenBench::paste(screen, count, section->searchField(), QStringLiteral("a hostile name pasted"));
    ScreenBench::measure(screen, QStringLiteral("select a review"), count,
                         [&](int round) { rig.c().reviews().reviewDesk().select(QStringLiteral("g%1").arg(count / 2 + round)); });
    ScreenBench::measure(screen, QStringLiteral("a toast clears"), count, [&](int) { rig.c().status().clearToast(); });
    rig.c().reviews().reviewDesk().select(QStringLiteral("g%1").arg(count / 2 + 1));
    FreezeProbe::settle();
    ScreenBench::keystroke(screen, count, section->detail()->editor(), QStringLiteral("keystroke in the reply"));
    ScreenBench::hostilePastes(screen, count, section->detail()->editor(), QStringLiteral("the reply"));
}

} // namespace

int main(int argc, char **argv) {
    ScreenBench::prepare();
    QApplication app(argc, argv);
    ScreenBench::started();
    for (int count : {500, 5000}) {
        if (FreezeProbe::runs("appstore")) appStore(count);
        if (FreezeProbe::runs("play")) googlePlay(count);
    }
    return ScreenBench::finish();
}
