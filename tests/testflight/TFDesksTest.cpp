#include "TestFlightRig.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"

#include <QJsonArray>

// Each desk keeps what it read and chose for the app shown. A switch to another app leaves none
// of it on the new app's pages; the build list's switch and the what-to-test language are the
// user's way of looking at any app, and stay.
TEST(TFDesks, ASwitchLeavesNoDeskHoldingWhatItHadForThePreviousApp) {
    TestFlightRig rig;
    // A second crash item whose log cannot be read, and users that cannot be read.
    rig.fake.crashFeedback.prepend(
        QJsonObject{{"type", "betaFeedbackCrashSubmissions"}, {"id", "FC2"}, {"attributes", QJsonObject()}});
    rig.fake.failOnce.insert(QStringLiteral("GET /v1/users"), FakeWebServer::Reply::json(403, R"({"errors":[]})"));
    TestFlightController &c = rig.loaded();
    rig.defaults.setStringList(QStringLiteral("Dovenrik.testflight.seenFeedback.A2"), {QStringLiteral("FX9")});
    TFBuildDesk &builds = c.buildDesk();
    TFGroupDesk &groups = c.groupDesk();
    TFTesterDesk &testers = c.testerDesk();
    TFFeedbackDesk &feedback = c.feedbackDesk();
    builds.selectBuild(QStringLiteral("B2"));
    SyncWait::run(builds.loadMetrics(QStringLiteral("B2")));
    SyncWait::run(builds.loadReviewDetail());
    builds.setHideExpired(false);
    builds.setWhatsNewLocale(QStringLiteral("ja"));
    groups.selectGroup(QStringLiteral("G-ext"));
    SyncWait::run(testers.loadTesters(QStringLiteral("G-ext")));
    SyncWait::run(testers.loadUsers());
    feedback.setFeedbackFilter({TFFeedback::Kind::crash, std::nullopt});
    feedback.selectFeedback(QStringLiteral("FC2"));
    feedback.selectFeedback(QStringLiteral("FC1"));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return feedback.crashLogs().contains(QStringLiteral("FC1")) &&
               feedback.unreadableCrashLogs().contains(QStringLiteral("FC2"));
    }));

    const struct {
        const char *held;
        std::function<bool()> gone;
    } rows[] = {
        {"the chosen build", [&] { return !builds.selectedBuildID(); }},
        {"the usage numbers", [&] { return builds.metrics().isEmpty(); }},
        {"the review detail", [&] { return !builds.reviewDetail(); }},
        {"the chosen group", [&] { return !groups.selectedGroupID(); }},
        {"the testers", [&] { return testers.testers().isEmpty(); }},
        {"the users", [&] { return !testers.users(); }},
        {"why the users could not be read", [&] { return testers.usersError().isEmpty(); }},
        {"the feedback", [&] { return feedback.feedback().isEmpty(); }},
        {"the feedback filter", [&] { return feedback.feedbackFilter() == TFFeedbackFilter(); }},
        {"the chosen feedback", [&] { return !feedback.selectedFeedbackID(); }},
        {"the crash logs", [&] { return feedback.crashLogs().isEmpty(); }},
        {"the crash logs that could not be read", [&] { return feedback.unreadableCrashLogs().isEmpty(); }},
        {"the seen marks", [&] { return feedback.seenFeedback() == QSet<QString>{QStringLiteral("FX9")}; }},
    };
    for (const auto &row : rows)
        ASSERT_FALSE(row.gone()) << "not held before the switch: " << row.held;

    c.configure(QStringLiteral("A2"), rig.credentials);
    for (const auto &row : rows)
        EXPECT_TRUE(row.gone()) << "still held after the switch: " << row.held;
    EXPECT_FALSE(builds.hideExpired());
    EXPECT_EQ(builds.whatsNewLocale(), QStringLiteral("ja"));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

// What a page has chosen stays chosen when the app is read again while it is still listed;
// once it is gone, the build list chooses its first build shown and the groups page its first
// group.
TEST(TFDesks, AReadKeepsTheChosenBuildAndGroupWhileTheyAreListed) {
    using Fake = FakeTestFlightAPI;
    const auto drop = [](auto &list, const char *id) {
        list.removeIf([&](const auto &item) { return item.id == QLatin1String(id); });
    };
    const struct {
        const char *name;
        std::function<void(Fake &)> meanwhile;
        const char *build; // chosen after the read, with B2 and G-ext chosen before
        const char *group;
    } cases[] = {
        {"both still listed", [](Fake &) {}, "B2", "G-ext"},
        {"both gone",
         [&](Fake &f) {
             drop(f.builds, "B2");
             drop(f.groups, "G-ext");
         },
         "B3", "G-int"},
        {"the build gone and the first listed expired",
         [&](Fake &f) {
             drop(f.builds, "B2");
             f.builds[0].expired = true; // B3, hidden
             f.builds[1].expired = false; // B1
         },
         "B1", "G-ext"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        TestFlightRig rig;
        TestFlightController &c = rig.loaded();
        c.buildDesk().selectBuild(QStringLiteral("B2"));
        c.groupDesk().selectGroup(QStringLiteral("G-ext"));
        row.meanwhile(rig.fake);
        SyncWait::run(c.load());
        EXPECT_EQ(c.buildDesk().selectedBuildID(), QString::fromLatin1(row.build));
        EXPECT_EQ(c.groupDesk().selectedGroupID(), QString::fromLatin1(row.group));
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}
