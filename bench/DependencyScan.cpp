// The dependency screen's readers on large inputs: the dependency scan of every module of the
// generated 100-module Gradle project, and a Package.resolved with 300 pins, each next to `cat`
// of the same files in the same run. Target: each read within a small factor of `cat`.
//
// Needs cat. The inputs are generated once into $TMPDIR/dovenrik-bench-dependencies and reused.
#include "android/ModuleDependencyScan.h"
#include "dependencies/ios/LockFileReaders.h"

#include "BenchSupport.h"
#include "GradleBenchProject.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {

using BenchSupport::reportMemory;
using BenchSupport::run;

constexpr int pinCount = 300;

QString benchFolder() { return QDir::temp().filePath(QStringLiteral("dovenrik-bench-dependencies")); }

const QString &project() {
    static const QString root = GradleBenchProject::generate(benchFolder() + QStringLiteral("/project"));
    return root;
}

const QString &resolvedFile() {
    static const QString path = [] {
        const QString file = benchFolder() + QStringLiteral("/Package.resolved");
        if (QFile::exists(file))
            return file;
        QByteArray json = "{\n  \"originHash\" : \"0\",\n  \"pins\" : [\n";
        for (int i = 0; i < pinCount; ++i) {
            json += QStringLiteral("    {\n      \"identity\" : \"package%1\",\n      \"kind\" : \"remoteSourceControl\",\n"
                                   "      \"location\" : \"https://git.example.com/vendor%2/Package%1.git\",\n"
                                   "      \"state\" : {\n        \"revision\" : \"%3\",\n        \"version\" : \"%4.%5.0\"\n"
                                   "      }\n    }%6\n")
                        .arg(i)
                        .arg(i % 17)
                        .arg(QString(40, QLatin1Char('a' + i % 6)))
                        .arg(1 + i % 9)
                        .arg(i % 20)
                        .arg(i + 1 < pinCount ? QStringLiteral(",") : QString())
                        .toUtf8();
        }
        json += "  ],\n  \"version\" : 3\n}\n";
        BenchSupport::write(file, json);
        return file;
    }();
    return path;
}

void BM_ScanAllModules(benchmark::State &state) {
    const QString &root = project();
    qsizetype found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < GradleBenchProject::moduleCount; ++i)
            found += AndroidDependencyInspector::scanModule(root, GradleBenchProject::moduleName(i)).size();
    }
    state.counters["modules"] = GradleBenchProject::moduleCount;
    state.counters["dependencies"] = double(found);
    reportMemory(state);
}

void BM_CatProjectFiles(benchmark::State &state) {
    const QStringList files = GradleBenchProject::files(project());
    for (auto _ : state)
        benchmark::DoNotOptimize(run(QStringList{QStringLiteral("cat")} + files));
    state.counters["files"] = double(files.size());
    reportMemory(state);
}

void BM_ReadPackageResolved300(benchmark::State &state) {
    const QString &path = resolvedFile();
    qsizetype pins = 0;
    for (auto _ : state)
        pins = IOSDependencyInspector::readPackageResolved(path).size();
    state.counters["pins"] = double(pins);
    reportMemory(state);
}

void BM_CatPackageResolved(benchmark::State &state) {
    const QString &path = resolvedFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(run({QStringLiteral("cat"), path}));
    reportMemory(state);
}

} // namespace

BENCHMARK(BM_ScanAllModules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatProjectFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPackageResolved300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatPackageResolved)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
