// The App Store drafts in a folder of their own: one file per version, written off the GUI
// thread, the settings' drafts moved in once, nothing lost to a damaged file or a full disk.

#include "store/StoreDraftStore.h"
#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"
#include "support/store/StoreListingWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString draftsKey = StoreReleaseSettings::drafts;

StoreDraft draftOf(const QString &versionID, const QString &subtitle) {
    StoreDraft draft;
    draft.appID = QStringLiteral("A1");
    draft.versionID = versionID;
    draft.importedAt = QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00Z"), Qt::ISODate);
    draft.base[QStringLiteral("ko")].insert(StoreField::subtitle, QStringLiteral("부제"));
    draft.setText(subtitle, QStringLiteral("ko"), StoreField::subtitle);
    return draft;
}

QString subtitleOf(const StoreDraft &draft) {
    return draft.text(QStringLiteral("ko"), StoreField::subtitle);
}

} // namespace

TEST(StoreDraftStore, aKeyTypedRewritesOnlyItsVersionsFile) {
    StoreListingWorld world;
    world.load();
    StoreReleaseController &c = *world.controller;
    const QString folder = QFileInfo(world.defaults.filePath()).dir().filePath(QStringLiteral("StoreDrafts"));
    ASSERT_TRUE(c.drafts().flushDrafts());
    QSignalSpy settings(&world.defaults, &Defaults::changed);
    c.drafts().setText(QStringLiteral("새 부제"), QStringLiteral("ko"), StoreField::subtitle);
    c.drafts().setText(QStringLiteral("새 부제!"), QStringLiteral("ko"), StoreField::subtitle);
    ASSERT_TRUE(c.drafts().flushDrafts());
    EXPECT_FALSE(world.defaults.contains(draftsKey));
    for (const QList<QVariant> &change : std::as_const(settings))
        EXPECT_NE(change.first().toString(), draftsKey);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{StoreDraftStore::fileName(QStringLiteral("V1"))});

    // What a restart reads: the last text typed.
    StoreDraftStore again(world.defaults, draftsKey, folder);
    EXPECT_EQ(subtitleOf(again.load().value(QStringLiteral("V1"))), QStringLiteral("새 부제!"));
}

TEST(StoreDraftStore, eachVersionHasItsOwnFileAndTheNewestSaveWins) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    const QString folder = dir.filePath(QStringLiteral("drafts"));
    {
        StoreDraftStore store(defaults, draftsKey, folder);
        EXPECT_TRUE(store.load().isEmpty());
        for (int i = 0; i < 50; ++i)
            store.save(draftOf(QStringLiteral("V1"), QStringLiteral("부제 %1").arg(i)));
        store.save(draftOf(QStringLiteral("V2"), QStringLiteral("둘째")));
        EXPECT_TRUE(store.flush());
        const QByteArray second =
            TestSupport::readFile(QDir(folder).filePath(StoreDraftStore::fileName(QStringLiteral("V2"))));
        store.save(draftOf(QStringLiteral("V1"), QStringLiteral("마지막")));
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(TestSupport::readFile(QDir(folder).filePath(StoreDraftStore::fileName(QStringLiteral("V2")))), second)
            << "another version's file is left as it was";
    }
    StoreDraftStore again(defaults, draftsKey, folder);
    const QMap<QString, StoreDraft> drafts = again.load();
    EXPECT_EQ(drafts.keys(), (QStringList{QStringLiteral("V1"), QStringLiteral("V2")}));
    EXPECT_EQ(subtitleOf(drafts.value(QStringLiteral("V1"))), QStringLiteral("마지막"));
    EXPECT_EQ(subtitleOf(drafts.value(QStringLiteral("V2"))), QStringLiteral("둘째"));
}

TEST(StoreDraftStore, aVersionIdNamesOneFileInsideTheFolder) {
    const struct {
        const char *id;
        const char *file;
    } cases[] = {
        {"V1", "V1.json"},
        {"1f6e2c3a-9b1d-4e2f-8a7b-0c9d8e7f6a5b", "1f6e2c3a-9b1d-4e2f-8a7b-0c9d8e7f6a5b.json"},
        {"..", "%2E%2E.json"},
        {"../settings", "%2E%2E%2Fsettings.json"},
        {"a/b\\c", "a%2Fb%5Cc.json"},
        {"버전~1", "%EB%B2%84%EC%A0%84%7E1.json"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreDraftStore::fileName(QString::fromUtf8(c.id)), QString::fromLatin1(c.file)) << c.id;

    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    const QString folder = dir.filePath(QStringLiteral("drafts"));
    StoreDraftStore store(defaults, draftsKey, folder);
    store.save(draftOf(QStringLiteral("../settings"), QStringLiteral("밖으로")));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings.json.json"))));
    EXPECT_EQ(StoreDraftStore(defaults, draftsKey, folder).load().keys(), QStringList{QStringLiteral("../settings")});
}

TEST(StoreDraftStore, theSettingsDraftsMoveIntoTheFolderOnce) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    const QString folder = dir.filePath(QStringLiteral("drafts"));
    // An older program's drafts, one of them from a newer one that this cannot read.
    defaults.setValue(
        draftsKey, QJsonObject{{QStringLiteral("V1"), draftOf(QStringLiteral("V1"), QStringLiteral("하나")).toJson()},
                               {QStringLiteral("V2"), draftOf(QStringLiteral("V2"), QStringLiteral("둘")).toJson()},
                               {QStringLiteral("V3"), QStringLiteral("not a draft")}});
    const QJsonValue before = defaults.value(draftsKey);
    // V2 has a file already, written after the settings were.
    {
        StoreDraftStore writer(defaults, QStringLiteral("unused"), folder);
        writer.save(draftOf(QStringLiteral("V2"), QStringLiteral("둘, 나중에")));
        ASSERT_TRUE(writer.flush());
    }
    {
        StoreDraftStore store(defaults, draftsKey, folder);
        const QMap<QString, StoreDraft> drafts = store.load();
        EXPECT_EQ(drafts.keys(), (QStringList{QStringLiteral("V1"), QStringLiteral("V2")}));
        EXPECT_EQ(subtitleOf(drafts.value(QStringLiteral("V2"))), QStringLiteral("둘, 나중에"));
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !defaults.contains(draftsKey); }));
        EXPECT_EQ(defaults.value(draftsKey + QStringLiteral(".unreadable")), before)
            << "what could not be read is kept";
    }
    StoreDraftStore again(defaults, draftsKey, folder);
    const QMap<QString, StoreDraft> moved = again.load();
    EXPECT_EQ(subtitleOf(moved.value(QStringLiteral("V1"))), QStringLiteral("하나"));
    EXPECT_EQ(subtitleOf(moved.value(QStringLiteral("V2"))), QStringLiteral("둘, 나중에"));
}

// A file that cannot be read is kept aside before its version is written again: under its name
// plus ".unreadable", or beside a copy kept there before, never over it.
TEST(StoreDraftStore, aFileThatCannotBeReadIsKeptAsideBeforeItsVersionIsWritten) {
    const struct {
        const char *name;
        const char *keptBefore; // what a ".unreadable" copy held already
        const char *asideAs;
    } cases[] = {
        {"the first unreadable file", nullptr, ".unreadable"},
        {"a second one", "kept before", ".unreadable-2"},
    };
    const QByteArray unreadable = "{\"versionID\": \"V1\", \"from\": \"a newer program\"}";
    for (const auto &c : cases) {
        QTemporaryDir dir;
        Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
        const QString folder = dir.filePath(QStringLiteral("drafts"));
        const QString path = QDir(folder).filePath(StoreDraftStore::fileName(QStringLiteral("V1")));
        QDir().mkpath(folder);
        if (c.keptBefore) TestSupport::writeFile(path + QStringLiteral(".unreadable"), c.keptBefore);
        TestSupport::writeFile(path, unreadable);
        StoreDraftStore store(defaults, draftsKey, folder);
        EXPECT_TRUE(store.load().isEmpty()) << c.name;
        EXPECT_EQ(TestSupport::readFile(path), unreadable) << c.name << ": left alone";
        store.save(draftOf(QStringLiteral("V1"), QStringLiteral("새로")));
        ASSERT_TRUE(store.flush()) << c.name;
        EXPECT_EQ(TestSupport::readFile(path + QString::fromLatin1(c.asideAs)), unreadable) << c.name;
        if (c.keptBefore) {
            EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable")), c.keptBefore) << c.name;
        }
        EXPECT_EQ(subtitleOf(StoreDraftStore(defaults, draftsKey, folder).load().value(QStringLiteral("V1"))),
                  QStringLiteral("새로"))
            << c.name;
    }
}

TEST(StoreDraftStore, aFullDiskKeepsTheLastFileAndWritesTheDraftWithTheNextSave) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    const QString folder = QDir(*disk).filePath(QStringLiteral("drafts"));
    StoreDraftStore store(defaults, draftsKey, folder);
    store.load();
    store.save(draftOf(QStringLiteral("V1"), QStringLiteral("저장됨")));
    ASSERT_TRUE(store.flush());
    FullDisk::fill(*disk);

    QSignalSpy failed(&store, &StoreDraftStore::writeFailed);
    store.save(draftOf(QStringLiteral("V1"), QStringLiteral("가득 찬 디스크에서 ") + QString(4000, QChar(0xAC00))));
    EXPECT_FALSE(store.flush());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return failed.size() == 1; }));
    EXPECT_EQ(subtitleOf(StoreDraftStore(defaults, draftsKey, folder).load().value(QStringLiteral("V1"))),
              QStringLiteral("저장됨"))
        << "the file written before is whole";

    // Room again: the next save of any version writes the one that failed too.
    ASSERT_TRUE(QFile::remove(QDir(*disk).filePath(QStringLiteral("filler"))));
    store.save(draftOf(QStringLiteral("V2"), QStringLiteral("다른 버전")));
    EXPECT_TRUE(store.flush());
    const QMap<QString, StoreDraft> drafts = StoreDraftStore(defaults, draftsKey, folder).load();
    EXPECT_TRUE(subtitleOf(drafts.value(QStringLiteral("V1"))).startsWith(QStringLiteral("가득 찬 디스크에서 ")));
    EXPECT_EQ(subtitleOf(drafts.value(QStringLiteral("V2"))), QStringLiteral("다른 버전"));
}

// A version id whose encoded name would pass what a file name may hold is kept under a hashed
// name of fixed length: it saves, reads back under its id, and no later save says a thing.
TEST(StoreDraftStore, aVersionIdTooLongForAFileNameGetsAHashedName) {
    const QString longID = QString(90, QChar(0xBC84)); // 270 bytes of UTF-8, 810 percent-encoded
    const QString name = StoreDraftStore::fileName(longID);
    EXPECT_TRUE(name.startsWith(QStringLiteral("long~")));
    EXPECT_EQ(name.size(), 5 + 64 + 5);
    EXPECT_NE(name, StoreDraftStore::fileName(longID + QLatin1Char('2')));
    EXPECT_EQ(StoreDraftStore::fileName(QString(45, QLatin1Char('v'))), QString(45, QLatin1Char('v')) + QStringLiteral(".json"));

    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    const QString folder = dir.filePath(QStringLiteral("drafts"));
    {
        StoreDraftStore store(defaults, draftsKey, folder);
        store.load();
        QSignalSpy failed(&store, &StoreDraftStore::writeFailed);
        store.save(draftOf(longID, QStringLiteral("긴 아이디")));
        EXPECT_TRUE(store.flush());
        store.save(draftOf(QStringLiteral("V2"), QStringLiteral("다른 버전")));
        EXPECT_TRUE(store.flush());
        // What the writer reports comes back through the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(failed.size(), 0);
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(name)));
    const QMap<QString, StoreDraft> drafts = StoreDraftStore(defaults, draftsKey, folder).load();
    EXPECT_EQ(drafts.keys(), (QStringList{QStringLiteral("V2"), longID}));
    EXPECT_EQ(subtitleOf(drafts.value(longID)), QStringLiteral("긴 아이디"));
}
