#include "platform/OutsideFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const char *statusName(OutsideFile::Status status) {
    switch (status) {
    case OutsideFile::Status::ok: return "ok";
    case OutsideFile::Status::missing: return "missing";
    case OutsideFile::Status::unreadable: return "unreadable";
    case OutsideFile::Status::tooLarge: return "tooLarge";
    case OutsideFile::Status::notText: return "notText";
    }
    return "?";
}

} // namespace

TEST(OutsideFile, ReadsOnlyRegularFilesAndNeverWaits) {
    constexpr qint64 cap = 1024;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TestSupport::writeFile(dir.filePath(QStringLiteral("key.p8")), "key");
    TestSupport::writeFile(dir.filePath(QStringLiteral("big.json")), QByteArray(cap + 1, 'x'));
    QDir().mkpath(dir.filePath(QStringLiteral("folder")));
    QFile::link(fifo, dir.filePath(QStringLiteral("to-fifo.p8")));
    QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling.p8")));
    QFile::link(dir.filePath(QStringLiteral("key.p8")), dir.filePath(QStringLiteral("to-key.p8")));
    const struct {
        const char *name;
        OutsideFile::Status status;
    } cases[] = {
        {"key.p8", OutsideFile::Status::ok},           {"to-key.p8", OutsideFile::Status::ok},
        {"missing.p8", OutsideFile::Status::missing},  {"dangling.p8", OutsideFile::Status::unreadable},
        {"fifo", OutsideFile::Status::unreadable},     {"to-fifo.p8", OutsideFile::Status::unreadable},
        {"folder", OutsideFile::Status::unreadable},   {"big.json", OutsideFile::Status::tooLarge},
    };
    for (const auto &c : cases) {
        OutsideFile::Result result;
        EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { result = OutsideFile::read(dir.filePath(QString::fromLatin1(c.name)), cap); }))
            << c.name << " waited on the FIFO";
        EXPECT_STREQ(statusName(result.status), statusName(c.status)) << c.name;
    }
    EXPECT_EQ(OutsideFile::read(dir.filePath(QStringLiteral("to-key.p8")), cap).bytes, QByteArray("key"));
    EXPECT_EQ(OutsideFile::read(QStringLiteral("/dev/zero"), cap).status, OutsideFile::Status::unreadable);
}


TEST(OutsideFile, TextIsReadUpToItsCapAndARefusalNamesTheFile) {
    constexpr qint64 cap = 8;
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath(QStringLiteral("exact.txt")), "\xEF\xBB\xBF" "12345");
    TestSupport::writeFile(dir.filePath(QStringLiteral("latin1.txt")), "caf\xE9");
    const OutsideFile::TextResult exact = OutsideFile::readUtf8(dir.filePath(QStringLiteral("exact.txt")), cap);
    EXPECT_EQ(exact.status, OutsideFile::Status::ok);
    EXPECT_EQ(exact.text, QStringLiteral("12345")) << "the byte-order mark is dropped";
    EXPECT_EQ(OutsideFile::readUtf8(dir.filePath(QStringLiteral("latin1.txt")), cap).status,
              OutsideFile::Status::notText);

    EXPECT_TRUE(OutsideFile::refusal(QStringLiteral("Podfile.lock"), OutsideFile::Status::missing, cap).isEmpty());
    for (const OutsideFile::Status status :
         {OutsideFile::Status::unreadable, OutsideFile::Status::tooLarge, OutsideFile::Status::notText}) {
        const QString text = OutsideFile::refusal(QStringLiteral("Podfile.lock"), status, cap);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Podfile.lock "))) << text.toStdString();
    }
}
