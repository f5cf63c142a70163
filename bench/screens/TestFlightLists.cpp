// The TestFlight pages with an account's real sizes: a group of 10,000 testers, 900 builds
// uploaded over 225 days and 1,000 feedback items (and a tenth of each), served by the TestFlight fake on this machine. Each
// action until the page is quiet.
#include "ScreenBench.h"

#include "platform/SyncWait.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFGroupTesters.h"
#include "testflight/views/TFWhatsNewCard.h"

#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

QJsonObject feedbackItem(const QString &type, const QString &id, int day, const QString &buildID) {
    return QJsonObject{
        {QStringLiteral("type"), type},
        {QStringLiteral("id"), id},
        {QStringLiteral("attributes"),
         QJsonObject{
             {QStringLiteral("createdDate"),
              QDateTime(QDate(2026, 1, 1).addDays(-day), QTime(9, 0), Qt::UTC).toString(Qt::ISODate)},
             {QStringLiteral("comment"), QStringLiteral("설정 화면에서 저장 버튼이 키보드에 가려집니다 %1").arg(id)},
             {QStringLiteral("email"), QStringLiteral("tester%1@example.com").arg(day)},
             {QStringLiteral("deviceModel"), QStringLiteral("iPhone 16 Pro")},
             {QStringLiteral("osVersion"), QStringLiteral("18.2")}}},
        {QStringLiteral("relationships"),
         QJsonObject{
             {QStringLiteral("build"),
              QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), QStringLiteral("builds")},
                                                               {QStringLiteral("id"), buildID}}}}}}}};
}

// The fake's app with testers in the external group, builds and feedback items.
std::unique_ptr<TestFlightWorld> world(int testers, int builds, int feedback) {
    auto w = std::make_unique<TestFlightWorld>();
    FakeTestFlightAPI &fake = w->fake;
    fake.pageSize = 200;
    const FakeTestFlightAPI::Build model = fake.builds.at(0);
    fake.builds.clear();
    for (int i = 0; i < builds; ++i) {
        FakeTestFlightAPI::Build b = model;
        b.id = QStringLiteral("B%1").arg(i);
        b.number = QString::number(builds - i);
        b.version = QStringLiteral("2.%1").arg((builds - i) / 10);
        b.uploaded = QDateTime(QDate(2026, 3, 1).addDays(-i / 4), QTime(10, 0), Qt::UTC).toString(Qt::ISODate);
        b.detailID = QStringLiteral("D%1").arg(i);
        fake.builds << b;
    }
    fake.groups[1].buildIDs = {QStringLiteral("B0"), QStringLiteral("B1")};
    fake.groups[1].testerIDs.clear();
    fake.testers.clear();
    const QStringList states{QStringLiteral("INSTALLED"), QStringLiteral("INVITED"), QStringLiteral("ACCEPTED")};
    for (int i = 0; i < testers; ++i) {
        const QString id = QStringLiteral("T%1").arg(i);
        fake.testers.insert(id,
                            FakeTestFlightAPI::Tester{id, QStringLiteral("테스터%1").arg(i), QStringLiteral("Kim"),
                                                      QStringLiteral("tester%1@example.com").arg(i), states.at(i % 3)});
        fake.groups[1].testerIDs << id;
    }
    fake.screenshotFeedback.clear();
    fake.crashFeedback.clear();
    for (int i = 0; i < feedback; ++i) {
        const QString build = QStringLiteral("B%1").arg(i % std::max(1, builds));
        if (i % 2 == 0)
            fake.screenshotFeedback << feedbackItem(QStringLiteral("betaFeedbackScreenshotSubmissions"),
                                                    QStringLiteral("FS%1").arg(i), i, build);
        else
            fake.crashFeedback << feedbackItem(QStringLiteral("betaFeedbackCrashSubmissions"),
                                               QStringLiteral("FC%1").arg(i), i, build);
    }
    TestFlightController &c = *w->controller;
    c.configure(QStringLiteral("A1"), w->credentials);
    SyncWait::run(c.loadIfNeeded());
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-int")));
    return w;
}

std::unique_ptr<StoreTestFlightSection> section(TestFlightWorld &w) {
    auto view = std::make_unique<StoreTestFlightSection>(*w.store, *w.controller);
    view->resize(1280, 800);
    view->show();
    return view;
}

TFGroup groupOf(const TestFlightController &c, const QString &id) {
    for (const TFGroup &g : c.groups())
        if (g.id == id) return g;
    return {};
}

void group(int testers) {
    auto w = world(testers, 3, 0);
    TestFlightController &c = *w->controller;
    c.setPage(TestFlightController::Page::groups);
    c.groupDesk().selectGroup(QStringLiteral("G-ext"));
    const QString screen = QStringLiteral("TestFlight group");
    std::unique_ptr<StoreTestFlightSection> view;
    ScreenBench::open<StoreTestFlightSection>(screen, testers, view, [&] { return section(*w); });
    auto *card = view->findChild<TFGroupTesters *>();
    ScreenBench::keystroke(screen, testers, card ? card->searchField() : nullptr, QStringLiteral("keystroke in search"),
                           Qt::Key_1);
    ScreenBench::measure(screen, QStringLiteral("select the group"), testers,
                         ScreenBench::Action([&](int) { c.groupDesk().selectGroup(QStringLiteral("G-ext")); }).before([&](int) {
                             c.groupDesk().selectGroup(QStringLiteral("G-int"));
                         }));
    const QList<TFTester> loaded = c.testerDesk().testers().value(QStringLiteral("G-ext"));
    const TFTester tester = loaded.value(loaded.size() / 2);
    ScreenBench::measure(
        screen, QStringLiteral("mark a tester for removal"), testers,
        ScreenBench::Action([&](int) {
            c.testerDesk().setTesterRemoval(tester, groupOf(c, QStringLiteral("G-ext")), true);
        }).after([&](int) { c.testerDesk().setTesterRemoval(tester, groupOf(c, QStringLiteral("G-ext")), false); }));
    // A user who marks most of the group, one tester after another: one more mark with 7,000 of
    // 10,000 marked, and with every tester marked, one mark taken off.
    // The marks before are set in one edit, unmeasured.
    const auto markFirst = [&](qsizetype count) {
        const TFGroup shown = groupOf(c, QStringLiteral("G-ext"));
        c.editDraft([&](TFDraft &draft) {
            draft.testerRemovals.clear();
            for (const TFTester &t : loaded.first(std::min(count, loaded.size()))) {
                const TFTesterRemovalDraft entry{shown.id, shown.name, t.id, t.displayName(), t.email};
                draft.testerRemovals.insert(entry.key(), entry);
            }
        });
    };
    const qsizetype seventh = loaded.size() * 7 / 10;
    ScreenBench::measure(screen, QStringLiteral("mark with 70 % marked"), testers,
                         ScreenBench::Action([&](int) {
                             c.testerDesk().setTesterRemoval(loaded.at(seventh), groupOf(c, QStringLiteral("G-ext")), true);
                         })
                             .before([&](int) { markFirst(seventh); })
                             .after([&](int) { markFirst(0); }));
    ScreenBench::measure(screen, QStringLiteral("unmark one with all marked"), testers,
                         ScreenBench::Action([&](int) {
                             c.testerDesk().setTesterRemoval(loaded.at(seventh), groupOf(c, QStringLiteral("G-ext")), false);
                         })
                             .before([&](int) { markFirst(loaded.size()); })
                             .after([&](int) { markFirst(0); }));
    ScreenBench::measure(screen, QStringLiteral("a toast"), testers,
                         [&](int round) { c.setToastMessage(QStringLiteral("저장했습니다 %1").arg(round)); });
}

void feedback(int items) {
    auto w = world(1, 20, items);
    TestFlightController &c = *w->controller;
    c.setPage(TestFlightController::Page::feedback);
    const QString screen = QStringLiteral("TestFlight feedback");
    std::unique_ptr<StoreTestFlightSection> view;
    ScreenBench::open<StoreTestFlightSection>(screen, items, view, [&] { return section(*w); });
    ScreenBench::measure(screen, QStringLiteral("select"), items,
                         [&](int round) { c.feedbackDesk().selectFeedback(c.feedbackDesk().feedback().value(c.feedbackDesk().feedback().size() / 2 + round).id); });
    ScreenBench::measure(screen, QStringLiteral("a toast"), items,
                         [&](int round) { c.setToastMessage(QStringLiteral("저장했습니다 %1").arg(round)); });
}

void builds(int count) {
    auto w = world(1, count, 0);
    TestFlightController &c = *w->controller;
    c.setPage(TestFlightController::Page::builds);
    const QString screen = QStringLiteral("TestFlight builds");
    std::unique_ptr<StoreTestFlightSection> view;
    ScreenBench::open<StoreTestFlightSection>(screen, count, view, [&] { return section(*w); });
    if (auto *card = view->findChild<TFWhatsNewCard *>(); card && card->editor()) {
        card->editor()->setFocus();
        QTest::keyClick(card->editor(), Qt::Key_A); // the first key marks the build; the next ones are typing
        FreezeProbe::settle();
        ScreenBench::keystroke(screen, count, card->editor(), QStringLiteral("keystroke in what-to-test"), Qt::Key_B);
    }
    ScreenBench::measure(screen, QStringLiteral("select"), count,
                         [&](int round) { c.buildDesk().selectBuild(c.builds().value(c.builds().size() / 2 + round).id); });
    ScreenBench::measure(screen, QStringLiteral("a toast"), count,
                         [&](int round) { c.setToastMessage(QStringLiteral("저장했습니다 %1").arg(round)); });
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        // A screen named on the command line ("group", "feedback", "builds") runs alone.
        if (FreezeProbe::runs("group"))
            for (const int size : {1000, 10000})
                group(size);
        if (FreezeProbe::runs("feedback"))
            for (const int size : {100, 1000})
                feedback(size);
        if (FreezeProbe::runs("builds"))
            for (const int size : {90, 900})
                builds(size);
    });
}
