#include "inspection/ArchiveComposition.h"
#include "inspection/NativeLibraryAlignment.h"
#include "platform/ZipArchive.h"

#include "QtPrinters.h"
#include "support/TestSupport.h"
#include "support/inspection/TestZipWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace AndroidArtifactAnalyzer;
using W = TestZipWriter;

namespace {

QString writeArchive(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = QStringLiteral("a.zip")) {
    const QString path = dir.filePath(name);
    TestSupport::writeFile(path, bytes);
    return path;
}

// A minimal little-endian ELF whose program header table starts at tableOffset and holds one
// LOAD header per alignment.
QByteArray elf(bool is64, QList<uint64_t> alignments, uint64_t tableOffset = 0, qsizetype totalSize = 0) {
    const int headerSize = is64 ? 64 : 52;
    const int entrySize = is64 ? 56 : 32;
    if (!tableOffset)
        tableOffset = uint64_t(headerSize);
    QByteArray b(int(std::max<qsizetype>(qsizetype(tableOffset) + entrySize * alignments.size(), totalSize)), '\0');
    b[0] = 0x7F; b[1] = 'E'; b[2] = 'L'; b[3] = 'F';
    b[4] = is64 ? 2 : 1;
    b[5] = 1;
    auto put = [&](qsizetype at, const QByteArray &v) { b.replace(at, v.size(), v); };
    if (is64) {
        put(32, W::u64(tableOffset));
        put(54, W::u16(uint16_t(entrySize)));
        put(56, W::u16(uint16_t(alignments.size())));
    } else {
        put(28, W::u32(uint32_t(tableOffset)));
        put(42, W::u16(uint16_t(entrySize)));
        put(44, W::u16(uint16_t(alignments.size())));
    }
    for (qsizetype k = 0; k < alignments.size(); ++k) {
        const qsizetype h = qsizetype(tableOffset) + k * entrySize;
        put(h, W::u32(1));
        put(h + (is64 ? 48 : 28), is64 ? W::u64(alignments[k]) : W::u32(uint32_t(alignments[k])));
    }
    return b;
}

} // namespace

TEST(NativeLibraries, ElfAlignmentRules) {
    EXPECT_EQ(elfLoadAlignment(elf(true, {65536, 4096}))->alignment, 4096u);
    EXPECT_TRUE(elfLoadAlignment(elf(true, {16384}))->is64Bit);
    EXPECT_EQ(elfLoadAlignment(elf(false, {4096}))->alignment, 4096u);
    EXPECT_FALSE(elfLoadAlignment(elf(true, {})));
    EXPECT_FALSE(elfLoadAlignment(QByteArray(100, 'a')));
    QByteArray bigEndian = elf(true, {16384});
    bigEndian[5] = 2;
    EXPECT_FALSE(elfLoadAlignment(bigEndian));
    // Program headers beyond the bytes given: the caller must read more.
    EXPECT_FALSE(elfLoadAlignment(elf(true, {16384}, 20000).left(16384)));
    QByteArray hugeOffset = elf(true, {16384});
    hugeOffset.replace(32, 8, W::u64(0xFFFFFFFFFFFFFFF0ull));
    EXPECT_FALSE(elfLoadAlignment(hugeOffset));

    const struct { const char *path; bool bundle; const char *abi; } abis[] = {
        {"lib/arm64-v8a/libfoo.so", false, "arm64-v8a"},
        {"lib/arm64-v8a/extra/libfoo.so", false, nullptr},
        {"feature/lib/x86_64/libbar.so", true, "x86_64"},
        {"lib/x86_64/libbar.so", true, nullptr},
        {"lib/arm64-v8a/libfoo.txt", false, nullptr},
    };
    for (const auto &a : abis) {
        const auto abi = nativeLibraryABI(QString::fromLatin1(a.path), a.bundle);
        EXPECT_EQ(abi.has_value(), a.abi != nullptr) << a.path;
        if (abi && a.abi) {
            EXPECT_EQ(*abi, QString::fromLatin1(a.abi));
        }
    }
}

TEST(NativeLibraries, PageSizeCheckFindsElfAndArchiveMisalignment) {
    QTemporaryDir dir;
    W w;
    W::Entry good{"lib/arm64-v8a/libgood.so", elf(true, {16384})};
    good.align = 32768;
    W::Entry shifted{"lib/x86_64/libshifted.so", elf(true, {16384})};
    shifted.align = 4096;
    shifted.localExtra = W::u16(0x1111) + W::u16(0); // keeps the data off a 16 KB boundary
    W::Entry small{"lib/arm64-v8a/libsmall.so", elf(true, {65536, 4096})};
    small.deflate = true;
    W::Entry deep{"lib/arm64-v8a/libdeep.so", elf(true, {16384}, 100000, 120000)};
    deep.deflate = true;
    W::Entry fake{"lib/arm64-v8a/libfake.so", QByteArray(10240, 't')};
    W::Entry old{"lib/armeabi-v7a/libold.so", elf(false, {4096})};
    for (const auto &e : {good, shifted, small, deep, fake, old})
        w.add(e);
    const QString path = writeArchive(dir, w.finish(), QStringLiteral("app.apk"));
    const QList<ZipEntry> entries = listEntries(path);
    const auto check = pageSizeCheck(entries, path, false);
    EXPECT_EQ(check.checkedLibraries, 5);
    EXPECT_EQ(check.elfMisaligned, QStringList{QStringLiteral("lib/arm64-v8a/libsmall.so (4KB)")});
    // Stored libraries are checked whatever their ELF outcome.
    EXPECT_EQ(check.zipMisaligned, (QStringList{"lib/x86_64/libshifted.so", "lib/arm64-v8a/libfake.so"}));
    EXPECT_EQ(check.unreadable, QStringList{QStringLiteral("lib/arm64-v8a/libfake.so")});
    ASSERT_EQ(check.libraries.size(), 5);
    EXPECT_EQ(check.libraries[3].alignment, 16384u) << "read again with 256 KB";

    // In a bundle the archive offset is not checked.
    W bundle;
    W::Entry inBundle{"feature/lib/x86_64/libbar.so", elf(true, {16384})};
    inBundle.align = 4096;
    inBundle.localExtra = W::u16(0x1111) + W::u16(0);
    bundle.add(inBundle);
    const QString aab = writeArchive(dir, bundle.finish(), QStringLiteral("app.aab"));
    const auto bundleCheck = pageSizeCheck(listEntries(aab), aab, true);
    EXPECT_EQ(bundleCheck.checkedLibraries, 1);
    EXPECT_TRUE(bundleCheck.zipMisaligned.isEmpty());
    EXPECT_TRUE(pageSizeCheck(entries, dir.filePath(QStringLiteral("missing.apk")), false).libraries.isEmpty());

    // With extractNativeLibs="false" a compressed library cannot be mapped, however well its
    // ELF is aligned.
    const auto mapped = pageSizeCheck(entries, path, false, true);
    EXPECT_EQ(mapped.zipMisaligned, (QStringList{"lib/x86_64/libshifted.so", "lib/arm64-v8a/libsmall.so",
                                                 "lib/arm64-v8a/libdeep.so", "lib/arm64-v8a/libfake.so"}));
    EXPECT_EQ(mapped.elfMisaligned, check.elfMisaligned);
}

TEST(Composition, GroupsLabelsAndCounts) {
    auto entry = [](const char *name, uint64_t compressed) {
        return ZipEntry{QString::fromLatin1(name), 8, compressed, compressed * 2, 0};
    };
    const QList<ZipEntry> apk = {entry("classes.dex", 10),          entry("classes2.dex", 10),
                                 entry("lib/arm64-v8a/a.so", 5),    entry("lib/armeabi-v7a/a.so", 5),
                                 entry("res/", 0),                  entry("res/layout/main.xml", 1),
                                 entry("resources.arsc", 1),        entry("AndroidManifest.xml", 1),
                                 entry("META-INF/CERT.RSA", 1),     entry("assets/x", 100)};
    const Composition c = composition(apk, false);
    EXPECT_EQ(c.dexCount, 2);
    QStringList labels;
    for (const auto &g : c.groups)
        labels.append(g.label);
    EXPECT_EQ(labels, (QStringList{"에셋", "DEX", "네이티브 (arm64-v8a)", "네이티브 (armeabi-v7a)", "리소스",
                                   "매니페스트", "META-INF (서명 · 버전 정보)"}));
    EXPECT_EQ(c.groups[1].fileCount, 2);
    EXPECT_EQ(c.groups[1].uncompressedBytes, 40);
    EXPECT_EQ(c.groups[4].fileCount, 2) << "the folder entry is not counted";

    const struct { const char *path, *label; } bundle[] = {
        {"BUNDLE-METADATA/com.android.tools.build.obfuscation/proguard.map", "번들 메타데이터 (매핑 · 심볼)"},
        {"BundleConfig.pb", "기타"},
        {"META-INF/MANIFEST.MF", "기타"},
        {"base/manifest/AndroidManifest.xml", "매니페스트"},
        {"base/dex/classes2.dex", "DEX"},
        {"base/root/META-INF/x.version", "META-INF (서명 · 버전 정보)"},
        {"base/lib/arm64-v8a/libapp.so", "네이티브 (arm64-v8a)"},
        {"base/resources.pb", "리소스"},
        {"base/root/kotlin/x.kotlin_builtins", "Kotlin 메타데이터"},
    };
    for (const auto &b : bundle)
        EXPECT_EQ(compositionLabel(QString::fromUtf8(b.path), true), QString::fromUtf8(b.label)) << b.path;

    QTemporaryDir dir;
    AndroidArtifactDetails details;
    const auto note = zipFacts(details, writeArchive(dir, "not a zip at all, really not"), false);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().endsWith(QStringLiteral("zip 형식이 아닙니다")));
    EXPECT_TRUE(details.composition.isEmpty());
    EXPECT_FALSE(details.dexCount);
}

TEST(Composition, ReadsTheLastLineOfTwoNumbers) {
    EXPECT_EQ(parseGetSizeOutput(QStringLiteral("MIN,MAX\n1234,5678\n")), std::make_pair(qint64(1234), qint64(5678)));
    EXPECT_EQ(parseGetSizeOutput(QStringLiteral("MIN,MAX\n 1 , +2 \nWARNING: something\n")),
              std::make_pair(qint64(1), qint64(2)));
    EXPECT_FALSE(parseGetSizeOutput(QStringLiteral("MIN,MAX\n")));
    EXPECT_FALSE(parseGetSizeOutput(QString()));
    EXPECT_FALSE(parseGetSizeOutput(QStringLiteral("1, 2x")));
}

TEST(NativeLibraries, SharedCompressedDataCannotMultiplyWork) {
    // One deflated library whose ELF head keeps asking for more, and thousands of central
    // entries that all point at its local header.
    QTemporaryDir dir;
    W w;
    W::Entry bomb{"lib/arm64-v8a/libbomb.so", QByteArray(300000, '\0'), true};
    w.add(bomb);
    QByteArray bytes = w.finish();
    const qsizetype central = bytes.indexOf(W::u32(0x02014b50));
    const QByteArray record = bytes.mid(central, bytes.size() - 22 - central);
    QByteArray directory;
    for (int i = 0; i < 20000; ++i)
        directory += record;
    bytes = bytes.left(central) + directory + W::u32(0x06054b50) + W::u16(0) + W::u16(0) + W::u16(0xFFFF) +
            W::u16(0xFFFF) + W::u32(uint32_t(directory.size())) + W::u32(uint32_t(central)) + W::u16(0);
    // 0xFFFF entries would mean ZIP64: write the real count, capped at 16 bits, instead.
    bytes.replace(bytes.size() - 22 + 8, 4, W::u16(20000) + W::u16(20000));
    const QString path = writeArchive(dir, bytes, QStringLiteral("bomb.apk"));
    const QList<ZipEntry> entries = listEntries(path);
    ASSERT_EQ(entries.size(), 20000);
    const auto check = pageSizeCheck(entries, path, false);
    EXPECT_EQ(check.checkedLibraries, 20000);
    EXPECT_EQ(check.unreadable.size(), 20000);
}

TEST(ZipArchive, DirectoryEntriesMustMatchTheirLocalHeaders) {
    QTemporaryDir dir;
    W w;
    w.add(QStringLiteral("AndroidManifest.xml"), "real manifest");
    w.add(QStringLiteral("classes.dex"), "dex bytes");
    w.add(QStringLiteral("assets/a.txt"), "a");
    QByteArray bytes = w.finish();
    // The second and third directory records point at the first entry's local header.
    const qsizetype first = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    const qsizetype second = bytes.indexOf(QByteArray("PK\x01\x02", 4), first + 4);
    const qsizetype third = bytes.indexOf(QByteArray("PK\x01\x02", 4), second + 4);
    bytes.replace(second + 42, 4, W::u32(0));
    bytes.replace(third + 42, 4, W::u32(0));
    const QString path = writeArchive(dir, bytes, QStringLiteral("twins.apk"));
    const QList<ZipEntry> entries = listEntries(path);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].sharesLocalHeader && entries[1].sharesLocalHeader && entries[2].sharesLocalHeader);
    QFile file(path);
    openArchive(file);
    EXPECT_EQ(readEntry(file, entries[0], 100), QByteArray("real manifest"));
    try {
        readEntry(file, entries[1], 100); // would hand out the manifest's bytes as classes.dex
        FAIL();
    } catch (const ZipException &error) {
        EXPECT_EQ(error.error(), ZipError::inconsistent);
    }
    AndroidArtifactDetails details;
    EXPECT_EQ(zipFacts(details, path, false).value_or(StoredText()).text(),
              QStringLiteral("zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다"));
    EXPECT_FALSE(listEntries(writeArchive(dir, w.finish(), QStringLiteral("plain.apk")))[1].sharesLocalHeader);
}
