#include "TestFlightRig.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFChanges.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"

namespace {

using Info = TFPlanSection::Info;
using Change = TFPlanSection::Change;
using Tone = TFPlanSection::Tone;

QString describe(const TFPlanSection::Item &item) {
    if (const auto *i = std::get_if<Info>(&item))
        return i->id + QStringLiteral(" [") + i->label + QStringLiteral("] ") + i->detail +
               (i->tone == Tone::added ? QStringLiteral(" +") : i->tone == Tone::removed ? QStringLiteral(" -") : QString());
    const auto &c = std::get<Change>(item);
    return c.id + QStringLiteral(" [") + c.label + QStringLiteral("] ") + c.from + QStringLiteral(" => ") + c.to;
}

// The plan as lines: each section's id and title, then its items.
QStringList planLines(const TestFlightController &c) {
    QStringList lines;
    for (const TFPlanSection &s : c.changes().planSections()) {
        lines << s.id + QStringLiteral(" ") + s.title + QStringLiteral(" / ") + s.subtitle;
        for (const TFPlanSection::Item &item : s.items)
            lines << QStringLiteral("  ") + describe(item);
    }
    return lines;
}

} // namespace

TEST(TestFlightPlan, DraftBecomesSectionsAndRows) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    const TFBuild b3 = TestFlightRig::buildOf(c, QStringLiteral("B3"));
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));

    const struct {
        const char *what;
        std::function<void()> edit;
        QStringList plan;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"two texts and a switch of one build, ordered as the builds are",
         [&] {
             c.buildDesk().setWhatsNew(QStringLiteral("ko new"), b2, QStringLiteral("ko"));
             c.buildDesk().setWhatsNew(QStringLiteral("en new"), b2, QStringLiteral("en-US"));
             c.buildDesk().setAutoNotify(false, b2);
             c.buildDesk().setWhatsNew(QStringLiteral("three"), b3, QStringLiteral("ko"));
         },
         {"build|B3 2.1 (30) / TestFlight 빌드", "  B3|ko [테스트할 내용 · ko]  => three",
          "build|B2 2.0 (20) / TestFlight 빌드", "  notify|B2 [테스터에게 자동 알림] 켬 → 끔",
          "  B2|en-US [테스트할 내용 · en-US] Try the new feature => en new",
          "  B2|ko [테스트할 내용 · ko] 새 기능을 확인하세요 => ko new"}},
        {"group settings, builds and testers",
         [&] {
             c.groupDesk().renameGroup(friends, QStringLiteral("  Beta\n"));
             c.groupDesk().setPublicLinkLimit(true, 100, friends);
             c.buildDesk().setBuildInGroup(b3, friends, true);
             c.buildDesk().setBuildInGroup(b2, friends, false);
             c.testerDesk().setTesterRemoval(TestFlightRig::mina(),
                                friends, true);
             c.testerDesk().addExternalTester(QStringLiteral("New@Example.com"), QString(), QString(), friends);
             c.testerDesk().addExternalTester(QStringLiteral("ara@example.com"), QStringLiteral("Ara"), QStringLiteral("Lee"), friends);
         },
         {"group|G-ext Friends / TestFlight 그룹", "  name|G-ext [이름] Friends → Beta",
          "  limit|G-ext [인원 제한] 제한 없음 → 100명", "  gb|G-ext|B2 [빌드 빼기] 2.0 (20) -",
          "  gb|G-ext|B3 [빌드 배포] 2.1 (30) +", "  rm|G-ext|T1 [테스터 빼기] Mina Kim · mina@example.com -",
          "  add|G-ext|New@Example.com [테스터 초대] New@Example.com +",
          "  add|G-ext|ara@example.com [테스터 초대] Ara Lee · ara@example.com +"}},
        {"review detail: phone and notes",
         [&] {
             TFReviewDetail from{QStringLiteral("RD1"), QStringLiteral("Mina"), QString(), QStringLiteral("1"), QString(),
                                 false, QString(), QString(), QStringLiteral("a")};
             TFReviewDetail to = from;
             to.contactPhone = QStringLiteral("2");
             to.notes = QStringLiteral("b");
             c.buildDesk().updateReviewDetail(from, to);
         },
         {"review 베타 앱 심사 정보 / TestFlight", "  review|contact [연락처] Mina\n1 => Mina\n2", "  review|notes [노트] a => b"}},
    };
    for (const auto &cs : cases) {
        c.discardDraft();
        cs.edit();
        EXPECT_EQ(planLines(c), cs.plan) << cs.what;
        EXPECT_TRUE(c.changes().draftProblems().isEmpty()) << cs.what;
    }
}

TEST(TestFlightPlan, DiscardingOneRowDropsExactlyItsChange) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    const TFGroup friends = TestFlightRig::groupOf(c, QStringLiteral("G-ext"));
    c.buildDesk().setWhatsNew(QStringLiteral("x"), b2, QStringLiteral("ko"));
    c.groupDesk().renameGroup(friends, QStringLiteral("Beta"));
    c.groupDesk().setPublicLinkLimit(true, 50, friends);
    c.testerDesk().addExternalTester(QStringLiteral("New@Example.com"), QString(), QString(), friends);
    ASSERT_EQ(c.draft().changeCount(), 4);

    const struct {
        const char *id;
        int left;
    } steps[] = {{"gb|G-ext", 4}, {"nothing|at|all", 4}, {"limit|G-ext", 3}, {"add|G-ext|New@Example.com", 2},
                 {"B2|ko", 1},   {"name|G-ext", 0}};
    for (const auto &s : steps) {
        c.changes().discardPlanItems(QString::fromUtf8(s.id));
        EXPECT_EQ(c.draft().changeCount(), s.left) << s.id;
    }
    EXPECT_TRUE(c.draft().groupSettings.isEmpty());
    EXPECT_TRUE(rig.storedDraft().isEmpty()); // the last discard removed the stored draft
}

TEST(TestFlightPlan, LongWhatsNewBlocksApply) {
    TestFlightRig rig;
    TestFlightController &c = rig.loaded();
    const TFBuild b2 = TestFlightRig::buildOf(c, QStringLiteral("B2"));
    c.buildDesk().setWhatsNew(QString(4000, QChar(0xAC00)), b2, QStringLiteral("ko"));
    EXPECT_TRUE(c.changes().draftProblems().isEmpty());
    c.buildDesk().setWhatsNew(QString(4001, QLatin1Char('a')), b2, QStringLiteral("ko"));
    EXPECT_EQ(c.changes().draftProblems(), QStringList{QStringLiteral("2.0 (20) · ko: 「테스트할 내용」은 4000자까지 쓸 수 있습니다.")});
    rig.fake.writes.clear();
    EXPECT_FALSE(SyncWait::run(c.changes().applyChanges()));
    EXPECT_TRUE(rig.fake.writes.isEmpty());
}
