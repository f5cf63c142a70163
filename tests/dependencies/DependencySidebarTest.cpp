#include "dependencies/DependencySidebar.h"

#include "dependencies/DependencyTestText.h"
#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using DependencyTestText::qs;
using Kind = ProjectDependency::Kind;
using Selection = DependencySidebarSelection;

ProjectDependency entry(const char *name, Kind kind, const char *detail, const char *folder = "") {
    ProjectDependency dependency;
    dependency.name = qs(name);
    dependency.version = qs("1.0.0");
    dependency.kind = kind;
    dependency.detail = qs(detail);
    dependency.folder = qs(folder);
    return dependency;
}

AndroidNativeScan::Result scanWith(std::optional<uint64_t> alignment) {
    AndroidNativeScan::Result result;
    result.archivePath = qs("/cache/x.aar");
    result.libraries.append({qs("lib/arm64-v8a/libx.so"), qs("arm64-v8a"), alignment, {}, {}, {}});
    return result;
}

const auto noNewer = [](const ProjectDependency &) { return false; };
const auto noScan = [](const ProjectDependency &) { return std::optional<AndroidNativeScan::Result>(); };
const auto title = [](const QString &path) { return path.isEmpty() ? qs("원격 패키지") : path.section(QLatin1Char('/'), -1); };

QStringList ids(const QList<DependencySidebarEntry> &entries) {
    QStringList list;
    for (const DependencySidebarEntry &e : entries)
        list << e.selection.id();
    return list;
}

TEST(DependencySidebar, KindsAndFoldersInTheirOrder) {
    const QList<ProjectDependency> list{entry("Zeta", Kind::cocoaPods, "Podfile.lock"),
                                        entry("Alamofire", Kind::swiftPackage, "https://github.com/a/a"),
                                        entry("AdKit", Kind::framework, "Vendor/AdKit.framework", "/p/Vendor"),
                                        entry("Bolts", Kind::framework, "Libs/Bolts.framework", "/p/Libs")};
    const auto byKind = DependencySidebar::sections(AppPlatform::ios, list, false, title, noNewer, noScan, std::nullopt,
                                                    std::nullopt);
    EXPECT_EQ(ids(byKind), (QStringList{qs("all"), qs("kind:Swift Package"), qs("kind:CocoaPods"), qs("kind:프레임워크")}));
    EXPECT_EQ(byKind.first().count, 4);
    EXPECT_TRUE(byKind.first().subtitle.isEmpty());
    const auto byFolder = DependencySidebar::sections(AppPlatform::ios, list, true, title,
                                                      [](const ProjectDependency &d) { return d.name == qs("Zeta"); },
                                                      noScan, std::nullopt, std::nullopt);
    EXPECT_EQ(ids(byFolder), (QStringList{qs("all"), qs("folder:/p/Libs"), qs("folder:/p/Vendor"), qs("folder:")}));
    EXPECT_EQ(byFolder.last().icon, qs("cloud"));
    EXPECT_EQ(byFolder.last().subtitle, qs("새 버전 1"));

    EXPECT_EQ(DependencySidebar::resolved(Selection::ofKind(Kind::carthage), byKind), Selection::all());
    EXPECT_EQ(DependencySidebar::resolved(Selection::ofKind(Kind::framework), byKind), Selection::ofKind(Kind::framework));
    const QList<ProjectDependency> frameworks = DependencySidebar::filter(list, Selection::ofKind(Kind::framework));
    ASSERT_EQ(frameworks.size(), 2);
    EXPECT_EQ(frameworks.first().name, qs("AdKit"));
    EXPECT_EQ(DependencySidebar::filter(list, Selection::direct(qs("x:y"))).first().name, qs("AdKit"));
}

TEST(DependencySidebar, AndroidNativeEntryAndDirectDependencies) {
    EXPECT_EQ(DependencySidebar::nativeEntry({}, noScan, AndroidNativeScan::ProjectInfo{}).subtitle,
              qs("네이티브 라이브러리 없음 · ndkVersion 선언 없음"));
    const QList<ProjectDependency> list{entry("okhttp", Kind::gradle, "com.squareup.okhttp3:okhttp"),
                                        entry("jni", Kind::transitive, "com.acme:jni"),
                                        entry("ok", Kind::transitive, "com.acme:ok")};
    const auto scans = [](const ProjectDependency &d) -> std::optional<AndroidNativeScan::Result> {
        if (d.detail == qs("com.acme:jni"))
            return scanWith(4096);
        if (d.detail == qs("com.acme:ok"))
            return scanWith(16384);
        return std::nullopt;
    };
    DependencyGraph graph;
    graph.addEdge(QString(), qs("com.squareup.okhttp3:okhttp"));
    graph.addEdge(QString(), qs(":core"));
    graph.addEdge(QString(), qs("com.acme:empty"));
    for (const char *child : {"com.acme:jni", "com.acme:ok", ":core", "org.x:four"})
        graph.addEdge(qs("com.squareup.okhttp3:okhttp"), qs(child));
    graph.computeDescendants();
    AndroidNativeScan::ProjectInfo info;
    info.ndkVersion = qs("27.0.12077973");
    const auto entries = DependencySidebar::sections(AppPlatform::android, list, false, title, noNewer, scans, info, graph);
    EXPECT_EQ(ids(entries), (QStringList{qs("all"), qs("native"), qs("kind:Gradle"), qs("kind:전이 의존성"),
                                         qs("direct:com.acme:empty"), qs("direct:com.squareup.okhttp3:okhttp")}));
    EXPECT_EQ(entries[1].subtitle, qs("네이티브 2 · 16KB 미지원 1 · NDK 27.0.12077973"));
    EXPECT_EQ(entries[1].tone, FindingTone::warn);
    EXPECT_EQ(entries[0].subtitle, qs("네이티브 2 · 16KB 미지원 1"));
    EXPECT_EQ(entries[3].warningCount, 1);
    EXPECT_EQ(entries[4].subtitle, qs("딸려오는 라이브러리 없음"));
    EXPECT_EQ(entries[4].sectionTitle, qs("직접 의존성별"));
    EXPECT_EQ(entries[5].title, qs("okhttp"));
    EXPECT_EQ(entries[5].count, 4);
    EXPECT_EQ(entries[5].subtitle, qs("jni · ok · :core 외"));
    EXPECT_EQ(entries[5].warningCount, 1);
    EXPECT_FALSE(entries[5].sectionTitle);
}

// A direct dependency counts each 16 KB problem among itself and what it pulls in once, however
// many problems the module has and whether its tree loops back to it.
TEST(DependencySidebar, DirectDependencyWarningsCountEachProblemOnce) {
    const auto bad = [](const ProjectDependency &) -> std::optional<AndroidNativeScan::Result> {
        return scanWith(4096);
    };
    QList<ProjectDependency> list;
    for (const char *detail : {"g:a", "g:b", "g:c", "g:d", "g:e"})
        list.append(entry(detail, Kind::gradle, detail));
    const struct {
        const char *name;
        qsizetype listed; // the first libraries of the list, all of them problems
        QList<std::pair<const char *, const char *>> edges;
        QList<qint64> warnings; // of the direct entries, in their order
    } cases[] = {
        {"more problems than pulled", 5, {{"", "g:a"}, {"g:a", "g:b"}, {"", "g:e"}}, {2, 1}},
        {"a loop back to the direct one", 5, {{"", "g:a"}, {"g:a", "g:b"}, {"g:b", "g:a"}}, {2}},
        {"fewer problems than pulled",
         2,
         {{"", "g:a"}, {"g:a", "g:b"}, {"g:a", "g:x"}, {"g:a", "g:y"}, {"g:a", "g:z"}, {"g:a", "g:w"}},
         {2}},
    };
    for (const auto &c : cases) {
        DependencyGraph graph;
        for (const auto &[parent, child] : c.edges)
            graph.addEdge(qs(parent), qs(child));
        graph.computeDescendants();
        const QList<ProjectDependency> listed = list.mid(0, c.listed);
        const auto entries =
            DependencySidebar::sections(AppPlatform::android, listed, false, title, noNewer, bad, std::nullopt, graph);
        QList<qint64> warnings;
        for (const DependencySidebarEntry &e : entries)
            if (e.selection.which == DependencySidebarSelection::Case::direct) warnings << e.warningCount;
        EXPECT_EQ(warnings, c.warnings) << c.name;
    }
}

} // namespace
