#include "cleanup/ArchiveScan.h"
#include "cleanup/ProjectLeftovers.h"
#include "platform/PropertyList.h"

#include "CleanupTree.h"

#include <gtest/gtest.h>

using namespace ProjectLeftovers;

namespace {

QStringList labels(const QList<BuildLeftover> &items) {
    QStringList list;
    for (const BuildLeftover &item : items)
        list << item.label;
    return list;
}

void writeArchive(const CleanupTree &tree, const QString &relative, const QVariantMap &info) {
    TestSupport::writeFile(tree.path(relative + QStringLiteral("/Info.plist")), *PropertyList::toXml(info));
}

} // namespace

TEST(ProjectLeftovers, WorkFoldersOrTheEmptyParent) {
    CleanupTree tree;
    EXPECT_TRUE(findWorkFolders(tree.path("p")).isEmpty());
    tree.file("p/build/Dovenrik/a1b2c3d4/log.txt", 5);
    tree.folder("p/build/Dovenrik/e5f6a7b8");
    tree.folder("p/build/Dovenrik/.hidden");
    QStringList found = labels(findWorkFolders(tree.path("p")));
    found.sort();
    EXPECT_EQ(found, (QStringList{"build/Dovenrik/a1b2c3d4", "build/Dovenrik/e5f6a7b8"}));

    CleanupTree only;
    only.file("p/build/Dovenrik/stray.txt", 9);
    only.folder("p/build/Dovenrik/.hidden");
    const QList<BuildLeftover> parent = findWorkFolders(only.path("p"));
    ASSERT_EQ(parent.size(), 1);
    EXPECT_EQ(parent.first().label, QStringLiteral("build/Dovenrik (비어 있음)"));
    EXPECT_EQ(parent.first().size, 9);
}

// A cloned project may ship build or build/Dovenrik as a link to the home folder: what lies
// behind it is the user's, never a leftover.
TEST(ProjectLeftovers, WorkFoldersNeverFollowALink) {
    for (const char *linked : {"p/build/Dovenrik", "p/build"}) {
        CleanupTree tree;
        tree.file("home/Documents/letter.txt", 3);
        tree.file("home/Pictures/cat.png", 3);
        tree.file("home/Dovenrik/Documents/x", 3);
        tree.link(linked, tree.path("home"));
        EXPECT_TRUE(findWorkFolders(tree.path("p")).isEmpty()) << linked;
    }
    CleanupTree file;
    file.file("p/build/Dovenrik", 4);
    EXPECT_TRUE(findWorkFolders(file.path("p")).isEmpty()) << "a file where the folder should be";
}

TEST(ProjectLeftovers, DerivedDataMatchesTheProjectNameAndAHyphen) {
    CleanupTree tree;
    tree.file("dd/MyApp-abcdefgh/a", 1);
    tree.file("dd/MyApp-Widget-ijklmnop/a", 5);
    tree.folder("dd/MyAppTests-qrstuvwx");
    tree.folder("dd/myapp-abcdefgh");
    EXPECT_EQ(labels(findDerivedData(tree.path("dd"), "MyApp")),
              (QStringList{"DerivedData/MyApp-Widget-ijklmnop", "DerivedData/MyApp-abcdefgh"}));
    EXPECT_TRUE(findDerivedData(tree.path("dd"), "").isEmpty());
}

TEST(ProjectLeftovers, CachesAreFoundFourLevelsDownAndNotEntered) {
    CleanupTree tree;
    tree.file("w/proj/node_modules/x/node_modules/y", 50);
    tree.file("w/proj/ios/Pods/a", 10);
    tree.folder("w/proj/.gradle");
    tree.folder("w/proj/.git/build");
    tree.folder("w/proj/a/b/c/build");
    tree.folder("w/proj/a/b/c/d/build");
    tree.file("outside/build/secret", 1000);
    tree.link("w/proj/linked", tree.path("outside"));
    QStringList found = labels(findCaches(tree.path("w/proj"), 4, {}));
    EXPECT_EQ(found.mid(0, 2), (QStringList{"proj/node_modules", "proj/ios/Pods"}));
    found.sort();
    EXPECT_EQ(found, (QStringList{"proj/.gradle", "proj/a/b/c/build", "proj/ios/Pods", "proj/node_modules"}));
}

TEST(ProjectLeftovers, ACacheHoldingAnOutputFolderIsMarked) {
    CleanupTree tree;
    tree.folder("w/proj/build/outputs");
    tree.folder("w/proj/dist");
    tree.folder("w/proj/buildx");
    tree.folder("w/proj/sub/build");
    const QStringList outputs{tree.path("w/proj/build/outputs"), tree.path("w/proj/dist"), tree.path("w/proj/buildx")};
    QHash<QString, bool> marks;
    for (const BuildLeftover &cache : findCaches(tree.path("w/proj"), 4, outputs))
        marks.insert(cache.label, cache.containsOutputFolder);
    const QHash<QString, bool> expected{{"proj/build", true}, {"proj/dist", true}, {"proj/sub/build", false}};
    EXPECT_EQ(marks, expected);
}

TEST(ProjectLeftovers, AFolderReachableFromTwoRootsIsListedOnce) {
    CleanupTree tree;
    tree.folder("w/proj/node_modules");
    const QList<BuildLeftover> all = findCachesInRoots({tree.path("w/proj"), tree.path("w")}, {});
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first().label, QStringLiteral("proj/node_modules"));
    EXPECT_EQ(all.first().root, tree.path("w/proj"));
}

TEST(ProjectLeftovers, ACancelledWalkStops) {
    CleanupTree tree;
    tree.folder("w/proj/node_modules");
    const auto cancel = CancellationToken::create();
    cancel->cancel();
    EXPECT_TRUE(findCachesInRoots({tree.path("w/proj")}, {}, cancel).isEmpty());
}

TEST(ProjectLeftovers, CachesInUseComparesTheirRoots) {
    const QList<BuildLeftover> caches{{"/w/proj/node_modules", 1, "proj/node_modules", QStringLiteral("/w"), false}};
    EXPECT_TRUE(cachesInUse(caches, {"/w/proj/app"}));
    EXPECT_TRUE(cachesInUse(caches, {"/w/../w/proj/"}));
    EXPECT_FALSE(cachesInUse(caches, {"/w2"}));
    EXPECT_FALSE(cachesInUse(caches, {}));
    EXPECT_FALSE(cachesInUse(caches, {""}));
}

TEST(ArchiveScan, ListsThisAppsArchivesNewestFirst) {
    CleanupTree tree;
    const QDateTime t0 = QDateTime(QDate(2025, 1, 31), QTime(10, 0, 0), Qt::UTC);
    const QVariantMap mine{{"ApplicationProperties", QVariantMap{{"CFBundleIdentifier", "com.x.app"},
                                                                 {"CFBundleShortVersionString", "1.2"},
                                                                 {"CFBundleVersion", "34"}}},
                           {"Name", "MyApp"}, {"CreationDate", t0}};
    writeArchive(tree, "A/2025-01-31/MyApp 1.xcarchive", mine);
    QVariantMap newer = mine;
    newer["CreationDate"] = t0.addSecs(1);
    writeArchive(tree, "A/2025-01-31/MyApp 2.xcarchive", newer);
    writeArchive(tree, "A/2025-01-31/Other.xcarchive",
                 {{"ApplicationProperties", QVariantMap{{"CFBundleIdentifier", "com.other"}}}, {"Name", "MyApp"}});
    writeArchive(tree, "A/2025-02-01/Scheme.xcarchive", {{"SchemeName", "MyApp"}, {"CreationDate", t0.addDays(-1)}});
    writeArchive(tree, "A/2025-02-01/NoName.xcarchive", {{"CreationDate", t0.addDays(-2)}});
    writeArchive(tree, "A/2025-02-01/Upper.XCARCHIVE", mine);
    writeArchive(tree, "A/Direct.xcarchive", mine);
    TestSupport::writeFile(tree.path("A/2025-02-01/Broken.xcarchive/Info.plist"), "not a plist");

    EXPECT_EQ(labels(ArchiveScan::scanArchives(tree.path("A"), "com.x.app", "MyApp")),
              (QStringList{"Archives/2025-01-31/MyApp (1.2 (34))", "Archives/2025-01-31/MyApp (1.2 (34))",
                           "Archives/2025-02-01/Scheme (? (?))"}));
    EXPECT_EQ(ArchiveScan::scanArchives(tree.path("A"), "com.x.app", "MyApp").first().path,
              tree.path("A/2025-01-31/MyApp 2.xcarchive"));
    EXPECT_EQ(labels(ArchiveScan::scanArchives(tree.path("A"), "", "NoName")), QStringList{"Archives/2025-02-01/NoName (? (?))"});
    EXPECT_EQ(labels(ArchiveScan::scanArchives(tree.path("A"), "", "MyApp")), QStringList{"Archives/2025-02-01/Scheme (? (?))"});
    EXPECT_TRUE(ArchiveScan::scanArchives(tree.path("missing"), "com.x.app", "MyApp").isEmpty());

    // A day folder that is a link leads out of the archives folder: its bundles are not listed.
    writeArchive(tree, "elsewhere/Linked.xcarchive", mine);
    tree.link("A/2025-03-01", tree.path("elsewhere"));
    EXPECT_EQ(ArchiveScan::scanArchives(tree.path("A"), "com.x.app", "MyApp").size(), 3);
}

// An archive unpacked from a tar may carry an Info.plist that is a FIFO or a link to /dev/zero:
// the scan skips both without waiting on the one or reading the other without end.
TEST(ArchiveScan, SkipsAnInfoPlistThatIsNoRegularFile) {
    CleanupTree tree;
    const QVariantMap mine{{"ApplicationProperties", QVariantMap{{"CFBundleIdentifier", "com.x.app"}}}, {"Name", "MyApp"}};
    writeArchive(tree, "A/2025-01-31/Good.xcarchive", mine);
    const QString fifo = tree.pipe("A/2025-01-31/Fifo.xcarchive/Info.plist");
    tree.folder("A/2025-01-31/Zero.xcarchive");
    tree.link("A/2025-01-31/Zero.xcarchive/Info.plist", QStringLiteral("/dev/zero"));

    QList<ProjectLeftovers::BuildLeftover> found;
    EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { found = ArchiveScan::scanArchives(tree.path("A"), "com.x.app", "MyApp"); }));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().path, tree.path("A/2025-01-31/Good.xcarchive"));
}
