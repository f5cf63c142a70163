#include "platform/AppPaths.h"
#include "platform/SafePath.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
