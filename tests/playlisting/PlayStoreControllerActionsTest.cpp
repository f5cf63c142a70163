// The controller's direct writes against the loopback Play API: releases and halting, closed
// tracks and the upload track, reviews and replies, setup marks, contact details and the
// data-safety form.

#include "PlayStoreControllerRig.h"
#include "storeediting/EditLog.h"
#include "support/DisplayLanguage.h"
#include "support/HeldAnswers.h"

#include <gtest/gtest.h>

namespace {

PlayStoreReleaseDraft actionRelease(const ControllerRig &rig, const char *track, PlayStoreTrackStatus::Kind status,
                                    const char *code, std::optional<double> fraction) {
    return PlayStoreReleaseDraft{rig.console.api.package, QString::fromLatin1(track), {QString::fromLatin1(code)},
                                 PlayStoreTrackStatus::of(status), fraction, QString(), QString(), QStringLiteral("ko-KR")};
}

} // namespace

TEST(PlayStoreControllerTracks, ReleasesHaltingAndTheirHistory) {
    ControllerRig rig;
    rig.load();
    using K = PlayStoreTrackStatus::Kind;
    // A halt naming another version than the running rollout's is refused, never sent changed.
    SyncWait::run(rig.c().publishing().releaseToTrack(actionRelease(rig, "production", K::halted, "13", 0.1)));
    EXPECT_TRUE(rig.console.api.lastTrackBody.isEmpty());
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("중단할 수 있는 것은 지금 나가고 있는 versionCode 12 입니다."));
    SyncWait::run(rig.c().publishing().releaseToTrack(actionRelease(rig, "production", K::halted, "12", 0.1)));
    const QJsonObject halted = rig.console.api.lastTrackBody.value(QLatin1String("releases")).toArray().at(0).toObject();
    EXPECT_EQ(halted.value(QLatin1String("versionCodes")).toArray(), QJsonArray{QStringLiteral("12")});
    EXPECT_EQ(halted.value(QLatin1String("status")).toString(), QStringLiteral("halted"));
    EXPECT_EQ(rig.c().status().toastMessage(), QStringLiteral("단계적 출시를 중단했습니다."));
    const PlayStoreHistoryEntry entry = rig.c().history().history().first();
    EXPECT_EQ(entry.kind, PlayStoreHistoryEntry::Kind::trackStatus);
    EXPECT_EQ(entry.title.text(), QStringLiteral("production 트랙 상태 변경"));
    EXPECT_EQ(entry.info->value(QStringLiteral("userFraction")), QStringLiteral("0.1"));
    EXPECT_EQ(rig.c().listing().snapshot()->track(QStringLiteral("production"))->releases.first().status.kind,
              K::halted)
        << "the listing was read again";

    // A first release on a track without one is a status change; the same status again is a release.
    SyncWait::run(rig.c().publishing().releaseToTrack(actionRelease(rig, "qa", K::completed, "13", std::nullopt)));
    EXPECT_EQ(rig.c().history().history().first().kind, PlayStoreHistoryEntry::Kind::trackStatus);
    EXPECT_EQ(rig.c().history().history().first().info->value(QStringLiteral("userFraction")), QString());
    SyncWait::run(rig.c().publishing().releaseToTrack(actionRelease(rig, "qa", K::completed, "13", std::nullopt)));
    EXPECT_EQ(rig.c().history().history().first().kind, PlayStoreHistoryEntry::Kind::release);
    EXPECT_EQ(rig.c().status().toastMessage(),
              QStringLiteral("qa 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다."));

    const int recorded = int(rig.c().history().history().size());
    SyncWait::run(rig.c().publishing().releaseToTrack(actionRelease(rig, "qa", K::completed, "99", std::nullopt)));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요."));
    rig.console.api.trackUpdateReply = FakeWebServer::Reply::json(403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"No."}})");
    SyncWait::run(rig.c().publishing().releaseToTrack(actionRelease(rig, "qa", K::completed, "12", std::nullopt)));
    EXPECT_TRUE(rig.c().status().errorText().contains(QStringLiteral("Play Console")))
        << rig.c().status().errorText().toStdString();
    EXPECT_EQ(rig.c().history().history().size(), recorded);
    EXPECT_TRUE(rig.c().status().busyAction().isEmpty());
}

TEST(PlayStoreControllerTracks, ClosedTracksAndTheUploadTrackAreShared) {
    ControllerRig rig;
    EXPECT_FALSE(rig.c().publishing().closedTrackNameProblem(QStringLiteral("closed-a")));
    EXPECT_FALSE(SyncWait::run(rig.c().publishing().createClosedTrack(QStringLiteral("closed-a"))))
        << "no snapshot yet";
    EXPECT_TRUE(rig.c().status().errorText().isEmpty());
    rig.load();
    EXPECT_EQ(rig.c().publishing().closedTrackNameProblem(QStringLiteral(" beta ")),
              QStringLiteral("같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요."));
    EXPECT_FALSE(rig.c().publishing().closedTrackNameProblem(QStringLiteral("Beta")));

    // The Android form changed another setting meanwhile: it stays.
    PlayPublishConfig formSide = PlayPublishSettings::load(*rig.defaults);
    formSide.releaseNotesLanguage = QStringLiteral("ja-JP");
    PlayPublishSettings::save(formSide, *rig.defaults);
    EXPECT_TRUE(SyncWait::run(rig.c().publishing().createClosedTrack(QStringLiteral(" closed-a "))));
    EXPECT_EQ(rig.console.api.createdTracks.value(0).value(QLatin1String("track")).toString(), QStringLiteral("closed-a"));
    EXPECT_EQ(rig.c().publishing().configuredUploadTrack(), PlayStoreTrackChoice::closed(QStringLiteral("closed-a")));
    const PlayPublishConfig stored = PlayPublishSettings::load(*rig.defaults);
    EXPECT_EQ(stored.track, QStringLiteral("closed-a"));
    EXPECT_EQ(stored.releaseNotesLanguage, QStringLiteral("ja-JP"));
    EXPECT_TRUE(rig.c().listing().snapshot()->track(QStringLiteral("closed-a")));
    EXPECT_EQ(rig.c().history().history().first().displayDetail(), rig.console.api.package);

    rig.c().publishing().setConfiguredUploadTrack(PlayStoreTrackChoice::internal());
    EXPECT_EQ(PlayPublishSettings::load(*rig.defaults).track, QStringLiteral("qa"));
    EXPECT_EQ(rig.c().publishing().configuredUploadTrack(), PlayStoreTrackChoice::internal());
}

TEST(PlayStoreControllerReviews, LoadSeenAndReply) {
    ControllerRig rig;
    rig.console.api.reviewPages = {consoleReviewPage(QStringLiteral("r1"), std::nullopt)};
    EXPECT_EQ(rig.c().reviews().unansweredReviewCount(), std::nullopt) << "not read yet";
    SyncWait::run(rig.c().reviews().loadReviews());
    ASSERT_EQ(rig.c().reviews().reviewDesk().reviews().size(), 1);
    EXPECT_EQ(rig.c().reviews().reviewDesk().unseenCount(), 0) << "what the first read finds is not news";
    EXPECT_EQ(rig.c().reviews().reviewDesk().selectedID(), QStringLiteral("r1"));
    EXPECT_EQ(rig.c().reviews().unansweredReviewCount(), 1);

    QJsonObject page = consoleReviewPage(QStringLiteral("r2"), std::nullopt);
    QJsonArray both = page.value(QLatin1String("reviews")).toArray();
    both.append(consoleReviewPage(QStringLiteral("r1"), std::nullopt).value(QLatin1String("reviews")).toArray().at(0));
    rig.console.api.reviewPages = {QJsonObject{{QStringLiteral("reviews"), both}}};
    SyncWait::run(rig.c().reviews().loadReviews());
    EXPECT_EQ(rig.c().reviews().reviewDesk().unseenCount(), 1);
    rig.c().reviews().reviewDesk().select(QStringLiteral("r2"));
    EXPECT_EQ(rig.c().reviews().reviewDesk().unseenCount(), 0);
    EXPECT_TRUE(
        rig.defaults->value(PlayStoreReleaseReviews::seenReviewsKey).toObject().contains(rig.console.api.package));
    {
        // One app's unreadable seen list costs no other app its seen reviews.
        QJsonObject stored = rig.defaults->value(PlayStoreReleaseReviews::seenReviewsKey).toObject();
        stored.insert(QStringLiteral("com.other.app"), 42);
        stored.insert(QStringLiteral("com.third.app"), QJsonArray{QStringLiteral("t1")});
        rig.defaults->setValue(PlayStoreReleaseReviews::seenReviewsKey, stored);
        rig.make();
        SyncWait::run(rig.c().reviews().loadReviews());
        rig.c().reviews().reviewDesk().markAllSeen();
        const QJsonObject saved = rig.defaults->value(PlayStoreReleaseReviews::seenReviewsKey).toObject();
        EXPECT_EQ(saved.value(QStringLiteral("com.third.app")).toArray(), QJsonArray{QStringLiteral("t1")});
        EXPECT_FALSE(saved.contains(QStringLiteral("com.other.app")));
        EXPECT_EQ(
            rig.defaults->value(PlayStoreReleaseReviews::seenReviewsKey + QStringLiteral(".unreadable")).toObject(),
            stored);
    }

    rig.c().reviews().reviewDesk().setReplyDraft(QStringLiteral("   "), QStringLiteral("r2"));
    SyncWait::run(rig.c().reviews().sendReply(QStringLiteral("r2")));
    EXPECT_TRUE(rig.console.api.replyBodies.isEmpty());
    rig.c().reviews().reviewDesk().setReplyDraft(QStringLiteral(" 고맙습니다 "), QStringLiteral("r2"));
    SyncWait::run(rig.c().reviews().sendReply(QStringLiteral("r2")));
    ASSERT_EQ(rig.console.api.replyBodies.size(), 1);
    EXPECT_EQ(rig.console.api.replyBodies[0].value(QLatin1String("replyText")).toString(), QStringLiteral("고맙습니다"));
    EXPECT_TRUE(rig.c().reviews().reviewDesk().selected()->reply);
    EXPECT_TRUE(rig.c().reviews().reviewDesk().replyDrafts().isEmpty());
    EXPECT_EQ(rig.c().history().history().first().displayTitle(), QStringLiteral("리뷰에 답변 · ★5"));
    EXPECT_EQ(rig.c().status().toastMessage(), QStringLiteral("답변을 보냈습니다."));

    rig.console.api.reviewPages.clear();
    rig.console.api.intercept = [](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (request.url.path().endsWith(QLatin1String("/reviews")))
            return FakeWebServer::Reply::json(403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"No."}})");
        return std::nullopt;
    };
    SyncWait::run(rig.c().reviews().loadReviews());
    EXPECT_TRUE(rig.c().reviews().reviewDesk().error().startsWith(
        QStringLiteral("이 서비스 계정으로는 리뷰를 볼 수 없습니다.")));
    EXPECT_EQ(rig.c().reviews().reviewDesk().reviews().size(), 2) << "the earlier list stays";
}

// A reply Google Play would refuse is not sent and says why, counted as Google Play counts it; a
// reply to a review deleted meanwhile says that the review is gone. The draft stays either way.
TEST(PlayStoreControllerReviews, AReplyThatCannotGoSaysWhy) {
    const struct {
        const char *name;
        QString draft;
        std::optional<FakeWebServer::Reply> answer;
        int sent;
        QString error;
    } cases[] = {
        {"over the limit behind a \"<3\"", QStringLiteral("감사합니다 <3 ") + QString(400, QLatin1Char('a')), std::nullopt, 0,
         QStringLiteral("답변은 350자까지 쓸 수 있습니다 (지금 409자).")},
        {"the review deleted meanwhile", QStringLiteral("고맙습니다"),
         FakeWebServer::Reply::json(404, R"({"error":{"code":404,"status":"NOT_FOUND","message":"Requested entity was not found."}})"),
         1, QStringLiteral("이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.")},
        {"the review changed meanwhile", QStringLiteral("고맙습니다"),
         FakeWebServer::Reply::json(409, R"({"error":{"code":409,"status":"ABORTED","message":"Conflict."}})"), 1,
         QStringLiteral("이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRig rig;
        rig.console.api.reviewPages = {consoleReviewPage(QStringLiteral("r1"), std::nullopt)};
        SyncWait::run(rig.c().reviews().loadReviews());
        rig.console.api.replyAnswer = c.answer;
        rig.c().reviews().reviewDesk().setReplyDraft(c.draft, QStringLiteral("r1"));
        SyncWait::run(rig.c().reviews().sendReply(QStringLiteral("r1")));
        EXPECT_EQ(rig.console.api.replyBodies.size(), c.sent);
        EXPECT_EQ(rig.c().status().errorText(), c.error);
        EXPECT_EQ(rig.c().reviews().reviewDesk().replyDrafts().value(QStringLiteral("r1")), c.draft);
        EXPECT_FALSE(rig.c().reviews().reviewDesk().selected()->reply);
    }
}

TEST(PlayStoreControllerSetup, MarksContactDetailsAndDataSafety) {
    ControllerRig rig;
    rig.c().setup().markSetupStep(PlayStoreSetup::Step::appAccess, true);
    rig.c().listing().setPackageName(QStringLiteral("com.other.app"));
    EXPECT_TRUE(rig.c().setup().setupDone().isEmpty());
    rig.c().listing().setPackageName(rig.console.api.package);
    EXPECT_EQ(rig.c().setup().setupDone(), QSet<QString>{QStringLiteral("appAccess")});
    rig.c().setup().markSetupStep(PlayStoreSetup::Step::appAccess, false);
    EXPECT_FALSE(rig.defaults->value(PlayStoreReleaseSetup::setupDoneKey).toObject().contains(rig.console.api.package));

    SyncWait::run(rig.c().setup().saveContactDetails(PlayStoreAppDetails{QString(), QString(), QString(), QString()}));
    EXPECT_EQ(rig.c().status().errorText(), QStringLiteral("연락처 이메일은 꼭 있어야 합니다."));
    EXPECT_TRUE(rig.console.api.detailsBodies.isEmpty());
    rig.console.api.commitReplies.push_back(FakeWebServer::Reply::json(
        400, R"({"error":{"code":400,"status":"FAILED_PRECONDITION","message":"Please set ChangesNotSentForReview to true."}})"));
    const PlayStoreAppDetails details{QString(), QStringLiteral("dev@demo.app"), QString(), QStringLiteral("https://demo.app")};
    SyncWait::run(rig.c().setup().saveContactDetails(details));
    EXPECT_EQ(rig.c().setup().contactDetails(), details);
    EXPECT_FALSE(rig.c().setup().setupNotice().isEmpty());
    EXPECT_EQ(rig.c().history().history().first().info->value(QStringLiteral("sentForReview")), QStringLiteral("0"));
    EXPECT_EQ(rig.console.api.details.value(QLatin1String("contactEmail")).toString(), QStringLiteral("dev@demo.app"));
    SyncWait::run(rig.c().setup().loadContactDetails());
    EXPECT_EQ(rig.c().setup().contactDetails()->contactEmail, QStringLiteral("dev@demo.app"));

    SyncWait::run(
        rig.c().setup().uploadDataSafetyCSV(QStringLiteral("Question,Answer\n"), QStringLiteral("safety.csv")));
    EXPECT_EQ(rig.console.api.dataSafetyBodies, QStringList{QStringLiteral("Question,Answer\n")});
    EXPECT_TRUE(rig.c().setup().setupDone().contains(QStringLiteral("dataSafety")));
    EXPECT_EQ(rig.c().history().history().first().detail.text(), QStringLiteral("safety.csv"));
    EXPECT_EQ(rig.c().status().toastMessage(), QStringLiteral("데이터 보안을 올렸습니다."));

    // The setup lines, read from the settings by a later start in English, are English.
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    const StoreEditing::EditLog<PlayStoreHistoryEntry> reread(*rig.defaults, PlayStoreReleaseHistory::historyKey,
                                                              playStoreHistoryLimit);
    ASSERT_GE(reread.entries().size(), 2);
    EXPECT_EQ(reread.entries()[0].displayTitle(), QStringLiteral("Upload Data safety CSV"));
    EXPECT_EQ(reread.entries()[0].displayDetail(), QStringLiteral("safety.csv"));
    EXPECT_EQ(reread.entries()[1].displayTitle(), QStringLiteral("Change contact details"));
    EXPECT_EQ(reread.entries()[1].displayDetail(), QStringLiteral("dev@demo.app"));
}

// Reading the contact details changes nothing on Google Play: the window's first listing read,
// still on its way, is taken when it comes.
TEST(PlayStoreControllerSetup, ReadingTheContactDetailsLeavesTheListingReadAlone) {
    ControllerRig rig;
    HeldAnswers held;
    rig.adjustAPI = [&](PlayStoreAPI &api) { api.snapshot = held.hold(api.snapshot); };
    rig.make();
    QCoro::Task<void> loading = rig.c().listing().load(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
    SyncWait::run(rig.c().setup().loadContactDetails());
    EXPECT_TRUE(rig.c().setup().contactDetails());
    EXPECT_EQ(rig.c().status().busyAction(), QString());
    held.release();
    SyncWait::run(std::move(loading));
    EXPECT_TRUE(rig.c().listing().hasSnapshot());
    EXPECT_TRUE(rig.c().drafts().draft());
    EXPECT_FALSE(rig.c().listing().isLoading());
    EXPECT_EQ(rig.c().status().errorText(), QString());
}

TEST(PlayStoreControllerSetup, StateOfAStepIsTheHandMarkElseWhatTheAppsDataShows) {
    ControllerRig rig;
    using Step = PlayStoreSetup::Step;
    EXPECT_EQ(rig.c().setup().setupState(Step::firstBundle), PlayStoreSetup::State::todo()) << "nothing read yet";
    rig.load();
    EXPECT_EQ(rig.c().setup().setupState(Step::firstBundle),
              PlayStoreSetup::State::autoDone(QStringLiteral("앱 번들 2개가 올라가 있습니다.")));
    EXPECT_EQ(rig.c().setup().setupState(Step::production).kind, PlayStoreSetup::State::Kind::autoDone);
    EXPECT_EQ(rig.c().setup().setupState(Step::connectThisApp).kind, PlayStoreSetup::State::Kind::autoDone);
    EXPECT_EQ(rig.c().setup().setupState(Step::storeListing).kind, PlayStoreSetup::State::Kind::partial);
    EXPECT_EQ(rig.c().setup().setupState(Step::ads), PlayStoreSetup::State::todo());

    rig.c().setup().markSetupStep(Step::storeListing, true);
    EXPECT_EQ(rig.c().setup().setupState(Step::storeListing), PlayStoreSetup::State::done()) << "the hand mark wins";

    // One app's entry that is not a list of step keys costs only that entry: every other app
    // keeps its marks, and the entry is kept aside before the next mark drops it.
    const QJsonObject damaged{{QStringLiteral("com.other.app"), QStringLiteral("ads")},
                              {QStringLiteral("com.third.app"), QJsonArray{QStringLiteral("ads"), 7}},
                              {rig.console.api.package, QJsonArray{QStringLiteral("ads")}}};
    rig.defaults->setValue(PlayStoreReleaseSetup::setupDoneKey, damaged);
    rig.c().listing().setPackageName(QStringLiteral("com.other.app"));
    EXPECT_TRUE(rig.c().setup().setupDone().isEmpty());
    rig.c().listing().setPackageName(rig.console.api.package);
    EXPECT_EQ(rig.c().setup().setupDone(), QSet<QString>{QStringLiteral("ads")});
    rig.c().setup().markSetupStep(Step::newsApp, true);
    EXPECT_EQ(rig.defaults->value(PlayStoreReleaseSetup::setupDoneKey).toObject(),
              (QJsonObject{{rig.console.api.package, QJsonArray{QStringLiteral("ads"), QStringLiteral("newsApp")}}}));
    EXPECT_EQ(rig.defaults->value(PlayStoreReleaseSetup::setupDoneKey + QStringLiteral(".unreadable")).toObject(),
              damaged);

    rig.c().listing().setPackageName(QStringLiteral("  "));
    rig.c().setup().markSetupStep(Step::ads, true);
    EXPECT_TRUE(rig.c().setup().setupDone().isEmpty()) << "no app, no mark";
}
