#include "store/StoreReleaseController.h"
#include "ReleaseRig.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "platform/Defaults.h"
#include "releaseeditor/views/StoreSectionBar.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "support/ScopedCatalogue.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeListingAPI.h"
#include "support/credentials/TestKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>

namespace {
QString historyKinds(const StoreReleaseController &c) {
    QStringList kinds;
    for (const StoreHistoryEntry &entry : c.history().history())
        kinds << StoreHistoryEntry::kindName(entry.kind);
    return kinds.join(QLatin1Char(','));
}
} // namespace

TEST(StoreReleaseController, startLoadsTheOnlyAppItsVersionAndImportsADraftOnce) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    EXPECT_EQ(rig.fake.problems(), QStringList());
    EXPECT_EQ(c.listing().selectedAppID(), QStringLiteral("A1"));
    EXPECT_FALSE(rig.defaults.contains(StoreReleaseSettings::selectedAppID)); // chosen, not stored
    EXPECT_EQ(c.listing().selectedVersionID(), QStringLiteral("V1"));
    EXPECT_EQ(c.drafts().selectedLocale(), QStringLiteral("ko"));
    EXPECT_EQ(c.listing().lastChecked(), rig.clock);
    ASSERT_TRUE(c.drafts().currentDraft());
    EXPECT_EQ(c.drafts().currentDraft()->importedAt, rig.clock);
    ASSERT_EQ(c.history().history().size(), 1);
    EXPECT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::imported);
    EXPECT_EQ(c.history().history()[0].detail.text(), QStringLiteral("2.0 · 2개 언어 · 스크린샷 2장"));
    EXPECT_FALSE(c.listing().isLoadingApps());
    EXPECT_FALSE(c.listing().isLoading());

    c.start();
    EXPECT_EQ(c.startCount(), 1);
    EXPECT_EQ(rig.fake.api().requestsTo(QStringLiteral("/v1/apps")).size(), 1);
    rig.settle(c);
    SyncWait::run(c.listing().reload(false));
    EXPECT_EQ(c.history().history().size(), 1); // a reload of a known version records nothing

    // What was stored reads back in the next run.
    ASSERT_TRUE(c.drafts().flushDrafts());
    StoreReleaseController again(rig.defaults, {});
    EXPECT_EQ(again.drafts().drafts(), c.drafts().drafts());
    EXPECT_EQ(again.history().history(), c.history().history());
}

TEST(StoreReleaseController, usableKeysOnlyAndTheChoiceFallsBackToTheFirst) {
    ReleaseRig rig;
    AppleConnectCredentials missingFile = rig.credentials;
    missingFile.keyID = QStringLiteral("AAAAAAAAAA");
    missingFile.keyPath = rig.dir.filePath(QStringLiteral("gone.p8"));
    AppleConnectCredentials blankIssuer = rig.credentials;
    blankIssuer.keyID = QStringLiteral("BBBBBBBBBB");
    blankIssuer.issuerID = QStringLiteral(" \t ");
    AppleConnectStore::saveKeySets({missingFile, blankIssuer, rig.credentials}, rig.defaults);
    AppleConnectStore::setSelectedKeyID(missingFile.keyID, rig.defaults);
    StoreReleaseController &c = rig.make();
    ASSERT_EQ(c.listing().keySets().size(), 1);
    EXPECT_EQ(c.listing().selectedKeyID(), rig.credentials.keyID);
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.defaults), rig.credentials.keyID);
}

TEST(StoreReleaseController, withoutKeysStartLoadsNothing) {
    ReleaseRig rig;
    AppleConnectStore::saveKeySets({}, rig.defaults);
    StoreReleaseController &c = rig.make();
    c.start();
    EXPECT_EQ(c.startCount(), 1);
    EXPECT_FALSE(c.reviews().isCheckScheduled());
    EXPECT_TRUE(rig.fake.api().requestsTo(QStringLiteral("/v1/apps")).isEmpty());
}

TEST(StoreReleaseController, aStateChangeIsRecordedAndAnnounced) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    QJsonObject attributes = rig.fake.version.value(QLatin1String("attributes")).toObject();
    attributes.insert(QStringLiteral("appStoreState"), QStringLiteral("REJECTED"));
    rig.fake.version.insert(QStringLiteral("attributes"), attributes);
    SyncWait::run(c.listing().reload(true));
    ASSERT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::stateChanged);
    EXPECT_EQ(c.history().history()[0].info->value(QStringLiteral("old")), QStringLiteral("PREPARE_FOR_SUBMISSION"));
    EXPECT_EQ(c.history().history()[0].info->value(QStringLiteral("new")), QStringLiteral("REJECTED"));
    ASSERT_EQ(rig.notices.size(), 1);
    EXPECT_EQ(rig.notices[0].second, QStringLiteral("거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요."));
    EXPECT_EQ(c.listing().versions().first().state.kind(), StoreVersionState::Kind::rejected);
}

TEST(StoreReleaseController, applySendsTextsNotesAndScreenshotsAndEmptiesTheDraft) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    c.drafts().setNotes(QStringLiteral("new notes"));
    const QString staged = rig.stagedFile(QStringLiteral("new.png"), QByteArray(1000, 'x'));
    c.shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2")),
                           StoreShotItem::local(staged, QStringLiteral("new.png")),
                           StoreShotItem::remote(QStringLiteral("S1"))},
                          QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"));
    ASSERT_EQ(c.drafts().plan()->count(), 4);

    SyncWait::run(c.publishing().apply());
    EXPECT_EQ(rig.fake.problems(), QStringList());
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(c.status().busyAction(), QString());
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("App Store Connect 에 적용했습니다."));
    EXPECT_FALSE(c.status().uploadProgress());
    EXPECT_TRUE(c.shots().appliedShots().isEmpty());
    const StoreDraft draft = *c.drafts().currentDraft();
    EXPECT_TRUE(draft.edits.isEmpty());
    EXPECT_FALSE(draft.editedNotes);
    EXPECT_FALSE(draft.shotEdits);
    EXPECT_EQ(c.drafts().plan()->count(), 0);
    ASSERT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::applied);
    EXPECT_EQ(c.history().history()[0].detail.text(), QStringLiteral("텍스트 1개 · 심사 노트 · 스크린샷 ko"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(staged).path())); // the uploaded file's folder is gone
    EXPECT_EQ(rig.fake.sets[0].screenshots.size(), 3);
    EXPECT_EQ(rig.fake.sets[0].screenshots.first(), QStringLiteral("S2"));
    EXPECT_EQ(rig.fake.sets[0].screenshots.last(), QStringLiteral("S1"));
}

TEST(StoreReleaseController, aRefusedApplyShowsTheStepAndTheRoleHint) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    rig.fake.failOnce.insert(QStringLiteral("PATCH /v1/appStoreVersionLocalizations/L-ko"),
                             FakeConnectAPI::error(403, QStringLiteral("FORBIDDEN_ERROR"),
                                                   QStringLiteral("This request is forbidden for security reasons")));
    SyncWait::run(c.publishing().apply());
    EXPECT_TRUE(c.status().errorText().endsWith(
        QStringLiteral("메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.")))
        << c.status().errorText().toStdString();
    EXPECT_EQ(c.status().busyAction(), QString());
    EXPECT_EQ(historyKinds(c), QStringLiteral("imported"));
    EXPECT_EQ(c.drafts().currentDraft()->edits.value(QStringLiteral("ko")).value(StoreField::keywords),
              QStringLiteral("새 키워드"));
}

// A subtitle that no app-info localization can take is not "applied": the user reads which
// language's subtitle was not sent, it stays in the draft, and the history holds what was sent.
TEST(StoreReleaseController, aSubtitleThatCouldNotBeSentIsNamedKeptAndLeftOutOfTheHistory) {
    ReleaseRig rig;
    rig.fake.infoLocalizations.removeLast(); // en-US has no app-info localization
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("Sub"), QStringLiteral("en-US"), StoreField::subtitle);
    SyncWait::run(c.publishing().apply());
    EXPECT_EQ(c.status().errorText(),
              QStringLiteral("en-US 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 "
                             "부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다."));
    EXPECT_EQ(c.status().toastMessage(), QString());
    EXPECT_EQ(historyKinds(c), QStringLiteral("imported"));
    EXPECT_EQ(c.drafts().currentDraft()->edits.value(QStringLiteral("en-US")).value(StoreField::subtitle),
              QStringLiteral("Sub"));

    // Sent beside a text that did go through, only that text is recorded.
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    SyncWait::run(c.publishing().apply());
    EXPECT_TRUE(c.status().errorText().startsWith(QStringLiteral("en-US 의 부제는 보내지 못했습니다.")))
        << c.status().errorText().toStdString();
    ASSERT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::applied);
    EXPECT_EQ(c.history().history()[0].detail.text(), QStringLiteral("텍스트 1개"));
}

// The screenshots go after the texts: when they fail, the message says which steps went through.
TEST(StoreReleaseController, aFailureAmongTheScreenshotsNamesWhatWasAppliedBeforeIt) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    c.drafts().setNotes(QStringLiteral("new notes"));
    const QString staged = rig.stagedFile(QStringLiteral("new.png"), QByteArray(1000, 'x'));
    c.shots().setShotRows(
        {StoreShotItem::remote(QStringLiteral("S1")), StoreShotItem::local(staged, QStringLiteral("new.png"))},
        QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"));
    rig.fake.failOnce.insert(QStringLiteral("POST /v1/appScreenshots"),
                             FakeConnectAPI::error(500, QStringLiteral("UNEXPECTED_ERROR"),
                                                   QStringLiteral("An unexpected error occurred.")));
    SyncWait::run(c.publishing().apply());
    const QString shots = QStringLiteral("스크린샷 ko · ") + StoreDisplayType::lookup(QStringLiteral("APP_IPHONE_67")).title;
    EXPECT_TRUE(c.status().errorText().startsWith(QStringLiteral("ko · 심사 노트는 적용했고, ") + shots +
                                                  QStringLiteral(" 에서 멈췄습니다.\n")))
        << c.status().errorText().toStdString();
    // The texts are on App Store Connect and out of the draft; the picture waits for the next apply.
    EXPECT_TRUE(c.drafts().currentDraft()->edits.isEmpty());
    EXPECT_TRUE(c.drafts().currentDraft()->shotEdits.has_value());
}

TEST(StoreReleaseController, oneActionAtATime) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    QCoro::Task<void> applying = c.publishing().apply();
    EXPECT_EQ(c.status().busyAction(), QStringLiteral("적용하는 중…"));
    SyncWait::run(c.publishing().release()); // refused while the apply runs
    SyncWait::run(std::move(applying));
    EXPECT_TRUE(rig.fake.releaseRequests.isEmpty());
    EXPECT_EQ(historyKinds(c), QStringLiteral("applied,imported"));
}

TEST(StoreReleaseController, submitNeedsAnAppliedDraftAndRecordsTheBuild) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setNotes(QStringLiteral("edited"));
    SyncWait::run(c.publishing().submit());
    EXPECT_EQ(c.status().errorText(), QStringLiteral("적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요."));
    EXPECT_EQ(c.status().busyAction(), QString());
    c.drafts().setNotes(QStringLiteral("old notes"));
    SyncWait::run(c.publishing().submit());
    EXPECT_EQ(c.status().errorText(), QString());
    ASSERT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::submitted);
    EXPECT_EQ(c.history().history()[0].detail.text(), QStringLiteral("2.0 · 빌드 -"));
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("심사에 제출했습니다."));
    EXPECT_TRUE(rig.fake.submissions.first().submitted);
}

TEST(StoreReleaseController, attachReleaseAndNewVersion) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    SyncWait::run(c.publishing().attachBuild(c.listing().snapshot()->builds.first()));
    EXPECT_EQ(rig.fake.linkedBuildID, QStringLiteral("B1"));
    EXPECT_EQ(c.history().history()[0].title.text(), QStringLiteral("빌드 12 연결"));
    ASSERT_TRUE(c.listing().snapshot()->build);

    SyncWait::run(c.publishing().release());
    EXPECT_EQ(rig.fake.releaseRequests.size(), 1);
    EXPECT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::released);

    SyncWait::run(c.publishing().createVersion(QStringLiteral("2.1.0\n")));
    EXPECT_FALSE(c.status().errorText().isEmpty());
    EXPECT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::released);
    // The ideographic space of a Korean keyboard is trimmed for the check and for the request alike.
    SyncWait::run(c.publishing().createVersion(QString::fromUtf16(u" 2.1.0\t\u3000")));
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(c.listing().versions().first().versionString, QStringLiteral("2.1.0"));
    EXPECT_EQ(c.listing().selectedVersionID(), c.listing().versions().first().id);
    EXPECT_EQ(c.history().history()[0].title.text(), QStringLiteral("2.1.0 만듦"));
    EXPECT_EQ(c.navigation().section(), StoreReleaseNavigation::Section::text);
    EXPECT_EQ(c.navigation().textMode(), StoreReleaseNavigation::TextMode::byField);
}

TEST(StoreReleaseController, errorTextsOfFailedWrites) {
    const auto text = [](auto error) { return StoreReleaseStatus::applyErrorText(std::make_exception_ptr(error)); };
    EXPECT_TRUE(text(AppleConnectClient::ClientError::http(403, QStringLiteral("no")))
                    .endsWith(QStringLiteral("\n\n메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.")));
    const AppleConnectClient::ClientError unauthorized = AppleConnectClient::ClientError::http(401, QStringLiteral("no"));
    EXPECT_EQ(text(unauthorized), AppleConnectClient::userMessage(unauthorized));
    const StoreApplyError stopped({{QStringLiteral("ko"), QStringLiteral("en-US")}, false, {}, {}}, QStringLiteral("ja"),
                                  std::make_exception_ptr(unauthorized), QString());
    EXPECT_EQ(text(stopped), QStringLiteral("ko · en-US 는 적용했고, ja 에서 멈췄습니다.\n") +
                                 AppleConnectClient::userMessage(unauthorized));
    // "에서" is set off a language code and written on a step's Korean name, as particles are.
    EXPECT_EQ(StoreApplyError::describe({QStringLiteral("ko")}, QStringLiteral("심사 노트"), QString()),
              QStringLiteral("ko 는 적용했고, 심사 노트에서 멈췄습니다.\n"));
    EXPECT_EQ(StoreApplyError::describe({}, QStringLiteral("테스트할 내용"), QString()),
              QStringLiteral("테스트할 내용에서 적용하지 못했습니다.\n"));
}

TEST(StoreReleaseController, firstReviewLoadAnnouncesNothingAndMarksAllSeen) {
    ReleaseRig rig;
    rig.fake.addReviews(3);
    StoreReleaseController &c = rig.started();
    EXPECT_EQ(c.reviews().reviewDesk().reviews().size(), 3);
    EXPECT_EQ(c.reviews().reviewDesk().unseenCount(), 0);
    EXPECT_EQ(c.status().toastMessage(), QString());
    EXPECT_EQ(c.reviews().reviewDesk().selectedID(), rig.fake.reviews.first().id);
    EXPECT_TRUE(rig.notices.isEmpty());
}

TEST(StoreReleaseController, theFiveMinuteCheckAnnouncesNewReviews) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    ASSERT_TRUE(c.reviews().isCheckScheduled());
    EXPECT_EQ(rig.reviewListings(), 1);
    rig.fake.addReviews(7, QStringLiteral("N"));
    rig.timers->advance(std::chrono::seconds(299));
    EXPECT_EQ(rig.reviewListings(), 1); // never before five minutes
    rig.timers->advance(std::chrono::seconds(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.reviews().reviewDesk().reviews().size() == 7; }));
    EXPECT_TRUE(c.status().toastMessage().startsWith(QStringLiteral("새 리뷰 7개가 들어왔습니다 · ★")));
    EXPECT_EQ(c.status().toastMessage().count(QStringLiteral("★")), 5);
    ASSERT_EQ(rig.notices.size(), 1);
    EXPECT_EQ(rig.notices[0].first, QStringLiteral("하루노트: 새 리뷰 7개"));
    EXPECT_TRUE(rig.notices[0].second.startsWith(QStringLiteral("「")));
    EXPECT_EQ(c.reviews().reviewDesk().unseenCount(), 7);
    // The section bar counts them on the reviews section, which carries no dot.
    const VeskSubMenuBar::Item reviews =
        StoreSectionBar::items(c.parts()).at(int(StoreReleaseNavigation::Section::reviews));
    EXPECT_EQ(reviews.badge, 7);
    EXPECT_FALSE(reviews.showsDot);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.reviews().isCheckScheduled(); }));

    c.reviews().setAutoCheck(false);
    EXPECT_FALSE(c.reviews().isCheckScheduled());
    rig.timers->advance(std::chrono::seconds(600));
    EXPECT_EQ(rig.reviewListings(), 2);
    EXPECT_FALSE(rig.defaults.boolean(StoreReleaseSettings::autoCheck, true));
}

// The desktop notice of new reviews counts them in each language's singular and plural.
TEST(StoreReleaseController, theNewReviewsNoticeReadsItsCountInEachLanguage) {
    const CountedText cases[] = {
        {"", 1, "하루노트: 새 리뷰 1개"},
        {"dovenrik_en", 1, "하루노트: 1 new review"},
        {"dovenrik_en", 2, "하루노트: 2 new reviews"},
        {"dovenrik_es", 1, "하루노트: 1 reseña nueva"},
        {"dovenrik_es", 2, "하루노트: 2 reseñas nuevas"},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue)) << c.catalogue;
        ReleaseRig rig;
        StoreReleaseController &controller = rig.started();
        rig.fake.addReviews(c.count, QStringLiteral("N"));
        rig.timers->advance(std::chrono::seconds(300));
        ASSERT_TRUE(
            TestSupport::waitUntil([&] { return controller.reviews().reviewDesk().reviews().size() == c.count; }));
        ASSERT_EQ(rig.notices.size(), 1);
        EXPECT_EQ(rig.notices[0].first.toStdString(), c.text) << c.catalogue << " " << c.count;
    }
}

TEST(StoreReleaseController, repliesArePostedAndDeleted) {
    ReleaseRig rig;
    rig.fake.addReviews(1);
    StoreReleaseController &c = rig.started();
    const QString id = c.reviews().reviewDesk().reviews().first().id;
    c.reviews().reviewDesk().setReplyDraft(QString(5971, QLatin1Char('a')), id);
    SyncWait::run(c.reviews().postReply(id));
    EXPECT_TRUE(rig.fake.responses.isEmpty()); // over the limit: nothing sent

    c.reviews().reviewDesk().setReplyDraft(QStringLiteral("  감사합니다 \n"), id);
    rig.fake.failOnce.insert(QStringLiteral("POST /v1/customerReviewResponses"),
                             FakeConnectAPI::error(500, QStringLiteral("UNEXPECTED_ERROR"), QStringLiteral("Oops")));
    SyncWait::run(c.reviews().postReply(id));
    EXPECT_FALSE(c.status().errorText().isEmpty());
    EXPECT_EQ(c.reviews().reviewDesk().replyDrafts().value(id),
              QStringLiteral("  감사합니다 \n")); // kept after a failure

    SyncWait::run(c.reviews().postReply(id));
    EXPECT_EQ(rig.fake.problems(), QStringList());
    ASSERT_TRUE(c.reviews().reviewDesk().reviews().first().response);
    EXPECT_EQ(c.reviews().reviewDesk().reviews().first().response->responseBody, QStringLiteral("감사합니다"));
    EXPECT_FALSE(c.reviews().reviewDesk().replyDrafts().contains(id));
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다."));

    SyncWait::run(c.reviews().deleteReply(id));
    EXPECT_FALSE(c.reviews().reviewDesk().reviews().first().response);
    EXPECT_TRUE(rig.fake.responses.isEmpty());
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("답변을 지웠습니다."));
}

TEST(StoreReleaseController, aRefusedReviewListingNamesTheRoleEvenWhenQuiet) {
    ReleaseRig rig;
    rig.fake.failOnce.insert(QStringLiteral("GET /v1/apps/A1/customerReviews"),
                             FakeConnectAPI::error(403, QStringLiteral("FORBIDDEN_ERROR"), QStringLiteral("Forbidden")));
    StoreReleaseController &c = rig.make();
    c.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.reviews().reviewDesk().error().isEmpty(); }));
    EXPECT_EQ(c.reviews().reviewDesk().error(),
              QStringLiteral(
                  "이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다."));
}

TEST(StoreReleaseController, anApplyKeepsToItsVersionAfterASwitch) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    QCoro::Task<void> applying = c.publishing().apply();
    SyncWait::run(c.listing().selectVersion(QStringLiteral("V2")));
    SyncWait::run(std::move(applying));
    EXPECT_EQ(c.status().busyAction(), QString());
    EXPECT_FALSE(c.drafts().drafts().contains(QStringLiteral("V2")));
    EXPECT_TRUE(c.drafts().drafts().value(QStringLiteral("V1")).edits.isEmpty()); // what was sent left its own draft
    EXPECT_FALSE(c.listing().hasSnapshot());
}
