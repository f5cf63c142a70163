#include "TestFlightRig.h"
#include "support/FullDisk.h"
#include "support/PrivateKeyring.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFChanges.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>

#include <sys/stat.h>

TEST(TestFlightController, LoadReadsTheAppAndSeedsTheSeenList) {
    TestFlightRig rig;
    TestFlightController &c = rig.make();
    // Two callers at once share one load.
    auto first = c.loadIfNeeded();
    auto second = c.loadIfNeeded();
    SyncWait::run(std::move(first));
    SyncWait::run(std::move(second));
    EXPECT_EQ(rig.fake.api().requestsTo(QStringLiteral("/v1/builds")).size(), 1);
    EXPECT_TRUE(c.loaded());
    EXPECT_FALSE(c.isLoading());
    ASSERT_EQ(c.builds().size(), 3);
    EXPECT_EQ(c.builds()[1].displayTitle(), QStringLiteral("2.0 (20)"));
    EXPECT_EQ(c.builds()[2].status(), TFBuildStatus::expired);
    EXPECT_EQ(c.buildDesk().visibleBuilds().size(), 2);
    EXPECT_EQ(c.groups().first().id, QStringLiteral("G-int")); // internal groups first
    EXPECT_EQ(c.buildDesk().selectedBuildID(), QStringLiteral("B3"));
    EXPECT_EQ(c.groupDesk().selectedGroupID(), QStringLiteral("G-int"));
    EXPECT_EQ(c.buildDesk().metrics().value(QStringLiteral("B3")).installCount, 4);
    ASSERT_EQ(c.feedbackDesk().feedback().size(), 2);
    EXPECT_EQ(c.feedbackDesk().feedback()[0].testerFullName, QStringLiteral("Mina Kim"));
    EXPECT_EQ(c.feedbackDesk().unseenFeedbackCount(), 0);
    EXPECT_EQ(rig.defaults.stringList(QStringLiteral("Dovenrik.testflight.seenFeedback.A1")), (QStringList{"FC1", "FS1"}));

    // New feedback after the first load counts as unseen until it is selected.
    rig.fake.crashFeedback.prepend(QJsonObject{{"type", "betaFeedbackCrashSubmissions"}, {"id", "FC2"}, {"attributes", QJsonObject()}});
    SyncWait::run(c.load());
    EXPECT_EQ(c.feedbackDesk().unseenFeedbackCount(), 1);
    c.feedbackDesk().selectFeedback(QStringLiteral("FC2"));
    EXPECT_EQ(c.feedbackDesk().unseenFeedbackCount(), 0);
}

// The seen marks read entry by entry: one that does not read leaves the others seen, and the
// stored list is kept aside (each damage in its own slot) before the next selection writes it.
TEST(TestFlightController, DamagedSeenMarksAreReadEntryByEntryAndKeptAside) {
    TestFlightRig rig;
    const QString key = QStringLiteral("Dovenrik.testflight.seenFeedback.A1");
    const QJsonArray first{QStringLiteral("FC1"), QJsonObject{{QStringLiteral("newer"), true}}};
    const QJsonArray second{QStringLiteral("FC1"), 7};
    for (const QJsonArray &damaged : {first, second}) {
        rig.defaults.setValue(key, damaged);
        TestFlightController &c = rig.loaded();
        EXPECT_EQ(c.feedbackDesk().unseenFeedbackCount(), 1) << "FC1 stays seen";
        c.feedbackDesk().selectFeedback(QStringLiteral("FS1"));
        EXPECT_EQ(c.feedbackDesk().unseenFeedbackCount(), 0);
        ASSERT_TRUE(rig.defaults.flush());
        EXPECT_EQ(rig.defaults.stringList(key), (QStringList{"FC1", "FS1"}));
    }
    EXPECT_EQ(rig.defaults.value(key + QStringLiteral(".unreadable")), QJsonValue(first));
    EXPECT_EQ(rig.defaults.value(key + QStringLiteral(".unreadable-2")), QJsonValue(second));
}

// A draft or a seen mark that a full disk refuses is said on the TestFlight page in a sentence;
// both stay the controller's and go with the next write.
TEST(TestFlightController, WritesBehindThatAFullDiskRefusesAreSaidOnThePage) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    TestFlightRig rig(*disk, QDir(*disk).filePath(QStringLiteral("drafts")));
    TestFlightController &c = rig.loaded();
    rig.fake.crashFeedback.prepend(QJsonObject{{"type", "betaFeedbackCrashSubmissions"}, {"id", "FC2"}, {"attributes", QJsonObject()}});
    SyncWait::run(c.load());
    c.buildDesk().setWhatsNew(QStringLiteral("저장된 내용"), TestFlightRig::buildOf(c, QStringLiteral("B3")), QStringLiteral("ko"));
    c.saveDraft();
    ASSERT_TRUE(c.flushDrafts());
    ASSERT_TRUE(rig.defaults.flush());
    FullDisk::fill(*disk);

    c.buildDesk().setWhatsNew(QStringLiteral("가득 찬 디스크에서 ") + QString(8000, QChar(0xAC00)), TestFlightRig::buildOf(c, QStringLiteral("B3")),
                  QStringLiteral("ko"));
    c.saveDraft();
    EXPECT_FALSE(c.flushDrafts());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.errorText().isEmpty(); }));
    EXPECT_EQ(c.errorText(),
              QStringLiteral("고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다."));
    EXPECT_TRUE(c.draft().whatsNew.value(QStringLiteral("B3|ko")).to.startsWith(QStringLiteral("가득 찬")))
        << "the draft stays the controller's";

    c.setErrorText(QString());
    c.feedbackDesk().selectFeedback(QStringLiteral("FC2"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.errorText().isEmpty(); }));
    EXPECT_EQ(c.errorText(),
              QStringLiteral("읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다."));
}

TEST(TestFlightController, FeedbackReadWithoutTestersWhenTheyAreRefused) {
    TestFlightRig rig;
    rig.fake.refuseFeedbackInclude = true;
    TestFlightController &c = rig.loaded();
    ASSERT_EQ(c.feedbackDesk().feedback().size(), 2);
    EXPECT_EQ(c.feedbackDesk().feedback()[0].testerFullName, QString());
    EXPECT_EQ(c.feedbackDesk().feedback()[1].email, QStringLiteral("crash@example.com"));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

TEST(TestFlightController, ImmediateActionsPatchTheListsAndRecordHistory) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    TFBuild b3 = TestFlightRig::buildOf(c, QStringLiteral("B3"));
    SyncWait::run(c.buildDesk().expireBuild(b3));
    EXPECT_TRUE(rig.fake.build(QStringLiteral("B3"))->expired);
    EXPECT_EQ(TestFlightRig::buildOf(c, QStringLiteral("B3")).status(), TFBuildStatus::expired);
    EXPECT_EQ(c.toastMessage(), QStringLiteral("2.1 (30) 을 만료시켰습니다"));

    // Submitting waits for the draft to be applied.
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    c.buildDesk().setWhatsNew(QStringLiteral("x"), b2, QStringLiteral("ko"));
    SyncWait::run(c.buildDesk().submitForBetaReview(b2));
    EXPECT_EQ(c.errorText(), QStringLiteral("적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요."));
    c.discardDraft();
    EXPECT_TRUE(c.buildDesk().canSubmitForBetaReview(b2));
    SyncWait::run(c.buildDesk().submitForBetaReview(b2));
    EXPECT_EQ(TestFlightRig::buildOf(c, QStringLiteral("B2")).status(), TFBuildStatus::waitingForBetaReview);

    EXPECT_EQ(rig.records, (QList<TestFlightRig::Record>{{"expired", "TestFlight 빌드 만료", "2.1 (30)", std::nullopt},
                                                         {"betaSubmitted", "베타 앱 심사에 제출", "2.0 (20)", std::nullopt}}));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

// An action whose answer arrives after the user chose another app: its request went through for
// the first app, so that app's history records it, and nothing of it shows on the new app's pages.
TEST(TestFlightController, ActionsEndingAfterASwitchLandOnTheirOwnApp) {
    using Action = std::function<QCoro::Task<void>(TestFlightController &)>;
    const auto b = [](const TestFlightController &c, const char *id) {
        return TestFlightRig::buildOf(c, QString::fromLatin1(id));
    };
    const struct {
        const char *name;
        Action action;
        const char *recorded; // the history action, or null for actions that leave none
    } cases[] = {
        {"expire", [&](TestFlightController &c) { return c.buildDesk().expireBuild(b(c, "B3")); }, "expired"},
        {"export compliance", [&](TestFlightController &c) { return c.buildDesk().answerExportCompliance(b(c, "B2")); },
         "encryption"},
        {"beta review", [&](TestFlightController &c) { return c.buildDesk().submitForBetaReview(b(c, "B2")); }, "betaSubmitted"},
        {"delete group",
         [](TestFlightController &c) { return c.groupDesk().deleteGroup(TestFlightRig::groupOf(c, QStringLiteral("G-ext"))); },
         "groupDeleted"},
        {"delete feedback", [](TestFlightController &c) { return c.feedbackDesk().deleteFeedback(c.feedbackDesk().feedback().first()); }, nullptr},
        {"resend invitation", [](TestFlightController &c) { return c.testerDesk().resendInvitation(TestFlightRig::mina()); },
         nullptr},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        TestFlightRig rig;
        TestFlightController &c = rig.loaded();
        rig.fake.afterWrite = [&](const QString &) { c.configure(QStringLiteral("A2"), rig.credentials); };
        SyncWait::run(row.action(c));
        EXPECT_EQ(rig.fake.writes.size(), 1);
        EXPECT_EQ(c.appID(), QStringLiteral("A2"));
        EXPECT_TRUE(c.builds().isEmpty());
        EXPECT_TRUE(c.groups().isEmpty());
        EXPECT_TRUE(c.feedbackDesk().feedback().isEmpty());
        EXPECT_EQ(c.toastMessage(), QString());
        EXPECT_EQ(c.errorText(), QString());
        EXPECT_EQ(c.busyAction(), QString());
        if (row.recorded) {
            ASSERT_EQ(rig.records.size(), 1);
            EXPECT_EQ(std::get<0>(rig.records.first()), QString::fromLatin1(row.recorded));
            EXPECT_EQ(rig.recordApps, QStringList{"A1"});
        } else {
            EXPECT_TRUE(rig.records.isEmpty());
        }
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}

// A group deleted after the user went to another app: the draft stored for the app it belonged to
// loses the group's entries, so they never come back as changes for a group that is gone; its
// other entries stay.
TEST(TestFlightController, AGroupDeletedAfterASwitchLeavesNothingOfItInItsAppsDraft) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.groupDesk().renameGroup(friends, QStringLiteral("Renamed"));
    c.buildDesk().setWhatsNew(QStringLiteral("kept"), TestFlightRig::buildOf(c, QStringLiteral("B2")), QStringLiteral("ko"));
    ASSERT_EQ(c.draft().groupSettings.size(), 1);
    rig.fake.afterWrite = [&](const QString &) { c.configure(QStringLiteral("A2"), rig.credentials); };
    SyncWait::run(c.groupDesk().deleteGroup(friends));
    ASSERT_EQ(c.appID(), QStringLiteral("A2"));
    EXPECT_EQ(c.draft().changeCount(), 0) << "the app shown now has nothing of it";

    c.configure(QStringLiteral("A1"), rig.credentials);
    EXPECT_TRUE(c.draft().groupSettings.isEmpty());
    EXPECT_EQ(c.draft().whatsNew.size(), 1);
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

TEST(TestFlightController, GroupCreationAndDeletion) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    EXPECT_FALSE(SyncWait::run(c.groupDesk().createGroup(QStringLiteral(" \n"), false)));
    EXPECT_TRUE(SyncWait::run(c.groupDesk().createGroup(QStringLiteral("  Alpha\t"), false)));
    EXPECT_EQ(c.groups().last().name, QStringLiteral("Alpha"));
    EXPECT_EQ(c.groupDesk().selectedGroupID(), c.groups().last().id);
    EXPECT_EQ(c.testerDesk().testerRows(c.groups().last().id), QList<TFTesterDesk::TesterRow>());
    EXPECT_EQ(c.toastMessage(), QStringLiteral("「Alpha」 그룹을 만들었습니다"));

    // An answer without the group: the list is read again.
    rig.fake.createAnswersEmpty = true;
    EXPECT_TRUE(SyncWait::run(c.groupDesk().createGroup(QStringLiteral("Beta"), true)));
    EXPECT_EQ(c.groups().size(), 4);
    EXPECT_EQ(c.groups()[0].name, QStringLiteral("Beta")); // read back in list order: internal groups first

    // A name App Store Connect refuses.
    EXPECT_FALSE(SyncWait::run(c.groupDesk().createGroup(QStringLiteral("Beta"), true)));
    EXPECT_TRUE(c.errorText().contains(QStringLiteral("A group with this name already exists."))) << c.errorText().toStdString();

    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.groupDesk().renameGroup(friends, QStringLiteral("Renamed"));
    c.buildDesk().setWhatsNew(QStringLiteral("kept"), TestFlightRig::buildOf(c, QStringLiteral("B2")), QStringLiteral("ko"));
    SyncWait::run(c.groupDesk().deleteGroup(friends));
    EXPECT_EQ(rig.fake.group(QStringLiteral("G-ext")), nullptr);
    EXPECT_TRUE(c.draft().groupSettings.isEmpty());
    EXPECT_EQ(c.draft().whatsNew.size(), 1);
    QStringList actions;
    for (const auto &r : rig.records)
        actions << std::get<0>(r) + QLatin1Char(':') + std::get<2>(r);
    EXPECT_EQ(actions, (QStringList{"groupCreated:Alpha", "groupCreated:Beta", "groupDeleted:Friends"}));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

TEST(TestFlightController, GroupCreationStopsWhenTheAppChanges) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    rig.fake.afterWrite = [&](const QString &) { c.configure(QStringLiteral("A2"), rig.credentials); };
    EXPECT_FALSE(SyncWait::run(c.groupDesk().createGroup(QStringLiteral("Gamma"), false)));
    EXPECT_TRUE(c.groups().isEmpty()); // the other app's list is not touched
    EXPECT_EQ(c.groupDesk().selectedGroupID(), std::nullopt);
    // The group was made in A1, so A1's history says so.
    ASSERT_EQ(rig.records.size(), 1);
    EXPECT_EQ(std::get<0>(rig.records.first()), QStringLiteral("groupCreated"));
    EXPECT_EQ(rig.recordApps, QStringList{"A1"});
    EXPECT_EQ(c.toastMessage(), QString());

    // A refusal that arrives after the switch is not the new app's error either.
    c.configure(QStringLiteral("A1"), rig.credentials);
    EXPECT_FALSE(SyncWait::run(c.groupDesk().createGroup(QStringLiteral("Friends"), false)));
    EXPECT_EQ(c.appID(), QStringLiteral("A2"));
    EXPECT_EQ(c.errorText(), QString());
}

TEST(TestFlightController, DemoPasswordLivesInTheKeyringAndIsSentOnlyWhenChanged) {
    TestFlightRig rig;
    {
        TestFlightController &c = rig.loaded();
        SyncWait::run(c.buildDesk().loadReviewDetail());
        const TFReviewDetail from = *c.buildDesk().reviewDetail();
        TFReviewDetail to = from;
        to.demoAccountPassword = QStringLiteral("new-secret");
        to.notes = QStringLiteral("n");
        c.buildDesk().updateReviewDetail(from, to);
        const QByteArray stored = QJsonDocument(rig.storedDraft()).toJson();
        EXPECT_FALSE(stored.contains("secret")) << stored.toStdString();
        EXPECT_EQ(rig.passwords->items().size(), 2);
    }
    // After a restart the draft comes back whole.
    TestFlightController &again = rig.make();
    ASSERT_TRUE(again.draft().reviewDetail.has_value());
    EXPECT_EQ(again.draft().reviewDetail->to.demoAccountPassword, QStringLiteral("new-secret"));
    EXPECT_EQ(again.draft().reviewDetail->from.demoAccountPassword, QStringLiteral("server-secret"));
    EXPECT_TRUE(again.changes().draftProblems().isEmpty());

    // A keyring that lost the new password blocks apply until it is typed again.
    ASSERT_TRUE(rig.passwords->remove(QStringLiteral("demoAccountPassword.to.A1")));
    TestFlightController &lost = rig.make();
    EXPECT_EQ(lost.changes().draftProblems(),
              QStringList{"데모 계정 암호를 키링에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요."});
    rig.fake.writes.clear();
    EXPECT_FALSE(SyncWait::run(lost.changes().applyChanges()));
    EXPECT_TRUE(rig.fake.writes.isEmpty());
    TFReviewDetail retyped = lost.draft().reviewDetail->to;
    retyped.demoAccountPassword = QStringLiteral("typed-again");
    lost.buildDesk().updateReviewDetail(lost.draft().reviewDetail->from, retyped);
    EXPECT_TRUE(lost.changes().draftProblems().isEmpty());

    // Only the notes changed against what was read: the password stays the server's.
    TFReviewDetail notesOnly = lost.draft().reviewDetail->from;
    notesOnly.notes = QStringLiteral("only notes");
    lost.buildDesk().updateReviewDetail(lost.draft().reviewDetail->from, notesOnly);
    EXPECT_TRUE(SyncWait::run(lost.changes().applyChanges()));
    EXPECT_EQ(rig.fake.reviewDetailPatches.last(), (QJsonObject{{"notes", "only notes"}}));
    EXPECT_EQ(rig.fake.reviewDetail->value("demoAccountPassword").toString(), QStringLiteral("server-secret"));
    EXPECT_TRUE(rig.passwords->items().isEmpty()); // nothing pending: the keyring items are gone
    EXPECT_TRUE(rig.storedDraft().isEmpty());
}

// The review draft with only its demo password changed, as a later start reads it.
void typeDemoPassword(TestFlightRig &rig, const QString &password) {
    TestFlightController &c = rig.loaded();
    SyncWait::run(c.buildDesk().loadReviewDetail());
    const TFReviewDetail from = *c.buildDesk().reviewDetail();
    TFReviewDetail to = from;
    to.demoAccountPassword = password;
    c.buildDesk().updateReviewDetail(from, to);
    EXPECT_TRUE(c.flushDrafts());
}

QStringList unansweredPasswordProblem(const QString &why) {
    return {QStringLiteral("데모 계정 암호를 시스템 키링에서 읽지 못했습니다: %1 암호가 없어진 것은 아닙니다 — 키링을 "
                           "잠금 해제하거나 실행한 뒤 「TestFlight 다시 읽기」 버튼을 누르세요.")
                .arg(why)};
}

// A keyring that does not answer may still hold the password the user typed: the draft says so
// and what to do, and neither an edit that leaves nothing else pending, nor the sheet saved with
// other notes, nor a restart drops it or lets the apply go without it. Once the keyring answers,
// reading TestFlight again brings it back, and the apply sends it.
TEST(TestFlightController, ADemoPasswordTheKeyringDidNotAnswerForIsKeptUntilItAnswers) {
    TestFlightRig rig;
    typeDemoPassword(rig, QStringLiteral("typed-secret"));
    const QString account = QStringLiteral("demoAccountPassword.to.A1");
    const QString why = QStringLiteral("시스템 키링이 잠겨 있습니다.");
    rig.passwords->setFailReads(true, why);
    {
        TestFlightController &c = rig.loaded();
        EXPECT_EQ(c.changes().draftProblems(), unansweredPasswordProblem(why));
        rig.fake.writes.clear();
        EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
        EXPECT_TRUE(rig.fake.writes.isEmpty());

        const TFBuild build = TestFlightRig::buildOf(c, QStringLiteral("B2"));
        c.buildDesk().setWhatsNew(QStringLiteral("try it"), build, QStringLiteral("ko"));
        c.changes().discardPlanItems(build.id + QStringLiteral("|ko"));
        EXPECT_EQ(c.changes().draftProblems(), unansweredPasswordProblem(why));
        SyncWait::run(c.buildDesk().loadReviewDetail());
        TFReviewDetail notes = *c.buildDesk().effectiveReviewDetail();
        notes.notes = QStringLiteral("new notes");
        c.buildDesk().updateReviewDetail(*c.buildDesk().reviewDetail(), notes);
        EXPECT_EQ(c.changes().draftProblems(), unansweredPasswordProblem(why)) << "the sheet's save is no new password";
        QStringList shown;
        for (const TFPlanSection &section : c.changes().planSections())
            for (const TFPlanSection::Item &item : section.items)
                shown << std::get<TFPlanSection::Change>(item).id;
        EXPECT_EQ(shown, QStringList{"review|notes"}) << "the password stands in unchanged";
        EXPECT_FALSE(rig.storedDraft().isEmpty());
    }
    EXPECT_EQ(rig.passwords->items().value(account), QByteArray("typed-secret"));

    TestFlightController &again = rig.loaded();
    EXPECT_EQ(again.changes().draftProblems(), unansweredPasswordProblem(why));
    rig.passwords->setFailReads(false);
    SyncWait::run(again.load());
    EXPECT_TRUE(again.changes().draftProblems().isEmpty());
    ASSERT_TRUE(again.draft().reviewDetail);
    EXPECT_EQ(again.draft().reviewDetail->to.demoAccountPassword, QStringLiteral("typed-secret"));
    EXPECT_EQ(again.draft().reviewDetail->to.notes, QStringLiteral("new notes"));
    EXPECT_TRUE(SyncWait::run(again.changes().applyChanges()));
    EXPECT_EQ(rig.fake.reviewDetail->value("demoAccountPassword").toString(), QStringLiteral("typed-secret"));
    EXPECT_EQ(rig.fake.reviewDetail->value("notes").toString(), QStringLiteral("new notes"));
    EXPECT_TRUE(rig.passwords->items().isEmpty());
}

// The same with the Secret Service in a session of the test's own: gnome-keyring locked after
// the password went in, and no keyring at all; each says why in its own words.
struct UnansweringKeyring {
    const char *name;
    PrivateKeyring::Session session;
    bool locked; // the password went in while unlocked, then the keyring was locked
    const char *why;
    friend void PrintTo(const UnansweringKeyring &row, std::ostream *os) { *os << row.name; }
};

class TestFlightWithAKeyring : public ::testing::TestWithParam<UnansweringKeyring> {};

TEST_P(TestFlightWithAKeyring, ADemoPasswordTheKeyringDoesNotAnswerForIsNeverLost) {
    if (!PrivateKeyring::inChild(GetParam().session))
        return;
    TestFlightRig rig;
    rig.keyring = std::make_shared<SystemKeychainVaultBackend>(QStringLiteral("com.morlenta.Dovenrik.test.testflight"));
    typeDemoPassword(rig, QStringLiteral("typed-secret"));
    if (GetParam().locked) {
        ASSERT_EQ(rig.keyring->lookUp(QStringLiteral("demoAccountPassword.to.A1")).status, KeyVaultBackend::Lookup::Status::found);
        PrivateKeyring::lock();
    }
    TestFlightController &c = rig.loaded();
    EXPECT_EQ(c.changes().draftProblems(), unansweredPasswordProblem(QString::fromUtf8(GetParam().why)));
    rig.fake.writes.clear();
    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
    EXPECT_TRUE(rig.fake.writes.isEmpty());
}

const UnansweringKeyring unansweringKeyrings[] = {
    {"locked", PrivateKeyring::Session::unlocked, true, "시스템 키링이 잠겨 있습니다."},
    {"without_keyring", PrivateKeyring::Session::withoutKeyring, false, "이 데스크톱에서 시스템 키링을 찾지 못했습니다."},
};

INSTANTIATE_TEST_SUITE_P(Keyrings, TestFlightWithAKeyring, ::testing::ValuesIn(unansweringKeyrings),
                         [](const ::testing::TestParamInfo<UnansweringKeyring> &info) { return std::string(info.param.name); });

TEST(TestFlightController, FeedbackScreenshotsComeWithoutTheTokenAndOnlyAsImages) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    QByteArray jpeg;
    {
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        QImage(4, 3, QImage::Format_RGB32).save(&out, "JPEG");
    }
    const QByteArray png = TestSupport::solidPng(Qt::red, 4, 3);
    rig.fake.images.insert(QStringLiteral("/shot.png"), FakeWebServer::Reply{200, png, "image/png", {}, false});
    rig.fake.images.insert(QStringLiteral("/photo.jpg"), FakeWebServer::Reply{200, jpeg, "image/jpeg", {}, false});
    rig.fake.images.insert(QStringLiteral("/page.png"), FakeWebServer::Reply{200, "<html>sign in</html>", "text/html", {}, false});
    rig.fake.images.insert(QStringLiteral("/gone.png"), FakeWebServer::Reply{404, png, "image/png", {}, false});

    const TFFeedback shot = c.feedbackDesk().feedback().first();
    ASSERT_EQ(shot.screenshots.size(), 1);
    EXPECT_EQ(SyncWait::run(c.feedbackDesk().screenshotForSaving(shot.screenshots.first())), png);
    const std::optional<QByteArray> converted =
        SyncWait::run(c.feedbackDesk().screenshotForSaving({rig.fake.imageURL(QStringLiteral("/photo.jpg")), 4, 3}));
    ASSERT_TRUE(converted.has_value());
    EXPECT_TRUE(converted->startsWith("\x89PNG"));
    EXPECT_EQ(c.toastMessage(), QString());
    for (const char *path : {"/page.png", "/gone.png"}) {
        c.setToastMessage(QString());
        EXPECT_EQ(SyncWait::run(c.feedbackDesk().screenshotForSaving({rig.fake.imageURL(QLatin1String(path)), 4, 3})), std::nullopt) << path;
        EXPECT_EQ(c.toastMessage(), QStringLiteral("스크린샷을 받지 못했습니다")) << path;
    }
    EXPECT_EQ(rig.fake.imageRequests().size(), 4);
    EXPECT_EQ(rig.fake.problems(), QStringList()); // no token reached the image host
}

TEST(TestFlightController, CrashLogsAndFeedbackDeletion) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    c.feedbackDesk().selectFeedback(QStringLiteral("FC1"));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return c.feedbackDesk().crashLogs().contains(QStringLiteral("FC1")); }));
    EXPECT_EQ(c.feedbackDesk().crashLogs().value(QStringLiteral("FC1")), QStringLiteral("Exception Type: EXC_CRASH"));
    c.feedbackDesk().selectFeedback(QStringLiteral("FS1"));
    c.feedbackDesk().selectFeedback(QStringLiteral("FC1"));
    EXPECT_EQ(rig.fake.api().requestsTo(QStringLiteral("/v1/betaFeedbackCrashSubmissions/FC1/crashLog")).size(), 1);
    SyncWait::run(c.feedbackDesk().deleteFeedback(*c.feedbackDesk().selectedFeedback()));
    EXPECT_EQ(c.feedbackDesk().selectedFeedbackID(), std::nullopt);
    EXPECT_EQ(c.feedbackDesk().feedback().size(), 1);
    EXPECT_TRUE(rig.fake.crashFeedback.isEmpty());
}

TEST(TestFlightController, TestersFromFormCsvAndUsers) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    EXPECT_EQ(c.testerDesk().testerRows(QStringLiteral("G-ext")), std::nullopt);
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    EXPECT_FALSE(c.testerDesk().addExternalTester(QStringLiteral("MINA@example.com"), QString(), QString(), friends));
    EXPECT_EQ(c.errorText(), QStringLiteral("MINA@example.com 은 이미 이 그룹에 있습니다."));
    EXPECT_FALSE(c.testerDesk().addExternalTester(QStringLiteral("nobody"), QString(), QString(), friends));
    EXPECT_EQ(c.errorText(), QStringLiteral("이메일 주소를 확인하세요."));

    SyncWait::run(c.testerDesk().loadUsers());
    EXPECT_EQ(c.testerDesk().pickableUsers(QStringLiteral("G-ext")).size(), 2);
    const QList<TFTesterDesk::CSVEntry> entries = TFTesterDesk::parseTesterCSV(
        QStringLiteral("email,first,last\r\n\"ara@example.com\", Ara ,Lee\nKim,Jun,jun@example.com\nmina@example.com\n\nara@example.com"));
    EXPECT_EQ(entries, (QList<TFTesterDesk::CSVEntry>{{"ara@example.com", "Ara", "Lee"},
                                                               {"jun@example.com", "Kim", "Jun"},
                                                               {"mina@example.com", "", ""},
                                                               {"ara@example.com", "", ""}}));
    c.testerDesk().importTestersCSV(entries, friends);
    // The draft holds ara once: the toast counts the testers waiting, not the lines.
    EXPECT_EQ(c.toastMessage(), QStringLiteral("테스터 2명을 담았습니다. 적용하면 초대합니다."));
    const auto rows = c.testerDesk().testerRows(QStringLiteral("G-ext"));
    ASSERT_TRUE(rows.has_value());
    QStringList ids;
    for (const auto &row : *rows)
        ids << row.id();
    EXPECT_EQ(ids, (QStringList{"add|ara@example.com", "add|jun@example.com", "T1"}));
    c.testerDesk().importTestersCSV({}, friends);
    EXPECT_EQ(c.errorText(), QStringLiteral("CSV 에서 이메일을 찾지 못했습니다."));

    // The users the file named are waiting already.
    EXPECT_TRUE(c.testerDesk().pickableUsers(QStringLiteral("G-ext")).isEmpty());
    const TFGroup team = TestFlightRig::groupOf(c, QStringLiteral("G-int"));
    c.testerDesk().addInternalTesters({c.testerDesk().users()->first()}, team);
    EXPECT_EQ(c.testerDesk().pickableUsers(QStringLiteral("G-int")).size(), 1);
    EXPECT_TRUE(c.draft().testerAdds.contains(QStringLiteral("G-int|") + c.testerDesk().users()->first().username.toLower()));
}

TEST(TestFlightController, PlausibleEmails) {
    const struct {
        const char *text;
        bool plausible;
    } cases[] = {{"a@b.kr", true},  {"a@b", false},    {"a@b.", false},  {"a@@b.kr", true},
                 {"@b.kr", false},  {" a@b.kr", false}, {"a@b.kr ", false}, {"\ta@b.kr", true},
                 // Invisible characters inside: a zero-width space, a joiner, a byte-order mark,
                 // a control character, a no-break space and a tab.
                 {"so\u200Bra@b.kr", false}, {"sora@b\u200D.kr", false}, {"sora\uFEFF@b.kr", false},
                 {"so\x01ra@b.kr", false}, {"sora@b\u00A0.kr", false}, {"so\tra@b.kr", false},
                 {"so|ra@b.kr", true}, {"소라@예시.kr", true}};
    for (const auto &c : cases)
        EXPECT_EQ(TFTesterDesk::isPlausibleEmail(QString::fromUtf8(c.text)), c.plausible) << c.text;
}

TEST(TestFlightController, AnAddressInTwoLetterCasesIsOneTesterAndAnAddressWithABarCanBeTakenBack) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    c.testerDesk().importTestersCSV(TFTesterDesk::parseTesterCSV(
                           QString::fromUtf16(u"\uFEFFSora@Example.com,Sora\nsora@example.com,Sora,Choi\nso|ra@example.com\n")),
                       friends);
    EXPECT_EQ(c.toastMessage(), QStringLiteral("테스터 2명을 담았습니다. 적용하면 초대합니다."));
    EXPECT_EQ(c.draft().testerAdds.size(), 2);

    // Taking back the plan row of the address with a bar leaves the other one waiting.
    c.changes().discardPlanItems(QStringLiteral("add|G-ext|so|ra@example.com"));
    EXPECT_EQ(c.draft().testerAdds.keys(), QStringList{QStringLiteral("G-ext|sora@example.com")});
    c.changes().discardPlanItems(QStringLiteral("add|G-ext|SORA@example.com"));
    EXPECT_TRUE(c.draft().testerAdds.isEmpty());
}

TEST(TestFlightController, StoredDraftThatDoesNotReadIsKeptAside) {
    TestFlightRig rig;
    rig.defaults.setData(QStringLiteral("Dovenrik.testflight.draft.A1"), "{\"whatsNew\": {}}");
    TestFlightController &c = rig.make();
    EXPECT_EQ(c.draft(), TFDraft());
    EXPECT_TRUE(rig.defaults.contains(QStringLiteral("Dovenrik.testflight.draft.A1.unreadable")));
}

// The drafts an older program kept in the settings move into the drafts folder once: the app
// finds its draft, the settings let go of it once its file is written, and from then on a key
// typed writes the app's file, never the settings.
TEST(TestFlightController, DraftsKeptInTheSettingsMoveIntoTheirOwnFiles) {
    TestFlightRig rig;
    TFDraft before;
    before.whatsNew.insert(QStringLiteral("B2|ko"), TFWhatsNewDraft{QStringLiteral("B2"), QStringLiteral("1.2 (7)"),
                                                                     QStringLiteral("ko"), std::nullopt, QString(),
                                                                     QStringLiteral("예전 초안")});
    rig.defaults.setData(QStringLiteral("Dovenrik.testflight.draft.A1"),
                         QJsonDocument(before.toJson()).toJson(QJsonDocument::Compact));
    rig.defaults.setData(QStringLiteral("Dovenrik.testflight.draft.A2"), "{\"whatsNew\": {}}");
    {
        TestFlightController &c = rig.loaded();
        EXPECT_EQ(c.draft(), before);
        ASSERT_TRUE(c.flushDrafts());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.defaults.contains(QStringLiteral("Dovenrik.testflight.draft.A1")); }));
        EXPECT_FALSE(rig.defaults.contains(QStringLiteral("Dovenrik.testflight.draft.A2")));
        EXPECT_EQ(rig.defaults.data(QStringLiteral("Dovenrik.testflight.draft.A2.unreadable")),
                  QByteArray("{\"whatsNew\": {}}")) << "what could not be read is kept";
        QSignalSpy settings(&rig.defaults, &Defaults::changed);
        c.buildDesk().setWhatsNew(QStringLiteral("새 초안"), TestFlightRig::buildOf(c, QStringLiteral("B2")), QStringLiteral("ko"));
        ASSERT_TRUE(c.flushDrafts());
        for (const QList<QVariant> &change : std::as_const(settings))
            EXPECT_FALSE(change.first().toString().startsWith(QStringLiteral("Dovenrik.testflight.draft")));
    }
    TestFlightController &again = rig.make();
    EXPECT_EQ(again.draft().whatsNew.value(QStringLiteral("B2|ko")).to, QStringLiteral("새 초안"));
    EXPECT_EQ(TFDraft::fromJson(rig.storedDraft())->whatsNew.value(QStringLiteral("B2|ko")).to, QStringLiteral("새 초안"));
}

// A draft file that cannot be read is left as it is, and kept aside, beside any earlier copy,
// before the app's next save replaces it.
TEST(TestFlightController, AnUnreadableDraftFileIsKeptAsideBeforeItIsReplaced) {
    TestFlightRig rig;
    const QString folder = rig.defaults.dataFolder(QStringLiteral("TestFlightDrafts"));
    const QString path = QDir(folder).filePath(DraftFolder::fileName(QStringLiteral("A1")));
    QDir().mkpath(folder);
    TestSupport::writeFile(path + QStringLiteral(".unreadable"), "kept before");
    TestSupport::writeFile(path, "{\"whatsNew\": \"from a newer program\"}");
    TestFlightController &c = rig.loaded();
    EXPECT_EQ(c.draft(), TFDraft());
    EXPECT_EQ(TestSupport::readFile(path), "{\"whatsNew\": \"from a newer program\"}") << "left alone";
    c.buildDesk().setWhatsNew(QStringLiteral("새로"), TestFlightRig::buildOf(c, QStringLiteral("B2")), QStringLiteral("ko"));
    ASSERT_TRUE(c.flushDrafts());
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable")), "kept before");
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable-2")), "{\"whatsNew\": \"from a newer program\"}");
    EXPECT_EQ(rig.make().draft().whatsNew.value(QStringLiteral("B2|ko")).to, QStringLiteral("새로"));
}

TEST(TestFlightController, PasswordsInTheSystemKeyring) {
    // The real Secret Service, as the program uses it.
    TestFlightRig rig;
    rig.passwords.reset();
    TestFlightEnvironment env;
    env.api = TestFlightAPI::live(rig.connectionTo(rig.fake.baseURL()));
    const QString app = QStringLiteral("A1-keyring-") + QString::number(QCoreApplication::applicationPid());
    TFReviewDetail from{QStringLiteral("RD1"), QString(), QString(), QString(), QString(), true, QStringLiteral("demo"),
                        QString(), QString()};
    TFReviewDetail to = from;
    to.demoAccountPassword = QStringLiteral("키링-secret");
    {
        TestFlightController c(rig.defaults, env);
        c.configure(app, rig.credentials);
        c.buildDesk().updateReviewDetail(from, to);
    }
    TestFlightController again(rig.defaults, env);
    again.configure(app, rig.credentials);
    ASSERT_TRUE(again.draft().reviewDetail.has_value());
    EXPECT_EQ(again.draft().reviewDetail->to.demoAccountPassword, QStringLiteral("키링-secret"));
    again.discardDraft(); // removes the keyring items again
    TestFlightController cleared(rig.defaults, env);
    cleared.configure(app, rig.credentials);
    EXPECT_EQ(cleared.draft(), TFDraft());
}

// A screenshot answer served as image/png that holds an SVG drawing a local file is no picture:
// neither the file it names nor a FIFO there is ever opened, and the window is never held.
TEST(TestFlightController, AScreenshotThatIsAnSvgNamingALocalFileIsNoPicture) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TestSupport::PictureBait bait;
    rig.fake.images.insert(QStringLiteral("/local.png"),
                           FakeWebServer::Reply{200, TestSupport::svgShowing(bait.secret, 4, 3), "image/png", {}, false});
    rig.fake.images.insert(QStringLiteral("/fifo.png"),
                           FakeWebServer::Reply{200, TestSupport::svgShowing(bait.fifo, 4, 3), "image/png", {}, false});

    const TestSupport::FifoWatch watch(bait.fifo);
    for (const char *path : {"/local.png", "/fifo.png"}) {
        c.setToastMessage(QString());
        EXPECT_FALSE(SyncWait::run(c.feedbackDesk().screenshotForDisplay({rig.fake.imageURL(QLatin1String(path)), 4, 3})).has_value())
            << path;
        EXPECT_EQ(SyncWait::run(c.feedbackDesk().screenshotForSaving({rig.fake.imageURL(QLatin1String(path)), 4, 3})), std::nullopt)
            << path;
        EXPECT_EQ(c.toastMessage(), QStringLiteral("스크린샷을 받지 못했습니다")) << path;
    }
    EXPECT_EQ(watch.readers(), 0);
}
