#include "cleanup/CleanupPaths.h"
#include "cleanup/CleanupTexts.h"
#include "cleanup/SimulatorCount.h"
#include "cleanup/XcodeCatalogue.h"

#include "CleanupTree.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace XcodeCatalogue;

TEST(XcodeCatalogue, NineteenRowsOfWhichTwoAreSizeOnly) {
    CleanupTree tree;
    const QString archives = tree.path("home/Library/Developer/Xcode/Archives");
    const auto rows = xcodeFolderCatalogue(tree.path("home"), archives, tree.path("gradle/caches"),
                                           {tree.path("home/Library/Caches"), true});
    ASSERT_EQ(rows.size(), 19);
    EXPECT_EQ(rows.at(1).path, archives);
    EXPECT_TRUE(rows.at(1).deletable);
    EXPECT_EQ(rows.at(18).path, tree.path("gradle/caches"));
    EXPECT_FALSE(rows.at(8).deletable);
    EXPECT_FALSE(rows.at(18).deletable);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto &row) { return !row.deletable; }), 2);
    for (const auto &row : rows) {
        const XcodeFolder folder = makeXcodeFolder(row);
        EXPECT_FALSE(folder.exists) << folder.title.toStdString();
        EXPECT_EQ(folder.size, 0);
    }
}

// Yarn and Android Studio keep their caches where the desktop keeps caches: the Mac's Library,
// elsewhere the XDG cache folder. Off a Mac, Xcode's rows and those of the tools beside it say
// they need one instead of "없음".
TEST(XcodeCatalogue, CachesAreLookedForWhereThisDesktopKeepsThem) {
    using PlatformWords::Desktop;
    CleanupTree tree;
    const QString home = tree.path("home");
    tree.folder("home/.cache/Google/AndroidStudio2023.3");
    tree.folder("home/.cache/Google/AndroidStudio2024.1");
    tree.folder("xdg/Google/AndroidStudio2024.2");
    const struct {
        const char *why;
        Desktop desktop;
        QString xdg;
        CachePlaces places;
        const char *yarn, *studio, *studioDetail;
    } cases[] = {
        {"Mac", Desktop::mac, tree.path("xdg"), {tree.path("home/Library/Caches"), true}, "home/Library/Caches/Yarn",
         "home/Library/Caches/Google/AndroidStudio", "~/Library/Caches/Google/AndroidStudio*"},
        {"Linux", Desktop::other, {}, {tree.path("home/.cache"), false}, "home/.cache/yarn",
         "home/.cache/Google/AndroidStudio2024.1", "~/.cache/Google/AndroidStudio*"},
        {"XDG_CACHE_HOME", Desktop::other, tree.path("xdg/"), {tree.path("xdg"), false}, "xdg/yarn",
         "xdg/Google/AndroidStudio2024.2", nullptr},
        {"a relative XDG_CACHE_HOME is ignored", Desktop::other, "xdg", {tree.path("home/.cache"), false},
         "home/.cache/yarn", "home/.cache/Google/AndroidStudio2024.1", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const CachePlaces places = cachePlaces(home, c.desktop, c.xdg);
        EXPECT_EQ(places, c.places);
        const auto rows =
            xcodeFolderCatalogue(home, tree.path("home/Library/Developer/Xcode/Archives"), tree.path("gradle"), places);
        const auto row = [&](const QString &title) {
            return *std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.title == title; });
        };
        EXPECT_EQ(row("Yarn 캐시").path, tree.path(c.yarn));
        EXPECT_EQ(row("Android Studio 캐시").path, tree.path(c.studio));
        if (c.studioDetail) {
            EXPECT_TRUE(row("Android Studio 캐시").detail.contains(QString::fromUtf8(c.studioDetail)))
                << row("Android Studio 캐시").detail.toStdString();
        }
        QStringList macOnly;
        for (const auto &r : rows)
            if (r.macOnly) macOnly << r.title;
        if (places.mac) {
            EXPECT_TRUE(macOnly.isEmpty());
        } else {
            EXPECT_EQ(macOnly, (QStringList{"DerivedData (전체)", "Archives", "iOS DeviceSupport", "watchOS DeviceSupport",
                                            "tvOS DeviceSupport", "Products", "SwiftUI Previews", "CoreSimulator Caches",
                                            "CoreSimulator Devices", "Xcode 캐시", "SwiftPM 캐시", "Carthage 캐시"}));
            EXPECT_TRUE(makeXcodeFolder(row("SwiftPM 캐시")).macOnly);
        }
    }
}

// Xcode's setting may name any folder; only its default one holds nothing but archives.
TEST(XcodeCatalogue, OnlyTheDefaultArchivesFolderMayGoAsAWhole) {
    CleanupTree tree;
    for (const QString &custom : {tree.path("home/Documents"), tree.path("elsewhere/Archives")}) {
        const auto rows = xcodeFolderCatalogue(tree.path("home"), custom, tree.path("gradle/caches"), {});
        EXPECT_EQ(rows.at(1).path, custom);
        EXPECT_FALSE(rows.at(1).deletable) << custom.toStdString();
    }
    EXPECT_TRUE(xcodeFolderCatalogue(tree.path("home"), tree.path("home/Library/Developer/Xcode/Archives/"), {}, {})
                    .at(1)
                    .deletable)
        << "a trailing slash is still the default folder";
}

// Deleting a row that is a link moves the link, never what it points at: it frees nothing.
TEST(XcodeCatalogue, ALinkedRowMeasuresTheLinkItsDeletionMoves) {
    CleanupTree tree;
    tree.file("disk/DerivedData/MyApp-a/x", 100);
    tree.link("home/Library/Developer/Xcode/DerivedData", tree.path("disk/DerivedData"));
    const XcodeFolder folder =
        makeXcodeFolder({tree.path("home/Library/Developer/Xcode/DerivedData"), "DerivedData", "", true});
    EXPECT_TRUE(folder.exists);
    EXPECT_EQ(folder.itemCount, 1);
    EXPECT_EQ(measureXcodeFolders({folder}).at(0).size, 0);
}

TEST(XcodeCatalogue, NewestAndroidStudioFolderWins) {
    const struct { QStringList folders; const char *expected; } cases[] = {
        {{"AndroidStudio2023.3", "AndroidStudio2024.1", "AndroidStudioPreview2024.2"}, "AndroidStudioPreview2024.2"},
        {{"AndroidStudioPreview2024.2", "AndroidStudio2024.2"}, "AndroidStudio2024.2"},
        {{"AndroidStudio2024.9", "AndroidStudio2024.10"}, "AndroidStudio2024.10"},
        {{}, "AndroidStudio"},
    };
    for (const auto &c : cases) {
        CleanupTree tree;
        tree.file("Google/AndroidStudio2025.1");
        for (const QString &name : c.folders)
            tree.folder("Google/" + name);
        EXPECT_EQ(newestAndroidStudioCacheFolder(tree.path("Google")), tree.path(QStringLiteral("Google/") + c.expected))
            << c.expected;
    }
}

TEST(XcodeCatalogue, CountsVisibleEntriesAndMeasuresHiddenOnes) {
    CleanupTree tree;
    tree.file("home/.npm/_cacache/.index", 40);
    const XcodeFolderDefinition definition{tree.path("home/.npm/_cacache"), "npm", "", true};
    const XcodeFolder folder = makeXcodeFolder(definition);
    EXPECT_TRUE(folder.exists);
    EXPECT_EQ(folder.itemCount, 0);
    const QList<XcodeFolder> measured = measureXcodeFolders({folder, makeXcodeFolder({tree.path("none"), "x", "", false})});
    EXPECT_EQ(measured.at(0).size, 40);
    EXPECT_EQ(measured.at(1).size, 0);
    XcodeFolder sizeOnly = measured.at(0);
    sizeOnly.deletable = false;
    EXPECT_EQ(XcodeCatalogue::reclaimableSize({measured.at(0), sizeOnly}), 40);
    EXPECT_EQ(XcodeCatalogue::totalSize({measured.at(0), sizeOnly}), 80);
    const auto cancel = CancellationToken::create();
    cancel->cancel();
    EXPECT_EQ(measureXcodeFolders({folder}, cancel).at(0).size, 0);
}

TEST(SimulatorCount, ReadsTheUnavailableDevices) {
    const struct { const char *output; std::optional<int> count; } cases[] = {
        {"warning: something\n{\"devices\":{\"r1\":[{\"isAvailable\":false},{\"isAvailable\":false}],"
         "\"r2\":[{\"isAvailable\":false},{\"isAvailable\":false},{\"isAvailable\":false},{\"isAvailable\":true},{}]}}",
         5},
        {"{\"devices\":{\"r1\":[],\"r2\":[]}}", 0},
        {"{\"devices\":{\"r1\":[{\"isAvailable\":\"false\"}],\"r2\":\"x\",\"r3\":[1,{\"isAvailable\":false}]}}", 0},
        {"no json at all", std::nullopt},
        {"{\"devices\":[]}", std::nullopt},
        {"{\"other\":{}}", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SimulatorCount::parseUnavailableSimulatorCount(c.output), c.count) << c.output;
}

TEST(CleanupTexts, DaysLabelsAndReminder) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(CleanupTexts::daysSince(std::nullopt, now), std::nullopt);
    EXPECT_EQ(CleanupTexts::daysSince(now.addSecs(-23 * 3600), now), 0);
    EXPECT_EQ(CleanupTexts::daysSince(now.addSecs(-49 * 3600), now), 2);
    EXPECT_EQ(CleanupTexts::daysSince(now.addDays(3), now), 0);
    EXPECT_EQ(CleanupTexts::lastCleanupLabel(0), QStringLiteral("마지막 정리: 오늘"));
    EXPECT_EQ(CleanupTexts::lastCleanupLabel(2), QStringLiteral("마지막 정리: 2일 전"));
    EXPECT_EQ(CleanupTexts::lastCleanupText(0, true, 9'999'999'999LL), std::nullopt);
    EXPECT_TRUE(CleanupTexts::lastCleanupText(0, true, 10'000'000'000LL)->startsWith("정리한 기록이 없습니다 · Xcode 폴더 "));
    EXPECT_EQ(CleanupTexts::lastCleanupText(29, false, 20'000'000'000LL), std::nullopt);
    EXPECT_TRUE(CleanupTexts::lastCleanupText(30, false, 20'000'000'000LL)->startsWith("정리한 지 30일 지났습니다 · Xcode 폴더 "));
}

TEST(CleanupTexts, HeaderTexts) {
    EXPECT_EQ(CleanupTexts::abbreviatedPath("/home/dev", "/home/dev"), QStringLiteral("~"));
    EXPECT_EQ(CleanupTexts::abbreviatedPath("/home/dev/out", "/home/dev"), QStringLiteral("~/out"));
    EXPECT_EQ(CleanupTexts::abbreviatedPath("/home/developer/out", "/home/dev"), QStringLiteral("/home/developer/out"));
    EXPECT_EQ(CleanupTexts::sectionSummary(0, 0), QString());
    EXPECT_TRUE(CleanupTexts::sectionSummary(3, 1500).startsWith(QStringLiteral("3개 · ")));
    EXPECT_EQ(CleanupTexts::outputFolderLine("", "", "/home/dev"),
              QStringLiteral("앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다."));
    EXPECT_EQ(CleanupTexts::outputFolderLine("/home/dev/out", "/home/dev/out", "/home/dev"), QStringLiteral("저장 폴더: iOS ~/out"));
    EXPECT_EQ(CleanupTexts::outputFolderLine("/home/dev/out", "/w/apk", "/home/dev"),
              QStringLiteral("저장 폴더: iOS ~/out  ·  Android /w/apk"));
}

TEST(CleanupPaths, OverlapIgnoresSpellingAndEmptyPaths) {
    CleanupTree tree;
    tree.folder("w/out");
    tree.link("alias", tree.path("w"));
    const struct { QString a, b; bool overlap; } cases[] = {
        {"/w/out", "/w/out/", true},
        {"/w/out", "/w/./x/../out/sub", true},
        {"/w/out/sub", "/w/out", true},
        {"/w/out", "/w/outer", false},
        {"", "/w", false},
        {tree.path("w/out"), tree.path("alias/out/build"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CleanupPaths::overlap(c.a, c.b), c.overlap) << c.a.toStdString() << " ~ " << c.b.toStdString();
}

TEST(CleanupPaths, NeverOffersTheHomeTheProjectOrSomethingMissing) {
    CleanupTree tree;
    tree.folder("home/proj/build");
    tree.link("home/Library/Developer/Xcode/Archives", tree.path("home"));
    const QStringList protectedFolders{tree.path("home"), tree.path("home/proj")};
    EXPECT_TRUE(CleanupPaths::isOfferable(tree.path("home/proj/build"), protectedFolders));
    EXPECT_FALSE(CleanupPaths::isOfferable(tree.path("home/proj"), protectedFolders));
    EXPECT_FALSE(CleanupPaths::isOfferable(tree.path("home/Library/Developer/Xcode/Archives"), protectedFolders));
    EXPECT_FALSE(CleanupPaths::isOfferable(tree.path("home/missing"), protectedFolders));
    EXPECT_FALSE(CleanupPaths::isOfferable("/", {}));
    EXPECT_FALSE(CleanupPaths::isStrictlyInsideAny(tree.path("home/missing"), {tree.path("home")}));
}

TEST(CleanupPaths, AnItemIsTouchedOnlyWhereItWasListed) {
    CleanupTree tree;
    tree.file("w/out/sub/b.apk");
    tree.file("w/out/c.apk");
    tree.file("w/docs/b.apk");
    tree.file("w/docs/c.apk");
    tree.link("alias", tree.path("w"));
    const QList<CleanupPaths::ListedRoot> out{CleanupPaths::listedRoot(tree.path("w/out"))};
    const QList<CleanupPaths::ListedRoot> aliasOut{CleanupPaths::listedRoot(tree.path("alias/out"))};
    EXPECT_TRUE(CleanupPaths::isStillWhereListed(tree.path("w/out/sub/b.apk"), out));
    EXPECT_TRUE(CleanupPaths::isStillWhereListed(tree.path("alias/out/sub/b.apk"), aliasOut))
        << "a link above the root";
    EXPECT_TRUE(CleanupPaths::isStillWhereListed(tree.path("w/out/sub/b.apk"), aliasOut))
        << "listed below the real root";
    EXPECT_FALSE(CleanupPaths::isStillWhereListed(tree.path("w/docs/b.apk"), out)) << "never listed there";
    EXPECT_FALSE(CleanupPaths::isStillWhereListed(tree.path("w/out/sub/b.apk"), {})) << "no root";

    // A subfolder swapped for a link after the scan.
    QDir().rename(tree.path("w/out/sub"), tree.path("w/sub-was"));
    tree.link("w/out/sub", tree.path("w/docs"));
    EXPECT_FALSE(CleanupPaths::isStillWhereListed(tree.path("w/out/sub/b.apk"), out));
    // The root itself swapped for a link after the scan.
    QDir().rename(tree.path("w/out"), tree.path("w/out-was"));
    tree.link("w/out", tree.path("w/docs"));
    EXPECT_FALSE(CleanupPaths::isStillWhereListed(tree.path("w/out/c.apk"), out));
    EXPECT_TRUE(
        CleanupPaths::isStillWhereListed(tree.path("w/out/c.apk"), {CleanupPaths::listedRoot(tree.path("w/out"))}))
        << "a scan made now lists the link's target as the root's";
}

TEST(CleanupPaths, RemovesEmptiedFoldersInsideTheOutputFoldersOnly) {
    CleanupTree tree;
    tree.file("out/1.0/.DS_Store");
    tree.folder("out/a/b");
    tree.file("out/kept/.localized");
    tree.folder("elsewhere/empty");
    EXPECT_EQ(CleanupPaths::removeEmptiedFolders({tree.path("out")},
                                                 {tree.path("out/1.0"), tree.path("out/a/b"), tree.path("out/kept"),
                                                  tree.path("out"), tree.path("elsewhere/empty")}),
              3);
    EXPECT_TRUE(QFileInfo(tree.path("out")).isDir());
    EXPECT_FALSE(QFileInfo::exists(tree.path("out/a")));
    EXPECT_TRUE(QFileInfo::exists(tree.path("out/kept")));
    EXPECT_TRUE(QFileInfo::exists(tree.path("elsewhere/empty")));
}
