// gradle/libs.versions.toml read as a project's Android page and dependency screen read it, on
// catalogs far larger and deeper than real ones: N versions one per line, 100,000 versions in one
// inline table on one line, and a key of 20,000 segments (refused before parsing). Each also as
// the tool-version read of the toolchain page, which reads the catalog with the scripts. Target:
// each within a second at 100,000 versions (it grew as the square of the count: 17.8 s).
//
// The catalogs are generated once into $TMPDIR/dovenrik-bench-catalogs and reused.
#include "android/ToolVersions.h"
#include "android/VersionCatalog.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

QString benchFolder() { return QDir::temp().filePath(QStringLiteral("dovenrik-bench-catalogs")); }

// A one-module project whose catalog is what make writes; made once per name.
QString project(const QString &name, const std::function<QByteArray()> &make) {
    const QString root = benchFolder() + QLatin1Char('/') + name;
    const QString catalog = root + QStringLiteral("/gradle/libs.versions.toml");
    if (!QFile::exists(catalog)) {
        BenchSupport::write(root + QStringLiteral("/settings.gradle.kts"), "include(\":app\")\n");
        BenchSupport::write(root + QStringLiteral("/app/build.gradle.kts"),
                            "plugins {\n    alias(libs.plugins.android.application)\n}\n");
        BenchSupport::write(catalog, make());
    }
    return root;
}

QString linesProject(int versions) {
    return project(QStringLiteral("lines-%1").arg(versions), [versions] {
        QByteArray text = "[versions]\nagp = \"8.5.0\"\n";
        for (int i = 0; i < versions; ++i)
            text += "v" + QByteArray::number(i) + " = \"1." + QByteArray::number(i) + "\"\n";
        return text + "[plugins]\nandroid-application = { id = \"com.android.application\", version.ref = \"agp\" }\n";
    });
}

QString oneLineProject() {
    return project(QStringLiteral("one-line"), [] {
        QByteArray text = "[versions]\nmany = { ";
        for (int i = 0; i < 100000; ++i)
            text += (i ? ", w" : "w") + QByteArray::number(i) + " = \"2." + QByteArray::number(i) + "\"";
        return text + " }\n";
    });
}

QString deepProject() {
    return project(QStringLiteral("deep"), [] {
        QByteArray text = "[versions]\na";
        for (int i = 1; i < 20000; ++i)
            text += ".a";
        return text + " = \"1\"\n";
    });
}

void readCatalog(benchmark::State &state, const QString &root) {
    qsizetype versions = 0;
    for (auto _ : state) {
        const AndroidDependencyInspector::VersionCatalog catalog = AndroidDependencyInspector::readVersionCatalog(root);
        versions = catalog.versions.size();
        benchmark::DoNotOptimize(catalog);
    }
    state.counters["versions"] = double(versions);
}

void readToolVersions(benchmark::State &state, const QString &root) {
    for (auto _ : state)
        benchmark::DoNotOptimize(AndroidProjectInspector::toolVersions(root, QStringLiteral("app")));
}

void BM_ReadCatalog(benchmark::State &state) { readCatalog(state, linesProject(int(state.range(0)))); }
void BM_ReadCatalogOnOneLine(benchmark::State &state) { readCatalog(state, oneLineProject()); }
void BM_RefuseDeepCatalog(benchmark::State &state) { readCatalog(state, deepProject()); }
void BM_ToolVersions(benchmark::State &state) { readToolVersions(state, linesProject(int(state.range(0)))); }
void BM_ToolVersionsOfDeepCatalog(benchmark::State &state) { readToolVersions(state, deepProject()); }

} // namespace

BENCHMARK(BM_ReadCatalog)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCatalogOnOneLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseDeepCatalog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolVersions)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolVersionsOfDeepCatalog)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
