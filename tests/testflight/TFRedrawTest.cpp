#include "platform/SyncWait.h"
#include "storeediting/EditorStatus.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFCommonViews.h"

#include <QByteArray>
#include <QImage>
#include <QMetaObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>

// TestFlight's parts each tell their own changes, and a view redraws on the parts it is drawn
// from and on no other: a page kept open shows what one opened afresh shows, whichever part
// changed.
namespace {

// Each part with the signal it tells its changes by.
const struct {
    TFShown part;
    const char *name;
} shownParts[] = {
    {TFShown::page, "pageChanged"},         {TFShown::lists, "listsChanged"},
    {TFShown::draft, "draftChanged"},       {TFShown::loading, "loadingChanged"},
    {TFShown::status, "statusChanged"},     {TFShown::buildView, "buildViewChanged"},
    {TFShown::groupChoice, "groupChoiceChanged"}, {TFShown::testers, "testersChanged"},
    {TFShown::feedback, "feedbackChanged"},
};

const QStringList everyPartButThePage{"listsChanged",       "draftChanged",       "loadingChanged",
                                      "statusChanged",      "buildViewChanged",   "groupChoiceChanged",
                                      "testersChanged",     "feedbackChanged"};

// Tells a part's signal as the part itself would: the controller's, its status line's or a desk's.
void tellPart(TestFlightController &c, TFShown part) {
    const char *name = std::find_if(std::begin(shownParts), std::end(shownParts), [&](const auto &p) {
                           return p.part == part;
                       })->name;
    for (QObject *holder : std::initializer_list<QObject *>{&c, &c.status(), &c.buildDesk(), &c.groupDesk(),
                                                            &c.testerDesk(), &c.feedbackDesk()})
        if (holder->metaObject()->indexOfSignal((QByteArray(name) + "()").constData()) >= 0)
            QMetaObject::invokeMethod(holder, name);
}

// Counts each part's signals while it lives.
struct PartsTold {
    explicit PartsTold(TestFlightController &c) {
        for (const auto &p : shownParts) {
            auto count = std::make_shared<int>(0);
            counts.append({p.name, count});
            tfRedrawOn(c, {p.part}, &context, [count] { ++*count; });
        }
    }
    QStringList names() const {
        QStringList told;
        for (const auto &[name, count] : counts)
            if (*count > 0) told << QString::fromLatin1(name);
        return told;
    }
    void clear() {
        for (const auto &entry : counts)
            *entry.second = 0;
    }
    QObject context;
    QList<std::pair<const char *, std::shared_ptr<int>>> counts;
};

QStringList sectionTexts(QWidget &window) {
    // What a redraw replaced is gone once its deletion ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    for (const ShownTexts::Text &text : ShownTexts::of(&window))
        texts << text.where + QStringLiteral(": ") + text.text;
    texts.sort();
    return texts;
}

// The window as drawn, with no focus ring: only the window shown last has the focus.
QImage picture(QWidget &window) {
    if (QWidget *focused = window.focusWidget()) focused->clearFocus();
    return window.grab().toImage();
}

} // namespace

TEST(TFRedraw, AViewRedrawsOnThePartsItNamesAndOnNoOther) {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;
    for (const auto &followed : shownParts) {
        QObject view;
        int redrawn = 0;
        tfRedrawOn(c, {followed.part}, &view, [&] { ++redrawn; });
        for (const auto &told : shownParts) {
            redrawn = 0;
            tellPart(c, told.part);
            EXPECT_EQ(redrawn, followed.part == told.part ? 1 : 0) << followed.name << " told by " << told.name;
        }
    }
    // A view gone hears nothing more.
    int redrawn = 0;
    {
        QObject view;
        tfRedrawOn(c, {TFShown::lists, TFShown::draft}, &view, [&] { ++redrawn; });
        tellPart(c, TFShown::lists);
        tellPart(c, TFShown::draft);
        tellPart(c, TFShown::feedback);
    }
    tellPart(c, TFShown::lists);
    EXPECT_EQ(redrawn, 2);
}

// Every change of the controller's or a part's state is told by the part that holds it.
TEST(TFRedraw, EachChangeIsToldByThePartThatHoldsIt) {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;
    c.configure(QStringLiteral("A1"), world.credentials);
    PartsTold told(c);
    SyncWait::run(c.loadIfNeeded());
    ASSERT_TRUE(c.loaded());
    // A read of the app brings every part that shows what was read.
    EXPECT_EQ(told.names(),
              everyPartButThePage);
    const TFBuild b3 = c.build(QStringLiteral("B3")).value_or(TFBuild{});
    const TFGroup external = *c.group(QStringLiteral("G-ext"));
    const struct {
        const char *change;
        std::function<void()> make;
        QStringList told;
    } rows[] = {
        {"another page", [&] { c.setPage(TestFlightController::Page::groups); }, {"pageChanged"}},
        {"a build patched",
         [&] { c.patchBuild(b3.id, [](TFBuild &b) { b.versionString = QStringLiteral("2.2"); }); },
         {"listsChanged"}},
        {"the groups as read", [&] { c.setGroups(c.groups()); }, {"listsChanged"}},
        {"a what-to-test text typed",
         [&] { c.buildDesk().setWhatsNew(QStringLiteral("New"), b3, QStringLiteral("en-US")); },
         {"draftChanged"}},
        {"a group renamed in the draft",
         [&] { c.groupDesk().renameGroup(external, QStringLiteral("Pals")); },
         {"draftChanged"}},
        {"an error", [&] { c.setErrorText(QStringLiteral("Wrong")); }, {"statusChanged"}},
        {"a toast", [&] { c.setToastMessage(QStringLiteral("Done")); }, {"statusChanged"}},
        {"expired builds shown", [&] { c.buildDesk().setHideExpired(false); }, {"buildViewChanged"}},
        {"another language", [&] { c.buildDesk().setWhatsNewLocale(QStringLiteral("ja")); }, {"buildViewChanged"}},
        {"a review detail sent", [&] { c.buildDesk().adoptReviewDetail(TFReviewDetail{}); }, {"buildViewChanged"}},
        {"testers as listed now", [&] { c.testerDesk().adoptTesters(external.id, {}); }, {"testersChanged"}},
        {"a group gone", [&] { c.testerDesk().forgetTesters(external.id); }, {"testersChanged"}},
        {"the feedback filtered",
         [&] {
             c.feedbackDesk().setFeedbackFilter({TFFeedback::Kind::crash, std::nullopt});
         },
         {"feedbackChanged"}},
        {"all feedback seen", [&] { c.feedbackDesk().markAllFeedbackSeen(); }, {"feedbackChanged"}},
    };
    for (const auto &row : rows) {
        told.clear();
        row.make();
        EXPECT_EQ(told.names(), row.told) << row.change;
    }

    // An action tells the status line as it starts and as it ends, though the gate is the App
    // Store editor's and the action ends without a word.
    told.clear();
    const TestFlightController::ActionBody quiet = [](AppleConnectCredentials) -> QCoro::Task<void> { co_return; };
    EXPECT_TRUE(SyncWait::run(c.runAction(QStringLiteral("Busy"), std::nullopt, quiet)));
    EXPECT_EQ(told.names(), QStringList{"statusChanged"});

    // A switch of app or key tells every part but the page.
    told.clear();
    c.configure(QStringLiteral("A2"), world.credentials);
    EXPECT_EQ(told.names(),
              everyPartButThePage);
}

// The section, with its header and the page it shows, kept open while each part changes, shows
// what a section opened afresh on the same state shows.
TEST(TFRedraw, AnOpenPageShowsWhatAFreshOneShowsAfterEachPartChanges) {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;
    const auto open = [&] {
        auto section = std::make_unique<StoreTestFlightSection>(*world.store, c);
        section->resize(1180, 760);
        section->show();
        return section;
    };
    std::unique_ptr<StoreTestFlightSection> kept = open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.loaded() && !c.isLoading(); }));
    const auto build = [&](const char *id) { return c.build(QString::fromLatin1(id)).value_or(TFBuild{}); };
    const auto group = [&](const char *id) { return *c.group(QString::fromLatin1(id)); };
    const struct {
        const char *change;
        std::function<void()> make;
    } rows[] = {
        // The builds page.
        {"expired builds shown", [&] { c.buildDesk().setHideExpired(false); }},
        {"another build chosen", [&] { c.buildDesk().selectBuild(QStringLiteral("B2")); }},
        {"a build's version as read",
         [&] { c.patchBuild(QStringLiteral("B2"), [](TFBuild &b) { b.versionString = QStringLiteral("1.9"); }); }},
        {"a what-to-test text typed",
         [&] { c.buildDesk().setWhatsNew(QStringLiteral("Fixed the tabs"), build("B2"), QStringLiteral("en-US")); }},
        {"the build put in a group", [&] { c.buildDesk().setBuildInGroup(build("B2"), group("G-int"), true); }},
        {"an error", [&] { c.setErrorText(QStringLiteral("Something went wrong")); }},
        {"the error closed", [&] { c.setErrorText(QString()); }},
        // The groups page.
        {"the groups page", [&] { c.setPage(TestFlightController::Page::groups); }},
        {"another group chosen", [&] { c.groupDesk().selectGroup(QStringLiteral("G-ext")); }},
        {"the group renamed in the draft", [&] { c.groupDesk().renameGroup(group("G-ext"), QStringLiteral("Pals")); }},
        {"the group's testers as listed now", [&] { c.testerDesk().adoptTesters(QStringLiteral("G-ext"), {}); }},
        {"a group as read",
         [&] { c.patchGroup(QStringLiteral("G-int"), [](TFGroup &g) { g.name = QStringLiteral("Crew"); }); }},
        // The feedback page.
        {"the feedback page", [&] { c.setPage(TestFlightController::Page::feedback); }},
        {"the feedback filtered",
         [&] {
             c.feedbackDesk().setFeedbackFilter({TFFeedback::Kind::crash, std::nullopt});
         }},
        {"a crash chosen", [&] { c.feedbackDesk().selectFeedback(QStringLiteral("FC1")); }},
        {"all feedback seen", [&] { c.feedbackDesk().markAllFeedbackSeen(); }},
    };
    for (const auto &row : rows) {
        row.make();
        std::unique_ptr<StoreTestFlightSection> fresh = open();
        // Both come to rest (a chosen item's reads, a page's fade-in) before they are compared.
        TestSupport::waitUntil(
            [&] { return sectionTexts(*kept) == sectionTexts(*fresh) && picture(*kept) == picture(*fresh); }, 5000);
        const QStringList keptTexts = sectionTexts(*kept);
        const QStringList freshTexts = sectionTexts(*fresh);
        QStringList differ;
        for (const QString &text : keptTexts)
            if (!freshTexts.contains(text)) differ << QStringLiteral("kept only: ") + text;
        for (const QString &text : freshTexts)
            if (!keptTexts.contains(text)) differ << QStringLiteral("fresh only: ") + text;
        EXPECT_EQ(keptTexts, freshTexts) << row.change << "\n" << differ.join(QLatin1Char('\n')).toStdString();
        // What is drawn without a text (a pending mark, a selection) is drawn the same too.
        const QImage keptPicture = picture(*kept);
        const QImage freshPicture = picture(*fresh);
        EXPECT_TRUE(keptPicture == freshPicture) << row.change;
        if (keptPicture != freshPicture && !qEnvironmentVariableIsEmpty("DOVENRIK_SCREENSHOT_DIR")) {
            keptPicture.save(qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR") + QStringLiteral("/kept.png"));
            freshPicture.save(qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR") + QStringLiteral("/fresh.png"));
        }
    }
}
