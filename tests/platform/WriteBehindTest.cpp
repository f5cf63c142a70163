#include "platform/WriteBehind.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// A write whose content waits until the test lets it go: the worker is busy with it meanwhile,
// so what the test does next is still waiting when the worker comes back.
struct HeldWrite {
    std::shared_ptr<QSemaphore> taken = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> release = std::make_shared<QSemaphore>();
    WriteBehind::Content content(const QByteArray &bytes) const {
        return [taken = taken, release = release, bytes] {
            taken->release();
            release->acquire();
            return std::optional<QByteArray>(bytes);
        };
    }
};

} // namespace

// Of the writes of one file made while the worker is busy, only the newest is put together and
// written; another file's write goes too, and the worker says it wrote all.
TEST(WriteBehind, TheNewestOfTheWritesMadeMeanwhileGoesOut) {
    QTemporaryDir dir;
    WriteBehind writer(QStringLiteral("WriteBehindTest"));
    QSignalSpy written(&writer, &WriteBehind::written);
    const HeldWrite held;
    writer.write(dir.filePath(QStringLiteral("busy")), held.content("busy"));
    held.taken->acquire();
    auto builds = std::make_shared<std::atomic<int>>(0);
    for (int i = 1; i <= 50; ++i)
        writer.write(dir.filePath(QStringLiteral("draft")), [builds, i] {
            ++*builds;
            return std::optional<QByteArray>(QByteArray::number(i));
        });
    writer.write(dir.filePath(QStringLiteral("other")), [] { return std::optional<QByteArray>("other"); });
    EXPECT_FALSE(writer.isIdle());
    held.release->release();
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(builds->load(), 1) << "only the newest was put together";
    EXPECT_EQ(TestSupport::readFile(dir.filePath(QStringLiteral("draft"))), QByteArray("50"));
    EXPECT_EQ(TestSupport::readFile(dir.filePath(QStringLiteral("other"))), QByteArray("other"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !written.isEmpty(); }));
    EXPECT_TRUE(written.last().first().toBool());
    EXPECT_TRUE(writer.isIdle());

    // None removes the file.
    writer.write(dir.filePath(QStringLiteral("other")), [] { return std::optional<QByteArray>(); });
    EXPECT_TRUE(writer.flush());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("other"))));
}

// A write made at once is never replaced by an older one the worker still had waiting, and a
// write made after it goes out as usual.
TEST(WriteBehind, AWriteAtOnceWinsOverAnOlderOneStillWaiting) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    WriteBehind writer(QStringLiteral("WriteBehindTest"));
    const HeldWrite held;
    writer.write(dir.filePath(QStringLiteral("busy")), held.content("busy"));
    held.taken->acquire();
    writer.write(path, [] { return std::optional<QByteArray>("older, queued"); });
    QString error;
    EXPECT_TRUE(writer.writeNow(path, "at once", &error)) << error.toStdString();
    EXPECT_EQ(TestSupport::readFile(path), QByteArray("at once"));
    held.release->release();
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(TestSupport::readFile(path), QByteArray("at once")) << "the older write came after and lost";

    writer.write(path, [] { return std::optional<QByteArray>("newer"); });
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(TestSupport::readFile(path), QByteArray("newer"));
}

// A write a full disk refuses is said (written(false)) and kept: the next write of any file, once
// there is room, takes it along; the file it would have replaced stays whole meanwhile.
TEST(WriteBehind, AFailedWriteIsToldAndGoesWithTheNextWrite) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    const QString draft = QDir(*disk).filePath(QStringLiteral("draft.json"));
    WriteBehind writer(QStringLiteral("WriteBehindTest"));
    QSignalSpy written(&writer, &WriteBehind::written);
    ASSERT_TRUE(writer.writeNow(draft, "before"));
    FullDisk::fill(*disk);

    writer.write(draft, [] { return std::optional<QByteArray>(QByteArray(64 * 1024, 'x')); });
    EXPECT_FALSE(writer.flush());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !written.isEmpty(); }));
    EXPECT_FALSE(written.last().first().toBool());
    EXPECT_FALSE(writer.isIdle());
    EXPECT_EQ(TestSupport::readFile(draft), QByteArray("before"));

    ASSERT_TRUE(QFile::remove(QDir(*disk).filePath(QStringLiteral("filler"))));
    writer.write(QDir(*disk).filePath(QStringLiteral("other.json")), [] { return std::optional<QByteArray>("other"); });
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(TestSupport::readFile(draft), QByteArray(64 * 1024, 'x'));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return written.size() == 2; }));
    EXPECT_TRUE(written.last().first().toBool());
    EXPECT_TRUE(writer.isIdle());
}
