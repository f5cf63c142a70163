// The native-library overview: what each card says for the scan state, and the page itself,
// rendered offscreen.
#include "NativeLibraryFixture.h"
#include "ProjectFixture.h"

#include "android/AndroidNativeOverviewContent.h"
#include "android/AndroidNativeScanState.h"
#include "android/views/AndroidNativeOverview.h"
#include "inspection/views/ExplainInfoButton.h"
#include "kit/VeskPalette.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace AndroidNativeScan;
using Content = AndroidNativeOverviewContent;
using Row = Content::Row;

namespace {

ProjectDependency gradle(const char *group, const char *artifact, const char *version) {
    ProjectDependency d;
    d.name = qs(artifact);
    d.version = qs(version);
    d.kind = ProjectDependency::Kind::gradle;
    d.detail = qs(group) + QLatin1Char(':') + qs(artifact);
    d.group = qs(group);
    d.artifact = qs(artifact);
    return d;
}

QString keyOf(const ProjectDependency &d) { return *d.group + QLatin1Char(':') + *d.artifact + QLatin1Char(':') + d.version; }

Result scanned(QList<Library> libraries) {
    Result r;
    r.archivePath = qs("/cache/x.aar");
    r.libraries = std::move(libraries);
    return r;
}

Result missingResult() {
    Result r;
    r.missing = true;
    return r;
}

// A module with every kind of scan outcome.
struct Scenario {
    AndroidNativeScanState state;
    QList<ProjectDependency> dependencies;
    Scenario() {
        const ProjectDependency zeta = gradle("com.zeta", "zeta-sdk", "3.0.0");      // aligned, r28
        const ProjectDependency alpha = gradle("com.alpha", "alpha-media", "1.2.0"); // misaligned
        const ProjectDependency legacy = gradle("com.legacy", "Legacy-codec", "0.9"); // 32-bit only, no NDK note
        const ProjectDependency plain = gradle("com.plain", "plain", "1.0");          // no native libraries
        const ProjectDependency absent = gradle("com.absent", "absent", "2.0");       // not in the cache
        const ProjectDependency broken = gradle("com.broken", "broken", "2.0");       // not a zip
        const ProjectDependency dynamic = gradle("com.dyn", "dyn", "1.+");            // no key
        dependencies = {zeta, alpha, legacy, plain, absent, broken, dynamic};
        Result brokenResult;
        brokenResult.archivePath = qs("/cache/broken.aar");
        brokenResult.error = qs("zip 을 읽지 못했습니다 · zip 형식이 아닙니다");
        state.setNativeScans({
            {keyOf(zeta), scanned({nativeLibrary("jni/arm64-v8a/libzeta.so", "arm64-v8a", 16384, "r28"),
                                   nativeLibrary("jni/x86_64/libzeta.so", "x86_64", 16384, "r28"),
                                   nativeLibrary("jni/x86_64/libzeta_jni.so", "x86_64", 65536, "r27b")})},
            {keyOf(alpha), scanned({nativeLibrary("lib/arm64-v8a/libalpha.so", "arm64-v8a", 4096, "r25c"),
                                    nativeLibrary("lib/armeabi-v7a/libalpha.so", "armeabi-v7a", 4096, "r25c")})},
            {keyOf(legacy), scanned({nativeLibrary("lib/armeabi-v7a/libcodec.so", "armeabi-v7a", 4096)})},
            {keyOf(plain), scanned({})},
            {keyOf(absent), missingResult()},
            {keyOf(broken), brokenResult},
        });
    }
};

ProjectInfo info(const char *ndk, const char *agp, QStringList installed, const char *sdk, const char *minSdk = "24",
                 const char *targetSdk = "35") {
    return ProjectInfo{qs(ndk), std::move(installed), qs(agp), qs(minSdk), qs(targetSdk), qs(sdk)};
}

// Lays the view out at a width, as tall as its content, and grabs it.
QImage render(QWidget &view, int width) {
    view.resize(width, 600);
    view.show();
    QApplication::processEvents();
    auto *scroll = view.findChild<QScrollArea *>();
    const int contentHeight = scroll->widget()->layout()->totalHeightForWidth(width - 20);
    view.resize(width, std::max(200, contentHeight + 4));
    QApplication::processEvents();
    return view.grab().toImage();
}

QString renderFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/android-renders");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

TEST(NativeOverviewContent, CountsScannedMissingAndMisalignedDependencies) {
    Scenario scenario;
    const Content content = Content::build(scenario.state, scenario.dependencies);
    EXPECT_FALSE(content.projectRows);
    EXPECT_EQ(s(content.projectMessage), "앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.");
    EXPECT_EQ(content.pageSizeRows,
              (QList<Row>{
                  {qs("네이티브 포함"), qs("3개 (확인한 aar/jar 5개 중)"), std::nullopt, false},
                  {qs("16KB 지원"), qs("1개"), std::nullopt, false},
                  {qs("16KB 미지원"), qs("alpha-media 1.2.0"), FindingTone::warn, false},
                  {qs("확인 못함"),
                   qs("1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)"),
                   std::nullopt, false},
              }));
    EXPECT_EQ(content.ndkGroups, (QList<Row>{
                                     {qs("NDK r28"), qs("zeta-sdk"), std::nullopt, false},
                                     {qs("NDK r27b"), qs("zeta-sdk"), std::nullopt, false},
                                     {qs("NDK r25c"), qs("alpha-media"), std::nullopt, false},
                                     {qs("알 수 없음"), qs("Legacy-codec"), std::nullopt, false},
                                 }));
    QStringList names, badges;
    for (const Content::LibraryRow &row : content.libraries) {
        names << row.dependency.name;
        badges << row.badge + (row.badgeWarns ? qs(" (warn)") : QString());
    }
    // The misaligned one first whatever its name, then by name without regard to case.
    EXPECT_EQ(names, QStringList({qs("alpha-media"), qs("Legacy-codec"), qs("zeta-sdk")}));
    EXPECT_EQ(badges, QStringList({qs("4KB · r25c (warn)"), qs("32비트만"), qs("16KB · r28")}));
    EXPECT_EQ(content.libraries[2].fileNames, qs("libzeta.so, libzeta_jni.so"));
    EXPECT_EQ(content.libraries[2].abis, qs("arm64-v8a x86_64"));
    EXPECT_EQ(content.libraries[1].iconTone, FindingTone::neutral);
    EXPECT_EQ(content.libraries[0].iconTone, FindingTone::warn);
}

TEST(NativeOverviewContent, EmptyAndAllAlignedModules) {
    AndroidNativeScanState state;
    const ProjectDependency noKey = gradle("g", "a", "$version");
    Content content = Content::build(state, {noKey});
    EXPECT_EQ(content.pageSizeRows, (QList<Row>{{qs("네이티브 포함"), qs("0개 (확인한 aar/jar 0개 중)"), std::nullopt, false},
                                                {qs("16KB 지원"), qs("0개"), std::nullopt, false},
                                                {qs("16KB 미지원"), qs("없음"), std::nullopt, false}}));
    EXPECT_TRUE(content.libraries.isEmpty());
    EXPECT_TRUE(content.ndkGroups.isEmpty());

    const ProjectDependency good = gradle("g", "good", "1.0");
    const ProjectDependency none = gradle("g", "none", "1.0");
    const ProjectDependency absent = gradle("g", "absent", "1.0");
    state.setNativeScans({{keyOf(good), scanned({nativeLibrary("lib/arm64-v8a/a.so", "arm64-v8a", 16384),
                                                 nativeLibrary("lib/x86_64/a.so", "x86_64", 16384)})},
                          {keyOf(none), scanned({})},
                          {keyOf(absent), missingResult()}});
    state.setScanningNative(true);
    content = Content::build(state, {good, none, absent});
    EXPECT_EQ(s(content.projectMessage), "읽는 중…");
    EXPECT_TRUE(content.scanning);
    EXPECT_EQ(content.pageSizeRows[0].value, qs("1개 (확인한 aar/jar 2개 중)"));
    EXPECT_EQ(content.pageSizeRows[1], (Row{qs("16KB 지원"), qs("1개"), FindingTone::ok, false}));
    EXPECT_EQ(content.pageSizeRows[2], (Row{qs("16KB 미지원"), qs("없음"), std::nullopt, false}));
    EXPECT_EQ(content.pageSizeRows[3].key, qs("확인 못함"));
}

TEST(NativeOverviewContent, ProjectRowsWarnAboutOldNdksAndPlugins) {
    const struct {
        ProjectInfo projectInfo;
        QList<Row> rows;
    } cases[] = {
        {info("r27c", "8.5.0", {qs("27.1.12297006"), qs("26.3.11579264")}, "/sdk"),
         {{qs("ndkVersion"), qs("r27c\nNDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)"),
           FindingTone::warn, true},
          {qs("설치된 NDK"), qs("27.1.12297006\n26.3.11579264"), std::nullopt, true},
          {qs("AGP"), qs("8.5.0\n8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다"), FindingTone::warn, true},
          {qs("minSdk · targetSdk"), qs("24 · 35"), std::nullopt, true}}},
        {info("r28", "8.5.1", {}, "/sdk", "", ""),
         {{qs("ndkVersion"), qs("r28"), FindingTone::ok, true},
          {qs("설치된 NDK"), qs("없음 (/sdk/ndk)"), std::nullopt, false},
          {qs("AGP"), qs("8.5.1"), FindingTone::ok, true},
          {qs("minSdk · targetSdk"), qs("— · —"), std::nullopt, true}}},
        {info("", "custom", {}, ""),
         {{qs("ndkVersion"), qs("선언 없음 (AGP 기본 NDK)"), std::nullopt, false},
          {qs("설치된 NDK"), qs("Android SDK 를 찾지 못함"), std::nullopt, false},
          {qs("AGP"), qs("custom"), std::nullopt, true},
          {qs("minSdk · targetSdk"), qs("24 · 35"), std::nullopt, true}}},
        {info("", "", {}, ""),
         {{qs("ndkVersion"), qs("선언 없음 (AGP 기본 NDK)"), std::nullopt, false},
          {qs("설치된 NDK"), qs("Android SDK 를 찾지 못함"), std::nullopt, false},
          {qs("AGP"), qs("—"), std::nullopt, true},
          {qs("minSdk · targetSdk"), qs("24 · 35"), std::nullopt, true}}},
    };
    for (const auto &c : cases) {
        AndroidNativeScanState state;
        state.setAndroidProjectInfo(c.projectInfo);
        const Content content = Content::build(state, {});
        ASSERT_TRUE(content.projectRows);
        EXPECT_EQ(*content.projectRows, c.rows) << s(c.projectInfo.ndkVersion) << " " << s(c.projectInfo.agpVersion);
    }
}

TEST(NativeOverviewView, RendersEveryCardAndSelectsARow) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
    Scenario scenario;
    scenario.state.setAndroidProjectInfo(info("r27c", "8.5.0", {qs("27.1.12297006"), qs("26.3.11579264")}, "/home/u/Android/Sdk"));
    QList<ProjectDependency> selected;
    AndroidNativeOverview view(scenario.state, scenario.dependencies,
                               [&selected](const ProjectDependency &d) { selected << d; });
    const QImage image = render(view, 820);
    ASSERT_TRUE(image.save(renderFolder() + qs("/native-overview.png")));
    EXPECT_EQ(image.pixelColor(image.width() / 2, 4).rgb(), VeskPalette::canvas().rgb());

    const QList<NativeLibraryRowButton *> rows = view.findChildren<NativeLibraryRowButton *>();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(s(rows[0]->toolTip()), "전체 목록에서 이 라이브러리 보기");
    rows[0]->click();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].name, qs("alpha-media"));

    // The (i) beside the page-size title opens the explanation and closes it again.
    auto *info = view.findChild<ExplainInfoButton *>();
    ASSERT_TRUE(info);
    info->click();
    ASSERT_TRUE(info->isPresented());
    QApplication::processEvents();
    ASSERT_TRUE(info->popover()->grab().toImage().save(renderFolder() + qs("/native-overview-explanation.png")));
    info->click();
    EXPECT_FALSE(info->isPresented());

    // A new state redraws the page: the scan now finds every library aligned.
    scenario.state.setNativeScans({});
    scenario.state.setScanningNative(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QImage scanning = render(view, 820);
    ASSERT_TRUE(scanning.save(renderFolder() + qs("/native-overview-scanning.png")));
    EXPECT_TRUE(view.findChildren<NativeLibraryRowButton *>().isEmpty());
    EXPECT_LT(scanning.height(), image.height());
}
