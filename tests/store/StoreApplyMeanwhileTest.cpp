// What the user does in the App Store editor while an apply runs: the editors stay usable, and
// whatever is typed, dropped or fitted meanwhile outlives the apply as an edit of its own.

#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "support/HeldAnswers.h"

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
        if (test.added) c.addLocale(test.locale, std::nullopt);
        c.setText(QStringLiteral("첫 설명"), test.locale, StoreField::description);
        QCoro::Task<void> applying = c.apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        c.setText(QStringLiteral("첫 설명에 덧붙인 문장"), test.locale, StoreField::description);
        c.setText(QStringLiteral("키워드 하나"), test.locale, StoreField::keywords);
        held.release();
        SyncWait::run(std::move(applying));

        EXPECT_EQ(fakeText(rig, test.locale, QStringLiteral("description")), QStringLiteral("첫 설명"));
        EXPECT_EQ(c.toastMessage(), QStringLiteral("App Store Connect 에 적용했습니다."));
        EXPECT_EQ(c.currentDraft()->text(test.locale, StoreField::description), QStringLiteral("첫 설명에 덧붙인 문장"));
        EXPECT_EQ(c.currentDraft()->text(test.locale, StoreField::keywords), QStringLiteral("키워드 하나"));
        EXPECT_EQ(changeKeys(*c.plan()), (QStringList{test.locale + QStringLiteral(".description"),
                                                      test.locale + QStringLiteral(".keywords")}));

        // The next apply sends them as changes of the language, which exists now.
        QCoro::Task<void> again = c.apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        held.release();
        SyncWait::run(std::move(again));
        EXPECT_EQ(fakeText(rig, test.locale, QStringLiteral("description")), QStringLiteral("첫 설명에 덧붙인 문장"));
        EXPECT_EQ(fakeText(rig, test.locale, QStringLiteral("keywords")), QStringLiteral("키워드 하나"));
        EXPECT_EQ(c.plan()->count(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}
