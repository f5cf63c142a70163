#include "TestFlightRig.h"

#include <QFuture>
#include <QJsonArray>
#include <QPromise>

#include <QCoro/QCoroFuture>

namespace {

// One change of every kind, on the seeded app.
void editEverything(TestFlightController &c) {
    SyncWait::run(c.loadReviewDetail());
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    const TFBuild b3 = TestFlightRig::buildOf(c, QStringLiteral("B3"));
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.renameGroup(friends, QStringLiteral("Beta"));
    c.setPublicLinkLimit(true, 30, friends);
    c.setBuildInGroup(b3, friends, true);
    c.setTesterRemoval(TestFlightRig::mina(),
                       friends, true);
    c.addExternalTester(QStringLiteral("a@example.com"), QStringLiteral("A"), QString(), friends);
    c.addExternalTester(QStringLiteral("b@example.com"), QString(), QString(), friends);
    c.setAutoNotify(false, b2);
    c.setWhatsNew(QStringLiteral("고침"), b2, QStringLiteral("ko"));
    c.setWhatsNew(QStringLiteral("Neu"), b3, QStringLiteral("de"));
    TFReviewDetail from = *c.effectiveReviewDetail();
    TFReviewDetail to = from;
    to.notes = QStringLiteral("new notes");
    c.updateReviewDetail(from, to);
}

} // namespace

TEST(TestFlightApply, EveryChangeGoesOutInOrderAndLeavesTheDraft) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    editEverything(c);
    const int count = c.draft().changeCount();
    ASSERT_EQ(count, 10);
    rig.fake.writes.clear();

    EXPECT_TRUE(SyncWait::run(c.applyChanges()));
    EXPECT_EQ(rig.fake.writes, (QStringList{"PATCH /v1/betaGroups/G-ext",
                                            "POST /v1/betaGroups/G-ext/relationships/builds",
                                            "DELETE /v1/betaGroups/G-ext/relationships/betaTesters",
                                            "POST /v1/betaTesters",
                                            "POST /v1/betaTesters",
                                            "PATCH /v1/buildBetaDetails/D2",
                                            "PATCH /v1/betaBuildLocalizations/L2-ko",
                                            "POST /v1/betaBuildLocalizations",
                                            "PATCH /v1/betaAppReviewDetails/RD1"}));
    EXPECT_EQ(rig.fake.problems(), QStringList());
    EXPECT_EQ(c.draft().changeCount(), 0);
    EXPECT_TRUE(rig.storedDraft().isEmpty());
    EXPECT_EQ(c.toastMessage(), QStringLiteral("TestFlight 변경을 적용했습니다"));
    EXPECT_EQ(c.busyAction(), QString());
    ASSERT_EQ(rig.records.size(), 1);
    EXPECT_EQ(rig.records.first(), (TestFlightRig::Record{"applied", "TestFlight 변경 적용", "", count}));

    // What App Store Connect now holds, and the lists read back from it.
    const FakeTestFlightAPI::Group *friends = rig.fake.group(QStringLiteral("G-ext"));
    EXPECT_EQ(friends->name, QStringLiteral("Beta"));
    EXPECT_TRUE(friends->publicLinkLimitEnabled);
    EXPECT_EQ(friends->publicLinkLimit, 30);
    EXPECT_EQ(friends->buildIDs, (QStringList{"B2", "B3"}));
    EXPECT_EQ(friends->testerIDs.size(), 2);
    EXPECT_FALSE(rig.fake.build(QStringLiteral("B2"))->autoNotify);
    EXPECT_EQ(rig.fake.reviewDetailPatches, (QList<QJsonObject>{{{"notes", "new notes"}}}));
    EXPECT_EQ(TestFlightRig::groupOf(c, QStringLiteral("G-ext")).name, QStringLiteral("Beta"));
    EXPECT_EQ(TestFlightRig::buildOf(c, QStringLiteral("B3")).whatsNewText(QStringLiteral("de")), QStringLiteral("Neu"));
    EXPECT_EQ(c.testers().value(QStringLiteral("G-ext")).size(), 2);
    EXPECT_EQ(c.reviewDetail()->notes, QStringLiteral("new notes"));
}

TEST(TestFlightApply, AFailureMidwayKeepsWhatWasNotApplied) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    editEverything(c);
    rig.fake.writes.clear();
    // The second tester add (in key order: b@example.com) is refused.
    int adds = 0;
    rig.fake.api().intercept = [&, inner = rig.fake.api().intercept](const FakeWebServer::Request &r) -> std::optional<FakeWebServer::Reply> {
        if (r.method == "POST" && r.url.path() == QLatin1String("/v1/betaTesters") && ++adds == 2)
            return FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("The request entity is invalid."),
                                         QStringLiteral("This tester cannot be invited."));
        return inner(r);
    };

    EXPECT_FALSE(SyncWait::run(c.applyChanges()));
    const TFDraft &left = c.draft();
    EXPECT_TRUE(left.groupSettings.isEmpty());
    EXPECT_TRUE(left.groupBuilds.isEmpty());
    EXPECT_TRUE(left.testerRemovals.isEmpty());
    EXPECT_EQ(left.testerAdds.keys(), QStringList{"G-ext|b@example.com"});
    EXPECT_EQ(left.autoNotify.size(), 1);
    EXPECT_EQ(left.whatsNew.size(), 2);
    EXPECT_TRUE(left.reviewDetail.has_value());
    // The stored draft holds the same, so a restart carries on from here.
    const std::optional<TFDraft> stored = TFDraft::fromJson(rig.storedDraft());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->changeCount(), left.changeCount());
    EXPECT_TRUE(c.errorText().contains(QStringLiteral("This tester cannot be invited."))) << c.errorText().toStdString();
    EXPECT_EQ(c.toastMessage(), QString());
    EXPECT_TRUE(rig.records.isEmpty());
    EXPECT_EQ(c.testers().value(QStringLiteral("G-ext")).size(), 1); // reread: T1 gone, a@ added
    EXPECT_EQ(TestFlightRig::groupOf(c, QStringLiteral("G-ext")).name, QStringLiteral("Beta"));

    // The next apply sends only what is left.
    rig.fake.writes.clear();
    EXPECT_TRUE(SyncWait::run(c.applyChanges()));
    EXPECT_EQ(rig.fake.writes.first(), QStringLiteral("POST /v1/betaTesters"));
    EXPECT_EQ(rig.fake.writes.size(), 5);
    EXPECT_EQ(c.draft().changeCount(), 0);
}

// A switch of app or key stops the apply after the request on its way: what that request sent
// leaves the draft of the app the apply began for, the app's history says what was done, and the
// user reads which steps ran and which did not. The rest goes with that app's next apply, once.
TEST(TestFlightApply, SwitchingAppOrKeyStopsIt) {
    for (const bool keyOnly : {false, true}) {
        SCOPED_TRACE(keyOnly ? "another key" : "another app");
        TestFlightRig rig;
        TestFlightController &c = rig.loaded();
        editEverything(c);
        const TFDraft before = c.draft();
        rig.fake.writes.clear();
        // The switch happens while the first request is on its way.
        bool switched = false;
        AppleConnectCredentials other = rig.credentials;
        other.keyID = QStringLiteral("OTHERKEY01");
        rig.fake.afterWrite = [&](const QString &) {
            if (std::exchange(switched, true)) return;
            if (keyOnly) c.configure(QStringLiteral("A1"), other);
            else c.configure(QStringLiteral("A2"), rig.credentials);
        };
        EXPECT_FALSE(SyncWait::run(c.applyChanges()));
        EXPECT_EQ(rig.fake.writes, QStringList{"PATCH /v1/betaGroups/G-ext"});
        EXPECT_EQ(c.toastMessage(), QString());
        EXPECT_TRUE(c.errorText().startsWith(QStringLiteral("그룹 설정은 적용했고, 빌드 배포 에서 멈췄습니다.\n")))
            << c.errorText().toStdString();
        EXPECT_TRUE(c.errorText().contains(QStringLiteral("테스터 초대"))) << c.errorText().toStdString();
        ASSERT_EQ(rig.records.size(), 1);
        EXPECT_EQ(rig.recordApps, QStringList{"A1"});
        EXPECT_EQ(rig.records.first(), (TestFlightRig::Record{"applied", "TestFlight 변경 일부 적용", "그룹 설정", 2}));
        // The group change that went through left A1's draft, stored and shown; nothing else did.
        const TFDraft left = keyOnly ? c.draft() : *TFDraft::fromJson(rig.storedDraft());
        EXPECT_FALSE(left.groupSettings.contains(QStringLiteral("G-ext")));
        EXPECT_EQ(left.changeCount(), before.changeCount() - 2);
        if (!keyOnly) {
            EXPECT_EQ(c.draft(), TFDraft()); // the other app's draft is untouched
            EXPECT_TRUE(rig.storedDraft(QStringLiteral("A2")).isEmpty());
        }

        // Back on A1 with its key, the next apply sends what is left, and the group change not again.
        rig.fake.afterWrite = {};
        c.configure(QStringLiteral("A1"), rig.credentials);
        SyncWait::run(c.loadIfNeeded());
        rig.fake.writes.clear();
        // (The reads of the refresh that ran with the made-up key were refused; those are all.)
        const qsizetype refused = rig.fake.problems().size();
        EXPECT_TRUE(SyncWait::run(c.applyChanges()));
        EXPECT_FALSE(rig.fake.writes.contains(QStringLiteral("PATCH /v1/betaGroups/G-ext")));
        EXPECT_EQ(rig.fake.writes.size(), 8);
        EXPECT_EQ(c.draft().changeCount(), 0);
        EXPECT_EQ(rig.fake.problems().size(), refused);
    }
}

TEST(TestFlightApply, RefusedWhileAnotherActionRunsButStillRefreshes) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    editEverything(c);
    rig.fake.writes.clear();
    QPromise<void> release;
    release.start();
    QFuture<void> released = release.future();
    auto blocker = c.runAction(QStringLiteral("잠시…"), std::nullopt, [released](AppleConnectCredentials) -> QCoro::Task<void> {
        co_await released;
    });
    EXPECT_EQ(c.busyAction(), QStringLiteral("잠시…"));
    const int reads = int(rig.fake.api().server().requests().size());
    EXPECT_FALSE(SyncWait::run(c.applyChanges()));
    EXPECT_TRUE(rig.fake.writes.isEmpty());
    EXPECT_GT(rig.fake.api().server().requests().size(), reads); // builds, groups and testers reread
    EXPECT_EQ(c.busyAction(), QStringLiteral("잠시…"));
    release.finish();
    EXPECT_TRUE(SyncWait::run(std::move(blocker)));
}

// A read on its way while a write goes out answers with what App Store Connect held before the
// write: the pages must not take it, or they show the old value with nothing pending. Each row
// holds one read at the fake, runs the write (or a switch of app), then lets the read answer.
TEST(TestFlightApply, AReadOverlappedByAWriteDoesNotBringBackWhatItChanged) {
    using Step = std::function<void(TestFlightController &)>;
    const auto build = [](const TestFlightController &c, const char *id) {
        return TestFlightRig::buildOf(c, QString::fromLatin1(id));
    };
    const auto applied = [](TestFlightController &c) { EXPECT_TRUE(SyncWait::run(c.applyChanges())); };
    const struct {
        const char *name;
        QString heldPath;
        Step edit; // before the read starts
        std::function<QCoro::Task<void>(TestFlightController &)> read;
        Step write; // while the read is held
        std::function<void(const TestFlightController &)> check;
    } cases[] = {
        {"a reload and the apply of a what-to-test text", QStringLiteral("/v1/builds"),
         [&](TestFlightController &c) { c.setWhatsNew(QStringLiteral("고침"), build(c, "B2"), QStringLiteral("ko")); },
         [](TestFlightController &c) { return c.load(); }, applied,
         [&](const TestFlightController &c) {
             EXPECT_EQ(build(c, "B2").whatsNewText(QStringLiteral("ko")), QStringLiteral("고침"));
             EXPECT_EQ(c.whatsNewText(build(c, "B2"), QStringLiteral("ko")), QStringLiteral("고침"));
             EXPECT_FALSE(c.isLoading());
         }},
        {"a reload and expiring a build", QStringLiteral("/v1/builds"), [](TestFlightController &) {},
         [](TestFlightController &c) { return c.load(); },
         [&](TestFlightController &c) { SyncWait::run(c.expireBuild(build(c, "B3"))); },
         [&](const TestFlightController &c) { EXPECT_EQ(build(c, "B3").status(), TFBuildStatus::expired); }},
        {"a review detail read and the apply of its notes", QStringLiteral("/v1/apps/A1/betaAppReviewDetail"),
         [](TestFlightController &c) {
             SyncWait::run(c.loadReviewDetail());
             TFReviewDetail to = *c.reviewDetail();
             to.notes = QStringLiteral("new notes");
             c.updateReviewDetail(*c.reviewDetail(), to);
         },
         [](TestFlightController &c) { return c.loadReviewDetail(); }, applied,
         [](const TestFlightController &c) {
             EXPECT_EQ(c.effectiveReviewDetail()->notes, QStringLiteral("new notes"));
         }},
        {"a testers read and the apply of an invitation", QStringLiteral("/v1/betaGroups/G-ext/betaTesters"),
         [](TestFlightController &c) {
             c.addExternalTester(QStringLiteral("a@example.com"), QString(), QString(),
                                 TestFlightRig::groupOf(c, QStringLiteral("G-ext")));
         },
         [](TestFlightController &c) { return c.loadTesters(QStringLiteral("G-ext")); }, applied,
         [](const TestFlightController &c) {
             QStringList emails;
             for (const TFTester &t : c.testers().value(QStringLiteral("G-ext")))
                 emails << t.email;
             EXPECT_TRUE(emails.contains(QStringLiteral("a@example.com"))) << emails.join(u',').toStdString();
             EXPECT_FALSE(c.isLoadingTesters());
         }},
        {"a reload and a switch to another app", QStringLiteral("/v1/builds"), [](TestFlightController &) {},
         [](TestFlightController &c) { return c.load(); },
         [](TestFlightController &c) { c.configure(QStringLiteral("A2"), c.credentials()); },
         [](const TestFlightController &c) {
             EXPECT_TRUE(c.builds().isEmpty()); // nothing of A1 on A2's pages
             EXPECT_FALSE(c.loaded());
             EXPECT_FALSE(c.isLoading());
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        TestFlightRig rig;
        TestFlightController &c = rig.loaded();
        row.edit(c);
        bool first = true;
        rig.fake.api().hold = [&](const FakeWebServer::Request &r) {
            return r.method == "GET" && r.url.path() == row.heldPath && std::exchange(first, false);
        };
        QCoro::Task<void> reading = row.read(c);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }, 30000));
        row.write(c);
        rig.fake.api().server().releaseHeld();
        SyncWait::run(std::move(reading));
        row.check(c);
        EXPECT_EQ(c.draft().changeCount(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}
