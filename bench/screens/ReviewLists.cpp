// Both stores' reviews pages with generated reviews at an account's real size (5,000 per store)
// and at a tenth: opening the page, a key typed into the search field, choosing a review, a
// toast going away and a key typed into a reply, each with the longest GUI-thread freeze it
// caused. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench/bench_screen_ReviewLists

#include "ScreenBench.h"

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

const QStringList territories =
    QStringLiteral("KOR USA JPN GBR DEU FRA CAN AUS BRA MEX ESP ITA NLD SWE NOR DNK FIN POL "
                   "TUR IND IDN THA VNM TWN HKG SGP MYS PHL NZL CHE")
        .split(QLatin1Char(' '));
const QStringList languages =
    QStringLiteral("ko en en-GB ja de fr es pt-BR it nl sv pl tr id th vi zh-TW ru uk ar").split(QLatin1Char(' '));

// A review text of a length that varies from a few words to several lines.
QString reviewText(int i) {
    static const QStringList pieces{QStringLiteral("사진 정리가 정말 편해졌어요."),
                                    QStringLiteral("Great app, use it every day."),
                                    QStringLiteral("업데이트 후 자꾸 꺼집니다. 고쳐 주세요."),
                                    QStringLiteral("Sync is fast and the screens are clean."),
                                    QStringLiteral("위젯이 있으면 좋겠어요"),
                                    QStringLiteral("Login fails since the last release.")};
    QString text;
    for (int n = 0; n <= i % 9; ++n)
        text += pieces[(i + n) % pieces.size()] + QLatin1Char(' ');
    return text.trimmed();
}

QList<StoreCustomerReview> storeReviews(int count) {
    const QDateTime newest = QDateTime::fromString(QStringLiteral("2026-12-16T09:00:00Z"), Qt::ISODate);
    QList<StoreCustomerReview> reviews;
    for (int i = 0; i < count; ++i) {
        StoreCustomerReview review;
        review.id = QStringLiteral("R%1").arg(i);
        review.rating = 1 + i % 5;
        review.title = i % 7 == 0 ? QString() : QStringLiteral("리뷰 제목 %1").arg(i);
        review.body = reviewText(i);
        review.reviewerNickname = QStringLiteral("user%1").arg(i % 997);
        review.createdDate = newest.addSecs(-qint64(i) * 1800);
        review.territory = territories[i % territories.size()];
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

// Types into the search field and takes the key back, so every round starts from the same list.
double keystrokes(QLineEdit &search) {
    search.setFocus();
    QList<double> freezes;
    for (int round = 0; round < 3; ++round) {
        freezes << FreezeProbe::measure([&] { QTest::keyClick(&search, Qt::Key_E); });
        FreezeProbe::measure([&] { QTest::keyClick(&search, Qt::Key_Backspace); });
    }
    return ScreenBench::median(freezes);
}

// Types into a reply box and takes the key back: the draft changes with every key.
double replyKeystrokes(QPlainTextEdit &editor) {
    editor.setFocus();
    QList<double> freezes;
    for (int round = 0; round < 3; ++round) {
        freezes << FreezeProbe::measure([&] { QTest::keyClick(&editor, Qt::Key_E); });
        FreezeProbe::measure([&] { QTest::keyClick(&editor, Qt::Key_Backspace); });
    }
    return ScreenBench::median(freezes);
}

void appStore(int count) {
    StoreReviewWorld world(storeReviews(count));
    world.load();
    std::unique_ptr<StoreReviewsSection> section;
    const double open = ScreenBench::medianFreeze([&](int) {
        section = std::make_unique<StoreReviewsSection>(*world.controller);
        section->resize(1280, 860);
        section->show();
    });
    FreezeProbe::print("App Store reviews", "open", count, open);
    FreezeProbe::print("App Store reviews", "keystroke in search", count, keystrokes(*searchField(*section)));
    FreezeProbe::print("App Store reviews", "select a review", count, ScreenBench::medianFreeze([&](int round) {
                           world.controller->selectReview(QStringLiteral("R%1").arg(count / 2 + round));
                       }));
    FreezeProbe::print("App Store reviews", "a toast clears", count,
                       ScreenBench::medianFreeze([&](int) { world.controller->clearToast(); }));
    // A review without an answer shows its reply box.
    world.controller->selectReview(QStringLiteral("R%1").arg(count / 2 + 1));
    FreezeProbe::print("App Store reviews", "keystroke in the reply", count,
                       replyKeystrokes(*section->detail()->editor()));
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
    SyncWait::run(rig.c().loadReviews());
    std::unique_ptr<PlayStoreReviewsSection> section;
    const double open = ScreenBench::medianFreeze([&](int) {
        section = std::make_unique<PlayStoreReviewsSection>(rig.c());
        section->resize(1280, 860);
        section->show();
    });
    FreezeProbe::print("Google Play reviews", "open", count, open);
    FreezeProbe::print("Google Play reviews", "keystroke in search", count, keystrokes(*section->searchField()));
    FreezeProbe::print("Google Play reviews", "select a review", count, ScreenBench::medianFreeze([&](int round) {
                           rig.c().selectReview(QStringLiteral("g%1").arg(count / 2 + round));
                       }));
    FreezeProbe::print("Google Play reviews", "a toast clears", count,
                       ScreenBench::medianFreeze([&](int) { rig.c().clearToastMessage(); }));
    rig.c().selectReview(QStringLiteral("g%1").arg(count / 2 + 1));
    FreezeProbe::print("Google Play reviews", "keystroke in the reply", count,
                       replyKeystrokes(*section->detail()->editor()));
}

} // namespace

int main(int argc, char **argv) {
    ScreenBench::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    for (int count : {500, 5000}) {
        appStore(count);
        googlePlay(count);
    }
    return 0;
}
