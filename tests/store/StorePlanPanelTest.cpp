#include "releaseeditor/views/StorePlanTestFlightRows.h"
#include "releaseeditor/views/StoreReleasePlan.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "storeediting/views/StorePlanPanel.h"
#include "storeediting/views/StorePlanView.h"
#include "storeediting/views/StoreWordDiff.h"
#include "storeimages/StorePreviewImages.h"
#include "support/AtSpiSession.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/store/StoreListingWorld.h"
#include "testflight/TestFlightController.h"
#include "ui/VeskDisplay.h"
#include "base/TextRules.h"
#include "ui/VeskPrimitives.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString planKo = QStringLiteral("ko");
const QString planEnUS = QStringLiteral("en-US");
const QString planPhone = QStringLiteral("APP_IPHONE_67");

struct PanelWorld {
    StoreListingWorld world;
    StorePreviewImages images;
    std::unique_ptr<StorePlanPanel> panel;

    PanelWorld() {
        world.load();
        panel.reset(StoreReleasePlan::makePanel(world.controller->parts(), *world.testFlight, images));
        panel->resize(640, 900);
        panel->show();
    }
    StoreReleaseController &c() { return *world.controller; }
    StoreReleasePlan &plan() const { return StoreReleasePlan::of(*panel); }
    QStringList rowIDs() const { return panel->rowIDs(); }
    const StorePlanItem *row(const QString &id) const { return panel->row(id); }
    // A long description in Korean (lines of line, which fold) and a short subtitle in English,
    // both shown.
    void describeAndSubtitle(int lines, const QString &line) {
        QString description;
        for (int i = 1; i <= lines; ++i)
            description += line.arg(i) + QLatin1Char('\n');
        c().drafts().setText(description, planKo, StoreField::description);
        c().drafts().setText(QStringLiteral("새 부제"), planEnUS, StoreField::subtitle);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return panel->isSettled() && row(QStringLiteral("ko.description")) && row(QStringLiteral("en-US.subtitle"));
        }));
    }
    // A click on one of a row's buttons, where the list draws it.
    void click(const QString &id, StorePlanView::Control control) const {
        StorePlanView *list = panel->list();
        const int at = list->items()->rowOfItem(id);
        QRect button;
        // Once the list has its rows laid out and its height, the button in sight.
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            list->scrollTo(list->items()->index(at));
            button = list->controlRect(at, control);
            return !button.isEmpty() && list->viewport()->rect().contains(button);
        })) << id.toStdString() << " shows no such button";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    }
};

// The list rows a change announced: changed in place, inserted or removed.
struct Announced {
    explicit Announced(StorePlanItemModel *model) {
        QObject::connect(model, &QAbstractItemModel::dataChanged, &listening, [this](const QModelIndex &from, const QModelIndex &to) {
            for (int row = from.row(); row <= to.row(); ++row) changed << row;
        });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &listening, [this](const QModelIndex &, int from, int to) {
            for (int row = from; row <= to; ++row) inserted << row;
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &listening, [this](const QModelIndex &, int from, int to) {
            removed += to - from + 1;
        });
    }
    QObject listening; // the connections end with it
    QList<int> changed;
    QList<int> inserted;
    int removed = 0;
    bool any() const { return !changed.isEmpty() || !inserted.isEmpty() || removed > 0; }
};

} // namespace

TEST(StorePlanPanel, rowsAndSummaryFollowTheDraft) {
    struct Case {
        const char *name;
        std::function<void(StoreListingWorld &)> edit;
        QStringList rows;
        QStringList tags;
        bool empty;
        bool applies;
    };
    const QList<Case> cases{
        {"nothing", [](StoreListingWorld &) {}, {}, {}, true, false},
        {"a text",
         [](StoreListingWorld &w) {
             w.controller->drafts().setText(QStringLiteral("새 부제"), planEnUS, StoreField::subtitle);
         },
         {QStringLiteral("en-US.subtitle")},
         {QStringLiteral("문구 1")},
         false,
         true},
        {"the notes",
         [](StoreListingWorld &w) { w.controller->drafts().setNotes(QStringLiteral("new notes")); },
         {QStringLiteral("notes")},
         {QStringLiteral("심사 노트")},
         false,
         true},
        {"a new language",
         [](StoreListingWorld &w) { w.controller->drafts().addLocale(QStringLiteral("ja"), planKo); },
         {QStringLiteral("ja.new.subtitle"), QStringLiteral("ja.new.promotionalText"),
          QStringLiteral("ja.new.description"), QStringLiteral("ja.new.keywords"), QStringLiteral("ja.new.supportUrl"),
          QStringLiteral("ja.new.marketingUrl")},
         {QStringLiteral("새 언어 1")},
         false,
         true},
        {"a deleted screenshot",
         [](StoreListingWorld &w) {
             w.controller->shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2"))}, planKo, planPhone);
         },
         {},
         {QStringLiteral("스크린샷 지움 1")},
         false,
         true},
        {"a reordered set",
         [](StoreListingWorld &w) {
             w.controller->shots().setShotRows(
                 {StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))}, planKo,
                 planPhone);
         },
         {},
         {QStringLiteral("순서 변경 1")},
         false,
         true},
    };
    for (const Case &c : cases) {
        PanelWorld w;
        c.edit(w.world);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->showsEmptyState() == c.empty && w.rowIDs() == c.rows; }))
            << c.name << ": " << w.rowIDs().join(u' ').toStdString();
        EXPECT_EQ(w.panel->summaryTags(), c.tags) << c.name;
        EXPECT_EQ(w.plan().applyButton() && w.plan().applyButton()->isEnabled(), c.applies) << c.name;
        if (!c.empty) {
            EXPECT_TRUE(w.plan().discardButton()->isEnabled()) << c.name;
        }
    }
}

TEST(StorePlanPanel, aProblemKeepsApplyOffButNotDiscard) {
    PanelWorld w;
    w.c().drafts().setText(QString(31, QLatin1Char('a')), planKo, StoreField::subtitle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w.panel->showsEmptyState(); }));
    EXPECT_FALSE(w.plan().problems().isEmpty());
    ASSERT_TRUE(w.plan().applyButton());
    EXPECT_FALSE(w.plan().applyButton()->isEnabled());
    EXPECT_TRUE(w.plan().discardButton()->isEnabled());
    EXPECT_FALSE(w.panel->findChildren<VeskNotice *>().isEmpty());
    QSignalSpy discard(&w.plan(), &StoreReleasePlan::discardAllRequested);
    w.plan().discardButton()->click();
    EXPECT_EQ(discard.size(), 1);
}

TEST(StorePlanPanel, languagesOfTheListingComeFirstThenNewOnesByCode) {
    StoreSnapshot snapshot;
    for (const char *code : {"en-US", "ko", "ja"})
        snapshot.localizations << StoreLocale{QString::fromLatin1(code), {}, {}, {}};
    StoreSync::Plan plan;
    plan.changes << StoreSync::Change{QStringLiteral("ja"), StoreField::subtitle, {}, {}};
    plan.shotChanges << StoreSync::ShotChange{QStringLiteral("fr-FR"), planPhone, {}, {}, {}, false, {}};
    plan.newLocales << StoreSync::NewLocale{QStringLiteral("de-DE"), {}};
    plan.changes << StoreSync::Change{planEnUS, StoreField::keywords, {}, {}};
    EXPECT_EQ(StoreReleasePlan::planLocales(plan, &snapshot),
              (QStringList{planEnUS, QStringLiteral("ja"), QStringLiteral("de-DE"), QStringLiteral("fr-FR")}));
    EXPECT_EQ(StoreReleasePlan::planLocales(plan, nullptr),
              (QStringList{QStringLiteral("de-DE"), planEnUS, QStringLiteral("fr-FR"), QStringLiteral("ja")}));
}

TEST(StorePlanPanel, whileTheStoreWritesNothingCanBeAppliedRevertedOrDiscarded) {
    PanelWorld w;
    w.c().drafts().setText(QStringLiteral("새 부제"), planEnUS, StoreField::subtitle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.row(QStringLiteral("en-US.subtitle")) != nullptr; }));
    w.c().publishing().apply(); // the write is under way until the loop runs again
    ASSERT_FALSE(w.c().status().busyAction().isEmpty());
    EXPECT_FALSE(w.plan().applyButton()->isEnabled());
    EXPECT_FALSE(w.plan().discardButton()->isEnabled());
    EXPECT_FALSE(w.panel->list()->items()->revertsEnabled());
    // A click that lands meanwhile takes nothing back.
    w.click(QStringLiteral("en-US.subtitle"), StorePlanView::Control::revert);
    EXPECT_TRUE(w.c().drafts().currentDraft()->edits.contains(planEnUS));
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return w.c().status().busyAction().isEmpty() && w.panel->showsEmptyState(); }));
    EXPECT_EQ(w.world.fake.problems(), QStringList());
}

TEST(StorePlanPanel, applyClosesThePopoverAndSendsTheStorePlan) {
    PanelWorld w;
    w.c().drafts().setNotes(QStringLiteral("new notes"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.row(QStringLiteral("notes")) != nullptr; }));
    QSignalSpy closed(&w.plan(), &StoreReleasePlan::closeRequested);
    QSignalSpy finished(&w.plan(), &StoreReleasePlan::applyFinished);
    w.plan().applyButton()->click();
    EXPECT_EQ(closed.size(), 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(w.world.fake.reviewDetail->value(QLatin1String("notes")).toString(), QStringLiteral("new notes"));
    EXPECT_FALSE(w.c().drafts().currentDraft()->editedNotes);
    EXPECT_EQ(w.world.fake.problems(), QStringList());
}

TEST(StorePlanPanel, testFlightChangesFollowOnlyAnEmptyStorePlanOfTheSameAppAndKey) {
    using Target = StoreReleasePlan::ApplyTarget;
    const Target start{QStringLiteral("A1"), QStringLiteral("K1"), QStringLiteral("A1")};
    const StoreSync::Plan done;
    StoreSync::Plan left;
    left.notes = QStringLiteral("still here");
    struct Case {
        const char *name;
        Target now;
        std::optional<StoreSync::Plan> plan;
        int changes;
        bool sends;
    };
    const QList<Case> cases{
        {"store done", start, done, 3, true},
        {"nothing for TestFlight", start, done, 0, false},
        {"store step failed", start, left, 3, false},
        {"no listing any more", start, std::nullopt, 3, false},
        {"another app", {QStringLiteral("A2"), QStringLiteral("K1"), QStringLiteral("A2")}, done, 3, false},
        {"another key", {QStringLiteral("A1"), QStringLiteral("K2"), QStringLiteral("A1")}, done, 3, false},
        {"TestFlight on another app", {QStringLiteral("A1"), QStringLiteral("K1"), QStringLiteral("A2")}, done, 3, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoreReleasePlan::sendsTestFlight(start, c.now, c.plan, c.changes), c.sends) << c.name;
    const Target unset{QStringLiteral("A1"), QStringLiteral("K1"), std::nullopt};
    EXPECT_FALSE(StoreReleasePlan::sendsTestFlight(unset, unset, done, 3));
}

TEST(StorePlanPanel, aRevertTakesOneItemOutAndLongRowsUnfold) {
    PanelWorld w;
    QString description;
    for (int i = 1; i <= 12; ++i)
        description += QStringLiteral("line %1\n").arg(i);
    w.c().drafts().setText(description, planKo, StoreField::description);
    w.c().drafts().setText(QStringLiteral("새 부제"), planEnUS, StoreField::subtitle);
    const QString longRow = QStringLiteral("ko.description");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.row(longRow) && w.row(QStringLiteral("en-US.subtitle")); }));
    ASSERT_TRUE(w.row(longRow)->folds);
    EXPECT_FALSE(w.row(QStringLiteral("en-US.subtitle"))->folds);
    EXPECT_TRUE(w.panel->list()->controlRect(w.panel->list()->items()->rowOfItem(QStringLiteral("en-US.subtitle")),
                                              StorePlanView::Control::toggle)
                    .isEmpty());
    w.click(longRow, StorePlanView::Control::toggle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.row(longRow) && w.row(longRow)->expanded; }));

    w.click(QStringLiteral("en-US.subtitle"), StorePlanView::Control::revert);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.rowIDs() == QStringList{longRow}; }));
    EXPECT_FALSE(w.c().drafts().currentDraft()->edits.contains(planEnUS));
    EXPECT_TRUE(w.row(longRow)->expanded); // unfolded rows stay unfolded while the panel is shown
}

TEST(StorePlanPanel, aNewLanguageCardSaysItIsNew) {
    PanelWorld w;
    w.c().drafts().addLocale(QStringLiteral("ja"), std::nullopt);
    w.c().drafts().addLocale(QStringLiteral("qq-ZZ"), std::nullopt); // a code without a name for people
    auto labels = [&] {
        QStringList texts;
        if (w.panel->list())
            for (const StorePlanItem &item : w.panel->list()->items()->rows()) {
                texts << item.title;
                if (item.detail) texts << *item.detail;
            }
        return texts;
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return labels().contains(QStringLiteral("qq-ZZ · 새로 추가")); }));
    EXPECT_TRUE(labels().contains(QStringLiteral("일본어 · 새로 추가")));
    // Both are empty: each card says so instead of listing fields.
    EXPECT_EQ(labels().count(QStringLiteral("빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.")), 2);
    EXPECT_EQ(w.panel->summaryTags(), QStringList{QStringLiteral("새 언어 2")});
}

TEST(StorePlanPanel, aChangeRebuildsOnlyTheRowsOfWhatChanged) {
    PanelWorld w;
    ASSERT_NO_FATAL_FAILURE(w.describeAndSubtitle(40, QStringLiteral("설명 %1번째 줄입니다.")));
    const QString longRow = QStringLiteral("ko.description");
    const QString subtitle = QStringLiteral("en-US.subtitle");
    const QString description = w.c().drafts().currentDraft()->edits.value(planKo).value(StoreField::description);
    StorePlanItemModel *items = w.panel->list()->items();
    const auto rowsOfCard = [&](const QString &locale) {
        QList<int> rows;
        for (int row = 0; row < items->rowCount(); ++row)
            if (items->rows().at(row).rowKey.startsWith(QStringLiteral("locale:") + locale + QLatin1Char('\n'))) rows << row;
        return rows;
    };

    // Another text, the notes and a toast: the description's rows are neither made nor announced again.
    Announced announced(items);
    w.c().drafts().setText(QStringLiteral("조금 다른 부제"), planEnUS, StoreField::subtitle);
    w.c().drafts().setNotes(QStringLiteral("new notes"));
    w.c().status().clearToast();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return w.panel->isSettled() && w.row(QStringLiteral("notes")) &&
               w.row(subtitle)->after.plainText().contains(QStringLiteral("조금 다른 부제"));
    }));
    for (const int row : rowsOfCard(planKo)) {
        EXPECT_FALSE(announced.changed.contains(row)) << "row " << row << " of the description's card changed";
        EXPECT_FALSE(announced.inserted.contains(row)) << "row " << row << " of the description's card came anew";
    }
    // Where a panel built afresh puts it.
    std::unique_ptr<StorePlanPanel> shownFresh(
        StoreReleasePlan::makePanel(w.c().parts(), *w.world.testFlight, w.images));
    StorePlanPanel &fresh = *shownFresh;
    fresh.resize(640, 900);
    fresh.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.rowIDs() == fresh.rowIDs() && fresh.rowIDs().size() == 3; }))
        << w.rowIDs().join(u' ').toStdString() << " / " << fresh.rowIDs().join(u' ').toStdString();

    // Unfolding it makes its rows anew, with the whole text.
    w.click(longRow, StorePlanView::Control::toggle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.row(longRow) && w.row(longRow)->expanded; }));
    EXPECT_TRUE(w.row(longRow)->after.plainText().contains(QStringLiteral("설명 40번째 줄입니다.")));
    // Folded, a long side lays out its first lines only; the count above it still counts all.
    w.click(longRow, StorePlanView::Control::toggle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.row(longRow) && !w.row(longRow)->expanded; }));
    EXPECT_FALSE(w.row(longRow)->after.plainText().contains(QStringLiteral("설명 40번째 줄입니다.")));
    EXPECT_TRUE(w.row(longRow)->counts.endsWith(QStringLiteral("%1자").arg(TextRules::graphemeCount(description))))
        << w.row(longRow)->counts.toStdString();
}

TEST(StorePlanPanel, aToastBuildsNothingAndAChangeMakesOnlyTheCardOfWhatChanged) {
    PanelWorld w;
    w.c().drafts().setText(QStringLiteral("새 부제"), planKo, StoreField::subtitle);
    w.c().drafts().setText(QStringLiteral("새 부제"), planEnUS, StoreField::subtitle);
    const QString ko = QStringLiteral("ko.subtitle");
    const QString enUS = QStringLiteral("en-US.subtitle");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && w.row(ko) && w.row(enUS); }));
    const QPointer<StorePlanView> list = w.panel->list();
    StorePlanItemModel *items = list->items();
    const auto rowOf = [&](const QString &id) { return items->rowOfItem(id); };

    // Toasts of either side and a draft saved as it was: the list stays, and announces nothing.
    {
        Announced announced(items);
        w.world.testFlight->setToastMessage(QStringLiteral("저장했습니다"));
        w.c().status().clearToast();
        w.c().drafts().setText(QStringLiteral("새 부제"), planKo, StoreField::subtitle);
        QCoreApplication::processEvents();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled(); }));
        EXPECT_EQ(w.panel->list(), list.data());
        EXPECT_FALSE(announced.any());
    }

    // One language's text: only its card's row is announced, the other's rows stay in place.
    {
        Announced announced(items);
        const int koRow = rowOf(ko);
        w.c().drafts().setText(QStringLiteral("조금 다른 부제"), planEnUS, StoreField::subtitle);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return w.panel->isSettled() && w.row(enUS) && w.row(enUS)->after.plainText().contains(QStringLiteral("조금 다른 부제"));
        }));
        ASSERT_FALSE(announced.changed.isEmpty());
        EXPECT_TRUE(std::all_of(announced.changed.cbegin(), announced.changed.cend(), [&](int row) { return row == rowOf(enUS); }))
            << "another card's row changed";
        EXPECT_TRUE(announced.inserted.isEmpty());
        EXPECT_EQ(announced.removed, 0);
        EXPECT_EQ(rowOf(ko), koRow);
        EXPECT_LT(rowOf(ko), rowOf(enUS)) << "the listing's order stays";
        EXPECT_EQ(w.panel->summaryTags(), QStringList{QStringLiteral("문구 2")});
    }
    TestSupport::keepScreenshot(*w.panel, QStringLiteral("store-plan-one-card-made-anew"));

    // A revert in the card taken over still acts, and the write's gate still reaches it.
    {
        const BusyGate::Hold write = w.c().busyGate()->begin(QStringLiteral("적용 중…"));
        ASSERT_TRUE(write);
        EXPECT_FALSE(items->revertsEnabled());
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return items->revertsEnabled(); }));
    w.click(ko, StorePlanView::Control::revert);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && !w.row(ko); }));
    EXPECT_EQ(w.rowIDs(), QStringList{enUS});
}

TEST(StorePlanPanel, aLongRewrittenTextIsComparedAsideAndMarkedWhenDone) {
    // A rewrite that keeps almost nothing of a long description: compared off the GUI thread.
    QString before, after;
    for (int i = 0; i < 120; ++i) {
        before += QStringLiteral("old words %1 stay here. ").arg(i);
        after += QStringLiteral("새 문장 %1 입니다. ").arg(i * 7);
    }
    StoreListingWorld world([&](FakeListingAPI &fake) {
        for (FakeListingAPI::Localization &localization : fake.localizations)
            if (localization.locale == planKo) localization.attributes.insert(QStringLiteral("description"), before);
    });
    world.load();
    StorePreviewImages images;
    std::unique_ptr<StorePlanPanel> shownPanel(
        StoreReleasePlan::makePanel(world.controller->parts(), *world.testFlight, images));
    StorePlanPanel &panel = *shownPanel;
    panel.resize(640, 900);
    panel.show();
    world.controller->drafts().setText(after, planKo, StoreField::description);
    const auto row = [&](const QString &id) { return panel.row(id); };
    const QString id = QStringLiteral("ko.description");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row(id) && row(id)->places >= 1; }));
    EXPECT_TRUE(row(id)->after.plainText().startsWith(QStringLiteral("새 문장 0 입니다.")));
    // A change elsewhere keeps it marked, its row unannounced.
    const int marked = row(id)->places;
    Announced announced(panel.list()->items());
    world.controller->drafts().setText(QStringLiteral("새 부제"), planEnUS, StoreField::subtitle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row(QStringLiteral("en-US.subtitle")) != nullptr; }));
    EXPECT_EQ(row(id)->places, marked);
    EXPECT_FALSE(announced.changed.contains(panel.list()->items()->rowOfItem(id)));

    // Rewritten again, still too long to compare at once: marked by its own pair, never by the
    // marks of the text it replaced.
    QString again;
    for (int i = 0; i < 120; ++i)
        again += i % 2 ? QStringLiteral("다시 %1 씁니다. ").arg(i) : QStringLiteral("old words %1 stay here. ").arg(i);
    ASSERT_TRUE(StoreWordDiff::isCostly(before, again));
    const int places = StoreWordDiff::changedPlaces(StoreWordDiff::compare(before, again));
    ASSERT_NE(places, StoreWordDiff::changedPlaces(StoreWordDiff::compare(before, after)));
    world.controller->drafts().setText(again, planKo, StoreField::description);
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        return row(id) && row(id)->after.plainText().startsWith(QStringLiteral("old words 0 stay here. 다시 1")) &&
               row(id)->places == places;
    })) << (row(id) ? row(id)->places : -1)
        << " places instead of " << places;
}

// A TestFlight card's testers are rows of one list model, not a widget each: marking one more
// inserts that row into the list already shown, its "되돌리기" takes the entry out of the draft,
// and while a write runs a click takes nothing back.
TEST(StorePlanPanel, testFlightTestersAreRowsOfOneListThatChangeWhereTheDraftDoes) {
    PanelWorld w;
    TestFlightController &testFlight = *w.world.testFlight;
    const auto mark = [&](int tester) {
        testFlight.editDraft([&](TFDraft &draft) {
            const TFTesterRemovalDraft removal{QStringLiteral("G-ext"), QStringLiteral("외부 테스터"),
                                               QStringLiteral("T%1").arg(tester), QStringLiteral("테스터 %1").arg(tester),
                                               QStringLiteral("t%1@example.com").arg(tester, 4, 10, QLatin1Char('0'))};
            draft.testerRemovals.insert(removal.key(), removal);
        });
    };
    for (int tester = 0; tester < 300; tester += 2)
        mark(tester);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && w.plan().testFlightLists().size() == 1; }));
    StorePlanInfoList *list = w.plan().testFlightLists().first();
    ASSERT_EQ(list->rows()->rowCount(), 150);
    EXPECT_EQ(list->rows()->rows().at(1).label, QStringLiteral("테스터 빼기"));
    EXPECT_EQ(list->rows()->rows().at(1).detail, QStringLiteral("테스터 2 · t0002@example.com"));
    EXPECT_LT(list->height(), 150 * list->sizeHintForRow(0)) << "a long list scrolls in place";

    QSignalSpy inserted(list->rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(list->rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(list->rows(), &QAbstractItemModel::modelReset);
    mark(7);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled(); }));
    ASSERT_EQ(w.plan().testFlightLists(), QList<StorePlanInfoList *>{list}) << "the list shown stays";
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 4); // after t0000, t0002, t0004 and t0006
    EXPECT_EQ(inserted.first().at(2).toInt(), 4);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(reset.size(), 0);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->revertRect(4).center());
    EXPECT_FALSE(testFlight.draft().testerRemovals.contains(QStringLiteral("G-ext|T7")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && list->rows()->rowCount() == 150; }));

    const BusyGate::Hold write = w.c().busyGate()->begin(QStringLiteral("적용 중…"));
    ASSERT_TRUE(write);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->revertRect(0).center());
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(testFlight.draft().testerRemovals.size(), 150) << "nothing taken back during a write";
}

// The buttons the list draws are reached as the buttons they were: Tab goes from each to the next
// and on out of the list, Space presses the one the keys are on; and a screen reader hears every
// card's rows with their texts and each button by its name, and presses it.
TEST(StorePlanPanel, theKeysAndAScreenReaderReachEveryRowAndButton) {
    PanelWorld w;
    ASSERT_NO_FATAL_FAILURE(w.describeAndSubtitle(12, QStringLiteral("line %1")));
    const QString longRow = QStringLiteral("ko.description");
    const QString subtitle = QStringLiteral("en-US.subtitle");
    StorePlanView *list = w.panel->list();
    const auto rowOf = [&](const QString &id) { return list->items()->rowOfItem(id); };
    using Control = StorePlanView::Control;

    w.panel->activateWindow();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(longRow), Control::toggle));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(longRow), Control::revert));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(subtitle), Control::revert));
    QTest::keyClick(list, Qt::Key_Backtab);
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(longRow), Control::revert));
    QTest::keyClick(list, Qt::Key_Tab);
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && !w.row(subtitle); }));
    EXPECT_FALSE(w.c().drafts().currentDraft()->edits.contains(planEnUS));
    // Past its last button the keys leave the list for the panel's own buttons.
    list->clearFocus();
    list->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(longRow), Control::revert));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_FALSE(list->hasFocus());

    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::List);
    ASSERT_EQ(read->childCount(), list->items()->rowCount());
    QStringList heard;
    QAccessibleInterface *longItem = nullptr;
    for (int i = 0; i < read->childCount(); ++i) {
        heard << read->child(i)->text(QAccessible::Name);
        if (read->child(i)->text(QAccessible::Name).contains(QStringLiteral("line 3"))) longItem = read->child(i);
    }
    EXPECT_TRUE(heard.contains(QStringLiteral("ko, 한국어"))) << heard.join(u'|').toStdString();
    ASSERT_NE(longItem, nullptr) << heard.join(u'|').toStdString();
    ASSERT_EQ(longItem->childCount(), 2);
    EXPECT_EQ(longItem->child(0)->text(QAccessible::Name), QStringLiteral("전체 보기"));
    EXPECT_EQ(longItem->child(1)->text(QAccessible::Name), QStringLiteral("되돌리기"));
    EXPECT_EQ(longItem->child(1)->role(), QAccessible::PushButton);
    longItem->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return w.row(longRow) && w.row(longRow)->expanded; }));
}

// A change a store draws itself (a set of screenshots) keeps its 되돌리기 in the keys' way: Tab
// goes through the rows in their order, the drawn buttons and the parts' own alike, then out of
// the list, and Shift+Tab back the same way. Tab went from the last drawn button straight to the
// panel's 적용, and a screenshot change could be taken back only with the mouse.
TEST(StorePlanPanel, tabReachesTheRevertOfAChangeAStoreDrawsItself) {
    PanelWorld w;
    w.c().drafts().setText(QStringLiteral("새 부제"), planKo, StoreField::subtitle);
    w.c().drafts().setText(QStringLiteral("New subtitle"), planEnUS, StoreField::subtitle);
    w.c().shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))}, planKo,
                              planPhone);
    const QString koRow = QStringLiteral("ko.subtitle");
    const QString enRow = QStringLiteral("en-US.subtitle");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && w.row(koRow) && w.row(enRow); }));
    StorePlanView *list = w.panel->list();
    QAbstractButton *shotRevert = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QAbstractButton *button : list->viewport()->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->accessibleDescription().contains(QStringLiteral("순서 변경"))) shotRevert = button;
        return shotRevert != nullptr;
    }));
    const auto rowOf = [&](const QString &id) { return list->items()->rowOfItem(id); };
    using Control = StorePlanView::Control;
    ASSERT_LT(rowOf(koRow), rowOf(enRow));

    w.panel->activateWindow();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(koRow), Control::revert));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), shotRevert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(enRow), Control::revert));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), shotRevert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(koRow), Control::revert));
    // Space on the part's button takes the screenshots' change back, as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), shotRevert);
    QTest::keyClick(shotRevert, Qt::Key_Space);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return w.panel->isSettled() && !w.panel->summaryTags().contains(QStringLiteral("순서 변경 1"));
    })) << w.panel->summaryTags().join(u' ').toStdString();
    // Past the last button the keys leave the list for the panel's own buttons.
    list->clearFocus();
    list->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(list->focusedControl(), std::pair(rowOf(enRow), Control::revert));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_FALSE(list->isAncestorOf(QApplication::focusWidget()) || list->hasFocus());
}

// A plan of nothing but a change a store draws itself: Tab from the list comes onto its 되돌리기
// and on to 적용, Shift+Tab from 적용 back onto it, and the keys stay there.
namespace {
void walkAPlanOfOnlyScreenshots() {
    PanelWorld w;
    w.c().shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))}, planKo,
                              planPhone);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.panel->isSettled() && w.panel->list() && w.plan().applyButton(); }));
    StorePlanView *list = w.panel->list();
    QAbstractButton *shotRevert = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QAbstractButton *button : list->viewport()->findChildren<QAbstractButton *>())
            if (button->isVisible()) shotRevert = button;
        return shotRevert != nullptr;
    }));
    w.panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.panel.get()));
    list->setFocus(Qt::PopupFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), shotRevert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.plan().applyButton());
    std::optional<AtSpiSession::Listener> listener;
    if (AtSpiSession::inside()) {
        listener.emplace(QStringList{QStringLiteral("object:state-changed:focused")});
        ASSERT_TRUE(listener->ready());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == shotRevert; }));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), shotRevert);
    if (!listener) return;
    // A screen reader hears the keys land on it last: what it hears last is where it stays.
    ASSERT_TRUE(listener->waitFor([](const AtSpiSession::Listener::Event &e) {
        return e.detail1 == 1 && e.name == QStringLiteral("되돌리기");
    })) << listener->heard().toStdString();
    shotRevert->setAccessibleName(QStringLiteral("끝"));
    QAccessibleEvent mark(shotRevert, QAccessible::Focus);
    QAccessible::updateAccessibility(&mark);
    ASSERT_TRUE(listener->waitFor([](const AtSpiSession::Listener::Event &e) { return e.detail1 == 1 && e.name == QStringLiteral("끝"); }))
        << listener->heard().toStdString();
    QString last;
    for (const AtSpiSession::Listener::Event &e : listener->events())
        if (e.detail1 == 1 && e.name != QStringLiteral("끝")) last = e.role + QLatin1Char(' ') + e.name;
    EXPECT_EQ(last, QStringLiteral("push button 되돌리기")) << listener->heard().toStdString();
}

} // namespace

TEST(StorePlanPanel, aPlanOfOnlyScreenshotsIsWalkedBothWaysByTheKeys) { walkAPlanOfOnlyScreenshots(); }

// The same over Qt's AT-SPI bridge, as a screen reader hears it.
TEST(StorePlanPanel, aPlanOfOnlyScreenshotsIsHeardWalkedBackByTheKeys) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    walkAPlanOfOnlyScreenshots();
}

// However many languages a plan holds, its panel makes the same few widgets: its cards are rows
// of one list, painted, never a widget a line.
TEST(StorePlanPanel, aPlanOfManyLanguagesMakesNoMoreWidgetsThanOneOfAFew) {
    const auto widgetsFor = [](int languages) {
        const QStringList codes = StoreTextSection::appStoreLocales().mid(0, languages);
        StoreListingWorld world([&](FakeListingAPI &fake) {
            fake.localizations.clear();
            fake.infoLocalizations.clear();
            for (const QString &code : codes) {
                QJsonObject texts{{QStringLiteral("locale"), code},
                                  {QStringLiteral("description"), QStringLiteral("사진을 정리합니다. ").repeated(20)}};
                fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code, texts};
                fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code, code};
            }
            fake.sets.clear();
        });
        world.load();
        for (const QString &code : codes)
            world.controller->drafts().setText(QStringLiteral("사진을 새로 정리합니다. ").repeated(20), code, StoreField::description);
        StorePreviewImages images;
        std::unique_ptr<StorePlanPanel> panel(StoreReleasePlan::makePanel(world.controller->parts(), *world.testFlight, images));
        panel->resize(640, 900);
        panel->show();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return panel->isSettled() && panel->rowIDs().size() == codes.size(); }));
        return panel->findChildren<QWidget *>().size();
    };
    ASSERT_GE(StoreTextSection::appStoreLocales().size(), 30);
    EXPECT_EQ(widgetsFor(30), widgetsFor(3));
}
