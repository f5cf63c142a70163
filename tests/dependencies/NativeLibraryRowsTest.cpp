#include "dependencies/views/NativeLibraryRows.h"

#include "dependencies/DependencyTestText.h"

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using AndroidNativeScan::Library;

using namespace DependencyTestText;

Library copy(const char *path, const char *abi, std::optional<uint64_t> alignment = std::nullopt) {
    Library library;
    library.path = qs(path);
    library.abi = qs(abi);
    library.loadAlignment = alignment;
    return library;
}

TEST(NativeLibraryRows, WritesOneLinePerFileName) {
    Library withNdk = copy("lib/arm64-v8a/libfoo.so", "arm64-v8a", 16384);
    withNdk.ndkVersion = qs("26.1.10909125");
    withNdk.apiLevel = 24;
    Library withBuild = copy("lib/armeabi-v7a/libfoo.so", "armeabi-v7a", 4096);
    withBuild.ndkBuild = qs("r26b");
    Library buildOnly = copy("lib/x86/libbar.so", "x86", 4096);
    buildOnly.ndkBuild = qs("r25");
    const struct {
        const char *name;
        QList<Library> copies;
        const char *line;
    } cases[] = {
        {"32-bit alignment left out", {copy("lib/arm64-v8a/libfoo.so", "arm64-v8a", 16384), copy("lib/armeabi-v7a/libfoo.so", "armeabi-v7a", 4096)},
         "libfoo.so · arm64-v8a, armeabi-v7a · 16KB"},
        {"alignments sorted and unique",
         {copy("a/libfoo.so", "x86_64", 16384), copy("b/libfoo.so", "arm64-v8a", 4096), copy("c/libfoo.so", "arm64-v8a", 4096)},
         "libfoo.so · x86_64, arm64-v8a, arm64-v8a · 4KB / 16KB"},
        {"only 32-bit", {copy("lib/x86/libfoo.so", "x86", 4096)}, "libfoo.so · x86 · 64비트 없음"},
        {"64-bit without alignment", {copy("lib/arm64-v8a/libfoo.so", "arm64-v8a"), copy("lib/x86_64/libfoo.so", "x86_64", 3000)},
         "libfoo.so · arm64-v8a, x86_64 · 3000B"},
        {"NDK with build from another copy, API", {withNdk, withBuild},
         "libfoo.so · arm64-v8a, armeabi-v7a · 16KB · NDK 26.1.10909125 (r26b) · API 24"},
        {"build without NDK", {buildOnly}, "libbar.so · x86 · 64비트 없음"},
    };
    for (const auto &c : cases) {
        const QStringList lines = NativeLibraryRows::detailLines(c.copies);
        ASSERT_EQ(lines.size(), 1) << c.name;
        EXPECT_EQ(lines.first(), qs(c.line)) << c.name;
    }
    EXPECT_TRUE(NativeLibraryRows::detailLines({}).isEmpty());
    const QStringList ordered =
        NativeLibraryRows::detailLines({copy("lib/x86/libb.so", "x86"), copy("lib/x86/liba.so", "x86")});
    EXPECT_EQ(ordered, (QStringList{qs("liba.so · x86 · 64비트 없음"), qs("libb.so · x86 · 64비트 없음")}));
}

TEST(NativeLibraryRows, SaysWhyNothingWasReadOrGivesVerdictNDKAndLines) {
    AndroidNativeScan::Result missing;
    missing.missing = true;
    ASSERT_EQ(NativeLibraryRows::rows(missing, qs("/home/u")).size(), 1);
    EXPECT_TRUE(NativeLibraryRows::rows(missing, qs("/home/u")).first().value.startsWith(qs("Gradle 캐시에서")));

    AndroidNativeScan::Result broken;
    broken.error = qs("ZIP 을 읽지 못했습니다");
    broken.archivePath = qs("/home/u/.gradle/caches/x.aar");
    EXPECT_EQ(NativeLibraryRows::rows(broken, qs("/home/u")),
              (QList<DetailLine>{{qs("네이티브"), qs("ZIP 을 읽지 못했습니다")},
                                 {qs("파일"), qs("~/.gradle/caches/x.aar"), true}}));

    AndroidNativeScan::Result none;
    none.archivePath = qs("/p/app/libs/x.jar");
    EXPECT_EQ(NativeLibraryRows::rows(none, qs("/home/u")),
              (QList<DetailLine>{{qs("네이티브"), qs("없음 (.so 가 들어 있지 않음)")}, {qs("파일"), qs("/p/app/libs/x.jar"), true}}));

    AndroidNativeScan::Result misaligned;
    misaligned.libraries = {copy("lib/arm64-v8a/libfoo.so", "arm64-v8a", 4096)};
    const QList<DetailLine> rows = NativeLibraryRows::rows(misaligned, qs("/home/u"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].label, qs("16KB 페이지"));
    EXPECT_TRUE(rows[0].value.startsWith(qs("미지원")));
    EXPECT_EQ(rows[1], (DetailLine{qs("NDK"), qs("알 수 없음 (Android 노트 없음)"), true}));
    EXPECT_EQ(rows[2], (DetailLine{qs("라이브러리"), qs("libfoo.so · arm64-v8a · 4KB"), true}));

    AndroidNativeScan::Result thirtyTwo;
    thirtyTwo.libraries = {copy("lib/x86/libfoo.so", "x86", 4096)};
    EXPECT_EQ(NativeLibraryRows::rows(thirtyTwo, QString()).first().value, qs("64비트 라이브러리 없음"));
    AndroidNativeScan::Result aligned;
    aligned.libraries = {copy("lib/arm64-v8a/libfoo.so", "arm64-v8a", 16384)};
    EXPECT_EQ(NativeLibraryRows::rows(aligned, QString()).first().value, qs("지원"));
}

} // namespace
