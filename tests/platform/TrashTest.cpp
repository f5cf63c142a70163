#include "platform/Trash.h"
#include "platform/FolderSize.h"
#include "platform/SystemErrorText.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString qs(const char *text) { return QString::fromUtf8(text); }

ino_t inodeOf(const QString &path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_ino;
}

QString infoOf(const QString &trash, const QString &name) {
    return QString::fromUtf8(TestSupport::readFile(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")));
}

// A folder on another file system than the home Trash, when this machine has one (/dev/shm).
std::optional<QString> otherVolumeFolder() {
    struct stat here {}, shm {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(QDir::tempPath()).constData(), &here) != 0
        || shm.st_dev == here.st_dev || ::access("/dev/shm", W_OK) != 0)
        return std::nullopt;
    return QStringLiteral("/dev/shm");
}

struct EnvironmentValue {
    EnvironmentValue(const char *name, const QString &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value.toUtf8());
    }
    ~EnvironmentValue() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

// The home Trash under $XDG_DATA_HOME: the item is renamed (same inode, even for a whole tree),
// an info file records where it was, and a second item of the same name gets a name of its own.
TEST(Trash, RenamesIntoTheHomeTrashWithAnInfoFile) {
    QTemporaryDir data, work;
    const EnvironmentValue xdg("XDG_DATA_HOME", data.path());
    const QString trash = Trash::homeTrashFolder();
    EXPECT_EQ(trash, data.path() + QStringLiteral("/Trash"));

    const QString tree = work.filePath(qs("빌드 폴더"));
    for (int i = 0; i < 200; ++i)
        TestSupport::writeFile(tree + QStringLiteral("/d%1/f%2.txt").arg(i % 7).arg(i), QByteArray("x"));
    const ino_t treeInode = inodeOf(tree);
    const QString moved = Trash::moveToTrash(tree);
    EXPECT_EQ(moved, trash + qs("/files/빌드 폴더"));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(inodeOf(moved), treeInode) << "renamed, not copied";
    const QString info = infoOf(trash, qs("빌드 폴더"));
    EXPECT_TRUE(info.startsWith(QStringLiteral("[Trash Info]\nPath=")));
    EXPECT_TRUE(info.contains(QStringLiteral("Path=") + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(work.path()).canonicalFilePath() + qs("/빌드 폴더"), "/"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n"))));

    TestSupport::writeFile(tree + QStringLiteral("/again"), QByteArray("y"));
    EXPECT_EQ(Trash::moveToTrash(tree), trash + qs("/files/빌드 폴더.2"));
    EXPECT_FALSE(infoOf(trash, qs("빌드 폴더.2")).isEmpty());
    EXPECT_EQ(QFileInfo(trash + QStringLiteral("/files")).permissions() & QFile::ReadOther, QFile::Permissions());
}

// A link goes to the Trash as the link; what it points to stays where it is.
TEST(Trash, MovesALinkNeverItsTarget) {
    QTemporaryDir data, work;
    const Trash::Places places{data.filePath(QStringLiteral("Trash")), {}};
    TestSupport::writeFile(work.filePath(QStringLiteral("real/keep.txt")), QByteArray("keep"));
    QFile::link(work.filePath(QStringLiteral("real")), work.filePath(QStringLiteral("build")));

    const QString moved = Trash::moveToTrash(work.filePath(QStringLiteral("build")), places);
    EXPECT_TRUE(QFileInfo(moved).isSymLink());
    EXPECT_FALSE(QFileInfo(work.filePath(QStringLiteral("build"))).isSymLink());
    EXPECT_EQ(TestSupport::readFile(work.filePath(QStringLiteral("real/keep.txt"))), QByteArray("keep"));
}

// On another volume the item goes to that volume's own .Trash-$uid (relative Path=); a volume
// whose top folder offers no usable Trash is told apart from a failure.
TEST(Trash, UsesTheVolumesTrashOrSaysItHasNone) {
    const auto volume = otherVolumeFolder();
    if (!volume)
        GTEST_SKIP() << "no second writable file system here";
    QTemporaryDir data, top(*volume + QStringLiteral("/dovenrik-trash-XXXXXX"));
    ASSERT_TRUE(top.isValid());
    const QString root = top.path();
    const Trash::Places usable{data.filePath(QStringLiteral("Trash")), [root](const QString &) { return root; }};
    TestSupport::writeFile(root + QStringLiteral("/proj/build/a.bin"), QByteArray(64, 'a'));

    const QString moved = Trash::moveToTrash(root + QStringLiteral("/proj/build"), usable);
    const QString ownTrash = root + QStringLiteral("/.Trash-%1").arg(::getuid());
    EXPECT_EQ(moved, ownTrash + QStringLiteral("/files/build"));
    EXPECT_TRUE(infoOf(ownTrash, QStringLiteral("build")).contains(QStringLiteral("\nPath=proj/build\n")));
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("Trash/files/build"))));

    // A ".Trash-$uid" that is not a folder, and no shared ".Trash": this volume has no Trash.
    QTemporaryDir bare(*volume + QStringLiteral("/dovenrik-trash-XXXXXX"));
    const QString bareRoot = bare.path();
    TestSupport::writeFile(bareRoot + QStringLiteral("/.Trash-%1").arg(::getuid()), QByteArray());
    TestSupport::writeFile(bareRoot + QStringLiteral("/proj/build/a.bin"), QByteArray("a"));
    const Trash::Places none{data.filePath(QStringLiteral("Trash")), [bareRoot](const QString &) { return bareRoot; }};
    try {
        Trash::moveToTrash(bareRoot + QStringLiteral("/proj/build"), none);
        ADD_FAILURE() << "moved without a Trash";
    } catch (const TrashError &error) {
        EXPECT_EQ(error.kind(), TrashError::Kind::noTrash);
        EXPECT_TRUE(Trash::isTrashUnavailable(error));
        EXPECT_TRUE(error.message().startsWith(qs("휴지통을 쓸 수 없는 볼륨입니다: "))) << error.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(bareRoot + QStringLiteral("/proj/build/a.bin"))) << "nothing moved, nothing copied";

    // A Trash that is broken on the home volume is a failure, not a missing Trash.
    QTemporaryDir work;
    TestSupport::writeFile(data.filePath(QStringLiteral("Broken/files")), QByteArray("not a folder"));
    TestSupport::writeFile(work.filePath(QStringLiteral("x")), QByteArray("x"));
    try {
        Trash::moveToTrash(work.filePath(QStringLiteral("x")), Trash::Places{data.filePath(QStringLiteral("Broken")), {}});
        ADD_FAILURE() << "moved into a broken Trash";
    } catch (const TrashError &error) {
        EXPECT_EQ(error.kind(), TrashError::Kind::failed);
        EXPECT_FALSE(Trash::isTrashUnavailable(error));
    }
}

TEST(Trash, TellsAMissingTrashThroughNestedErrors) {
    const auto nestedIn = [](auto inner, int levels) -> bool {
        std::function<bool(int)> build = [&](int level) -> bool {
            if (level == 0) {
                try {
                    throw inner;
                } catch (...) {
                    return build(1);
                }
            }
            try {
                std::throw_with_nested(DovenrikError(QStringLiteral("level %1").arg(level)));
            } catch (const std::exception &outer) {
                if (level == levels)
                    return Trash::isTrashUnavailable(outer);
                try {
                    throw;
                } catch (...) {
                    return build(level + 1);
                }
            }
        };
        return build(0);
    };
    const QString path = QStringLiteral("/x");
    EXPECT_TRUE(Trash::isTrashUnavailable(TrashError(TrashError::Kind::noTrash, path, 0)));
    EXPECT_TRUE(Trash::isTrashUnavailable(TrashError(TrashError::Kind::failed, path, EOPNOTSUPP)));
    EXPECT_FALSE(Trash::isTrashUnavailable(TrashError(TrashError::Kind::failed, path, EACCES)));
    EXPECT_FALSE(Trash::isTrashUnavailable(DovenrikError(QStringLiteral("other"))));
    EXPECT_TRUE(nestedIn(TrashError(TrashError::Kind::failed, path, ENOTSUP), 1)) << "an underlying 'not supported'";
    EXPECT_TRUE(nestedIn(TrashError(TrashError::Kind::noTrash, path, 0), 7)) << "the eighth error is still read";
    EXPECT_FALSE(nestedIn(TrashError(TrashError::Kind::noTrash, path, 0), 8)) << "the ninth is not";
}

// Missing items are listed and left alone (a dangling link too); a volume without a Trash
// deletes at once; another failure stops the run and keeps what was done.
TEST(Trash, TrashesItemsInOrder) {
    QTemporaryDir work;
    const QString first = work.filePath(QStringLiteral("first")), second = work.filePath(QStringLiteral("second")),
                  third = work.filePath(QStringLiteral("third")), dangling = work.filePath(QStringLiteral("dangling"));
    for (const QString &path : {first, third})
        TestSupport::writeFile(path + QStringLiteral("/f"), QByteArray("f"));
    QFile::link(work.filePath(QStringLiteral("nowhere")), dangling);
    QStringList moved;
    const Trash::Mover noTrashForThird = [&](const QString &path) {
        if (path == third)
            throw TrashError(TrashError::Kind::noTrash, path, 0);
        moved << path;
        return path;
    };
    const Trash::Result result = Trash::trashItems({first, second, third, dangling}, noTrashForThird);
    EXPECT_EQ(result.trashed, QStringList{first});
    EXPECT_EQ(result.deletedWithoutTrash, QStringList{third});
    EXPECT_EQ(result.missing, (QStringList{second, dangling}));
    EXPECT_FALSE(QFileInfo::exists(third));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink()) << "a dangling link is missing and stays";
    EXPECT_FALSE(result.intoTrash());
    EXPECT_TRUE(Trash::Result{}.intoTrash());
    EXPECT_EQ(Trash::report(result.deletedWithoutTrash),
              qs("⚠️ 휴지통을 쓸 수 없는 볼륨이라 1개는 바로 삭제했습니다 (복구 불가): third"));

    const QString a = work.filePath(QStringLiteral("a")), b = work.filePath(QStringLiteral("b")), c = work.filePath(QStringLiteral("c"));
    for (const QString &path : {a, b, c})
        TestSupport::writeFile(path, QByteArray("x"));
    moved.clear();
    const Trash::Mover deniedForB = [&](const QString &path) {
        if (path == b)
            throw TrashError(TrashError::Kind::failed, path, EACCES);
        moved << path;
        return path;
    };
    // The run stops at the refusal and says what went before it and what it left.
    const Trash::Result stopped = Trash::trashItems({a, b, c}, deniedForB);
    EXPECT_EQ(moved, QStringList{a});
    EXPECT_EQ(stopped.trashed, QStringList{a});
    EXPECT_EQ(stopped.stoppedAt, b);
    EXPECT_EQ(stopped.stopReason, TrashError(TrashError::Kind::failed, b, EACCES).message());
    EXPECT_EQ(stopped.notTried, QStringList{c});
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_TRUE(QFileInfo::exists(c)) << "the third is not touched";
    EXPECT_EQ(Trash::notTriedReport(stopped), qs("⚠️ 멈춘 뒤의 1개는 옮기지 않고 그대로 두었습니다: c"));
    EXPECT_EQ(Trash::notTriedReport(result), std::nullopt);
}

// Asked to hold them, the items of a volume without a Trash stay where they are, listed apart,
// until the user has agreed to lose them for good.
TEST(Trash, HoldsItemsWithoutATrashWhenAsked) {
    QTemporaryDir work;
    const QString first = work.filePath(QStringLiteral("first")), second = work.filePath(QStringLiteral("second"));
    for (const QString &path : {first, second})
        TestSupport::writeFile(path + QStringLiteral("/f"), QByteArray("f"));
    const Trash::Mover noTrashForSecond = [&](const QString &path) {
        if (path == second)
            throw TrashError(TrashError::Kind::noTrash, path, 0);
        return path;
    };
    QStringList held;
    const Trash::Result result = Trash::trashItems({first, second}, noTrashForSecond, &held);
    EXPECT_EQ(result.trashed, QStringList{first});
    EXPECT_TRUE(result.deletedWithoutTrash.isEmpty());
    EXPECT_EQ(held, QStringList{second});
    EXPECT_TRUE(QFileInfo::exists(second + QStringLiteral("/f")));
}

// Deleting at once removes a link as a link and a tree without following links inside it.
TEST(Trash, RemovesNowWithoutFollowingLinks) {
    QTemporaryDir work;
    TestSupport::writeFile(work.filePath(QStringLiteral("outside/keep.txt")), QByteArray("keep"));
    TestSupport::writeFile(work.filePath(QStringLiteral("tree/sub/file")), QByteArray("f"));
    QFile::link(work.filePath(QStringLiteral("outside")), work.filePath(QStringLiteral("tree/sub/out")));
    QFile::link(work.filePath(QStringLiteral("outside")), work.filePath(QStringLiteral("link")));

    Trash::removeNow(work.filePath(QStringLiteral("link")));
    Trash::removeNow(work.filePath(QStringLiteral("tree")));
    EXPECT_FALSE(QFileInfo(work.filePath(QStringLiteral("link"))).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("tree"))));
    EXPECT_EQ(TestSupport::readFile(work.filePath(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));
    EXPECT_THROW(Trash::removeNow(work.filePath(QStringLiteral("missing"))), TrashError);
}

TEST(Trash, PreviewsLongLists) {
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const struct {
        QStringList texts;
        int limit;
        const char *expected;
    } cases[] = {
        {abc, 2, "a, b, 외 1개"}, {abc, 3, "a, b, c"}, {abc, 0, "외 3개"}, {abc, -1, "외 3개"}, {{}, 0, ""}, {{}, 5, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Trash::listPreview(c.texts, c.limit, QStringLiteral(", ")), qs(c.expected)) << c.limit;

    QStringList seven;
    for (int i = 1; i <= 7; ++i)
        seven << QStringLiteral("/x/item%1").arg(i);
    EXPECT_EQ(Trash::report(seven),
              qs("⚠️ 휴지통을 쓸 수 없는 볼륨이라 7개는 바로 삭제했습니다 (복구 불가): item1, item2, item3, item4, item5, 외 2개"));
    EXPECT_FALSE(Trash::report({}));
}

// Regular files only: links (also the folder itself as a link) and folders count nothing,
// hidden files count.
TEST(FolderSize, CountsRegularFilesWithoutFollowingLinks) {
    QTemporaryDir work;
    TestSupport::writeFile(work.filePath(QStringLiteral("big.bin")), QByteArray(100000, 'b'));
    TestSupport::writeFile(work.filePath(QStringLiteral("folder/ten.txt")), QByteArray(10, 't'));
    TestSupport::writeFile(work.filePath(QStringLiteral("folder/.hidden/three")), QByteArray(3, 'h'));
    QDir().mkpath(work.filePath(QStringLiteral("folder/empty")));
    QFile::link(work.filePath(QStringLiteral("big.bin")), work.filePath(QStringLiteral("folder/link-to-big")));
    QFile::link(work.filePath(QStringLiteral("folder")), work.filePath(QStringLiteral("folder-link")));

    EXPECT_EQ(FolderSize::regularFileBytes(work.filePath(QStringLiteral("folder"))), 13);
    EXPECT_EQ(FolderSize::regularFileBytes(work.path()), 100013);
    EXPECT_EQ(FolderSize::regularFileBytes(work.filePath(QStringLiteral("folder-link"))), 0);
    EXPECT_EQ(FolderSize::regularFileBytes(work.filePath(QStringLiteral("missing"))), 0);
    EXPECT_EQ(FolderSize::regularFileBytes(work.filePath(QStringLiteral("big.bin"))), 0) << "a file is no folder";
}

TEST(Trash, SaysTheSystemsReasonInKorean) {
    const struct {
        int code;
        const char *reason;
    } cases[] = {
        {EACCES, "권한이 없습니다"},     {EPERM, "허용되지 않은 작업입니다"},    {ENOENT, "파일이나 폴더가 없습니다"},
        {EROFS, "읽기 전용 볼륨입니다"}, {123456, "시스템 오류 (errno 123456)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SystemErrorText::describe(c.code), qs(c.reason)) << c.code;
        EXPECT_EQ(TrashError(TrashError::Kind::failed, QStringLiteral("/p/a.apk"), c.code).message(),
                  qs("휴지통으로 옮기지 못했습니다: /p/a.apk (") + qs(c.reason) + QLatin1Char(')'))
            << c.code;
    }
}
