#include "platform/ZipArchive.h"
#include "platform/ByteCursor.h"
#include "platform/FileDigest.h"

#include "support/TestSupport.h"
#include "support/inspection/TestZipWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

using namespace AndroidArtifactAnalyzer;
using W = TestZipWriter;

// Readable failure messages for texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString writeArchive(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = QStringLiteral("a.zip")) {
    const QString path = dir.filePath(name);
    TestSupport::writeFile(path, bytes);
    return path;
}

ZipError zipErrorOf(const QString &path) {
    try {
        listEntries(path);
    } catch (const ZipException &e) {
        return e.error();
    }
    ADD_FAILURE() << "no error for " << path.toStdString();
    return ZipError::notZip;
}

} // namespace

TEST(ZipArchive, LittleEndianReadersReadZeroOutside) {
    const QByteArray b = QByteArray::fromHex("0102030405060708");
    EXPECT_EQ(ByteOrder::readUInt32LE(b, 0), 0x04030201u);
    EXPECT_EQ(ByteOrder::readUInt32LE(b, 5), 0u);
    EXPECT_EQ(ByteOrder::readUInt32LE(b, -1), 0u);
    EXPECT_EQ(ByteOrder::readUInt64LE(b, 0), 0x0807060504030201ull);
    ByteCursor cursor(b);
    cursor.u32();
    cursor.u64(); // past the end: sticky failure
    EXPECT_FALSE(cursor.ok());
    EXPECT_EQ(cursor.u16(), 0u);
    EXPECT_EQ(cursor.offset(), 4);
}

TEST(ZipArchive, ListsStoredDeflatedAndZip64Entries) {
    QTemporaryDir dir;
    W w;
    w.setPrefix(QByteArray(7, 'x')); // data at odd offsets
    w.add(QStringLiteral("a.txt"), "hello");
    w.add(QStringLiteral("b/c.bin"), QByteArray(5000, 'z'), true);
    W::Entry wide{"wide", "12345"};
    wide.zip64Fields = true;
    w.add(wide);
    W::Entry described{"described", QByteArray(300, 'q'), true};
    described.dataDescriptor = true;
    w.add(described);
    QByteArray name("bad\xff\xfename");
    w.add(W::Entry{name, "x"});

    for (bool zip64 : {false, true}) {
        const QString path = writeArchive(dir, w.finish("comment", zip64));
        const QList<ZipEntry> entries = listEntries(path);
        ASSERT_EQ(entries.size(), 5) << zip64;
        EXPECT_EQ(entries[0].name, QStringLiteral("a.txt"));
        EXPECT_EQ(entries[1].method, 8);
        EXPECT_EQ(entries[1].uncompressedSize, 5000u);
        EXPECT_EQ(entries[2].uncompressedSize, 5u);
        EXPECT_EQ(entries[2].compressedSize, 5u);
        EXPECT_EQ(entries[4].name, QStringLiteral("bad\uFFFD\uFFFDname"));

        QFile file(path);
        openArchive(file);
        EXPECT_EQ(readEntry(file, entries[0], 100), QByteArray("hello"));
        EXPECT_EQ(readEntry(file, entries[1], 100000), QByteArray(5000, 'z'));
        EXPECT_EQ(readEntry(file, entries[1], 16), QByteArray(16, 'z'));
        EXPECT_EQ(readEntry(file, entries[2], 100), QByteArray("12345"));
        EXPECT_EQ(readEntry(file, entries[3], 1000), QByteArray(300, 'q'));
    }
}

TEST(ZipArchive, FindsTheLastEndRecordAndAnEmptyArchive) {
    QTemporaryDir dir;
    W empty;
    EXPECT_TRUE(listEntries(writeArchive(dir, empty.finish())).isEmpty());

    // A comment that holds a fake end record pointing nowhere: the later, real one wins only
    // when it is nearer the end, so put the fake first and the real record last.
    W w;
    w.add(QStringLiteral("x"), "1");
    const QByteArray fake = W::u32(0x06054b50) + QByteArray(18, '\0');
    QByteArray real = w.finish();
    const QByteArray archive = fake + real; // the fake sits before everything, real EOCD last
    EXPECT_EQ(listEntries(writeArchive(dir, archive, QStringLiteral("b.zip"))).size(), 0)
        << "offsets are absolute, so the shifted real directory reads as empty";
    // A fake record inside the comment is nearer the end and wins: it claims no entries.
    const QByteArray withFakeInComment = w.finish(fake);
    EXPECT_TRUE(listEntries(writeArchive(dir, withFakeInComment, QStringLiteral("c.zip"))).isEmpty());
}

TEST(ZipArchive, HostileArchivesFailCleanly) {
    QTemporaryDir dir;
    W w;
    w.add(QStringLiteral("a"), "1");
    const QByteArray good = w.finish();
    const qsizetype eocd = good.size() - 22;

    struct Case {
        const char *what;
        QByteArray bytes;
        ZipError error;
    };
    QByteArray hugeDirectory = W::u32(0x06054b50) + W::u16(0) + W::u16(0) + W::u16(1) + W::u16(1) +
                               W::u32(0xF0000000u) + W::u32(0) + W::u16(0);
    hugeDirectory = QByteArray(78, 'p') + hugeDirectory; // a 100-byte file claiming a 4 GB directory
    QByteArray noLocator = good;
    noLocator.replace(eocd + 10, 2, W::u16(0xFFFF));
    QByteArray badRecord = W().finish({}, true);
    badRecord.replace(0, 4, W::u32(0x12345678)); // the ZIP64 record's signature
    QByteArray nameRunsOver = good;
    const qsizetype central = good.indexOf(W::u32(0x02014b50));
    nameRunsOver.replace(central + 28, 2, W::u16(500));
    QByteArray farOffset = good;
    farOffset.replace(eocd + 16, 4, W::u32(0x7FFFFFF0));
    const Case cases[] = {
        {"empty", QByteArray(), ZipError::notZip},
        {"21 bytes", QByteArray(21, '\0'), ZipError::notZip},
        {"text", QByteArray("just some text that is long enough to search"), ZipError::notZip},
        {"4 GB directory in 100 bytes", hugeDirectory, ZipError::truncated},
        {"0xFFFF entries without locator", noLocator, ZipError::notZip},
        {"ZIP64 record signature wrong", badRecord, ZipError::notZip},
        {"name past the directory", nameRunsOver, ZipError::truncated},
        {"directory offset past the end", farOffset, ZipError::truncated},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zipErrorOf(writeArchive(dir, c.bytes, QStringLiteral("h.zip"))), c.error) << c.what;

    // Garbage after the first entry inside the declared size ends the walk.
    QByteArray trailing = good;
    trailing.insert(eocd, QByteArray(60, 'g'));
    trailing.replace(trailing.size() - 22 + 12, 4, W::u32(uint32_t(good.size() - 22 - central + 60)));
    EXPECT_EQ(listEntries(writeArchive(dir, trailing, QStringLiteral("t.zip"))).size(), 1);
}

TEST(ZipArchive, Zip64ExtraFieldWidensOnlyWhatIsMarked) {
    QTemporaryDir dir;
    // Real 32-bit sizes, offset marked: the first 64-bit value becomes the offset.
    W w;
    w.setPrefix(QByteArray(3, 'p'));
    W::Entry e{"x", "abc"};
    e.centralExtra = W::u16(0x9999) + W::u16(2) + "zz" + W::u16(0x0001) + W::u16(8) + W::u64(3);
    w.add(e);
    QByteArray bytes = w.finish();
    const qsizetype central = bytes.indexOf(W::u32(0x02014b50));
    bytes.replace(central + 42, 4, W::u32(0xFFFFFFFFu));
    QList<ZipEntry> entries = listEntries(writeArchive(dir, bytes));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].localHeaderOffset, 3u);
    EXPECT_EQ(entries[0].compressedSize, 3u);

    // A block too small for the needed value leaves the marker.
    W small;
    W::Entry s{"y", "abc"};
    s.centralExtra = W::u16(0x0001) + W::u16(4) + W::u32(0);
    small.add(s);
    bytes = small.finish();
    bytes.replace(bytes.indexOf(W::u32(0x02014b50)) + 42, 4, W::u32(0xFFFFFFFFu));
    entries = listEntries(writeArchive(dir, bytes, QStringLiteral("s.zip")));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].localHeaderOffset, 0xFFFFFFFFu);
}

TEST(ZipArchive, InflateIsCappedAndRejectsCorruptData) {
    QTemporaryDir dir;
    QByteArray big(1 << 20, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char((i * 7) ^ (i >> 9));
    const QString path = dir.filePath(QStringLiteral("d.bin"));
    const QByteArray deflated = W::rawDeflate(big);
    // Random bytes, but starting with a reserved block type so they can never decode by chance.
    QByteArray noise(4096, '\0');
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));
    noise[0] = char(0xFF);
    TestSupport::writeFile(path, deflated + noise);
    QFile file(path);
    openArchive(file);
    EXPECT_EQ(inflate(file, uint64_t(deflated.size()), 16384), big.left(16384));
    file.seek(0);
    EXPECT_EQ(inflate(file, uint64_t(deflated.size()), 1 << 22).size(), big.size());
    file.seek(deflated.size());
    EXPECT_THROW(inflate(file, uint64_t(noise.size()), 1 << 20), ZipException);
    // A local header shorter than 30 bytes or without its signature.
    EXPECT_THROW(localDataOffset(uint64_t(deflated.size()), file), ZipException);
    EXPECT_THROW(localDataOffset(uint64_t(file.size() - 10), file), ZipException);
}

TEST(ZipArchive, LocalHeaderDecidesTheDataOffset) {
    QTemporaryDir dir;
    W w;
    W::Entry e{"lib.so", "data"};
    e.localExtra = W::u16(0x7777) + W::u16(12) + QByteArray(12, '\0');
    w.add(e);
    const QString path = writeArchive(dir, w.finish());
    const QList<ZipEntry> entries = listEntries(path);
    QFile file(path);
    openArchive(file);
    EXPECT_EQ(localDataOffset(entries[0].localHeaderOffset, file), 30u + 6u + 16u);
    EXPECT_EQ(readEntry(file, entries[0], 10), QByteArray("data"));
}

TEST(ZipArchive, EntriesStreamInChunksUpToTheirSize) {
    QTemporaryDir dir;
    QByteArray data(3 << 20, '\0');
    QRandomGenerator random(11);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(random.bounded(16)); // compresses, but not to nothing
    W w;
    w.add(QStringLiteral("stored.bin"), data);
    w.add(QStringLiteral("deflated.bin"), data, true);
    W::Entry lying{"lying.bin", data, true};
    w.add(lying);
    QByteArray bytes = w.finish();
    // The directory says 1000 bytes for the last entry; its data holds three megabytes.
    const qsizetype last = bytes.lastIndexOf(QByteArray("PK\x01\x02", 4));
    bytes.replace(last + 24, 4, W::u32(1000));
    const QString path = writeArchive(dir, bytes);
    const QList<ZipEntry> entries = listEntries(path);
    QFile file(path);
    openArchive(file);
    for (const ZipEntry &entry : entries) {
        QByteArray joined;
        qsizetype largest = 0;
        ASSERT_TRUE(streamEntry(file, entry, qint64(entry.uncompressedSize), [&](QByteArrayView chunk) {
            largest = std::max(largest, chunk.size());
            joined.append(chunk);
        }));
        EXPECT_EQ(joined, data.left(qsizetype(entry.uncompressedSize))) << entry.name.toStdString();
        EXPECT_LE(largest, 65536) << entry.name.toStdString();
    }

    // Written to a file the same way; an entry whose bytes would reach past the file is
    // truncated, whatever it claims.
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    ASSERT_TRUE(extractEntry(file, entries[1], 1 << 30, out));
    EXPECT_EQ(TestSupport::readFile(out), data);
    ZipEntry beyond = entries[1];
    beyond.compressedSize = uint64_t(file.size());
    EXPECT_THROW(streamEntry(file, beyond, 1 << 30, [](QByteArrayView) {}), ZipException);
    EXPECT_THROW(extractEntry(file, entries[1], 1 << 30, dir.filePath(QStringLiteral("missing/out.bin"))),
                 ArchiveFileError);
}

// A FIFO or a device under an archive's or an artifact's name is refused at once: a plain open
// waited for a writer that never came, with the inspection or the install page's digest stuck.
TEST(ZipArchive, AnArchiveThatIsNoFileIsRefusedNotWaitedOn) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("App.ipa"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath(QStringLiteral("Zero.apk"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    for (const QString &path : {fifo, device}) {
        EXPECT_THROW(listEntries(path), ArchiveFileError) << path.toStdString();
        FileDigest::Failure failure = FileDigest::Failure::noDigest;
        EXPECT_FALSE(FileDigest::sha256Hex(path, &failure)) << path.toStdString();
        EXPECT_EQ(failure, FileDigest::Failure::unopenable) << path.toStdString();
    }
}
