#include "provisioning/ProfileLibraryController.h"

#include "ProfileLibraryFakeBackend.h"
#include "platform/WorkQueue.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

TEST(ProfileLibraryState, ChoicesAreStoredAndCorrectedByTheFirstList) {
    Library lib;
    lib.defaults.setString(QStringLiteral("Dovenrik.profile.teamID"), QStringLiteral("GONE000001"));
    lib.defaults.setString(QStringLiteral("Dovenrik.profile.certKind"), QStringLiteral("development"));
    lib.make();
    EXPECT_EQ(lib->selectedTeamID(), QStringLiteral("GONE000001"));

    auto dev = libraryProfile(QStringLiteral("2"), QStringLiteral("com.acme.app"), QStringLiteral("ZTEAM00001"));
    dev.getTaskAllow = true;
    lib->applyProfiles({libraryProfile(QStringLiteral("1"), QStringLiteral("com.acme.app")), dev});
    EXPECT_EQ(lib->selectedTeamID(), QString());
    EXPECT_EQ(lib.defaults.string(QStringLiteral("Dovenrik.profile.teamID"), QStringLiteral("x")), QString());
    // Another team holds a development profile, so the kind stays.
    EXPECT_EQ(lib->selectedCertKindRaw(), QStringLiteral("development"));

    lib->setSelectedCertKindRaw(QStringLiteral("no kind"));
    lib->applyProfiles({});
    EXPECT_EQ(lib->selectedCertKindRaw(), QStringLiteral("no kind"));
    EXPECT_EQ(lib.defaults.string(QStringLiteral("Dovenrik.profile.certKind")), QStringLiteral("no kind"));
    lib.waitIdle();
}

TEST(ProfileLibraryState, EveryApplyMovesTheRevisionsAndPrunesWhatWent) {
    Library lib;
    lib.make();
    const auto a = libraryProfile(QStringLiteral("A"), QStringLiteral("com.acme.a"));
    const auto b = libraryProfile(QStringLiteral("B"), QStringLiteral("com.acme.b"));
    lib->applyProfiles({a, b});
    const qint64 profilesRevision = lib->profilesRevision();
    const qint64 detailsRevision = lib->detailsRevision();
    const ListCacheKey firstKey = lib->listState().key;
    lib->applyProfiles({a, b});
    EXPECT_EQ(lib->profilesRevision(), profilesRevision + 1);
    EXPECT_EQ(lib->detailsRevision(), detailsRevision + 1);
    EXPECT_FALSE(lib->listState().key == firstKey);

    lib->toggleCompare(a.uuid);
    lib->toggleCompare(b.uuid);
    lib->presentCompare();
    EXPECT_TRUE(lib->isComparePresented());
    lib->setSelectedIDs({ProfileLibraryModel::groupKey(a), ProfileLibraryModel::groupKey(b)});
    lib->armAutoRead();
    lib.waitIdle();
    lib->applyProfiles({a}); // B was deleted
    EXPECT_EQ(lib->compareUUIDs(), QStringList{a.uuid});
    EXPECT_FALSE(lib->isComparePresented());
    EXPECT_EQ(lib->selectedIDs(), QSet<QString>{ProfileLibraryModel::groupKey(a)});
    lib.waitIdle();

    lib->armAutoRead();
    lib->applyProfiles({});
    EXPECT_TRUE(lib->details().isEmpty());
    EXPECT_TRUE(lib->selectedIDs().isEmpty());
    EXPECT_TRUE(lib->compareUUIDs().isEmpty());
    EXPECT_TRUE(lib->autoReadPending()); // only a list with profiles consumes it
    lib.waitIdle();
}

TEST(ProfileLibraryState, OnlyTheNewestIdentityReadIsPublished) {
    Library lib;
    lib.store->identityAnswers = {{{QStringLiteral("Old"), QStringLiteral("AA"), {}, {}, {}}},
                                  {{QStringLiteral("New"), QStringLiteral("BB"), {}, {}, {}}}};
    const auto first = std::make_shared<Latch>();
    lib.store->latches.insert(QStringLiteral("identities0"), first);
    lib.make();
    lib->reloadIdentities();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first->arrived(); }));
    lib->reloadIdentities();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lib->identitiesLoaded(); }));
    EXPECT_EQ(lib->identities().value(0).name, QStringLiteral("New"));
    EXPECT_FALSE(lib->isLoadingIdentities());
    first->open();
    WorkQueue::waiting().waitForDone();
    QCoreApplication::processEvents(); // the stale result arrives and is dropped
    EXPECT_EQ(lib->identities().value(0).name, QStringLiteral("New"));
}

// Off a Mac nothing can list an identity: no read is tried, and the list counts as read (empty)
// at once instead of loading for as long as the tool would take to fail.
TEST(ProfileLibraryState, WithoutTheSecurityToolNoIdentityReadIsTried) {
    Library lib;
    lib.canReadIdentities = false;
    lib.store->identityAnswers = {{{QStringLiteral("Never"), QStringLiteral("AA"), {}, {}, {}}}};
    lib.make();
    EXPECT_FALSE(lib->canReadIdentities());
    lib->reloadIdentities();
    EXPECT_TRUE(lib->identitiesLoaded());
    EXPECT_FALSE(lib->isLoadingIdentities());
    lib->refresh();
    lib.waitIdle();
    QThreadPool::globalInstance()->waitForDone();
    WorkQueue::waiting().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(lib.store->identityReads.load(), 0);
    EXPECT_TRUE(lib->identities().isEmpty());
}

TEST(ProfileLibraryState, TheBulkReadHandsOverInBatchesAndCountsUnreadableFiles) {
    Library lib;
    QList<IPAProvisioningProfile> profiles;
    for (int i = 0; i < 40; ++i) {
        const auto p = libraryProfile(QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("com.acme.app%1").arg(i));
        profiles << p;
        if (i % 13 != 5) // 3 unreadable files: 5, 18, 31
            lib.store->detailsByPath.insert(p.filePath, detailsOf(p, {QStringLiteral("00008030-ABCD%1").arg(i)}));
    }
    lib.make();
    QList<ProfileLibraryController::DetailsProgress> seen;
    QObject::connect(lib.controller.get(), &ProfileLibraryController::changed, [&] {
        if (const auto &progress = lib->detailsProgress(); progress && (seen.isEmpty() || !(seen.last() == *progress)))
            seen << *progress;
    });
    lib->armAutoRead();
    lib->applyProfiles(profiles);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !lib->isLoadingDetails() && !lib->detailsProgress(); }));
    EXPECT_EQ(seen, (QList<ProfileLibraryController::DetailsProgress>{{0, 40}, {16, 40}, {32, 40}}));
    EXPECT_EQ(lib->details().size(), 37);
    EXPECT_EQ(lib->unreadableDetails().size(), 3);
    EXPECT_EQ(lib->detailsToast(), QStringLiteral("상세 37개를 읽었습니다 · 읽지 못한 파일 3개"));
    // The device search finds a profile once its details are read.
    lib->setSearchText(QStringLiteral("00008030-abcd7"));
    EXPECT_EQ(lib->listState().visible.size(), 1);

    lib.timers->advance(std::chrono::milliseconds(2499));
    EXPECT_FALSE(lib->detailsToast().isEmpty());
    lib.timers->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(lib->detailsToast().isEmpty());

    // Unreadable files are skipped by the next automatic read, read again when asked for.
    const qsizetype calls = lib.store->callCount(QStringLiteral("details:"));
    lib->readAllDetails();
    EXPECT_FALSE(lib->detailsProgress());
    lib->startDetailsLoad({QStringLiteral("U05")});
    lib.waitIdle();
    EXPECT_EQ(lib.store->callCount(QStringLiteral("details:")), calls + 1);
}

TEST(ProfileLibraryState, AResultForAProfileThatWentIsDropped) {
    Library lib;
    const auto a = libraryProfile(QStringLiteral("A"), QStringLiteral("com.acme.a"));
    const auto b = libraryProfile(QStringLiteral("B"), QStringLiteral("com.acme.b"));
    lib.store->detailsByPath.insert(a.filePath, detailsOf(a));
    const auto gate = std::make_shared<Latch>();
    lib.store->latches.insert(QStringLiteral("details:") + a.filePath, gate);
    lib.make();
    lib->applyProfiles({a, b});
    lib->startDetailsLoad({a.uuid, a.uuid});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return gate->arrived(); }));
    const qint64 detailsRevision = lib->detailsRevision();
    lib->applyProfiles({b});
    gate->open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !lib->isLoadingDetails(); }));
    EXPECT_TRUE(lib->details().isEmpty());
    EXPECT_TRUE(lib->unreadableDetails().isEmpty());
    EXPECT_EQ(lib->detailsRevision(), detailsRevision + 1); // the apply only
    EXPECT_EQ(lib.store->callCount(QStringLiteral("details:") + a.filePath), 1);
}

TEST(ProfileLibraryState, ComparePicksAndCopies) {
    Library lib;
    lib.make();
    const auto x = libraryProfile(QStringLiteral("X"), QStringLiteral("x"));
    const auto y = libraryProfile(QStringLiteral("Y"), QStringLiteral("y"));
    const auto z = libraryProfile(QStringLiteral("Z"), QStringLiteral("z"));
    lib->applyProfiles({x, y, z});
    lib->toggleCompare(x.uuid);
    lib->toggleCompare(y.uuid);
    lib->toggleCompare(z.uuid);
    EXPECT_EQ(lib->compareUUIDs(), (QStringList{y.uuid, z.uuid}));
    EXPECT_EQ(lib->compareLabel(y.uuid), QStringLiteral("A"));
    EXPECT_EQ(lib->compareLabel(z.uuid), QStringLiteral("B"));
    EXPECT_EQ(lib->compareLabel(x.uuid), std::nullopt);
    lib->toggleCompare(y.uuid);
    EXPECT_EQ(lib->compareLabel(z.uuid), QStringLiteral("A"));
    lib->presentCompare();
    EXPECT_FALSE(lib->isComparePresented());
    EXPECT_EQ(lib->compareProfile(1), std::nullopt);
    EXPECT_EQ(lib->compareProfile(0)->uuid, z.uuid);

    lib->copyDeviceUDIDs(x.uuid); // details not read: nothing
    EXPECT_FALSE(lib->copiedToast());
    lib->copyToPasteboard(QStringLiteral("one"));
    lib.timers->advance(std::chrono::milliseconds(1000));
    lib->copyToPasteboard(QStringLiteral("two"));
    lib.timers->advance(std::chrono::milliseconds(1000));
    EXPECT_TRUE(lib->copiedToast());
    lib.timers->advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(lib->copiedToast());
    EXPECT_EQ(lib.copied, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    lib.waitIdle();
}

TEST(ProfileLibraryState, InstalledChecksIgnoreLetterCase) {
    Library lib;
    lib.make();
    lib->applyProfiles({libraryProfile(QStringLiteral("6F1C-ab"), QStringLiteral("x"))});
    EXPECT_TRUE(lib->isInstalled(QStringLiteral("6f1c-AB")));
    EXPECT_FALSE(lib->isInstalled(QString()));
    lib->applyProfiles({});
    EXPECT_FALSE(lib->isInstalled(QStringLiteral("6f1c-AB")));
    lib.waitIdle();
}
