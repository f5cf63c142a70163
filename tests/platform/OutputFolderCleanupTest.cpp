#include "platform/OutputFolderCleanup.h"

#include "base/DovenrikError.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A private root with the folder a of a future a/b/c output folder already there.
struct CleanupRoot {
    QTemporaryDir dir;
    QStringList lines;
    std::function<void(const StoredText &)> log = [this](const StoredText &line) { lines << line.text(); };

    CleanupRoot() { QDir(dir.path()).mkpath(QStringLiteral("a")); }
    QString path(const QString &relative) const { return dir.filePath(relative); }
};

} // namespace

TEST(OutputFolderCleanup, AnExistingFolderIsNeitherListedNorRemoved) {
    CleanupRoot root;
    const QStringList made = OutputFolderCleanup::folderChain(root.path("a"));
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(OutputFolderCleanup::removeEmptyFolders(made, root.log).isEmpty());
    EXPECT_TRUE(QFileInfo(root.path("a")).isDir());
    EXPECT_TRUE(root.lines.isEmpty());
}

TEST(OutputFolderCleanup, AFailedBuildTakesBackTheFoldersItMade) {
    CleanupRoot root;
    const QStringList made = OutputFolderCleanup::folderChain(root.path("a/b/c"));
    EXPECT_EQ(made, (QStringList{root.path("a/b/c"), root.path("a/b")}));
    ASSERT_TRUE(QFileInfo(root.path("a/b/c")).isDir());
    // Finder's junk file alone still counts as empty.
    TestSupport::writeFile(root.path("a/b/.DS_Store"), "junk");

    EXPECT_EQ(OutputFolderCleanup::removeEmptyFolders(made, root.log), made);
    EXPECT_FALSE(QFileInfo::exists(root.path("a/b")));
    EXPECT_TRUE(QFileInfo(root.path("a")).isDir());
    EXPECT_EQ(root.lines, QStringList{"빈 산출물 폴더 정리: " + root.path("a/b")});
}

TEST(OutputFolderCleanup, AnythingElseInAFolderStopsTheWalkThere) {
    const struct {
        const char *name;
        QString entry;           // written before the cleanup, relative to the root
        QStringList removed;     // relative paths
        QStringList left;        // relative paths that must stay
    } cases[] = {
        {"the artifact of a successful build", "a/b/c/app.apk", {}, {"a/b/c/app.apk"}},
        {"a hidden file in the deepest folder", "a/b/c/.keep", {}, {"a/b/c/.keep", "a/b"}},
        {"a file beside the deepest folder", "a/b/notes.txt", {"a/b/c"}, {"a/b/notes.txt"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CleanupRoot root;
        const QStringList made = OutputFolderCleanup::folderChain(root.path("a/b/c"));
        TestSupport::writeFile(root.path(c.entry), "x");
        QStringList expected;
        for (const QString &r : c.removed)
            expected << root.path(r);
        EXPECT_EQ(OutputFolderCleanup::removeEmptyFolders(made, root.log), expected);
        for (const QString &r : c.left)
            EXPECT_TRUE(QFileInfo::exists(root.path(r))) << r.toStdString();
        if (expected.isEmpty())
            EXPECT_TRUE(root.lines.isEmpty());
        else
            EXPECT_EQ(root.lines, QStringList{"빈 산출물 폴더 정리: " + expected.last()});
    }
}

TEST(OutputFolderCleanup, AFolderGoneMeanwhileIsPassedOverButALinkInItsPlaceStops) {
    {
        CleanupRoot root;
        const QStringList made = OutputFolderCleanup::folderChain(root.path("a/b/c"));
        ASSERT_TRUE(QDir().rmdir(root.path("a/b/c")));
        EXPECT_EQ(OutputFolderCleanup::removeEmptyFolders(made, root.log), QStringList{root.path("a/b")});
        EXPECT_EQ(root.lines, QStringList{"빈 산출물 폴더 정리: " + root.path("a/b")});
    }
    {
        // Someone put a link to an empty folder of their own where c was: neither it nor what
        // it points at is touched, and b above it stays.
        CleanupRoot root;
        const QStringList made = OutputFolderCleanup::folderChain(root.path("a/b/c"));
        ASSERT_TRUE(QDir().rmdir(root.path("a/b/c")));
        QDir(root.dir.path()).mkpath(QStringLiteral("theirs"));
        ASSERT_TRUE(QFile::link(root.path("theirs"), root.path("a/b/c")));
        EXPECT_TRUE(OutputFolderCleanup::removeEmptyFolders(made, root.log).isEmpty());
        EXPECT_TRUE(QFileInfo(root.path("a/b/c")).isSymLink());
        EXPECT_TRUE(QFileInfo(root.path("theirs")).isDir());
        EXPECT_TRUE(root.lines.isEmpty());
    }
}

TEST(OutputFolderCleanup, DotDotIsResolvedInTheListAndAFileInTheWayFails) {
    CleanupRoot root;
    const QStringList made = OutputFolderCleanup::folderChain(root.path("a/x/../b/c"));
    EXPECT_EQ(made, (QStringList{root.path("a/b/c"), root.path("a/b")}));
    EXPECT_TRUE(QFileInfo(root.path("a/b/c")).isDir());
    EXPECT_TRUE(QFileInfo(root.path("a/x")).isDir()) << "made from the path as given";

    TestSupport::writeFile(root.path("a/file"), "x");
    try {
        OutputFolderCleanup::folderChain(root.path("a/file/out"));
        FAIL() << "expected a failure";
    } catch (const DovenrikError &e) {
        EXPECT_EQ(e.message(), "산출물 폴더를 만들지 못했습니다: " + root.path("a/file/out") +
                                   " (폴더 자리에 파일이 있습니다: " + root.path("a/file") + ")");
    }
}
