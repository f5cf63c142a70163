#include "TestFlightRig.h"

#include "platform/BusyGate.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseStatus.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFGroupDesk.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>

TEST(TestFlightEdits, ConfigureKeepsTheSameAppAndKeyAndResetsOnAnother) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    c.buildDesk().selectBuild(QStringLiteral("B2"));
    c.buildDesk().setWhatsNew(QStringLiteral("x"), TestFlightRig::buildOf(c, QStringLiteral("B2")), QStringLiteral("ko"));
    AppleConnectCredentials relabelled = rig.credentials;
    relabelled.label = QStringLiteral("다른 이름");
    c.configure(QStringLiteral("A1"), relabelled); // only the key id counts
    EXPECT_TRUE(c.loaded());
    EXPECT_EQ(c.buildDesk().selectedBuildID(), QStringLiteral("B2"));

    AppleConnectCredentials other = rig.credentials;
    other.keyID = QStringLiteral("OTHERKEY01");
    c.configure(QStringLiteral("A1"), other);
    EXPECT_FALSE(c.loaded());
    EXPECT_TRUE(c.builds().isEmpty());
    EXPECT_EQ(c.buildDesk().selectedBuildID(), std::nullopt);
    EXPECT_EQ(c.draft().changeCount(), 1); // the app's stored draft comes back

    c.configure(std::nullopt, std::nullopt);
    EXPECT_EQ(c.draft(), TFDraft());
    TFBuild unloaded;
    unloaded.id = QStringLiteral("B9");
    c.buildDesk().setWhatsNew(QStringLiteral("y"), unloaded, QStringLiteral("ko"));
    EXPECT_EQ(c.draft().changeCount(), 1);
    EXPECT_EQ(TFDraft::fromJson(rig.storedDraft())->changeCount(), 1); // nothing written without an app
}

TEST(TestFlightEdits, ActionsNeedAKeyAndRunOneAtATime) {
    TestFlightRig rig;
    TestFlightController &c = rig.make();
    c.configure(QStringLiteral("A1"), std::nullopt);
    bool ran = false;
    const TestFlightController::ActionBody body = [&](AppleConnectCredentials) -> QCoro::Task<void> {
        ran = true;
        co_return;
    };
    EXPECT_FALSE(SyncWait::run(c.runAction(QStringLiteral("…"), QStringLiteral("됨"), body)));
    EXPECT_FALSE(ran);
    EXPECT_EQ(c.toastMessage(), QString());
    SyncWait::run(c.load()); // without a key nothing is read
    EXPECT_TRUE(rig.fake.api().server().requests().isEmpty());
}

TEST(TestFlightEdits, SharesTheAppStoreEditorsOneActionAtATime) {
    TestFlightRig rig;
    StoreReleaseController store(rig.defaults);
    TestFlightEnvironment env = rig.environment();
    env.busy = store.busyGate();
    TestFlightController c(rig.defaults, env);
    c.configure(QStringLiteral("A1"), rig.credentials);
    int ran = 0;
    const TestFlightController::ActionBody quick = [&](AppleConnectCredentials) -> QCoro::Task<void> {
        ++ran;
        co_return;
    };

    { // an App Store write under way refuses a TestFlight action
        const BusyGate::Hold storeWrite = store.busyGate()->begin(QStringLiteral("제출하는 중…"));
        ASSERT_TRUE(storeWrite);
        EXPECT_EQ(c.busyAction(), QStringLiteral("제출하는 중…"));
        EXPECT_FALSE(SyncWait::run(c.runAction(QStringLiteral("만료하는 중…"), QStringLiteral("됨"), quick)));
        EXPECT_EQ(ran, 0);
    }
    EXPECT_TRUE(SyncWait::run(c.runAction(QStringLiteral("만료하는 중…"), QStringLiteral("됨"), quick)));
    EXPECT_EQ(ran, 1);

    // a TestFlight action under way holds off every App Store write, and both pages hear of it
    QObject latch;
    const TestFlightController::ActionBody waiting = [&](AppleConnectCredentials) -> QCoro::Task<void> {
        co_await qCoro(&latch, &QObject::objectNameChanged);
    };
    QSignalSpy storeStatus(&store.status(), &StoreReleaseStatus::statusChanged);
    QSignalSpy testflightStatus(&c.status(), &EditorStatus::statusChanged);
    QCoro::Task<bool> running = c.runAction(QStringLiteral("그룹 만드는 중…"), std::nullopt, waiting);
    EXPECT_TRUE(store.status().isBusy());
    EXPECT_EQ(store.status().busyAction(), QStringLiteral("그룹 만드는 중…"));
    EXPECT_FALSE(store.busyGate()->begin(QStringLiteral("적용하는 중…")));
    EXPECT_FALSE(storeStatus.isEmpty());
    EXPECT_FALSE(testflightStatus.isEmpty());
    // the gate's notice reaches only the App Store's line: TestFlight's says that it opened again,
    // with nothing to show of an action that ended without a word
    testflightStatus.clear();
    latch.setObjectName(QStringLiteral("go"));
    EXPECT_TRUE(SyncWait::run(std::move(running)));
    EXPECT_FALSE(testflightStatus.isEmpty());
    EXPECT_FALSE(store.status().isBusy());
    EXPECT_TRUE(c.busyAction().isEmpty());
    const BusyGate::Hold storeWrite = store.busyGate()->begin(QStringLiteral("적용하는 중…"));
    EXPECT_TRUE(storeWrite);
}

TEST(TestFlightEdits, BuildListAndPerBuildEdits) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    QStringList rows;
    for (const auto &row : c.buildDesk().buildListRows())
        rows << row.version + QLatin1Char(':') + QString::number(row.builds.size());
    EXPECT_EQ(rows, (QStringList{"2.1:1", "2.0:1"})); // the expired 2.0 (10) is hidden
    c.buildDesk().setHideExpired(false);
    EXPECT_EQ(c.buildDesk().buildListRows().value(1).builds.size(), 2);

    // Copying the previous build's texts into the newest one.
    const TFBuild b3 = TestFlightRig::buildOf(c, QStringLiteral("B3"));
    EXPECT_TRUE(c.buildDesk().copyWhatsNewFromPreviousBuild(b3));
    EXPECT_EQ(c.buildDesk().draftedWhatsNewLocales(b3), (QStringList{"en-US", "ko"}));
    EXPECT_EQ(c.buildDesk().whatsNewText(b3, QStringLiteral("ko")), QStringLiteral("새 기능을 확인하세요"));
    EXPECT_EQ(c.toastMessage(), QStringLiteral("2.0 (20) 의 내용을 가져왔습니다. 적용해야 반영됩니다."));
    EXPECT_FALSE(c.buildDesk().copyWhatsNewFromPreviousBuild(TestFlightRig::buildOf(c, QStringLiteral("B1"))));
    EXPECT_TRUE(c.buildDesk().hasPendingBuildChanges(QStringLiteral("B3")));
    EXPECT_EQ(b3.whatsNewLocales({QStringLiteral("ko")}), (QStringList{"ko"}));
    EXPECT_EQ(TFBuild{}.whatsNewLocales({}), (QStringList{"en-US"}));

    // Membership as it will be: a pending add goes first, a pending removal drops the build.
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.buildDesk().setBuildInGroup(b3, friends, true);
    c.buildDesk().setBuildInGroup(TestFlightRig::buildOf(c, QStringLiteral("B2")), friends, false);
    EXPECT_EQ(c.groupDesk().effectiveGroup(friends).buildIDs, QStringList{"B3"});
    EXPECT_FALSE(c.buildDesk().canSubmitForBetaReview(b3)); // only applied memberships count
    EXPECT_TRUE(c.buildDesk().canSubmitForBetaReview(TestFlightRig::buildOf(c, QStringLiteral("B2"))));
    c.buildDesk().setBuildInGroup(b3, friends, false);
    EXPECT_FALSE(c.buildDesk().hasPendingGroupBuild(friends, b3));
}

TEST(TestFlightEdits, GroupSettingsKeepOnlyRealChanges) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    const struct {
        const char *what;
        std::function<void()> edit;
        int count;
    } steps[] = {
        {"rename with blanks around", [&] { c.groupDesk().renameGroup(friends, QStringLiteral(" Beta \n")); }, 1},
        {"blank name is ignored", [&] { c.groupDesk().renameGroup(friends, QStringLiteral(" \t")); }, 1},
        {"limit on", [&] { c.groupDesk().setPublicLinkLimit(true, 50, friends); }, 2},
        {"limit off again", [&] { c.groupDesk().setPublicLinkLimit(false, 0, friends); }, 1},
        {"name back", [&] { c.groupDesk().renameGroup(friends, QStringLiteral("Friends")); }, 0},
        {"unknown group", [&] {
             TFGroup ghost;
             ghost.id = QStringLiteral("nope");
             c.groupDesk().setAutoDistribute(true, ghost);
         }, 0},
    };
    for (const auto &s : steps) {
        s.edit();
        EXPECT_EQ(c.draft().changeCount(), s.count) << s.what;
    }
    EXPECT_TRUE(c.draft().groupSettings.isEmpty());
    EXPECT_TRUE(rig.storedDraft().isEmpty());
    c.groupDesk().setPublicLinkEnabled(true, friends);
    EXPECT_TRUE(c.groupDesk().selectedGroup().has_value());
    EXPECT_TRUE(c.groupDesk().hasPendingGroupChanges(QStringLiteral("G-ext")));
    EXPECT_FALSE(c.groupDesk().hasPendingGroupChanges(QStringLiteral("G-int")));
    EXPECT_TRUE(c.groupDesk().effectiveGroup(friends).publicLinkEnabled);
    EXPECT_FALSE(TestFlightRig::groupOf(c, QStringLiteral("G-ext")).publicLinkEnabled);
}

TEST(TestFlightEdits, MetricsAreReadOncePerBuild) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const QString path = QStringLiteral("/v1/builds/B3/metrics/betaBuildUsages");
    EXPECT_EQ(rig.fake.api().requestsTo(path).size(), 1);
    SyncWait::run(c.buildDesk().loadMetrics(QStringLiteral("B3")));
    EXPECT_EQ(rig.fake.api().requestsTo(path).size(), 1);
    EXPECT_EQ(c.buildDesk().metrics().value(QStringLiteral("B3")).crashCount, 1);
}
