// The Android project readers on a generated 100-module Gradle project (Groovy and Kotlin DSL
// modules, a version catalog, gradle.properties, buildSrc): discovery plus, for every module,
// module inspection, tool versions and the dependency scan, next to `cat` of the same files and
// `grep -E` of the readers' main patterns over them, in the same run. Then the native-library
// page-size scan of 300 aars in a fake Gradle cache next to `unzip -l` of the same archives.
// Target: the whole project read in well under a second, within a small factor of grep.
//
// Needs gcc, grep, cat, zip and unzip. The trees are generated once into
// $TMPDIR/dovenrik-bench-gradle and reused by later runs.
#include "android/AndroidNativeScan.h"
#include "android/GradleProjectDiscovery.h"
#include "android/ModuleDependencyScan.h"
#include "android/ModuleInspection.h"
#include "android/ToolVersions.h"

#include "BenchSupport.h"
#include "GradleBenchProject.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace {

using BenchSupport::reportMemory;
using BenchSupport::run;
using BenchSupport::write;

using GradleBenchProject::moduleCount;
using GradleBenchProject::moduleName;

constexpr int archiveCount = 300;

QString benchFolder() { return QDir::temp().filePath(QStringLiteral("dovenrik-bench-gradle")); }

const QString &project() {
    static const QString root = GradleBenchProject::generate(benchFolder() + QStringLiteral("/project"));
    return root;
}

QStringList projectFiles() { return GradleBenchProject::files(project()); }

// Stored and deflated aars with real native libraries, in a fake Gradle module cache; a flat
// folder of links to the same archives lets one `unzip -l` list them all.
struct NativeCache {
    QString cache;
    QString flat;
    QStringList keys;
};

NativeCache generatedCache() {
    NativeCache native{benchFolder() + QStringLiteral("/cache/caches/modules-2/files-2.1"),
                       benchFolder() + QStringLiteral("/flat"), {}};
    for (int i = 0; i < archiveCount; ++i)
        native.keys << QStringLiteral("com.bench.native:lib%1:1.0").arg(i);
    if (QFile::exists(native.flat + QStringLiteral("/lib%1.aar").arg(archiveCount - 1)))
        return native;
    std::fprintf(stderr, "generating %s …\n", qPrintable(native.cache));
    const QString build = benchFolder() + QStringLiteral("/native");
    write(build + "/lib.c", "int dovenrik_answer(void) { return 42; }\n");
    QList<QByteArray> libraries;
    for (int pageSize : {16384, 4096}) {
        const QString out = build + QStringLiteral("/lib%1.so").arg(pageSize);
        if (run({"gcc", "-shared", "-nostdlib", "-fPIC", QStringLiteral("-Wl,-z,max-page-size=%1").arg(pageSize), "-o",
                 out, build + "/lib.c"}) != 0)
            return {};
        QFile file(out);
        file.open(QIODevice::ReadOnly);
        // About 400 KB each, as a typical dependency's library: the real ELF head, padded.
        libraries << file.readAll() + QByteArray(400 * 1024, '\x90');
    }
    QDir().mkpath(native.flat);
    for (int i = 0; i < archiveCount; ++i) {
        const QString stage = build + QStringLiteral("/stage%1").arg(i);
        write(stage + "/AndroidManifest.xml", "<manifest/>");
        write(stage + "/classes.jar", QByteArray(64 * 1024, 'c'));
        for (const char *abi : {"arm64-v8a", "x86_64", "armeabi-v7a", "x86"})
            write(stage + QStringLiteral("/jni/%1/libbench.so").arg(QString::fromLatin1(abi)), libraries[i % 5 == 0 ? 1 : 0]);
        const QString path = QStringLiteral("%1/com.bench.native/lib%2/1.0/0123abcd/lib%2-1.0.aar").arg(native.cache).arg(i);
        QDir().mkpath(QFileInfo(path).path());
        // Half the archives store their libraries, half deflate them.
        const QStringList level = i % 2 == 0 ? QStringList{QStringLiteral("-6")} : QStringList{QStringLiteral("-0")};
        if (run(QStringList{QStringLiteral("zip"), QStringLiteral("-q"), QStringLiteral("-r")} + level +
                    QStringList{path, QStringLiteral(".")},
                stage) != 0)
            return {};
        QDir(stage).removeRecursively();
        QFile::link(path, native.flat + QStringLiteral("/lib%1.aar").arg(i));
    }
    return native;
}

const NativeCache &nativeCache() {
    static const NativeCache native = generatedCache();
    return native;
}

void BM_ReadProject(benchmark::State &state) {
    if (project().isEmpty())
        return state.SkipWithError("could not generate the project");
    qsizetype dependencies = 0;
    for (auto _ : state) {
        const std::optional<DiscoverResult> found = AndroidProjectInspector::discover(project());
        if (!found)
            return state.SkipWithError("no root found");
        for (int i = 0; i < moduleCount; ++i) {
            const QString module = moduleName(i);
            benchmark::DoNotOptimize(AndroidProjectInspector::inspectModule(found->root, module));
            benchmark::DoNotOptimize(AndroidProjectInspector::toolVersions(found->root, module));
            dependencies += AndroidDependencyInspector::scanModule(found->root, module).size();
        }
    }
    state.counters["modules"] = moduleCount;
    state.counters["dependencies_per_pass"] = double(dependencies) / double(state.iterations());
    reportMemory(state);
}

void BM_CatProjectFiles(benchmark::State &state) {
    const QStringList files = projectFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(run(QStringList{QStringLiteral("cat")} + files));
    state.counters["files"] = double(files.size());
    reportMemory(state);
}

void BM_GrepProjectFiles(benchmark::State &state) {
    const QStringList files = projectFiles();
    const QStringList patterns{
        QStringLiteral("include[[:space:]]*\\(?[[:space:]]*[\"']:?[^\"']+[\"']"),
        QStringLiteral("versionName[[:space:]]*=?[[:space:]]*[\"']([^\"']+)[\"']"),
        QStringLiteral("versionCode[[:space:]]*=?[[:space:]]*[0-9]+"),
        QStringLiteral("applicationId[[:space:]]*=?[[:space:]]*[\"'][A-Za-z0-9_.]+[\"']"),
        QStringLiteral("(compileSdk|minSdk|targetSdk)(Version)?[[:space:]]*=?[[:space:]]*[0-9]+"),
        QStringLiteral("(productFlavors|buildTypes|defaultConfig)[[:space:]]*\\{"),
        QStringLiteral("^[[:space:]]*(implementation|api|kapt|ksp|testImplementation)[[:space:]]*\\(?[[:space:]]*[\"'][^\"']+[\"']"),
        QStringLiteral("id[[:space:]]*\\(?[[:space:]]*[\"'][A-Za-z0-9_.-]+[\"']"),
        QStringLiteral("alias\\(libs\\.plugins\\.[A-Za-z0-9_.]+\\)"),
        QStringLiteral("jvmToolchain[[:space:]]*\\([[:space:]]*[0-9]+"),
    };
    QStringList arguments{QStringLiteral("grep"), QStringLiteral("-E"), QStringLiteral("-o")};
    for (const QString &pattern : patterns)
        arguments << QStringLiteral("-e") << pattern;
    arguments << files;
    for (auto _ : state)
        benchmark::DoNotOptimize(run(arguments));
    state.counters["files"] = double(files.size());
    reportMemory(state);
}

void BM_NativeScan300Aars(benchmark::State &state) {
    const NativeCache &native = nativeCache();
    if (native.cache.isEmpty())
        return state.SkipWithError("could not generate the cache");
    qsizetype misaligned = 0;
    for (auto _ : state) {
        const QHash<QString, AndroidNativeScan::Result> results = AndroidNativeScan::scanKeys(native.keys, native.cache);
        misaligned = std::count_if(results.cbegin(), results.cend(),
                                   [](const AndroidNativeScan::Result &r) { return r.pageSizeVerdict() == false; });
    }
    state.counters["archives"] = archiveCount;
    state.counters["misaligned"] = double(misaligned);
    reportMemory(state);
}

void BM_UnzipList300Aars(benchmark::State &state) {
    const NativeCache &native = nativeCache();
    if (native.cache.isEmpty())
        return state.SkipWithError("could not generate the cache");
    for (auto _ : state)
        benchmark::DoNotOptimize(run({QStringLiteral("unzip"), QStringLiteral("-l"), native.flat + QStringLiteral("/*.aar")}));
    state.counters["archives"] = archiveCount;
    reportMemory(state);
}

BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatProjectFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepProjectFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeScan300Aars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipList300Aars)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
