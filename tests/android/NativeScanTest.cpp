// The 16 KB page-size scan of dependencies' native libraries: the ELF head reader on crafted
// and on real gcc-built libraries (checked against readelf), archives stored and deflated in a
// fake Gradle cache, scan keys, and the verdict and badge.
#include "NativeLibraryFixture.h"
#include "ProjectFixture.h"

#include "android/AndroidNativeScan.h"
#include "support/inspection/AndroidFixtures.h"
#include "support/inspection/TestZipWriter.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace AndroidNativeScan;
using Bytes = QByteArray;

namespace {

// The Android identification note the NDK's start files add: name "Android", type 1, then the
// API level and two 64-byte text fields (the description may be cut shorter).
Bytes androidNote(uint32_t api, const Bytes &ndk, const Bytes &build, uint32_t descriptionSize = 132,
                  const Bytes &name = "Android", uint32_t type = 1) {
    Bytes description = TestZipWriter::u32(api) + ndk.leftJustified(64, '\0', true) + build.leftJustified(64, '\0', true);
    description = description.left(descriptionSize).leftJustified(descriptionSize, '\0');
    Bytes note = TestZipWriter::u32(uint32_t(name.size() + 1)) + TestZipWriter::u32(descriptionSize) +
                 TestZipWriter::u32(type) + name + '\0';
    while (note.size() % 4)
        note += '\0';
    note += description;
    while (note.size() % 4)
        note += '\0';
    return note;
}

struct Segment {
    uint32_t type;
    uint64_t align = 0;
    Bytes payload; // placed after the headers; p_offset and p_filesz point at it
    std::optional<uint64_t> offset, size; // override the computed values
};

// A little-endian ELF file with the given program headers. classByte 2 is the 64-bit layout.
Bytes elf(uint8_t classByte, const QList<Segment> &segments, std::optional<uint64_t> tableOffset = std::nullopt,
          std::optional<uint16_t> countOverride = std::nullopt) {
    const bool wide = classByte == 2;
    const uint64_t headerSize = wide ? 64 : 52, entrySize = wide ? 56 : 32;
    const uint64_t table = tableOffset.value_or(headerSize);
    Bytes out(qsizetype(headerSize), '\0');
    out[0] = 0x7F, out[1] = 'E', out[2] = 'L', out[3] = 'F', out[4] = char(classByte), out[5] = 1;
    auto put = [&out](qsizetype at, const Bytes &value) { out.replace(at, value.size(), value); };
    const uint16_t count = countOverride.value_or(uint16_t(segments.size()));
    if (wide) {
        put(32, TestZipWriter::u64(table));
        put(54, TestZipWriter::u16(uint16_t(entrySize)));
        put(56, TestZipWriter::u16(count));
    } else {
        put(28, TestZipWriter::u32(uint32_t(table)));
        put(42, TestZipWriter::u16(uint16_t(entrySize)));
        put(44, TestZipWriter::u16(count));
    }
    out = out.leftJustified(qsizetype(table), '\0');
    uint64_t payloadAt = table + entrySize * uint64_t(segments.size());
    Bytes headers, payloads;
    for (const Segment &segment : segments) {
        const uint64_t offset = segment.offset.value_or(payloadAt + uint64_t(payloads.size()));
        const uint64_t size = segment.size.value_or(uint64_t(segment.payload.size()));
        Bytes header = TestZipWriter::u32(segment.type);
        if (wide)
            header += TestZipWriter::u32(0) + TestZipWriter::u64(offset) + Bytes(16, '\0') + TestZipWriter::u64(size) +
                      TestZipWriter::u64(size) + TestZipWriter::u64(segment.align);
        else
            header += TestZipWriter::u32(uint32_t(offset)) + Bytes(8, '\0') + TestZipWriter::u32(uint32_t(size)) +
                      TestZipWriter::u32(uint32_t(size)) + TestZipWriter::u32(0) + TestZipWriter::u32(uint32_t(segment.align));
        headers += header;
        payloads += segment.payload;
    }
    return out + headers + payloads;
}

Segment load(uint64_t align) { return Segment{1, align, {}, {}, {}}; }
Segment note(const Bytes &payload) { return Segment{4, 4, payload, {}, {}}; }

// Real shared libraries linked by gcc at chosen page sizes, with the NDK's identification note.
struct BuiltLibraries {
    QString folder;
    QString error;
    QString path(const QString &arch, int pageSize) const {
        return folder + QStringLiteral("/%1-%2.so").arg(arch).arg(pageSize);
    }
};

const BuiltLibraries &builtLibraries() {
    static QTemporaryDir dir;
    static const BuiltLibraries built = [] {
        BuiltLibraries b{dir.path(), {}};
        TestSupport::writeFile(b.folder + "/lib.c", "int dovenrik_answer(void) { return 42; }\n");
        TestSupport::writeFile(b.folder + "/note.S", R"(  .section .note.android.ident,"a",%note
  .balign 4
  .long 2f-1f
  .long 4f-3f
  .long 1
1: .asciz "Android"
2: .balign 4
3: .long 30
  .ascii "r27c"
  .fill 60,1,0
  .ascii "12479018"
  .fill 56,1,0
4: .balign 4
  .section .note.GNU-stack,"",%progbits
)");
        for (const auto &[arch, compiler] : {std::pair{"x86_64", "gcc"}, std::pair{"arm64-v8a", "aarch64-linux-gnu-gcc"}}) {
            for (int pageSize : {4096, 16384, 65536}) {
                bool ok = false;
                const QString output = AndroidFixtures::run(
                    qs(compiler),
                    {qs("-shared"), qs("-nostdlib"), qs("-fPIC"), QStringLiteral("-Wl,-z,max-page-size=%1").arg(pageSize),
                     qs("-o"), b.path(qs(arch), pageSize), b.folder + "/lib.c", b.folder + "/note.S"},
                    &ok);
                if (!ok)
                    b.error += qs(compiler) + qs(": ") + output;
            }
        }
        return b;
    }();
    return built;
}

// The smallest LOAD alignment that readelf reports.
std::optional<uint64_t> readelfLoadAlignment(const QString &path) {
    bool ok = false;
    const QString output = AndroidFixtures::run(qs("readelf"), {qs("-lW"), path}, &ok);
    if (!ok)
        return std::nullopt;
    std::optional<uint64_t> smallest;
    static const QRegularExpression loadLine(qs(R"(^\s*LOAD\s.*\s(0x[0-9a-fA-F]+)\s*$)"), QRegularExpression::MultilineOption);
    for (auto it = loadLine.globalMatch(output); it.hasNext();) {
        const uint64_t align = it.next().captured(1).toULongLong(nullptr, 16);
        if (!smallest || align < *smallest)
            smallest = align;
    }
    return smallest;
}

// One cached artifact: cache/group/name/version/<checksum>/name-version.<extension>.
QString putInCache(const QString &cache, const QString &coordinate, const QString &checksum, const QString &extension,
                   const Bytes &bytes) {
    const QStringList p = coordinate.split(QLatin1Char(':'));
    const QString path = QStringLiteral("%1/%2/%3/%4/%5/%3-%4.%6").arg(cache, p[0], p[1], p[2], checksum, extension);
    TestSupport::writeFile(path, bytes);
    return path;
}

} // namespace

TEST(NativeScanElf, ReadsLoadAlignmentNotesAndNeededBytes) {
    const Bytes fullNote = androidNote(30, "r27c", "12479018");
    const struct {
        const char *label;
        Bytes bytes;
        std::optional<ELFFacts> facts; // nullopt: unreadable
    } cases[] = {
        {"smallest LOAD wins", elf(2, {load(65536), load(4096)}), ELFFacts{4096, {}, {}, {}, {}}},
        {"exactly 16 KB", elf(2, {load(16384)}), ELFFacts{16384, {}, {}, {}, {}}},
        {"alignment 0", elf(2, {load(0)}), ELFFacts{0, {}, {}, {}, {}}},
        {"32-bit layout", elf(1, {load(4096), note(fullNote)}), ELFFacts{4096, qs("r27c"), qs("12479018"), 30, {}}},
        {"class 3 reads as 32-bit", elf(3, {load(8192)}), ELFFacts{8192, {}, {}, {}, {}}},
        {"no LOAD", elf(2, {note(fullNote)}), ELFFacts{{}, qs("r27c"), qs("12479018"), 30, {}}},
        {"72-byte description", elf(2, {load(16384), note(androidNote(33, "r28", "x", 72))}),
         ELFFacts{16384, qs("r28"), {}, 33, {}}},
        {"type 2 passed over", elf(2, {load(16384), note(androidNote(33, "r28", "x", 132, "Android", 2))}),
         ELFFacts{16384, {}, {}, {}, {}}},
        {"other owner, then Android", elf(2, {load(16384), note(androidNote(1, "x", "y", 8, "GNU") + fullNote)}),
         ELFFacts{16384, qs("r27c"), qs("12479018"), 30, {}}},
        {"non-ASCII version", elf(2, {note(androidNote(30, "r27\xff", " \t "))}), ELFFacts{{}, {}, {}, 30, {}}},
        {"note size 0 skipped", elf(2, {load(4096), Segment{4, 4, fullNote, {}, 0}}), ELFFacts{4096, {}, {}, {}, {}}},
        {"note size 2^20 skipped", elf(2, {load(4096), Segment{4, 4, fullNote, {}, 1048576}}), ELFFacts{4096, {}, {}, {}, {}}},
        {"note beyond the bytes", elf(2, {load(4096), Segment{4, 4, {}, 100000, 200}}), ELFFacts{4096, {}, {}, {}, 100200}},
        {"table beyond the bytes", elf(2, {load(4096)}, 70000).left(1000), ELFFacts{{}, {}, {}, {}, 70056}},
        {"511 headers", elf(2, QList<Segment>(511, load(16384))), ELFFacts{16384, {}, {}, {}, {}}},
        {"512 headers", elf(2, QList<Segment>(512, load(16384))), std::nullopt},
        {"no headers", elf(2, {}), std::nullopt},
        {"table offset 2^63", elf(2, {load(4096)}, 0), std::nullopt},
        {"big-endian", [] { Bytes b = elf(2, {load(4096)}); b[5] = 2; return b; }(), std::nullopt},
        {"short 64-bit header", elf(2, {load(4096)}).left(60), std::nullopt},
        {"not ELF", Bytes(100, 'a'), std::nullopt},
    };
    for (const auto &c : cases) {
        Bytes bytes = c.bytes;
        if (QByteArrayView(c.label) == "table offset 2^63")
            bytes.replace(32, 8, TestZipWriter::u64(uint64_t(1) << 63));
        EXPECT_EQ(elfFacts(bytes), c.facts) << c.label;
    }
}

TEST(NativeScanElf, AgreesWithReadelfOnRealLibraries) {
    const BuiltLibraries &built = builtLibraries();
    ASSERT_TRUE(built.error.isEmpty()) << s(built.error);
    for (const char *arch : {"x86_64", "arm64-v8a"}) {
        for (int pageSize : {4096, 16384, 65536}) {
            const QString path = built.path(qs(arch), pageSize);
            const Bytes bytes = TestSupport::readFile(path);
            const std::optional<ELFFacts> facts = elfFacts(bytes);
            ASSERT_TRUE(facts) << s(path);
            EXPECT_EQ(facts->loadAlignment, readelfLoadAlignment(path)) << s(path);
            EXPECT_EQ(facts->loadAlignment, uint64_t(pageSize)) << s(path);
            EXPECT_EQ(facts->ndkVersion, qs("r27c")) << s(path);
            EXPECT_EQ(facts->ndkBuild, qs("12479018")) << s(path);
            EXPECT_EQ(facts->apiLevel, 30) << s(path);
            EXPECT_FALSE(facts->neededBytes) << s(path);
        }
    }
}

TEST(NativeScanArchive, ScansAarsStoredAndDeflatedInAFakeGradleCache) {
    const BuiltLibraries &built = builtLibraries();
    ASSERT_TRUE(built.error.isEmpty()) << s(built.error);
    ProjectFixture cacheHome;
    const QString cache = cacheHome.path(qs("caches/modules-2/files-2.1"));

    // An aar whose 64-bit libraries are aligned, one stored and one deflated; 32-bit ones beside.
    TestZipWriter aligned;
    aligned.add(qs("AndroidManifest.xml"), "<manifest/>");
    aligned.add(qs("jni/arm64-v8a/libgood.so"), TestSupport::readFile(built.path(qs("arm64-v8a"), 16384)), true);
    aligned.add(qs("jni/x86_64/libgood.so"), TestSupport::readFile(built.path(qs("x86_64"), 65536)), false);
    aligned.add(qs("jni/armeabi-v7a/libgood.so"), elf(1, {load(4096)}), true);
    aligned.add(qs("jni/arm64-v8a/"), "");
    aligned.add(qs("lib/libloose.so"), "x");
    aligned.add(qs("lib/arm64-v8a/libfoo.SO"), "x");
    putInCache(cache, qs("com.acme:good:1.0"), qs("aaaa"), qs("aar"), aligned.finish());
    // The same coordinate's jar in another checksum folder loses to the aar.
    putInCache(cache, qs("com.acme:good:1.0"), qs("0000"), qs("jar"), TestZipWriter().finish());

    TestZipWriter misaligned;
    misaligned.add(qs("jni/x86_64/libold.so"), TestSupport::readFile(built.path(qs("x86_64"), 4096)), true);
    misaligned.add(qs("jni/arm64-v8a/libold.so"), TestSupport::readFile(built.path(qs("arm64-v8a"), 16384)), true);
    putInCache(cache, qs("com.acme:old:2.0"), qs("bbbb"), qs("aar"), misaligned.finish());

    TestZipWriter thirtyTwo;
    thirtyTwo.add(qs("lib/armeabi-v7a/libz.so"), elf(1, {load(4096)}));
    thirtyTwo.add(qs("lib/x86/libz.so"), elf(1, {load(4096)}));
    putInCache(cache, qs("com.acme:legacy:1.0"), qs("cccc"), qs("jar"), thirtyTwo.finish());

    putInCache(cache, qs("com.acme:broken:1.0"), qs("dddd"), qs("aar"), "not a zip at all");

    const QHash<QString, Result> results =
        scanKeys({qs("com.acme:good:1.0"), qs("com.acme:old:2.0"), qs("com.acme:legacy:1.0"), qs("com.acme:broken:1.0"),
                  qs("com.acme:absent:1.0")},
                 cache);

    const Result &good = results.value(qs("com.acme:good:1.0"));
    EXPECT_TRUE(good.archivePath.endsWith(qs("/aaaa/good-1.0.aar"))) << s(good.archivePath);
    QStringList libraries;
    for (const Library &l : good.libraries)
        libraries << l.path + QStringLiteral(" %1").arg(l.loadAlignment.value_or(0));
    EXPECT_EQ(libraries, QStringList({qs("jni/arm64-v8a/libgood.so 16384"), qs("jni/armeabi-v7a/libgood.so 4096"),
                                      qs("jni/x86_64/libgood.so 65536")}));
    EXPECT_EQ(good.pageSizeVerdict(), true);
    EXPECT_EQ(good.libraries[0].ndkVersion, qs("r27c"));
    EXPECT_EQ(good.distinctValues(), QStringList{qs("r27c")});
    EXPECT_EQ(nativePageSizeBadge(good.libraries), (NativePageSizeBadge{qs("16KB · r27c"), FindingTone::ok}));

    const Result &old = results.value(qs("com.acme:old:2.0"));
    EXPECT_EQ(old.pageSizeVerdict(), false);
    ASSERT_EQ(old.misalignedLibraries().size(), 1);
    EXPECT_EQ(old.misalignedLibraries()[0].abi, qs("x86_64"));
    EXPECT_EQ(nativePageSizeBadge(old.libraries), (NativePageSizeBadge{qs("4KB · r27c"), FindingTone::warn}));

    const Result &legacy = results.value(qs("com.acme:legacy:1.0"));
    EXPECT_FALSE(legacy.pageSizeVerdict());
    EXPECT_TRUE(legacy.misalignedLibraries().isEmpty());
    EXPECT_EQ(nativePageSizeBadge(legacy.libraries), (NativePageSizeBadge{qs("32비트만"), FindingTone::neutral}));

    const Result &broken = results.value(qs("com.acme:broken:1.0"));
    EXPECT_TRUE(broken.libraries.isEmpty());
    ASSERT_TRUE(broken.error);
    EXPECT_TRUE(broken.error->startsWith(qs("zip 을 읽지 못했습니다 · "))) << s(*broken.error);

    const Result &absent = results.value(qs("com.acme:absent:1.0"));
    EXPECT_TRUE(absent.missing);
    EXPECT_TRUE(absent.archivePath.isEmpty());
}

TEST(NativeScanArchive, RereadsForFarHeadersAndReportsWhatCannotBeRead) {
    ProjectFixture folder;
    // Program headers beyond the first 64 KB: a second read with the limit at the table's end.
    const Bytes far = elf(2, {load(16384)}, 100000);
    // Beyond 8 MB: no second read, so no alignment.
    const Bytes tooFar = elf(2, {load(16384)}, 9000000).left(70000);
    // An entry whose stored data ends before its headers ask: no second read either.
    const Bytes shortData = elf(2, {load(16384)}, 80000).left(66000);
    TestZipWriter writer;
    writer.add(qs("lib/arm64-v8a/libfar.so"), far, true);
    writer.add(qs("lib/arm64-v8a/libtoofar.so"), tooFar, false);
    writer.add(qs("lib/x86_64/libshort.so"), shortData, false);
    const QString archive = folder.path(qs("far.aar"));
    TestSupport::writeFile(archive, writer.finish());
    const Result result = scanArchive(archive);
    ASSERT_EQ(result.libraries.size(), 3);
    EXPECT_EQ(result.libraries[0].path, qs("lib/arm64-v8a/libfar.so"));
    EXPECT_EQ(result.libraries[0].loadAlignment, 16384u);
    EXPECT_FALSE(result.libraries[1].loadAlignment);
    EXPECT_FALSE(result.libraries[2].loadAlignment);

    // 64-bit libraries that cannot be read are not "32-bit only".
    TestZipWriter unreadable;
    unreadable.add(qs("lib/arm64-v8a/libbad.so"), Bytes(200, 'x'));
    const QString bad = folder.path(qs("bad.aar"));
    TestSupport::writeFile(bad, unreadable.finish());
    const Result badResult = scanArchive(bad);
    ASSERT_EQ(badResult.libraries.size(), 1);
    EXPECT_FALSE(badResult.pageSizeVerdict());
    EXPECT_EQ(nativePageSizeBadge(badResult.libraries), (NativePageSizeBadge{qs("확인 못함"), FindingTone::neutral}));

    // An archive that listed but then cannot be opened reports an error, not an empty result.
    const QList<AndroidArtifactAnalyzer::ZipEntry> entries = AndroidArtifactAnalyzer::listEntries(bad);
    const Result vanished = scanArchive(folder.path(qs("gone.aar")), entries);
    EXPECT_TRUE(vanished.libraries.isEmpty());
    EXPECT_TRUE(vanished.error);
}

TEST(NativeScanKeys, LocatesArchivesOnlyInsideTheCache) {
    ProjectFixture home;
    const QString cache = home.path(qs("cache"));
    putInCache(cache, qs("com.acme:lib:1.0"), qs("ffff"), qs("aar"), "zip");
    TestSupport::writeFile(home.path(qs("outside/lib-1.0/x/lib-1.0.aar")), "zip");
    TestSupport::writeFile(home.path(qs("secret/lib-1.0.aar")), "zip");
    QDir().mkpath(cache + qs("/com.acme/linked/1.0"));
    ASSERT_TRUE(QFile::link(home.path(qs("secret")), cache + qs("/com.acme/linked/1.0/ffff")));
    const struct {
        const char *key;
        bool found;
    } cases[] = {
        {"com.acme:lib:1.0", true},
        {"com.acme::lib:1.0", true}, // an empty piece between colons is dropped
        {"com.acme:lib", false},
        {"..:..:..", false},
        {"com.acme:lib:../../outside/lib-1.0", false},
        {"com.acme:.:1.0", false},
        {"com.acme:linked:1.0", false}, // a checksum folder that links out of the cache
    };
    for (const auto &c : cases)
        EXPECT_EQ(resolveArtifactPath(qs(c.key), cache).has_value(), c.found) << c.key;
    EXPECT_EQ(resolveArtifactPath(home.path(qs("secret/lib-1.0.aar")), cache), home.path(qs("secret/lib-1.0.aar")));
    EXPECT_FALSE(resolveArtifactPath(home.path(qs("none.aar")), cache));

    const QByteArray previous = qgetenv("GRADLE_USER_HOME");
    qputenv("GRADLE_USER_HOME", home.path(qs("gradle-home")).toUtf8());
    EXPECT_EQ(gradleModulesCache(), home.path(qs("gradle-home/caches/modules-2/files-2.1")));
    qunsetenv("GRADLE_USER_HOME");
    EXPECT_EQ(gradleModulesCache(), QDir::home().filePath(qs(".gradle/caches/modules-2/files-2.1")));
    if (!previous.isNull())
        qputenv("GRADLE_USER_HOME", previous);
}

TEST(NativeScanKeys, DependenciesGiveKeysByKind) {
    auto dependency = [](ProjectDependency::Kind kind, const char *name, const char *version, const char *detail,
                         const char *folder = "") {
        ProjectDependency d;
        d.kind = kind;
        d.name = qs(name);
        d.version = qs(version);
        d.detail = qs(detail);
        d.folder = qs(folder);
        return d;
    };
    using K = ProjectDependency::Kind;
    const struct {
        ProjectDependency dependency;
        const char *key; // nullptr: none
    } cases[] = {
        {dependency(K::gradle, "core", "1.2.0", "androidx.core:core"), "androidx.core:core:1.2.0"},
        {dependency(K::transitive, "core", "1.2.0 -> 1.3.0", "androidx.core:core"), "androidx.core:core:1.3.0"},
        {dependency(K::gradle, "core", "1.+", "androidx.core:core"), nullptr},
        {dependency(K::gradle, "core", "[1.0,2.0)", "androidx.core:core"), nullptr},
        {dependency(K::gradle, "core", "$ver", "androidx.core:core"), nullptr},
        {dependency(K::gradle, "core", "1.2.0 (*)", "androidx.core:core"), nullptr},
        {dependency(K::gradle, "libs.x", "", qs("카탈로그 항목 없음").toUtf8().constData()), nullptr},
        {dependency(K::localArchive, "foo.AAR", "", "libs/foo.AAR", "/p/app/libs"), "/p/app/libs/foo.AAR"},
        {dependency(K::localArchive, "bar.a", "", "libs/bar.a", "/p/app/libs"), nullptr},
        {dependency(K::gradlePlugin, "com.android.application", "8.5.0", "com.android.application"), nullptr},
        {dependency(K::internalModule, "core", "", ":core"), nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> key = dependencyFiles(c.dependency);
        if (c.key)
            EXPECT_EQ(key, qs(c.key)) << s(c.dependency.name) << " " << s(c.dependency.version);
        else
            EXPECT_FALSE(key) << s(c.dependency.name) << " " << s(c.dependency.version);
    }

    for (const auto &[entry, abi] : std::initializer_list<std::pair<const char *, const char *>>{
             {"lib/arm64-v8a/libfoo.so", "arm64-v8a"}, {"jni/x86/libbar.so", "x86"},
             {"assets/lib/x86_64/libz.so", "x86_64"}, {"lib/libfoo.so", nullptr}, {"lib/arm64-v8a/libfoo.so.1", nullptr},
             {"lib/arm64-v8a/libfoo.SO", nullptr}, {"res/arm64-v8a/libfoo.so", nullptr}}) {
        if (abi)
            EXPECT_EQ(abiOf(qs(entry)), qs(abi)) << entry;
        else
            EXPECT_FALSE(abiOf(qs(entry))) << entry;
    }
    for (const auto &[text, major] : std::initializer_list<std::pair<const char *, int>>{
             {"r27c", 27}, {"27.2.12479018", 27}, {"R27", 27}, {" 28.0.1 ", 28}, {"", -1}, {"x27", -1}, {"99999999999", -1}}) {
        if (major < 0)
            EXPECT_FALSE(ndkMajor(qs(text))) << text;
        else
            EXPECT_EQ(ndkMajor(qs(text)), major) << text;
    }
}

TEST(NativeScanProject, ListsInstalledNdksAndTheProjectsDeclarations) {
    ProjectFixture project({
        {"sdk/ndk/26.3.11579264/source.properties", ""},
        {"sdk/ndk/27.1.12297006/source.properties", ""},
        {"sdk/ndk/.DS_Store", ""},
        {"sdk/ndk/9.0.0/x", ""},
        {"sdk/ndk-bundle/source.properties", "Pkg.Desc = Android NDK\nPkg.Revision = 1\nPkg.Revision = 21.4.7075529\n"},
        {"sdk/platforms/android-35/x", ""},
        {"proj/settings.gradle", ""},
        {"proj/app/build.gradle", "plugins { id 'com.android.application' version '8.5.0' }\n"
                                  "android { ndkVersion \"27.1.12297006\"\n defaultConfig { minSdk 24\n targetSdk 35 } }\n"},
    });
    EXPECT_EQ(listInstalledNDKs(project.path(qs("sdk"))),
              QStringList({qs("27.1.12297006"), qs("26.3.11579264"), qs("21.4.7075529 (ndk-bundle)"), qs("9.0.0")}));
    project.write(qs("proj/local.properties"), ("sdk.dir=" + project.path(qs("sdk"))).toUtf8());
    const ProjectInfo info = projectInfo(project.path(qs("proj")), qs("app"));
    EXPECT_EQ(info.ndkVersion, qs("27.1.12297006"));
    EXPECT_EQ(info.agpVersion, qs("8.5.0"));
    EXPECT_EQ(info.minSdk, qs("24"));
    EXPECT_EQ(info.targetSdk, qs("35"));
    EXPECT_EQ(info.sdkPath, project.path(qs("sdk")));
    EXPECT_EQ(info.installedNDKs.size(), 4);
    EXPECT_EQ(info.ndkVersionText(), qs("27.1.12297006"));
    EXPECT_EQ(ProjectInfo{}.ndkVersionText(), qs("선언 없음 (AGP 기본 NDK)"));
}

TEST(NativeScanBadge, SaysTheVerdictAndTheHighestNdk) {
    const struct {
        QList<Library> libraries;
        std::optional<NativePageSizeBadge> badge;
    } cases[] = {
        {{}, std::nullopt},
        {{nativeLibrary("lib/arm64-v8a/a.so", "arm64-v8a", 16384)}, NativePageSizeBadge{qs("16KB"), FindingTone::ok}},
        {{nativeLibrary("lib/arm64-v8a/a.so", "arm64-v8a", 4096, "r26"), nativeLibrary("lib/x86_64/a.so", "x86_64", 1500, "r27b")},
         NativePageSizeBadge{qs("1500B · r27b"), FindingTone::warn}},
        {{nativeLibrary("lib/x86_64/a.so", "x86_64", 16384, "9.0"), nativeLibrary("lib/arm64-v8a/a.so", "arm64-v8a", 65536, "27.1")},
         NativePageSizeBadge{qs("16KB · 27.1"), FindingTone::ok}},
        {{nativeLibrary("lib/x86_64/a.so", "x86_64", 0)}, NativePageSizeBadge{qs("0B"), FindingTone::warn}},
        {{nativeLibrary("lib/x86/a.so", "x86", 4096)}, NativePageSizeBadge{qs("32비트만"), FindingTone::neutral}},
        // A readable 64-bit library beside an unreadable one is judged alone.
        {{nativeLibrary("lib/arm64-v8a/a.so", "arm64-v8a", std::nullopt), nativeLibrary("lib/x86_64/b.so", "x86_64", 16384)},
         NativePageSizeBadge{qs("16KB"), FindingTone::ok}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nativePageSizeBadge(c.libraries), c.badge) << c.libraries.size();
    QStringList versions{qs("9.0"), qs("26.10"), qs("26.9"), qs("27.1")};
    sortVersionsDescending(versions);
    EXPECT_EQ(versions, QStringList({qs("27.1"), qs("26.10"), qs("26.9"), qs("9.0")}));
}
