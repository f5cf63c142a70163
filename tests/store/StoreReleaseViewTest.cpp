#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "store/StoreIconCache.h"
#include "support/AtSpiSession.h"
#include "support/HeldAnswers.h"
#include "support/ScopedCatalogue.h"
#include "support/Screenshot.h"
#include "support/kit/KitSettingsFixture.h"

#include "releaseeditor/views/StoreAppPicker.h"
#include "releaseeditor/views/StoreHomeSection.h"
#include "releaseeditor/views/StoreNewVersionSheet.h"
#include "releaseeditor/views/StoreReleasePlan.h"
#include "releaseeditor/views/StoreReleaseView.h"
#include "releaseeditor/views/StoreReviewsSection.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "releaseeditor/views/StoreSubmitSection.h"
#include "releaseeditor/views/StoreVersionWidgets.h"
#include "storeediting/views/StorePlanPanel.h"
#include "storeediting/views/StorePlanPopover.h"
#include "storeimages/views/StoreImagesPage.h"
#include "testflight/TestFlightController.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbolButton.h"
#include "ui/VeskToast.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QToolButton>

namespace {
// The App Store page over the rig's controller, as the main window shows it.
struct PageRig : ReleaseRig {
    std::unique_ptr<StoreReleaseView> view;
    int keyPages = 0;
    std::optional<int> shownSection;
    int chosenSection = 0;
    std::function<void()> barChanged;

    StoreReleaseView &open(StoreReleaseController &c) {
        PageContext context;
        context.title = QStringLiteral("스토어 배포");
        context.switchPlatform = [](AppPlatform) {};
        StoreReleaseView::Ports ports;
        ports.openKeyManager = [this] { ++keyPages; };
        StoreSectionBar::Port bar;
        bar.chosen = [this] { return chosenSection; };
        bar.show = [this](int index) {
            shownSection = index;
            chosenSection = index;
        };
        bar.observe = [this](QObject *, std::function<void()> changed) { barChanged = std::move(changed); };
        ports.sections = bar;
        ports.timers = timers;
        view = std::make_unique<StoreReleaseView>(context, c, defaults, ports);
        view->toolbarContent();
        view->resize(1280, 800);
        view->show();
        return *view;
    }
    void withApps(const QJsonArray &apps) { fake.api().lists.insert(QStringLiteral("/v1/apps"), apps); }
    // Opened and taking the keys, as the window the user works in; null where it never came.
    StoreReleaseView *openActive(StoreReleaseController &c) {
        StoreReleaseView &page = open(c);
        page.activateWindow();
        return QTest::qWaitForWindowActive(&page) ? &page : nullptr;
    }
};

QJsonObject appResource(const QString &id, const QString &name) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("apps")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("attributes"),
                        QJsonObject{{QStringLiteral("name"), name},
                                    {QStringLiteral("bundleId"), QStringLiteral("com.example.") + id},
                                    {QStringLiteral("primaryLocale"), QStringLiteral("ko")}}}};
}
// The App Store page with its two screenshots swapped, the plan opened from its button by the
// keys; what the plan says of the swap.
struct ReorderPlanRig : PageRig {
    StoreReleaseView *page = nullptr;
    static QString reorderSaid() {
        return QStringLiteral("스크린샷 · %1, 순서 변경, 2장 → 2장, 적용 후 순서: 01 two.png, 02 one.png")
            .arg(StoreDisplayType::lookup(QStringLiteral("APP_IPHONE_67")).title);
    }
    // The plan once shown and built, with the keys inside it; null where it did not come.
    StorePlanPopover *openPlan() {
        StoreReleaseController &c = started();
        page = openActive(c);
        if (!page) return nullptr;
        c.shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
                              QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"));
        page->planButton()->setFocus(Qt::TabFocusReason);
        if (!TestSupport::waitUntil([&] { return page->planButton()->hasFocus(); })) return nullptr;
        QTest::keyClick(page->planButton(), Qt::Key_Space);
        const bool inside = TestSupport::waitUntil([&] {
            const QWidget *focus = QApplication::focusWidget();
            return page->planPopover() && focus && page->planPopover()->isAncestorOf(focus);
        });
        if (!inside) return page->planPopover();
        const auto *panel = static_cast<StorePlanPanel *>(page->planPopover()->panel());
        return TestSupport::waitUntil([&] { return panel->isSettled() && panel->list(); }) ? page->planPopover() : nullptr;
    }
};
} // namespace

TEST(StoreReleaseView, withoutAnyKeyOnlyTheKeyNoticeShowsAndItsButtonOpensTheKeyPage) {
    PageRig rig;
    AppleConnectStore::saveKeySets({}, rig.defaults);
    StoreReleaseController &c = rig.make();
    c.start();
    StoreReleaseView &view = rig.open(c);
    EXPECT_TRUE(view.keyNotice()->isVisible());
    EXPECT_FALSE(view.mainColumn()->isVisible());
    for (VeskFilledButton *button : view.keyNotice()->findChildren<VeskFilledButton *>()) button->click();
    EXPECT_EQ(rig.keyPages, 1);
}

// What the content area shows for the apps and versions the key sees.
TEST(StoreReleaseView, headerAndContentFollowTheKeysAppsAndVersions) {
    struct Case {
        const char *name;
        QJsonArray apps;
        bool noVersions;
        StoreReleaseView::Content content;
        QString appLabel;
        bool highlighted;
    };
    const QList<Case> cases{
        {"no apps", {}, false, StoreReleaseView::Content::noApps, QStringLiteral("앱 고르기"), false},
        {"two apps, none chosen",
         {appResource(QStringLiteral("A1"), QStringLiteral("앱")), appResource(QStringLiteral("A2"), QStringLiteral("둘째"))},
         false, StoreReleaseView::Content::appPicker, QStringLiteral("앱 고르기"), true},
        {"one app without versions", {appResource(QStringLiteral("A1"), QStringLiteral("앱"))}, true,
         StoreReleaseView::Content::section, QStringLiteral("앱"), false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        PageRig rig;
        rig.withApps(test.apps);
        if (test.noVersions) rig.fake.api().lists.insert(QStringLiteral("/v1/apps/A1/appStoreVersions"), QJsonArray{});
        StoreReleaseController &c = rig.make();
        c.start();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.listing().isLoadingApps() && !c.listing().isLoading(); }));
        StoreReleaseView &view = rig.open(c);
        EXPECT_EQ(view.content(), test.content);
        EXPECT_EQ(view.appName()->text(), test.appLabel);
        EXPECT_EQ(view.appMenu()->isHighlighted(), test.highlighted);
        if (test.content == StoreReleaseView::Content::appPicker) {
            ASSERT_EQ(view.appPicker()->cards().size(), 2);
            EXPECT_EQ(view.appPicker()->subtitle()->text(),
                      QStringLiteral("이 API 키로 볼 수 있는 앱 2개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다."));
        }
        if (test.noVersions) {
            // The home page without a listing: only the next step, which offers a new version.
            auto *home = qobject_cast<StoreHomeSection *>(view.currentSection());
            ASSERT_NE(home, nullptr);
            EXPECT_FALSE(home->versionCard()->isVisible());
            EXPECT_TRUE(home->nextButton()->isVisible());
            EXPECT_FALSE(view.reloadButton()->isEnabled());
            // Its button asks the page, which opens the sheet.
            home->nextButton()->click();
            ASSERT_NE(view.newVersionSheet(), nullptr);
            view.newVersionSheet()->reject();
        }
    }
}

TEST(StoreReleaseView, thePlanButtonCountsStoreChangesAndTheDiscardButtonFollowsTheDraft) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    EXPECT_EQ(view.pendingChangeCount(), 0);
    EXPECT_NE(qobject_cast<VeskOutlineButton *>(view.planButton()), nullptr);
    EXPECT_EQ(view.planButton()->text(), QStringLiteral("변경 없음"));
    EXPECT_FALSE(view.discardButton()->isVisible());

    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    c.drafts().setNotes(QStringLiteral("new notes"));
    ASSERT_EQ(view.pendingChangeCount(), c.drafts().plan()->count());
    EXPECT_GE(view.pendingChangeCount(), 2);
    EXPECT_NE(qobject_cast<VeskFilledButton *>(view.planButton()), nullptr);
    EXPECT_TRUE(view.planButton()->isVisible());
    EXPECT_EQ(view.planButton()->text(), QStringLiteral("적용할 변경 %1").arg(view.pendingChangeCount()));
    EXPECT_TRUE(view.discardButton()->isVisible());

    // Discarding asks first; "모두 취소" brings the listing's values back.
    view.discardButton()->click();
    ASSERT_NE(view.openDialog(), nullptr);
    EXPECT_EQ(view.openDialog()->defaultButton(), nullptr);
    view.openDialog()->otherButtons().last()->click();
    EXPECT_EQ(view.pendingChangeCount(), 0);
    EXPECT_FALSE(view.discardButton()->isVisible());
    EXPECT_EQ(view.planButton()->text(), QStringLiteral("변경 없음"));
}

// The plan's button changes shape as changes come and go (an apply or a discard ends them): the
// keys stay on it, both ways, rather than passing to whatever follows it in the window.
TEST(StoreReleaseView, theKeysStayOnThePlanButtonWhenItChangesShape) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.planButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view.planButton()->hasFocus());

    c.drafts().setNotes(QStringLiteral("new notes"));
    ASSERT_NE(qobject_cast<VeskFilledButton *>(view.planButton()), nullptr);
    EXPECT_TRUE(view.planButton()->hasFocus());

    c.drafts().discardChanges();
    ASSERT_NE(qobject_cast<VeskOutlineButton *>(view.planButton()), nullptr);
    EXPECT_TRUE(view.planButton()->hasFocus());
}

// Ctrl+S, named on the plan button, opens the plan as the button does, whichever shape the
// button has and wherever on the page the keys are. The count's button put its text's mnemonic
// in place of the key with each new count, and the key did nothing.
TEST(StoreReleaseView, ctrlSOpensThePlanWhateverTheButtonSays) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView *view = rig.openActive(c);
    ASSERT_NE(view, nullptr);
    const auto opensWithCtrlS = [&](QWidget *from) {
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_S, Qt::ControlModifier);
        // A button's own shortcut clicks it a moment later, as a press shown.
        return TestSupport::waitUntil([&] { return view->planPopover() != nullptr; }, 3000);
    };
    const auto closePlan = [&] {
        QPointer<StorePlanPopover> popover = view->planPopover();
        popover->close();
        return TestSupport::waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return popover.isNull();
        });
    };

    c.drafts().setNotes(QStringLiteral("new notes"));
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    ASSERT_NE(qobject_cast<VeskFilledButton *>(view->planButton()), nullptr);
    ASSERT_EQ(view->planButton()->text(), QStringLiteral("적용할 변경 2"));
    EXPECT_TRUE(opensWithCtrlS(view->planButton()));
    ASSERT_TRUE(!view->planPopover() || closePlan());
    EXPECT_TRUE(opensWithCtrlS(view->discardButton()));
    ASSERT_TRUE(!view->planPopover() || closePlan());

    c.drafts().discardChanges();
    ASSERT_NE(qobject_cast<VeskOutlineButton *>(view->planButton()), nullptr);
    EXPECT_TRUE(opensWithCtrlS(view->planButton()));
}

// The plan opens as a dialog named by its title, found under its button, with the keys inside
// it; when it closes they are on the button again. A change of the screenshots, which the plan
// shows only as pictures, is an item that tells it in words, and so does its revert. The plan
// was an unnamed frame with nothing focused, and a screen reader heard nothing of a reorder.
TEST(StoreReleaseView, thePlanIsANamedDialogThatTakesTheKeysAndTellsAReorderInWords) {
    ReorderPlanRig rig;
    QPointer<StorePlanPopover> popover = rig.openPlan();
    ASSERT_NE(popover, nullptr);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(popover);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("적용할 변경"));
    const QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && popover->isAncestorOf(focus)) << "the keys are not in the plan";

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(static_cast<StorePlanPanel *>(popover->panel())->list());
    ASSERT_NE(list, nullptr);
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *item = list->child(i); item && item->role() == QAccessible::ListItem)
            items << item->text(QAccessible::Name);
    EXPECT_TRUE(items.contains(ReorderPlanRig::reorderSaid())) << items.join(QLatin1Char('\n')).toStdString();
    bool revertTells = false;
    for (QAbstractButton *button : popover->findChildren<QAbstractButton *>())
        revertTells = revertTells || button->accessibleDescription() == ReorderPlanRig::reorderSaid();
    EXPECT_TRUE(revertTells);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popover.isNull();
    }));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return rig.page->planButton()->hasFocus(); }));
}

// The same over Qt's own AT-SPI bridge, where Qt leaves popups out of the program's tree: a
// screen reader finds the plan under its button, focused, and each planned change as an item
// that says it.
TEST(StoreReleaseView, aScreenReaderFindsThePlanFocusedUnderItsButtonAndHearsTheReorder) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    ReorderPlanRig rig;
    const StorePlanPopover *popover = rig.openPlan();
    ASSERT_NE(popover, nullptr);
    const QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && popover->isAncestorOf(focus)) << "the keys are not in the plan";

    const AtSpiSession::Element tree = AtSpiSession::tree();
    const AtSpiSession::Element *dialog = tree.find([](const AtSpiSession::Element &e) {
        return e.role == QStringLiteral("dialog") && e.name == QStringLiteral("적용할 변경");
    });
    ASSERT_NE(dialog, nullptr) << "the plan is not in the tree";
    EXPECT_NE(dialog->find([](const AtSpiSession::Element &e) { return e.has(QStringLiteral("focused")); }), nullptr);
    EXPECT_NE(dialog->find([&](const AtSpiSession::Element &e) {
        return e.role == QStringLiteral("list item") && e.name == ReorderPlanRig::reorderSaid();
    }), nullptr);
}

// While an action runs nothing may start or undo a change, change the app or key, or reload; a
// discard confirmed meanwhile leaves the draft alone.
TEST(StoreReleaseView, whileAnActionRunsTheControlsThatChangeThingsWait) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    rig.settle(c);
    c.drafts().setNotes(QStringLiteral("new notes"));
    StoreReleaseView &view = rig.open(c);
    view.confirmDiscardAll();
    QPointer<VeskDialog> dialog = view.openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(view.reloadButton()->isEnabled());
    EXPECT_TRUE(view.discardButton()->isEnabled());

    // The attach starts at once and waits for App Store Connect; nothing below returns to the
    // event loop before the checks.
    const StoreBuild build = c.listing().snapshot()->builds.first();
    c.publishing().attachBuild(build);
    ASSERT_FALSE(c.status().busyAction().isEmpty());
    EXPECT_FALSE(view.appMenu()->isEnabled());
    EXPECT_FALSE(view.keyMenuButton()->isEnabled());
    EXPECT_FALSE(view.reloadButton()->isEnabled());
    EXPECT_FALSE(view.discardButton()->isEnabled());
    ASSERT_TRUE(view.banners()->isVisible());
    dialog->otherButtons().last()->click();
    ASSERT_TRUE(c.drafts().currentDraft()->editedNotes.has_value());

    rig.settle(c);
    EXPECT_TRUE(view.reloadButton()->isEnabled());
    EXPECT_TRUE(view.discardButton()->isEnabled());
    EXPECT_TRUE(view.keyMenuButton()->isEnabled());
}

// While a write runs, every control that would change the app, the version or the key waits and
// names the write it waits for, so its outcome lands on what it began for; all of them come back
// once the write has ended.
TEST(StoreReleaseView, thePickersOfTheAppTheVersionAndTheKeyWaitWhileAWriteRunsAndSayWhy) {
    PageRig rig;
    HeldAnswers held;
    rig.adjustAPI = [&](StoreConnectAPI &api) { api.attachBuild = held.hold(api.attachBuild); };
    QJsonObject mac = rig.fake.version;
    mac.insert(QStringLiteral("id"), QStringLiteral("V2"));
    QJsonObject attributes = mac.value(QLatin1String("attributes")).toObject();
    attributes.insert(QStringLiteral("platform"), QStringLiteral("MAC_OS"));
    attributes.insert(QStringLiteral("appStoreState"), QStringLiteral("READY_FOR_SALE"));
    mac.insert(QStringLiteral("attributes"), attributes);
    rig.fake.api().lists.insert(QStringLiteral("/v1/apps/A1/appStoreVersions"), QJsonArray{rig.fake.version, mac});
    rig.withApps({rig.fake.app, appResource(QStringLiteral("A2"), QStringLiteral("둘째"))});
    rig.defaults.setString(StoreReleaseSettings::selectedAppID, QStringLiteral("A1"));
    StoreReleaseController &c = rig.started();
    rig.settle(c);
    ASSERT_EQ(c.listing().selectedVersionID(), QStringLiteral("V1"));
    StoreReleaseView &view = rig.open(c);
    auto *versions = view.findChild<StoreVersionMenu *>();
    ASSERT_NE(versions, nullptr);
    c.navigation().setSection(StoreReleaseNavigation::Section::screenshots);
    StoreImagesPage *shots = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (shots = view.findChild<StoreImagesPage *>()) != nullptr; }));
    const QList<QWidget *> pickers{view.appMenu(), view.keyMenuButton(), versions->label(),
                                   StoreScreenshotsSource::of(*shots).platformTabs()};
    const auto states = [&] {
        QList<bool> enabled;
        for (const QWidget *picker : pickers)
            enabled << picker->isEnabled();
        return enabled;
    };
    const QStringList tips = [&] {
        QStringList texts;
        for (const QWidget *picker : pickers)
            texts << picker->toolTip();
        return texts;
    }();
    ASSERT_EQ(states(), QList<bool>(pickers.size(), true));

    QCoro::Task<void> attaching = c.publishing().attachBuild(c.listing().snapshot()->builds.first());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
    const QString reason = c.busyGate()->refusal();
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_EQ(states(), QList<bool>(pickers.size(), false));
    for (const QWidget *picker : pickers)
        EXPECT_EQ(picker->toolTip(), reason.toHtmlEscaped()) << picker->metaObject()->className();

    held.release();
    SyncWait::run(std::move(attaching));
    rig.settle(c);
    EXPECT_EQ(states(), QList<bool>(pickers.size(), true));
    for (qsizetype i = 0; i < pickers.size(); ++i)
        EXPECT_EQ(pickers.at(i)->toolTip(), tips.at(i));
}

// Each section asks the page that built it, by a signal of its own.
TEST(StoreReleaseView, actionRequestsOpenTheirConfirmationsAndReleasingIsNeverTheReturnDefault) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    c.navigation().setSection(StoreReleaseNavigation::Section::submit);
    auto *submit = qobject_cast<StoreSubmitSection *>(view.currentSection());
    ASSERT_NE(submit, nullptr);
    c.navigation().setSection(StoreReleaseNavigation::Section::home);
    auto *home = qobject_cast<StoreHomeSection *>(view.currentSection());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(view.openDialog(), nullptr);
    EXPECT_EQ(view.planPopover(), nullptr);

    emit submit->actionRequested(StoreReleaseAction::submit);
    ASSERT_NE(view.openDialog(), nullptr);
    EXPECT_EQ(view.submitActionTitle(), QStringLiteral("심사에 제출"));
    EXPECT_TRUE(view.submitMessage().startsWith(QStringLiteral("하루노트 2.0 · 빌드 ")));
    EXPECT_TRUE(view.submitMessage().contains(QStringLiteral("· 2개 언어 · 스크린샷 2장.")));
    EXPECT_NE(view.openDialog()->defaultButton(), nullptr);
    view.openDialog()->cancelButton()->click();

    emit submit->actionRequested(StoreReleaseAction::release);
    ASSERT_NE(view.openDialog(), nullptr);
    EXPECT_EQ(view.releaseMessage(), QStringLiteral("하루노트 2.0 을 바로 판매합니다. 되돌릴 수 없습니다."));
    EXPECT_EQ(view.openDialog()->defaultButton(), nullptr);
    view.openDialog()->cancelButton()->click();

    emit home->actionRequested(StoreReleaseAction::newVersion);
    ASSERT_NE(view.newVersionSheet(), nullptr);
    view.newVersionSheet()->reject();

    // The plan opens even with nothing to apply; the panel's own requests close it and the
    // discard request opens the confirmation once the popover is gone.
    emit home->actionRequested(StoreReleaseAction::tray);
    QPointer<StorePlanPopover> popover = view.planPopover();
    ASSERT_NE(popover, nullptr);
    emit StoreReleasePlan::of(*static_cast<StorePlanPanel *>(popover->panel())).discardAllRequested();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return popover.isNull(); }));
    EXPECT_EQ(view.openDialog(), nullptr);
    rig.timers->advance(std::chrono::milliseconds(250));
    ASSERT_NE(view.openDialog(), nullptr);
}

TEST(StoreReleaseView, theSectionFollowsTheControllerAndTheWindowsBar) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    // The window hears of a section change before the bar does and tells the page its
    // navigation changed while the bar still shows the old choice.
    QObject::connect(&c.navigation(), &StoreReleaseNavigation::sectionChanged, [&rig] {
        if (rig.barChanged) rig.barChanged();
    });
    StoreReleaseView &view = rig.open(c);
    EXPECT_NE(qobject_cast<StoreHomeSection *>(view.currentSection()), nullptr);
    EXPECT_FALSE(view.headerProgress()->isVisible());

    c.navigation().setSection(StoreReleaseNavigation::Section::submit);
    EXPECT_NE(qobject_cast<StoreSubmitSection *>(view.currentSection()), nullptr);
    EXPECT_EQ(rig.shownSection, 3);
    EXPECT_TRUE(view.headerProgress()->isVisible());
    EXPECT_TRUE(view.headerProgress()->isCompact());

    rig.chosenSection = 5;
    rig.barChanged();
    EXPECT_EQ(c.navigation().section(), StoreReleaseNavigation::Section::reviews);
    EXPECT_NE(qobject_cast<StoreReviewsSection *>(view.currentSection()), nullptr);

    // The section bar's dots: text and notes edits, nothing else.
    c.drafts().setNotes(QStringLiteral("new notes"));
    const QList<VeskSubMenuBar::Item> items = StoreSectionBar::items(c.parts());
    ASSERT_EQ(items.size(), 6);
    QList<bool> dots;
    for (const VeskSubMenuBar::Item &item : items) dots << item.showsDot;
    EXPECT_EQ(dots, (QList<bool>{false, false, false, true, false, false}));
}

// A section chosen in the bar (Alt+3 for the screenshots) takes the keys onto its first named
// control, wherever they were before: from the section that hid with them and from the page's
// header alike. The keys stayed behind and a screen reader heard no focus at all.
TEST(StoreReleaseView, aSectionChosenInTheBarTakesTheKeys) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView *view = rig.openActive(c);
    ASSERT_NE(view, nullptr);
    const auto choose = [&](StoreReleaseNavigation::Section section) {
        rig.chosenSection = int(StoreReleaseNavigation::allSections().indexOf(section));
        rig.barChanged();
        return c.navigation().section() == section;
    };
    const auto keysOnANamedControlOf = [&](QWidget *section) {
        return TestSupport::waitUntil([&] {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || !section || !section->isAncestorOf(focus)) return false;
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(focus);
            return reader && !reader->text(QAccessible::Name).isEmpty();
        });
    };
    ASSERT_TRUE(choose(StoreReleaseNavigation::Section::text));
    ASSERT_TRUE(keysOnANamedControlOf(view->currentSection()));

    ASSERT_TRUE(choose(StoreReleaseNavigation::Section::screenshots));
    EXPECT_NE(view->findChild<StoreImagesPage *>(), nullptr);
    EXPECT_TRUE(keysOnANamedControlOf(view->currentSection()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");

    view->planButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(choose(StoreReleaseNavigation::Section::submit));
    EXPECT_TRUE(keysOnANamedControlOf(view->currentSection()));
}

TEST(StoreReleaseView, theToastClearsAfterItsTime) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    c.publishing().recordRejectionNote(QStringLiteral("Guideline 2.1"));
    ASSERT_EQ(c.status().toastMessage(), QStringLiteral("이력에 남겼습니다."));
    EXPECT_TRUE(view.banners()->isVisible());
    rig.timers->advance(std::chrono::milliseconds(2499));
    EXPECT_FALSE(c.status().toastMessage().isEmpty());
    rig.timers->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(c.status().toastMessage().isEmpty());
    EXPECT_FALSE(view.banners()->isVisible());
}

TEST(StoreReleaseView, theTestFlightToastShowsAndClearsAfterItsTime) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    view.testFlight().setToastMessage(QStringLiteral("「QA」 그룹을 만들었습니다"));
    ASSERT_TRUE(view.banners()->isVisible());
    view.testFlight().setToastMessage(QStringLiteral("공개 링크를 복사했습니다"));
    EXPECT_TRUE(view.banners()->isVisible());
    // A toast that replaces another on the shown strip gets its full height, not the margins'.
    const QList<ToastView *> toasts = view.banners()->findChildren<ToastView *>();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first()->isVisible());
    EXPECT_TRUE(view.banners()->rect().contains(toasts.first()->geometry()));
    EXPECT_GE(toasts.first()->height(), toasts.first()->sizeHint().height());
    rig.timers->advance(std::chrono::milliseconds(2499));
    EXPECT_TRUE(view.banners()->isVisible());
    rig.timers->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(view.banners()->isVisible());
    rig.timers->advance(std::chrono::milliseconds(5000));
    EXPECT_FALSE(view.banners()->isVisible());
    // The same message again, as when the link is copied twice, shows again.
    view.testFlight().setToastMessage(QStringLiteral("공개 링크를 복사했습니다"));
    EXPECT_TRUE(view.banners()->isVisible());
}

TEST(StoreReleaseView, theNewVersionSheetChecksWhatIsTypedAndWaitsForTheVersionInFlight) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreNewVersionSheet sheet(c.parts());
    sheet.show();
    EXPECT_EQ(sheet.versionField()->placeholderText(), QStringLiteral("2.0.1"));
    EXPECT_EQ(sheet.versionToCreate(), QStringLiteral("2.0.1"));
    // 2.0 is still being prepared, so no new version can be made yet.
    EXPECT_TRUE(sheet.blockedNotice()->isVisible());
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    struct Case {
        QString typed;
        QString error;
    };
    for (const Case &test : {Case{QStringLiteral("v2.1"), QStringLiteral("숫자와 점으로 쓰세요 (예: 2.0.1).")},
                             Case{QStringLiteral("1.9.9"), QStringLiteral("2.0 보다 높아야 합니다.")},
                             Case{QStringLiteral(" 2.1.0 "), QString()}}) {
        sheet.versionField()->setText(test.typed);
        EXPECT_EQ(sheet.errorLabel()->text(), test.error) << test.typed.toStdString();
        EXPECT_EQ(sheet.errorLabel()->isVisible(), !test.error.isEmpty());
    }
    EXPECT_EQ(sheet.versionToCreate(), QStringLiteral(" 2.1.0 "));
}

TEST(StoreReleaseView, theReviewNotesEditorWritesTheDraftAndKeepsItsWidget) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreSubmitSection section(c.parts());
    section.resize(1280, 800);
    section.show();
    QPlainTextEdit *editor = section.notesEditor();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("old notes"));
    EXPECT_EQ(section.notesCounter()->text(), QStringLiteral("9 / 4000"));
    editor->setPlainText(QStringLiteral("새 노트"));
    EXPECT_EQ(c.drafts().currentDraft()->editedNotes, QStringLiteral("새 노트"));
    EXPECT_EQ(section.notesEditor(), editor);
    EXPECT_EQ(section.notesCounter()->text(), QStringLiteral("4 / 4000"));
    // The listing's own notes typed back are no edit.
    editor->setPlainText(QStringLiteral("old notes"));
    EXPECT_FALSE(c.drafts().currentDraft()->editedNotes.has_value());
    // A note for the activity needs more than blanks.
    section.rejectionEditor()->setPlainText(QStringLiteral("  \n "));
    EXPECT_FALSE(section.recordButton()->isEnabled());
    section.rejectionEditor()->setPlainText(QStringLiteral("Guideline 2.1"));
    section.recordButton()->click();
    EXPECT_TRUE(section.rejectionEditor()->toPlainText().isEmpty());
    EXPECT_EQ(c.history().appHistory().first().kind, StoreHistoryEntry::Kind::rejectionNote);
}

TEST(StoreProgressBar, marksTheStepsBehindAndTheOneAVersionIsAt) {
    using K = StoreVersionState::Kind;
    struct Case {
        K state;
        int done;
        int current; // -1: none
    };
    for (const Case &test : {Case{K::prepareForSubmission, 0, 0}, Case{K::waitingForReview, 1, 1},
                             Case{K::inReview, 2, 2}, Case{K::processingForDistribution, 3, 3},
                             Case{K::readyForDistribution, 5, -1}, Case{K::rejected, 0, 0},
                             Case{K::removedFromSale, 0, 0}}) {
        const QList<StoreProgressBar::Step> steps = StoreProgressBar::steps(StoreVersionState::known(test.state));
        ASSERT_EQ(steps.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(steps[i].done, i < test.done) << int(test.state) << " " << i;
            EXPECT_EQ(steps[i].current, i == test.current) << int(test.state) << " " << i;
        }
    }
}

namespace {
class StoreReleaseHeader : public KitSettingsTest {};

// Where the header's review progress stands: beside the app menu on its line, or under it; and
// what a user would see as broken about it (cut, squeezed, past its row, over another control).
struct ProgressPlace {
    bool beside = false;
    QStringList faults;
};

ProgressPlace progressPlace(StoreReleaseView &view) {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const StoreProgressBar *progress = view.headerProgress();
    const QWidget *row = progress->parentWidget();
    const auto inView = [&view](const QWidget *widget) { return QRect(widget->mapTo(&view, QPoint()), widget->size()); };
    const QRect bar = inView(progress);
    ProgressPlace place;
    place.beside = bar.top() < inView(view.appMenu()).bottom();
    if (progress->width() < progress->minimumSizeHint().width())
        place.faults << QStringLiteral("%1 px wide of %2").arg(progress->width()).arg(progress->minimumSizeHint().width());
    if (progress->height() < progress->heightForWidth(progress->width()))
        place.faults << QStringLiteral("%1 px high of %2").arg(progress->height()).arg(progress->heightForWidth(progress->width()));
    if (!row->rect().contains(progress->geometry()) || row->height() < row->heightForWidth(row->width()) ||
        inView(row).right() >= view.width())
        place.faults << QStringLiteral("past its row");
    for (const QWidget *other : {static_cast<const QWidget *>(view.appMenu()), static_cast<const QWidget *>(view.planButton()),
                                 static_cast<const QWidget *>(view.keyMenuButton()),
                                 static_cast<const QWidget *>(view.checkIndicator())})
        if (other->isVisible() && inView(other).intersects(bar))
            place.faults << QStringLiteral("over %1").arg(QString::fromLatin1(other->metaObject()->className()));
    return place;
}
} // namespace

// The review progress stands between the app menu and the buttons where the header's line has
// room for all of them whole, and takes a line of its own under them where not. One width gives
// one arrangement whichever way the window came to it, and a text-size change measures afresh.
TEST_F(StoreReleaseHeader, theProgressGoesUnderTheOtherControlsWhereTheLineHasNoRoomAndComesBackWhereItHas) {
    struct Case {
        const char *catalogue;
        double scale;
        bool besideAt1280;
    };
    for (const Case &test : {Case{"", 1.0, true}, Case{"", 1.5, true}, Case{"dovenrik_es", 1.0, true},
                             Case{"dovenrik_es", 1.5, false}}) {
        SCOPED_TRACE(std::string(test.catalogue) + " " + std::to_string(test.scale));
        const ScopedCatalogue language(test.catalogue);
        ASSERT_TRUE(language.holds(test.catalogue));
        defaults().setNumber(VeskSettings::textScaleKey, test.scale);
        PageRig rig;
        StoreReleaseController &c = rig.started();
        StoreReleaseView &view = rig.open(c);
        c.navigation().setSection(StoreReleaseNavigation::Section::submit);
        // A change waits: the discard button and the filled plan button with its count show.
        c.drafts().setNotes(QStringLiteral("new notes"));
        ASSERT_TRUE(view.headerProgress()->isVisible());
        ASSERT_TRUE(view.discardButton()->isVisible());
        ProgressPlace place = progressPlace(view);
        EXPECT_EQ(place.beside, test.besideAt1280);
        EXPECT_TRUE(place.faults.isEmpty()) << place.faults.join(QStringLiteral("; ")).toStdString();

        // Narrowed step by step and widened again: the same place at each width on both ways,
        // beside at the widest and never back beside once under on the way down.
        QList<int> widths;
        for (int width = 1700; width >= 1000; width -= 50) widths << width;
        QMap<int, bool> down;
        bool wentUnder = false;
        for (int width : widths) {
            view.resize(width, 800);
            place = progressPlace(view);
            down.insert(view.width(), place.beside);
            EXPECT_TRUE(place.faults.isEmpty()) << view.width() << ": " << place.faults.join(QStringLiteral("; ")).toStdString();
            EXPECT_FALSE(wentUnder && place.beside) << view.width();
            wentUnder = wentUnder || !place.beside;
        }
        EXPECT_TRUE(down.last()) << "beside at the widest";
        std::reverse(widths.begin(), widths.end());
        for (int width : widths) {
            view.resize(width, 800);
            place = progressPlace(view);
            EXPECT_EQ(place.beside, down.value(view.width())) << view.width();
            EXPECT_TRUE(place.faults.isEmpty()) << view.width() << ": " << place.faults.join(QStringLiteral("; ")).toStdString();
        }
    }

    // Changed live: Spanish at 100 % keeps it beside at 1280, at 150 % it goes under, and back.
    const ScopedCatalogue spanish("dovenrik_es");
    defaults().setNumber(VeskSettings::textScaleKey, 1.0);
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    c.navigation().setSection(StoreReleaseNavigation::Section::submit);
    c.drafts().setNotes(QStringLiteral("new notes"));
    EXPECT_TRUE(progressPlace(view).beside);
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !progressPlace(view).beside; }));
    EXPECT_TRUE(progressPlace(view).faults.isEmpty()) << progressPlace(view).faults.join(QStringLiteral("; ")).toStdString();
    defaults().setNumber(VeskSettings::textScaleKey, 1.0);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return progressPlace(view).beside; }));
    EXPECT_TRUE(progressPlace(view).faults.isEmpty()) << progressPlace(view).faults.join(QStringLiteral("; ")).toStdString();
}

TEST(StoreReleaseView, theTestFlightControllerFollowsTheAppAndWritesItsActionsIntoTheHistory) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    EXPECT_EQ(view.testFlight().appID(), QStringLiteral("A1"));
    ASSERT_TRUE(view.testFlight().onRecord);
    struct Case {
        std::optional<int> count;
        QString detail;
    };
    for (const Case &test : {Case{std::nullopt, QStringLiteral("12 (2.0)")}, Case{3, QStringLiteral("변경 3개")}}) {
        view.testFlight().onRecord(QStringLiteral("A1"), QStringLiteral("encryption"), QStringLiteral("수출 규정 답변"),
                                   QStringLiteral("12 (2.0)"), test.count);
        const StoreHistoryEntry entry = c.history().appHistory().first();
        EXPECT_EQ(entry.kind, StoreHistoryEntry::Kind::testflight);
        EXPECT_EQ(entry.detail.text(), test.detail);
        ASSERT_TRUE(entry.info.has_value());
        EXPECT_EQ(entry.info->value(QStringLiteral("action")), QStringLiteral("encryption"));
        EXPECT_EQ(entry.info->value(QStringLiteral("subject")), QStringLiteral("12 (2.0)"));
        EXPECT_EQ(entry.info->contains(QStringLiteral("count")), test.count.has_value());
    }
    // An action that ends after a switch of app is recorded for the app it was done for.
    const qsizetype shown = c.history().appHistory().size();
    view.testFlight().onRecord(QStringLiteral("A9"), QStringLiteral("expired"), QStringLiteral("TestFlight 빌드 만료"),
                               QStringLiteral("9 (1.0)"), std::nullopt);
    EXPECT_EQ(c.history().history().first().owner, QStringLiteral("A9"));
    EXPECT_EQ(c.history().appHistory().size(), shown);
}

TEST(StoreReleaseView, aCardOfTheAppPickerOpensThatAppsListing) {
    PageRig rig;
    rig.withApps({appResource(QStringLiteral("A1"), QStringLiteral("앱")), appResource(QStringLiteral("A2"), QStringLiteral("둘째"))});
    StoreReleaseController &c = rig.make();
    c.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.listing().isLoadingApps() && !c.listing().apps().isEmpty(); }));
    StoreReleaseView &view = rig.open(c);
    ASSERT_EQ(view.content(), StoreReleaseView::Content::appPicker);
    // Without a version there is nothing to read again.
    EXPECT_FALSE(view.reloadButton()->isEnabled());
    view.appPicker()->cards().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.listing().hasSnapshot(); }));
    EXPECT_EQ(view.content(), StoreReleaseView::Content::section);
    EXPECT_EQ(view.appName()->text(), QStringLiteral("앱"));
    EXPECT_FALSE(view.appMenu()->isHighlighted());
    EXPECT_NE(qobject_cast<StoreHomeSection *>(view.currentSection()), nullptr);
    rig.settle(c);
    EXPECT_TRUE(view.reloadButton()->isEnabled());
}

// Every app's first read is recorded under the same title: after a switch the home page shows the
// activity of the app now chosen, not the previous app's lines under equal titles.
TEST(StoreReleaseView, theHomeActivityFollowsTheAppChosen) {
    PageRig rig;
    rig.withApps({appResource(QStringLiteral("A1"), QStringLiteral("앱")), appResource(QStringLiteral("A2"), QStringLiteral("둘째"))});
    rig.fake.api().lists.insert(QStringLiteral("/v1/apps/A2/appStoreVersions"), QJsonArray{});
    rig.defaults.setString(StoreReleaseSettings::selectedAppID, QStringLiteral("A1"));
    StoreReleaseController &c = rig.started();
    rig.settle(c);
    ASSERT_EQ(c.history().appHistory().size(), 1);
    c.history().recordHistoryFor(QStringLiteral("A2"), StoreHistoryEntry::Kind::imported,
                                 c.history().appHistory().first().title, QStringLiteral("둘째 앱의 기록"),
                                 std::nullopt);
    StoreReleaseView &view = rig.open(c);
    const auto shownTexts = [&] {
        QStringList texts;
        if (auto *home = qobject_cast<StoreHomeSection *>(view.currentSection()))
            for (const VeskLabel *label : home->findChildren<VeskLabel *>()) texts << label->text();
        return texts;
    };
    const QString firstTitle = c.history().appHistory().first().displayTitle();
    const QString firstDetail = c.history().appHistory().first().displayDetail();
    ASSERT_FALSE(firstDetail.isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownTexts().contains(firstDetail); }));

    SyncWait::run(c.listing().selectApp(QStringLiteral("A2")));
    rig.settle(c);
    ASSERT_EQ(c.history().appHistory().size(), 1);
    ASSERT_EQ(c.history().appHistory().first().displayTitle(), firstTitle);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return shownTexts().contains(QStringLiteral("둘째 앱의 기록")); }));
    EXPECT_FALSE(shownTexts().contains(firstDetail)) << shownTexts().join(QLatin1Char('|')).toStdString();
}

TEST(StoreReleaseView, theAppPickerShowsEachAppsCachedIcon) {
    PageRig rig;
    rig.withApps({appResource(QStringLiteral("A1"), QStringLiteral("앱")), appResource(QStringLiteral("A2"), QStringLiteral("둘째"))});
    {
        // The second app was opened on an earlier day and left its icon in the cache.
        QImage icon(64, 64, QImage::Format_ARGB32);
        icon.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.save(&buffer, "PNG");
        StoreIconCache cache(rig.icons());
        ASSERT_TRUE(cache.update(QStringLiteral("A2"), QStringLiteral("B9"), QStringLiteral("https://example.com/{w}x{h}.png"), png));
    }
    StoreReleaseController &c = rig.make();
    c.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.listing().isLoadingApps() && !c.listing().apps().isEmpty(); }));
    StoreReleaseView &view = rig.open(c);
    ASSERT_EQ(view.content(), StoreReleaseView::Content::appPicker);
    const QList<StoreAppCard *> cards = view.appPicker()->cards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_FALSE(cards.at(0)->showsIcon());
    EXPECT_TRUE(cards.at(1)->showsIcon());
    TestSupport::keepScreenshot(view, QStringLiteral("store-app-picker-icons"));
}

// "&" in a name from App Store Connect or the user's key label is part of the name, not the mark
// of a keyboard shortcut.
TEST(StoreReleaseView, anAmpersandInAnAppOrKeyNameStaysInItsMenu) {
    PageRig rig;
    rig.credentials.label = QStringLiteral("R&D 키");
    AppleConnectStore::saveKeySets({rig.credentials}, rig.defaults);
    rig.withApps({appResource(QStringLiteral("A1"), QStringLiteral("Q&A 도우미")), appResource(QStringLiteral("A2"), QStringLiteral("둘째"))});
    StoreReleaseController &c = rig.make();
    c.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.listing().isLoadingApps() && !c.listing().apps().isEmpty(); }));
    StoreReleaseView &view = rig.open(c);
    const auto shownTexts = [&view] {
        QStringList texts;
        for (QMenu *menu : view.findChildren<QMenu *>())
            for (QAction *action : menu->actions())
                if (!action->isSeparator()) texts << action->iconText();
        return texts;
    };
    Q_EMIT view.appMenu()->menuRequested(QPoint(0, 0));
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Q&A 도우미"))) << shownTexts().join(QLatin1Char('|')).toStdString();
    Q_EMIT view.keyMenuButton()->menu()->aboutToShow();
    const QStringList texts = shownTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString &text) { return text.startsWith(QStringLiteral("R&D 키")); }))
        << texts.join(QLatin1Char('|')).toStdString();
}

// A switch of app goes from the section shown to the loading page and back to it; the home page,
// which is a version-less app's, never shows in between.
TEST(StoreReleaseView, anAppSwitchNeverShowsTheHomePageInBetween) {
    PageRig rig;
    rig.withApps({appResource(QStringLiteral("A1"), QStringLiteral("앱")), appResource(QStringLiteral("A2"), QStringLiteral("둘째"))});
    rig.fake.api().lists.insert(QStringLiteral("/v1/apps/A2/appStoreVersions"), QJsonArray{rig.fake.version});
    rig.defaults.setString(StoreReleaseSettings::selectedAppID, QStringLiteral("A1"));
    StoreReleaseController &c = rig.started();
    rig.settle(c);
    c.navigation().setSection(StoreReleaseNavigation::Section::submit);
    StoreReleaseView &view = rig.open(c);
    ASSERT_NE(qobject_cast<StoreSubmitSection *>(view.currentSection()), nullptr);
    QStringList seen;
    QObject::connect(&c.listing(), &StoreReleaseListing::snapshotChanged, &view, [&] {
        QWidget *section = view.currentSection();
        seen << (qobject_cast<StoreHomeSection *>(section) ? QStringLiteral("home")
                 : section                                 ? QStringLiteral("section")
                                                           : QStringLiteral("loading"));
    });
    rig.fake.app = appResource(QStringLiteral("A2"), QStringLiteral("둘째"));
    SyncWait::run(c.listing().selectApp(QStringLiteral("A2")));
    rig.settle(c);
    EXPECT_FALSE(seen.contains(QStringLiteral("home"))) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(seen.value(0), QStringLiteral("loading"));
    EXPECT_NE(qobject_cast<StoreSubmitSection *>(view.currentSection()), nullptr);
    EXPECT_EQ(c.listing().snapshot()->app.id, QStringLiteral("A2"));
}

// The home page waits behind another section without redrawing, and shows what changed meanwhile
// when it comes back; a changed promotional text is set in its line, which stays.
TEST(StoreReleaseView, theHomePageShowsWhatChangedWhileItWasHidden) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    rig.settle(c);
    StoreReleaseView &view = rig.open(c);
    auto *home = qobject_cast<StoreHomeSection *>(view.currentSection());
    ASSERT_NE(home, nullptr);
    const auto labelWith = [&](const QString &text) -> VeskLabel * {
        for (VeskLabel *label : home->findChildren<VeskLabel *>())
            if (label->text() == text) return label;
        return nullptr;
    };
    c.drafts().setText(QStringLiteral("첫 홍보 문구"), QStringLiteral("ko"), StoreField::promotionalText);
    VeskLabel *line = labelWith(QStringLiteral("첫 홍보 문구"));
    ASSERT_NE(line, nullptr);

    c.navigation().setSection(StoreReleaseNavigation::Section::submit);
    ASSERT_FALSE(home->isVisible());
    c.drafts().setText(QStringLiteral("바뀐 홍보 문구"), QStringLiteral("ko"), StoreField::promotionalText);
    EXPECT_EQ(line->text(), QStringLiteral("첫 홍보 문구")) << "a hidden home page is not redrawn";

    c.navigation().setSection(StoreReleaseNavigation::Section::home);
    EXPECT_EQ(view.currentSection(), home);
    EXPECT_EQ(labelWith(QStringLiteral("바뀐 홍보 문구")), line);
    EXPECT_EQ(labelWith(QStringLiteral("첫 홍보 문구")), nullptr);
}

// An apply that waits for pictures being fitted, then uploads them: the page shows that one
// write in one banner, with the upload's count once it counts, and the pictures' fit where they
// will land with how far it has come.
TEST(StoreReleaseView, anApplyWaitingForAFitAndItsUploadShowOneBanner) {
    PageRig rig;
    HeldAnswers held;
    rig.adjustAPI = [&](StoreConnectAPI &api) { api.uploadScreenshot = held.hold(api.uploadScreenshot); };
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    c.navigation().setSection(StoreReleaseNavigation::Section::screenshots);
    const QString set = QStringLiteral("APP_IPHONE_67");
    // A reversed set: the plan sends it, so the apply waits for what is fitted into it.
    c.shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
                          QStringLiteral("ko"), set);
    const QString folder = rig.dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    QStringList pictures;
    for (int i = 0; i < 3; ++i) {
        QImage picture(2580, 5592, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        pictures << QDir(folder).filePath(QStringLiteral("big%1.png").arg(i));
        ASSERT_TRUE(picture.save(pictures.last(), "PNG"));
    }
    const auto banners = [&] {
        QStringList titles;
        for (const ProgressToastView *banner : view.findChildren<ProgressToastView *>())
            if (banner->isVisible()) titles << banner->title();
        return titles;
    };
    auto *page = qobject_cast<StoreImagesPage *>(view.currentSection());
    ASSERT_NE(page, nullptr);
    QCoro::Task<void> fitting = c.shots().addShotFiles(pictures, QStringLiteral("ko"), set, false);
    QCoro::Task<void> applying = c.publishing().apply();
    ASSERT_EQ(c.status().busyAction(), QStringLiteral("스크린샷을 맞추는 중입니다. 끝나면 적용합니다…"));
    EXPECT_EQ(banners(), QStringList{c.status().busyAction()});
    ASSERT_FALSE(page->noticeTexts().isEmpty());
    EXPECT_TRUE(page->noticeTexts().first().startsWith(QStringLiteral("그림 3장을 규격에 맞추는 중입니다 (")))
        << page->noticeTexts().first().toStdString();
    EXPECT_FALSE(page->canAdd()) << "a second drop would only be refused";

    ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }, 30000));
    ASSERT_TRUE(c.status().uploadProgress().has_value());
    EXPECT_EQ(banners(), QStringList{QStringLiteral("적용하는 중…")});
    const QList<ProgressToastView *> shown = view.findChildren<ProgressToastView *>();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const ProgressToastView *banner) { return banner->isVisible(); }), 1);
    // Every upload let through as it comes, until the apply is over.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        held.release();
        return c.status().busyAction().isEmpty();
    }, 60000));
    SyncWait::run(std::move(fitting));
    SyncWait::run(std::move(applying));
    EXPECT_TRUE(banners().isEmpty());
}

// What the page tells in passing is said as it comes, wherever the focus is: its toast, and an
// error (a refused reply, a failed write).
TEST(StoreReleaseView, itsToastAndItsErrorsAreSaid) {
    PageRig rig;
    StoreReleaseController &c = rig.started();
    StoreReleaseView &view = rig.open(c);
    c.publishing().recordRejectionNote(QStringLiteral("Guideline 2.1"));
    EXPECT_EQ(VeskAccessible::lastAnnouncement(&view), QStringLiteral("이력에 남겼습니다."));
    c.status().setErrorText(QStringLiteral("답변을 보내지 못했습니다: 403"));
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] { return VeskAccessible::lastAnnouncement(&view).endsWith(QStringLiteral("답변을 보내지 못했습니다: 403")); }, 5000))
        << VeskAccessible::lastAnnouncement(&view).toStdString();
}
