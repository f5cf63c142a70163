#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "storeimages/StoreImageStaging.h"
#include "support/HeldAnswers.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>

namespace {
const QString switchKo = QStringLiteral("ko");
const QString switchShots = QStringLiteral("APP_IPHONE_67");
const QString switchVersion = QStringLiteral("V2");

} // namespace

// Every write of the editor, its answer held back while the user switches to another version:
// once the answer comes, the outcome is recorded against the app and version the write was
// started for, and nothing of it shows on the version now on screen or reads the old one again.
TEST(StoreOwnerSwitch, aWriteLandsOnTheVersionItStartedFor) {
    struct Case {
        const char *name;
        std::function<void(StoreConnectAPI &, HeldAnswers &)> hold;
        std::function<void(ReleaseRig &, StoreReleaseController &)> prepare;
        std::function<QCoro::Task<void>(StoreReleaseController &)> act;
        StoreHistoryEntry::Kind recorded;
        std::function<void(ReleaseRig &, StoreReleaseController &)> check;
    };
    const Case cases[] = {
        {"apply of a text", [](StoreConnectAPI &api, HeldAnswers &held) { api.apply = held.hold(api.apply); },
         [](ReleaseRig &, StoreReleaseController &c) {
             c.drafts().setText(QStringLiteral("새 키워드"), switchKo, StoreField::keywords);
         },
         [](StoreReleaseController &c) { return c.publishing().apply(); }, StoreHistoryEntry::Kind::applied,
         [](ReleaseRig &, StoreReleaseController &c) {
             EXPECT_TRUE(c.drafts().drafts().value(QStringLiteral("V1")).edits.isEmpty())
                 << "what was sent left its own draft";
         }},
        {"apply of a screenshot",
         [](StoreConnectAPI &api, HeldAnswers &held) { api.uploadScreenshot = held.hold(api.uploadScreenshot); },
         [](ReleaseRig &rig, StoreReleaseController &c) {
             const QString staged = rig.stagedFile(QStringLiteral("new.png"), QByteArray(1000, 'x'));
             c.shots().setShotRows({StoreShotItem::remote(QStringLiteral("S1")),
                                    StoreShotItem::local(staged, QStringLiteral("new.png")),
                                    StoreShotItem::remote(QStringLiteral("S2"))},
                                   switchKo, switchShots);
         },
         [](StoreReleaseController &c) { return c.publishing().apply(); }, StoreHistoryEntry::Kind::applied,
         [](ReleaseRig &rig, StoreReleaseController &c) {
             EXPECT_FALSE(c.drafts().drafts().value(QStringLiteral("V1")).shotEdits)
                 << "the set went to App Store Connect";
             ASSERT_EQ(rig.fake.sets[0].screenshots.size(), 3);
             EXPECT_EQ(rig.fake.sets[0].screenshots.first(), QStringLiteral("S1"))
                 << "reordered as the user ordered it";
             EXPECT_EQ(rig.fake.sets[0].screenshots.last(), QStringLiteral("S2"));
         }},
        {"build attached",
         [](StoreConnectAPI &api, HeldAnswers &held) { api.attachBuild = held.hold(api.attachBuild); },
         {},
         [](StoreReleaseController &c) { return c.publishing().attachBuild(c.listing().snapshot()->builds.first()); },
         StoreHistoryEntry::Kind::build,
         {}},
        {"submission",
         [](StoreConnectAPI &api, HeldAnswers &held) { api.submit = held.hold(api.submit); },
         {},
         [](StoreReleaseController &c) { return c.publishing().submit(); },
         StoreHistoryEntry::Kind::submitted,
         {}},
        {"release",
         [](StoreConnectAPI &api, HeldAnswers &held) { api.release = held.hold(api.release); },
         {},
         [](StoreReleaseController &c) { return c.publishing().release(); },
         StoreHistoryEntry::Kind::released,
         {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        ReleaseRig rig;
        HeldAnswers held;
        rig.adjustAPI = [&](StoreConnectAPI &api) { test.hold(api, held); };
        StoreReleaseController &c = rig.started();
        if (test.prepare) test.prepare(rig, c);
        const int snapshotReads = int(rig.fake.api().requestsTo(QStringLiteral("/v1/appStoreVersions/V1")).size());
        QCoro::Task<void> acting = test.act(c);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        // The version the user goes to cannot be read: whatever shows then is its own.
        SyncWait::run(c.listing().selectVersion(switchVersion));
        const QString shownError = c.status().errorText();
        held.release();
        SyncWait::run(std::move(acting));

        EXPECT_EQ(c.status().busyAction(), QString());
        ASSERT_FALSE(c.history().history().isEmpty());
        EXPECT_EQ(c.history().history().first().kind, test.recorded);
        EXPECT_EQ(c.history().history().first().owner, QStringLiteral("A1"));
        EXPECT_EQ(c.listing().selectedVersionID(), switchVersion);
        EXPECT_FALSE(c.listing().hasSnapshot()) << "the version left is not read again onto the one shown";
        EXPECT_EQ(int(rig.fake.api().requestsTo(QStringLiteral("/v1/appStoreVersions/V1")).size()), snapshotReads);
        EXPECT_EQ(c.status().toastMessage(), QString());
        EXPECT_EQ(c.status().errorText(), shownError);
        EXPECT_FALSE(c.drafts().drafts().contains(switchVersion));
        EXPECT_EQ(rig.fake.problems(), QStringList());
        if (test.check) test.check(rig, c);
    }
}

// Pictures wait in the fit sheet while the user goes to another version: they join the set of the
// version they were added to.
TEST(StoreOwnerSwitch, fittedPicturesLandInTheVersionTheyWereAddedTo) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    const QString folder = rig.dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    const QString small = QDir(folder).filePath(QStringLiteral("small.png"));
    QImage picture(645, 1398, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(small, "PNG"));
    SyncWait::run(c.shots().addShotFiles({small}, switchKo, switchShots, false));
    ASSERT_TRUE(c.shots().staging().fitRequest());

    SyncWait::run(c.listing().selectVersion(switchVersion));
    const ImageFitJob job{{1290, 2796},
                          ImageFitMode::fit(),
                          ImageFitBackground::of(ImageFitBackground::Kind::white),
                          false,
                          ImageFitFormat::png};
    SyncWait::run(c.shots().staging().applyFitEdit(job, false));

    EXPECT_FALSE(c.shots().staging().fitBatch());
    const StoreDraft first = c.drafts().drafts().value(QStringLiteral("V1"));
    ASSERT_TRUE(first.shotEdits);
    const QList<StoreShotItem> items = first.shotEdits->value(storeShotKey(switchKo, switchShots)).items;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], StoreShotItem::remote(QStringLiteral("S1")));
    ASSERT_TRUE(items[2].localFile());
    EXPECT_EQ(items[2].localFile()->fileName, QStringLiteral("small.png"));
    EXPECT_TRUE(QFileInfo::exists(items[2].localFile()->path));
    EXPECT_FALSE(c.drafts().drafts().contains(switchVersion));
    EXPECT_EQ(c.status().toastMessage(), QString()) << "the notice belongs to the version left";
}

// The five-minute check comes while an upload is under way: it reads nothing then, so the apply
// reorders the set with its new screenshot as the user placed it.
TEST(StoreOwnerSwitch, theReviewCheckNeverReadsTheListingDuringAWrite) {
    ReleaseRig rig;
    HeldAnswers held;
    rig.adjustAPI = [&](StoreConnectAPI &api) { api.uploadScreenshot = held.hold(api.uploadScreenshot); };
    StoreReleaseController &c = rig.started();
    const QString staged = rig.stagedFile(QStringLiteral("new.png"), QByteArray(1000, 'x'));
    c.shots().setShotRows({StoreShotItem::local(staged, QStringLiteral("new.png")),
                           StoreShotItem::remote(QStringLiteral("S1")), StoreShotItem::remote(QStringLiteral("S2"))},
                          switchKo, switchShots);
    QCoro::Task<void> applying = c.publishing().apply();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
    const int snapshotReads = int(rig.fake.api().requestsTo(QStringLiteral("/v1/appStoreVersions/V1")).size());
    rig.timers->advance(std::chrono::seconds(StoreReleaseSettings::reviewCheckSeconds));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return c.reviews().isCheckScheduled(); }))
        << "the check ran and waits again";
    EXPECT_EQ(int(rig.fake.api().requestsTo(QStringLiteral("/v1/appStoreVersions/V1")).size()), snapshotReads);
    held.release();
    SyncWait::run(std::move(applying));

    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("App Store Connect 에 적용했습니다."));
    ASSERT_EQ(rig.fake.sets[0].screenshots.size(), 3);
    EXPECT_EQ(rig.fake.sets[0].screenshots.mid(1), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_FALSE(c.drafts().currentDraft()->shotEdits);
}

// A read that began before an upload reached App Store Connect arrives after it, while the apply
// still runs: it holds the set without the new screenshot and is dropped, so the draft keeps the
// screenshot where the user put it.
TEST(StoreOwnerSwitch, aReadOlderThanAWriteIsDropped) {
    ReleaseRig rig;
    HeldAnswers heldRead;
    HeldAnswers heldWrite;
    bool holdReads = false;
    rig.adjustAPI = [&](StoreConnectAPI &api) {
        const auto heldSnapshot = heldRead.hold(api.snapshot);
        api.snapshot = [&holdReads, heldSnapshot, live = api.snapshot](StoreApp app, StoreVersion version,
                                                                       AppleConnectCredentials key) {
            return holdReads ? heldSnapshot(app, version, key) : live(app, version, key);
        };
        api.uploadScreenshot = heldWrite.hold(api.uploadScreenshot);
        api.reorderScreenshots = heldWrite.hold(api.reorderScreenshots);
    };
    StoreReleaseController &c = rig.started();
    const QString staged = rig.stagedFile(QStringLiteral("new.png"), QByteArray(1000, 'x'));
    c.shots().setShotRows({StoreShotItem::local(staged, QStringLiteral("new.png")),
                           StoreShotItem::remote(QStringLiteral("S1")), StoreShotItem::remote(QStringLiteral("S2"))},
                          switchKo, switchShots);
    holdReads = true;
    QCoro::Task<void> reading = c.listing().reload(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return heldRead.waiting() == 1; }));
    holdReads = false;
    QCoro::Task<void> applying = c.publishing().apply();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return heldWrite.waiting() == 1; }));
    heldWrite.release(); // the upload lands; the reorder goes out and waits
    ASSERT_TRUE(TestSupport::waitUntil([&] { return heldWrite.held() == 2 && heldWrite.waiting() == 1; }));
    const StoreSnapshot before = *c.listing().snapshot();
    heldRead.release();
    SyncWait::run(std::move(reading));

    EXPECT_EQ(*c.listing().snapshot(), before) << "the older read never replaced the listing";
    const std::optional<QMap<QString, StoreShotEdit>> edits = c.drafts().drafts().value(QStringLiteral("V1")).shotEdits;
    ASSERT_TRUE(edits) << "the set's edit stays until the apply is done";
    const QList<StoreShotItem> items = edits->value(storeShotKey(switchKo, switchShots)).items;
    ASSERT_EQ(items.size(), 3) << "the new screenshot stays in the draft";
    EXPECT_EQ(items.mid(1), (QList<StoreShotItem>{StoreShotItem::remote(QStringLiteral("S1")),
                                                  StoreShotItem::remote(QStringLiteral("S2"))}));
    heldWrite.release();
    SyncWait::run(std::move(applying));
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_FALSE(c.drafts().currentDraft()->shotEdits);
}
