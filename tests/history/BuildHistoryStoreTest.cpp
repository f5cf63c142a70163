#include "HistoryTestUtil.h"

#include "history/BuildHistoryStore.h"
#include "history/HistoryFileLock.h"
#include "platform/ForcedRemoval.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
#include "support/FullDisk.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <utime.h>

using HistoryTest::record;

namespace {

class HistoryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString folder() const { return temp.filePath(QStringLiteral("Dovenrik")); }
    QString historyFile() const { return folder() + QStringLiteral("/history.jsonl"); }
    QString logOf(const BuildRecord &r) const { return BuildHistoryStore::defaultLogURL(r.id, folder()); }

    QList<BuildRecord> fileRecords() const {
        return BuildHistoryStore::decodeLines(TestSupport::readFile(historyFile()));
    }
    QByteArray fileBytes() const {
        QFile f(historyFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void load(BuildHistoryStore &store) { SyncWait::run(store.load()); }
    static void settle(BuildHistoryStore &store) { SyncWait::run(store.waitForPendingWrites()); }
    void writeLogFile(const BuildRecord &r) const { TestSupport::writeFile(logOf(r), "log"); }
};

// Whether a lock request on the file waits for its holder, as the kernel lists it ("->").
bool someoneWaitsForLock(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const QString id = QString::asprintf(" %02x:%02x:%llu ", major(info.st_dev), minor(info.st_dev),
                                         static_cast<unsigned long long>(info.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : locks.readAll().split('\n'))
        if (line.contains("->") && QString::fromLatin1(line).contains(id))
            return true;
    return false;
}

QStringList titles(const QList<BuildRecord> &records) {
    QStringList result;
    for (const BuildRecord &r : records)
        result << r.title;
    return result;
}

} // namespace

TEST_F(HistoryStoreTest, AddedBeforeTheFirstLoadIsAppendedAndLoaded) {
    {
        BuildHistoryStore store(folder());
        EXPECT_FALSE(QFileInfo::exists(folder())); // nothing is created in advance
        store.add(record(1, QStringLiteral("A")));
        store.add(record(2, QStringLiteral("B")));
        EXPECT_EQ(titles(store.records()), QStringList({"B", "A"}));
        EXPECT_EQ(store.unreadCount(), 2);
        settle(store);
        EXPECT_EQ(titles(fileRecords()), QStringList({"A", "B"}));
    }
    BuildHistoryStore again(folder());
    load(again);
    EXPECT_TRUE(again.hasLoaded());
    EXPECT_EQ(titles(again.records()), QStringList({"B", "A"}));
    EXPECT_EQ(again.unreadCount(), 0);
}

TEST_F(HistoryStoreTest, QueuedWritesAreFinishedBeforeTheStoreGoes) {
    QList<BuildRecord> added;
    {
        BuildHistoryStore store(folder());
        for (int i = 0; i < 50; ++i) {
            added << record(i, QStringLiteral("R%1").arg(i));
            store.add(added.last());
            store.writeLog(added.last().id, QStringLiteral("log"));
        }
    } // no wait: the store's end runs what it queued
    EXPECT_EQ(fileRecords().size(), 50);
    EXPECT_TRUE(QFileInfo::exists(logOf(added.last())));
}

TEST_F(HistoryStoreTest, ARecordAddedDuringTheLoadIsPublished) {
    BuildHistoryStore store(folder());
    store.add(record(1, QStringLiteral("A")));
    settle(store);
    store.reload();
    EXPECT_TRUE(store.isLoading());
    store.add(record(2, QStringLiteral("B")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !store.isLoading(); }));
    EXPECT_EQ(titles(store.records()), QStringList({"B", "A"}));
}

TEST_F(HistoryStoreTest, OnlyTheNewestOfTwoLoadsPublishes) {
    BuildHistoryStore store(folder());
    store.add(record(1));
    settle(store);
    QSignalSpy published(&store, &BuildHistoryStore::loadFinished);
    QSignalSpy loading(&store, &BuildHistoryStore::isLoadingChanged);
    store.reload();
    store.reload();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return published.count() == 1; }));
    EXPECT_EQ(loading.count(), 2); // true once, false once: the first load left it to the second
    EXPECT_FALSE(store.isLoading());
}

TEST_F(HistoryStoreTest, AnUnreadableFileIsNotAnEmptyHistory) {
    BuildHistoryStore store(folder());
    QDir().mkpath(historyFile()); // a folder where the file should be cannot be read
    load(store);
    EXPECT_FALSE(store.hasLoaded());
    EXPECT_TRUE(store.lastLoadFailed());
    EXPECT_FALSE(store.isLoading());

    // Removing or updating now must not delete what belongs to records still in the file.
    BuildRecord r = record(1);
    r.archivePath = temp.filePath(QStringLiteral("A.xcarchive"));
    QDir().mkpath(r.archivePath);
    writeLogFile(r);
    store.add(r);
    store.remove({r.id}, true, true);
    settle(store);
    EXPECT_TRUE(QFileInfo::exists(r.archivePath));
    EXPECT_TRUE(QFileInfo::exists(logOf(r)));
}

TEST_F(HistoryStoreTest, TheTwoThousandAndFirstRecordDropsTheOldestAndItsLog) {
    QList<BuildRecord> records;
    for (int i = 0; i < BuildHistoryStore::recordLimit; ++i)
        records << record(i, QStringLiteral("R%1").arg(i));
    ASSERT_TRUE(BuildHistoryStore::rewrite(records, {}, historyFile()));
    writeLogFile(records[0]);
    writeLogFile(records[1]);
    BuildHistoryStore store(folder());
    load(store);
    ASSERT_EQ(store.records().size(), 2000);

    store.add(record(5000, QStringLiteral("new")));
    EXPECT_EQ(store.records().size(), 2000);
    EXPECT_EQ(store.records().first().title, QStringLiteral("new"));
    EXPECT_EQ(store.records().last().title, QStringLiteral("R1"));
    settle(store);
    EXPECT_EQ(fileBytes().count('\n'), 2000);
    EXPECT_FALSE(QFileInfo::exists(logOf(records[0])));
    EXPECT_TRUE(QFileInfo::exists(logOf(records[1])));
}

// Trimming in memory keeps the records the file trimming keeps, ties of finish time included,
// and leaves them in the list's own order.
TEST(HistoryTrimming, KeepsWhatTheFileKeepsInTheListsOrder) {
    const QList<QList<int>> cases{{5, 1, 4, 2, 3}, {3, 3, 1, 3, 2, 3}, {1, 1, 1, 1}, {9, 2, 9, 0, 2}};
    for (const QList<int> &minutes : cases) {
        QList<BuildRecord> records;
        for (int i = 0; i < minutes.size(); ++i)
            records << record(minutes[i], QStringLiteral("R%1").arg(i));
        for (int limit = 0; limit <= int(records.size()); ++limit) {
            QSet<QUuid> expected;
            for (const BuildRecord &r : BuildHistoryStore::splitNewest(records, limit).first)
                expected.insert(r.id);
            QList<BuildRecord> inOrder;
            for (const BuildRecord &r : records)
                if (expected.contains(r.id)) inOrder << r;
            EXPECT_EQ(BuildHistoryStore::keepNewest(records, limit), inOrder) << minutes.size() << " limit " << limit;
        }
    }
}

TEST_F(HistoryStoreTest, LoadTrimsAnOversizedFile) {
    QList<BuildRecord> records;
    for (int i = 0; i < BuildHistoryStore::recordLimit + 3; ++i)
        records << record(i, QStringLiteral("R%1").arg(i));
    ASSERT_TRUE(BuildHistoryStore::rewrite(records, {}, historyFile()));
    writeLogFile(records[2]);
    BuildHistoryStore store(folder());
    load(store);
    EXPECT_EQ(store.records().size(), 2000);
    EXPECT_EQ(store.records().first().title, QStringLiteral("R2002"));
    EXPECT_EQ(fileRecords().size(), 2000);
    EXPECT_FALSE(QFileInfo::exists(logOf(records[2])));
}

TEST_F(HistoryStoreTest, ReaddingAnIdMovesItToTheFront) {
    BuildHistoryStore store(folder());
    load(store);
    BuildRecord a = record(1, QStringLiteral("A"));
    store.add(a);
    store.add(record(2, QStringLiteral("B")));
    a.title = QStringLiteral("A again");
    store.add(a);
    EXPECT_EQ(titles(store.records()), QStringList({"A again", "B"}));
    settle(store);
    EXPECT_EQ(fileBytes().count('\n'), 3);
    EXPECT_EQ(titles(fileRecords()), QStringList({"A again", "B"}));
}

TEST_F(HistoryStoreTest, UpdateReplacesInPlaceOrInsertsByDate) {
    BuildHistoryStore store(folder());
    load(store);
    BuildRecord a = record(1, QStringLiteral("A"));
    store.add(a);
    store.add(record(3, QStringLiteral("C")));
    a.uploadSummary = QStringLiteral("uploaded");
    store.update(a);
    store.update(record(2, QStringLiteral("B"))); // never added: goes between C and A
    EXPECT_EQ(titles(store.records()), QStringList({"C", "B", "A"}));
    EXPECT_EQ(store.unreadCount(), 2);
    settle(store);
    const QList<BuildRecord> onDisk = fileRecords();
    EXPECT_EQ(titles(onDisk), QStringList({"A", "B", "C"})); // rewritten oldest first
    EXPECT_EQ(onDisk[0].uploadSummary.text(), QStringLiteral("uploaded"));
}

TEST_F(HistoryStoreTest, MarkReadClearsOnePlatform) {
    BuildHistoryStore store(folder());
    store.markRead(AppPlatform::android);
    EXPECT_EQ(store.unreadCount(), 0);
    for (int i = 0; i < 3; ++i)
        store.add(record(i, QStringLiteral("A"), AppPlatform::android));
    store.add(record(5, QStringLiteral("I"), AppPlatform::ios));
    store.add(record(6, QStringLiteral("I"), AppPlatform::ios));
    EXPECT_EQ(store.unreadCount(), 5);
    store.markRead(AppPlatform::android);
    EXPECT_EQ(store.unreadCount(), 2);
    EXPECT_EQ(store.unread(AppPlatform::android), 0);
    EXPECT_FALSE(store.unreadByPlatform().contains(AppPlatform::android));
    EXPECT_EQ(store.unread(AppPlatform::ios), 2);
}

TEST_F(HistoryStoreTest, RemoveDeletesOnlyWhatItIsAskedToAndOnlyInsideTheHistory) {
    BuildHistoryStore store(folder());
    store.setArchivesFolders({temp.filePath(QStringLiteral("Archives"))});
    load(store);
    BuildRecord plain = record(1, QStringLiteral("plain"));
    BuildRecord withFiles = record(2, QStringLiteral("files"));
    withFiles.archivePath = temp.filePath(QStringLiteral("Archives/2024-05-01/App 2024-05-01 10.00.00.xcarchive"));
    BuildRecord notArchive = record(3, QStringLiteral("zip"));
    notArchive.archivePath = temp.filePath(QStringLiteral("Archives/App.zip"));
    notArchive.logFilePath = temp.filePath(QStringLiteral("elsewhere/mine.log"));
    BuildRecord keep = record(4, QStringLiteral("keep"));
    for (const BuildRecord *r : {&plain, &withFiles, &notArchive, &keep}) {
        store.add(*r);
        writeLogFile(*r);
    }
    QDir().mkpath(withFiles.archivePath + QStringLiteral("/Products"));
    TestSupport::writeFile(notArchive.archivePath, "zip");
    TestSupport::writeFile(notArchive.logFilePath, "user's own log");

    store.remove({plain.id}, false, false);
    settle(store);
    EXPECT_TRUE(QFileInfo::exists(logOf(plain)));
    EXPECT_EQ(titles(fileRecords()), QStringList({"files", "zip", "keep"}));

    store.remove({withFiles.id, notArchive.id}, true, true);
    settle(store);
    EXPECT_EQ(titles(store.records()), QStringList({"keep"})) << "the list follows the file";
    EXPECT_EQ(titles(fileRecords()), QStringList({"keep"}));
    EXPECT_FALSE(QFileInfo::exists(withFiles.archivePath));
    EXPECT_TRUE(QFileInfo::exists(notArchive.archivePath));
    EXPECT_FALSE(QFileInfo::exists(logOf(withFiles)));
    EXPECT_FALSE(QFileInfo::exists(logOf(notArchive)));
    EXPECT_TRUE(QFileInfo::exists(notArchive.logFilePath)); // outside logs/: never deleted
    EXPECT_TRUE(QFileInfo::exists(logOf(keep)));
}

TEST_F(HistoryStoreTest, ATornLastLineIsSkippedAndClosedBeforeTheNextAppend) {
    const BuildRecord a = record(1, QStringLiteral("A"));
    TestSupport::writeFile(historyFile(), BuildHistoryStore::encodeLine(a) + R"({"id":"torn)");
    BuildHistoryStore store(folder());
    load(store);
    EXPECT_EQ(titles(store.records()), QStringList({"A"}));
    store.add(record(2, QStringLiteral("B")));
    settle(store);
    EXPECT_TRUE(fileBytes().contains("{\"id\":\"torn\n{"));
    EXPECT_EQ(titles(fileRecords()), QStringList({"A", "B"}));
    // The next rewrite leaves the torn line behind.
    store.update(a);
    settle(store);
    EXPECT_FALSE(fileBytes().contains("torn"));
}

TEST_F(HistoryStoreTest, LinesOfANewerVersionSurviveRewrites) {
    QByteArray newer = BuildHistoryStore::encodeLine(record(1, QStringLiteral("newer"))).chopped(1);
    newer.replace("\"succeeded\"", "\"uploadedOnly\"");
    TestSupport::writeFile(historyFile(), newer + "\n" + BuildHistoryStore::encodeLine(record(2, QStringLiteral("A"))));
    BuildHistoryStore store(folder());
    load(store);
    EXPECT_EQ(titles(store.records()), QStringList({"A"}));
    const BuildRecord b = record(3, QStringLiteral("B"));
    store.update(b);
    store.remove({b.id}, true, true);
    settle(store);
    EXPECT_TRUE(fileBytes().startsWith(newer + "\n")) << fileBytes().constData();
    EXPECT_EQ(titles(fileRecords()), QStringList({"A"}));
}

TEST_F(HistoryStoreTest, ASecondInstanceKeepsTheFirstOnesAppends) {
    BuildHistoryStore first(folder());
    BuildHistoryStore second(folder());
    load(first);
    load(second);
    const BuildRecord mine = record(1, QStringLiteral("second's"));
    second.add(mine);
    settle(second);
    first.add(record(2, QStringLiteral("first's")));
    settle(first);
    BuildRecord changed = mine;
    changed.title = QStringLiteral("second's, changed");
    second.update(changed); // rewrites from the file, not from its own list
    settle(second);
    EXPECT_EQ(titles(fileRecords()), QStringList({"second's, changed", "first's"}));
}

TEST_F(HistoryStoreTest, FileWorkWaitsForAnotherInstancesLock) {
    BuildHistoryStore store(folder());
    QDir().mkpath(folder());
    auto held = std::make_unique<HistoryFileLock>(folder());
    ASSERT_TRUE(held->isLocked());
    store.add(record(1, QStringLiteral("A")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return someoneWaitsForLock(folder() + QStringLiteral("/history.jsonl.lock")); },
                                       10000))
        << "the write does not wait for the lock";
    EXPECT_FALSE(QFileInfo::exists(historyFile()));
    held.reset();
    settle(store);
    EXPECT_EQ(titles(fileRecords()), QStringList({"A"}));
}

TEST_F(HistoryStoreTest, ALockFileThatCannotBeTakenStopsTheFileWorkWithAnError) {
    const QString lockFile = folder() + QStringLiteral("/history.jsonl.lock");
    const QString elsewhere = temp.filePath(QStringLiteral("elsewhere.txt"));
    const struct {
        const char *name;
        std::function<void()> plant;
    } cases[] = {
        {"a link to another file", [&] {
             TestSupport::writeFile(elsewhere, "not a lock");
             QFile::link(elsewhere, lockFile);
         }},
        {"a folder", [&] { QDir().mkpath(lockFile); }},
        {"a pipe", [&] { ::mkfifo(QFile::encodeName(lockFile).constData(), 0600); }},
    };
    for (const auto &c : cases) {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        const BuildRecord earlier = record(1, QStringLiteral("earlier"));
        ASSERT_TRUE(BuildHistoryStore::rewrite({earlier}, {}, historyFile()));
        c.plant();
        const QByteArray before = fileBytes();

        BuildHistoryStore store(folder());
        QSignalSpy failures(&store, &BuildHistoryStore::fileWorkFailed);
        load(store);
        EXPECT_FALSE(store.hasLoaded()) << c.name;
        EXPECT_TRUE(store.lastLoadFailed()) << c.name;
        store.add(record(2, QStringLiteral("added")));
        store.update(earlier);
        store.remove({earlier.id}, true, true);
        settle(store);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return failures.count() == 4; })) << c.name;
        ASSERT_FALSE(failures.isEmpty()) << c.name;
        const QString message = failures.first().first().toString();
        EXPECT_TRUE(message.contains(QStringLiteral("history.jsonl.lock"))) << c.name;
        EXPECT_EQ(fileBytes(), before) << c.name; // nothing written unlocked
    }
    EXPECT_EQ(TestSupport::readFile(elsewhere), QByteArray("not a lock"));
}

TEST_F(HistoryStoreTest, AFullDiskLeavesTheFileAsItWasAndSaysSo) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk)
        return;
    const QString onDisk = QDir(*disk).filePath(QStringLiteral("Dovenrik"));
    const QString file = onDisk + QStringLiteral("/history.jsonl");
    const BuildRecord first = record(1, QStringLiteral("first"));
    const BuildRecord second = record(2, QStringLiteral("second"));
    BuildHistoryStore store(onDisk);
    load(store);
    store.add(first);
    store.add(second);
    settle(store);
    const QByteArray before = TestSupport::readFile(file);
    ASSERT_EQ(BuildHistoryStore::decodeLines(before).size(), 2);
    FullDisk::fill(*disk);

    QSignalSpy failures(&store, &BuildHistoryStore::fileWorkFailed);
    // Longer than a block: a part fits into the file's last block, the rest finds no room.
    store.add(record(3, QString(6000, u'x')));
    store.remove({first.id}, false, false);
    settle(store);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return failures.count() == 2; }));
    for (const QList<QVariant> &failure : failures)
        EXPECT_TRUE(failure.first().toString().contains(file)) << failure.first().toString().toStdString();
    EXPECT_EQ(TestSupport::readFile(file), before);
    // The list says what the file says: the record the file kept is still listed.
    EXPECT_TRUE(std::any_of(store.records().cbegin(), store.records().cend(),
                            [&](const BuildRecord &r) { return r.id == first.id; }))
        << "listed as deleted, back at the next start";

    BuildHistoryStore restarted(onDisk);
    load(restarted);
    ASSERT_EQ(restarted.records().size(), 2);
    EXPECT_EQ(restarted.records().at(0).id, second.id);
    EXPECT_EQ(restarted.records().at(1).id, first.id);
}

TEST_F(HistoryStoreTest, PreviousBuildIsTheLatestEarlierOfTheSeries) {
    BuildHistoryStore store(folder());
    BuildRecord oldest = record(1);
    BuildRecord failed = record(2);
    failed.result = BuildRecord::Result::failed;
    BuildRecord sameTime = record(3);
    BuildRecord current = record(3);
    BuildRecord otherVariant = record(2);
    otherVariant.variant = QStringLiteral("debug");
    for (const BuildRecord &r : {oldest, failed, sameTime, current, otherVariant})
        store.add(r);
    EXPECT_EQ(store.previousBuild(current)->id, failed.id);
    EXPECT_EQ(store.previousBuild(failed)->id, oldest.id);
    EXPECT_FALSE(store.previousBuild(oldest));
    EXPECT_FALSE(store.previousBuild(otherVariant));
}

// ---- Log files ----------------------------------------------------------------------------------

TEST_F(HistoryStoreTest, WritesAndExtendsLogsOfKnownRecordsOnly) {
    BuildHistoryStore store(folder());
    BuildRecord r = record(1);
    r.logFilePath = temp.filePath(QStringLiteral("custom.log"));
    EXPECT_FALSE(store.writeLog(r.id, QStringLiteral("x")));
    store.appendToLog(r.id, QStringLiteral("never"));
    settle(store);
    EXPECT_FALSE(QFileInfo::exists(logOf(r)));

    store.add(r);
    EXPECT_TRUE(store.writeLog(r.id, QStringLiteral("빌드 시작")));
    store.appendToLog(r.id, QStringLiteral("업로드 끝"));
    store.appendToLog(r.id, QStringLiteral("검사 끝"));
    settle(store);
    EXPECT_EQ(QString::fromUtf8(TestSupport::readFile(logOf(r))), QStringLiteral("빌드 시작\n업로드 끝\n검사 끝"));
    EXPECT_EQ(store.logFileURL(r), r.logFilePath);
    EXPECT_FALSE(QFileInfo::exists(r.logFilePath));
}

TEST_F(HistoryStoreTest, ReportsLogWriteFailuresThroughTheCallbackAsWhatTheySay) {
    const struct {
        const char *name;
        std::function<void(const BuildHistoryStore &, const BuildRecord &)> block;
    } cases[] = {
        {"no logs folder",
         [&](const BuildHistoryStore &, const BuildRecord &) {
             TestSupport::writeFile(folder() + QStringLiteral("/logs"), "a file where the folder should be");
         }},
        {"the log cannot be written",
         [&](const BuildHistoryStore &, const BuildRecord &r) { QDir().mkpath(logOf(r) + QStringLiteral("/taken")); }},
    };
    for (const auto &c : cases) {
        ForcedRemoval::forceRemoveItem(folder());
        BuildHistoryStore store(folder());
        const BuildRecord r = record(1);
        store.add(r);
        c.block(store, r);
        std::optional<StoredText> reported;
        store.writeLog(r.id, QStringLiteral("x"), [&](const StoredText &message) { reported = message; });
        settle(store);
        ASSERT_TRUE(reported) << c.name;
        // The job shows the reason again after a restart, in the language chosen since.
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_FALSE(reported->isVerbatim()) << c.name;
        EXPECT_FALSE(ShownTexts::hasHangul(reported->text())) << c.name << ": " << reported->text().toStdString();
    }
}

TEST(HistoryLogCap, DeletesOldestLogsButNeverTheNewOneOrForeignFiles) {
    QTemporaryDir temp;
    const QString logs = temp.path();
    const qint64 megabyte = 1 << 20;
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".log");
        QFile f(logs + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(megabyte / 4); // sparse: six files of 256 KiB
        f.close();
        struct utimbuf times{time_t(1000000 + i * 600), time_t(1000000 + i * 600)};
        ::utime(QFile::encodeName(f.fileName()).constData(), &times);
        names << name;
    }
    TestSupport::writeFile(logs + QStringLiteral("/notes.log"), QByteArray(megabyte, 'x'));
    TestSupport::writeFile(logs + QStringLiteral("/.") + names[0], QByteArray(megabyte, 'x'));
    QDir(logs).mkdir(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".log"));

    // 1.5 MiB of logs against a limit of 1 MiB: the oldest go first until the rest fits, except
    // the spared one (the log just written); files that are not history logs neither count nor go.
    const QStringList deleted = BuildHistoryStore::capLogs(logs, megabyte, {names[0]});
    EXPECT_EQ(deleted.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(logs + u'/' + names[0])); // spared
    EXPECT_FALSE(QFileInfo::exists(logs + u'/' + names[1]));
    EXPECT_FALSE(QFileInfo::exists(logs + u'/' + names[2]));
    EXPECT_TRUE(QFileInfo::exists(logs + u'/' + names[3]));
    EXPECT_TRUE(QFileInfo::exists(logs + QStringLiteral("/notes.log")));
    EXPECT_TRUE(QFileInfo::exists(logs + QStringLiteral("/.") + names[0]));
}

TEST(HistoryForcedRemoval, RemovesLockedTreesButNeverFollowsLinksOut) {
    QTemporaryDir temp;
    const QString outside = temp.filePath(QStringLiteral("outside"));
    TestSupport::writeFile(outside + QStringLiteral("/keep.txt"), "keep");
    ::chmod(QFile::encodeName(outside).constData(), 0700);
    const QString archive = temp.filePath(QStringLiteral("A.xcarchive"));
    TestSupport::writeFile(archive + QStringLiteral("/ro/file"), "x");
    ::chmod(QFile::encodeName(archive + QStringLiteral("/ro/file")).constData(), 0400);
    ::chmod(QFile::encodeName(archive + QStringLiteral("/ro")).constData(), 0555);
    QFile::link(outside, archive + QStringLiteral("/link"));

    StoredText error;
    EXPECT_TRUE(ForcedRemoval::forceRemoveItem(archive, &error)) << error.text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    EXPECT_EQ(QFileInfo(outside).permissions() & QFileDevice::WriteGroup, QFileDevice::Permissions());

}

TEST(HistoryForcedRemoval, AHardLinkInsideLeavesTheFileOutsideAsItWas) {
    QTemporaryDir temp;
    const QString secret = temp.filePath(QStringLiteral("keys/secret.p8"));
    TestSupport::writeFile(secret, "key");
    ::chmod(QFile::encodeName(secret).constData(), 0600);
    const QString archive = temp.filePath(QStringLiteral("A.xcarchive"));
    QDir().mkpath(archive + QStringLiteral("/Products"));
    ASSERT_EQ(::link(QFile::encodeName(secret).constData(),
                     QFile::encodeName(archive + QStringLiteral("/Products/linked")).constData()), 0);
    ::chmod(QFile::encodeName(archive + QStringLiteral("/Products")).constData(), 0500);

    StoredText error;
    EXPECT_TRUE(ForcedRemoval::forceRemoveItem(archive, &error)) << error.text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(archive));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_nlink, 1u);
}

TEST(HistoryArchiveRemoval, OnlyArchivesKeptInTheArchivesFoldersAreDeleted) {
    QTemporaryDir temp;
    const QString archives = temp.filePath(QStringLiteral("Archives"));
    const QString kept = archives + QStringLiteral("/2024-05-01/App 2024-05-01 10.00.00.xcarchive");
    QDir().mkpath(kept + QStringLiteral("/Products"));
    const QString project = temp.filePath(QStringLiteral("Projects/App"));
    QDir().mkpath(project + QStringLiteral("/Sources"));
    const QString linkedDay = archives + QStringLiteral("/2024-05-02");
    QFile::link(temp.filePath(QStringLiteral("Projects")), linkedDay);

    const struct {
        const char *name;
        QString path;    // as history.jsonl names it
        QString target;  // what must survive
    } outside[] = {
        {"any folder renamed .xcarchive", temp.filePath(QStringLiteral("Projects/App.xcarchive")),
         temp.filePath(QStringLiteral("Projects/App.xcarchive"))},
        {"directly in the archives folder", archives + QStringLiteral("/Loose.xcarchive"),
         archives + QStringLiteral("/Loose.xcarchive")},
        {"climbing out with ..", archives + QStringLiteral("/2024-05-01/../../Projects/Up.xcarchive"),
         temp.filePath(QStringLiteral("Projects/Up.xcarchive"))},
        {"through a day folder that is a link", linkedDay + QStringLiteral("/Via.xcarchive"),
         temp.filePath(QStringLiteral("Projects/Via.xcarchive"))},
        {"a link named .xcarchive", archives + QStringLiteral("/2024-05-01/Link.xcarchive"), project},
    };
    for (const auto &c : outside)
        if (!c.path.endsWith(QLatin1String("Link.xcarchive")))
            QDir().mkpath(c.target);
    QFile::link(project, archives + QStringLiteral("/2024-05-01/Link.xcarchive"));

    QStringList paths;
    for (const auto &c : outside) {
        EXPECT_FALSE(BuildHistoryStore::isKeptArchive(c.path, {archives})) << c.name;
        paths << c.path;
    }
    BuildHistoryStore::removeArchives(paths + QStringList{kept}, {archives});
    for (const auto &c : outside)
        EXPECT_TRUE(QFileInfo::exists(c.target)) << c.name;
    EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/Sources")));
    EXPECT_FALSE(QFileInfo::exists(kept));
    // Without any archives folder nothing is deleted at all.
    QDir().mkpath(kept);
    BuildHistoryStore::removeArchives({kept}, {});
    EXPECT_TRUE(QFileInfo::exists(kept));
}

TEST_F(HistoryStoreTest, ChangesFromAnotherThreadStopADebugBuild) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the assertion is part of debug builds only";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BuildHistoryStore store(folder());
    const BuildRecord r = record(1, QStringLiteral("A"));
    EXPECT_DEATH(std::thread([&] { store.add(r); }).join(), "off the GUI thread");
    EXPECT_DEATH(std::thread([&] { store.markRead(AppPlatform::ios); }).join(), "off the GUI thread");
    EXPECT_DEATH(std::thread([&] { store.writeLog(r.id, QStringLiteral("log")); }).join(), "off the GUI thread");
}
