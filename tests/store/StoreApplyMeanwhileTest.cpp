// What the user does in the App Store editor while an apply runs: the editors stay usable, and
// whatever is typed, dropped or fitted meanwhile outlives the apply as an edit of its own.

#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "storeimages/ImageFitRun.h"
#include "support/HeldAnswers.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QString fakeText(const ReleaseRig &rig, const QString &locale, const QString &key) {
    for (const FakeListingAPI::Localization &localization : rig.fake.localizations)
        if (localization.locale == locale) return localization.attributes.value(key).toString();
    return {};
}

QStringList changeKeys(const StoreSync::Plan &plan) {
    QStringList keys;
    for (const StoreSync::Change &change : plan.changes)
        keys << change.key();
    for (const StoreSync::NewLocale &created : plan.newLocales)
        keys << QStringLiteral("new ") + created.locale;
    return keys + plan.problems;
}

} // namespace

// The texts of a language are sent while the user goes on writing in it: what reached App Store
// Connect becomes the base, and what was typed meanwhile is the next plan, in a language the
// apply created as in one App Store Connect had.
TEST(StoreApplyMeanwhile, textsTypedWhileTheyAreSentStayForTheNextPlan) {
    const struct {
        const char *name;
        QString locale;
        bool added;
    } cases[] = {{"a new language", QStringLiteral("ja"), true},
                 {"a language App Store Connect has", QStringLiteral("en-US"), false}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ReleaseRig rig;
        HeldAnswers held;
        rig.adjustAPI = [&](StoreConnectAPI &api) { api.apply = held.hold(api.apply); };
        StoreReleaseController &c = rig.started();
        if (test.added) c.drafts().addLocale(test.locale, std::nullopt);
        c.drafts().setText(QStringLiteral("첫 설명"), test.locale, StoreField::description);
        QCoro::Task<void> applying = c.publishing().apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        c.drafts().setText(QStringLiteral("첫 설명에 덧붙인 문장"), test.locale, StoreField::description);
        c.drafts().setText(QStringLiteral("키워드 하나"), test.locale, StoreField::keywords);
        held.release();
        SyncWait::run(std::move(applying));

        EXPECT_EQ(fakeText(rig, test.locale, QStringLiteral("description")), QStringLiteral("첫 설명"));
        EXPECT_EQ(c.status().toastMessage(), QStringLiteral("App Store Connect 에 적용했습니다."));
        EXPECT_EQ(c.drafts().currentDraft()->text(test.locale, StoreField::description),
                  QStringLiteral("첫 설명에 덧붙인 문장"));
        EXPECT_EQ(c.drafts().currentDraft()->text(test.locale, StoreField::keywords), QStringLiteral("키워드 하나"));
        EXPECT_EQ(changeKeys(*c.drafts().plan()), (QStringList{test.locale + QStringLiteral(".description"),
                                                               test.locale + QStringLiteral(".keywords")}));

        // The next apply sends them as changes of the language, which exists now.
        QCoro::Task<void> again = c.publishing().apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        held.release();
        SyncWait::run(std::move(again));
        EXPECT_EQ(fakeText(rig, test.locale, QStringLiteral("description")), QStringLiteral("첫 설명에 덧붙인 문장"));
        EXPECT_EQ(fakeText(rig, test.locale, QStringLiteral("keywords")), QStringLiteral("키워드 하나"));
        EXPECT_EQ(c.drafts().plan()->count(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}

namespace {

} // namespace

// The user reverses a set, drops pictures twice the size of its display type on it and presses
// apply while they are being scaled: the pictures belong to the set, so the apply waits for them,
// saying so, and sends the set as they leave it. Another drop meanwhile is refused with a word.
TEST(StoreApplyMeanwhile, anApplyWaitsForThePicturesBeingFittedIntoASetItSends) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    const QString set = QStringLiteral("APP_IPHONE_67");
    c.shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
                          QStringLiteral("ko"), set);
    QStringList pictures;
    for (int i = 0; i < 3; ++i)
        pictures << rig.userPicture(QStringLiteral("big%1.png").arg(i), 2580, 5592);
    QCoro::Task<void> fitting = c.shots().addShotFiles(pictures, QStringLiteral("ko"), set, false);
    QCoro::Task<void> applying = c.publishing().apply();
    EXPECT_EQ(c.status().busyAction(), QStringLiteral("스크린샷을 맞추는 중입니다. 끝나면 적용합니다…"));
    QCoro::Task<void> late = c.shots().addShotFiles({rig.userPicture(QStringLiteral("late.png"), 1290, 2796)},
                                                    QStringLiteral("ko"), set, false);
    EXPECT_EQ(c.status().errorText(), ImageFitRun::busyRefusal());
    SyncWait::run(std::move(late));
    SyncWait::run(std::move(fitting));
    SyncWait::run(std::move(applying));

    EXPECT_EQ(c.status().busyAction(), QString());
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("App Store Connect 에 적용했습니다."));
    ASSERT_EQ(rig.fake.sets.size(), 1);
    ASSERT_EQ(rig.fake.sets[0].screenshots.size(), 5);
    EXPECT_EQ(rig.fake.sets[0].screenshots.mid(0, 2), (QStringList{"S2", "S1"}));
    EXPECT_FALSE(c.drafts().currentDraft()->shotEdits);
    EXPECT_EQ(c.drafts().plan()->count(), 0);
    EXPECT_EQ(QDir(rig.staging()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList())
        << "no staging folder stays behind";
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

namespace {

// The first answer of request held back, the others let through at once.
template <typename R, typename... Args>
std::function<QCoro::Task<R>(Args...)> holdingFirst(HeldAnswers &held, std::function<QCoro::Task<R>(Args...)> request) {
    const std::function<QCoro::Task<R>(Args...)> first = held.hold(request);
    return [first, request, calls = std::make_shared<int>(0)](Args... args) {
        return ++*calls == 1 ? first(std::move(args)...) : request(std::move(args)...);
    };
}

QStringList shotsOfSet(const ReleaseRig &rig, const QString &displayType) {
    for (const FakeListingAPI::ScreenshotSet &set : rig.fake.sets)
        if (set.displayType == displayType) return set.screenshots;
    return {};
}

QStringList storeLocales(const ReleaseRig &rig) {
    QStringList locales;
    for (const FakeListingAPI::Localization &localization : rig.fake.localizations)
        locales << localization.locale;
    locales.sort();
    return locales;
}

} // namespace

// What the user sets back as App Store Connect had it, or takes out, while the apply sends it:
// App Store Connect holds what was sent by then, so the next plan undoes exactly that, once, and
// a language removed while it was created leaves App Store Connect again without a plan that
// blanks it. Each row holds one answer of the apply, does what the user did, and lets it through.
TEST(StoreApplyMeanwhile, whatIsPutBackOrTakenOutWhileItIsSentIsUndoneOnceAfterwards) {
    const QString set = QStringLiteral("APP_IPHONE_67");
    const QString ko = QStringLiteral("ko");
    using Step = std::function<void(ReleaseRig &, StoreReleaseController &)>;
    const struct Row {
        const char *name;
        std::function<void(StoreConnectAPI &, HeldAnswers &)> hold;
        Step edit;
        Step meanwhile;
        QStringList setAfter; // App Store Connect's set once the apply ended (N: a new screenshot)
        QStringList next;     // the plan then, as steps
        QStringList setAtEnd; // the set once that plan was applied
        QString toast;
    } cases[] = {
        {"a set reversed and put back while its order is sent",
         [](StoreConnectAPI &api, HeldAnswers &held) {
             api.reorderScreenshots = holdingFirst(held, api.reorderScreenshots);
         },
         [&](ReleaseRig &, StoreReleaseController &c) {
             c.shots().setShotRows(
                 {StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))}, ko, set);
         },
         [&](ReleaseRig &, StoreReleaseController &c) { c.shots().revertShots(ko, set); },
         {"S2", "S1"},
         {"reorder"},
         {"S1", "S2"},
         QStringLiteral("App Store Connect 에 적용했습니다.")},
        {"the set's only new picture taken out while it uploads",
         [](StoreConnectAPI &api, HeldAnswers &held) {
             api.uploadScreenshot = holdingFirst(held, api.uploadScreenshot);
         },
         [&](ReleaseRig &rig, StoreReleaseController &c) {
             c.shots().setShotRows(
                 {StoreShotItem::remote(QStringLiteral("S1")), StoreShotItem::remote(QStringLiteral("S2")),
                  StoreShotItem::local(rig.stagedPicture(QStringLiteral("p1.png")), QStringLiteral("p1.png"))},
                 ko, set);
         },
         [&](ReleaseRig &, StoreReleaseController &c) {
             c.shots().removeShot(c.shots().shotRows(ko, set).last().item, ko, set);
         },
         {"S1", "S2", "N"},
         {"delete"},
         {"S1", "S2"},
         QStringLiteral("App Store Connect 에 적용했습니다.")},
        // The apply goes on reading the picture taken out: its file stays until the apply ends.
        {"a staged picture taken out while another of its set uploads",
         [](StoreConnectAPI &api, HeldAnswers &held) {
             api.uploadScreenshot = holdingFirst(held, api.uploadScreenshot);
         },
         [&](ReleaseRig &rig, StoreReleaseController &c) {
             c.shots().setShotRows(
                 {StoreShotItem::remote(QStringLiteral("S1")), StoreShotItem::remote(QStringLiteral("S2")),
                  StoreShotItem::local(rig.stagedPicture(QStringLiteral("p1.png")), QStringLiteral("p1.png")),
                  StoreShotItem::local(rig.stagedPicture(QStringLiteral("p2.png")), QStringLiteral("p2.png"))},
                 ko, set);
         },
         [&](ReleaseRig &, StoreReleaseController &c) {
             c.shots().removeShot(c.shots().shotRows(ko, set).last().item, ko, set);
         },
         {"S1", "S2", "N", "N"},
         {"delete"},
         {"S1", "S2", "N"},
         QStringLiteral("App Store Connect 에 적용했습니다.")},
        {"the language being created removed",
         [](StoreConnectAPI &api, HeldAnswers &held) { api.apply = holdingFirst(held, api.apply); },
         [](ReleaseRig &, StoreReleaseController &c) {
             c.drafts().addLocale(QStringLiteral("ja"), std::nullopt);
             c.drafts().setText(QStringLiteral("설명"), QStringLiteral("ja"), StoreField::description);
             c.drafts().setText(QStringLiteral("키워드"), QStringLiteral("ja"), StoreField::keywords);
         },
         [](ReleaseRig &, StoreReleaseController &c) { c.drafts().cancelAddedLocale(QStringLiteral("ja")); },
         {"S1", "S2"},
         {},
         {"S1", "S2"},
         QStringLiteral("App Store Connect 에 적용했습니다. 적용하는 동안 뺀 언어 ja 는 App Store Connect 에서도 "
                        "지웠습니다.")},
    };
    const auto steps = [](const StoreSync::Plan &plan) {
        QStringList named = changeKeys(plan);
        for (const StoreSync::ShotChange &change : plan.shotChanges) {
            if (!change.deleteIDs.isEmpty()) named << QStringLiteral("delete");
            if (!change.uploads.isEmpty()) named << QStringLiteral("upload");
            if (change.reorder && change.deleteIDs.isEmpty() && change.uploads.isEmpty()) named << QStringLiteral("reorder");
        }
        return named;
    };
    const auto named = [](QStringList ids) {
        for (QString &id : ids)
            if (id.startsWith(QLatin1String("S-"))) id = QStringLiteral("N");
        return ids;
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ReleaseRig rig;
        HeldAnswers held;
        rig.adjustAPI = [&](StoreConnectAPI &api) { test.hold(api, held); };
        StoreReleaseController &c = rig.started();
        test.edit(rig, c);
        QCoro::Task<void> applying = c.publishing().apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        test.meanwhile(rig, c);
        held.release();
        SyncWait::run(std::move(applying));

        EXPECT_EQ(c.status().errorText(), QString());
        EXPECT_EQ(c.status().toastMessage().toStdString(), test.toast.toStdString());
        EXPECT_EQ(named(shotsOfSet(rig, set)), test.setAfter);
        EXPECT_EQ(storeLocales(rig), (QStringList{"en-US", "ko"}));
        ASSERT_TRUE(c.drafts().plan());
        EXPECT_EQ(steps(*c.drafts().plan()), test.next);
        EXPECT_EQ(rig.fake.problems(), QStringList());

        // The next apply undoes it, and sends nothing of the first again.
        if (!test.next.isEmpty()) {
            const qsizetype uploads = rig.fake.screenshots.size();
            SyncWait::run(c.publishing().apply());
            EXPECT_LE(rig.fake.screenshots.size(), uploads) << "nothing uploaded again";
        }
        EXPECT_EQ(c.status().errorText(), QString());
        EXPECT_EQ(named(shotsOfSet(rig, set)), test.setAtEnd);
        EXPECT_EQ(c.drafts().plan()->count(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
        rig.settle(c);
        EXPECT_EQ(QDir(rig.staging()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList())
            << "no staged picture stays behind";
    }
}
