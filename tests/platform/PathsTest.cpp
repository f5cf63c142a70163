#include "platform/AppPaths.h"
#include "platform/SafePath.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(SafePath, SingleComponent) {
    const struct {
        const char *name;
        bool ok;
    } cases[] = {
        {"MyApp_1.0_7", true}, {"앱 이름", true}, {"", false}, {".", false}, {"..", false},
        {"a/b", false}, {"../x", false}, {"..x", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SafePath::isSingleComponent(QString::fromUtf8(c.name)), c.ok) << c.name;
    EXPECT_FALSE(SafePath::isSingleComponent(QString(256, u'a')));
    EXPECT_FALSE(SafePath::isSingleComponent(QStringLiteral("a") + QChar(0)));
}

TEST(SafePath, CanonicalUuid) {
    EXPECT_TRUE(SafePath::isCanonicalUuid(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E")));
    EXPECT_TRUE(SafePath::isCanonicalUuid(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")));
    EXPECT_FALSE(SafePath::isCanonicalUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}")));
    EXPECT_FALSE(SafePath::isCanonicalUuid(QStringLiteral("../../etc/passwd")));
    EXPECT_FALSE(SafePath::isCanonicalUuid(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e\n")));
}

TEST(SafePath, StrictlyInsideResolvesLinksAndDotDot) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("box"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    QDir().mkpath(outside);
    QFile::link(outside, folder + QStringLiteral("/escape"));

    EXPECT_TRUE(SafePath::isStrictlyInside(folder + QStringLiteral("/sub"), folder));
    EXPECT_TRUE(SafePath::isStrictlyInside(folder + QStringLiteral("/not-yet/file.txt"), folder));
    EXPECT_FALSE(SafePath::isStrictlyInside(folder, folder));
    EXPECT_FALSE(SafePath::isStrictlyInside(folder + QStringLiteral("/sub/../../outside"), folder));
    EXPECT_FALSE(SafePath::isStrictlyInside(folder + QStringLiteral("/escape/x"), folder));
    EXPECT_FALSE(SafePath::isStrictlyInside(root.filePath(QStringLiteral("boxer")), folder));
    EXPECT_FALSE(SafePath::isStrictlyInside(folder + QStringLiteral("/x"), root.filePath(QStringLiteral("missing"))));
}

TEST(SafePath, RemoveInsideNeverFollowsALinkOut) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("box"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    TestSupport::writeFile(outside + QStringLiteral("/precious.txt"), "keep");
    TestSupport::writeFile(folder + QStringLiteral("/tree/a/b.txt"), "x");
    QFile::link(outside, folder + QStringLiteral("/tree/a/link"));
    QFile::link(outside, folder + QStringLiteral("/toplink"));

    EXPECT_TRUE(SafePath::removeInside(folder + QStringLiteral("/tree"), folder));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/tree")));
    EXPECT_TRUE(SafePath::removeInside(folder + QStringLiteral("/toplink"), folder));
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/toplink")).isSymLink());
    EXPECT_EQ(TestSupport::readFile(outside + QStringLiteral("/precious.txt")), QByteArray("keep"));

    EXPECT_FALSE(SafePath::removeInside(folder, folder));
    EXPECT_FALSE(SafePath::removeInside(outside, folder));
    EXPECT_TRUE(QFileInfo::exists(outside));
}

// The one recursive removal: a file, a link, a tree with links in it, nothing, and a folder the
// link at its place points to is left alone.
TEST(SafePath, RemoveTreeTakesLinksAsLinks) {
    QTemporaryDir root;
    const QString outside = root.filePath(QStringLiteral("outside"));
    TestSupport::writeFile(outside + QStringLiteral("/precious.txt"), "keep");
    TestSupport::writeFile(root.filePath(QStringLiteral("file.txt")), "x");
    TestSupport::writeFile(root.filePath(QStringLiteral("tree/.hidden/a/b.txt")), "x");
    QFile::link(outside, root.filePath(QStringLiteral("tree/.hidden/a/link")));
    QFile::link(outside + QStringLiteral("/precious.txt"), root.filePath(QStringLiteral("tree/file-link")));
    QFile::link(outside, root.filePath(QStringLiteral("folder-link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("tree/fifo"))).constData(), 0600), 0);
    for (const char *name : {"file.txt", "tree", "folder-link", "never-there", "missing-parent/x"}) {
        const QString path = root.filePath(QString::fromLatin1(name));
        int error = -1;
        EXPECT_TRUE(SafePath::removeTree(path, &error)) << name;
        EXPECT_EQ(error, 0) << name;
        EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink()) << name;
    }
    EXPECT_EQ(TestSupport::readFile(outside + QStringLiteral("/precious.txt")), QByteArray("keep"));
}

TEST(AppPaths, LastPathComponentIgnoresTrailingSlashes) {
    const struct {
        QString path;
        QString last;
    } cases[] = {
        {"/Users/me/Builds", "Builds"}, {"/Users/me/Builds/", "Builds"}, {"/Users/me/Builds//", "Builds"},
        {"Builds", "Builds"},           {"/", "/"},                      {"//", "/"},
        {"", ""},                       {"/출력 폴더/", "출력 폴더"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppPaths::lastPathComponent(c.path), c.last) << c.path.toStdString();
}

TEST(AppPaths, FoldersArePrivateToTheUser) {
    const QString support = AppPaths::applicationSupport();
    EXPECT_TRUE(support.endsWith(QStringLiteral("/Dovenrik"))) << support.toStdString();
    // Nobody but the user may read or enter it: no group or other bits.
    const auto othersMask = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(support) & othersMask, QFileDevice::Permissions());

    const QString a = AppPaths::makePrivateTemporaryFolder(QStringLiteral("resign"));
    const QString b = AppPaths::makePrivateTemporaryFolder(QStringLiteral("resign"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("Dovenrik-resign-")));
    EXPECT_EQ(QFile::permissions(a) & othersMask, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(a) & QFileDevice::WriteOwner);
    QDir(a).removeRecursively();
    QDir(b).removeRecursively();
}

TEST(AppPaths, TheStartUpSweepRemovesOnlyThisProgramsLeftoverPrivateFolders) {
    QTemporaryDir temp;
    const QString base = temp.filePath(QStringLiteral("tmp"));
    QDir().mkpath(base);
    // A key folder as a run makes it and a crash leaves it: the real maker, pointed at this folder.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(base));
    const QString leftKey = AppPaths::makePrivateTemporaryFolder(QStringLiteral("altool-key"));
    const QString leftResign = AppPaths::makePrivateTemporaryFolder(QStringLiteral("resign-1A2B3C4D"));
    qputenv("TMPDIR", savedTmp);
    ASSERT_TRUE(leftKey.startsWith(base + u'/')) << leftKey.toStdString();
    TestSupport::writeFile(leftKey + QStringLiteral("/AuthKey_ABC123.p8"), "-----BEGIN PRIVATE KEY-----");
    TestSupport::writeFile(leftResign + QStringLiteral("/export/ExportOptions.plist"), "<plist/>");

    auto folder = [&](const QString &name, mode_t mode) {
        const QString path = base + u'/' + name;
        QDir().mkpath(path);
        TestSupport::writeFile(path + QStringLiteral("/keep"), "x");
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    const QString outsideTarget = temp.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(outsideTarget);
    TestSupport::writeFile(outsideTarget + QStringLiteral("/keep"), "x");
    ::chmod(QFile::encodeName(outsideTarget).constData(), 0700);
    QFile::link(outsideTarget, base + QStringLiteral("/Dovenrik-altool-key-Lnk123"));
    TestSupport::writeFile(base + QStringLiteral("/Dovenrik-altool-key-File12"), "a file, not a folder");

    QStringList kept = {
        folder(QStringLiteral("Dovenrik-altool-key-Open12"), 0755),   // not private
        folder(QStringLiteral("Other-altool-key-Ab12Cd"), 0700),      // another program's
        folder(QStringLiteral("Dovenrik-Ab12Cd"), 0700),              // no purpose: a Qt temporary folder
        folder(QStringLiteral("Dovenrik-altool-key-Ab12C"), 0700),    // not a mkdtemp name
        base + QStringLiteral("/Dovenrik-altool-key-Lnk123"),
        base + QStringLiteral("/Dovenrik-altool-key-File12"),
    };
    const QString foreign = folder(QStringLiteral("Dovenrik-altool-key-Usr123"), 0700);
    if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0)
        kept << foreign; // owned by another user
    else
        QDir(foreign).removeRecursively();

    QStringList removed = AppPaths::sweepLeftoverTemporaryFolders(base);
    removed.sort();
    QStringList expected{leftKey, leftResign};
    expected.sort();
    EXPECT_EQ(removed, expected);
    EXPECT_FALSE(QFileInfo::exists(leftKey));
    EXPECT_FALSE(QFileInfo::exists(leftResign));
    for (const QString &path : kept)
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outsideTarget + QStringLiteral("/keep")));
}
