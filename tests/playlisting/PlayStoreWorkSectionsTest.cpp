// The reviews, tracks and setup sections of the Google Play page over the loopback Play API: what
// they show, what they hand the controller, and that nothing irreversible starts while another
// action runs.

#include "PlayStoreControllerRig.h"
#include "kit/VeskTextScale.h"
#include "platform/OutsideFile.h"
#include "playlisting/views/PlayPackageNameField.h"
#include "playlisting/views/PlayStoreReleaseView.h"
#include "playlisting/views/PlayStoreReviewDetail.h"
#include "playlisting/views/PlayStoreReviewsSection.h"
#include "playlisting/views/PlayStoreSetupInApp.h"
#include "playlisting/views/PlayStoreSetupSection.h"
#include "playlisting/views/PlayStoreTracksSection.h"
#include "support/FullDisk.h"
#include "support/HeldAnswers.h"
#include "support/LayoutWatch.h"
#include "support/ScopedCatalogue.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/PageContext.h"
#include "ui/ReviewList.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <QCoro/QCoroSignal>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = PlayStoreSetup::Step;
using Section = PlayStoreReleaseNavigation::Section;

QJsonObject reviewJson(const char *id, int stars, const QString &text, const char *language, qint64 seconds,
                   const std::optional<QString> &reply = std::nullopt, const QString &author = QStringLiteral("민지")) {
    QJsonObject user{{QStringLiteral("text"), text},
                     {QStringLiteral("starRating"), stars},
                     {QStringLiteral("reviewerLanguage"), QLatin1String(language)},
                     {QStringLiteral("lastModified"), QJsonObject{{QStringLiteral("seconds"), QString::number(seconds)}}}};
    QJsonArray comments{QJsonObject{{QStringLiteral("userComment"), user}}};
    if (reply)
        comments.append(QJsonObject{{QStringLiteral("developerComment"), QJsonObject{{QStringLiteral("text"), *reply}}}});
    return QJsonObject{{QStringLiteral("reviewId"), QLatin1String(id)},
                       {QStringLiteral("authorName"), author},
                       {QStringLiteral("comments"), comments}};
}

void seedReviews(ControllerRig &rig) {
    rig.console.api.reviewPages = {QJsonObject{
        {QStringLiteral("reviews"),
         QJsonArray{reviewJson("r1", 5, QStringLiteral("아주 좋아요"), "ko", 1767000000),
                    reviewJson("r2", 5, QStringLiteral("Great app"), "en", 1766000000, QStringLiteral("Thanks!")),
                    reviewJson("r3", 2, QStringLiteral("자꾸 꺼져요"), "ko", 1765000000, std::nullopt, QString())}}}};
    SyncWait::run(rig.c().reviews().loadReviews());
}

VeskDialog *shownDialog() {
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<VeskDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

void closeShownDialog() {
    if (VeskDialog *dialog = shownDialog())
        dialog->cancelButton()->click();
    TestSupport::waitUntil([] { return shownDialog() == nullptr; }, 5000);
}

} // namespace

TEST(PlayStoreReviewsSection, SummaryFiltersAndTheChosenReview) {
    ControllerRig rig;
    rig.load();
    PlayStoreReviewsSection section(rig.c().parts());
    EXPECT_EQ(section.state(), PlayStoreReviewsSection::State::empty);
    seedReviews(rig);
    ASSERT_EQ(section.state(), PlayStoreReviewsSection::State::reviews);
    EXPECT_EQ(section.average()->text(), QStringLiteral("4.0"));
    EXPECT_EQ(section.listCount()->text(), QStringLiteral("리뷰 3"));
    EXPECT_EQ(section.languageMenu()->itemText(0), QStringLiteral("모든 언어 (2)"));
    ASSERT_EQ(section.list()->shownCount(), 3);
    EXPECT_EQ(section.list()->shownContent(2).headline, QStringLiteral("(이름 없음)"));

    // The filters change the list only; the chosen review stays in the detail.
    rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
    PlayStoreReviewFilter filter = rig.c().reviews().reviewDesk().filter();
    filter.stars = 2;
    filter.searchText = QStringLiteral("없는 말");
    rig.c().reviews().reviewDesk().setFilter(filter);
    EXPECT_EQ(section.listCount()->text(), QStringLiteral("리뷰 0"));
    EXPECT_EQ(section.average()->text(), QStringLiteral("4.0"));
    EXPECT_TRUE(section.detail()->shownTexts().contains(QStringLiteral("아주 좋아요")));
    filter.searchText = QStringLiteral("  꺼져 ");
    rig.c().reviews().reviewDesk().setFilter(filter);
    EXPECT_EQ(section.listCount()->text(), QStringLiteral("리뷰 1"));

    // With no review in memory the error shows; with reviews the columns stay.
    rig.console.api.intercept = [](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (request.url.path().endsWith(QLatin1String("/reviews")))
            return FakeWebServer::Reply::json(500, R"({"error":{"code":500,"message":"down"}})");
        return std::nullopt;
    };
    SyncWait::run(rig.c().reviews().loadReviews());
    EXPECT_EQ(section.state(), PlayStoreReviewsSection::State::reviews);
    rig.c().listing().setPackageName(QStringLiteral("com.other.app"));
    SyncWait::run(rig.c().reviews().loadReviews());
    EXPECT_EQ(section.state(), PlayStoreReviewsSection::State::error);
}

TEST(PlayStoreReviewsSection, TypingAReplyOrAToastLeavesTheListAlone) {
    ControllerRig rig;
    rig.load();
    seedReviews(rig);
    PlayStoreReviewsSection section(rig.c().parts());
    section.resize(1280, 800);
    section.show();
    rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
    QSignalSpy status(&rig.c().status(), &PlayStoreReleaseStatus::statusChanged);
    QSignalSpy reviews(&rig.c().reviews(), &PlayStoreReleaseReviews::reviewsChanged);
    QSignalSpy drafts(&rig.c().reviews(), &PlayStoreReleaseReviews::replyDraftsChanged);
    QSignalSpy resets(&section.list()->rows(), &QAbstractItemModel::modelReset);
    QSignalSpy rows(&section.list()->rows(), &QAbstractItemModel::dataChanged);
    section.detail()->editor()->setPlainText(QStringLiteral("고맙습니다"));
    EXPECT_EQ(drafts.size(), 1);
    EXPECT_EQ(status.size() + reviews.size(), 0) << "a key typed in the reply is no change of the window";
    EXPECT_EQ(section.detail()->counter()->text(), QStringLiteral("5 / 350자"));
    rig.c().status().clearToast();
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(rows.size(), 0);
    rig.c().reviews().reviewDesk().select(QStringLiteral("r3"));
    EXPECT_EQ(rows.size(), 2) << "the card chosen before and the one chosen now";
    EXPECT_EQ(resets.size(), 0);
}

// A review seen on a full disk (Google Play keeps its reply drafts in memory, its seen marks in
// the settings): the pane says the mark was not saved; once a later write got it down, the
// sentence goes.
TEST(PlayStoreReviewDetail, ASeenMarkThatCannotBeSavedIsSaidInThePane) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    ControllerRig rig(*disk);
    seedReviews(rig);
    QJsonArray reviews = rig.console.api.reviewPages.first().value(QLatin1String("reviews")).toArray();
    reviews.prepend(reviewJson("r4", 4, QStringLiteral("새로 온 리뷰"), "ko", 1768000000));
    rig.console.api.reviewPages = {QJsonObject{{QStringLiteral("reviews"), reviews}}};
    SyncWait::run(rig.c().reviews().loadReviews());
    PlayStoreReviewDetail detail(rig.c().parts());
    rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
    ASSERT_TRUE(rig.defaults->flush());
    EXPECT_FALSE(detail.unsavedLine()->isVisibleTo(&detail));
    FullDisk::fill(*disk);

    rig.c().reviews().reviewDesk().select(QStringLiteral("r4"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.unsavedLine()->isVisibleTo(&detail); }));
    EXPECT_EQ(detail.unsavedLine()->text(),
              QStringLiteral("읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다."));

    ASSERT_TRUE(QFile::remove(QDir(*disk).filePath(QStringLiteral("filler"))));
    // Any later write that succeeds carries the mark.
    ASSERT_TRUE(rig.defaults->setBoolean(QStringLiteral("Dovenrik.elsewhere"), true));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !detail.unsavedLine()->isVisibleTo(&detail); }));
    EXPECT_TRUE(Defaults(rig.defaults->filePath())
                    .value(PlayStoreReleaseReviews::seenReviewsKey)
                    .toObject()
                    .value(rig.console.api.package)
                    .toArray()
                    .contains(QStringLiteral("r4")));
}

namespace {

const QString otherPackage = QStringLiteral("com.other.app");

// The other app's three reviews, all in Korean, as Google Play lists them.
std::optional<FakeWebServer::Reply> otherAppsReviews(const FakeWebServer::Request &request) {
    if (request.url.path() != QStringLiteral("/androidpublisher/v3/applications/%1/reviews").arg(otherPackage))
        return std::nullopt;
    const QJsonObject page{{QStringLiteral("reviews"),
                            QJsonArray{reviewJson("o1", 4, QStringLiteral("좋네요"), "ko", 1767000000),
                                       reviewJson("o2", 3, QStringLiteral("보통"), "ko", 1766000000),
                                       reviewJson("o3", 5, QStringLiteral("최고"), "ko", 1765000000)}}};
    return FakeWebServer::Reply::json(200, QJsonDocument(page).toJson());
}

// Holds replies back before they reach Google Play, so that one refused comes after the wait.
struct ReplyGate {
    QObject latch;
    int waiting = 0;
    int opened = 0;
    void open() { latch.setObjectName(QString::number(++opened)); }
};

QCoro::Task<PlayStoreReviewReply> gatedReply(ReplyGate *gate, PlayStoreAPI api, QString package, QString review,
                                             QString text, PlayPublishConfig config) {
    ++gate->waiting;
    co_await qCoro(&gate->latch, &QObject::objectNameChanged);
    --gate->waiting;
    QCoro::Task<PlayStoreReviewReply> sending = api.reply(package, review, text, config);
    co_return co_await std::move(sending);
}

// The Android page's context over the services the test's controller is in.
PageContext androidPageContext(PageServices &services) {
    PageContext context;
    context.platform = AppPlatform::android;
    context.services = &services;
    return context;
}

} // namespace

// The page meets the user's next step: another app or key while a read runs shows the new
// owner's reviews (or why they cannot be read), never the last one's; words typed while a reply
// is posted stay to be sent next; a post that failed after the user left its app is told on
// that app; a language the next app lacks stops filtering, so the menu and the list agree.
TEST(PlayStoreReviewsSection, TheNextStepWhileAReadOrAPostRuns) {
    struct World {
        ControllerRig rig;
        // Review reads answer only when released while holding is set; replies wait at the gate.
        HeldAnswers held;
        bool holding = false;
        ReplyGate gate;
        std::unique_ptr<PlayStoreReviewsSection> section;
    };
    struct Case {
        const char *name;
        std::function<void(World &)> act;
        std::function<void(World &)> check;
    };
    const Case cases[] = {
        {"another app while the reviews are read",
         [&](World &w) {
             w.holding = true;
             w.section->reloadButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.held.waiting() == 1; }));
             w.rig.c().listing().setPackageName(otherPackage);
             EXPECT_TRUE(TestSupport::waitUntil([&] { return w.held.waiting() == 2; }, 3000)) << "its reviews are read";
             w.held.release();
         },
         [](World &w) {
             ASSERT_TRUE(TestSupport::waitUntil(
                 [&] { return w.held.waiting() == 0 && !w.rig.c().reviews().reviewDesk().isLoading(); }));
             EXPECT_EQ(w.section->listCount()->text(), QStringLiteral("리뷰 3"));
             ASSERT_EQ(w.section->list()->shownCount(), 3);
             EXPECT_EQ(w.section->list()->shownContent(0).id, QStringLiteral("o1"));
         }},
        {"another key while the reviews are read",
         [&](World &w) {
             w.holding = true;
             w.section->reloadButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.held.waiting() == 1; }));
             // The new key's account may not read this app's reviews.
             w.rig.console.api.intercept = [](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
                 if (request.url.path().endsWith(QLatin1String("/reviews")))
                     return FakeWebServer::Reply::json(403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"No."}})");
                 return std::nullopt;
             };
             const QString copy = w.rig.folder.filePath(QStringLiteral("other-key.json"));
             ASSERT_TRUE(QFile::copy(w.rig.c().listing().config().serviceAccountPath, copy));
             w.rig.settings->update([&](PlayPublishConfig &config) { config.serviceAccountPath = copy; });
             w.held.release();
         },
         [](World &w) {
             ASSERT_TRUE(TestSupport::waitUntil(
                 [&] { return w.held.waiting() == 0 && !w.rig.c().reviews().reviewDesk().isLoading(); }));
             EXPECT_TRUE(w.rig.c().reviews().reviewDesk().reviews().isEmpty()) << "read with the key before";
             EXPECT_EQ(w.section->state(), PlayStoreReviewsSection::State::error);
             EXPECT_TRUE(w.rig.c().reviews().reviewDesk().error().startsWith(
                 QStringLiteral("이 서비스 계정으로는 리뷰를 볼 수 없습니다.")));
         }},
        {"words typed while the reply is posted",
         [&](World &w) {
             w.rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
             QPlainTextEdit *editor = w.section->detail()->editor();
             editor->setPlainText(QStringLiteral("첫 문장."));
             w.section->detail()->postButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.gate.waiting == 1; }));
             ASSERT_TRUE(editor->isEnabled());
             editor->moveCursor(QTextCursor::End);
             editor->insertPlainText(QStringLiteral(" 둘째 문장."));
             w.gate.open();
         },
         [](World &w) {
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.gate.waiting == 0 && !w.rig.c().status().isBusy(); }));
             ASSERT_EQ(w.rig.console.api.replyBodies.size(), 1);
             EXPECT_EQ(w.rig.console.api.replyBodies[0].value(QLatin1String("replyText")).toString(), QStringLiteral("첫 문장."));
             EXPECT_EQ(w.rig.c().reviews().reviewDesk().replyDrafts().value(QStringLiteral("r1")),
                       QStringLiteral("첫 문장. 둘째 문장."));
             PlayStoreReviewDetail &detail = *w.section->detail();
             EXPECT_TRUE(detail.showsEditor()) << "the rest waits to be sent as the rewrite";
             EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("첫 문장. 둘째 문장."));
             EXPECT_EQ(detail.postButton()->text(), QStringLiteral("수정한 답변 게시"));
             TestSupport::keepScreenshot(*w.section, QStringLiteral("play-reviews-written-on-during-a-post"));
         }},
        {"a post that fails after the user went to another app",
         [&](World &w) {
             w.rig.console.api.replyAnswer =
                 FakeWebServer::Reply::json(409, R"({"error":{"code":409,"status":"ABORTED","message":"Conflict."}})");
             w.rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
             w.section->detail()->editor()->setPlainText(QStringLiteral("고맙습니다"));
             w.section->detail()->postButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.gate.waiting == 1; }));
             w.rig.c().listing().setPackageName(otherPackage);
             w.gate.open();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return !w.rig.c().status().isBusy(); }));
             EXPECT_TRUE(w.rig.c().status().errorText().isEmpty()) << "nothing of the first app on the other";
             w.rig.c().listing().setPackageName(w.rig.console.api.package);
             // As a press of "다시 읽기" there would.
             w.section->readAgain();
         },
         [](World &w) {
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.rig.c().reviews().reviewDesk().isLoadedForOwner(); }));
             EXPECT_FALSE(w.rig.c().status().errorText().isEmpty()) << "the failure is told on its app";
             EXPECT_EQ(w.rig.c().reviews().reviewDesk().replyDrafts().value(QStringLiteral("r1")),
                       QStringLiteral("고맙습니다"));
         }},
        {"a language the next app has no review in",
         [&](World &w) {
             QComboBox *menu = w.section->languageMenu();
             const int english = menu->findData(QStringLiteral("en"));
             ASSERT_GT(english, 0);
             menu->setCurrentIndex(english);
             emit menu->activated(english);
             ASSERT_EQ(w.section->listCount()->text(), QStringLiteral("리뷰 1"));
             w.rig.c().listing().setPackageName(otherPackage);
             w.section->readAgain();
         },
         [](World &w) {
             ASSERT_TRUE(TestSupport::waitUntil([&] { return w.rig.c().reviews().reviewDesk().isLoadedForOwner(); }));
             EXPECT_EQ(w.section->languageMenu()->currentText(), QStringLiteral("모든 언어 (1)"));
             EXPECT_EQ(w.section->listCount()->text(), QStringLiteral("리뷰 3"));
             EXPECT_FALSE(w.rig.c().reviews().reviewDesk().filter().language);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.rig.adjustAPI = [&w](PlayStoreAPI &api) {
            api.reviews = [&w, live = api.reviews, held = w.held.hold(api.reviews)](QString package, PlayPublishConfig config) {
                return w.holding ? held(std::move(package), std::move(config)) : live(std::move(package), std::move(config));
            };
            api.reply = [gate = &w.gate, live = api](QString package, QString review, QString text, PlayPublishConfig config) {
                return gatedReply(gate, live, std::move(package), std::move(review), std::move(text), std::move(config));
            };
        };
        w.rig.make();
        w.rig.console.api.intercept = &otherAppsReviews;
        seedReviews(w.rig);
        w.rig.c().navigation().setSection(Section::reviews);
        w.section = std::make_unique<PlayStoreReviewsSection>(w.rig.c().parts());
        w.section->resize(1280, 800);
        w.section->show();
        c.act(w);
        c.check(w);
        w.section.reset();
    }
}

TEST(PlayStoreReviewDetail, ReplyCountsEditsAndPosts) {
    ControllerRig rig;
    seedReviews(rig);
    PlayStoreReviewDetail detail(rig.c().parts());
    rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
    ASSERT_TRUE(detail.showsEditor()) << "no reply yet: the editor for a new one";
    EXPECT_TRUE(detail.cancelButton()->isHidden());
    // Google Play's drafts live as long as the window: the editor promises no saving.
    for (VeskLabel *label : detail.findChildren<VeskLabel *>())
        EXPECT_NE(label->text(), QStringLiteral("쓰던 답변은 자동으로 저장됩니다."));

    struct Case {
        QString draft;
        int count;
        bool postable;
    };
    const Case cases[] = {
        {QString(350, QLatin1Char('a')), 350, true},
        {QString(351, QLatin1Char('a')), 351, false},
        {QStringLiteral("<b>hello</b>"), 5, true},
        {QStringLiteral("ab<cd"), 5, true},
        {QStringLiteral("a>b"), 3, true},
        {QStringLiteral("a < b"), 5, true},
        // A "<3" hides nothing after it: the counter and the button see every character.
        {QStringLiteral("감사합니다 <3 ") + QString(341, QLatin1Char('a')), 350, true},
        {QStringLiteral("감사합니다 <3 ") + QString(342, QLatin1Char('a')), 351, false},
        {QStringLiteral(" \n "), 3, false},
    };
    for (const Case &c : cases) {
        rig.c().reviews().reviewDesk().setReplyDraft(c.draft, QStringLiteral("r1"));
        EXPECT_EQ(detail.counter()->text(), QStringLiteral("%1 / 350자").arg(c.count)) << c.draft.toStdString();
        EXPECT_EQ(detail.postButton()->isEnabled(), c.postable) << c.draft.toStdString();
        EXPECT_EQ(detail.editorBox()->stroke(), c.count > 350 ? VeskColor::bad : VeskColor::accent);
    }

    // A posted reply: edit fills the editor with it, cancel drops the change.
    rig.c().reviews().reviewDesk().select(QStringLiteral("r2"));
    EXPECT_FALSE(detail.showsEditor());
    detail.startEditing();
    EXPECT_TRUE(detail.showsEditor());
    EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("Thanks!"));
    EXPECT_FALSE(detail.cancelButton()->isHidden());
    EXPECT_EQ(detail.postButton()->text(), QStringLiteral("수정한 답변 게시"));
    detail.cancelEditing();
    EXPECT_FALSE(detail.showsEditor());
    EXPECT_FALSE(rig.c().reviews().reviewDesk().replyDrafts().contains(QStringLiteral("r2")));

    // Posting while another action runs is not possible; once idle it closes the editor.
    detail.startEditing();
    detail.editor()->setPlainText(QStringLiteral("고맙습니다"));
    rig.c().listing().setPackageName(rig.console.api.package + QStringLiteral(" "));
    rig.c().listing().setPackageName(rig.console.api.package);
    seedReviews(rig);
    rig.c().reviews().reviewDesk().select(QStringLiteral("r2"));
    auto other = rig.c().setup().loadContactDetails();
    ASSERT_FALSE(rig.c().status().busyAction().isEmpty());
    EXPECT_FALSE(detail.postButton()->isEnabled());
    EXPECT_FALSE(detail.editButton()->isEnabled());
    SyncWait::run(std::move(other));
    EXPECT_TRUE(detail.postButton()->isEnabled());
    detail.post();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !detail.showsEditor(); }, 20000));
    EXPECT_FALSE(detail.editingReplyID());
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("답변함")));
}

TEST(PlayStoreTracksSection, OpeningATrackFillsTheFormAndSetsTheUploadTrack) {
    ControllerRig rig;
    rig.console.api.trackReleases[QStringLiteral("beta")] =
        QJsonArray{QJsonObject{{QStringLiteral("versionCodes"), QJsonArray{QStringLiteral("12")}},
                               {QStringLiteral("status"), QStringLiteral("halted")}}};
    rig.load();
    PlayStoreTracksSection section(rig.c().parts());
    ASSERT_EQ(section.trackCards().size(), rig.c().listing().snapshot()->tracks.size());

    struct Case {
        const char *track;
        PlayStoreTrackStatus::Kind status;
        double fraction;
        const char *stored;
        const char *version;
    };
    // A running rollout starts the form on the release users get now; any other track on the
    // newest bundle.
    const Case cases[] = {
        {"production", PlayStoreTrackStatus::Kind::inProgress, 0.1, "production", "12"},
        {"beta", PlayStoreTrackStatus::Kind::draft, 0.1, "beta", "13"},
    };
    for (const Case &c : cases) {
        section.selectTrack(QLatin1String(c.track));
        EXPECT_EQ(section.form().status.kind, c.status) << c.track;
        EXPECT_DOUBLE_EQ(section.form().rolloutFraction, c.fraction) << c.track;
        EXPECT_EQ(section.form().versionCode, QLatin1String(c.version)) << c.track;
        EXPECT_EQ(rig.c().listing().config().track, QLatin1String(c.stored));
        ASSERT_TRUE(section.releasePane());
    }
    // Clicking the open track closes it; the form keeps its values.
    section.clickTrack(QStringLiteral("beta"));
    EXPECT_FALSE(section.selectedTrackName());
    EXPECT_FALSE(section.releasePane());
    EXPECT_EQ(section.form().versionCode, QStringLiteral("13"));
}

TEST(PlayStoreTrackReleasePane, ProblemsAndTheReleaseRequest) {
    ControllerRig rig;
    rig.load();
    PlayStoreTracksSection section(rig.c().parts());
    section.selectTrack(QStringLiteral("production"));
    PlayStoreTrackReleasePane *pane = section.releasePane();
    ASSERT_TRUE(pane);

    struct Case {
        const char *what;
        PlayStoreTrackStatus::Kind status;
        QString fraction;
        QString version;
        std::optional<QString> problem;
        bool rolloutShown;
    };
    const QString share = QStringLiteral("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.");
    const Case cases[] = {
        {"staged", PlayStoreTrackStatus::Kind::inProgress, QStringLiteral("0.5"), QStringLiteral("13"), std::nullopt,
         true},
        {"zero", PlayStoreTrackStatus::Kind::inProgress, QStringLiteral("0"), QStringLiteral("13"), share, true},
        {"one", PlayStoreTrackStatus::Kind::inProgress, QStringLiteral("1"), QStringLiteral("13"), share, true},
        {"draft ignores the share", PlayStoreTrackStatus::Kind::draft, QStringLiteral("3"), QStringLiteral("13"),
         std::nullopt, false},
        {"no version", PlayStoreTrackStatus::Kind::completed, QStringLiteral("0.5"), QString(),
         QStringLiteral("올릴 버전을 고르세요."), false},
        {"halt with a newer bundle", PlayStoreTrackStatus::Kind::halted, QStringLiteral("0.2"), QStringLiteral("13"),
         QStringLiteral("중단할 수 있는 것은 지금 나가고 있는 versionCode 12 입니다."), true},
        {"halt the live rollout", PlayStoreTrackStatus::Kind::halted, QStringLiteral("0.2"), QStringLiteral("12"),
         std::nullopt, true},
    };
    for (const Case &c : cases) {
        pane->statusPicker()->setCurrentIndex(pane->statusPicker()->findData(PlayStoreTrackStatus::of(c.status).rawValue()));
        emit pane->statusPicker()->activated(pane->statusPicker()->currentIndex());
        pane->versionPicker()->setCurrentIndex(pane->versionPicker()->findData(c.version));
        emit pane->versionPicker()->activated(pane->versionPicker()->currentIndex());
        pane->rolloutField()->setText(c.fraction);
        emit pane->rolloutField()->textEdited(c.fraction);
        EXPECT_EQ(pane->problem(), c.problem) << c.what;
        EXPECT_EQ(pane->applyButton()->isEnabled(), !c.problem) << c.what;
        EXPECT_EQ(pane->rolloutRow()->isHidden(), !c.rolloutShown) << c.what;
        EXPECT_EQ(pane->draft().userFraction.has_value(), c.rolloutShown) << c.what;
    }
    pane->rolloutField()->setText(QStringLiteral("0.125"));
    emit pane->rolloutField()->textEdited(QStringLiteral("0.125"));
    EXPECT_EQ(pane->percentLabel()->text(), QStringLiteral("13%"));

    // The notes language is saved at once and travels with the draft.
    pane->languagePicker()->setCurrentIndex(1);
    emit pane->languagePicker()->activated(1);
    EXPECT_EQ(PlayPublishSettings::load(*rig.defaults).releaseNotesLanguage, QStringLiteral("en-US"));
    EXPECT_EQ(pane->draft().notesLanguage, QStringLiteral("en-US"));
    pane->notesEditor()->setPlainText(QString(501, QLatin1Char('x')));
    EXPECT_EQ(pane->notesCounter()->color(), VeskColor::bad);
    EXPECT_TRUE(pane->applyButton()->isEnabled()) << "long notes are only marked";

    // Applying hands the draft to the window; nothing goes to Google Play from here.
    QSignalSpy posted(&section, &PlayStoreTracksSection::releaseRequested);
    pane->applyButton()->click();
    ASSERT_EQ(posted.size(), 1);
    const auto draft = posted.first().first().value<PlayStoreReleaseDraft>();
    EXPECT_EQ(draft.track, QStringLiteral("production"));
    EXPECT_EQ(draft.status.kind, PlayStoreTrackStatus::Kind::halted);
    EXPECT_EQ(draft.versionCodes, QStringList{QStringLiteral("12")});

    // Choosing a halt shows the version it stops, whatever the picker held.
    pane->versionPicker()->setCurrentIndex(pane->versionPicker()->findData(QStringLiteral("13")));
    emit pane->versionPicker()->activated(pane->versionPicker()->currentIndex());
    pane->statusPicker()->setCurrentIndex(
        pane->statusPicker()->findData(PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::completed).rawValue()));
    emit pane->statusPicker()->activated(pane->statusPicker()->currentIndex());
    pane->statusPicker()->setCurrentIndex(
        pane->statusPicker()->findData(PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::halted).rawValue()));
    emit pane->statusPicker()->activated(pane->statusPicker()->currentIndex());
    EXPECT_EQ(pane->versionPicker()->currentData().toString(), QStringLiteral("12"));
    EXPECT_EQ(pane->problem(), std::nullopt);
}

class PlayStoreTrackReleaseFields : public KitSettingsTest {};

// A frameless field inside the form's rounded frame is filled with the frame's colour end to
// end, light and dark, at every pixel ratio and text size: its own panel once covered the frame
// between its two rounded ends with the application's field colour.
TEST_F(PlayStoreTrackReleaseFields, TheFieldsShowTheFrameColourAcross) {
    ControllerRig rig;
    rig.load();
    for (const char *appearance : {"light", "dark"})
        for (double textScale : {1.0, VeskTextScale::steps.back()}) {
            defaults().setString(VeskSettings::appearanceModeKey, QLatin1String(appearance));
            defaults().setNumber(VeskSettings::textScaleKey, textScale);
            PlayStoreTracksSection section(rig.c().parts());
            section.resize(900, 1400);
            section.selectTrack(QStringLiteral("production"));
            section.show();
            PlayStoreTrackReleasePane *pane = section.releasePane();
            ASSERT_TRUE(pane);
            // A staged rollout, so the share's field shows too.
            pane->statusPicker()->setCurrentIndex(pane->statusPicker()->findData(
                PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::inProgress).rawValue()));
            emit pane->statusPicker()->activated(pane->statusPicker()->currentIndex());
            QList<QLineEdit *> fields{pane->rolloutField()};
            for (QLineEdit *edit : pane->findChildren<QLineEdit *>())
                if (edit->accessibleName() == QStringLiteral("릴리스 이름 (선택)")) fields << edit;
            ASSERT_EQ(fields.size(), 2);
            TestSupport::keepScreenshot(*pane, QStringLiteral("play-track-release-%1-%2")
                                                   .arg(QLatin1String(appearance))
                                                   .arg(int(textScale * 100)));
            for (QLineEdit *field : fields) {
                field->clear();
                field->setPlaceholderText(QString());
                QWidget *frame = field->parentWidget();
                ASSERT_TRUE(TestSupport::waitUntil([&] { return field->isVisible() && field->width() > 20; }));
                for (double ratio : {1.0, 1.5, 2.0}) {
                    QImage picture(frame->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                    picture.setDevicePixelRatio(ratio);
                    picture.fill(Qt::magenta);
                    frame->render(&picture);
                    const auto at = [&](QPoint point) { return picture.pixelColor(point * ratio).rgb(); };
                    const int middle = field->geometry().center().y();
                    // The frame's own fill, between its rounded corner and the field.
                    const QRgb fill = at({field->x() / 2 + 1, middle});
                    for (const int x : {field->x() + 4, field->geometry().center().x(), field->geometry().right() - 3})
                        EXPECT_EQ(QColor(at({x, middle})).name(), QColor(fill).name())
                            << appearance << " text " << textScale << " ratio " << ratio << " "
                            << field->accessibleName().toStdString() << " at " << x;
                }
            }
        }
}

TEST(PlayStoreWorkSections, NothingIrreversibleStartsWhileAnotherActionRuns) {
    ControllerRig rig;
    rig.load();
    PlayStoreTracksSection section(rig.c().parts());
    section.newTrackField()->setText(QStringLiteral("qa-server"));
    emit section.newTrackField()->textEdited(QStringLiteral("qa-server"));
    EXPECT_TRUE(section.createButton()->isEnabled());
    section.selectTrack(QStringLiteral("production"));
    ASSERT_TRUE(section.releasePane()->applyButton()->isEnabled());

    auto running = rig.c().setup().loadContactDetails();
    ASSERT_FALSE(rig.c().status().busyAction().isEmpty());
    EXPECT_FALSE(section.releasePane()->applyButton()->isEnabled());
    QSignalSpy posted(&section, &PlayStoreTracksSection::releaseRequested);
    section.releasePane()->apply();
    EXPECT_TRUE(posted.isEmpty());
    // Return in the name field is refused before it asks, with the reason.
    section.requestNewTrack();
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("다른 작업이 진행 중입니다 (연락처를 읽는 중…). 끝난 뒤 다시 하세요."));
    // The controller itself refuses a second write.
    EXPECT_FALSE(SyncWait::run(rig.c().publishing().createClosedTrack(QStringLiteral("qa-server"))));
    SyncWait::run(std::move(running));
    EXPECT_TRUE(rig.console.api.createdTracks.isEmpty());

    // The creation asks first, and the button that creates is never the Return default.
    section.clickTrack(QStringLiteral("production"));
    section.newTrackField()->setText(QStringLiteral("qa-server"));
    emit section.newTrackField()->textEdited(QStringLiteral("qa-server"));
    section.requestNewTrack();
    VeskDialog *dialog = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (dialog = shownDialog()) != nullptr; }, 5000));
    ASSERT_EQ(dialog->otherButtons().size(), 1);
    EXPECT_NE(dialog->defaultButton(), dialog->otherButtons().first());
    dialog->otherButtons().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !rig.console.api.createdTracks.isEmpty() && rig.c().status().busyAction().isEmpty(); }, 20000));
    EXPECT_TRUE(rig.c().listing().snapshot()->track(QStringLiteral("qa-server")));
    closeShownDialog();
}

TEST(PlayStoreSetupSection, ChecklistStatesMarksAndNextStep) {
    ControllerRig rig;
    rig.load();
    PlayStoreSetupSection section(rig.c().parts(),
                                  [&](const QString &text) { rig.c().listing().setPackageName(text); });
    // The fake app has bundles, a read snapshot and a full listing: found done without a mark.
    const int found = PlayStoreSetupSection::doneCount(rig.c().parts());
    EXPECT_EQ(section.countLabel()->text(), QStringLiteral("완료 %1 / 22").arg(found));
    EXPECT_EQ(section.progress()->value(), found);
    ASSERT_EQ(section.stepRows().size(), 22);

    struct Case {
        Step step;
        bool tick;
        PlayStoreSetup::State::Kind kind;
        bool notice;
        int countChange;
    };
    using Kind = PlayStoreSetup::State::Kind;
    const Case cases[] = {
        {Step::firstBundle, false, Kind::autoDone, true, 0},
        {Step::firstBundle, true, Kind::done, false, 0},
        {Step::firstBundle, false, Kind::autoDone, true, 0},
        {Step::appAccess, true, Kind::done, false, 1},
        {Step::appAccess, false, Kind::todo, false, 0},
    };
    for (const Case &c : cases) {
        rig.c().setup().setSetupStep(c.step);
        PlayStoreSetupDetail *detail = section.detail();
        ASSERT_TRUE(detail && detail->step() == c.step);
        if (detail->doneBox()->isChecked() != c.tick)
            detail->doneBox()->click();
        EXPECT_EQ(rig.c().setup().setupState(c.step).kind, c.kind) << PlayStoreSetup::stepKey(c.step).toStdString();
        EXPECT_EQ(!detail->noticeText().isEmpty(), c.notice);
        EXPECT_EQ(section.progress()->value(), found + c.countChange);
        EXPECT_EQ(detail->boxTitles().first(), QStringLiteral("무엇인가요"));
    }

    // The in-app block belongs to seven steps only; the last step has no next.
    for (Step step : PlayStoreSetup::allSteps()) {
        rig.c().setup().setSetupStep(step);
        EXPECT_EQ(section.detail()->inApp() != nullptr, PlayStoreSetup::doableInApp(step)) << PlayStoreSetup::stepKey(step).toStdString();
        EXPECT_EQ(section.detail()->nextButton() != nullptr, step != Step::production);
    }
    rig.c().setup().setSetupStep(Step::connectThisApp);
    section.detail()->nextButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.c().setup().setupStep() == Step::privacyPolicy; }, 5000));

    // A blank package: the hint and field come back and no step can be marked.
    rig.c().listing().setPackageName(QStringLiteral("   "));
    EXPECT_FALSE(section.detail()->doneBox()->isEnabled());
    ASSERT_TRUE(section.packageField());
    EXPECT_EQ(section.packageField()->text(), QStringLiteral("   "));
}

// Words longer than the Korean for the step list's tags, a step and a group's title, as other
// languages have them.
class LongSetupWords : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        const QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "PlayStoreSetupSection") == 0 && text == QStringLiteral("해당할 때만"))
            return QStringLiteral("Only when it applies");
        if (qstrcmp(context, "PlayStoreSetupSection") == 0 && text == QStringLiteral("앱에서"))
            return QStringLiteral("In this app");
        if (qstrcmp(context, "PlayStoreSetup") == 0 && text == QStringLiteral("그 밖의 권한 선언"))
            return QStringLiteral("Other permission declarations");
        if (qstrcmp(context, "PlayStoreSetup") == 0 && text == QStringLiteral("앱 콘텐츠 — 선언"))
            return QStringLiteral("Application content — declarations and questionnaires");
        return {};
    }
};

class PlayStoreSetupList : public KitSettingsTest {};

// The step list keeps to its column at every text size: a title wraps, and where a step's tags
// leave its title no room for a word they go under it, whole. In Korean they stay at the line's end.
TEST_F(PlayStoreSetupList, TagsAndTitlesKeepToTheColumn) {
    const struct {
        bool longWords;
        double scale;
    } cases[] = {{false, 1.0}, {false, 1.5}, {true, 1.0}, {true, 1.5}};
    for (const auto &c : cases) {
        const std::string label = (c.longWords ? "long words at " : "Korean at ") + std::to_string(int(c.scale * 100));
        LongSetupWords words;
        if (c.longWords)
            QCoreApplication::installTranslator(&words);
        defaults().setNumber(VeskSettings::textScaleKey, c.scale);
        ControllerRig rig;
        rig.load();
        PlayStoreSetupSection section(rig.c().parts(), [](const QString &) {});
        section.resize(1100, 800);
        section.show();
        LayoutWatch watch;
        ASSERT_TRUE(watch.settle()) << label;
        ASSERT_FALSE(section.stepRows().isEmpty()) << label;
        QScrollArea *list = nullptr;
        for (QWidget *up = section.stepRows().first(); up && !list; up = up->parentWidget())
            list = qobject_cast<QScrollArea *>(up);
        ASSERT_TRUE(list && list->widget()) << label;
        EXPECT_LE(list->widget()->minimumSizeHint().width(), list->viewport()->width()) << label;
        EXPECT_LE(list->widget()->width(), list->viewport()->width()) << label;
        int stacked = 0;
        for (QWidget *row : section.stepRows()) {
            const QString name = row->accessibleName();
            const QList<VeskTag *> tags = row->findChildren<VeskTag *>();
            VeskLabel *title = nullptr;
            for (VeskLabel *shown : row->findChildren<VeskLabel *>())
                if (shown->text() == name) title = shown;
            ASSERT_TRUE(title) << label << " " << name.toStdString();
            EXPECT_FALSE(title->isCut()) << label << " " << name.toStdString();
            for (VeskTag *tag : tags) {
                const QRect box(tag->mapTo(row, QPoint(0, 0)), tag->size());
                EXPECT_TRUE(row->rect().contains(box)) << label << " " << name.toStdString();
                EXPECT_EQ(tag->size(), tag->sizeHint()) << label << " " << name.toStdString();
                const bool under = box.top() >= title->mapTo(row, QPoint(0, title->height())).y();
                stacked += under ? 1 : 0;
                if (under) list->ensureWidgetVisible(row);
                EXPECT_TRUE(c.longWords || !under) << label << " " << name.toStdString();
            }
        }
        EXPECT_TRUE(!c.longWords || stacked > 0) << label << ": no tag went under its title";
        TestSupport::keepScreenshot(section, QStringLiteral("setup-list-%1-%2")
                                                 .arg(c.longWords ? QStringLiteral("long") : QStringLiteral("korean"))
                                                 .arg(int(c.scale * 100)));
        QCoreApplication::removeTranslator(&words);
    }
}

// The contact step sends the user to the connection step for the package and the key: the key
// can be chosen there.
TEST(PlayStoreSetupInApp, TheConnectionStepTakesThePackageAndTheKey) {
    ControllerRig rig;
    rig.load();
    PlayStoreSetupInApp connection(Step::connectThisApp, rig.c().parts(), [](const QString &) {});
    ASSERT_TRUE(connection.packageField());
    ASSERT_TRUE(connection.keyPicker());
    ASSERT_TRUE(connection.readButton());
    EXPECT_TRUE(connection.readButton()->isEnabled());
    auto reading = rig.c().setup().loadContactDetails();
    EXPECT_FALSE(connection.readButton()->isEnabled()) << "not while another action runs";
    SyncWait::run(std::move(reading));
    EXPECT_TRUE(connection.readButton()->isEnabled());
}

TEST(PlayStoreSetupInApp, ContactFormDataSafetyAndShortcuts) {
    ControllerRig rig;
    rig.console.api.details = QJsonObject{{QStringLiteral("contactEmail"), QStringLiteral("dev@demo.app")}};
    PlayStoreSetupInApp contact(Step::categoryContact, rig.c().parts(), [](const QString &) {});
    rig.credentials = false;
    contact.refresh();
    ASSERT_TRUE(contact.hint());
    EXPECT_EQ(contact.hint()->text(), QStringLiteral("「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요."));
    rig.credentials = true;
    contact.refresh();
    ASSERT_TRUE(contact.loadContactButton());
    contact.loadContactButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return contact.saveContactButton() != nullptr; }, 20000));
    EXPECT_EQ(contact.contactForm().contactEmail, QStringLiteral("dev@demo.app"));
    EXPECT_FALSE(contact.saveContactButton()->isEnabled()) << "nothing differs from Google Play yet";
    PlayStoreAppDetails form = contact.contactForm();
    form.contactEmail = QStringLiteral("not an address");
    contact.editContact(form);
    EXPECT_FALSE(contact.saveContactButton()->isEnabled());
    form.contactEmail = QStringLiteral("help@demo.app");
    contact.editContact(form);
    ASSERT_TRUE(contact.saveContactButton()->isEnabled());
    contact.askContactSave();
    VeskDialog *dialog = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (dialog = shownDialog()) != nullptr; }, 5000));
    EXPECT_NE(dialog->defaultButton(), dialog->otherButtons().value(0)) << "never the Return default";
    // The save commits an edit, and with it what else waits in Play Console: the question says so,
    // as the tracks' and the listing's do.
    QStringList said;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        said << label->text();
    for (const VeskLabel *label : dialog->findChildren<VeskLabel *>())
        said << label->text();
    EXPECT_TRUE(said.join(u'\n').contains(QStringLiteral("Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니")))
        << said.join(u'\n').toStdString();
    TestSupport::keepScreenshot(*dialog, QStringLiteral("play-contact-save-question"));
    dialog->otherButtons().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !rig.console.api.detailsBodies.isEmpty() && rig.c().status().busyAction().isEmpty(); }, 20000));
    EXPECT_EQ(rig.c().setup().contactDetails()->contactEmail, QStringLiteral("help@demo.app"));
    EXPECT_FALSE(contact.saveContactButton()->isEnabled()) << "the saved details are the form now";

    PlayStoreSetupInApp safety(Step::dataSafety, rig.c().parts(), [](const QString &) {});
    // The file is read off the GUI thread: each choice is waited for until it has been read.
    const auto choose = [&safety](const QString &path) -> std::optional<bool> {
        QSignalSpy read(&safety, &PlayStoreSetupInApp::dataSafetyFileRead);
        safety.chooseDataSafetyFile(path);
        if (!read.wait(20000))
            return std::nullopt;
        return read.first().first().toBool();
    };
    const QString bad = rig.console.file(QStringLiteral("one.csv"), "Question ID\n");
    const QString good = rig.console.file(QStringLiteral("safety.csv"), "Question ID,Response\nPSL_DATA,true\n");
    const QString binary = rig.console.file(QStringLiteral("bytes.csv"), QByteArray("\xff\xfe\x00", 3));
    EXPECT_EQ(choose(bad), true);
    EXPECT_FALSE(safety.uploadButton()->isEnabled());
    EXPECT_EQ(choose(good), true);
    EXPECT_EQ(safety.dataSafetyFile()->lineCount, 2);
    EXPECT_EQ(choose(binary), false);
    EXPECT_EQ(safety.dataSafetyFile()->name, QStringLiteral("safety.csv")) << "an unreadable file leaves the choice";
    EXPECT_TRUE(safety.dataSafetyRefusal().isEmpty()) << "a file that is not UTF-8 text is passed over without a word";
    EXPECT_TRUE(safety.uploadButton()->isEnabled());
    // A FIFO or a file larger than any answer sheet is refused before it is read, saying so; the
    // earlier choice stays.
    const QString fifo = rig.console.file(QStringLiteral("unused"), {}) + QStringLiteral(".fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = rig.console.file(QStringLiteral("huge.csv"), QByteArray(OutsideFile::maxImportedListBytes + 1, 'a'));
    const struct {
        QString path;
        const char *says;
    } refused[] = {{fifo, "unused.fifo 를 읽지 못했습니다"}, {huge, "huge.csv 가 4.2 MB 보다 커서 읽지 않았습니다"}};
    for (const auto &r : refused) {
        const std::optional<bool> chosen = choose(r.path);
        // A read stuck on the FIFO is let go, so that a failure ends the test instead of hanging it.
        if (const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
            ::close(writer);
        EXPECT_EQ(chosen, false) << r.says;
        EXPECT_TRUE(safety.dataSafetyRefusal().startsWith(QString::fromUtf8(r.says))) << safety.dataSafetyRefusal().toStdString();
        EXPECT_EQ(safety.dataSafetyFile()->name, QStringLiteral("safety.csv"));
    }

    PlayStoreSetupInApp shortcuts(Step::storeListing, rig.c().parts(), [](const QString &) {});
    ASSERT_EQ(shortcuts.shortcuts().size(), 2);
    EXPECT_FALSE(shortcuts.shortcuts().first()->isEnabled());
    rig.load();
    ASSERT_EQ(shortcuts.shortcuts().size(), 2);
    EXPECT_TRUE(shortcuts.shortcuts().first()->isEnabled());
    shortcuts.shortcuts().last()->click();
    EXPECT_EQ(rig.c().navigation().section(), Section::images);
}

TEST(PlayStoreWorkSections, AnErrorLineLeavesTheOpenSectionAsTheUserLeftIt) {
    ControllerRig rig;
    PageServices services;
    services.add(rig.c());
    const PageContext context = androidPageContext(services);
    PlayStoreReleaseView view(context);
    view.resize(1100, 720);
    rig.load();
    rig.c().navigation().setSection(Section::tracks);
    auto *tracks = view.findChild<PlayStoreTracksSection *>();
    ASSERT_TRUE(tracks);
    tracks->selectTrack(QStringLiteral("production"));
    // A write the controller refuses says why in the window's error line.
    SyncWait::run(rig.c().setup().saveContactDetails(PlayStoreAppDetails{}));
    ASSERT_FALSE(rig.c().status().errorText().isEmpty());
    ASSERT_TRUE(view.errorNotice());
    EXPECT_EQ(view.findChild<PlayStoreTracksSection *>(), tracks);
    EXPECT_EQ(tracks->selectedTrackName(), QStringLiteral("production"));
    EXPECT_EQ(view.findChildren<VeskLoadingOverlay *>().size(), 1);
    const QPointer<PlayStoreTracksSection> kept(tracks);
    rig.c().navigation().setSection(Section::reviews);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept) << "another section is built afresh";
}

// The release stages stand in the header's row between the app's name and the buttons where the
// row holds them; in a narrower window they take a line of their own under it, and the header
// is never narrower than what it holds.
TEST(PlayStoreWorkSections, HeaderStagesTakeALineOfTheirOwnWhereTheRowCannotHoldThem) {
    ControllerRig rig;
    PageServices services;
    services.add(rig.c());
    const PageContext context = androidPageContext(services);
    // In a window that gives the page its width, as the main window's workspace does.
    QWidget window;
    window.resize(1600, 900);
    PlayStoreReleaseView view(context);
    view.setParent(&window);
    rig.load();
    rig.c().navigation().setSection(Section::tracks);
    window.show();
    const struct {
        int width;
        bool inRow;
    } cases[] = {{1500, true}, {700, false}, {1500, true}};
    for (const auto &c : cases) {
        LayoutWatch watch;
        view.resize(c.width, 800);
        ASSERT_TRUE(watch.settle()) << c.width << ": the layouts never came to rest";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *name = view.findChild<QWidget *>(QStringLiteral("languageMenu"));
        ASSERT_TRUE(name) << c.width;
        QWidget *header = name->parentWidget();
        auto *stages = header->findChild<QWidget *>(QStringLiteral("headerProgress"));
        ASSERT_TRUE(stages) << c.width;
        const QRect nameBox(name->mapTo(header, QPoint(0, 0)), name->size());
        const QRect stagesBox(stages->mapTo(header, QPoint(0, 0)), stages->size());
        EXPECT_EQ(stagesBox.top() < nameBox.bottom(), c.inRow) << c.width;
        EXPECT_GE(header->width(), header->minimumSizeHint().width()) << c.width;
        EXPECT_GE(stages->width(), stages->minimumWidth()) << c.width;
    }
}

class PlayStoreHeaderAtTextSizes : public KitSettingsTest {};

// Wherever the header's row holds the release stages it gives them the width their titles read
// whole at; where it cannot, they go under it rather than be squeezed until the titles are cut.
TEST_F(PlayStoreHeaderAtTextSizes, StagesInTheRowHaveRoomForTheirWholeTitles) {
    for (const char *catalogue : {"", "dovenrik_es"}) {
        const ScopedCatalogue language(catalogue);
        ASSERT_TRUE(language.holds(catalogue)) << catalogue;
        defaults().setNumber(VeskSettings::textScaleKey, VeskTextScale::steps.back());
        ControllerRig rig;
        PageServices services;
        services.add(rig.c());
        QWidget window;
        window.resize(1600, 900);
        PlayStoreReleaseView view(androidPageContext(services));
        view.setParent(&window);
        rig.load();
        rig.c().navigation().setSection(Section::images);
        window.show();
        int inRow = 0, under = 0;
        for (int width = 600; width <= 1600; width += 20) {
            LayoutWatch watch;
            view.resize(width, 800);
            ASSERT_TRUE(watch.settle()) << catalogue << " " << width << ": the layouts never came to rest";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto *name = view.findChild<QWidget *>(QStringLiteral("languageMenu"));
            ASSERT_TRUE(name) << width;
            auto *stages = name->parentWidget()->findChild<QWidget *>(QStringLiteral("headerProgress"));
            ASSERT_TRUE(stages) << width;
            if (stages->y() >= name->y() + name->height()) {
                ++under;
                continue;
            }
            ++inRow;
            EXPECT_GE(stages->width(), std::min(stages->sizeHint().width(), stages->maximumWidth()))
                << catalogue << " " << width;
        }
        EXPECT_GT(inRow, 0) << catalogue;
        EXPECT_GT(under, 0) << catalogue;
    }
}

// A form the user is typing in keeps its focus, its cursor and every key when a write or a read
// lands: the keys typed while a save runs and those typed after it lands end up in the same field.
// The tracks' release form and new-track name under a title save, the contact form under its own
// save and under the first read of the listing, all in the window itself.
TEST(PlayStoreWorkSections, AFieldBeingTypedInKeepsFocusAndKeysWhenAWriteOrReadLands) {
    enum class Landing { titleSave, contactSave, firstRead };
    struct World {
        ControllerRig rig;
        HeldAnswers held;
        PageServices services;
        std::unique_ptr<PlayStoreReleaseView> view;
    };
    struct Case {
        const char *name;
        Landing landing;
        // Opens the form in the window and gives the field the user types in.
        std::function<QWidget *(World &)> open;
        QString before, after, expected;
        std::function<void(World &)> check;
    };
    const auto trackField = [](World &w, QWidget *(*field)(PlayStoreTrackReleasePane &)) -> QWidget * {
        w.rig.c().navigation().setSection(Section::tracks);
        auto *tracks = w.view->findChild<PlayStoreTracksSection *>();
        if (!tracks) return nullptr;
        tracks->selectTrack(QStringLiteral("production"));
        return tracks->releasePane() ? field(*tracks->releasePane()) : nullptr;
    };
    const auto contactField = [](World &w) -> QWidget * {
        w.rig.c().navigation().setSection(Section::setup);
        w.rig.c().setup().setSetupStep(Step::categoryContact);
        SyncWait::run(w.rig.c().setup().loadContactDetails());
        for (QLineEdit *edit : w.view->findChildren<QLineEdit *>())
            if (edit->accessibleName() == QStringLiteral("웹사이트 (선택)")) return edit;
        return nullptr;
    };
    const auto text = [](QWidget *field) {
        if (auto *edit = qobject_cast<QLineEdit *>(field)) return edit->text();
        return static_cast<QPlainTextEdit *>(field)->toPlainText();
    };
    const auto form = [](World &w) { return w.view->findChild<PlayStoreTracksSection *>()->form(); };
    const Case cases[] = {
        {"the release notes", Landing::titleSave,
         [&](World &w) {
             return trackField(w, [](PlayStoreTrackReleasePane &p) -> QWidget * { return p.notesEditor(); });
         },
         QStringLiteral("Fixes crash"), QStringLiteral(" on start"), QStringLiteral("Fixes crash on start"),
         [&](World &w) { EXPECT_EQ(form(w).releaseNotes, QStringLiteral("Fixes crash on start")); }},
        {"the rollout share", Landing::titleSave,
         [&](World &w) {
             return trackField(w, [](PlayStoreTrackReleasePane &p) -> QWidget * {
                 p.statusPicker()->setCurrentIndex(1);
                 emit p.statusPicker()->activated(1);
                 p.rolloutField()->selectAll();
                 return p.rolloutField();
             });
         },
         QStringLiteral("0."), QStringLiteral("25"), QStringLiteral("0.25"),
         [&](World &w) { EXPECT_DOUBLE_EQ(form(w).rolloutFraction, 0.25); }},
        {"the release name", Landing::titleSave,
         [&](World &w) {
             return trackField(w, [](PlayStoreTrackReleasePane &p) -> QWidget * {
                 for (QLineEdit *edit : p.findChildren<QLineEdit *>())
                     if (edit->accessibleName() == QStringLiteral("릴리스 이름 (선택)")) return edit;
                 return nullptr;
             });
         },
         QStringLiteral("Spring"), QStringLiteral(" fixes"), QStringLiteral("Spring fixes"),
         [&](World &w) { EXPECT_EQ(form(w).releaseName, QStringLiteral("Spring fixes")); }},
        {"a new track's name",
         Landing::titleSave,
         [](World &w) -> QWidget * {
             w.rig.c().navigation().setSection(Section::tracks);
             auto *tracks = w.view->findChild<PlayStoreTracksSection *>();
             return tracks ? tracks->newTrackField() : nullptr;
         },
         QStringLiteral("QA"),
         QStringLiteral(" 2"),
         QStringLiteral("QA 2"),
         {}},
        {"a contact field under the contact save", Landing::contactSave, contactField,
         QStringLiteral("https://demo.app"), QStringLiteral("/ko"), QStringLiteral("https://demo.app/ko"),
         [](World &w) {
             EXPECT_EQ(w.rig.c().setup().contactDetails()->contactEmail, QStringLiteral("help@demo.app"));
             EXPECT_TRUE(w.rig.c().setup().contactDetails()->contactWebsite.isEmpty()) << "sent before it was typed";
         }},
        {"a contact field under the first read of the listing", Landing::firstRead, contactField,
         QStringLiteral("https://demo.app"), QStringLiteral("/ko"), QStringLiteral("https://demo.app/ko"),
         [](World &w) { EXPECT_TRUE(w.rig.c().listing().hasSnapshot()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.rig.console.api.details = QJsonObject{{QStringLiteral("contactEmail"), QStringLiteral("dev@demo.app")}};
        w.rig.adjustAPI = [&w, first = c.landing == Landing::firstRead](PlayStoreAPI &api) {
            api.apply = w.held.hold(api.apply);
            api.updateDetails = w.held.hold(api.updateDetails);
            if (first) api.snapshot = w.held.hold(api.snapshot);
        };
        w.rig.make();
        if (c.landing != Landing::firstRead) w.rig.load();
        w.services.add(w.rig.c());
        w.view = std::make_unique<PlayStoreReleaseView>(androidPageContext(w.services));
        w.view->resize(1280, 860);
        w.view->show();
        w.view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.view.get()));
        const QPointer<QWidget> field = c.open(w);
        ASSERT_TRUE(field);
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field.data());

        // The write, or the window's first read, reaches Google Play and its answer waits.
        std::optional<QCoro::Task<void>> landing;
        if (c.landing == Landing::titleSave) {
            w.rig.c().drafts().replaceText(QStringLiteral("보낸 이름"), QStringLiteral("ko-KR"), PlayStoreField::title);
            landing.emplace(w.rig.c().publishing().saveAndSendForReview());
        } else if (c.landing == Landing::contactSave) {
            landing.emplace(w.rig.c().setup().saveContactDetails(
                PlayStoreAppDetails{QString(), QStringLiteral("help@demo.app"), QString(), QString()}));
        } else if (w.held.waiting() == 0) {
            landing.emplace(w.rig.c().listing().load(false));
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w.held.waiting() == 1; }));
        ASSERT_EQ(w.rig.c().listing().hasSnapshot(), c.landing != Landing::firstRead);
        QTest::keyClicks(QApplication::focusWidget(), c.before);
        w.held.release();
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return w.held.waiting() == 0 && !w.rig.c().status().isBusy() && w.rig.c().listing().hasSnapshot(); },
            20000));
        if (landing) SyncWait::run(std::move(*landing));
        if (!field) {
            ADD_FAILURE() << "the field was made again";
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), field.data()) << "the keyboard went elsewhere";
        QTest::keyClicks(QApplication::focusWidget(), c.after);
        EXPECT_EQ(text(field), c.expected);
        if (c.check) c.check(w);
        w.view.reset();
    }
}

// A reply by the keys alone: Tab leaves the draft for 「답변 게시」, which follows it, without
// typing a tab into it; once posted the keys go on to the next review in the list.
TEST(PlayStoreReviewsSection, AReplyByTheKeysGoesOnToTheNextReview) {
    ControllerRig rig;
    rig.load();
    seedReviews(rig);
    PlayStoreReviewsSection section(rig.c().parts());
    section.resize(1280, 800);
    section.show();
    section.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&section));
    rig.c().reviews().reviewDesk().select(QStringLiteral("r1"));
    auto *detail = section.detail();
    QPlainTextEdit *editor = detail->editor();
    editor->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(editor, QStringLiteral("Thanks"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Thanks"));
    ASSERT_EQ(QApplication::focusWidget(), detail->postButton());
    QTest::keyClick(detail->postButton(), Qt::Key_Space);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.c().reviews().reviewDesk().selected() &&
                                                     rig.c().reviews().reviewDesk().selected()->reviewId != QStringLiteral("r1"); },
                                       20000));
    EXPECT_EQ(rig.c().reviews().reviewDesk().selected()->reviewId, QStringLiteral("r2"));
    EXPECT_TRUE(section.list()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == section.list()->view());
}
