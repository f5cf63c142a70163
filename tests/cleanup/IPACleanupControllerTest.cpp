#include "cleanup/IPACleanupController.h"

#include "CleanupFixture.h"
#include "cleanup/CleanupConfirmations.h"
#include "platform/ByteCountText.h"
#include "platform/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(IPACleanupController, ScanFillsEveryList) {
    CleanupFixture f;
    f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.ipa", 100);
    f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.txt", 5);
    f.tree.file("home/proj/build/Dovenrik/a1b2/x", 7);
    f.tree.file("home/proj/node_modules/m", 30);
    f.tree.file("home/Library/Developer/Xcode/DerivedData/MyApp-abc/x", 11);
    f.scanAndWait();
    ASSERT_EQ(f.controller->artifacts().size(), 1);
    EXPECT_EQ(f.controller->artifacts().first().folderLabel, QStringLiteral("MyApp_1.0"));
    EXPECT_EQ(f.controller->artifactsTotalBytes(), 105);
    ASSERT_EQ(f.controller->leftovers().size(), 1);
    ASSERT_EQ(f.controller->derivedData().size(), 1);
    ASSERT_EQ(f.controller->projectCaches().size(), 2) << "node_modules, and build, which holds the work folders";
    EXPECT_EQ(f.controller->projectCaches().first().label, QStringLiteral("proj/node_modules"));
    EXPECT_EQ(f.controller->xcodeFolders().size(), 19);
    EXPECT_EQ(f.controller->xcodeFolders().first().size, 11);
    EXPECT_EQ(f.controller->unavailableSimulatorCount(), 2);
    EXPECT_EQ(f.controller->scannedOutputFolders(), QStringList{f.tree.path("home/out")});
}

TEST(IPACleanupController, DeletesArtifactsToTheTrashAndTheirEmptiedFolder) {
    CleanupFixture f;
    f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.ipa", 100);
    f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.qr.png", 5);
    f.tree.file("home/out/MyApp_1.0/.DS_Store", 1);
    f.scanAndWait();
    f.controller->selectAllArtifacts();
    f.controller->deleteSelectedArtifacts();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(f.tree.path("home/out/MyApp_1.0")));
    EXPECT_TRUE(QFileInfo(f.tree.path("home/out")).isDir());
    EXPECT_EQ(f.trashed().size(), 2);
    const QStringList log = f.logTexts();
    ASSERT_GE(log.size(), 2);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("✅ 산출물 1개와 동반 파일 1개를 휴지통으로 옮겼습니다 ("))) << log.at(0).toStdString();
    EXPECT_EQ(log.at(1), QStringLiteral("· 빈 폴더 1개 정리"));
    EXPECT_EQ(f.controller->daysSinceLastCleanup(), 0);
    EXPECT_TRUE(f.controller->artifacts().isEmpty());
    EXPECT_TRUE(f.controller->selectedArtifactIDs().isEmpty());
}

TEST(IPACleanupController, RefusesWhatRunningWorkUses) {
    CleanupFixture f;
    f.tree.file("home/out/a.apk", 10);
    f.tree.file("home/proj/build/Dovenrik/running/x", 7);
    f.scanAndWait();
    f.busy.outputFolders = {f.tree.path("home/out/../out/")};
    f.busy.projectFolders = {f.tree.path("home/proj")};
    EXPECT_TRUE(f.controller->outputFoldersInUse());
    f.controller->selectAllArtifacts();
    f.controller->deleteSelectedArtifacts();
    f.controller->deleteBuildFolders(f.controller->leftovers());
    EXPECT_FALSE(f.controller->isWorking());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/out/a.apk")));
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/proj/build/Dovenrik/running")));
    EXPECT_EQ(f.controller->log().size(), 2);
}

TEST(IPACleanupController, AVolumeWithoutTrashAsksBeforeDeletingForGood) {
    CleanupFixture f;
    f.tree.file("home/proj/build/Dovenrik/a1/x", 7);
    f.scanAndWait();
    f.noTrash = true;
    f.controller->deleteBuildFolders(f.controller->leftovers());
    ASSERT_TRUE(f.waitIdle());
    EXPECT_EQ(f.controller->heldWithoutTrash(), QStringList{f.tree.path("home/proj/build/Dovenrik/a1")});
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/proj/build/Dovenrik/a1/x")));
    EXPECT_FALSE(f.controller->daysSinceLastCleanup());
    f.controller->removeHeldItems();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(f.tree.path("home/proj/build/Dovenrik/a1")));
    EXPECT_TRUE(f.controller->heldWithoutTrash().isEmpty());
    EXPECT_TRUE(f.logTexts().last().contains(QStringLiteral("바로 삭제했습니다 (복구 불가): a1"))) << f.logTexts().last().toStdString();
}

namespace {

// A folder nothing can be deleted from, as a file the system refuses to delete is (an immutable
// one, a read-only place): immutable for root, whom permissions do not stop, without write
// permission for anyone else. Given back as it was at the end of the scope.
class UndeletableFolder {
public:
    explicit UndeletableFolder(const QString &path) : m_path(QFile::encodeName(path)) { set(true); }
    ~UndeletableFolder() { set(false); }
    UndeletableFolder(const UndeletableFolder &) = delete;
    UndeletableFolder &operator=(const UndeletableFolder &) = delete;

private:
    void set(bool locked) {
        if (::geteuid() != 0) {
            ::chmod(m_path.constData(), locked ? 0555 : 0755);
            return;
        }
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) ::close(fd);
    }
    QByteArray m_path;
};

} // namespace

// Deleting held items for good goes on past one the system refuses: each deleted item and each
// refused one is named in words of a deletion without the Trash, and the refused one stays held.
TEST(IPACleanupController, DeletingHeldItemsGoesOnPastARefusalAndKeepsItHeld) {
    CleanupFixture f;
    for (const char *app : {"A", "B", "C"})
        f.tree.file(QStringLiteral("home/out/%1_1.0/%1_1.0_1.ipa").arg(QLatin1String(app)), 10);
    const QString refused = f.tree.path("home/out/B_1.0/B_1.0_1.ipa");
    f.scanAndWait();
    f.noTrash = true;
    f.controller->selectAllArtifacts();
    f.controller->deleteSelectedArtifacts();
    ASSERT_TRUE(f.waitIdle());
    ASSERT_EQ(f.controller->heldWithoutTrash().size(), 3);
    {
        const UndeletableFolder locked(f.tree.path("home/out/B_1.0"));
        f.controller->removeHeldItems();
        ASSERT_TRUE(f.waitIdle());
    }
    EXPECT_FALSE(QFileInfo::exists(f.tree.path("home/out/A_1.0/A_1.0_1.ipa")));
    EXPECT_FALSE(QFileInfo::exists(f.tree.path("home/out/C_1.0/C_1.0_1.ipa")));
    EXPECT_TRUE(QFileInfo::exists(refused));
    EXPECT_EQ(f.controller->heldWithoutTrash(), QStringList{refused}) << "asked again, or kept";
    const QStringList log = f.logTexts();
    const QString reason = SystemErrorText::describe(::geteuid() == 0 ? EPERM : EACCES);
    // In the order the scan listed them.
    const auto deleted = std::find_if(log.cbegin(), log.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("⚠️ 휴지통을 쓸 수 없는 볼륨이라 2개는 바로 삭제했습니다 (복구 불가): "));
    });
    ASSERT_NE(deleted, log.cend()) << log.join(u'\n').toStdString();
    EXPECT_TRUE(deleted->contains(QStringLiteral("A_1.0_1.ipa")) && deleted->contains(QStringLiteral("C_1.0_1.ipa")))
        << deleted->toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("❌ 바로 삭제하지 못했습니다: %1 (%2)").arg(refused, reason)))
        << log.join(u'\n').toStdString();
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("휴지통으로 옮기지 못했습니다")));
}

TEST(IPACleanupController, NeverOffersAFolderHoldingTheHome) {
    CleanupFixture f;
    f.archives = f.tree.path("home/..");
    f.tree.link("home/proj/build/Dovenrik", f.tree.path("home"));
    f.scanAndWait();
    EXPECT_EQ(f.controller->archivesDirectory(), f.tree.path("home/Library/Developer/Xcode/Archives"));
    EXPECT_TRUE(f.controller->leftovers().isEmpty());
}

TEST(IPACleanupController, CachesHoldingAnOutputFolderAreNeverChosen) {
    CleanupFixture f;
    f.tree.file("home/proj/build/outputs/a.apk", 3);
    f.tree.folder("home/proj/Pods");
    IPACleanupController::ScanRequest request = f.request();
    request.iosOutputFolderPath = f.tree.path("home/proj/build/outputs");
    f.controller->setSelectedCacheIDs({f.tree.path("home/proj/build"), f.tree.path("home/proj/Pods")});
    f.controller->scan(request);
    ASSERT_TRUE(f.waitIdle());
    EXPECT_EQ(f.controller->selectedCacheIDs(), QSet<QString>{f.tree.path("home/proj/Pods")});
    f.controller->selectAllCaches();
    EXPECT_EQ(f.controller->selectedCaches().size(), 1);
}

TEST(IPACleanupController, DeletesUnavailableSimulatorsAndLogsSixLines) {
    CleanupFixture f;
    QByteArray out;
    for (int i = 1; i <= 10; ++i)
        out += "Deleted device " + QByteArray::number(i) + "\n\n";
    TestSupport::writeFile(f.tree.path("simctl/delete.out"), out);
    f.scanAndWait();
    f.controller->deleteUnavailableSimulators();
    ASSERT_TRUE(f.waitIdle());
    const QStringList log = f.logTexts();
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log.at(0), QStringLiteral("✅ 사용 불가 시뮬레이터 삭제 완료"));
    EXPECT_EQ(log.at(6), QStringLiteral("  Deleted device 6"));
    EXPECT_TRUE(TestSupport::readFile(f.tree.path("simctl/calls")).contains("simctl delete unavailable\n"));

    TestSupport::writeFile(f.tree.path("simctl/delete.exit"), "3");
    TestSupport::writeFile(f.tree.path("simctl/delete.out"), "boom\n");
    f.controller->deleteUnavailableSimulators();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_EQ(f.logTexts().last(), QStringLiteral("❌ 시뮬레이터 삭제 실패: exit 3\nboom\n"));
}

TEST(IPACleanupController, KeepsTheRootsAndTheLast200LogLines) {
    CleanupFixture f;
    f.controller->addRoots({f.tree.path("w"), f.tree.path("w/."), f.tree.path("v")});
    f.controller->removeRoot(f.tree.path("v"));
    EXPECT_EQ(f.defaults.stringList(QStringLiteral("Dovenrik.cleanup.roots")), QStringList{f.tree.path("w")});
    for (int i = 0; i < 201; ++i)
        f.controller->appendLog(QString::number(i));
    EXPECT_EQ(f.controller->log().size(), 200);
    EXPECT_EQ(f.logTexts().first(), QStringLiteral("1"));
}

TEST(IPACleanupController, OnlyTheNewestScanPublishes) {
    CleanupFixture f;
    f.tree.file("home/first/old.ipa", 1);
    f.tree.file("home/out/new.ipa", 1);
    IPACleanupController::ScanRequest first = f.request();
    first.iosOutputFolderPath = f.tree.path("home/first");
    f.controller->scan(first);
    f.controller->scan(f.request());
    ASSERT_TRUE(f.waitIdle());
    ASSERT_EQ(f.controller->artifacts().size(), 1);
    EXPECT_EQ(f.controller->artifacts().first().path, f.tree.path("home/out/new.ipa"));
}

TEST(IPACleanupController, AFailedMoveIsLoggedAndTheChoiceCleared) {
    CleanupFixture f;
    f.tree.folder("home/proj/Pods");
    f.scanAndWait();
    f.controller->selectAllCaches();
    f.denied = true;
    f.controller->deleteProjectCaches(f.controller->selectedCaches());
    EXPECT_TRUE(f.controller->isWorking());
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(f.logTexts().last().startsWith(QStringLiteral("❌ 삭제 실패: "))) << f.logTexts().last().toStdString();
    EXPECT_TRUE(f.logTexts().last().endsWith(QStringLiteral("(권한이 없습니다)"))) << "the system's reason, in Korean";
    EXPECT_TRUE(f.controller->selectedCacheIDs().isEmpty());
    EXPECT_FALSE(f.controller->daysSinceLastCleanup());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/proj/Pods")));
}

// A move refused part way: what went before stays gone and is said, then where it stopped and
// why, then what it left as it was; the cleanup date is kept for what went.
TEST(IPACleanupController, AMoveStoppedPartWaySaysWhatWentAndWhatStayed) {
    CleanupFixture f;
    f.tree.folder("home/proj/.build");
    f.tree.folder("home/proj/Pods");
    f.tree.folder("home/proj/node_modules");
    f.scanAndWait();
    f.controller->selectAllCaches();
    QStringList order;
    for (const BuildLeftover &cache : f.controller->selectedCaches())
        order << QFileInfo(cache.path).fileName();
    ASSERT_EQ(order.size(), 3) << order.join(u',').toStdString();
    f.deniedPath = f.tree.path("home/proj/" + order[1]);
    const qsizetype before = f.controller->log().size();
    f.controller->deleteProjectCaches(f.controller->selectedCaches());
    ASSERT_TRUE(f.waitIdle());
    const QStringList lines = f.logTexts().mid(before);
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("✅ 프로젝트 캐시 1개를 휴지통으로 옮겼습니다"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("❌ 삭제 실패: ") + TrashError(TrashError::Kind::failed, f.deniedPath, EACCES).message());
    EXPECT_EQ(lines[2], QStringLiteral("⚠️ 멈춘 뒤의 1개는 옮기지 않고 그대로 두었습니다: ") + order[2]);
    EXPECT_FALSE(QFileInfo::exists(f.tree.path("home/proj/" + order[0])));
    EXPECT_TRUE(QFileInfo::exists(f.deniedPath));
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/proj/" + order[2])));
    EXPECT_TRUE(f.controller->daysSinceLastCleanup()) << "something was cleaned";
}

// The form switched to another app: until the new scan has found that app's items, the lists
// offer nothing of the previous app's, so nothing of it can be deleted under the new app's name.
TEST(IPACleanupController, AnotherAppsScanOffersNothingOfThePreviousApp) {
    CleanupFixture f;
    f.tree.file("home/out/a.ipa", 10);
    f.tree.file("home/proj/Pods/x", 10);
    f.tree.file("home/proj/build/Dovenrik/a1/x", 7);
    const QString mine =
        f.tree.archive("home/Library/Developer/Xcode/Archives/2026-01-01/MyApp 1.xcarchive", "com.x.app");
    f.scanAndWait();
    f.controller->selectAllArtifacts();
    f.controller->selectAllCaches();
    f.controller->selectAllArchives();
    ASSERT_EQ(f.controller->archives().size(), 1);
    ASSERT_FALSE(f.controller->selectedCaches().isEmpty());

    // The read of the other app's archive is held, and with it the new scan's caches and
    // archives, until the test lets it go.
    const QString other = f.tree.archive("home/Library/Developer/Xcode/Archives/2026-01-02/Other 1.xcarchive", "com.y.other");
    f.holdArchive(other);
    IPACleanupController::ScanRequest next{f.tree.path("home/out2"),
                                           {},
                                           f.tree.path("home/proj2"),
                                           f.tree.path("home/proj2/Other.xcodeproj"),
                                           "com.y.other",
                                           ""};
    f.controller->scan(next);
    const auto nothingOffered = [&] {
        EXPECT_TRUE(f.controller->artifacts().isEmpty());
        EXPECT_TRUE(f.controller->selectedArtifactIDs().isEmpty());
        EXPECT_TRUE(f.controller->leftovers().isEmpty());
        EXPECT_TRUE(f.controller->projectCaches().isEmpty());
        EXPECT_TRUE(f.controller->selectedCacheIDs().isEmpty());
        EXPECT_TRUE(f.controller->archives().isEmpty());
        EXPECT_TRUE(f.controller->selectedArchiveIDs().isEmpty());
    };
    nothingOffered();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.controller->isScanning(); }, 30000));
    EXPECT_TRUE(f.controller->isScanningCaches());
    nothingOffered();
    f.controller->deleteSelectedArtifacts();
    f.controller->deleteProjectCaches(f.controller->selectedCaches());
    f.controller->deleteArchives(f.controller->selectedArchives());
    EXPECT_FALSE(f.controller->isWorking());

    f.releaseArchive();
    ASSERT_TRUE(f.waitIdle());
    ASSERT_EQ(f.controller->archives().size(), 1);
    EXPECT_EQ(f.controller->archives().first().path, other);
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/out/a.ipa")));
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/proj/Pods/x")));
    EXPECT_TRUE(f.trashed().isEmpty());
}

// Items held back on a volume without a Trash go for good only after a second confirmation; work
// that started in between and uses them makes that confirmation refuse, as the first one would,
// also once the screen has moved on to another app: the question is about the folders of the app
// the items were found for.
TEST(IPACleanupController, DeletingHeldItemsForGoodAsksAboutRunningWorkAgain) {
    using Controller = IPACleanupController;
    const struct {
        const char *name;
        const char *item; // what the deletion holds back
        std::function<void(Controller &)> start;
        std::function<void(CleanupFixture &)> workStarts;
    } cases[] = {
        {"artifacts", "home/out/a.ipa",
         [](Controller &c) {
             c.selectAllArtifacts();
             c.deleteSelectedArtifacts();
         },
         [](CleanupFixture &f) { f.busy.outputFolders = {f.tree.path("home/out")}; }},
        {"build folders", "home/proj/build/Dovenrik/a1", [](Controller &c) { c.deleteBuildFolders(c.leftovers()); },
         [](CleanupFixture &f) { f.busy.projectFolders = {f.tree.path("home/proj")}; }},
        {"caches", "home/proj/Pods",
         [](Controller &c) {
             c.selectAllCaches();
             c.deleteProjectCaches(c.selectedCaches());
         },
         [](CleanupFixture &f) { f.busy.projectFolders = {f.tree.path("home/proj")}; }},
        {"archives", "home/Library/Developer/Xcode/Archives/2026-01-01/MyApp 1.xcarchive",
         [](Controller &c) {
             c.selectAllArchives();
             c.deleteArchives(c.selectedArchives());
         },
         [](CleanupFixture &f) { f.busy.projectFolders = {f.tree.path("home/proj")}; }},
        {"Xcode folders", "home/Library/Developer/Xcode/DerivedData",
         [](Controller &c) {
             c.selectAllXcodeFolders();
             c.deleteSelectedXcodeFolders();
         },
         [](CleanupFixture &f) { f.busy.outputFolders = {f.tree.path("elsewhere/out")}; }},
    };
    for (const auto &row : cases)
    for (const bool anotherApp : {false, true}) {
        SCOPED_TRACE(std::string(row.name) + (anotherApp ? ", then another app's scan" : ""));
        CleanupFixture f;
        f.tree.file("home/out/a.ipa", 10);
        f.tree.file("home/proj/Pods/x", 10);
        f.tree.file("home/proj/build/Dovenrik/a1/x", 7);
        f.tree.file("home/Library/Developer/Xcode/DerivedData/Other-abc/x", 11);
        f.tree.archive("home/Library/Developer/Xcode/Archives/2026-01-01/MyApp 1.xcarchive", "com.x.app");
        f.tree.folder("home/outB");
        f.tree.folder("home/projB");
        f.scanAndWait();
        f.noTrash = true;
        row.start(*f.controller);
        ASSERT_TRUE(f.waitIdle());
        const QString item = f.tree.path(QString::fromLatin1(row.item));
        ASSERT_TRUE(f.controller->heldWithoutTrash().contains(item))
            << f.controller->heldWithoutTrash().join(u',').toStdString();

        row.workStarts(f);
        if (anotherApp) {
            f.controller->scan({f.tree.path("home/outB"), {}, f.tree.path("home/projB"),
                                f.tree.path("home/projB/B.xcodeproj"), "com.x.b", ""});
            ASSERT_TRUE(f.waitIdle());
            ASSERT_TRUE(f.controller->heldWithoutTrash().contains(item)); // the question still names it
        }
        f.controller->removeHeldItems();
        ASSERT_TRUE(f.waitIdle());
        EXPECT_TRUE(QFileInfo::exists(item));
        EXPECT_TRUE(f.controller->heldWithoutTrash().isEmpty()); // no second question for them
        EXPECT_EQ(f.logTexts().last(), QStringLiteral("⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 "
                                                      "끝난 뒤 다시 시도하세요"));
        EXPECT_FALSE(f.controller->daysSinceLastCleanup());
    }
}

// Two deletions each held something back: the question names both while they are on disk, and
// forgets one that went some other way.
TEST(IPACleanupController, TheNoTrashQuestionNamesEveryHeldItemStillOnDisk) {
    CleanupFixture f;
    f.tree.file("home/out/a.ipa", 10);
    f.tree.file("home/proj/build/Dovenrik/a1/x", 7);
    f.tree.file("home/proj/Pods/x", 10);
    f.scanAndWait();
    f.noTrash = true;
    f.controller->selectAllArtifacts();
    f.controller->deleteSelectedArtifacts();
    ASSERT_TRUE(f.waitIdle());
    f.controller->deleteBuildFolders(f.controller->leftovers());
    ASSERT_TRUE(f.waitIdle());
    const QStringList both{f.tree.path("home/out/a.ipa"), f.tree.path("home/proj/build/Dovenrik/a1")};
    EXPECT_EQ(f.controller->heldWithoutTrash(), both);
    EXPECT_TRUE(CleanupConfirmations::heldWithoutTrash(f.controller->heldWithoutTrash(), f.tree.path("home"))
                    .message.contains(QStringLiteral("다음 2개는")));

    QFile::remove(both.first());
    f.controller->setSelectedCacheIDs({f.tree.path("home/proj/Pods")});
    f.controller->deleteProjectCaches(f.controller->selectedCaches());
    ASSERT_TRUE(f.waitIdle());
    EXPECT_EQ(f.controller->heldWithoutTrash(),
              (QStringList{both.last(), f.tree.path("home/proj/Pods")}));

    f.controller->removeHeldItems();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(both.last()));
    EXPECT_FALSE(QFileInfo::exists(f.tree.path("home/proj/Pods")));
    EXPECT_TRUE(f.controller->heldWithoutTrash().isEmpty());
}

// Between the scan and the deletion a folder on an item's way became a link: the rename would take
// what the link leads to, a file the user never listed. Both the Trash and the deletion for good
// leave it.
TEST(IPACleanupController, AnItemMovedOutFromUnderItsRootIsNotTouched) {
    CleanupFixture f;
    f.tree.file("home/out/sub/b.apk", 10);
    f.tree.file("home/Documents/b.apk", 20);
    f.scanAndWait();
    ASSERT_EQ(f.controller->artifacts().size(), 1);
    QDir().rename(f.tree.path("home/out/sub"), f.tree.path("home/sub-was"));
    f.tree.link("home/out/sub", f.tree.path("home/Documents"));
    f.controller->selectAllArtifacts();
    f.controller->deleteSelectedArtifacts();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/Documents/b.apk")));
    EXPECT_TRUE(f.trashed().isEmpty());
    EXPECT_TRUE(f.logTexts().contains(
        QStringLiteral("⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 1개는 건너뛰었습니다: ") +
        f.tree.path("home/out/sub/b.apk")))
        << f.logTexts().join('\n').toStdString();

    // Held for lack of a Trash, then swapped before the second question is answered.
    f.tree.file("home/proj/build/Dovenrik/a1/x", 7);
    f.tree.file("home/Documents/Dovenrik/a1/letter.txt", 7);
    f.scanAndWait();
    f.noTrash = true;
    f.controller->deleteBuildFolders(f.controller->leftovers());
    ASSERT_TRUE(f.waitIdle());
    ASSERT_EQ(f.controller->heldWithoutTrash(), QStringList{f.tree.path("home/proj/build/Dovenrik/a1")});
    QDir().rename(f.tree.path("home/proj/build/Dovenrik"), f.tree.path("home/proj/build/was"));
    f.tree.link("home/proj/build/Dovenrik", f.tree.path("home/Documents/Dovenrik"));
    f.controller->removeHeldItems();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/Documents/Dovenrik/a1/letter.txt")));
}

// The Gradle user home holds gradle.properties (signing passwords) and the init scripts, and the
// size-only rows are not this screen's to delete: none of them is a project cache, whichever root
// reaches them.
TEST(IPACleanupController, TheGradleHomeIsNeverAProjectCache) {
    CleanupFixture f;
    f.tree.file("home/.gradle/gradle.properties", 30);
    f.tree.file("home/.gradle/caches/modules-2/x", 50);
    f.tree.file("home/proj/node_modules/m", 5);
    f.controller->addRoots({f.tree.path("home")});
    f.scanAndWait();
    QStringList caches;
    for (const auto &cache : f.controller->projectCaches())
        caches << cache.path;
    EXPECT_FALSE(caches.contains(f.tree.path("home/.gradle"))) << caches.join(", ").toStdString();
    EXPECT_TRUE(caches.contains(f.tree.path("home/proj/node_modules")));
    f.controller->setSelectedCacheIDs({f.tree.path("home/.gradle")});
    f.controller->deleteProjectCaches({{f.tree.path("home/.gradle"), 80, "home/.gradle", f.tree.path("home"), false}});
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/.gradle/gradle.properties")));
}

// Xcode's archives setting may name any folder; only the default one's row may be deleted whole.
TEST(IPACleanupController, ACustomArchivesFolderIsShownButNeverDeleted) {
    CleanupFixture f;
    f.archives = f.tree.path("home/Documents");
    f.tree.file("home/Documents/letter.txt", 40);
    f.scanAndWait();
    const auto row = f.controller->xcodeFolders().at(1);
    EXPECT_EQ(row.path, f.tree.path("home/Documents"));
    EXPECT_EQ(row.size, 40);
    EXPECT_FALSE(row.deletable);
    f.controller->selectAllXcodeFolders();
    EXPECT_FALSE(f.controller->selectedXcodeIDs().contains(row.path));
    f.controller->setSelectedXcodeIDs({row.path});
    f.controller->deleteSelectedXcodeFolders();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("home/Documents/letter.txt")));
}

// A row that is a link: the deletion moves the link, and the log says so with what it freed.
TEST(IPACleanupController, ALinkedCatalogueRowReportsWhatActuallyMoved) {
    CleanupFixture f;
    f.tree.file("disk/pods/spec", 100);
    f.tree.link("home/Library/Caches/CocoaPods", f.tree.path("disk/pods"));
    f.scanAndWait();
    const QString row = f.tree.path("home/Library/Caches/CocoaPods");
    f.controller->setSelectedXcodeIDs({row});
    f.controller->deleteSelectedXcodeFolders();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_FALSE(QFileInfo(row).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(f.tree.path("disk/pods/spec")));
    EXPECT_TRUE(f.logTexts().contains(
        QStringLiteral("✅ Xcode 폴더 1개를 휴지통으로 옮겼습니다 (%1): CocoaPods 캐시").arg(ByteCountText::file(0))))
        << f.logTexts().join('\n').toStdString();
}

// A tool that outlives its limit is named with the particle its name takes.
TEST(IPACleanupController, AToolThatHangsIsStoppedAndNamed) {
    CleanupFixture f(std::chrono::seconds(1));
    TestSupport::writeFile(f.tree.path("simctl/delete.hang"), "");
    f.scanAndWait();
    f.controller->deleteUnavailableSimulators();
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(f.logTexts().last().startsWith(
        QStringLiteral("❌ 시뮬레이터 삭제 실패: 시간 초과 (1초) — xcrun 을 종료했습니다")))
        << f.logTexts().last().toStdString();
}
