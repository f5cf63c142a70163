#include "TestFlightRig.h"
#include "storeediting/ApplyJournalFiles.h"
#include "support/DisplayLanguage.h"
#include "support/FullDisk.h"
#include "support/RequestEnds.h"
#include "support/SeededKills.h"
#include "support/web/LoopbackPeers.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFChanges.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"

#include <QFile>
#include <QFuture>
#include <QJsonArray>
#include <QPromise>

#include <QCoro/QCoroFuture>

namespace {

// One change of every kind, on the seeded app.
void editEverything(TestFlightController &c) {
    SyncWait::run(c.buildDesk().loadReviewDetail());
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    const TFBuild b3 = TestFlightRig::buildOf(c, QStringLiteral("B3"));
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.groupDesk().renameGroup(friends, QStringLiteral("Beta"));
    c.groupDesk().setPublicLinkLimit(true, 30, friends);
    c.buildDesk().setBuildInGroup(b3, friends, true);
    c.testerDesk().setTesterRemoval(TestFlightRig::mina(),
                       friends, true);
    c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QStringLiteral("A"), QString(), friends);
    c.testerDesk().addExternalTester(QStringLiteral("b@example.com"), QString(), QString(), friends);
    c.buildDesk().setAutoNotify(false, b2);
    c.buildDesk().setWhatsNew(QStringLiteral("고침"), b2, QStringLiteral("ko"));
    c.buildDesk().setWhatsNew(QStringLiteral("Neu"), b3, QStringLiteral("de"));
    TFReviewDetail from = *c.buildDesk().effectiveReviewDetail();
    TFReviewDetail to = from;
    to.notes = QStringLiteral("new notes");
    c.buildDesk().updateReviewDetail(from, to);
}

} // namespace

TEST(TestFlightApply, EveryChangeGoesOutInOrderAndLeavesTheDraft) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    editEverything(c);
    const int count = c.draft().changeCount();
    ASSERT_EQ(count, 10);
    rig.fake.writes.clear();

    EXPECT_TRUE(SyncWait::run(c.changes().applyChanges()));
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
    EXPECT_EQ(c.testerDesk().testers().value(QStringLiteral("G-ext")).size(), 2);
    EXPECT_EQ(c.buildDesk().reviewDetail()->notes, QStringLiteral("new notes"));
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

    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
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
    EXPECT_EQ(c.testerDesk().testers().value(QStringLiteral("G-ext")).size(), 1); // reread: T1 gone, a@ added
    EXPECT_EQ(TestFlightRig::groupOf(c, QStringLiteral("G-ext")).name, QStringLiteral("Beta"));

    // The next apply sends only what is left.
    rig.fake.writes.clear();
    EXPECT_TRUE(SyncWait::run(c.changes().applyChanges()));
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
        EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
        EXPECT_EQ(rig.fake.writes, QStringList{"PATCH /v1/betaGroups/G-ext"});
        EXPECT_EQ(c.toastMessage(), QString());
        EXPECT_TRUE(c.errorText().startsWith(QStringLiteral("그룹 설정은 적용했고, 빌드 배포에서 멈췄습니다.\n")))
            << c.errorText().toStdString();
        EXPECT_TRUE(c.errorText().contains(QStringLiteral("테스터 초대"))) << c.errorText().toStdString();
        ASSERT_EQ(rig.records.size(), 1);
        EXPECT_EQ(rig.recordApps, QStringList{"A1"});
        EXPECT_EQ(rig.records.first(), (TestFlightRig::Record{"appliedInPart", "TestFlight 변경 일부 적용", "그룹 설정", 2}));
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
        EXPECT_TRUE(SyncWait::run(c.changes().applyChanges()));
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
    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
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
    const auto applied = [](TestFlightController &c) { EXPECT_TRUE(SyncWait::run(c.changes().applyChanges())); };
    const struct {
        const char *name;
        QString heldPath;
        Step edit; // before the read starts
        std::function<QCoro::Task<void>(TestFlightController &)> read;
        Step write; // while the read is held
        std::function<void(const TestFlightController &)> check;
    } cases[] = {
        {"a reload and the apply of a what-to-test text", QStringLiteral("/v1/builds"),
         [&](TestFlightController &c) { c.buildDesk().setWhatsNew(QStringLiteral("고침"), build(c, "B2"), QStringLiteral("ko")); },
         [](TestFlightController &c) { return c.load(); }, applied,
         [&](const TestFlightController &c) {
             EXPECT_EQ(build(c, "B2").whatsNewText(QStringLiteral("ko")), QStringLiteral("고침"));
             EXPECT_EQ(c.buildDesk().whatsNewText(build(c, "B2"), QStringLiteral("ko")), QStringLiteral("고침"));
             EXPECT_FALSE(c.isLoading());
         }},
        {"a reload and expiring a build", QStringLiteral("/v1/builds"), [](TestFlightController &) {},
         [](TestFlightController &c) { return c.load(); },
         [&](TestFlightController &c) { SyncWait::run(c.buildDesk().expireBuild(build(c, "B3"))); },
         [&](const TestFlightController &c) { EXPECT_EQ(build(c, "B3").status(), TFBuildStatus::expired); }},
        {"a review detail read and the apply of its notes", QStringLiteral("/v1/apps/A1/betaAppReviewDetail"),
         [](TestFlightController &c) {
             SyncWait::run(c.buildDesk().loadReviewDetail());
             TFReviewDetail to = *c.buildDesk().reviewDetail();
             to.notes = QStringLiteral("new notes");
             c.buildDesk().updateReviewDetail(*c.buildDesk().reviewDetail(), to);
         },
         [](TestFlightController &c) { return c.buildDesk().loadReviewDetail(); }, applied,
         [](const TestFlightController &c) {
             EXPECT_EQ(c.buildDesk().effectiveReviewDetail()->notes, QStringLiteral("new notes"));
         }},
        {"a testers read and the apply of an invitation", QStringLiteral("/v1/betaGroups/G-ext/betaTesters"),
         [](TestFlightController &c) {
             c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QString(), QString(),
                                 TestFlightRig::groupOf(c, QStringLiteral("G-ext")));
         },
         [](TestFlightController &c) { return c.testerDesk().loadTesters(QStringLiteral("G-ext")); }, applied,
         [](const TestFlightController &c) {
             QStringList emails;
             for (const TFTester &t : c.testerDesk().testers().value(QStringLiteral("G-ext")))
                 emails << t.email;
             EXPECT_TRUE(emails.contains(QStringLiteral("a@example.com"))) << emails.join(u',').toStdString();
             EXPECT_FALSE(c.testerDesk().isLoadingTesters());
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

namespace {

// What App Store Connect holds of the values the tables below change.
QString whatToTestOnStore(const TestFlightRig &rig) {
    for (const FakeTestFlightAPI::Localization &l : rig.fake.build(QStringLiteral("B2"))->localizations)
        if (l.locale == QLatin1String("ko")) return l.whatsNew;
    return QString();
}

QString externalTestersOnStore(const TestFlightRig &rig) {
    QStringList emails;
    for (const QString &id : rig.fake.group(QStringLiteral("G-ext"))->testerIDs)
        emails << rig.fake.testers.value(id).email;
    emails.sort();
    return emails.join(u',');
}

} // namespace

// What the user does on the TestFlight pages while an apply sends the change: a value set back as
// App Store Connect had it is an edit against what the apply sent (App Store Connect holds that
// by the time it answers), also when the page's build or group was read before the apply. Each
// row holds one request at the fake, does what the user did, then lets it answer; the next apply
// sends the value back, once.
TEST(TestFlightApply, AValueSetBackWhileTheApplySendsItIsSentBackNext) {
    const auto text = whatToTestOnStore;
    const auto autoDistribute = [](const TestFlightRig &rig) {
        return rig.fake.group(QStringLiteral("G-ext"))->hasAccessToAllBuilds ? QStringLiteral("on") : QStringLiteral("off");
    };
    const auto notes = [](const TestFlightRig &rig) {
        return rig.fake.reviewDetail->value(QLatin1String("notes")).toString();
    };
    const auto testers = externalTestersOnStore;
    // The pages' copies as read before the apply.
    const auto b2 = [](TestFlightController &c) { return TestFlightRig::buildOf(c, QStringLiteral("B2")); };
    const auto friends = [](TestFlightController &c) { return TestFlightRig::groupOf(c, QStringLiteral("G-ext")); };
    const auto withNotes = [](TestFlightController &c, const QString &notes) {
        TFReviewDetail to = *c.buildDesk().reviewDetail();
        to.notes = notes;
        c.buildDesk().updateReviewDetail(*c.buildDesk().reviewDetail(), to);
    };
    struct Row {
        const char *name;
        QString held; // "METHOD path" of the request held
        std::function<void(TestFlightController &, TFBuild, TFGroup)> edit;
        std::function<void(TestFlightController &, TFBuild, TFGroup)> meanwhile;
        std::function<QString(const TestFlightRig &)> onStore;
        QString sent;
    };
    const Row rows[] = {
        {"what to test set back while its text is sent", QStringLiteral("PATCH /v1/betaBuildLocalizations/L2-ko"),
         [](TestFlightController &c, TFBuild b, TFGroup) { c.buildDesk().setWhatsNew(QStringLiteral("고침"), b, QStringLiteral("ko")); },
         [](TestFlightController &c, TFBuild b, TFGroup) {
             c.buildDesk().setWhatsNew(b.whatsNewText(QStringLiteral("ko")), b, QStringLiteral("ko"));
         },
         text, QStringLiteral("고침")},
        {"what to test set back after it landed, while a later step is sent",
         QStringLiteral("PATCH /v1/betaAppReviewDetails/RD1"),
         [&](TestFlightController &c, TFBuild b, TFGroup) {
             c.buildDesk().setWhatsNew(QStringLiteral("고침"), b, QStringLiteral("ko"));
             withNotes(c, QStringLiteral("new notes"));
         },
         [](TestFlightController &c, TFBuild b, TFGroup) {
             c.buildDesk().setWhatsNew(b.whatsNewText(QStringLiteral("ko")), b, QStringLiteral("ko"));
         },
         text, QStringLiteral("고침")},
        {"automatic distribution switched back while the group is sent", QStringLiteral("PATCH /v1/betaGroups/G-ext"),
         [](TestFlightController &c, TFBuild, TFGroup g) { c.groupDesk().setAutoDistribute(true, g); },
         [](TestFlightController &c, TFBuild, TFGroup g) { c.groupDesk().setAutoDistribute(false, g); }, autoDistribute,
         QStringLiteral("on")},
        {"automatic distribution switched back while an invitation is sent", QStringLiteral("POST /v1/betaTesters"),
         [](TestFlightController &c, TFBuild, TFGroup g) {
             c.groupDesk().setAutoDistribute(true, g);
             c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QString(), QString(), g);
         },
         [](TestFlightController &c, TFBuild, TFGroup g) { c.groupDesk().setAutoDistribute(false, g); }, autoDistribute,
         QStringLiteral("on")},
        {"the review notes set back while they are sent", QStringLiteral("PATCH /v1/betaAppReviewDetails/RD1"),
         [&](TestFlightController &c, TFBuild, TFGroup) { withNotes(c, QStringLiteral("new notes")); },
         // The notes as App Store Connect had them, which is what the page read.
         [&](TestFlightController &c, TFBuild, TFGroup) { withNotes(c, c.buildDesk().reviewDetail()->notes); },
         notes, QStringLiteral("new notes")},
        {"a pending tester taken off while the invitation is sent", QStringLiteral("POST /v1/betaTesters"),
         [](TestFlightController &c, TFBuild, TFGroup g) {
             c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QString(), QString(), g);
         },
         [](TestFlightController &c, TFBuild, TFGroup) {
             c.testerDesk().removePendingAdd(c.draft().testerAdds.first());
         },
         testers, QStringLiteral("a@example.com,mina@example.com")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TestFlightRig rig;
        TestFlightController &c = rig.loaded();
        SyncWait::run(c.buildDesk().loadReviewDetail());
        const QString before = row.onStore(rig);
        const TFBuild build = b2(c);
        const TFGroup group = friends(c);
        row.edit(c, build, group);
        bool first = true;
        rig.fake.api().hold = [&](const FakeWebServer::Request &r) {
            return QString::fromLatin1(r.method) + QLatin1Char(' ') + r.url.path() == row.held && std::exchange(first, false);
        };
        QCoro::Task<bool> applying = c.changes().applyChanges();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }, 30000));
        row.meanwhile(c, build, group);
        rig.fake.api().server().releaseHeld();
        EXPECT_TRUE(SyncWait::run(std::move(applying)));

        EXPECT_EQ(row.onStore(rig), row.sent);
        EXPECT_EQ(c.toastMessage(), QStringLiteral("TestFlight 변경을 적용했습니다"));
        EXPECT_EQ(c.draft().changeCount(), 1) << "the value set back is the next change";
        // The next apply sends it, and nothing of the first again.
        rig.fake.writes.clear();
        EXPECT_TRUE(SyncWait::run(c.changes().applyChanges()));
        EXPECT_EQ(rig.fake.writes.size(), 1) << rig.fake.writes.join(u',').toStdString();
        EXPECT_EQ(row.onStore(rig), before);
        EXPECT_EQ(c.draft().changeCount(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}

// A step cut short after part of its entries went is named once, as the one the apply stopped in.
TEST(TestFlightApply, AStepCutShortMidwayIsNamedOnce) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.groupDesk().renameGroup(friends, QStringLiteral("Beta"));
    c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QString(), QString(), friends);
    c.testerDesk().addExternalTester(QStringLiteral("b@example.com"), QString(), QString(), friends);
    rig.fake.afterWrite = [&](const QString &write) {
        if (write == QLatin1String("POST /v1/betaTesters")) c.configure(QStringLiteral("A2"), rig.credentials);
    };
    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
    EXPECT_TRUE(c.errorText().startsWith(QStringLiteral("그룹 설정은 적용했고, 테스터 초대에서 멈췄습니다.\n")))
        << c.errorText().toStdString();
    EXPECT_EQ(c.errorText().count(QStringLiteral("테스터 초대")), 2) << "the step, and the change left in the draft";
    ASSERT_EQ(rig.records.size(), 1);
    EXPECT_EQ(std::get<3>(rig.records.first()), 2);
}

namespace {

QMap<QString, QByteArray> draftFiles(const QString &folder) {
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, TestSupport::readFile(QDir(folder).filePath(name)));
    return files;
}

// The program ends while a request is held at the fake: a quit lets the controller go, a kill
// also leaves the drafts' files as they were before it (nothing written at the end): once all
// written behind was on disk, or as they were at the moment the test kept (kept). The held
// request then reaches App Store Connect, and the apply that sent it ends.
void endWhileHeld(TestFlightRig &rig, bool killed, QCoro::Task<bool> applying,
                  const std::optional<QMap<QString, QByteArray>> &kept = std::nullopt) {
    ASSERT_TRUE(rig.controller->flushDrafts());
    const QString folder = rig.defaults.dataFolder(QStringLiteral("TestFlightDrafts"));
    const QMap<QString, QByteArray> onDisk = kept ? *kept : draftFiles(folder);
    rig.controller.reset();
    if (killed) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (auto it = onDisk.begin(); it != onDisk.end(); ++it)
            TestSupport::writeFile(QDir(folder).filePath(it.key()), it.value());
    }
    rig.fake.api().server().releaseHeld();
    EXPECT_FALSE(SyncWait::run(std::move(applying)));
}

} // namespace

// An apply a quit or a kill cuts short while an invitation is on its way: the next start reads the
// group's testers, finds the tester there, so that invitation is done, writes the history line the
// apply never did, and the next apply sends the rest, once.
TEST(TestFlightApply, AnInvitationCutShortByAQuitOrAKillIsDoneOnceAndTheRestGoes) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        TestFlightRig rig;
        TestFlightController &c = rig.loaded();
        const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
        c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QString(), QString(), friends);
        c.testerDesk().addExternalTester(QStringLiteral("b@example.com"), QString(), QString(), friends);
        bool first = true;
        rig.fake.api().hold = [&](const FakeWebServer::Request &r) {
            return r.method == "POST" && r.url.path() == QLatin1String("/v1/betaTesters") && std::exchange(first, false);
        };
        QCoro::Task<bool> applying = c.changes().applyChanges();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }, 30000));
        // Typed while the invitation was on its way.
        c.buildDesk().setWhatsNew(QStringLiteral("고침"), TestFlightRig::buildOf(c, QStringLiteral("B2")), QStringLiteral("ko"));
        endWhileHeld(rig, killed, std::move(applying));
        const FakeTestFlightAPI::Group *group = rig.fake.group(QStringLiteral("G-ext"));
        ASSERT_EQ(group->testerIDs.size(), 2) << "a@ reached App Store Connect";
        rig.records.clear();

        TestFlightController &next = rig.loaded();
        ASSERT_EQ(rig.records.size(), 1);
        EXPECT_EQ(std::get<1>(rig.records.first()), QStringLiteral("TestFlight 변경 일부 적용"));
        // The start reads the group's testers: a@ is there, so only b@ is still to invite.
        EXPECT_EQ(next.draft().testerAdds.size(), 1);
        EXPECT_EQ(std::get<2>(rig.records.first()), QStringLiteral("테스터 초대"));
        rig.fake.writes.clear();
        EXPECT_TRUE(SyncWait::run(next.changes().applyChanges()));
        EXPECT_EQ(next.errorText(), QString());
        EXPECT_EQ(next.toastMessage(), QStringLiteral("TestFlight 변경을 적용했습니다"));
        QStringList emails;
        for (const QString &id : group->testerIDs)
            emails << rig.fake.testers.value(id).email;
        emails.sort();
        EXPECT_EQ(emails, (QStringList{"a@example.com", "b@example.com", "mina@example.com"}));
        EXPECT_TRUE(rig.fake.writes.contains(QStringLiteral("PATCH /v1/betaBuildLocalizations/L2-ko")))
            << rig.fake.writes.join(u',').toStdString();
        EXPECT_EQ(next.draft().changeCount(), 0);
        EXPECT_TRUE(rig.storedDraft().isEmpty());
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}

// An apply a quit or a kill cuts short while a group's settings or a what-to-test text are on
// their way, and App Store Connect takes them: the next start finds them there, so they leave
// the draft and the history line names them; the next apply has nothing to send again.
TEST(TestFlightApply, AChangeCutShortInFlightThatLandedLeavesTheDraftAndIsNamed) {
    const struct {
        const char *name;
        QString held;
        std::function<void(TestFlightController &)> edit;
        QString line;
    } rows[] = {
        {"a group's public link", QStringLiteral("PATCH /v1/betaGroups/G-ext"),
         [](TestFlightController &c) {
             c.groupDesk().setPublicLinkEnabled(true, TestFlightRig::groupOf(c, QStringLiteral("G-ext")));
         },
         QStringLiteral("그룹 설정")},
        {"a what-to-test text", QStringLiteral("PATCH /v1/betaBuildLocalizations/L2-ko"),
         [](TestFlightController &c) {
             c.buildDesk().setWhatsNew(QStringLiteral("고침"), TestFlightRig::buildOf(c, QStringLiteral("B2")),
                                       QStringLiteral("ko"));
         },
         QStringLiteral("테스트할 내용")},
    };
    // A quit; a kill once everything the program wrote behind is on disk; a kill right after the
    // apply named the request that is then on its way, the drafts' files as they were then.
    enum class End { quit, killed, killedAsItIsNamed };
    for (const auto &row : rows) {
        for (const End end : {End::quit, End::killed, End::killedAsItIsNamed}) {
            SCOPED_TRACE(std::string(row.name) + (end == End::quit     ? ", quit"
                                                  : end == End::killed ? ", killed"
                                                                       : ", killed as the request is named"));
            TestFlightRig rig;
            const QString folder = rig.defaults.dataFolder(QStringLiteral("TestFlightDrafts"));
            // The disk as each request was called, right after the apply named it.
            std::optional<QMap<QString, QByteArray>> named;
            rig.adjustAPI = [&](TestFlightAPI &api) {
                api.updateGroup = [&, plain = api.updateGroup](QString group, QJsonObject attributes,
                                                               AppleConnectCredentials key) {
                    named = draftFiles(folder);
                    return plain(group, attributes, std::move(key));
                };
                api.saveLocalization = [&, plain = api.saveLocalization](QString build, std::optional<QString> id,
                                                                         QString locale, QString text,
                                                                         AppleConnectCredentials key) {
                    named = draftFiles(folder);
                    return plain(build, id, locale, text, std::move(key));
                };
            };
            TestFlightController &c = rig.loaded();
            rig.adjustAPI = {};
            row.edit(c);
            ASSERT_EQ(c.draft().changeCount(), 1);
            // What the user changed is on disk before the apply, as it is a moment after.
            ASSERT_TRUE(rig.controller->flushDrafts());
            std::optional<QMap<QString, QByteArray>> asItWasNamed;
            bool first = true;
            rig.fake.api().hold = [&](const FakeWebServer::Request &r) {
                const bool held = QString::fromLatin1(r.method) + QLatin1Char(' ') + r.url.path() == row.held &&
                                  std::exchange(first, false);
                if (held) asItWasNamed = named;
                return held;
            };
            QCoro::Task<bool> applying = c.changes().applyChanges();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }, 30000));
            ASSERT_TRUE(asItWasNamed);
            endWhileHeld(rig, end != End::quit, std::move(applying),
                         end == End::killedAsItIsNamed ? asItWasNamed : std::nullopt);
            rig.records.clear();
            rig.storedSubjects.clear();

            TestFlightController &next = rig.loaded();
            ASSERT_EQ(rig.records.size(), 1);
            EXPECT_EQ(rig.records.first(), (TestFlightRig::Record{"appliedInPart", "TestFlight 변경 일부 적용", row.line, {}}));
            {
                // The history keeps what landed as what it says: read in English, no Korean is left.
                const TestSupport::DisplayLanguage english(QStringLiteral("en"));
                ASSERT_TRUE(english.installed());
                const QString read = rig.storedSubjects.value(0).text();
                EXPECT_FALSE(read.isEmpty());
                EXPECT_TRUE(std::none_of(read.begin(), read.end(), [](QChar c) {
                    return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
                })) << read.toStdString();
            }
            EXPECT_EQ(next.draft().changeCount(), 0) << "what landed is not planned again";
            EXPECT_TRUE(rig.storedDraft().isEmpty());
            rig.fake.writes.clear();
            SyncWait::run(next.changes().applyChanges());
            EXPECT_EQ(rig.fake.writes, QStringList());
            EXPECT_EQ(rig.fake.problems(), QStringList());
        }
    }
}

// What the user does while a request is on its way, whatever ends the request: its answer; a
// quit; a kill, the disk as the program left it; or a connection dropped once App Store Connect
// did the work. In every end App Store Connect took the request: it is settled from the lists
// (while the program runs when it can, at the next start otherwise) and what the user did
// meanwhile is an edit against what they hold. A value put back is sent back, a text changed again
// is sent, a pending tester taken off is removed; the history names the step that landed.
TEST(TestFlightApply, WhatTheUserDidMeanwhileIsKeptWhateverEndedTheRequest) {
    const auto text = whatToTestOnStore;
    const auto publicLink = [](const TestFlightRig &rig) {
        return rig.fake.group(QStringLiteral("G-ext"))->publicLinkEnabled ? QStringLiteral("on")
                                                                          : QStringLiteral("off");
    };
    const auto testers = externalTestersOnStore;
    const auto whatsNew = [](const char *words) {
        return [words](TestFlightController &c) {
            c.buildDesk().setWhatsNew(QString::fromUtf8(words), TestFlightRig::buildOf(c, QStringLiteral("B2")),
                                      QStringLiteral("ko"));
        };
    };
    const auto putBack = [](TestFlightController &c) {
        const TFBuild b = TestFlightRig::buildOf(c, QStringLiteral("B2"));
        c.buildDesk().setWhatsNew(c.draft().whatsNew.first().from, b, QStringLiteral("ko"));
    };
    const auto friends = [](TestFlightController &c) { return TestFlightRig::groupOf(c, QStringLiteral("G-ext")); };
    const QString localization = QStringLiteral("PATCH /v1/betaBuildLocalizations/L2-ko");
    const struct Row {
        const char *name;
        QString held; // "METHOD path" of the request held
        std::function<void(TestFlightController &)> edit;
        std::function<void(TestFlightController &)> meanwhile;
        std::function<QString(const TestFlightRig &)> onStore;
        QString sent;  // on App Store Connect once the request landed
        int planned;   // the draft's changes once settled
        QString after; // on App Store Connect after the next apply
        QString step;  // the step the history names
    } rows[] = {
        {"what to test, nothing meanwhile", localization, whatsNew("고침"), [](TestFlightController &) {}, text, "고침",
         0, "고침", "테스트할 내용"},
        {"what to test put back", localization, whatsNew("고침"), putBack, text, "고침", 1, "", "테스트할 내용"},
        {"what to test put back, then changed again", localization, whatsNew("고침"),
         [&](TestFlightController &c) {
             putBack(c);
             whatsNew("또 고침")(c);
         },
         text, "고침", 1, "또 고침", "테스트할 내용"},
        {"the public link turned back off", QStringLiteral("PATCH /v1/betaGroups/G-ext"),
         [&](TestFlightController &c) { c.groupDesk().setPublicLinkEnabled(true, friends(c)); },
         [&](TestFlightController &c) { c.groupDesk().setPublicLinkEnabled(false, friends(c)); }, publicLink, "on", 1,
         "off", "그룹 설정"},
        {"a pending tester taken off", QStringLiteral("POST /v1/betaTesters"),
         [&](TestFlightController &c) {
             c.testerDesk().addExternalTester(QStringLiteral("a@example.com"), QString(), QString(), friends(c));
         },
         [](TestFlightController &c) { c.testerDesk().removePendingAdd(c.draft().testerAdds.first()); }, testers,
         "a@example.com,mina@example.com", 1, "mina@example.com", "테스터 초대"},
    };
    for (const Row &row : rows)
        for (const RequestEnd end : everyRequestEnd) {
            SCOPED_TRACE(std::string(row.name) + ", " + nameOf(end));
            TestFlightRig rig;
            const QString before = row.onStore(rig);
            DroppingRelay relay(rig.fake.api().server());
            rig.apiBase = relay.url();
            TestFlightController &c = rig.loaded();
            row.edit(c);
            ASSERT_TRUE(rig.controller->flushDrafts());
            bool first = true;
            rig.fake.api().hold = [&](const FakeWebServer::Request &r) {
                return QString::fromLatin1(r.method) + QLatin1Char(' ') + r.url.path() == row.held &&
                       std::exchange(first, false);
            };
            if (end == RequestEnd::dropped)
                relay.dropAnswers(row.held.section(QLatin1Char(' '), 0, 0).toLatin1(),
                                  row.held.section(QLatin1Char(' '), 1));
            QCoro::Task<bool> applying = c.changes().applyChanges();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }, 30000));
            row.meanwhile(c);
            rig.records.clear();
            if (programRuns(end)) {
                rig.fake.api().server().releaseHeld();
                EXPECT_EQ(SyncWait::run(std::move(applying)), end == RequestEnd::answered);
                relay.dropAnswers({}, {}, 0);
            } else {
                endWhileHeld(rig, end == RequestEnd::killed, std::move(applying));
                rig.records.clear();
                rig.loaded();
            }
            rig.fake.api().hold = {};
            TestFlightController &next = *rig.controller;
            EXPECT_EQ(row.onStore(rig), row.sent);
            if (end == RequestEnd::dropped) {
                EXPECT_GE(relay.dropped(), 1);
                const QString told = next.toastMessage().isEmpty() ? next.errorText() : next.toastMessage();
                EXPECT_TRUE(
                    told.startsWith(QStringLiteral("App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다.")))
                    << told.toStdString();
            }
            EXPECT_FALSE(next.draft().applying);
            EXPECT_EQ(next.draft().changeCount(), row.planned);
            ASSERT_EQ(rig.records.size(), 1);
            if (end == RequestEnd::answered)
                EXPECT_EQ(std::get<1>(rig.records.first()), QStringLiteral("TestFlight 변경 적용"));
            else
                EXPECT_EQ(rig.records.first(),
                          (TestFlightRig::Record{"appliedInPart", "TestFlight 변경 일부 적용", row.step, {}}));

            rig.fake.writes.clear();
            SyncWait::run(next.changes().applyChanges());
            EXPECT_EQ(next.errorText(), QString());
            EXPECT_EQ(rig.fake.writes.size(), row.planned) << rig.fake.writes.join(u',').toStdString();
            EXPECT_EQ(row.onStore(rig), row.after.isEmpty() ? before : row.after);
            EXPECT_EQ(next.draft().changeCount(), 0);
            EXPECT_EQ(rig.fake.problems(), QStringList());
        }
}

// The program a test kills: the TestFlight pages on the settings it is given, against the fake of
// the test that started it (in that process), which send a what-to-test text, put it back while
// the request is on its way and wait there to be killed.
TEST(TestFlightKilledApply, AppliesUntilItIsKilled) {
    const std::optional<SeededKills::KilledWorld> world = SeededKills::killedWorld();
    if (!world) GTEST_SKIP() << "started by TestFlightApply.AProgramKilledWhileItsRequestIsOnItsWay";
    Defaults defaults(QDir(world->folder).filePath(QStringLiteral("d.json")));
    TestFlightEnvironment env;
    env.api = TestFlightAPI::live({world->api, &defaults, std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}});
    env.passwords = std::make_shared<InMemoryKeyVaultBackend>();
    TestFlightController c(defaults, env);
    AppleConnectCredentials key;
    key.issuerID = ConnectKeySet::issuer();
    key.keyID = ConnectKeySet::keyID();
    key.keyPath = QDir(world->folder).filePath(QStringLiteral("AuthKey_%1.p8").arg(ConnectKeySet::keyID()));
    c.configure(QStringLiteral("A1"), key);
    SyncWait::run(c.loadIfNeeded());
    ASSERT_TRUE(c.loaded());
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    c.buildDesk().setWhatsNew(QStringLiteral("고침"), b2, QStringLiteral("ko"));
    QCoro::Task<bool> applying = c.changes().applyChanges();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.draft().applying && !c.draft().applying->underWay.isEmpty(); }));
    c.buildDesk().setWhatsNew(b2.whatsNewText(QStringLiteral("ko")), b2, QStringLiteral("ko"));
    ASSERT_TRUE(c.flushDrafts());
    // The kill comes while the request waits for its answer.
    SeededKills::waitToBeKilledOnceEdited(*world);
}

// A real kill, the store outside the killed process: the program is killed while App Store
// Connect holds the what-to-test text it sent and the user had put it back. The next start
// settles the request from the builds it reads, keeps the put-back as the change back, and the
// next apply sends it.
TEST(TestFlightApply, AProgramKilledWhileItsRequestIsOnItsWay) {
    TestFlightRig rig;
    const auto text = [&] { return whatToTestOnStore(rig); };
    const QString before = text();
    bool first = true;
    rig.fake.api().hold = [&](const FakeWebServer::Request &r) {
        return r.method == "PATCH" && r.url.path() == QLatin1String("/v1/betaBuildLocalizations/L2-ko") &&
               std::exchange(first, false);
    };
    QByteArray output;
    ASSERT_TRUE(SeededKills::killOnceEdited("TestFlightKilledApply.AppliesUntilItIsKilled",
                                            {rig.dir.path(), rig.fake.baseURL()}, rig.fake.api().server(), &output))
        << output.constData();
    rig.fake.api().hold = {};
    EXPECT_EQ(text(), QStringLiteral("고침"));

    TestFlightController &next = rig.loaded();
    EXPECT_FALSE(next.draft().applying);
    ASSERT_EQ(next.draft().whatsNew.size(), 1);
    EXPECT_EQ(next.draft().whatsNew.first().from, QStringLiteral("고침"));
    EXPECT_EQ(next.draft().whatsNew.first().to, before);
    ASSERT_EQ(rig.records.size(), 1);
    EXPECT_EQ(rig.records.first(),
              (TestFlightRig::Record{"appliedInPart", "TestFlight 변경 일부 적용", "테스트할 내용", {}}));
    rig.fake.writes.clear();
    EXPECT_TRUE(SyncWait::run(next.changes().applyChanges()));
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("PATCH /v1/betaBuildLocalizations/L2-ko")});
    EXPECT_EQ(text(), before);
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

// The journal on a full disk: the apply sends nothing and says it stopped (the draft it could not
// write either is said too, never in place of that), and the disk holds no journal that names a
// request, nor a file half written.
TEST(TestFlightApply, AnApplyOnAFullDiskSendsNothingItCouldNotRecord) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    TestFlightRig rig({}, *disk);
    TestFlightController &c = rig.loaded();
    c.groupDesk().setPublicLinkEnabled(true, TestFlightRig::groupOf(c, QStringLiteral("G-ext")));
    ASSERT_TRUE(rig.controller->flushDrafts());
    FullDisk::fill(*disk);
    rig.fake.writes.clear();
    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
    EXPECT_FALSE(rig.controller->flushDrafts());
    EXPECT_EQ(rig.fake.writes, QStringList());
    // The draft that could not be written is said too, once its write failed, never in place of
    // the apply that stopped.
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        return c.errorText().contains(QStringLiteral("고친 내용을 디스크에 저장하지 못했습니다."));
    })) << c.errorText().toStdString();
    EXPECT_TRUE(c.errorText().contains(StoreEditing::ApplyJournalFiles::unwrittenText()))
        << c.errorText().toStdString();
    const QString journal = StoreEditing::ApplyJournalFiles(*disk).pathOf(QStringLiteral("A1"));
    const StoreEditing::ApplyJournalFiles::OnDisk onDisk = StoreEditing::ApplyJournalFiles::read(journal);
    EXPECT_TRUE(onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::none ||
                onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::ended);
    EXPECT_EQ(QDir(*disk).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(c.draft().changeCount(), 1);
}

// A request whose journal entry could not be written would be one a kill leaves nothing to say
// went: the apply stops before it, says why, and keeps the change for the next one.
TEST(TestFlightApply, AnApplyThatCannotRecordItsRequestSendsNone) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    c.groupDesk().setPublicLinkEnabled(true, TestFlightRig::groupOf(c, QStringLiteral("G-ext")));
    ASSERT_EQ(c.draft().changeCount(), 1);
    // Its journal's file cannot be written: a folder stands at its name.
    const QString journal =
        StoreEditing::ApplyJournalFiles(rig.defaults.dataFolder(QStringLiteral("TestFlightDrafts"))).pathOf(QStringLiteral("A1"));
    ASSERT_TRUE(QDir().mkpath(journal));
    rig.fake.writes.clear();
    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
    EXPECT_EQ(rig.fake.writes, QStringList());
    EXPECT_TRUE(c.errorText().contains(StoreEditing::ApplyJournalFiles::unwrittenText())) << c.errorText().toStdString();
    EXPECT_EQ(c.draft().changeCount(), 1);

    // Once it can be written again, the next apply sends the change.
    ASSERT_TRUE(QDir(journal).removeRecursively());
    EXPECT_TRUE(SyncWait::run(c.changes().applyChanges()));
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("PATCH /v1/betaGroups/G-ext")});
    EXPECT_EQ(c.draft().changeCount(), 0);
}
