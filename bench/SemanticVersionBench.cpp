// Parsing and sorting version strings as the dependency screens do for large catalogues.
// Run: build/test/bench/bench_SemanticVersionBench (build type Release for real numbers).
#include "base/SemanticVersion.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A fixed mix of the forms seen in Maven, Gradle, npm and Git tags.
QStringList makeVersions(int count) {
    QRandomGenerator random(42);
    static const char *qualifiers[] = {"", "-alpha", "-beta.2", "-rc.1", ".Final", "-jre", "-SNAPSHOT", "+build.7", "rc1"};
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString text = random.bounded(4) == 0 ? QStringLiteral("v") : QString();
        text += QStringLiteral("%1.%2.%3").arg(random.bounded(40)).arg(random.bounded(30)).arg(random.bounded(200));
        text += QLatin1String(qualifiers[random.bounded(int(std::size(qualifiers)))]);
        out.append(text);
    }
    return out;
}

void parseVersions(benchmark::State &state) {
    const QStringList texts = makeVersions(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qsizetype parsed = 0;
        for (const QString &text : texts)
            parsed += SemanticVersion::parse(text).has_value();
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseVersions)->Arg(100000)->Unit(benchmark::kMillisecond);

void parseAndSortVersions(benchmark::State &state) {
    const QStringList texts = makeVersions(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<SemanticVersion> versions;
        versions.reserve(texts.size());
        for (const QString &text : texts)
            if (auto v = SemanticVersion::parse(text))
                versions.push_back(std::move(*v));
        std::sort(versions.begin(), versions.end());
        benchmark::DoNotOptimize(versions.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseAndSortVersions)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
