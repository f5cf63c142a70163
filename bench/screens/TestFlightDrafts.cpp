// What a large TestFlight draft costs: a key typed in a what-to-test text with 10,000 imported
// testers waiting (the longest GUI-thread freeze, a frame is 16 ms), and 60,000 combining marks and
// some 2 MB of prose pasted into it; an apply of 2,000 and of 4,000 tester additions against the
// TestFlight fake on this machine (wall time, and how the two compare: linear is 2); and the plan
// panel opened with 7,000 testers marked for removal, timed until the page is quiet. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench/bench_screen_TestFlightDrafts [key] [apply] [plan]
#include "ScreenBench.h"

#include "platform/SyncWait.h"
#include "releaseeditor/views/StoreReleasePlan.h"
#include "storeediting/views/StorePlanPanel.h"
#include "storeimages/StorePreviewImages.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFChanges.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFWhatsNewCard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TestFlightWorld> loadedWorld() {
    auto w = std::make_unique<TestFlightWorld>();
    TestFlightController &c = *w->controller;
    c.configure(QStringLiteral("A1"), w->credentials);
    SyncWait::run(c.loadIfNeeded());
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    return w;
}

TFGroup externalGroup(const TestFlightController &c) {
    for (const TFGroup &g : c.groups())
        if (g.id == QLatin1String("G-ext")) return g;
    return {};
}

QList<TFTesterDesk::CSVEntry> imported(int count) {
    QList<TFTesterDesk::CSVEntry> entries;
    for (int i = 0; i < count; ++i)
        entries << TFTesterDesk::CSVEntry{QStringLiteral("guest%1@example.com").arg(i),
                                                  QStringLiteral("손님%1").arg(i), QStringLiteral("Lee")};
    return entries;
}

void keyWithImportedTesters(int testers) {
    auto w = loadedWorld();
    TestFlightController &c = *w->controller;
    c.testerDesk().importTestersCSV(imported(testers), externalGroup(c));
    c.setPage(TestFlightController::Page::builds);
    auto view = std::make_unique<StoreTestFlightSection>(*w->store, *w->controller);
    view->resize(1280, 800);
    view->show();
    FreezeProbe::settle();
    auto *card = view->findChild<TFWhatsNewCard *>();
    if (!card || !card->editor()) {
        std::printf("no what-to-test editor\n");
        return;
    }
    card->editor()->setFocus();
    QTest::keyClick(card->editor(), Qt::Key_A); // the first key adds the text to the draft
    FreezeProbe::settle();
    ScreenBench::measure(QStringLiteral("TestFlight draft"), QStringLiteral("what-to-test keystroke"), testers,
                         [&](int) { QTest::keyClick(card->editor(), Qt::Key_B); });
    ScreenBench::hostilePastes(QStringLiteral("TestFlight draft"), testers, card->editor(),
                               QStringLiteral("what to test"));
}

double applyAdditions(int count) {
    auto w = loadedWorld();
    TestFlightController &c = *w->controller;
    c.testerDesk().importTestersCSV(imported(count), externalGroup(c));
    QElapsedTimer clock;
    clock.start();
    const bool applied = SyncWait::run(c.changes().applyChanges());
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("%-28s %-28s %8d %10.2f s%s\n", "TestFlight apply", "tester additions", count, seconds,
                applied && c.draft().changeCount() == 0 ? "" : " (not all sent)");
    std::fflush(stdout);
    return seconds;
}

void planWithRemovals(int testers) {
    auto w = loadedWorld();
    TestFlightController &c = *w->controller;
    const TFGroup group = externalGroup(c);
    c.editDraft([&](TFDraft &draft) {
        for (int i = 0; i < testers; ++i) {
            const TFTesterRemovalDraft removal{group.id, group.name, QStringLiteral("R%1").arg(i),
                                               QStringLiteral("테스터%1 Kim").arg(i),
                                               QStringLiteral("tester%1@example.com").arg(i)};
            draft.testerRemovals.insert(removal.key(), removal);
        }
    });
    FreezeProbe::settle();
    {
        QElapsedTimer clock;
        clock.start();
        const QList<TFPlanSection> sections = c.changes().planSections();
        std::printf("%-28s %-28s %8d %10.1f ms\n", "TestFlight plan", "the plan's sections", testers,
                    double(clock.nsecsElapsed()) / 1e6);
    }
    StorePreviewImages images;
    std::unique_ptr<StorePlanPanel> panel;
    const QString screen = QStringLiteral("App Store plan panel");
    // Quiet: every card is built and nothing waits to be laid out or painted.
    ScreenBench::open<StorePlanPanel>(
        screen, testers, panel,
        [&] {
            std::unique_ptr<StorePlanPanel> made(StoreReleasePlan::makePanel(w->store->parts(), c, images));
            made->resize(640, 900);
            made->show();
            return made;
        },
        FreezeProbe::Until([&] { return panel && panel->isSettled(); }), QStringLiteral("open, testers marked"));
    panel.reset(StoreReleasePlan::makePanel(w->store->parts(), c, images));
    panel->resize(640, 900);
    panel->show();
    FreezeProbe::settle();
    int next = testers;
    ScreenBench::measure(screen, QStringLiteral("one more tester marked"), testers, [&](int) {
        c.editDraft([&](TFDraft &draft) {
            const TFTesterRemovalDraft removal{group.id, group.name, QStringLiteral("R%1").arg(next),
                                               QStringLiteral("테스터 Kim"),
                                               QStringLiteral("more%1@example.com").arg(next)};
            ++next;
            draft.testerRemovals.insert(removal.key(), removal);
        });
    });
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        if (FreezeProbe::runs("key"))
            keyWithImportedTesters(10000);
        if (FreezeProbe::runs("apply")) {
            const double smaller = applyAdditions(2000);
            const double larger = applyAdditions(4000);
            std::printf("%-28s %-28s %8s %10.2f ×\n", "TestFlight apply", "4,000 against 2,000", "", larger / smaller);
        }
        if (FreezeProbe::runs("plan"))
            planWithRemovals(7000);
    });
}
