// What the App Store editor's parts tell one another: the staged files a draft lets go, the
// display type that goes with the version it was chosen in, the drafts' change at the end of a
// read, and the desktop notice of a review state that only the automatic check gives.

#include "ReleaseRig.h"
#include "platform/SyncWait.h"

#include <QDir>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
const QString partsKo = QStringLiteral("ko");
const QString partsPhone = QStringLiteral("APP_IPHONE_67");

QStringList stagingFolders(ReleaseRig &rig) {
    return QDir(rig.staging()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

TEST(StoreReleaseParts, whatTheDraftsLetGoLeavesTheStagingFolder) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    // Of the set's own size, so it is staged without the fit sheet.
    const QString picture = rig.userPicture(QStringLiteral("home.png"), 1290, 2796);
    SyncWait::run(c.shots().addShotFiles({picture}, partsKo, partsPhone, false));
    ASSERT_EQ(stagingFolders(rig).size(), 1);
    ASSERT_TRUE(c.shots().hasShotEdit(partsKo, partsPhone));

    c.drafts().discardChanges();
    EXPECT_FALSE(c.shots().hasShotEdit(partsKo, partsPhone));
    EXPECT_TRUE(stagingFolders(rig).isEmpty());
}

TEST(StoreReleaseParts, theDisplayTypeChosenGoesWithItsVersion) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    const QString ipad = QStringLiteral("APP_IPAD_PRO_3GEN_129");
    QSignalSpy drafts(&c.drafts(), &StoreReleaseDrafts::draftsChanged);
    c.shots().setShotDisplayType(ipad);
    // The pages redraw the sets on the drafts' signal.
    EXPECT_EQ(drafts.size(), 1);
    EXPECT_EQ(c.shots().currentDisplayType(), ipad);
    // A read of the same version keeps it.
    SyncWait::run(c.listing().reload(true));
    EXPECT_EQ(c.shots().currentDisplayType(), ipad);

    // Another version chosen from the list starts from its own listing's.
    SyncWait::run(c.listing().selectVersion(QStringLiteral("V2")));
    EXPECT_EQ(c.shots().shotDisplayType(), std::nullopt);
    SyncWait::run(c.listing().selectVersion(QStringLiteral("V1")));
    EXPECT_EQ(c.shots().currentDisplayType(), partsPhone);
}

// The window redraws on every signal and shows the loading veil while a read runs: the last word
// of a read is the drafts', once its snapshot shows and nothing loads any more.
TEST(StoreReleaseParts, aReadTellsTheDraftsOnceItsSnapshotShows) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    QStringList told;
    QObject::connect(&c.listing(), &StoreReleaseListing::snapshotChanged, [&] {
        told << (c.listing().isLoading() ? QStringLiteral("snapshot, loading") : QStringLiteral("snapshot"));
    });
    QObject::connect(&c.drafts(), &StoreReleaseDrafts::draftsChanged, [&] {
        told << (c.listing().isLoading() ? QStringLiteral("drafts, loading") : QStringLiteral("drafts"));
    });
    SyncWait::run(c.listing().reload(false));
    ASSERT_GE(told.size(), 2);
    EXPECT_EQ(told.mid(told.size() - 2), (QStringList{QStringLiteral("snapshot"), QStringLiteral("drafts")}));
    EXPECT_EQ(told.first(), QStringLiteral("snapshot, loading"));
}

TEST(StoreReleaseParts, aReviewStateIsToldOnTheDesktopOnlyWhileTheCheckRuns) {
    for (const bool checking : {true, false}) {
        ReleaseRig rig;
        StoreReleaseController &c = rig.started();
        c.reviews().setAutoCheck(checking);
        QJsonObject attributes = rig.fake.version.value(QLatin1String("attributes")).toObject();
        attributes.insert(QStringLiteral("appStoreState"), QStringLiteral("WAITING_FOR_REVIEW"));
        rig.fake.version.insert(QStringLiteral("attributes"), attributes);
        SyncWait::run(c.listing().reload(true));
        // The history has the line either way.
        ASSERT_FALSE(c.history().history().isEmpty());
        EXPECT_EQ(c.history().history()[0].kind, StoreHistoryEntry::Kind::stateChanged) << checking;
        EXPECT_EQ(rig.notices.size(), checking ? 1 : 0) << checking;
    }
}
