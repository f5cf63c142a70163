// The TestFlight pages with an account's real sizes: a group of 10,000 testers, 1,000 builds and
// 1,000 feedback items (and a tenth of each), served by the TestFlight fake on this machine.
// Prints the longest GUI-thread freeze of each action beside the size.
#include "FreezeProbe.h"

#include "platform/SyncWait.h"
#include "support/testflight/TestFlightWorld.h"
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
    SyncWait::run(c.loadTesters(QStringLiteral("G-ext")));
    SyncWait::run(c.loadTesters(QStringLiteral("G-int")));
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
    c.selectGroup(QStringLiteral("G-ext"));
    std::unique_ptr<StoreTestFlightSection> view;
    FreezeProbe::print("TestFlight group", "open", testers, FreezeProbe::measure([&] { view = section(*w); }));
    FreezeProbe::settle();
    auto *card = view->findChild<TFGroupTesters *>();
    QLineEdit *search = card ? card->searchField() : nullptr;
    if (search) {
        search->setFocus();
        FreezeProbe::print("TestFlight group", "keystroke in search", testers,
                           FreezeProbe::measure([&] { QTest::keyClick(search, Qt::Key_1); }));
        QTest::keyClick(search, Qt::Key_Backspace);
        FreezeProbe::settle();
    }
    c.selectGroup(QStringLiteral("G-int"));
    FreezeProbe::settle();
    FreezeProbe::print("TestFlight group", "select the group", testers,
                       FreezeProbe::measure([&] { c.selectGroup(QStringLiteral("G-ext")); }));
    FreezeProbe::settle();
    const QList<TFTester> loaded = c.testers().value(QStringLiteral("G-ext"));
    const TFTester tester = loaded.value(loaded.size() / 2);
    FreezeProbe::print("TestFlight group", "mark a tester for removal", testers, FreezeProbe::measure([&] {
                           c.setTesterRemoval(tester, groupOf(c, QStringLiteral("G-ext")), true);
                       }));
    FreezeProbe::print("TestFlight group", "a toast", testers,
                       FreezeProbe::measure([&] { c.setToastMessage(QStringLiteral("저장했습니다")); }));
}

void feedback(int items) {
    auto w = world(1, 20, items);
    TestFlightController &c = *w->controller;
    c.setPage(TestFlightController::Page::feedback);
    std::unique_ptr<StoreTestFlightSection> view;
    FreezeProbe::print("TestFlight feedback", "open", items, FreezeProbe::measure([&] { view = section(*w); }));
    FreezeProbe::settle();
    const QString middle = c.feedback().value(c.feedback().size() / 2).id;
    FreezeProbe::print("TestFlight feedback", "select", items, FreezeProbe::measure([&] { c.selectFeedback(middle); }));
    FreezeProbe::settle();
    FreezeProbe::print("TestFlight feedback", "a toast", items,
                       FreezeProbe::measure([&] { c.setToastMessage(QStringLiteral("저장했습니다")); }));
}

void builds(int count) {
    auto w = world(1, count, 0);
    TestFlightController &c = *w->controller;
    c.setPage(TestFlightController::Page::builds);
    std::unique_ptr<StoreTestFlightSection> view;
    FreezeProbe::print("TestFlight builds", "open", count, FreezeProbe::measure([&] { view = section(*w); }));
    FreezeProbe::settle();
    if (auto *card = view->findChild<TFWhatsNewCard *>(); card && card->editor()) {
        card->editor()->setFocus();
        QTest::keyClick(card->editor(), Qt::Key_A); // the first key marks the build; the next ones are typing
        FreezeProbe::settle();
        FreezeProbe::print("TestFlight builds", "keystroke in what-to-test", count,
                           FreezeProbe::measure([&] { QTest::keyClick(card->editor(), Qt::Key_B); }));
    }
    const QString middle = c.builds().value(c.builds().size() / 2).id;
    FreezeProbe::print("TestFlight builds", "select", count, FreezeProbe::measure([&] { c.selectBuild(middle); }));
    FreezeProbe::settle();
    FreezeProbe::print("TestFlight builds", "a toast", count,
                       FreezeProbe::measure([&] { c.setToastMessage(QStringLiteral("저장했습니다")); }));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A screen named on the command line ("group", "feedback", "builds") runs alone.
    if (FreezeProbe::runs("group"))
        for (const int size : {1000, 10000})
            group(size);
    if (FreezeProbe::runs("feedback"))
        for (const int size : {100, 1000})
            feedback(size);
    if (FreezeProbe::runs("builds"))
        for (const int size : {100, 1000})
            builds(size);
    return 0;
}
